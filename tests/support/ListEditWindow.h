#pragma once
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/Window.h"
#include <string>
#include <vector>

// A list with an editable first column beside a label and a canvas, which take no keyboard
// focus, under a menu bar whose File menu holds Save (Cmd+S). The list tests edit in it with
// synthetic events, the real-input tests with the X pointer and keyboard.
class ListEditWindow : public Window, public WindowInstance<ListEditWindow> {
  public:
    ListEditWindow() {
        WindowLayout l;
        l.title = "Edit";
        l.width = 400;
        l.height = 200;
        applyLayout(l);
        List.setBounds(10, 10, 250, 180);
        List.setColumnCount(2);
        List.setColumnWidths({120, 100});
        List.setColumnEditable(0, true);
        List.addRow(std::vector<std::string>{"old", "1"});
        List.addRow(std::vector<std::string>{"other", "2"});
        Caption.setBounds(280, 10, 100, 20);
        Map.setBounds(280, 40, 100, 100);
        bar = MenuItem::makeBar("EditBar");
        MenuItemPtr file = MenuItem::make("FileMenu", "&File");
        bar->append(file);
        file->append(MenuItem::make("FileSave", "Save", "Cmd+S"));
        setMenuBar(bar);
    }
    ListBox List{*this};
    Label Caption{*this};
    Canvas Map{*this};
    MenuItemPtr bar;
};
