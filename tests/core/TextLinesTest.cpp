#include "core/App.h"
#include "core/LineReader.h"
#include "core/Text.h"
#include "core/TextColumns.h"
#include "fixtures/GameInstallation.h"
#include "support/AppTest.h"
#include <sstream>

namespace {

class TextLinesTest : public AppTest {
  protected:
    GameInstallation install;

    FolderItemPtr fileWith(const std::string& bytes) {
        std::string host = install.root() + "/text.txt";
        GameInstallation::writeFile(host, bytes);
        return FolderItem::fromHostPath(host);
    }

    // Every line that gmReadLine gives until the end of the stream.
    std::vector<std::string> readAll(const std::string& bytes, int32_t eol) {
        FolderItemPtr f = fileWith(bytes);
        auto stream = BinaryStream::open(*f);
        return restOf(*stream, eol, bytes.size());
    }

    // Each line takes at least one byte: a stream that does not move on ends the loop at once.
    std::vector<std::string> restOf(BinaryStream& stream, int32_t eol, size_t bytes) {
        std::vector<std::string> lines;
        for (size_t n = 0; !stream.eof() && n <= bytes; ++n)
            lines.push_back(a().gmReadLine(stream, eol));
        return lines;
    }

    std::string written(int32_t eol, const std::string& text) {
        FolderItemPtr f = FolderItem::fromHostPath(install.root() + "/out.txt");
        auto stream = BinaryStream::create(*f, "special/CC2TXT");
        a().gmWriteLine(*stream, eol, text);
        EXPECT_TRUE(stream->close());
        return GameInstallation::readFile(f->hostPath());
    }
};

TEST_F(TextLinesTest, DetectsTheLineEndFromTheFirstRunOfLineEnds) {
    struct Case {
        std::string bytes;
        int32_t expected;
    } cases[] = {
        {"", EOL_UNKNOWN},    {"text", EOL_UNKNOWN}, {"text\r\n", EOL_UNKNOWN},
        {"a\r\nb", EOL_CRLF}, {"a\n\rb", EOL_CRLF},  {"a\rb\nc", EOL_CR},
        {"a\r\r\rb", EOL_CR}, {"\n\ntext", EOL_LF},  {"a\n\n\nb\r\nc", EOL_LF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a().gmDetermineEOL_Delimiter(fileWith(c.bytes)), c.expected) << c.bytes;
        // The readers ask the stream they then read, and read it from its start.
        auto stream = BinaryStream::open(*fileWith(c.bytes));
        EXPECT_EQ(a().gmDetermineEOL_Delimiter(*stream), c.expected) << c.bytes;
        EXPECT_EQ(stream->position(), 0) << c.bytes;
    }
    EXPECT_EQ(a().gmDetermineEOL_Delimiter(nullptr), EOL_UNKNOWN);
    EXPECT_EQ(a().gmDetermineEOL_Delimiter(FolderItem::fromHostPath(install.root())), EOL_UNKNOWN);
}

TEST_F(TextLinesTest, ReadsLinesByTheirLineEndCode) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(readAll("one\r\ntwo\r\n", EOL_CRLF), (Lines{"one", "two"}));
    EXPECT_EQ(readAll("a\rb\n", EOL_CRLF), (Lines{"ab"}));
    EXPECT_EQ(readAll("one\ntwo", EOL_LF), (Lines{"one", "two"}));
    // An LF is dropped wherever it stands when the file ends lines with CR.
    EXPECT_EQ(readAll("one\r\ntwo\r\n", EOL_CR), (Lines{"one", "two", ""}));
    EXPECT_EQ(readAll("a\rb\nc\r", EOL_CR), (Lines{"a", "bc"}));
    EXPECT_EQ(readAll("\r\rx", EOL_CR), (Lines{"", "", "x"}));
    // Without a known line end the rest of the stream is one line.
    EXPECT_EQ(readAll("a\r\nb\rc", EOL_UNKNOWN), (Lines{"abc"}));
    EXPECT_EQ(readAll("a\r\nb", 1), (Lines{"ab"}));
}

TEST_F(TextLinesTest, CapsALineAt2550CharactersAndDropsTheRest) {
    std::string longLine(3000, 'x');
    auto lines = readAll(longLine + "\rnext\r", EOL_CR);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(2550, 'x'));
    EXPECT_EQ(lines[1], "next");
    EXPECT_EQ(readAll(longLine, EOL_UNKNOWN).front().size(), 2550u);
}

// Dropped line-end bytes do not count towards the cap, and lines run on across the stream's
// read window.
TEST_F(TextLinesTest, CapCountsKeptCharactersAndLinesCrossTheReadWindow) {
    std::string dotted;
    for (int i = 0; i < 30; ++i)
        dotted += std::string(99, 'x') + "\n";
    EXPECT_EQ(readAll(dotted + "\r", EOL_CR).front(), std::string(2550, 'x'));

    std::string many;
    for (int i = 0; i < 9000; ++i)
        many += std::to_string(100000 + i) + "\tcolumn\r\n";
    const auto lines = readAll(many, EOL_CRLF);
    ASSERT_EQ(lines.size(), 9000u);
    for (int i = 0; i < 9000; ++i)
        ASSERT_EQ(lines[static_cast<size_t>(i)], std::to_string(100000 + i) + "\tcolumn") << i;
}

TEST_F(TextLinesTest, RemovesEmptyColumnsOnlyWhenTheSettingIsOn) {
    EXPECT_EQ(readAll("\ta\t\tb\t\r", EOL_CR).front(), "a\tb");
    EXPECT_EQ(readAll("\t\t\t\r", EOL_CR).front(), "");
    a().gEliminateEmptyInputColumns = false;
    EXPECT_EQ(readAll("\ta\t\tb\t\r", EOL_CR).front(), "\ta\t\tb\t");
}

// The lines of a stream read one byte at a time, as the line function is described: the byte
// that ends the code's lines ends a line, the other line-end byte is dropped, at most 2550 bytes
// are kept, and with the setting on the empty TAB fields are left out.
std::vector<std::string> linesByteByByte(const std::string& bytes, int32_t eol, bool eliminate) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        std::string line;
        while (pos < bytes.size()) {
            const char c = bytes[pos++];
            if (c == '\n' && (eol == EOL_LF || eol == EOL_CRLF))
                break;
            if (c == '\r' && eol == EOL_CR)
                break;
            if (c != '\n' && c != '\r' && line.size() < 2550)
                line += c;
        }
        if (eliminate) {
            std::string joined;
            std::stringstream fields(line);
            for (std::string field; std::getline(fields, field, '\t');)
                if (!field.empty())
                    joined += (joined.empty() ? "" : "\t") + field;
            line = joined;
        }
        lines.push_back(line);
    }
    return lines;
}

// The readers of large tables take their lines from one LineReader, which shows a line where
// the stream's window holds it and copies it only where it must: every line is still the one
// the line function gives, whatever the line end, setting, cap or window.
TEST_F(TextLinesTest, LineReaderGivesTheLinesOfTheLineFunction) {
    std::string wide;
    for (int i = 0; i < 3000; ++i)
        wide += (i % 7 == 0 ? "\t\t" : "\t") + std::to_string(i % 3);
    std::string windowed;
    for (int i = 0; i < 20000; ++i)
        windowed += std::to_string(i) + (i % 5 == 0 ? "\t\tx\t" : "\ty") + "\r\n";
    // One empty column at every place of a line, among bytes of every kind.
    std::string shifted;
    for (int k = 0; k < 26; ++k)
        shifted += std::string(static_cast<size_t>(k), 'a') + "\t\t" +
                   std::string(static_cast<size_t>(26 - k), '\x89') + "\r";
    // Rows of a zone table: one-digit cells after indexes of every width, of every length, some
    // with an empty column at one place.
    std::string zones;
    for (int row : {0, 7, 12, 99, 123, 1234})
        for (int cells = 1; cells < 14; ++cells)
            for (int empty = -1; empty < cells; empty += 3) {
                zones += std::to_string(row);
                for (int c = 0; c < cells; ++c)
                    zones += (c == empty ? "\t\t" : "\t") + std::to_string((row + c) % 3);
                zones += "\r";
            }
    std::vector<std::string> inputs = {
        zones,
        shifted,
        "",
        "one",
        "\r\r\rx\r",
        "a\tb\r\nc\t\td\r\n\te\t\r\n",
        "a\rb\nc\r\n\r\nd\n\re",
        "0\t1\t2\t0\r1\t1\t1\t1\t2\r\t\t\r#\r",
        "x\r\r\n\r\ny\n",
        wide + "\r" + wide + "\n" + wide,
        std::string(2550, 'z') + "\r" + std::string(2549, 'z') + "\n\r",
        windowed,
    };
    // The last line of a stream, with its empty column at every place.
    for (int k = 0; k < 17; ++k)
        inputs.push_back("x\r" + std::string(static_cast<size_t>(k), 'a') + "\t\tb");
    for (const std::string& bytes : inputs)
        for (int32_t eol : {EOL_LF, 1, EOL_CR, EOL_CRLF, EOL_UNKNOWN})
            for (bool eliminate : {true, false}) {
                SCOPED_TRACE(std::to_string(bytes.size()) + " bytes, line end " +
                             std::to_string(eol) + (eliminate ? ", eliminating" : ""));
                a().gEliminateEmptyInputColumns = eliminate;
                const std::vector<std::string> expected = linesByteByByte(bytes, eol, eliminate);
                EXPECT_EQ(readAll(bytes, eol), expected);
                auto stream = BinaryStream::open(*fileWith(bytes));
                std::vector<std::string> lines;
                {
                    LineReader reader(*stream, eol, eliminate);
                    while (!reader.atEnd() && lines.size() <= bytes.size())
                        lines.emplace_back(reader.next());
                }
                ASSERT_EQ(lines, expected);
                EXPECT_TRUE(stream->eof());
            }
}

// A LineReader takes lines from the stream's window without moving the stream at each line:
// when it goes, the stream stands just behind the last line it gave, and the next reader of
// the stream (gmReadLine here) goes on from there.
TEST_F(TextLinesTest, AStreamGoesOnBehindTheLastLineOfAGoneLineReader) {
    std::string many;
    for (int i = 0; i < 9000; ++i)
        many += std::to_string(i) + (i % 3 == 0 ? "\t\tx" : "\ty") + "\r\n";
    const std::string inputs[] = {"a\rb\nc\r\n\r\nd\n\re", "one\ttwo\r\t\tthree\r", many,
                                  std::string(3000, 'z') + "\r" + std::string(20, 'y')};
    for (const std::string& bytes : inputs)
        for (int32_t eol : {EOL_LF, EOL_CR, EOL_CRLF})
            for (size_t taken : {size_t{0}, size_t{1}, size_t{2}, size_t{5000}}) {
                SCOPED_TRACE(std::to_string(bytes.size()) + " bytes, line end " +
                             std::to_string(eol) + ", " + std::to_string(taken) + " lines taken");
                const std::vector<std::string> all = readAll(bytes, eol);
                auto stream = BinaryStream::open(*fileWith(bytes));
                std::vector<std::string> lines;
                {
                    LineReader reader(*stream, eol, a().gEliminateEmptyInputColumns);
                    while (lines.size() < taken && !reader.atEnd())
                        lines.emplace_back(reader.next());
                }
                const std::vector<std::string> rest = restOf(*stream, eol, bytes.size());
                lines.insert(lines.end(), rest.begin(), rest.end());
                EXPECT_EQ(lines, all);
            }
}

TEST_F(TextLinesTest, WritesEachLineEndCode) {
    EXPECT_EQ(written(EOL_LF, "a\tb"), "a\tb\n");
    EXPECT_EQ(written(EOL_CR, "a"), "a\r");
    EXPECT_EQ(written(EOL_CRLF, "a"), "a\r\n");
    EXPECT_EQ(written(1, "a"), "a\r\n");
    EXPECT_EQ(written(EOL_UNKNOWN, "a"), "a\r\n");
}

TEST(TextFields, Words) {
    App a;
    struct Case {
        std::string text;
        int32_t n;
        std::string word;
    } cases[] = {
        {"key = value", 1, "key"},
        {"key = value more", 2, "value"},
        {"a b", 0, ""},
        {"   ", 1, ""},
        {"   ", 3, ""},
        {"a=b", 2, "b"},
        {"a,b", 1, "a,b"},
        {"\t x \t= y", 2, "y"},
        {"one two", 3, ""},
        {"one", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(a.gmWort(c.text, c.n), c.word) << c.text << " " << c.n;
}

TEST(TextFields, Columns) {
    App a;
    struct Case {
        std::string text;
        int32_t n;
        std::string column;
    } cases[] = {
        {"\t\ta", 1, ""},   {"\t\ta", 2, "a"},  {"\tx\ty", 1, "x"}, {"\tx\ty", 2, "y"},
        {"a\t\tb", 1, "a"}, {"a\t\tb", 2, ""},  {"a\t\tb", 3, "b"}, {"\t\t\t", 1, ""},
        {"\t\t\t", 3, ""},  {"a\tb\tc", 4, ""}, {"a\tb\t", 3, ""},  {" a \tb", 1, " a "},
        {"a\tb", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(a.gmSpalte(c.text, c.n), c.column) << c.n;
}

// Tables are split into columns once, and zone rows read as numbers in one pass: both count
// columns exactly as gmSpalte does, and each number is Text::toInt32 of its column.
TEST(TextFields, SplitColumnsAndColumnNumbersMatchTheColumnFunction) {
    App a;
    std::vector<std::string> lines = {
        "",
        "a",
        "\ta",
        "\t\ta\tb",
        "a\t\tb\t",
        "a\tb\tc",
        "\t",
        " x \t y",
        "7\t1\t0\t2\t1\t1\t0\t0\t9\t3",
        "\t12\t1\t0\t2\t1\t1\t0\t0\t9\t3\t",
        "1\t2\t3\t:\t4\t5\t6\t7\t8",
        "1\t2\t3\t/\t4\t5\t6\t7\t8",
        "1\t2\t3\t45\t6\t7\t8\t9\t0\t1",
        "1\t2\t3\t4\t\t5\t6\t7\t8\t9",
        "1\t-2\t+3\t 4\t5x\t6\t7\t8\t99999999999\t-99999999999",
        "0\t0\t0\t0\t0\t0\t0\t0\t1 \t1\t1\t1",
        "3\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1",
    };
    // Rows of one-digit columns, as zone tables hold, after indexes of several widths: cut at
    // every length, and with each byte in turn replaced by a byte that ends such a run.
    std::string run;
    for (int c = 0; c < 20; ++c)
        run += std::to_string(c % 3) + "\t";
    for (const std::string index : {"", "\t", "12\t"}) {
        for (size_t length = 1; length <= run.size(); ++length)
            lines.push_back(index + run.substr(0, length));
        for (size_t at = 0; at < run.size(); ++at)
            for (char c : {'/', ':', ' ', '\t', 'x', '\x89', '\x08'}) {
                std::string disturbed = index + run;
                disturbed[index.size() + at] = c;
                lines.push_back(disturbed);
            }
    }
    for (const std::string& line : lines) {
        SCOPED_TRACE("[" + line + "]");
        TextColumns columns(line);
        for (int32_t n = -1; n <= 25; ++n) {
            EXPECT_EQ(std::string(columns[n]), a.gmSpalte(line, n)) << "column " << n;
            EXPECT_EQ(std::string(TextColumns::column(line, n)), a.gmSpalte(line, n))
                << "column " << n << " alone";
        }
        for (int32_t count : {0, 1, 3, 4, 5, 8, 9, 16, 17, 25}) {
            std::vector<int32_t> numbers(static_cast<size_t>(count) + 1, -77);
            TextColumns::numbers(line, numbers.data(), count);
            for (int32_t n = 1; n <= count; ++n)
                EXPECT_EQ(numbers[static_cast<size_t>(n) - 1], Text::toInt32(a.gmSpalte(line, n)))
                    << count << " numbers, column " << n;
            EXPECT_EQ(numbers.back(), -77) << "nothing written past " << count << " numbers";
        }
    }
}

TEST(TextFields, EmptyColumnsAndRightAlignedNumbers) {
    App a;
    EXPECT_EQ(a.gmEliminateEmptyColumns("\ta\t\tb\t"), "a\tb");
    EXPECT_EQ(a.gmEliminateEmptyColumns("\t\t"), "");
    EXPECT_EQ(a.gmEliminateEmptyColumns("a\t \tb"), "a\t \tb");
    EXPECT_EQ(a.gmEliminateEmptyColumns("no tab"), "no tab");

    EXPECT_EQ(a.gmSpaceFormat(7, 3), "  7");
    EXPECT_EQ(a.gmSpaceFormat(1234, 2), "1234");
    EXPECT_EQ(a.gmSpaceFormat(-5, 4), "  -5");
    EXPECT_EQ(a.gmSpaceFormat(12, 0), "12");
    EXPECT_EQ(a.gmSpaceFormat(12, -3), "12");
}

TEST(TextFields, ColoursAndFileNames) {
    App a;
    EXPECT_EQ(a.gmColorToHexString(rgb(1, 2, 3)), "010203");
    EXPECT_EQ(a.gmColorToHexString(rgb(255, 171, 0)), "FFAB00");
    EXPECT_EQ(a.gmHexStringToColor(""), rgb(255, 255, 255));
    EXPECT_EQ(a.gmHexStringToColor("10ab7F"), rgb(16, 171, 127));
    EXPECT_EQ(a.gmHexStringToColor("1020"), rgb(16, 32, 255));
    EXPECT_EQ(a.gmHexStringToColor("10203"), rgb(16, 32, 3));
    EXPECT_EQ(a.gmHexStringToColor("zz2030"), rgb(0, 32, 48));

    EXPECT_EQ(a.gmGetFileNameFromPath("Vol:Data:Teams"), "Teams");
    EXPECT_EQ(a.gmGetFileNameFromPath("Vol:Data:"), "");
    EXPECT_EQ(a.gmGetFileNameFromPath("Teams"), "Teams");
}

TEST(TextNumbers, LenientDecimalNumbers) {
    struct Case {
        std::string text;
        int32_t value;
    } cases[] = {
        {"42", 42},
        {"  -7x", -7},
        {"+3", 3},
        {"abc", 0},
        {"", 0},
        {"\t12", 12},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"1 2", 1},
        {"7", 7},
        {"0042", 42},
        {"9999", 9999},
        {"10000", 10000},
        {"12a", 12},
        {"3:", 3},
        {"/5", 0},
        {"2147483648", 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text::toInt32(c.text), c.value) << c.text;
}

} // namespace
