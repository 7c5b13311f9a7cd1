#include "platform/Paths.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z')
            x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z')
            y = static_cast<unsigned char>(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

// The entry of folder named name: exactly, else the first one equal ignoring case.
// Empty when there is none.
fs::path findEntry(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::path exact = folder / name;
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec)
        return exact;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return {};
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            return {};
        if (equalsIgnoringCase(it->path().filename().string(), name))
            return it->path();
    }
    return {};
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(sep, start);
        parts.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::string replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

std::string& programFolderStore() {
    static std::string folder;
    return folder;
}

} // namespace

namespace Paths {

namespace {

// The setting's folders, separated by ':' like PATH. "\:" stands for a ':' within a folder's
// path and "\\" for a '\'; any other '\' is itself, so that the paths of earlier settings keep
// their meaning.
std::vector<std::string> settingRoots(const std::string& setting) {
    std::vector<std::string> roots(1);
    for (size_t i = 0; i < setting.size(); ++i) {
        const char c = setting[i];
        if (c == '\\' && i + 1 < setting.size() &&
            (setting[i + 1] == ':' || setting[i + 1] == '\\'))
            roots.back() += setting[++i];
        else if (c == ':')
            roots.emplace_back();
        else
            roots.back() += c;
    }
    return roots;
}

std::vector<std::string> rootsFrom(const std::string& setting, const std::string& user) {
    std::vector<std::string> roots;
    if (!setting.empty()) {
        for (const std::string& r : settingRoots(setting))
            if (!r.empty())
                roots.push_back(fs::path(r).lexically_normal().string());
        return roots;
    }
    if (!user.empty()) {
        roots.push_back("/media/" + user);
        roots.push_back("/run/media/" + user);
    }
    roots.push_back("/mnt");
    roots.push_back("/Volumes");
    return roots;
}

} // namespace

// Every path looked up asks for the roots: they are worked out again only when the variables
// they come from have changed.
const std::vector<std::string>& volumeRoots() {
    struct Known {
        bool made = false;
        std::string setting;
        std::string user;
        std::vector<std::string> roots;
    };
    static Known known;
    const char* setting = std::getenv("VORTHANE_VOLUME_ROOTS");
    const char* user = std::getenv("USER");
    const std::string_view s = setting ? setting : "";
    const std::string_view u = user ? user : "";
    if (!known.made || known.setting != s || known.user != u) {
        known.setting = s;
        known.user = u;
        known.roots = rootsFrom(known.setting, known.user);
        known.made = true;
    }
    return known.roots;
}

namespace {

// The host names of a colon path's parts; none when the path cannot be named.
std::vector<std::string> hostParts(const std::string& colonPath) {
    std::vector<std::string> parts = split(colonPath, ':');
    if (parts.size() > 1 && parts.back().empty())
        parts.pop_back(); // a trailing ':' only marks a folder
    if (parts.empty() || parts.front().empty())
        return {};
    for (std::string& p : parts) {
        if (p.empty() || p == "." || p == ".." || p.find('\0') != std::string::npos)
            return {};
        p = hostName(p);
    }
    return parts;
}

// The parts written under the first root; a volume alone has no such form, as it must also be
// a folder, which being there does not tell.
std::string asWritten(const std::vector<std::string>& parts,
                      const std::vector<std::string>& roots) {
    if (parts.size() < 2 || roots.empty())
        return {};
    std::string exact = roots.front();
    for (const std::string& p : parts) {
        if (exact.back() != '/')
            exact += '/';
        exact += p;
    }
    return exact;
}

} // namespace

std::string hostAsWritten(const std::string& colonPath) {
    return asWritten(hostParts(colonPath), volumeRoots());
}

std::string hostFromColon(const std::string& colonPath) {
    const std::vector<std::string> parts = hostParts(colonPath);
    if (parts.empty())
        return {};

    // Where the whole path exists as written under the first volume root, the search below
    // would find just that: the volume there first, then each name exactly. One look at the
    // whole path spares the looks at the roots, the volume and every folder on the way.
    const std::vector<std::string>& roots = volumeRoots();
    if (const std::string exact = asWritten(parts, roots); !exact.empty()) {
        std::error_code ec;
        if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec)
            return exact;
    }

    fs::path current;
    for (const std::string& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec))
            continue;
        fs::path found = findEntry(root, parts.front());
        if (!found.empty() && fs::is_directory(found, ec)) {
            current = found;
            break;
        }
    }
    if (current.empty()) {
        fs::path found = findEntry("/", parts.front());
        if (found.empty())
            return {};
        current = found;
    }
    // Where the whole path exists as written, the walk below would find just that, one name at
    // a time; one look at the whole path spares a look at every folder on the way.
    if (parts.size() > 1) {
        fs::path exact = current;
        for (size_t i = 1; i < parts.size(); ++i)
            exact /= parts[i];
        std::error_code ec;
        if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec)
            return exact.string();
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        fs::path found = findEntry(current, parts[i]);
        if (found.empty()) {
            if (i + 1 < parts.size())
                return {};
            found = current / parts[i];
        }
        current = found;
    }
    return current.string();
}

std::string colonFromHost(const std::string& hostPath, bool isFolder) {
    fs::path p = fs::path(hostPath).lexically_normal();
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    if (s.empty() || s.front() != '/')
        return {};
    std::string rest;
    for (const std::string& root : volumeRoots()) {
        std::string prefix = root.back() == '/' ? root : root + "/";
        if (s.size() > prefix.size() && s.compare(0, prefix.size(), prefix) == 0) {
            rest = s.substr(prefix.size());
            break;
        }
    }
    if (rest.empty())
        rest = s.substr(1);
    if (rest.empty())
        return {};
    // Separators become ':', and a ':' inside a name becomes '/' as in colonName.
    for (char& c : rest)
        c = c == '/' ? ':' : c == ':' ? '/' : c;
    if (isFolder)
        rest += ':';
    return rest;
}

// ':' cannot stand in a colon-form name and '/' cannot stand in a host name: each is written as
// the other, so every host name can be named and comes back unchanged.
std::string hostName(const std::string& colonName) {
    return replaced(colonName, '/', ':');
}

std::string colonName(const std::string& hostName) {
    return replaced(hostName, ':', '/');
}

std::string programHostFolder() {
    std::string& stored = programFolderStore();
    if (stored.empty()) {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (!ec)
            stored = exe.parent_path().string();
    }
    return stored;
}

void setProgramHostFolder(const std::string& hostFolder) {
    programFolderStore() = hostFolder;
}

std::string resourceHostFolder() {
    std::string program = programHostFolder();
    return program.empty() ? std::string() : (fs::path(program) / "resources").string();
}

std::string preferencesHostFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}

} // namespace Paths
