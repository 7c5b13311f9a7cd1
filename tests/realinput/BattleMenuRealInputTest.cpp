#include "core/BattleMenuItems.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/GameInstallation.h"
#include "mainwindow/MenuBar1.h"
#include "platform/Application.h"
#include "platform/MenuBarView.h"
#include "platform/WindowImpl.h"
#include "support/MainWindowTest.h"
#include "support/RealInput.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>

namespace {

constexpr int32_t Battles = 255;

// A battle list as long as the menus hold, with names as long as the game's: laid out in columns,
// its menu would be several screens wide. Each battle's folder name tells which one was chosen.
class BattleMenuRealInputTest : public MainWindowTest {
  protected:
    GameInstallation game;

    void SetUp() override {
        MainWindowTest::SetUp();
        std::vector<BaseDataWriters::BatnamesEntry> list;
        for (int32_t i = 0; i < Battles; ++i) {
            BaseDataWriters::BatnamesEntry b;
            b.name = "Battle " + std::to_string(i) + " at the bridges over the river";
            b.operation = 100 + i;
            b.index = i % 10;
            list.push_back(b);
        }
        GameInstallation::writeFile(game.baseHost() + "/Batnames",
                                    BaseDataWriters::batnamesFile(list));
        Application::setMenuBar(MenuBar1::instance());
        a().LoadCC2FileBatnames();
        a().InitBatnamesBattleMenu();
        ASSERT_TRUE(MenuBatnamesBattle(Battles - 1));
        RealInput::showExposed(window());
    }

    static std::string lastBattleChosen() {
        return "Battle folder '1" + std::to_string(100 + Battles - 1) +
               std::to_string((Battles - 1) % 10) + "' not found.";
    }

    QMenu* battleSubmenu() {
        const MenuItem& submenu = *MenuBatnamesBattle(0)->parent();
        return window().impl().menuBarView->actionOf(submenu)->menu();
    }

    // Opens the File menu by a click on its title and the battle submenu by pointing at it.
    QMenu* openBattleSubmenu() {
        const MenuItem& submenu = *MenuBatnamesBattle(0)->parent();
        if (!RealInput::openMenuHolding(window(), submenu))
            return nullptr;
        auto* file = static_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* title = window().impl().menuBarView->actionOf(submenu);
        QPoint at = file->mapToGlobal(file->actionGeometry(title).center());
        RealInput::moveToScreen(at.x(), at.y());
        QMenu* battles = battleSubmenu();
        if (!RealInput::waitFor([battles] { return battles->isVisible(); }))
            return nullptr;
        return battles;
    }

    static bool onScreen(const QRect& r) {
        return QGuiApplication::primaryScreen()->geometry().contains(r);
    }
};

// The whole menu lies on the screen, and the mouse scrolls it until the last battle shows.
TEST_F(BattleMenuRealInputTest, TheLastBattleIsReachedByMouse) {
    QMenu* battles = openBattleSubmenu();
    ASSERT_TRUE(battles);
    EXPECT_TRUE(onScreen(battles->geometry()));
    QAction* last = window().impl().menuBarView->actionOf(*MenuBatnamesBattle(Battles - 1));
    auto shown = [&] { return battles->rect().contains(battles->actionGeometry(last)); };
    QPoint inside = battles->mapToGlobal(battles->rect().center());
    RealInput::moveToScreen(inside.x(), inside.y());
    for (int turns = 0; turns < Battles / 10 && !shown(); ++turns) {
        RealInput::wheel(20);
        RealInput::settle();
    }
    ASSERT_TRUE(shown());
    QPoint at = battles->mapToGlobal(battles->actionGeometry(last).center());
    RealInput::moveToScreen(at.x(), at.y());
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor([&] { return !scripted().messages.empty(); }));
    EXPECT_EQ(messages(), std::vector<std::string>{lastBattleChosen()});
}

// The arrow keys enter the menu and End goes to its last battle.
TEST_F(BattleMenuRealInputTest, TheLastBattleIsReachedByKeyboard) {
    QMenu* battles = openBattleSubmenu();
    ASSERT_TRUE(battles);
    RealInput::key("Down");
    RealInput::key("End");
    RealInput::key("Return");
    ASSERT_TRUE(RealInput::waitFor([&] { return !scripted().messages.empty(); }));
    EXPECT_EQ(messages(), std::vector<std::string>{lastBattleChosen()});
}

} // namespace
