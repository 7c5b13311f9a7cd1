/*
 * Reads and writes the preferences file as lines of the form "Key = value". Reading looks for the
 * file in the preferences folder, falling back to the program folder. It takes each line's first
 * word, upper-cased, as the key and passes the text after the first "=" to the first matching
 * Settings entry. Keys with no match get the UIstring check and are otherwise dropped. Writing
 * rebuilds the whole file from the App fields in a fixed order under the same key names, so a
 * written file reads back into the same settings.
 */
#include "basedata/NationClass.h"
#include "core/App.h"
#include "core/Text.h"
#include "preferences/PreferencesConstants.h"
#include "preferences/SideNations.h"
#include <string_view>

namespace {

// Indices 0 to 4 of gUIstrings are written and read back; a UIstring key with any other number is
// ignored.
constexpr int32_t StoredUIstrings = 5;
// Length of the "UISTRING" prefix, which applyUIstring compares and then cuts off.
constexpr size_t UIstringKeyPrefixLength = 8;
// The prefix plus the three digits that uiStringKey always writes.
constexpr size_t MinUIstringKeyLength = 11;

bool isUsableFolder(const FolderItemPtr& folder) {
    return folder && folder->exists() && folder->isReadable();
}

// The user's preferences folder, else the program's own folder; empty when neither names
// an item.
std::string preferencesFilePath(App& a) {
    // A missing or unreadable preferences folder falls back to the program's home folder; an empty
    // home path leaves no folder and so no path.
    FolderItemPtr folder = a.gmGetPreferencesFolder();
    if (!isUsableFolder(folder)) {
        std::string home = a.gmGetProgramHomeFolder();
        folder = home.empty() ? nullptr : FolderItem::fromPath(home);
    }
    if (!folder)
        return {};
    std::string path = folder->absolutePath();
    // The file name is joined after a ':', added only when missing, so "A:B" becomes "A:B:" plus
    // the name.
    if (path.empty() || path.back() != ':')
        path += ':';
    return path + PreferencesFileName;
}

std::string flagLine(const char* key, bool on) {
    // Flags are stored as 1 or 0; isOn reads any value other than 1 as off.
    return std::string(key) + (on ? " = 1" : " = 0");
}

std::string uiStringKey(int32_t index) {
    std::string digits = std::to_string(index);
    // Pads the index to three digits: 4 gives "UIstring004", which applyUIstring reads back as
    // index 4.
    return "UIstring" + std::string(3 - digits.size(), '0') + digits;
}

bool isComment(const std::string& line) {
    return line.compare(0, 2, "//") == 0 || line.compare(0, 2, "/*") == 0;
}

// The "=" and the character after it are dropped whatever that character is: the writer
// always puts a blank there, and stored files are read this way.
std::string valueOf(const std::string& line, size_t equalsAt) {
    // Example: in "Key = abc" the '=' is at index 4, so reading starts at 6 and yields "abc";
    // further leading blanks are skipped, trailing ones kept.
    size_t start = equalsAt + 2;
    if (start >= line.size())
        return {};
    size_t firstNonBlank = line.find_first_not_of(' ', start);
    return firstNonBlank == std::string::npos ? std::string() : line.substr(firstNonBlank);
}

bool isOn(const std::string& value) {
    return Text::toInt32(value) == 1;
}

void applyUIstring(App& a, const std::string& key, const std::string& value) {
    // readLine has already upper-cased the key, so "UIstring003" arrives as "UISTRING003"; a
    // nonzero compare means the prefix differs and the key is rejected.
    if (key.size() < MinUIstringKeyLength || key.compare(0, UIstringKeyPrefixLength, "UISTRING"))
        return;
    // The digits after the prefix: "UISTRING003" gives 3, stored into gUIstrings[3].
    int32_t n = Text::toInt32(std::string_view(key).substr(UIstringKeyPrefixLength));
    if (n >= 0 && n < StoredUIstrings)
        a.gUIstrings[static_cast<size_t>(n)] = value;
}

// One recognised key and the function that stores its value into the App.
struct Setting {
    const char* key;
    void (*apply)(App& a, const std::string& value);
};

// Keys as compared (letter case ignored); the first match acts. The "UIstring" keys follow.
const Setting Settings[] = {
    {"SAVEOOBWITHCOMMENTS", [](App& a, const std::string& v) { a.gSaveWithComments = isOn(v); }},
    {"ENABLESCENARIOEDITING",
     [](App& a, const std::string& v) { a.gEnableScenarioEditing = isOn(v); }},
    {"WINDOWEDITTITLELENGTH",
     [](App& a, const std::string& v) {
         int32_t length = Text::toInt32(v);
         a.gEditTitleLength = length > 0 ? length : FallbackEditTitleLength;
     }},
    {"ENABLEMACOSXFILECLEANING",
     [](App& a, const std::string& v) { a.gDeleteSpecialFileEnabled = isOn(v); }},
    {"ENABLEINVISIBLEFILECLEANING",
     [](App& a, const std::string& v) { a.gDeleteHiddenFileEnabled = isOn(v); }},
    {"MACOSXFILETOBEDELETED", [](App& a, const std::string& v) { a.gDeleteThisFileString = v; }},
    {"ELIMINATEEMPTYINPUTCOLUMNS",
     [](App& a, const std::string& v) { a.gEliminateEmptyInputColumns = isOn(v); }},
    {"CC2-CD-TITLE", [](App& a, const std::string& v) { a.gCC2CDTitle = v; }},
    {"CC2ABTF-FOLDER", [](App& a, const std::string& v) { a.gCC2ABTFFolder = v; }},
    {"CC2BATTLE-FOLDER", [](App& a, const std::string& v) { a.gCC2BattleFolder = v; }},
    {"CC2DATA-FOLDER", [](App& a, const std::string& v) { a.gCC2DataFolder = v; }},
    {"CC2GRAPHICS-FOLDER", [](App& a, const std::string& v) { a.gCC2GraphicsFolder = v; }},
    {"ASKFORFOLDERSONSTARTUP",
     [](App& a, const std::string& v) { a.gAskForNewFolderOnStart = isOn(v); }},
    {"SIDENAMEBLUE",
     [](App& a, const std::string& v) { SideNations::setSideName(a, SideBlue, v); }},
    {"SIDENAMERED", [](App& a, const std::string& v) { SideNations::setSideName(a, SideRed, v); }},
    {"SIDENATIONSBLUE", [](App& a, const std::string& v) { SideNations::apply(a, v, SideBlue); }},
    {"SIDENATIONSRED", [](App& a, const std::string& v) { SideNations::apply(a, v, SideRed); }},
    {"SIDENATIONSNEUTRAL",
     [](App& a, const std::string& v) { SideNations::apply(a, v, SideNeutral); }},
};

void applySetting(App& a, const std::string& key, const std::string& value) {
    // A linear scan of the table; the first entry whose key matches, ignoring case, consumes the
    // value.
    for (const Setting& setting : Settings) {
        if (Text::equalsIgnoreCase(key, setting.key)) {
            setting.apply(a, value);
            return;
        }
    }
    // Keys absent from the table, such as the version line the writer emits, reach the UIstring
    // check and are otherwise ignored.
    applyUIstring(a, key, value);
}

void readLine(App& a, const std::string& line) {
    // A line shorter than two characters cannot hold both a key and an '='.
    if (line.size() < 2 || isComment(line))
        return;
    size_t equalsAt = line.find('=');
    // A line with no '=' or one that starts with '=' has no key and is skipped.
    if (equalsAt == std::string::npos || equalsAt == 0)
        return;
    // The key is the line's first word: "CC2Data-Folder = x" gives "CC2DATA-FOLDER" and the value
    // "x".
    applySetting(a, Text::upper(a.gmWort(line, 1)), valueOf(line, equalsAt));
}

} // namespace

void App::ReadPreferencesFile() {
    std::string path = preferencesFilePath(*this);
    // An empty path means no folder was found, and nothing is read; the App keeps the values it
    // already has.
    FolderItemPtr file = path.empty() ? nullptr : FolderItem::fromPath(path);
    if (!isReadableFile(file))
        return;
    std::unique_ptr<BinaryStream> stream = BinaryStream::open(*file);
    if (!stream)
        return;
    // The line ending is detected once, before reading, and every line is then split with it.
    int32_t eol = gmDetermineEOL_Delimiter(*stream);
    // The path is recorded only for a file that actually opened.
    gPreferencesFileAbsolutePath = path;
    while (!stream->eof())
        readLine(*this, gmReadLine(*stream, eol));
    stream->close();
}

void App::WritePreferencesFile() {
    std::string path = preferencesFilePath(*this);
    FolderItemPtr file = path.empty() ? nullptr : FolderItem::fromPath(path);
    // Unlike reading, the file need not exist or be readable; create makes it.
    if (!file)
        return;
    std::unique_ptr<BinaryStream> stream = BinaryStream::create(*file, PreferencesFileType);
    if (!stream)
        return;
    // Every line is written with a CRLF ending, whatever the platform.
    auto line = [this, &stream](const std::string& text) { gmWriteLine(*stream, EOL_CRLF, text); };
    line("// this is the preferences file of Vorthane.exe");
    line(std::string("VorthaneVersion = ") + ProgramVersion);
    line("// last used folders:");
    line("CC2ABTF-Folder = " + gCC2ABTFFolder);
    line("CC2Battle-Folder = " + gCC2BattleFolder);
    line("CC2Data-Folder = " + gCC2DataFolder);
    line("CC2Graphics-Folder = " + gCC2GraphicsFolder);
    line(flagLine("AskForFoldersOnStartup", gAskForNewFolderOnStart));
    line(flagLine("SaveOOBWithComments", gSaveWithComments));
    line(flagLine("EnableScenarioEditing", gEnableScenarioEditing));
    line("// modifyable texts of the user interface:");
    line("WindowEditTitleLength = " + std::to_string(gEditTitleLength));
    // Side names are written before the nation lists because reading applies lines in file order,
    // and SideNations::apply gives each listed nation its side's title taken from the first
    // nation, so the names must already be set.
    if (NationPtr blue = SideNations::sideNameNation(*this, SideBlue))
        line("SideNameBlue = " + blue->LongName);
    if (NationPtr red = SideNations::sideNameNation(*this, SideRed))
        line("SideNameRed = " + red->LongName);
    // Writes UIstring000 to UIstring004, the range applyUIstring accepts.
    for (int32_t i = 0; i < StoredUIstrings; ++i)
        line(uiStringKey(i) + " = " + gUIstrings[static_cast<size_t>(i)]);
    line("// nation IDs this program will identify:");
    line("SideNationsBlue = " + SideNations::list(*this, SideBlue));
    line("SideNationsRed = " + SideNations::list(*this, SideRed));
    line("SideNationsNeutral = " + SideNations::list(*this, SideNeutral));
    line("// for MacOS-version only:");
    line("// this is the CD / CD-image / volume name where the program will look for files:");
    line("CC2-CD-Title = " + gCC2CDTitle);
    line("// a special feature: automatically deleting '.DS_Store' files created by MacOS-X:");
    line(flagLine("EnableMacOSXFileCleaning", gDeleteSpecialFileEnabled));
    line(flagLine("EnableInvisibleFileCleaning", gDeleteHiddenFileEnabled));
    line("MacOSXFileToBeDeleted = " + gDeleteThisFileString);
    line("// to enable the reading of 'damaged' (= too many TAB-chars) input files from original "
         "CC2:");
    line(flagLine("EliminateEmptyInputColumns", gEliminateEmptyInputColumns));
    line("// eof");
    // The stream writes to a temporary file that replaces the old one only when close()
    // succeeds, so a failed write keeps the user's settings of the previous run; at quit
    // there is nobody left to tell.
    stream->close();
}
