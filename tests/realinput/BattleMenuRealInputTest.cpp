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
#include <QWindow>

namespace {

constexpr int32_t Battles = 255;
constexpr int32_t LastBattle = Battles - 1;

// Battle i is of operation 100 + i, with index i % 10.
int32_t operationOf(int32_t battle) {
    return 100 + battle;
}

// The handler looks for the chosen battle's folder, which these tests do not make: the folder
// named in the message tells which battle was chosen.
std::string chosen(int32_t battle, bool singleBattle) {
    return "Battle folder '" + std::string(singleBattle ? "1" : "") +
           std::to_string(operationOf(battle)) + std::to_string(battle % 10) + "' not found.";
}

// A battle list as long as the menus hold, with names as long as the game's: laid out in columns,
// its menu would be several screens wide.
class BattleMenuRealInputTest : public MainWindowTest {
  protected:
    GameInstallation game;

    void SetUp() override {
        MainWindowTest::SetUp();
        std::vector<BaseDataWriters::BatnamesEntry> list;
        for (int32_t i = 0; i < Battles; ++i) {
            BaseDataWriters::BatnamesEntry b;
            b.name = "Battle " + std::to_string(i) + " at the bridges over the river";
            b.operation = operationOf(i);
            b.index = i % 10;
            list.push_back(b);
        }
        GameInstallation::writeFile(game.baseHost() + "/Batnames",
                                    BaseDataWriters::batnamesFile(list));
        Application::setMenuBar(MenuBar1::instance());
        a().LoadCC2FileBatnames();
        a().InitBatnamesBattleMenu();
        ASSERT_TRUE(MenuBatnamesBattle(LastBattle));
        RealInput::showExposed(window());
    }

    QAction* actionOf(const MenuItem& item) { return window().impl().menuBarView->actionOf(item); }

    // Opens the File menu by a click on its title and the submenu by pointing at it; the
    // submenu once its window is mapped and exposed.
    QMenu* openSubmenu(const MenuItem& submenu) {
        if (!RealInput::openMenuHolding(window(), submenu))
            return nullptr;
        auto* file = static_cast<QMenu*>(QApplication::activePopupWidget());
        QPoint at = file->mapToGlobal(file->actionGeometry(actionOf(submenu)).center());
        RealInput::moveToScreen(at.x(), at.y());
        QMenu* menu = actionOf(submenu)->menu();
        auto exposed = [menu] {
            return menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed();
        };
        if (!RealInput::waitFor(exposed))
            return nullptr;
        return menu;
    }

    QMenu* openBattleSubmenu() { return openSubmenu(*MenuBatnamesBattle(0)->parent()); }

    static bool onScreen(const QRect& r) {
        return QGuiApplication::primaryScreen()->geometry().contains(r);
    }

    // The item lies wholly within the part of the menu that shows.
    static bool shows(QMenu* menu, QAction* item) {
        return menu->rect().contains(menu->actionGeometry(item));
    }

    // The wheel scrolls the menu until the battle shows; a click chooses it.
    void chooseByMouse(QMenu* menu, QAction* item) {
        QPoint inside = menu->mapToGlobal(menu->rect().center());
        RealInput::moveToScreen(inside.x(), inside.y());
        for (int turns = 0; turns < Battles / 10 && !shows(menu, item); ++turns) {
            RealInput::wheel(20);
            RealInput::settle();
        }
        ASSERT_TRUE(shows(menu, item));
        QPoint at = menu->mapToGlobal(menu->actionGeometry(item).center());
        RealInput::moveToScreen(at.x(), at.y());
        RealInput::click();
    }
};

// The whole menu lies on the screen, and the mouse scrolls it until the last battle shows.
TEST_F(BattleMenuRealInputTest, TheLastBattleIsReachedByMouse) {
    QMenu* battles = openBattleSubmenu();
    ASSERT_TRUE(battles);
    EXPECT_TRUE(onScreen(battles->geometry()));
    ASSERT_NO_FATAL_FAILURE(chooseByMouse(battles, actionOf(*MenuBatnamesBattle(LastBattle))));
    ASSERT_TRUE(RealInput::waitFor([&] { return !scripted().messages.empty(); }));
    EXPECT_EQ(messages(), std::vector<std::string>{chosen(LastBattle, true)});
}

// The arrow keys enter the menu and End goes to its last battle.
TEST_F(BattleMenuRealInputTest, TheLastBattleIsReachedByKeyboard) {
    QMenu* battles = openBattleSubmenu();
    ASSERT_TRUE(battles);
    RealInput::key("Down");
    RealInput::key("End");
    RealInput::key("Return");
    ASSERT_TRUE(RealInput::waitFor([&] { return !scripted().messages.empty(); }));
    EXPECT_EQ(messages(), std::vector<std::string>{chosen(LastBattle, true)});
}

// A submenu of battles and the kind of battle its handler loads.
struct BattleSubmenu {
    const char* name;
    MenuItemPtr (*item)(int32_t index);
    bool singleBattle;
};

enum class Input { Mouse, Keyboard };

// Names for the cases in the test list.
void PrintTo(const BattleSubmenu& s, std::ostream* os) {
    *os << s.name;
}

void PrintTo(Input by, std::ostream* os) {
    *os << (by == Input::Mouse ? "by mouse" : "by keyboard");
}

// A submenu left scrolled to its end when a battle was chosen opens again at its top, whole
// and on the screen, and its first and last battles are chosen as before.
class ReopenedBattleMenuRealInputTest
    : public BattleMenuRealInputTest,
      public ::testing::WithParamInterface<std::tuple<BattleSubmenu, Input>> {
  protected:
    const BattleSubmenu& submenu() const { return std::get<0>(GetParam()); }
    QAction* battle(int32_t i) { return actionOf(*submenu().item(i)); }

    // The submenu as it opens: mapped, on the screen, and from its first battle on as many as
    // the screen's height holds (the menu is taller than the screen).
    QMenu* openWhole() {
        QMenu* menu = openSubmenu(*submenu().item(0)->parent());
        if (!menu) {
            ADD_FAILURE() << "the submenu's window is not shown";
            return nullptr;
        }
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect at = menu->geometry();
        EXPECT_TRUE(screen.contains(at))
            << "at " << at.x() << "," << at.y() << " size " << at.width() << " x " << at.height();
        EXPECT_GE(at.height(), screen.height() * 9 / 10);
        EXPECT_TRUE(shows(menu, battle(0)));
        return menu;
    }

    void choose(QMenu* menu, int32_t i) {
        if (std::get<1>(GetParam()) == Input::Mouse)
            chooseByMouse(menu, battle(i));
        else
            chooseByKeyboard(menu, battle(i), i == LastBattle);
    }

    // Down enters the menu at its first battle, End goes to its last; Return chooses.
    void chooseByKeyboard(QMenu* menu, QAction* item, bool last) {
        RealInput::key("Down");
        if (last)
            RealInput::key("End");
        ASSERT_TRUE(
            RealInput::waitFor([&] { return menu->activeAction() == item && shows(menu, item); }));
        RealInput::key("Return");
    }

    void expectChosen(int32_t i) {
        ASSERT_TRUE(RealInput::waitFor([&] { return !scripted().messages.empty(); }));
        EXPECT_EQ(messages(), std::vector<std::string>{chosen(i, submenu().singleBattle)});
        ASSERT_TRUE(RealInput::waitFor([] { return !QApplication::activePopupWidget(); }));
    }
};

TEST_P(ReopenedBattleMenuRealInputTest, OpensWholeAfterTheLastBattleWasChosen) {
    int opened = 0;
    for (int32_t i : {LastBattle, LastBattle, 0}) {
        SCOPED_TRACE("opened " + std::to_string(++opened) + " times");
        QMenu* menu = openWhole();
        ASSERT_TRUE(menu);
        ASSERT_NO_FATAL_FAILURE(choose(menu, i));
        ASSERT_NO_FATAL_FAILURE(expectChosen(i));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachSubmenu, ReopenedBattleMenuRealInputTest,
    ::testing::Combine(::testing::Values(BattleSubmenu{"SingleBattle", MenuSingleBattle, true},
                                         BattleSubmenu{"OpsBattle", MenuOpsBattle, false}),
                       ::testing::Values(Input::Mouse, Input::Keyboard)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Input::Mouse ? "ByMouse" : "ByKeyboard");
    });

} // namespace
