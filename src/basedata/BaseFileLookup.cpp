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

namespace {
OpenedFile open(FolderItemPtr item) {
    OpenedFile file{std::move(item), nullptr};
    if (file.item)
        file.stream = BinaryStream::open(*file.item);
    return file;
}
} // namespace

// Only a file that does not open needs the look at the base folder, which tells where the
// dialog opens: the same path when the folder is there, which did not open either.
OpenedFile openInBaseOrAskFor(App& a, const std::string& name) {
    OpenedFile at;
    at.stream = BinaryStream::openPath(a.CC2BasePath(name), at.item);
    if (at.stream)
        return at;
    return open(askFor(a, name, itemAt(a.gmGetCC2BaseFolder(name))));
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
