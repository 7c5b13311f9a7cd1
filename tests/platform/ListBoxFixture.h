/*
 * Gives the list tests one shared window, ListWindow, sized 300 by 200 with a list filling it, and
 * a fixture whose helpers reach that list through the window's instance on each call rather than
 * holding a reference.
 */
#pragma once
#include "platform/ListBox.h"
#include "platform/Window.h"
#include "support/AppTest.h"
#include <string>
#include <utility>
#include <vector>

// A window with one list of two columns, 20-pixel rows, for the list tests.
class ListWindow : public Window, public WindowInstance<ListWindow> {
  public:
    ListWindow() {
        WindowLayout l;
        l.width = 300;
        l.height = 200;
        applyLayout(l);
        List.setBounds(0, 0, 300, 200);
        List.setColumnCount(2);
        List.setHeadings({"Name", "Value"});
        List.setColumnWidths({150, 100});
        List.setDefaultRowHeight(20);
    }
    ListBox List{*this};
};

class ListBoxTest : public AppTest {
  protected:
    ListBox& list() { return ListWindow::instance().List; }
    std::vector<std::string> column(int32_t c) {
        std::vector<std::string> texts;
        for (int32_t r = 0; r < list().rowCount(); ++r)
            texts.push_back(list().cell(r, c));
        return texts;
    }
    // Each pair becomes a row: addRow sets the name, then column 1 of the row just added gets the
    // value through lastIndex.
    void addRows(const std::vector<std::pair<std::string, std::string>>& rows) {
        for (auto& [name, value] : rows) {
            list().addRow(name);
            list().setCell(list().lastIndex(), 1, value);
        }
    }
};
