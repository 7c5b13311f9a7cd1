#pragma once
#include <string>
#include <vector>

// The named file types with which files are created and by which dialogs filter.
struct FileType {
    std::string Name;
    std::string Extensions; // ".a;.b", empty for none
    std::string MacType;
    std::string MacCreator;
};

namespace FileTypes {

// Builds the table once, at start-up, before the application object exists.
void _Initialize();

const std::vector<FileType>& all();
// The type of that name (letter case ignored), or nullptr.
const FileType* find(const std::string& name);
// The extensions of a type, empty when it has none or is unknown.
std::string extensionsOf(const std::string& name);

} // namespace FileTypes
