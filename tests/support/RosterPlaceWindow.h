#pragma once
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/TabPanel.h"
#include "platform/Window.h"
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// A side's roster place as the requisition window lays it out: a name label with a
// description label under it and an icon canvas to the left, on a tab page. The control tests
// drive it with synthetic events, the real-input tests with the X pointer.
class RosterPlaceWindow : public Window, public WindowInstance<RosterPlaceWindow> {
  public:
    RosterPlaceWindow() {
        WindowLayout l;
        l.title = "Roster";
        l.width = 300;
        l.height = 200;
        applyLayout(l);
        Tabs.setBounds(0, 0, 300, 200);
        Tabs.setCaptions({"Blue", "Red"});
        for (Control* c : std::initializer_list<Control*>{&Name, &Desc, &Icon})
            c->setParent(Tabs, 0);
        Icon.setBounds(10, 40, 40, 25);
        Name.setBounds(60, 40, 200, 14);
        Desc.setBounds(60, 54, 200, 14);
        Name.setText("Rifle Squad");
        Desc.setText("Infantry  (9 soldiers)");
    }
    TabPanel Tabs{*this};
    Canvas Icon{*this};
    Label Name{*this};
    Label Desc{*this};
};

// Writes "<name> enter", "<name> exit" and "<name> down" into events as the control raises them.
inline void watchPointer(Control& c, const std::string& name, std::vector<std::string>& events) {
    c.MouseEnter = [&events, name] { events.push_back(name + " enter"); };
    c.MouseExit = [&events, name] { events.push_back(name + " exit"); };
    c.MouseDown = [&events, name](int32_t, int32_t) {
        events.push_back(name + " down");
        return false;
    };
}
