#pragma once
#include "basedata/NationClass.h"
#include "fixtures/GameInstallation.h"
#include "support/AppTest.h"
#include <array>
#include <ostream>
#include <string>
#include <vector>

// What the preferences file stores of App, for whole-state comparisons.
struct StoredSettings {
    std::string abtfFolder, battleFolder, dataFolder, graphicsFolder;
    bool askForFolders = false, saveWithComments = false, scenarioEditing = false;
    int32_t editTitleLength = 0;
    std::vector<std::string> uiStrings;
    std::string cdTitle;
    bool fileCleaning = false, hiddenCleaning = false;
    std::string fileToDelete;
    bool eliminateEmptyColumns = false;
    std::array<std::string, 4> nationNames; // LongName of nations 0..3
    bool operator==(const StoredSettings&) const = default;
};
std::ostream& operator<<(std::ostream& out, const StoredSettings& s);

struct NationRow {
    std::string id;
    int32_t side = 0;
    std::string longName;
    PicturePtr flag;
    bool operator==(const NationRow&) const = default;
};
std::ostream& operator<<(std::ostream& out, const NationRow& n);

StoredSettings storedSettings(const App& a);
std::vector<NationRow> nationRows(const App& a); // entries 0..40
// The flag a nation with this code gets.
PicturePtr flagOf(const std::string& code);

// A fresh App with its start values and nation presets, and a game installation whose
// preferences folder holds the file under test.
class PreferencesTest : public AppTest {
  protected:
    void SetUp() override;

    std::string iniHost() const { return inst.configHost() + "/Vorthane.ini"; }
    void readFile(const std::string& bytes);
    std::string writeFile();
    // Quit and start again: a fresh App that reads the file the last one wrote.
    void restart();
    // A fresh start on a preferences file that holds these bytes.
    void restartWith(const std::string& bytes);

    GameInstallation inst;
};
