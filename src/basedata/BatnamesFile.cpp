/*
 * Reads the Batnames base file into a list of battles chained by successor and headed by
 * gBatNames. The file holds a count of lines to skip, then a battle count capped at the menu size,
 * then one record per battle. Each record has six lines, whose first TAB columns give name,
 * sector, operation, index, mini-map and availability. When the file does not open and the user
 * cancels, the old list stays; otherwise it is dropped first.
 */
#include "basedata/BaseDataConstants.h"
#include "basedata/BaseFileLookup.h"
#include "battle/BattleClass.h"
#include "core/App.h"
#include "core/LineReader.h"
#include "core/Text.h"
#include "core/TextColumns.h"
#include "platform/Host.h"
#include <algorithm>
#include <new>

namespace {

// Of each line of a battle's record only the text before the first TAB counts.
void readEntry(LineReader& lines, BattleClass& battle) {
    // Each field is read only while lines remain, so a short last record keeps the values Init
    // gave the rest.
    auto column1 = [&] { return TextColumns::column(lines.next(), 1); };
    if (!lines.atEnd())
        battle.Name = column1();
    if (!lines.atEnd())
        battle.CC2Sector = Text::toInt32(column1());
    if (!lines.atEnd())
        battle.CC2Operation = Text::toInt32(column1());
    if (!lines.atEnd())
        battle.CC2Index = Text::toInt32(column1());
    if (!lines.atEnd())
        battle.CC2MiniMap = Text::toInt32(column1());
    // Only exactly 1 makes the battle available.
    if (!lines.atEnd())
        battle.Available = Text::toInt32(column1()) == 1;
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
    const std::unique_ptr<BinaryStream> stream =
        BaseFileLookup::openInBaseOrAskFor(*this, "Batnames").stream;
    if (!stream)
        return;
    LineReader lines(*stream, gmDetermineEOL_Delimiter(*stream), gEliminateEmptyInputColumns);
    gBatNames = nullptr;

    std::string skipWord;
    if (!lines.atEnd())
        skipWord = Text::word(lines.next(), 1);
    // A huge skip count must not spin on after the file has ended.
    for (int32_t skip = Text::toInt32(skipWord); skip > 0 && !lines.atEnd(); --skip)
        lines.next();

    std::string countWord;
    if (!lines.atEnd())
        countWord = Text::word(lines.next(), 1);
    // Only the first battles up to the menus' size can ever be chosen.
    int32_t count = std::min(Text::toInt32(countWord), MaxBattleMenuItems);

    BattlePtr last;
    for (int32_t n = 1; n <= count; ++n) {
        BattlePtr battle = newEntry();
        // A failed allocation ends the list when nothing is linked yet; after that it skips the
        // battle without reading its lines.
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
        readEntry(lines, *battle);
    }
    stream->close();
}
