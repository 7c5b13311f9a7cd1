#include "battle/BattleClass.h"
#include "core/App.h"
#include "core/Text.h"

namespace {

// The header counts in units of which three make one mega-tile. Sizes are stored as read;
// the users of the grid keep to the mesh.
void readMapHeader(MapClass& map, std::unique_ptr<BinaryStream> stream) {
    App& a = app();
    if (!stream)
        return;
    int32_t eol = a.gmDetermineEOL_Delimiter(*stream);
    auto nextOrZero = [&] { return stream->eof() ? std::string("0") : a.gmReadLine(*stream, eol); };
    auto size = [&] { return Text::toInt32(a.gmWort(nextOrZero(), 1)) / 3; };
    std::string line1 = stream->eof() ? std::string() : a.gmReadLine(*stream, eol);
    std::string tag = a.gmWort(line1, 1);
    bool tag41 = Text::equalsIgnoreCase(tag, "41");
    bool tag10 = Text::equalsIgnoreCase(tag, "10");
    if (tag10 && !stream->eof())
        a.gmReadLine(*stream, eol);
    if (tag41 || tag10) {
        map.WidthDeploy = size();
        map.HeightDeploy = size();
    }
    stream->close();
}

} // namespace

void BattleClass::GetMapDimensionsFromFileWithoutSearch() {
    if (!AssociatedMap)
        return;
    AssociatedMap->WidthDeploy = DeploymentGridSize;
    AssociatedMap->HeightDeploy = DeploymentGridSize;
    if (AssociatedMap->Name.empty())
        return;
    // The header is read when the file opens, which it does exactly when it is a readable file
    // in the maps folder.
    FolderItemPtr file;
    readMapHeader(*AssociatedMap,
                  BinaryStream::openPath(app().CC2DataMapsPath(AssociatedMap->Name), file));
}

void MapClass::GetMapDimensionsFromFile() {
    WidthDeploy = DeploymentGridSize;
    HeightDeploy = DeploymentGridSize;
    if (Name.empty())
        return;
    App& a = app();
    std::string path =
        DataAbsolutePathOnLoad.empty() ? a.gmGetCC2DataMapsFolder(Name) : DataAbsolutePathOnLoad;
    FolderItemPtr file = a.gmSelectThisFile(path, Name, "map");
    if (isReadableFile(file))
        readMapHeader(*this, BinaryStream::open(*file));
}
