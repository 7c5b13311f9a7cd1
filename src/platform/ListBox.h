#pragma once
#include "platform/Control.h"
#include "platform/ListBoxLinks.h"
#include "platform/Picture.h"
#include <any>
#include <cstdint>
#include <span>
#include <vector>

class Graphics;

// A list of rows with text cells under headed columns. Rows are addressed by their index
// from 0 in the order shown; in a hierarchical list a folder row's children follow it, added
// by its ExpandRow handler and removed by its CollapseRow handler. Its handlers say with a
// true result that they did the work themselves.
class ListBox : public Control {
  public:
    explicit ListBox(Window& window, int32_t index = -1);
    ~ListBox() override;

    // Columns.
    int32_t columnCount() const { return static_cast<int32_t>(columns_.size()); }
    void setColumnCount(int32_t count);
    void setHeadings(const std::vector<std::string>& headings);
    std::string heading(int32_t column) const;
    void setHasHeading(bool on);
    bool hasHeading() const;
    void setColumnWidths(const std::vector<int32_t>& widths);
    int32_t columnWidth(int32_t column) const;
    void setColumnAlignment(int32_t column, TextAlign align);
    TextAlign columnAlignment(int32_t column) const;
    // The user edits the cells of an editable column in place: a click on the selected row
    // opens the editor once no double click follows. An open editor hands its text to the cell
    // before anything else of the window is handled: a click anywhere, a menu or shortcut,
    // closing the window.
    void setColumnEditable(int32_t column, bool on);
    bool columnEditable(int32_t column) const;

    // Looks.
    void setGridLines(bool horizontal, bool vertical);
    void setScrollBars(bool horizontal, bool vertical);
    void setDefaultRowHeight(int32_t height);
    int32_t defaultRowHeight() const { return rowHeight_; }
    void setHierarchical(bool on);
    // Whether a press on a heading sorts the rows by its column (the default), turning the order
    // round when that column is already the sort column. Off, a press changes no order.
    void setHeadingPressSorts(bool on) { headingPressSorts_ = on; }
    bool headingPressSorts() const { return headingPressSorts_; }
    void setDragReorderRows(bool on) { dragReorder_ = on; }
    bool dragReorderRows() const { return dragReorder_; }

    // Rows. A row added while a folder row expands becomes that folder's last child.
    void addRow(const std::string& text);
    void addRow(const std::vector<std::string>& cells);
    void addFolder(const std::string& text);
    void insertRow(int32_t row, const std::string& text);
    // Removes the row with its children. When the selected row goes, no row stays selected and
    // Change runs once; otherwise the selection stays on its row.
    void removeRow(int32_t row);
    void removeAllRows();
    int32_t rowCount() const { return static_cast<int32_t>(rows_.size()); }
    int32_t lastIndex() const { return lastIndex_; }
    std::string cell(int32_t row, int32_t column) const;
    // Code's changes of a cell raise no CellTextChange.
    void setCell(int32_t row, int32_t column, const std::string& text);
    std::any cellTag(int32_t row, int32_t column) const;
    void setCellTag(int32_t row, int32_t column, std::any tag);
    std::any rowTag(int32_t row) const;
    void setRowTag(int32_t row, std::any tag);
    PicturePtr rowPicture(int32_t row) const;
    void setRowPicture(int32_t row, const PicturePtr& picture);
    bool isFolder(int32_t row) const;
    int32_t depth(int32_t row) const;
    bool expanded(int32_t row) const;
    // As a click on the row's disclosure arrow: ExpandRow lets the handler add the children,
    // CollapseRow lets it remove them. The list itself adds and removes no rows; children that
    // a collapse handler keeps stay in the rows, hidden under their folder.
    void setExpanded(int32_t row, bool on);

    // Single selection; -1 for none. Change follows every change of the selection. A row chosen
    // here while the user edits a cell leaves the editor open with its text.
    int32_t listIndex() const;
    void setListIndex(int32_t row);

    // Sorting compares the texts of the sort column byte by byte and orders only rows of one
    // parent among themselves, keeping the order of equal texts.
    int32_t sortedColumn() const { return sortedColumn_; }
    void setSortedColumn(int32_t column);
    bool sortAscending() const { return sortAscending_; }
    void setSortAscending(bool on) { sortAscending_ = on; }
    void sort();
    // Moves a row with its children so that it stands at newPosition.
    void moveRow(int32_t row, int32_t newPosition);

    // What the user does, as the view reports it (also used by tests that act as the user).
    void userPressedHeader(int32_t column);
    void userDraggedRow(int32_t row, int32_t newPosition);
    void userEditedCell(int32_t row, int32_t column, const std::string& text);

    std::function<void()> Change;
    std::function<void()> DoubleClick;
    // Runs before the list selects the row or starts editing the cell; true keeps the list from
    // doing either. A contextual click (right button, Ctrl+click) runs it and selects nothing.
    std::function<bool(int32_t row, int32_t column, int32_t x, int32_t y)> CellClick;
    std::function<void(int32_t row, int32_t column)> CellTextChange;
    std::function<bool(int32_t column)> HeaderPressed;
    std::function<bool(int32_t newPosition, int32_t parentRow)> DragReorderRows;
    std::function<void(int32_t row)> ExpandRow;
    std::function<void(int32_t row)> CollapseRow;
    // The drawing context's origin is the cell's top left corner and its size the cell's: the
    // column's whole width, in column 0 too whatever the row's depth. What a handler draws
    // stays visible; true means the list draws nothing of its own in the cell (background and
    // selection highlight, or text and row picture). A background is asked also for the rows
    // below the last one. CellTextPaint gets the place where the list draws the cell's text
    // (x, and y the baseline) for the column's alignment; a Graphics text of the list's text
    // size lands exactly on the list's own text.
    std::function<bool(Graphics& g, int32_t row, int32_t column)> CellBackgroundPaint;
    std::function<bool(Graphics& g, int32_t row, int32_t column, int32_t x, int32_t y)>
        CellTextPaint;

    struct Row {
        uint64_t id = 0;
        std::vector<std::string> cells;
        std::vector<std::any> tags;
        std::any tag;
        PicturePtr picture;
        bool folder = false;
        bool expanded = false;
        int32_t depth = 0;
    };
    struct Column {
        std::string heading;
        int32_t width = 100;
        TextAlign align = TextAlign::Left;
        bool editable = false;
    };
    struct View;

    // Tree navigation over the rows, for the view.
    const Row& rowAt(int32_t row) const { return rows_[static_cast<size_t>(row)]; }
    const Column& columnAt(int32_t column) const { return columns_[static_cast<size_t>(column)]; }
    int32_t rowOfId(uint64_t id) const;
    int32_t parentRow(int32_t row) const;
    // Valid until the rows next change.
    std::span<const int32_t> childrenOf(int32_t parent) const;
    // The children the view knows of: all but those that an ExpandRow handler is still adding.
    std::span<const int32_t> shownChildrenOf(int32_t parent) const;
    // The row's place among the children of its parent.
    int32_t positionInParent(int32_t row) const;
    int32_t endOfSubtree(int32_t row) const;
    bool hierarchical() const { return hierarchical_; }
    bool gridHorizontal() const { return gridHorizontal_; }
    bool gridVertical() const { return gridVertical_; }
    // Runs ExpandRow or CollapseRow after the user opened or closed a folder in the view.
    void userToggled(int32_t row, bool on);

  private:
    bool validRow(int32_t row) const { return row >= 0 && row < rowCount(); }
    void insertAt(int32_t position, Row row);
    void addAtEnd(Row row);
    // Stores the row at `position` without telling the view.
    void place(int32_t position, Row row);
    // The rows that the ExpandRow handler adds to its folder reach the view as one block: when
    // the handler is done, or before the view hears of any other change of the rows.
    void announceAdded();
    bool unannounced(int32_t row) const {
        return row >= addedFirst_ && row < addedFirst_ + addedCount_;
    }
    // The row came or its text in the column of the last sort changed: its siblings may be out
    // of that order.
    void disorder(uint64_t id);
    // Whether no row is more than one level deeper than the row above it (the first row being
    // at the top level).
    bool everyRowIsAChild() const;
    // Whether row a comes before row b in the sort order.
    bool rowBefore(int32_t a, int32_t b) const;
    // The rows in sort order: order[i] is the row that goes to place i.
    std::vector<int32_t> orderOfAllRows() const;
    // The same when only one parent's children can be out of order since the last sort (left
    // empty when nothing is); false when that is not known.
    bool orderAmongOneParent(std::vector<int32_t>& order) const;
    const ListBoxLinks& links() const;
    void rebuilt(std::vector<Row> rows, uint64_t selectedId);
    void changeExpanded(int32_t row, bool on);

    std::vector<Row> rows_;
    std::vector<Column> columns_;
    ListBoxLinks links_;
    uint64_t nextId_ = 1;
    uint64_t expandingId_ = 0;
    // The rows not yet announced: addedCount_ rows from addedFirst_ on, the last children of the
    // row with id addedParentId_.
    uint64_t addedParentId_ = 0;
    int32_t addedFirst_ = 0;
    int32_t addedCount_ = 0;
    // Whether every parent's children stood in the order of orderedColumn_ and orderedAscending_
    // after the last sort, and the rows that may have left it since: a sort in the same order
    // looks only at their siblings.
    bool ordered_ = false;
    int32_t orderedColumn_ = -1;
    bool orderedAscending_ = true;
    std::vector<uint64_t> disordered_;
    int32_t lastIndex_ = -1;
    int32_t rowHeight_ = 20;
    int32_t sortedColumn_ = -1;
    bool sortAscending_ = true;
    bool hierarchical_ = false;
    bool headingPressSorts_ = true;
    bool dragReorder_ = false;
    bool gridHorizontal_ = false;
    bool gridVertical_ = false;
    std::unique_ptr<View> view_;
};
