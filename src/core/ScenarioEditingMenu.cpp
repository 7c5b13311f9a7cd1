#include "core/App.h"
#include "mainwindow/MenuBar1.h"

// The item's caption names what choosing it will do.
void App::gmToggleScenarioEditingMenu(bool on) {
    gEnableScenarioEditing = on;
    if (MenuItemPtr item = MenuBar1::instance()->find("EditEnableScenarioEditing"))
        item->setText(on ? "Disable 'Scenario'/'AlOOB'/'AxOOB' editing"
                         : "Enable 'Scenario'/'AlOOB'/'AxOOB' editing");
}
