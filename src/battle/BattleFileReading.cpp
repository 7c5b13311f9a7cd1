#include "battle/BattleClass.h"
#include "battle/ScenarioFile.h"
#include "battle/UserBattleFile.h"
#include "core/App.h"
#include "core/LineReader.h"
#include "core/Text.h"
#include "platform/Host.h"

// The format is told from the first two lines only, never from the file's name or type.
// The file is opened at once: it opens exactly when it is a readable file, and a look at it
// first would cost as much as the opening.
void BattleClass::ReadFromFile(const FolderItemPtr& file) {
    if (!file)
        return;
    std::unique_ptr<BinaryStream> stream = BinaryStream::open(*file);
    if (!stream)
        return;
    Init();
    App& a = app();
    int32_t eol = a.gmDetermineEOL_Delimiter(*stream);
    VersionID.clear();

    {
        LineReader lines(*stream, eol, a.gEliminateEmptyInputColumns);
        if (lines.atEnd()) {
            host().messageBox("empty file found.");
        } else {
            const std::string firstWord(Text::word(lines.next(), 1));
            if (lines.atEnd()) {
                host().messageBox("EOF after first line.");
            } else {
                std::string_view line2 = lines.next();
                if (Text::equalsIgnoreCase(Text::word(line2, 1), "41"))
                    VersionID = "41";
                else if (Text::equalsIgnoreCase(firstWord, "44") && line2.size() > 3 &&
                         Text::upper(line2.substr(0, 3)) == "MAP")
                    VersionID = "44";
            }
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
