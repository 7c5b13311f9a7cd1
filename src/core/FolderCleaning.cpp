#include "core/App.h"
#include "core/Text.h"
#include "platform/Host.h"
#include "platform/HostText.h"

namespace {
// Deep enough for any battle folder; a guard against pathological trees.
constexpr int MaxCleaningDepth = 64;
} // namespace

void App::DeleteSpecialFile(const FolderItemPtr& folder) {
    cleanFolder(folder, 0);
}

// Walks a listing taken once per folder, so that deletions cannot shift the walk, and never
// follows a symbolic link: the cleaning stays inside the folder that was written.
void App::cleanFolder(const FolderItemPtr& folder, int depth) {
    bool specialOn = gDeleteSpecialFileEnabled && !gDeleteThisFileString.empty();
    if (!gDeleteHiddenFileEnabled && !specialOn)
        return;
    if (!folder || !folder->isFolder() || folder->isSymLink() || depth > MaxCleaningDepth)
        return;
    for (const FolderItemPtr& child : folder->children()) {
        if (child->isSymLink())
            continue;
        if (child->isFolder()) {
            cleanFolder(child, depth + 1);
            continue;
        }
        bool special = gDeleteSpecialFileEnabled &&
                       Text::equalsIgnoreCase(child->name(), gDeleteThisFileString);
        bool hidden = !special && !child->isVisible() && gDeleteHiddenFileEnabled;
        if (!special && !hidden)
            continue;
        if (!child->exists() || !child->isWritable())
            continue;
        host().beep();
        std::string question = HostText::shown(special ? gDeleteThisFileString : child->name()) +
                               " cleaning " + HostText::shown(folder->absolutePath());
        if (host().askYesNo(question, special) && !child->deleteItem())
            gLastErrorCode = child->lastErrorCode();
    }
}

std::string App::gmInterpreteLastIOErrorCode() {
    switch (gLastErrorCode) {
    case 0:
        return {};
    case 100:
        return "Destination does not exists";
    case 101:
        return "File not found";
    case 102:
        return "Access denied";
    case 103:
        return "Out of memory";
    case 104:
        return "File in use";
    case 105:
        return "Invalid name";
    default:
        return "unknown error " + std::to_string(gLastErrorCode);
    }
}
