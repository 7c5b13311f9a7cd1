#pragma once
#include "basedata/NationClass.h"
#include "basedata/TeamClass.h"
#include "battle/BattleClass.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/GameInstallation.h"
#include "support/AppTest.h"
#include <filesystem>
#include <string>
#include <vector>

// A fresh App with its tables set up, over a synthetic installation with an empty base folder.
class BaseDataTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        a().InitGlobalCCProperties();
    }

    void writeBase(const std::string& name, const std::string& bytes) {
        GameInstallation::writeFile(install.baseHost() + "/" + name, bytes);
    }

    FolderItemPtr hostItem(const std::string& hostPath) {
        return FolderItem::fromHostPath(hostPath);
    }

    TeamClass& team(int i) { return *a().gTeams.at(static_cast<size_t>(i)); }

    // The battle list as a vector, following successor from gBatNames.
    std::vector<BattlePtr> battleList() {
        std::vector<BattlePtr> all;
        for (BattlePtr b = a().gBatNames; b; b = b->successor)
            all.push_back(b);
        return all;
    }

    GameInstallation install;
};
