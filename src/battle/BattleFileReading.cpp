#include "battle/BattleClass.h"
#include "battle/ScenarioFile.h"
#include "battle/UserBattleFile.h"
#include "core/App.h"
#include "core/Text.h"
#include "platform/Host.h"

// The format is told from the first two lines only, never from the file's name or type.
void BattleClass::ReadFromFile(const FolderItemPtr& file) {
    if (!isReadableFile(file))
        return;
    Init();
    App& a = app();
    std::unique_ptr<BinaryStream> stream = BinaryStream::open(*file);
    if (!stream)
        return;
    int32_t eol = a.gmDetermineEOL_Delimiter(*stream);
    VersionID.clear();

    if (stream->eof()) {
        host().messageBox("empty file found.");
    } else {
        std::string firstWord = a.gmWort(a.gmReadLine(*stream, eol), 1);
        if (stream->eof()) {
            host().messageBox("EOF after first line.");
        } else {
            std::string line2 = a.gmReadLine(*stream, eol);
            if (Text::equalsIgnoreCase(a.gmWort(line2, 1), "41"))
                VersionID = "41";
            else if (Text::equalsIgnoreCase(firstWord, "44") && line2.size() > 3 &&
                     Text::upper(line2.substr(0, 3)) == "MAP")
                VersionID = "44";
        }
    }
    if (VersionID.empty()) {
        stream->close();
        host().messageBox("no valid CC2 battle/scenario file found.");
        return;
    }

    stream->setPosition(0);
    if (VersionID == "41")
        CC2UserBattleFile::Read(*this, *stream, eol, file->name());
    else
        CC2ScenarioFile::Read(*this, *stream, eol);
    stream->close();

    AssociatedMap = std::make_shared<MapClass>();
    AssociatedMap->Name = "Map" + std::to_string(CC2Map);
    GetMapDimensionsFromFileWithoutSearch();
}
