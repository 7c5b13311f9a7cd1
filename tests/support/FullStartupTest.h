#pragma once
#include "core/Startup.h"
#include "fixtures/FullInstallation.h"
#include "support/AppTest.h"
#include "support/BuiltPictures.h"

// Start-up on the full-size installation with the pictures that the build draws, the game folder
// chosen when start-up asks for it.
class FullStartupTest : public AppTest {
  protected:
    GameInstallation install;

    void SetUp() override {
        AppTest::SetUp();
        writeFullInstallation(install);
        useBuiltPictures();
        scripted().answerFileDialog(FolderItem::fromHostPath(install.installHost()));
        Startup();
    }
};
