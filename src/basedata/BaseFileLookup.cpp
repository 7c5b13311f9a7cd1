#include "basedata/BaseFileLookup.h"
#include "core/App.h"
#include "platform/Host.h"

namespace BaseFileLookup {

FolderItemPtr itemAt(const std::string& path) {
    return path.empty() ? nullptr : FolderItem::fromPath(path);
}

FolderItemPtr askFor(App& a, const std::string& name, const FolderItemPtr& initial) {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::OpenFile;
    request.initialFolder = initial ? initial : itemAt(a.gmGetProgramHomeFolder());
    request.title = "Select CC2 file '" + name + "'";
    request.filter = "any file";
    return host().fileDialog(request);
}

// A usable file is found at one look; only a missing one needs the look at the base folder,
// which tells where the dialog opens.
FolderItemPtr inBaseOrAskFor(App& a, const std::string& name) {
    if (FolderItemPtr inBase = a.CC2BaseItem(name); isReadableFile(inBase))
        return inBase;
    FolderItemPtr inBase = itemAt(a.gmGetCC2BaseFolder(name));
    if (isReadableFile(inBase))
        return inBase;
    return askFor(a, name, inBase);
}

bool holdsNumber(std::string_view column) {
    size_t i = 0;
    while (i < column.size() && (column[i] == ' ' || column[i] == '\t'))
        ++i;
    if (i < column.size() && (column[i] == '-' || column[i] == '+'))
        ++i;
    return i < column.size() && column[i] >= '0' && column[i] <= '9';
}

} // namespace BaseFileLookup
