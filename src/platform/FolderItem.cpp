/*
 * Wraps one host filesystem path and answers questions about the item it names, converting to and
 * from colon paths through Paths. Every filesystem call takes a std::error_code, so a missing or
 * unreadable item gives false, an empty listing or no item rather than an exception. Listings are
 * read afresh and sorted at each call, so count() and item() may see different contents between
 * calls; children() gives one fixed listing for walks. Only deleteItem() changes the item's state,
 * recording an error code that lastErrorCode() reports until the next deletion.
 */
#include "platform/FolderItem.h"
#include "platform/Paths.h"
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The codes that the system's messages know; other errors keep the host's number.
int32_t errorCodeOf(const std::error_code& ec) {
    // Several host errors share one code, so callers cannot tell EACCES from EROFS after the
    // mapping.
    switch (ec.value()) {
    case ENOTDIR:
        return 100;
    case ENOENT:
        return 101;
    case EACCES:
    case EPERM:
    case EROFS:
        return 102;
    case ENOMEM:
        return 103;
    case EBUSY:
    case ETXTBSY:
        return 104;
    case ENAMETOOLONG:
    case EINVAL:
        return 105;
    default:
        return ec.value();
    }
}

} // namespace

FolderItem::FolderItem(std::string hostPath) : hostPath_(std::move(hostPath)) {}

FolderItemPtr FolderItem::fromPath(const std::string& colonPath) {
    std::string host = Paths::hostFromColon(colonPath);
    if (host.empty())
        return nullptr;
    return std::make_shared<FolderItem>(host);
}

FolderItemPtr FolderItem::fromHostPath(const std::string& hostPath) {
    if (hostPath.empty())
        return nullptr;
    // Host paths are normalized before use, so "/a/./b/../c" becomes "/a/c" and equal paths
    // compare equal as strings.
    return std::make_shared<FolderItem>(fs::path(hostPath).lexically_normal().string());
}

bool FolderItem::exists() const {
    std::error_code ec;
    return fs::exists(hostPath_, ec);
}

bool FolderItem::isFolder() const {
    std::error_code ec;
    return fs::is_directory(hostPath_, ec);
}

bool FolderItem::isReadable() const {
    return exists() && ::access(hostPath_.c_str(), R_OK) == 0;
}

bool FolderItem::isWritable() const {
    if (!exists())
        return false;
    // root may write anything; what counts for the user is whether the file is write-protected
    if (::geteuid() == 0) {
        std::error_code ec;
        fs::perms p = fs::status(hostPath_, ec).permissions();
        // Counts as writable when any of the owner, group or others write bits is set; a status
        // error gives false.
        return !ec && (p & (fs::perms::owner_write | fs::perms::group_write |
                            fs::perms::others_write)) != fs::perms::none;
    }
    return ::access(hostPath_.c_str(), W_OK) == 0;
}

bool FolderItem::isVisible() const {
    // An empty name, as for a root path whose filename part is empty, counts as visible.
    return name().empty() || name().front() != '.';
}

bool FolderItem::isSymLink() const {
    std::error_code ec;
    return fs::is_symlink(hostPath_, ec);
}

std::string FolderItem::name() const {
    return Paths::colonName(fs::path(hostPath_).filename().string());
}

std::string FolderItem::absolutePath() const {
    return Paths::colonFromHost(hostPath_, isFolder());
}

FolderItemPtr FolderItem::parent() const {
    fs::path p = fs::path(hostPath_).parent_path();
    // The root is its own parent_path and a bare relative name has an empty one; both end the walk
    // upward with no item.
    if (p.empty() || p == fs::path(hostPath_))
        return nullptr;
    return std::make_shared<FolderItem>(p.string());
}

FolderItemPtr FolderItem::child(const std::string& childName) const {
    if (childName.empty() || childName == "." || childName == ".." ||
        childName.find(':') != std::string::npos)
        return nullptr;
    fs::path exact = fs::path(hostPath_) / Paths::hostName(childName);
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as present under its
    // exact name.
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec)
        return std::make_shared<FolderItem>(exact.string());
    // The fallback lists the folder once per lookup and compares ASCII letters only, so "readme"
    // finds "README" but accented letters must match exactly.
    for (const FolderItemPtr& c : children()) {
        std::string n = c->name();
        if (n.size() == childName.size() &&
            std::equal(n.begin(), n.end(), childName.begin(), [](char a, char b) {
                auto up = [](char ch) { return (ch >= 'a' && ch <= 'z') ? char(ch - 32) : ch; };
                return up(a) == up(b);
            }))
            return c;
    }
    // A child found under no spelling keeps the caller's spelling, ready to be created.
    return std::make_shared<FolderItem>(exact.string());
}

std::vector<FolderItemPtr> FolderItem::children() const {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(hostPath_, ec);
    if (ec)
        return {};
    // An error partway through stops the listing, keeping the names read so far.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        names.push_back(it->path().filename().string());
    }
    // Byte order, so "B" sorts before "a".
    std::sort(names.begin(), names.end());
    std::vector<FolderItemPtr> items;
    items.reserve(names.size());
    for (const std::string& n : names)
        items.push_back(std::make_shared<FolderItem>((fs::path(hostPath_) / n).string()));
    return items;
}

int32_t FolderItem::count() const {
    return static_cast<int32_t>(children().size());
}

FolderItemPtr FolderItem::item(int32_t position) const {
    std::vector<FolderItemPtr> all = children();
    // Position 0, a negative position or one past the count gives no item.
    if (position < 1 || static_cast<size_t>(position) > all.size())
        return nullptr;
    return all[static_cast<size_t>(position - 1)];
}

bool FolderItem::deleteItem() {
    std::error_code ec;
    if (!fs::remove(hostPath_, ec)) {
        // remove() returns false with no error when nothing was there; that case gets the same
        // code as ENOENT.
        lastErrorCode_ = ec ? errorCodeOf(ec) : 101;
        return false;
    }
    lastErrorCode_ = 0;
    return true;
}

// One look at the item, not one per question: readers ask this before every file they open.
bool isReadableFile(const FolderItemPtr& item) {
    if (!item)
        return false;
    std::error_code ec;
    // One status call answers both existence and folderness, instead of one filesystem look per
    // question.
    const fs::file_status status = fs::status(item->hostPath(), ec);
    return fs::exists(status) && !fs::is_directory(status) &&
           ::access(item->hostPath().c_str(), R_OK) == 0;
}
