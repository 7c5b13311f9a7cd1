#pragma once
#include "basedata/TeamClass.h"
#include "battle/BattleClass.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "support/AppTest.h"
#include "support/BuiltPictures.h"
#include <string>

// A test of the opened main window, with the base-data tables' defaults and the pictures that
// the build draws.
class MainWindowTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        useBuiltPictures();
        app().InitGlobalCCProperties();
    }

    WindowRozuruRidiv& window() { return WindowRozuruRidiv::instance(); }

    // A new battle held by the window; the form is not filled from it.
    BattleClass& holdNewBattle() {
        window().myBattle = std::make_shared<BattleClass>();
        window().myBattle->Init();
        return *window().myBattle;
    }

    // Gives team type id a requisition type and a name, and makes it a known team type.
    static void defineTeam(int32_t id, int32_t reqType, const std::string& name) {
        TeamClass& type = *app().gTeams[static_cast<size_t>(id)];
        type.ReqType = reqType;
        type.ShortName = name;
        if (app().gTeamsMax < id)
            app().gTeamsMax = id;
    }

    static void putTeam(BattleClass& battle, int32_t side, int32_t slot, int32_t id) {
        battle.BattleTeams[static_cast<size_t>(side)][static_cast<size_t>(slot)]->TeamClassID = id;
    }
};
