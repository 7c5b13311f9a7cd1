/*
 * Tests LoadCC2FileBatnames, which reads the base file 'Batnames' into a battle list chained
 * through successor from gBatNames. As the helpers build it, a file holds a skip count, that many
 * skipped lines, a battle count, and then six lines per battle: name, sector, operation, index,
 * mini-map and availability. Cases cover a full-size file, a table of small hand-made files, a
 * missing file answered through the scripted file dialog, a read that replaces an earlier list,
 * refused record allocations and damaged files.
 */
#include "BaseDataTest.h"
#include "basedata/BaseDataConstants.h"
#include "support/RefusedAllocation.h"

namespace {

using namespace BaseDataWriters;
using BatnamesFile = BaseDataTest;

TEST_F(BatnamesFile, TheFullSizeListIsChainedInFileOrder) {
    writeFullSizeBaseData(install);
    a().LoadCC2FileBatnames();

    std::vector<BatnamesEntry> expected = fullSizeBattles();
    std::vector<BattlePtr> list = battleList();
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        BattleClass& b = *list[i];
        EXPECT_EQ(b.Name, expected[i].name);
        EXPECT_EQ(b.CC2Sector, expected[i].sector);
        EXPECT_EQ(b.CC2Operation, expected[i].operation);
        EXPECT_EQ(b.CC2Index, expected[i].index);
        EXPECT_EQ(b.CC2MiniMap, expected[i].miniMap);
        // Only an availability value of 1 marks a battle as available.
        EXPECT_EQ(b.Available, expected[i].available == 1);
        // The rest of each entry is a new battle's.
        EXPECT_EQ(b.CC2Map, 100);
        EXPECT_EQ(b.VersionID, "41");
        ASSERT_NE(b.BattleTeams[1][50], nullptr);
        EXPECT_EQ(b.BattleTeams[1][50]->TeamClassID, -1);
        ASSERT_NE(b.VictoryLocation[10], nullptr);
        EXPECT_EQ(b.VictoryLocation[10]->Name, "None");
        ASSERT_NE(b.ReinforcementDates[2], nullptr);
        EXPECT_EQ(b.ReinforcementDates[2]->Year, 44);
    }
    // The list ends with a null successor.
    EXPECT_EQ(list.back()->successor, nullptr);
}

// The six fields read for each battle. The defaulted equality lets whole lists be compared in one
// expectation.
struct Entry {
    std::string name;
    int sector, operation, index, miniMap;
    bool available;
    bool operator==(const Entry&) const = default;
};

// Gives readable failure messages when two entry lists differ.
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << "{'" << e.name << "' " << e.sector << " " << e.operation << " " << e.index << " "
              << e.miniMap << " " << e.available << "}";
}

// A battle's values when the file ends before any of its lines: empty name, sector 1, operation
// 10, index 0, mini-map 100 and available.
const Entry Fresh{"", 1, 10, 0, 100, true};

struct Case {
    std::string name;
    std::string file;
    std::vector<Entry> expected;
};

// Test output shows only the case name, not the whole file contents.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class BatnamesCases : public BaseDataTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BatnamesCases, Load) {
    writeBase("Batnames", GetParam().file);
    a().LoadCC2FileBatnames();
    std::vector<Entry> got;
    for (const BattlePtr& b : battleList())
        got.push_back(
            {b->Name, b->CC2Sector, b->CC2Operation, b->CC2Index, b->CC2MiniMap, b->Available});
    EXPECT_EQ(got, GetParam().expected);
}

std::vector<std::string> record(const std::string& name, const std::string& available = "1") {
    // The numbers match entry(), so a record written here reads back as entry(name).
    return {name, "2", "21", "3", "213", available};
}

std::string file(std::vector<std::string> head,
                 const std::vector<std::vector<std::string>>& records,
                 const std::string& eol = CR) {
    // Record lines follow the head lines, and all lines are joined with eol, which defaults to CR.
    for (const auto& r : records)
        head.insert(head.end(), r.begin(), r.end());
    return lines(head, eol);
}

Entry entry(const std::string& name, bool available = true) {
    return {name, 2, 21, 3, 213, available};
}

std::vector<Entry> fresh(size_t n) {
    return std::vector<Entry>(n, Fresh);
}

// A count written as "= 3" or "3 battles" still reads as 3, and with no records after it gives
// three fresh battles. A count that is not a number, is negative, or follows a skip past the end
// gives an empty list. A short last record takes fresh values for its missing fields. Text after a
// tab is dropped, but a line that starts with a tab keeps the text after it. Only values that read
// as one, such as "1" and "1.0", mark a battle as available. Records beyond the count are not
// read.
INSTANTIATE_TEST_SUITE_P(
    Lists, BatnamesCases,
    ::
        testing::Values(Case{"EmptyFile", "", {}},
                        Case{"SkipCountZero", file({"0", "1"}, {record("A")}), {entry("A")}},
                        Case{"SkipCountTwo",
                             file({"2", "note", "note", "2"}, {record("A"), record("B")}, LF),
                             {entry("A"), entry("B")}},
                        Case{"CountAfterEquals", lines({"0", "= 3"}, CRLF), fresh(3)},
                        Case{"CountBeforeAWord", lines({"0", "3 battles"}, CRLF), fresh(3)},
                        Case{"SkipCountBeyondTheFile", file({"20", "a", "b"}, {record("A")}), {}},
                        Case{"CountThatIsNoNumber", file({"0", "many"}, {record("A")}), {}},
                        Case{"NegativeCount", file({"0", "-4"}, {record("A")}), {}},
                        Case{"ShortLastRecord",
                             file({"0", "3"}, {record("A"), record("B"), {"C"}}),
                             {entry("A"), entry("B"), {"C", 1, 10, 0, 100, true}}},
                        Case{"OnlyColumnOneCounts",
                             file({"0", "2"},
                                  {{"Name\t// comment", "2\t9", "21", "3", "213", "1\t0"},
                                   {"\tAfter tab", "2", "21", "3", "213", "1"}}),
                             {entry("Name"), entry("After tab")}},
                        Case{
                            "AvailableOnlyForOne",
                            file({"0", "7"}, {record("a", "1"),
                                              record("b", "1.0"), record("c", "0"),
                                              record("d", "2"), record("e", "-1"),
                                              record("f", "yes"), record("g", "")}),
                            {entry("a"), entry("b"), entry("c", false), entry("d", false),
                             entry("e", false), entry("f", false), entry("g", false)}},
                        Case{"LinesAfterTheLastRecordAreNotRead",
                             file({"0", "1"}, {record("A"), record("B")}),
                             {entry("A")}},
                        Case{"HugeSkipCount", lines({"2147483647", "x", "3"}, CR), {}},
                        Case{"HugeCountIsCutToTheMenus", lines({"0", "99999999999", "Only"}, CR),
                             [] {
                                 // A count of 99999999999 is cut to MaxBattleMenuItems battles.
                                 // Only the first battle gets its name from the file, and the rest
                                 // are fresh.
                                 std::vector<Entry> all = fresh(MaxBattleMenuItems);
                                 all[0].name = "Only";
                                 return all;
                             }()}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(BatnamesFile, AMissingFileIsAskedFor) {
    BattlePtr earlier = std::make_shared<BattleClass>();
    a().gBatNames = earlier;
    // A null answer stands for a cancelled dialog.
    scripted().answerFileDialog(nullptr);
    a().LoadCC2FileBatnames();
    ASSERT_EQ(scripted().dialogs.size(), 1u);
    EXPECT_EQ(scripted().dialogs[0].title, "Select CC2 file 'Batnames'");
    EXPECT_EQ(scripted().dialogs[0].filter, "any file");
    ASSERT_NE(scripted().dialogs[0].initialFolder, nullptr);
    // The dialog opens on the expected place of the file in the base folder.
    EXPECT_EQ(scripted().dialogs[0].initialFolder->hostPath(), install.baseHost() + "/Batnames");
    EXPECT_EQ(a().gBatNames, earlier) << "a cancelled dialog keeps the list";

    std::string chosen = install.root() + "/MyList";
    // The second call reads the chosen file, which lies outside the base folder.
    GameInstallation::writeFile(chosen, file({"0", "1"}, {record("Mine")}));
    scripted().answerFileDialog(hostItem(chosen));
    a().LoadCC2FileBatnames();
    ASSERT_EQ(battleList().size(), 1u);
    EXPECT_EQ(a().gBatNames->Name, "Mine");
}

TEST_F(BatnamesFile, AChosenItemThatDoesNotOpenKeepsTheList) {
    BattlePtr earlier = std::make_shared<BattleClass>();
    a().gBatNames = earlier;
    GameInstallation::makeFolder(install.root() + "/AFolder");
    // A folder cannot be read as a file, so the earlier list stays.
    scripted().answerFileDialog(hostItem(install.root() + "/AFolder"));
    a().LoadCC2FileBatnames();
    EXPECT_EQ(a().gBatNames, earlier);
}

TEST_F(BatnamesFile, AReadReplacesTheList) {
    writeBase("Batnames", file({"0", "2"}, {record("A"), record("B")}));
    a().LoadCC2FileBatnames();
    BattlePtr first = a().gBatNames;
    // A count of 0 leaves the list empty. The head kept in first still holds its own chain.
    writeBase("Batnames", file({"0", "0"}, {}));
    a().LoadCC2FileBatnames();
    EXPECT_EQ(a().gBatNames, nullptr);
    EXPECT_EQ(first->successor->Name, "B") << "entries held elsewhere stay whole";
}

// Allocations of exactly a battle record's size with its shared-pointer header (a table pointer
// and two counts) are counted, and the chosen one is refused. The record is small, its tables
// being made on first use, and the path lookup before the list may allocate blocks of the same
// size; the list's records are the last allocations of that size while it is read.
TEST_F(BatnamesFile, ARecordThatCannotBeMadeIsReported) {
    struct Case {
        int refusedEntry;
        std::vector<std::string> names;
    };
    writeBase("Batnames", file({"0", "3"}, {record("A"), record("B"), record("C")}));
    // The record's size plus two pointer-sized words, as the comment above describes.
    const size_t recordSize = sizeof(BattleClass) + 2 * sizeof(void*);
    RefusedAllocation::watch(recordSize);
    a().LoadCC2FileBatnames();
    // The last three allocations of that size are the three records, so this is the allocation
    // number of record A.
    const int firstRecord = RefusedAllocation::seen() - 3;
    RefusedAllocation::stop();
    ASSERT_GE(firstRecord, 0);
    // Refusing the first record leaves the list empty; the table gives the expected names for each
    // refused record.
    for (const Case& c : {Case{0, {}}, Case{1, {"A", "B"}}, Case{2, {"A", "B"}}}) {
        SCOPED_TRACE(c.refusedEntry);
        RefusedAllocation::refuse(recordSize, firstRecord + c.refusedEntry);
        a().LoadCC2FileBatnames();
        RefusedAllocation::stop();
        std::vector<std::string> names;
        for (const BattlePtr& b : battleList())
            names.push_back(b->Name);
        EXPECT_EQ(names, c.names);
        // Every refusal reports the same single out-of-memory message.
        EXPECT_EQ(messages(),
                  std::vector<std::string>{"out of memory when reading file 'Batnames'."});
    }
}

TEST_F(BatnamesFile, DamagedFilesGiveASoundList) {
    for (const DamagedFile& f : damagedBatnamesFiles()) {
        SCOPED_TRACE(f.name);
        writeBase("Batnames", f.bytes);
        a().LoadCC2FileBatnames();
        std::vector<BattlePtr> list = battleList();
        // However a file is damaged, the list never grows past MaxBattleMenuItems, and every
        // battle has its victory locations made.
        EXPECT_LE(list.size(), static_cast<size_t>(MaxBattleMenuItems));
        for (const BattlePtr& b : list)
            ASSERT_NE(b->VictoryLocation[0], nullptr);
    }
}

} // namespace
