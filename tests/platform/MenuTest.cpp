/*
 * Checks MenuItem trees shown as Qt menus: which handler a chosen command runs, items added at run
 * time after their same-named items and the indices they get, and a shown bar that follows changes
 * in place. It also covers the enabling pass before a menu opens or a shortcut matches, scrolling
 * of a tall submenu, and the standard Edit items. MenuTest's SetUp clears the shared `calls`
 * record and builds a fresh bar from testBar, so each test starts with the same tree. Windows come
 * from MenuWindow<N> and FieldsWindow singletons, driven through the Gui driver or Qt events sent
 * directly.
 */
#include "platform/Application.h"
#include "platform/EditField.h"
#include "platform/MenuBarView.h"
#include "platform/MenuItem.h"
#include "platform/WindowImpl.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <functional>
#include <string>
#include <vector>

namespace {

// Global so that handlers written as capture-less lambdas can record the order in which they run.
std::vector<std::string> calls;

// Builds a File menu holding New, a "-" separator, a Battles submenu with one "MenuBattle" item,
// and Close; New and Close carry Cmd shortcuts.
MenuItemPtr testBar() {
    MenuItemPtr bar = MenuItem::makeBar("TestBar");
    MenuItemPtr file = MenuItem::make("FileMenu", "&File");
    bar->append(file);
    file->append(MenuItem::make("FileNew", "New", "Cmd+N"));
    file->append(MenuItem::make("FileSeparator0", "-"));
    MenuItemPtr battles = MenuItem::make("FileBattles", "Battles");
    file->append(battles);
    battles->append(MenuItem::make("MenuBattle", "none"));
    file->append(MenuItem::make("FileClose", "Close", "Cmd+W"));
    return bar;
}

// N only makes each MenuWindow<N> a distinct class, so that WindowInstance gives it its own
// instance; every one is laid out at 200 by 100.
template <int N> class MenuWindow : public Window, public WindowInstance<MenuWindow<N>> {
  public:
    explicit MenuWindow() {
        WindowLayout l;
        l.width = 200;
        l.height = 100;
        applyLayout(l);
    }
};

class MenuTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        calls.clear();
        bar = testBar();
    }
    MenuItemPtr bar;
};

TEST_F(MenuTest, CommandRunsTheFrontWindowsHandlerElseTheApplications) {
    auto& first = MenuWindow<1>::instance();
    auto& second = MenuWindow<2>::instance();
    first.setMenuBar(bar);
    second.setMenuBar(bar);
    // The comma operator records the call and then yields false as the handler's result.
    Application::addMenuHandler("FileNew", [] { return calls.push_back("app new"), false; });
    Application::addMenuHandler("FileClose", [] { return calls.push_back("app close"), false; });
    first.addMenuHandler("FileClose", [] { return calls.push_back("first close"), false; });
    MenuItem& newItem = *bar->find("FileNew");
    MenuItem& closeItem = *bar->find("FileClose");

    // Traced: first has its own Close handler, second has none and falls to the application, and
    // New has only the application's. Application::choose goes to the front window, so after
    // second.show it reaches the application, and after first.show it reaches first's handler.
    Gui::choose(first, closeItem);
    Gui::choose(second, closeItem);
    Gui::choose(first, newItem);
    second.show();
    Application::choose(closeItem); // the front window is the one shown last
    first.show();
    Application::choose(closeItem);
    EXPECT_EQ(calls, (std::vector<std::string>{"first close", "app close", "app new", "app close",
                                               "first close"}));
    // The separator has no handler anywhere, so choosing it returns false.
    EXPECT_FALSE(Application::choose(*bar->find("FileSeparator0")));
}

TEST_F(MenuTest, ItemsAddedAtRunTimeTakeTheNextIndexAfterTheirNamesakes) {
    auto& w = MenuWindow<1>::instance();
    w.setMenuBar(bar);
    std::vector<int> indices;
    // The handler receives the chosen item's index among its namesakes.
    w.addIndexedMenuHandler("MenuBattle", [&](int32_t i) { return indices.push_back(i), false; });
    for (const char* text : {"Battle 1", "Battle 2"}) {
        MenuItemPtr item = MenuItem::make("MenuBattle", "none");
        // Each item goes after the last "MenuBattle", so Battles ends as none, Battle 1, Battle 2
        // with indices 0, 1 and 2. The text set after adding must still reach the window's action.
        ASSERT_TRUE(bar->addAfterSameName(item));
        item->setText(text);
    }
    EXPECT_FALSE(bar->addAfterSameName(MenuItem::make("Unknown", "x")));

    MenuItem& submenu = *bar->find("FileBattles");
    ASSERT_EQ(submenu.count(), 3u);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(submenu.item(static_cast<size_t>(i))->index(), i);
    EXPECT_EQ(bar->find("MenuBattle", 2)->text(), "Battle 2");
    EXPECT_EQ(Gui::actionText(w, *bar->find("MenuBattle", 2)), "Battle 2")
        << "the window's menu shows it";

    Gui::choose(w, *bar->find("MenuBattle", 1));
    Gui::choose(w, *bar->find("MenuBattle", 0));
    EXPECT_EQ(indices, (std::vector<int>{1, 0}));
}

// Between two additions the tree may change anywhere; each addition still lands after the last
// namesake as the tree then stands, with the number of namesakes as its index.
TEST_F(MenuTest, EachItemAddedAfterItsNamesakesFollowsTheTreeAsItThenIs) {
    MenuItem& file = *bar->find("FileMenu");
    MenuItem& battles = *bar->find("FileBattles");
    auto add = [&](const std::string& text) {
        MenuItemPtr item = MenuItem::make("MenuBattle", text);
        EXPECT_TRUE(bar->addAfterSameName(item)) << text;
        return item;
    };
    auto texts = [](const MenuItem& menu) {
        std::vector<std::string> t;
        for (size_t i = 0; i < menu.count(); ++i)
            t.push_back(menu.item(i)->text() + "#" + std::to_string(menu.item(i)->index()));
        return t;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        const MenuItem& menu;
        std::vector<std::string> after;
    };
    // Traced: the first B after "none" gets 1. With "Other" put first there are two namesakes, so
    // the next B gets 2. Removing B#1 leaves none and B#2, so the next B also gets 2. "Stray",
    // appended to File directly, keeps 0 but makes four namesakes, so the last B follows it in
    // File with index 4.
    const Step steps[] = {
        {"one added", [] {}, battles, {"none#0", "B#1"}},
        {"another item put first",
         [&] { battles.insert(0, MenuItem::make("Other", "Other")); },
         battles,
         {"Other#0", "none#0", "B#1", "B#2"}},
        {"a namesake removed",
         [&] { battles.remove(2); },
         battles,
         {"Other#0", "none#0", "B#2", "B#2"}},
        {"a namesake elsewhere, later in the tree",
         [&] { file.append(MenuItem::make("MenuBattle", "Stray")); },
         file,
         {"New#0", "-#0", "Battles#0", "Close#0", "Stray#0", "B#4"}},
    };
    for (const Step& step : steps) {
        // Each step's change comes first, then one addition, then the whole menu is compared as
        // texts joined with their index.
        step.change();
        add("B");
        EXPECT_EQ(texts(step.menu), step.after) << step.what;
    }
    // The five are none, Stray and three B items.
    EXPECT_EQ(bar->findAll("MenuBattle").size(), 5u);
}

TEST_F(MenuTest, ShownMenuBarFollowsEachChangeInPlace) {
    auto& w = MenuWindow<1>::instance();
    w.setMenuBar(bar);
    ASSERT_TRUE(w.visible());
    MenuItem& file = *bar->find("FileMenu");
    MenuItem& battles = *bar->find("FileBattles");
    MenuItem& close = *bar->find("FileClose");
    // Handles of the Qt actions taken before any change; the checks after the steps compare them
    // to show the actions were kept.
    const void* fileMenu = Gui::actionHandle(w, file);
    const void* firstBattle = Gui::actionHandle(w, *bar->find("MenuBattle"));
    const void* closeAction = Gui::actionHandle(w, close);
    auto addBattle = [&](const std::string& text) {
        MenuItemPtr item = MenuItem::make("MenuBattle", "none");
        bar->addAfterSameName(item);
        item->setText(text);
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        const MenuItem& menu;
        std::vector<std::string> shown;
    };
    // Index 1 is "Bridge", so hiding it leaves none and Ford shown; the item renamed at index 0 is
    // the original "none".
    const Step steps[] = {
        {"battles added",
         [&] { addBattle("Bridge"), addBattle("Ford"); },
         battles,
         {"none", "Bridge", "Ford"}},
        {"one hidden",
         [&] { bar->find("MenuBattle", 1)->setVisible(false); },
         battles,
         {"none", "Ford"}},
        {"one renamed",
         [&] { bar->find("MenuBattle", 0)->setText("Hill"); },
         battles,
         {"Hill", "Ford"}},
        {"inserted first",
         [&] { file.insert(0, MenuItem::make("FileOpen", "Open")); },
         file,
         {"Open", "New", "-", "Battles", "Close"}},
        {"removed", [&] { file.remove(1); }, file, {"Open", "-", "Battles", "Close"}},
        {"menu added to the bar",
         [&] { bar->append(MenuItem::make("HelpMenu", "&Help")); },
         *bar,
         {"&File", "&Help"}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Gui::shownCaptions(w, step.menu), step.shown) << step.what;
    }
    EXPECT_EQ(Gui::actionHandle(w, file), fileMenu) << "the bar was not built anew";
    EXPECT_EQ(Gui::actionHandle(w, *bar->find("MenuBattle", 0)), firstBattle);
    EXPECT_EQ(Gui::actionHandle(w, close), closeAction);

    // A plain item that gets an item of its own becomes a submenu in its place.
    close.append(MenuItem::make("FileCloseAll", "Close All"));
    EXPECT_EQ(Gui::shownCaptions(w, file),
              (std::vector<std::string>{"Open", "-", "Battles", "Close"}));
    EXPECT_EQ(Gui::shownCaptions(w, close), (std::vector<std::string>{"Close All"}));
    std::vector<std::string> chosen;
    Application::addMenuHandler("FileCloseAll", [&] { return chosen.push_back("all"), true; });
    Gui::choose(w, *bar->find("FileCloseAll"));
    EXPECT_EQ(chosen, (std::vector<std::string>{"all"}));
}

TEST_F(MenuTest, MenuBarGivenToAShownWindowIsOnTopAndKeepsTheContentSize) {
    auto& w = MenuWindow<1>::instance();
    ASSERT_TRUE(w.visible());
    // The window is already shown at 200 by 100 before it gets a bar; the bar must sit on top
    // without changing those sizes.
    EXPECT_EQ(w.height(), 100);
    w.setMenuBar(bar);
    EXPECT_TRUE(Gui::menuBarOnTop(w));
    EXPECT_EQ(w.width(), 200);
    EXPECT_EQ(w.height(), 100);
    std::vector<std::string> chosen;
    Application::addMenuHandler("FileNew", [&] { return chosen.push_back("new"), true; });
    // Both the mouse and the N shortcut must run the application's FileNew handler.
    Gui::chooseWithMouse(w, *bar->find("FileNew"));
    Gui::typeShortcut(w, 'N');
    EXPECT_EQ(chosen, (std::vector<std::string>{"new", "new"}));
}

TEST_F(MenuTest, EnablingPassRunsBeforeAMenuOpens) {
    auto& w = MenuWindow<1>::instance();
    w.setMenuBar(bar);
    MenuItem& newItem = *bar->find("FileNew");
    MenuItem& closeItem = *bar->find("FileClose");
    // New is disabled here, yet the window's pass is expected to see it enabled; Close, with
    // auto-enable off, stays disabled until the window's handler enables it.
    closeItem.setAutoEnable(false);
    newItem.setEnabled(false);
    closeItem.setEnabled(false);
    EXPECT_FALSE(Gui::actionEnabled(w, newItem));
    std::vector<std::string> order;
    w.EnableMenuItems = [&] {
        order.push_back("window sees new " + std::to_string(newItem.enabled()));
        closeItem.setEnabled(true);
    };
    Application::setEnableMenuItems([&] { order.push_back("app"); });
    Gui::openMenu(w, *bar->find("FileMenu"));
    // The window's pass runs before the application's.
    EXPECT_EQ(order, (std::vector<std::string>{"window sees new 1", "app"}));
    EXPECT_TRUE(Gui::actionEnabled(w, closeItem));
    // The Cmd+W given in testBar is shown as Ctrl+W.
    EXPECT_EQ(Gui::actionShortcut(w, closeItem), "Ctrl+W");
    closeItem.setText("Close Window");
    EXPECT_EQ(Gui::actionText(w, closeItem), "Close Window");
}

} // namespace

namespace {

TEST_F(MenuTest, AShortcutRunsTheEnablingPassBeforeItIsMatched) {
    auto& w = MenuWindow<1>::instance();
    w.setMenuBar(bar);
    MenuItem& closeItem = *bar->find("FileClose");
    bool open = false;
    // The pass sets Close from `open`, so the first opening leaves it disabled. shortcutCheck with
    // W finds it enabled only if the pass runs again before the shortcut is matched.
    w.EnableMenuItems = [&] { closeItem.setEnabled(open); };
    Gui::openMenu(w, *bar->find("FileMenu"));
    EXPECT_FALSE(Gui::actionEnabled(w, closeItem));
    open = true;
    Gui::shortcutCheck(w, 'W');
    EXPECT_TRUE(Gui::actionEnabled(w, closeItem)) << "Ctrl+W reaches the item enabled now";
}

// Sends a key press with no modifiers straight to the widget; sendEvent returns after the widget
// has handled it, and no release follows.
void pressKey(QWidget* to, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &press);
}

// A submenu taller than the screen, scrolled to its end by the keyboard and closed, opens again
// from its parent at its top, whole and on the screen, time after time.
TEST_F(MenuTest, AScrolledSubmenuOpensAgainAtItsTopOnTheScreen) {
    MenuItem& battles = *bar->find("FileBattles");
    // 199 more namesakes give Battles 200 items, more than the screen can hold at once.
    for (int i = 1; i < 200; ++i)
        battles.append(MenuItem::make("MenuBattle", "Battle " + std::to_string(i)));
    auto& w = MenuWindow<1>::instance();
    w.setMenuBar(bar);
    MenuBarView& view = *w.impl().menuBarView;
    QMenu* file = view.actionOf(*bar->find("FileMenu"))->menu();
    QAction* holder = view.actionOf(battles);
    QMenu* submenu = holder->menu();
    QAction* first = view.actionOf(*battles.item(0));
    QAction* last = view.actionOf(*battles.item(battles.count() - 1));
    // True when the action's whole rectangle lies within the submenu's rectangle, that is, when it
    // is scrolled into view.
    auto shows = [submenu](QAction* a) {
        return submenu->rect().contains(submenu->actionGeometry(a));
    };
    file->popup(QPoint(0, 0));
    const QRect screen = file->screen()->geometry();
    for (int opened = 1; opened <= 3; ++opened) {
        SCOPED_TRACE("opened " + std::to_string(opened) + " times");
        // Makes Battles the active action so that the Right key opens its submenu from the
        // keyboard.
        file->setActiveAction(holder);
        pressKey(file, Qt::Key_Right);
        ASSERT_TRUE(submenu->isVisible());
        EXPECT_TRUE(screen.contains(submenu->geometry()));
        EXPECT_GE(submenu->height(), screen.height() * 9 / 10);
        EXPECT_TRUE(shows(first));
        // End scrolls to the last item and takes the first out of view. Escape must then close
        // only the submenu, so the next round reopens it from File and expects the first item
        // shown again.
        pressKey(submenu, Qt::Key_End);
        EXPECT_TRUE(shows(last));
        EXPECT_FALSE(shows(first));
        pressKey(submenu, Qt::Key_Escape);
        ASSERT_FALSE(submenu->isVisible());
        ASSERT_TRUE(file->isVisible());
    }
    // Closes the File menu popped up before the loop.
    file->close();
}

} // namespace

namespace {

class FieldsWindow : public Window, public WindowInstance<FieldsWindow> {
  public:
    FieldsWindow() {
        WindowLayout l;
        l.width = 300;
        l.height = 100;
        applyLayout(l);
        // Two fields, Name above Desc, for the Edit items to act on.
        Name.setBounds(10, 10, 200, 20);
        Desc.setBounds(10, 40, 200, 20);
    }
    // Each field is built with the window, so it is constructed after the Window base.
    EditField Name{*this};
    EditField Desc{*this};
};

// The Edit menu's standard items, chosen with the mouse, do to the text field being typed in
// what their shortcuts do; a handler of the system's own still comes first.
TEST_F(MenuTest, EditItemsWithoutAHandlerActOnTheFocusedTextField) {
    MenuItemPtr editBar = MenuItem::makeBar("EditBar");
    MenuItemPtr edit = MenuItem::make("EditMenu", "&Edit");
    editBar->append(edit);
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
        edit->append(MenuItem::make(name, name));
    FieldsWindow& w = FieldsWindow::instance();
    w.setMenuBar(editBar);
    w.show();
    auto choose = [&](const char* name) { Gui::chooseWithMouse(w, *editBar->find(name)); };
    w.Name.setText("Mill Farm");
    w.Desc.setText("old");

    // Traced: Copy takes "Mill Farm" from Name, and Paste puts it over Desc's "old"; Undo restores
    // "old". Cut empties Desc and leaves "old" to paste. Clear empties Name without touching the
    // clipboard, so the last Paste gives Name "old".
    Gui::focus(w.Name);
    Gui::selectAllText(w.Name);
    choose("EditCopy");
    Gui::focus(w.Desc);
    Gui::selectAllText(w.Desc);
    choose("EditPaste");
    EXPECT_EQ(w.Desc.text(), "Mill Farm");
    choose("EditUndo");
    EXPECT_EQ(w.Desc.text(), "old");
    Gui::selectAllText(w.Desc);
    choose("EditCut");
    EXPECT_EQ(w.Desc.text(), "");
    Gui::focus(w.Name);
    Gui::selectAllText(w.Name);
    choose("EditClear");
    EXPECT_EQ(w.Name.text(), "");
    choose("EditPaste");
    EXPECT_EQ(w.Name.text(), "old");

    std::vector<std::string> chosen;
    // A window handler for EditClear runs instead of the field's own action, so Name keeps "old".
    w.addMenuHandler("EditClear", [&] { return chosen.push_back("clear"), true; });
    Gui::selectAllText(w.Name);
    choose("EditClear");
    EXPECT_EQ(chosen, (std::vector<std::string>{"clear"}));
    EXPECT_EQ(w.Name.text(), "old");
}

} // namespace
