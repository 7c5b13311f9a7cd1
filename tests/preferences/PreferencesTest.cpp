/*
 * Fixture helpers: every test begins with an App whose nation presets are built, the file helpers
 * write or read the preferences file in the installation's preferences folder, and the snapshots
 * turn App's settings and nation entries into values gtest can compare and print on failure.
 */
#include "preferences/PreferencesTest.h"

void PreferencesTest::SetUp() {
    AppTest::SetUp();
    // Builds the nation presets that the file's side names and lists are applied to.
    a().InitGlobalCCProperties();
}

void PreferencesTest::readFile(const std::string& bytes) {
    GameInstallation::writeFile(iniHost(), bytes);
    a().ReadPreferencesFile();
}

std::string PreferencesTest::writeFile() {
    a().WritePreferencesFile();
    return GameInstallation::readFile(iniHost());
}

void PreferencesTest::restart() {
    createApp();
    // Defaults and presets come before ReadPreferencesFile so that the file's values override
    // them, as at a real start.
    a().InitDefaultSettings();
    a().InitGlobalCCProperties();
    a().ReadPreferencesFile();
}

void PreferencesTest::restartWith(const std::string& bytes) {
    GameInstallation::writeFile(iniHost(), bytes);
    restart();
}

StoredSettings storedSettings(const App& a) {
    StoredSettings s;
    s.abtfFolder = a.gCC2ABTFFolder;
    s.battleFolder = a.gCC2BattleFolder;
    s.dataFolder = a.gCC2DataFolder;
    s.graphicsFolder = a.gCC2GraphicsFolder;
    s.askForFolders = a.gAskForNewFolderOnStart;
    s.saveWithComments = a.gSaveWithComments;
    s.scenarioEditing = a.gEnableScenarioEditing;
    s.editTitleLength = a.gEditTitleLength;
    s.uiStrings = a.gUIstrings;
    s.cdTitle = a.gCC2CDTitle;
    s.fileCleaning = a.gDeleteSpecialFileEnabled;
    s.hiddenCleaning = a.gDeleteHiddenFileEnabled;
    s.fileToDelete = a.gDeleteThisFileString;
    s.eliminateEmptyColumns = a.gEliminateEmptyInputColumns;
    // Dereferences entries 0 to 3, so these must not be null.
    for (size_t i = 0; i < s.nationNames.size(); ++i)
        s.nationNames[i] = a.gMainFourNations[i]->LongName;
    return s;
}

std::vector<NationRow> nationRows(const App& a) {
    std::vector<NationRow> rows;
    for (const NationPtr& n : a.gMainFourNations)
        rows.push_back({n->ID, n->Side, n->LongName, n->SmallFlag});
    return rows;
}

// A throwaway nation carrying only the code shows which flag AssignInternalFlag picks, so expected
// rows use the same lookup the program does.
PicturePtr flagOf(const std::string& code) {
    NationClass n;
    n.ID = code;
    n.AssignInternalFlag();
    return n.SmallFlag;
}

std::ostream& operator<<(std::ostream& out, const StoredSettings& s) {
    out << "{folders '" << s.abtfFolder << "' '" << s.battleFolder << "' '" << s.dataFolder << "' '"
        << s.graphicsFolder << "' ask " << s.askForFolders << " comments " << s.saveWithComments
        << " scenario " << s.scenarioEditing << " title " << s.editTitleLength << " ui";
    for (const std::string& t : s.uiStrings)
        out << " '" << t << "'";
    out << " cd '" << s.cdTitle << "' cleaning " << s.fileCleaning << s.hiddenCleaning << " '"
        << s.fileToDelete << "' eliminate " << s.eliminateEmptyColumns << " names";
    for (const std::string& n : s.nationNames)
        out << " '" << n << "'";
    return out << "}";
}

std::ostream& operator<<(std::ostream& out, const NationRow& n) {
    return out << "{'" << n.id << "' " << n.side << " '" << n.longName << "'"
               << (n.flag ? " flag" : "") << "}";
}
