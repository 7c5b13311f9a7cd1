#include "basedata/BaseDataConstants.h"
#include "battle/BattleClass.h"
#include "core/App.h"
#include "core/BattleMenuItems.h"
#include "platform/Application.h"
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A battle's name from the list is shown as it is: an '&' in a menu text would otherwise mark an
// access key and vanish from the caption.
std::string shownAsIs(const std::string& name) {
    std::string text;
    text.reserve(name.size());
    for (char c : name) {
        text += c;
        if (c == '&')
            text += '&';
    }
    return text;
}

struct BattleMenu {
    const char* className;
    std::function<std::string(const BattleClass&)> text;
    int32_t App::*count;
};

// One submenu in line with the battle list: items are reused, created or hidden, never removed.
void fill(App& a, const BattleMenu& menu) {
    if (!a.gBatNames)
        return;
    // The items that exist, by index, found in one walk over the menu bar.
    std::vector<MenuItemPtr> byIndex;
    if (const MenuItemPtr& bar = Application::menuBar())
        for (const MenuItemPtr& i : bar->findAll(menu.className))
            if (i->index() >= 0 && i->index() < MaxBattleMenuItems) {
                byIndex.resize(std::max(byIndex.size(), static_cast<size_t>(i->index()) + 1));
                byIndex[static_cast<size_t>(i->index())] = i;
            }
    auto item = [&](int32_t k) {
        return static_cast<size_t>(k) < byIndex.size() ? byIndex[static_cast<size_t>(k)] : nullptr;
    };
    int32_t& count = a.*(menu.count);
    if (MenuItemPtr first = item(0))
        first->setText(menu.text(*a.gBatNames));
    BattlePtr battle = a.gBatNames->successor;
    int32_t k = 1;
    while (battle && k < MaxBattleMenuItems) {
        MenuItemPtr existing = k < count ? item(k) : nullptr;
        if (!existing) {
            existing = MakeBattleMenuItem(menu.className);
            if (!existing)
                return;
            ++count;
        }
        existing->setVisible(true);
        existing->setText(menu.text(*battle));
        battle = battle->successor;
        ++k;
    }
    for (; k < count && k < MaxBattleMenuItems; ++k)
        if (MenuItemPtr extra = item(k))
            extra->setVisible(false);
}

} // namespace

void App::InitBatnamesBattleMenu() {
    const BattleMenu menus[] = {
        {"MenuBatnamesBattle", [](const BattleClass& b) { return shownAsIs(b.Name); },
         &App::gBatnamesBattleMenuCount},
        {"MenuSingleBattle",
         [](const BattleClass& b) {
             return shownAsIs(b.Name) + "   (Battle 1" + std::to_string(b.CC2BattleNumber()) + ")";
         },
         &App::gSingleBattleMenuCount},
        {"MenuOpsBattle",
         [](const BattleClass& b) {
             return shownAsIs(b.Name) + "   (Battle " + std::to_string(b.CC2BattleNumber()) + ")";
         },
         &App::gOpsBattleMenuCount},
    };
    for (const BattleMenu& m : menus)
        fill(*this, m);
}
