/*
 * Tests InitBatnamesBattleMenu, which fills three indexed menus from the battle list. One menu
 * shows plain battle names, and the single-battle and ops-battle menus add a "(Battle N)" suffix.
 * Items are created as the list grows, reused when it is read again, and hidden instead of removed
 * when it shrinks. Each menu is capped at 255 items. A small window shows the menu bar so the text
 * an item actually displays can be checked.
 */
#include "battle/BattleClass.h"
#include "core/BattleMenuItems.h"
#include "mainwindow/MenuBar1.h"
#include "platform/Application.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"

namespace {

class BattleMenuWindow : public Window, public WindowInstance<BattleMenuWindow> {
  public:
    BattleMenuWindow() {
        WindowLayout l;
        l.width = 200;
        l.height = 100;
        applyLayout(l);
    }
};

class BattleMenusTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // Every test works on the one MenuBar1 instance, set as the application's menu bar.
        Application::setMenuBar(MenuBar1::instance());
    }

    // A battle list of n battles named B0, B1, ... of operation 3 with index k mod 10.
    void listOf(int n) {
        a().gBatNames = nullptr;
        BattlePtr last;
        for (int k = 0; k < n; ++k) {
            auto b = std::make_shared<BattleClass>();
            b->Init();
            b->Name = "B" + std::to_string(k);
            b->CC2Operation = 3;
            b->CC2Index = k % 10;
            (last ? last->successor : a().gBatNames) = b;
            last = b;
        }
    }

    std::vector<std::string> visibleTexts(MenuItemPtr (*item)(int32_t)) {
        std::vector<std::string> texts;
        // Item lookup returns null past the last item, which ends the loop. Hidden items are
        // skipped.
        for (int32_t k = 0; MenuItemPtr i = item(k); ++k)
            if (i->visible())
                texts.push_back(i->text());
        return texts;
    }
};

TEST_F(BattleMenusTest, ItemsAreCreatedReusedAndHiddenNeverRemoved) {
    listOf(1);
    a().InitBatnamesBattleMenu();
    EXPECT_EQ(visibleTexts(MenuBatnamesBattle), (std::vector<std::string>{"B0"}));
    EXPECT_EQ(a().gBatnamesBattleMenuCount, 1);

    listOf(3);
    a().InitBatnamesBattleMenu();
    EXPECT_EQ(visibleTexts(MenuBatnamesBattle), (std::vector<std::string>{"B0", "B1", "B2"}));
    // For operation 3, battle B2 with index 2 gets "Battle 132" in the single menu and "Battle 32"
    // in the ops menu.
    EXPECT_EQ(
        visibleTexts(MenuSingleBattle),
        (std::vector<std::string>{"B0   (Battle 130)", "B1   (Battle 131)", "B2   (Battle 132)"}));
    EXPECT_EQ(
        visibleTexts(MenuOpsBattle),
        (std::vector<std::string>{"B0   (Battle 30)", "B1   (Battle 31)", "B2   (Battle 32)"}));
    EXPECT_EQ(a().gSingleBattleMenuCount, 3);
    EXPECT_EQ(MenuOpsBattle(2)->index(), 2);

    listOf(2);
    a().InitBatnamesBattleMenu();
    EXPECT_EQ(visibleTexts(MenuBatnamesBattle), (std::vector<std::string>{"B0", "B1"}));
    // Shrinking from three battles to two keeps the third item but hides it, and the ops count
    // stays at 3.
    ASSERT_TRUE(MenuBatnamesBattle(2));
    EXPECT_FALSE(MenuBatnamesBattle(2)->visible());
    EXPECT_EQ(a().gOpsBattleMenuCount, 3);

    listOf(4);
    a().InitBatnamesBattleMenu();
    EXPECT_EQ(visibleTexts(MenuBatnamesBattle), (std::vector<std::string>{"B0", "B1", "B2", "B3"}));
    EXPECT_EQ(a().gBatnamesBattleMenuCount, 4);
    // Growing to four battles adds exactly one item to the three already made.
    EXPECT_EQ(MenuBar1::instance()->find("FileNewUserBattleFromBatnames")->count(), 4u);
}

TEST_F(BattleMenusTest, WithoutListTheMenusStayAsTheyWere) {
    a().InitBatnamesBattleMenu();
    // Before any list is read, the first item reads "none".
    EXPECT_EQ(MenuBatnamesBattle(0)->text(), "none");
    listOf(2);
    a().InitBatnamesBattleMenu();
    a().gBatNames = nullptr;
    a().InitBatnamesBattleMenu();
    // Reading again with no list leaves the earlier items unchanged.
    EXPECT_EQ(visibleTexts(MenuSingleBattle),
              (std::vector<std::string>{"B0   (Battle 130)", "B1   (Battle 131)"}));
}

TEST_F(BattleMenusTest, AtMost255ItemsAMenu) {
    listOf(300);
    a().InitBatnamesBattleMenu();
    EXPECT_EQ(a().gBatnamesBattleMenuCount, 255);
    // Battle 254 has index 254 mod 10 = 4, so its text ends in "Battle 34". No item 255 exists.
    EXPECT_EQ(MenuOpsBattle(254)->text(), "B254   (Battle 34)");
    EXPECT_FALSE(MenuOpsBattle(255));
}

TEST_F(BattleMenusTest, EmptyNameKeepsTheSuffix) {
    listOf(1);
    a().gBatNames->Name = "";
    a().InitBatnamesBattleMenu();
    EXPECT_EQ(MenuBatnamesBattle(0)->text(), "");
    // An empty name still gets the three spaces and the suffix.
    EXPECT_EQ(MenuSingleBattle(0)->text(), "   (Battle 130)");
}

TEST_F(BattleMenusTest, NamesAreShownWithTheirAmpersands) {
    listOf(2);
    a().gBatNames->Name = "Smith & Jones";
    a().gBatNames->successor->Name = "R&&R&";
    a().InitBatnamesBattleMenu();
    auto& w = BattleMenuWindow::instance();
    w.setMenuBar(MenuBar1::instance());
    w.show();
    // Ampersands are shown exactly as written, not taken as mnemonic marks.
    EXPECT_EQ(Gui::actionShownText(w, *MenuBatnamesBattle(0)), "Smith & Jones");
    EXPECT_EQ(Gui::actionShownText(w, *MenuBatnamesBattle(1)), "R&&R&");
    EXPECT_EQ(Gui::actionShownText(w, *MenuSingleBattle(0)), "Smith & Jones   (Battle 130)");
    EXPECT_EQ(Gui::actionShownText(w, *MenuOpsBattle(1)), "R&&R&   (Battle 31)");
}

TEST_F(BattleMenusTest, ChoosingAnItemHandsItsIndexToTheHandler) {
    listOf(3);
    a().InitBatnamesBattleMenu();
    int32_t chosen = -1;
    Application::addIndexedMenuHandler("MenuOpsBattle", [&chosen](int32_t index) {
        chosen = index;
        // The handler returns false after recording the index it was given.
        return false;
    });
    Application::choose(nullptr, *MenuOpsBattle(2));
    EXPECT_EQ(chosen, 2);
}

} // namespace
