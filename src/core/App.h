#pragma once
#include "core/Constants.h"
#include "platform/BinaryStream.h"
#include "platform/Color.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TeamClass;
class NationClass;
class BattleClass;

// The application object: every setting, game folder, base-data table and menu count that
// more than one window needs, and the system's global operations. Its methods are defined
// beside the subsystem that owns them (core, basedata, graphics, preferences).
class App {
  public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // --- Properties, in their declared order -------------------------------------------
    std::string gPreferencesFileAbsolutePath;
    std::string gCC2BattleFolder;
    std::string gCC2ABTFFolder;
    std::string gCC2DataFolder;
    std::string gCC2GraphicsFolder;
    std::vector<std::shared_ptr<TeamClass>> gTeams; // 0..MaxTeams
    int32_t gTeamsMax = 0;
    std::shared_ptr<BattleClass> gBatNames;
    int32_t gBatnamesBattleMenuCount = 0;
    int32_t gLastErrorCode = 0;
    std::string gDeleteThisFileString;
    std::vector<std::shared_ptr<NationClass>> gMainFourNations; // 0..MaxNationalityIDs
    bool gEnableScenarioEditing = false;
    bool gSaveWithComments = false;
    int32_t gOpsBattleMenuCount = 0;
    int32_t gSingleBattleMenuCount = 0;
    bool gDeleteSpecialFileEnabled = false;
    std::string gCC2CDTitle;
    bool gAskForNewFolderOnStart = false;
    std::vector<std::string> gUIstrings; // 0..5
    int32_t gEditTitleLength = 0;
    bool gDeleteHiddenFileEnabled = false;
    bool gEliminateEmptyInputColumns = false;
    int32_t gProgressBarStepCount = 0;
    int32_t gInternalColorDepth = 0;

    // --- Application events and menu handlers ------------------------------------------
    void Event_EnableMenuItems();
    void Event_Zevor();
    void Event_Open();
    bool _FileMenuOpen_Action();
    bool _FileMenuNew_Action();
    bool _AppleMenuAbout_Action();
    bool _MenuHelpKnownLimits_Action();
    bool _FileMenuPreferences_Action();
    bool _FileMenuSelectNewCC_Action();
    bool _MenuHelpTexts_Action();
    bool _MenuHelpKnownProblems_Action();

    // Step 1 of the open event: the settings take their defaults.
    void InitDefaultSettings();

    // --- Text lines and fields ---------------------------------------------------------
    std::string gmReadLine(BinaryStream& stream, int32_t eol);
    void gmWriteLine(BinaryStream& stream, int32_t eol, const std::string& text);
    int32_t gmDetermineEOL_Delimiter(const FolderItemPtr& file);
    // The same for an open stream, from its start; the stream is left at its start.
    int32_t gmDetermineEOL_Delimiter(BinaryStream& stream);
    std::string gmColorToHexString(Color c);
    Color gmHexStringToColor(const std::string& text);
    std::string gmGetFileNameFromPath(const std::string& path);
    std::string gmWort(const std::string& text, int32_t n);
    std::string gmSpalte(const std::string& text, int32_t n);
    std::string gmEliminateEmptyColumns(const std::string& text);
    std::string gmSpaceFormat(int32_t number, int32_t width);

    // --- Game folders and file lookup --------------------------------------------------
    std::string gmGetProgramHomeFolder();
    std::string gmGetCC2BattleFolder();
    void gmCheckValidCC2Folders();
    std::string gmGetCC2DataFolder();
    std::string gmGetCC2GraphicsFolder(const std::string& name);
    std::string gmGetCC2BaseFolder(const std::string& name);
    std::string gmGetCC2DataMapsFolder(const std::string& name);
    std::string gmGetCC2GraphicsMapsFolder(const std::string& name);
    std::string gmGetCC2DataBattlesFolder(const std::string& folderName,
                                          const std::string& fileName);
    FolderItemPtr gmSelectThisFile(const std::string& path, const std::string& name,
                                   const std::string& kind);
    FolderItemPtr gmGetPreferencesFolder();
    // The path of that name in the game's base or maps folder, made without the look at the
    // folder that gmGetCC2BaseFolder and gmGetCC2DataMapsFolder take: a reader that finds the
    // file there usable learns all that look would tell, and is spared it. The same path as
    // theirs wherever the file is there.
    std::string CC2BasePath(const std::string& name) const;
    std::string CC2DataMapsPath(const std::string& name) const;

    // --- Preferences -------------------------------------------------------------------
    void ReadPreferencesFile();
    void WritePreferencesFile();

    // --- Application commands ----------------------------------------------------------
    void OpenCC2CustomBattleFile();
    void gmToggleScenarioEditingMenu(bool on);
    bool gmIsCMMClick();

    // --- Game base data ----------------------------------------------------------------
    void LoadCC2FileTeams();
    void LoadCC2FileBatnames();
    void InitBatnamesBattleMenu();
    void InitGlobalCCProperties();
    int32_t gmIdentifySide(const std::string& nationCode);

    // --- Game graphics -----------------------------------------------------------------
    PicturePtr LoadOVMGraphics(const FolderItemPtr& file, int32_t gameVersion);
    PicturePtr CreateOVMfromPicture(const PicturePtr& source, int32_t width, int32_t height);
    void LoadCC2GadgetFile(int32_t gameVersion, int32_t archiveNumber);
    int32_t gmIdentifyGadgetVersion(const std::string& signature, int32_t versionByte);
    void ReadRGBsurface16(BinaryStream& stream, const PicturePtr& picture, bool topDown,
                          bool withProgress);
    int32_t gmCalculateProgressBarStepWidthForImages(int32_t rows);
    void ErrorMsgNilRGBSurface(const std::string& where);

    // --- Folder cleaning ---------------------------------------------------------------
    void DeleteSpecialFile(const FolderItemPtr& folder);
    std::string gmInterpreteLastIOErrorCode();

  private:
    void cleanFolder(const FolderItemPtr& folder, int depth);
    // No game folder is known any more: the next check of them asks for the installation.
    void clearCC2Folders();
    // The game folders checked (asking for the installation where none is known), the game's
    // files loaded behind the loading box and the battle menus made from them.
    void loadCC2Installation();
};

// The one application object.
App& app();
// Start-up's creation of the application object (and the tests' fresh one per test).
App& createApp();
