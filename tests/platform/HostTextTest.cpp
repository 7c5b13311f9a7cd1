#include "platform/HostText.h"
#include <gtest/gtest.h>

namespace {

// A host name as the user sees it keeps every letter; as a battle's Name it keeps the letters
// the files hold and a '?' stands for any other; and a Name comes back as the host's UTF-8 of
// the letters it holds. Bytes that are no UTF-8 are the letters they stand for in the files.
TEST(HostText, NamesBecomeShownTextAndLettersAndBack) {
    struct Case {
        const char* what;
        std::string host;
        std::string shown;
        std::string letters;
    } cases[] = {
        {"plain", "Hill 112", "Hill 112", "Hill 112"},
        {"accents", "Caf\xC3\xA9 Z\xC3\xBCrich", "Caf\xC3\xA9 Z\xC3\xBCrich", "Caf\xE9 Z\xFCrich"},
        {"beyond one byte", "\xC5\x81\xC3\xB3\x64\xC5\xBA 1944",
         "\xC5\x81\xC3\xB3\x64\xC5\xBA 1944", "?\xF3\x64? 1944"},
        {"four bytes", "Map \xF0\x9F\x97\xBA", "Map \xF0\x9F\x97\xBA", "Map ?"},
        {"separate marks", "Cafe\xCC\x81 Zu\xCC\x88rich", "Cafe\xCC\x81 Zu\xCC\x88rich",
         "Caf\xE9 Z\xFCrich"},
        {"mark no letter takes", "x\xCC\x81", "x\xCC\x81", "x?"},
        {"lone mark", "\xCC\x81", "\xCC\x81", "?"},
        {"no UTF-8", "Caf\xE9", "Caf\xC3\xA9", "Caf\xE9"},
        {"cut sequence", "Z\xC3", "Z\xC3\x83", "Z\xC3"},
        {"overlong", "\xC0\xAF", "\xC3\x80\xC2\xAF", "\xC0\xAF"},
        {"overlong in three", "\xE0\x80\xAF", "\xC3\xA0\xC2\x80\xC2\xAF", "\xE0\x80\xAF"},
        {"overlong in four", "\xF0\x80\x80\xAF", "\xC3\xB0\xC2\x80\xC2\x80\xC2\xAF",
         "\xF0\x80\x80\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80", "\xED\xA0\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HostText::shown(c.host), c.shown);
        EXPECT_EQ(HostText::letters(c.host), c.letters);
        EXPECT_EQ(HostText::letters(HostText::utf8(c.letters)), c.letters);
    }
    EXPECT_EQ(HostText::utf8("Caf\xE9 Z\xFCrich"), "Caf\xC3\xA9 Z\xC3\xBCrich");
    EXPECT_EQ(HostText::utf8("?\xF3\x64? 1944"), "?\xC3\xB3\x64? 1944");
}

// A title shows the end of a path letter by letter, never a part of a letter's bytes nor a mark
// without its letter.
TEST(HostText, LastLettersCountLettersNotBytes) {
    const std::string path = "home:\xC5\x81\xC3\xB3\x64\xC5\xBA:Map \xF0\x9F\x97\xBA";
    EXPECT_EQ(HostText::lastLetters(path, 0), "");
    EXPECT_EQ(HostText::lastLetters(path, 1), "\xF0\x9F\x97\xBA");
    EXPECT_EQ(HostText::lastLetters(path, 7), "\xC5\xBA:Map \xF0\x9F\x97\xBA");
    EXPECT_EQ(HostText::lastLetters(path, 9), "\xC3\xB3\x64\xC5\xBA:Map \xF0\x9F\x97\xBA");
    EXPECT_EQ(HostText::lastLetters(path, 15), path);
    EXPECT_EQ(HostText::lastLetters(path, 99), path);

    const std::string marked = "home:Cafe\xCC\x81 Zu\xCC\x88rich";
    EXPECT_EQ(HostText::lastLetters(marked, 5), "u\xCC\x88rich");
    EXPECT_EQ(HostText::lastLetters(marked, 8), "e\xCC\x81 Zu\xCC\x88rich");
}

// A name in a text field of the files' letters comes back unchanged when the field was left as
// it was filled, even where the field could not hold its letters; a typed name is taken as
// typed.
TEST(HostText, AnEditedNameKeepsWhatTheFieldCouldNotShow) {
    const std::string polish = "\xC5\x81\xC3\xB3\x64\xC5\xBA";
    const std::string latin = "Caf\xE9";
    EXPECT_EQ(HostText::editedName(HostText::letters(polish), polish), polish);
    EXPECT_EQ(HostText::editedName(HostText::letters(latin), latin), latin);
    EXPECT_EQ(HostText::editedName("Z\xE9vor", polish), "Z\xC3\xA9vor");
    EXPECT_EQ(HostText::editedName("", polish), "");
}

} // namespace
