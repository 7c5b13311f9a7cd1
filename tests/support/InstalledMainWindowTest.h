#pragma once
#include "core/Startup.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/BattleFileWriters.h"
#include "fixtures/GameInstallation.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"
#include "support/AppTest.h"
#include <string>

// The main window with the application's menus and handlers, on a game installation with the
// full-size base data, map 231 of 20 x 20 mega-tiles and a custom battles folder.
class InstalledMainWindowTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        BaseDataWriters::writeFullSizeBaseData(game);
        BattleFiles::writeMap(game, 231, 20, 20);
        GameInstallation::makeFolder(battlesFolder());
        a().InitGlobalCCProperties();
        a().gCC2ABTFFolder = game.installFolder();
        Application::setMenuBar(MenuBar1::instance());
        ApplicationAddMenuHandlers();
    }

    WindowRozuruRidiv& window() { return WindowRozuruRidiv::instance(); }
    // The host path of the custom battles folder.
    std::string battlesFolder() const { return game.installHost() + "/Games/Battles"; }

    GameInstallation game;
};
