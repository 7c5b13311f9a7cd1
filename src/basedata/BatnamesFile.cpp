#include "basedata/BaseDataConstants.h"
#include "basedata/BaseFileLookup.h"
#include "battle/BattleClass.h"
#include "core/App.h"
#include "core/Text.h"
#include "platform/Host.h"
#include <algorithm>
#include <new>

namespace {

// Of each line of a battle's record only the text before the first TAB counts.
void readEntry(App& a, BinaryStream& stream, int32_t eol, BattleClass& battle) {
    if (!stream.eof())
        battle.Name = a.gmSpalte(a.gmReadLine(stream, eol), 1);
    if (!stream.eof())
        battle.CC2Sector = Text::toInt32(a.gmSpalte(a.gmReadLine(stream, eol), 1));
    if (!stream.eof())
        battle.CC2Operation = Text::toInt32(a.gmSpalte(a.gmReadLine(stream, eol), 1));
    if (!stream.eof())
        battle.CC2Index = Text::toInt32(a.gmSpalte(a.gmReadLine(stream, eol), 1));
    if (!stream.eof())
        battle.CC2MiniMap = Text::toInt32(a.gmSpalte(a.gmReadLine(stream, eol), 1));
    if (!stream.eof())
        battle.Available = Text::toInt32(a.gmSpalte(a.gmReadLine(stream, eol), 1)) == 1;
}

BattlePtr newEntry() {
    try {
        return std::make_shared<BattleClass>();
    } catch (const std::bad_alloc&) {
        host().messageBox("out of memory when reading file 'Batnames'.");
        return nullptr;
    }
}

} // namespace

void App::LoadCC2FileBatnames() {
    FolderItemPtr file = BaseFileLookup::inBaseOrAskFor(*this, "Batnames");
    if (!file)
        return;
    std::unique_ptr<BinaryStream> stream = BinaryStream::open(*file);
    if (!stream)
        return;
    int32_t eol = gmDetermineEOL_Delimiter(*stream);
    gBatNames = nullptr;

    std::string skipWord;
    if (!stream->eof())
        skipWord = gmWort(gmReadLine(*stream, eol), 1);
    // A huge skip count must not spin on after the file has ended.
    for (int32_t skip = Text::toInt32(skipWord); skip > 0 && !stream->eof(); --skip)
        gmReadLine(*stream, eol);

    std::string countWord;
    if (!stream->eof())
        countWord = gmWort(gmReadLine(*stream, eol), 1);
    // Only the first battles up to the menus' size can ever be chosen.
    int32_t count = std::min(Text::toInt32(countWord), MaxBattleMenuItems);

    BattlePtr last;
    for (int32_t n = 1; n <= count; ++n) {
        BattlePtr battle = newEntry();
        if (!battle) {
            if (!last)
                break;
            continue;
        }
        battle->Init();
        if (last)
            last->successor = battle;
        else
            gBatNames = battle;
        last = battle;
        readEntry(*this, *stream, eol, *battle);
    }
    stream->close();
}
