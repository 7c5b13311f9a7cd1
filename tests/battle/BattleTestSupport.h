#pragma once
#include "battle/BattleClass.h"
#include "fixtures/BattleFileWriters.h"
#include "fixtures/GameInstallation.h"
#include "support/AppTest.h"
#include <map>
#include <memory>
#include <string>

// A battle test with its own synthetic game installation.
class BattleTest : public AppTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    GameInstallation& game() { return *game_; }
    // A file in the installation's root folder, written with the bytes.
    FolderItemPtr fileWith(const std::string& name, const std::string& bytes);
    FolderItemPtr itemAt(const std::string& hostPath);
    std::string bytesOf(const FolderItemPtr& item);
    // Fills the team types' short names that the order-of-battle writer comments with.
    void nameTeams(const std::map<int32_t, std::string>& shortNames);

  private:
    std::unique_ptr<GameInstallation> game_;
};

// A battle record with the contents of a description; with a grid other than 20 x 20 the battle
// holds a map of that size.
BattlePtr battleFrom(const BattleFiles::Battle& description, bool withMap);
