/*
 * Builds the hidden help window. It takes the shared help menu bar and adds its menu handlers,
 * then places each of six canvases on one tab of the panel with one help picture as its backdrop.
 */
#include "core/WindowHelp.h"
#include "basedata/PictureResources.h"
#include "core/MenuBarHelp.h"

WindowHelp::WindowHelp() {
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void WindowHelp::Layout() {
    setMenuBar(MenuBarHelp::instance());
    WindowLayout l;
    l.title = "Vorthane - Help";
    l.width = 450;
    l.height = 360;
    l.visible = false;
    applyLayout(l);
}

void WindowHelp::CreateControls() {
    TabPanelHelp.setBounds(20, 3, 410, 345);
    TabPanelHelp.setTextSize(10);
    TabPanelHelp.setCaptions(
        {"Modes", "Battle Edit", "Scenario Edit", "VL Edit", "Edit teams", "Deploy teams"});

    // Canvas, its tab and its picture; canvases 4 and 5 lie on the sixth and fifth tab.
    struct Screen {
        size_t canvas;
        int32_t page;
        PicturePtr (*picture)();
    };
    for (const Screen& s :
         {Screen{0, 0, helpScreen2}, Screen{3, 3, helpScreen1}, Screen{4, 5, helpScreen5},
          Screen{5, 4, helpScreen0}, Screen{1, 1, helpScreen3}, Screen{2, 2, helpScreen4}}) {
        Canvas& c = CanvasHelp[s.canvas];
        c.setParent(TabPanelHelp, s.page);
        // Every canvas gets the same bounds, since each sits alone on its own tab page.
        c.setBounds(25, 39, 400, 300);
        c.setBackdrop(s.picture());
    }
}
