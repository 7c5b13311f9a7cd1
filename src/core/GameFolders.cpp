/*
 * Finds the game's folders and files under the remembered installation folder and CD title, as
 * colon-separated paths. The gm getters check what they build and fall back to the program's home
 * folder when a folder is missing or a file is unreadable, while CC2BasePath and CC2DataMapsPath
 * build their paths unchecked. gmCheckValidCC2Folders fills the four remembered folders, asking
 * the user only when no installation folder is known. clearCC2Folders empties them so that the
 * next check asks again.
 */
#include "core/App.h"
#include "core/Text.h"
#include "platform/Host.h"
#include "platform/Paths.h"

namespace {

FolderItemPtr itemOf(const std::string& path) {
    // An empty path gives nullptr before fromPath is asked.
    return path.empty() ? nullptr : FolderItem::fromPath(path);
}

// Only an existing item is a folder: one look tells both.
bool isExistingFolder(const std::string& path) {
    FolderItemPtr f = itemOf(path);
    return f && f->isFolder();
}

bool isReadableFile(const std::string& path) {
    // The :: reaches the global overload that takes an item; unqualified, the name would find this
    // path overload first.
    return ::isReadableFile(itemOf(path));
}

} // namespace

// The folder that holds the executable: there are no application packages to step out of.
std::string App::gmGetProgramHomeFolder() {
    return Paths::colonFromHost(Paths::programHostFolder(), true);
}

std::string App::gmGetCC2BattleFolder() {
    std::string path = gCC2ABTFFolder;
    // A separator is added only when one is missing, so "HD:CC2" and "HD:CC2:" both give
    // "HD:CC2:Games:Battles".
    if (path.empty() || path.back() != ':')
        path += ':';
    path += "Games:Battles";
    return isExistingFolder(path) ? path : gmGetProgramHomeFolder();
}

std::string App::gmGetCC2DataFolder() {
    // Built from gCC2CDTitle, not from gCC2ABTFFolder, like the other data and graphics paths.
    std::string path = gCC2CDTitle + ":Data:Data";
    return isExistingFolder(path) ? path : gmGetProgramHomeFolder();
}

std::string App::gmGetCC2GraphicsFolder(const std::string& name) {
    std::string path = gCC2CDTitle + ":Data:Graphics";
    // With no name the graphics folder itself is checked; with a name, the file inside it must be
    // readable, or else the home folder is returned.
    if (name.empty())
        return isExistingFolder(path) ? path : gmGetProgramHomeFolder();
    path += ":" + name;
    return isReadableFile(path) ? path : gmGetProgramHomeFolder();
}

namespace {
// The base, maps and overview-map getters test only the folder and append the name blindly.
std::string folderWithName(App& a, const std::string& folder, const std::string& name) {
    // Only the folder is checked; the name is appended unchecked, so the path may name a missing
    // file.
    if (!isExistingFolder(folder))
        return a.gmGetProgramHomeFolder();
    // An empty name gives the folder itself, as gmSelectThisFile uses for its dialog's start.
    return name.empty() ? folder : folder + ":" + name;
}

std::string basePath(const App& a) {
    return a.gCC2CDTitle + ":Data:Data:Base";
}

std::string mapsPath(const App& a) {
    return a.gCC2CDTitle + ":Data:Data:Maps";
}
} // namespace

std::string App::gmGetCC2BaseFolder(const std::string& name) {
    return folderWithName(*this, basePath(*this), name);
}

std::string App::gmGetCC2DataMapsFolder(const std::string& name) {
    return folderWithName(*this, mapsPath(*this), name);
}

std::string App::CC2BasePath(const std::string& name) const {
    // There is no check here: title "CC2" and name "x" give "CC2:Data:Data:Base:x", whether or not
    // that file exists.
    return basePath(*this) + ":" + name;
}

std::string App::CC2DataMapsPath(const std::string& name) const {
    return mapsPath(*this) + ":" + name;
}

std::string App::gmGetCC2GraphicsMapsFolder(const std::string& name) {
    return folderWithName(*this, gCC2CDTitle + ":Data:Graphics:Maps", name);
}

std::string App::gmGetCC2DataBattlesFolder(const std::string& folderName,
                                           const std::string& fileName) {
    std::string path = gCC2CDTitle + ":Data:Data:Battles";
    // Empty parts are skipped, so no colon is doubled, and a file name switches the check from
    // existing folder to readable file.
    if (!folderName.empty())
        path += ":" + folderName;
    if (!fileName.empty()) {
        path += ":" + fileName;
        return isReadableFile(path) ? path : gmGetProgramHomeFolder();
    }
    return isExistingFolder(path) ? path : gmGetProgramHomeFolder();
}

void App::clearCC2Folders() {
    gCC2ABTFFolder.clear();
    gCC2BattleFolder.clear();
    gCC2DataFolder.clear();
    gCC2GraphicsFolder.clear();
}

void App::gmCheckValidCC2Folders() {
    // Only an unknown installation folder prompts; a remembered one is kept without being checked.
    if (gCC2ABTFFolder.empty()) {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::ChooseFolder;
        request.title = "Select the folder where 'CC2 - ABTF' is installed";
        request.actionButtonCaption = "Select";
        request.initialFolder = itemOf(gmGetProgramHomeFolder());
        FolderItemPtr chosen = host().fileDialog(request);
        // Anything but an existing folder with a path, including a cancelled dialog, falls back to
        // the home folder, so the next check does not ask again.
        if (chosen && chosen->exists() && chosen->isFolder() && !chosen->absolutePath().empty())
            gCC2ABTFFolder = chosen->absolutePath();
        else
            gCC2ABTFFolder = gmGetProgramHomeFolder();
    }
    // These are filled after the installation folder is settled, because the battles path is built
    // from it; values already read from the preferences stay.
    if (gCC2BattleFolder.empty())
        gCC2BattleFolder = gmGetCC2BattleFolder();
    if (gCC2DataFolder.empty())
        gCC2DataFolder = gmGetCC2DataFolder();
    if (gCC2GraphicsFolder.empty())
        gCC2GraphicsFolder = gmGetCC2GraphicsFolder("");
}

FolderItemPtr App::gmSelectThisFile(const std::string& path, const std::string& name,
                                    const std::string& kind) {
    // An empty path gives no file and asks nothing.
    if (path.empty())
        return nullptr;
    FolderItemPtr item = itemOf(path);
    // A readable file at the given path is taken as it is; only otherwise is the user asked.
    if (isReadableFile(item))
        return item;

    FolderItemPtr start =
        itemOf(Text::upper(kind) == "MAP" ? gmGetCC2DataMapsFolder("") : gmGetProgramHomeFolder());
    // A start that is no folder item falls back to the home folder.
    if (!start || !start->isFolder())
        start = itemOf(gmGetProgramHomeFolder());
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::OpenFile;
    request.initialFolder = start;
    request.prompt = "select a " + kind + " file named '" + name + "'.";
    request.title = "Select " + kind + " File";
    request.filter = "special/CC2TXT;any file";
    FolderItemPtr chosen = host().fileDialog(request);
    // A cancelled dialog or an unreadable choice gives nullptr.
    return isReadableFile(chosen) ? chosen : nullptr;
}

FolderItemPtr App::gmGetPreferencesFolder() {
    // Made from the host's own path rather than from the colon paths that the other getters build.
    return FolderItem::fromHostPath(Paths::preferencesHostFolder());
}
