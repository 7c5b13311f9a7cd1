#pragma once
#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include <memory>
#include <string>
#include <string_view>

class App;

// How the base-data readers find the game's files and ask for one that is missing.
namespace BaseFileLookup {

// The item at a colon path; none when the path is empty or cannot be resolved.
FolderItemPtr itemAt(const std::string& path);

// The open-file dialog "Select CC2 file '<name>'", starting at initial when there is one and
// otherwise in the program's folder. None when the user cancels.
FolderItemPtr askFor(App& a, const std::string& name, const FolderItemPtr& initial);

// A file of the game and its stream, opened at once: an item opens exactly when it is a
// readable file, and a look at it first would cost as much as the opening. No stream when the
// item does not open.
struct OpenedFile {
    FolderItemPtr item;
    std::unique_ptr<BinaryStream> stream;
};

// The named file of the game's base folder when it opens; otherwise the user is asked for it,
// starting at where it should have been. No item when the user cancels.
OpenedFile openInBaseOrAskFor(App& a, const std::string& name);

// A game line's team number column holds a number: optional blanks, an optional sign, a digit.
bool holdsNumber(std::string_view column);

} // namespace BaseFileLookup
