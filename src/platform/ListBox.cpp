#include "platform/ListBox.h"
#include "platform/ControlImpl.h"
#include "platform/ListBoxView.h"
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <algorithm>

ListBox::ListBox(Window& window, int32_t index)
    : Control(window, index), view_(std::make_unique<View>()) {
    columns_.resize(1);
    view_->model = new ListBoxModel(*this);
    view_->tree = new ListBoxTree(*this, *view_->model);
    view_->model->setParent(view_->tree);
    impl().widget = view_->tree;
    attach();
}

ListBox::~ListBox() = default;

// --- Columns ---------------------------------------------------------------------------

void ListBox::setColumnCount(int32_t count) {
    count = std::max(1, count);
    view_->model->columnsAboutToChange();
    columns_.resize(static_cast<size_t>(count));
    for (Row& r : rows_) {
        r.cells.resize(static_cast<size_t>(count));
        r.tags.resize(static_cast<size_t>(count));
    }
    view_->model->columnsChanged();
    for (int32_t c = 0; c < count; ++c)
        view_->tree->header()->resizeSection(c, columns_[static_cast<size_t>(c)].width);
    view_->restore(*this, -1);
}

void ListBox::setHeadings(const std::vector<std::string>& headings) {
    if (static_cast<int32_t>(headings.size()) > columnCount())
        setColumnCount(static_cast<int32_t>(headings.size()));
    for (size_t c = 0; c < headings.size(); ++c)
        columns_[c].heading = headings[c];
    view_->model->headingsChanged();
}

std::string ListBox::heading(int32_t column) const {
    return column >= 0 && column < columnCount() ? columnAt(column).heading : std::string();
}

void ListBox::setHasHeading(bool on) {
    view_->tree->setHeaderHidden(!on);
}

bool ListBox::hasHeading() const {
    return !view_->tree->isHeaderHidden();
}

void ListBox::setColumnWidths(const std::vector<int32_t>& widths) {
    if (static_cast<int32_t>(widths.size()) > columnCount())
        setColumnCount(static_cast<int32_t>(widths.size()));
    for (size_t c = 0; c < widths.size(); ++c) {
        columns_[c].width = widths[c];
        view_->tree->header()->resizeSection(static_cast<int>(c), widths[c]);
    }
}

int32_t ListBox::columnWidth(int32_t column) const {
    return column >= 0 && column < columnCount() ? columnAt(column).width : 0;
}

void ListBox::setColumnAlignment(int32_t column, TextAlign align) {
    if (column >= 0 && column < columnCount()) {
        columns_[static_cast<size_t>(column)].align = align;
        view_->tree->viewport()->update();
    }
}

TextAlign ListBox::columnAlignment(int32_t column) const {
    return column >= 0 && column < columnCount() ? columnAt(column).align : TextAlign::Default;
}

void ListBox::setColumnEditable(int32_t column, bool on) {
    if (column >= 0 && column < columnCount())
        columns_[static_cast<size_t>(column)].editable = on;
}

bool ListBox::columnEditable(int32_t column) const {
    return column >= 0 && column < columnCount() && columnAt(column).editable;
}

// --- Looks -----------------------------------------------------------------------------

void ListBox::setGridLines(bool horizontal, bool vertical) {
    gridHorizontal_ = horizontal;
    gridVertical_ = vertical;
    view_->tree->viewport()->update();
}

void ListBox::setScrollBars(bool horizontal, bool vertical) {
    view_->tree->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
    view_->tree->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
    if (!horizontal)
        view_->tree->horizontalScrollBar()->setValue(0);
}

void ListBox::setDefaultRowHeight(int32_t height) {
    rowHeight_ = std::max(1, height);
    view_->tree->doItemsLayout();
}

void ListBox::setHierarchical(bool on) {
    hierarchical_ = on;
    view_->tree->viewport()->update();
}

// --- Tree navigation -------------------------------------------------------------------

int32_t ListBox::rowOfId(uint64_t id) const {
    auto it = rowOfId_.find(id);
    return it == rowOfId_.end() ? -1 : it->second;
}

int32_t ListBox::parentRow(int32_t row) const {
    if (!validRow(row))
        return -1;
    int32_t d = rowAt(row).depth;
    for (int32_t i = row - 1; i >= 0; --i)
        if (rowAt(i).depth < d)
            return i;
    return -1;
}

std::vector<int32_t> ListBox::childrenOf(int32_t parent) const {
    std::vector<int32_t> kids;
    int32_t d = parent < 0 ? 0 : rowAt(parent).depth + 1;
    for (int32_t i = parent + 1; i < rowCount(); ++i) {
        int32_t di = rowAt(i).depth;
        if (di < d)
            break;
        if (di == d)
            kids.push_back(i);
    }
    return kids;
}

int32_t ListBox::endOfSubtree(int32_t row) const {
    int32_t d = rowAt(row).depth;
    int32_t i = row + 1;
    while (i < rowCount() && rowAt(i).depth > d)
        ++i;
    return i;
}

void ListBox::reindex() {
    rowOfId_.clear();
    for (size_t i = 0; i < rows_.size(); ++i)
        rowOfId_[rows_[i].id] = static_cast<int32_t>(i);
}

// --- Rows ------------------------------------------------------------------------------

void ListBox::insertAt(int32_t position, Row row) {
    row.id = nextId_++;
    row.cells.resize(columns_.size());
    row.tags.resize(columns_.size());
    // The parent is the nearest row above with a smaller depth.
    int32_t parent = -1;
    for (int32_t i = position - 1; i >= 0; --i)
        if (rowAt(i).depth < row.depth) {
            parent = i;
            break;
        }
    int inParent = 0;
    for (int32_t k : childrenOf(parent))
        if (k < position)
            ++inParent;
    view_->model->beginInsert(parent, inParent);
    rows_.insert(rows_.begin() + position, std::move(row));
    reindex();
    view_->model->endInsert();
    lastIndex_ = position;
}

void ListBox::addAtEnd(Row row) {
    int32_t expanding = expandingId_ ? rowOfId(expandingId_) : -1;
    if (expanding >= 0) {
        row.depth = rowAt(expanding).depth + 1;
        insertAt(endOfSubtree(expanding), std::move(row));
    } else {
        insertAt(rowCount(), std::move(row));
    }
}

void ListBox::addRow(const std::string& text) {
    addRow(std::vector<std::string>{text});
}

void ListBox::addRow(const std::vector<std::string>& cells) {
    Row r;
    r.cells = cells;
    if (r.cells.size() > columns_.size())
        r.cells.resize(columns_.size());
    addAtEnd(std::move(r));
}

void ListBox::addFolder(const std::string& text) {
    Row r;
    r.cells = {text};
    r.folder = true;
    addAtEnd(std::move(r));
}

void ListBox::insertRow(int32_t row, const std::string& text) {
    row = std::clamp(row, 0, rowCount());
    Row r;
    r.cells = {text};
    r.depth = validRow(row) ? rowAt(row).depth : 0;
    insertAt(row, std::move(r));
}

void ListBox::removeRow(int32_t row) {
    if (!validRow(row))
        return;
    int32_t parent = parentRow(row);
    std::vector<int32_t> siblings = childrenOf(parent);
    int inParent =
        static_cast<int>(std::find(siblings.begin(), siblings.end(), row) - siblings.begin());
    // The view would hand the selection to a neighbour; the list's selection either stays on
    // its row or, when that row goes, becomes none.
    int32_t selected = listIndex();
    uint64_t selectedId = selected >= 0 ? rowAt(selected).id : 0;
    bool selectionGoes = selected >= row && selected < endOfSubtree(row);
    view_->tree->quiet = true;
    view_->model->beginRemove(parent, inParent);
    rows_.erase(rows_.begin() + row, rows_.begin() + endOfSubtree(row));
    reindex();
    view_->model->endRemove();
    view_->tree->quiet = false;
    view_->selectQuietly(selectionGoes ? -1 : rowOfId(selectedId));
    if (selectionGoes && Change)
        Change();
}

void ListBox::removeAllRows() {
    if (rows_.empty())
        return;
    bool hadSelection = listIndex() >= 0;
    view_->model->beginReset();
    rows_.clear();
    reindex();
    view_->model->endReset();
    if (hadSelection && Change)
        Change();
}

std::string ListBox::cell(int32_t row, int32_t column) const {
    if (!validRow(row) || column < 0 || column >= columnCount())
        return {};
    return rowAt(row).cells[static_cast<size_t>(column)];
}

void ListBox::setCell(int32_t row, int32_t column, const std::string& text) {
    if (!validRow(row) || column < 0 || column >= columnCount())
        return;
    rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)] = text;
    view_->model->cellChanged(row, column);
}

std::any ListBox::cellTag(int32_t row, int32_t column) const {
    if (!validRow(row) || column < 0 || column >= columnCount())
        return {};
    return rowAt(row).tags[static_cast<size_t>(column)];
}

void ListBox::setCellTag(int32_t row, int32_t column, std::any tag) {
    if (validRow(row) && column >= 0 && column < columnCount())
        rows_[static_cast<size_t>(row)].tags[static_cast<size_t>(column)] = std::move(tag);
}

std::any ListBox::rowTag(int32_t row) const {
    return validRow(row) ? rowAt(row).tag : std::any();
}

void ListBox::setRowTag(int32_t row, std::any tag) {
    if (validRow(row))
        rows_[static_cast<size_t>(row)].tag = std::move(tag);
}

PicturePtr ListBox::rowPicture(int32_t row) const {
    return validRow(row) ? rowAt(row).picture : nullptr;
}

void ListBox::setRowPicture(int32_t row, const PicturePtr& picture) {
    if (!validRow(row))
        return;
    rows_[static_cast<size_t>(row)].picture = picture;
    view_->model->cellChanged(row, 0);
}

bool ListBox::isFolder(int32_t row) const {
    return validRow(row) && rowAt(row).folder;
}
int32_t ListBox::depth(int32_t row) const {
    return validRow(row) ? rowAt(row).depth : 0;
}
bool ListBox::expanded(int32_t row) const {
    return validRow(row) && rowAt(row).expanded;
}

void ListBox::setExpanded(int32_t row, bool on) {
    if (!isFolder(row) || expanded(row) == on)
        return;
    {
        view_->tree->quiet = true;
        view_->tree->setExpanded(view_->model->indexOfRow(row), on);
        view_->tree->quiet = false;
    }
    changeExpanded(row, on);
}

void ListBox::userToggled(int32_t row, bool on) {
    if (!isFolder(row) || expanded(row) == on)
        return;
    changeExpanded(row, on);
}

void ListBox::changeExpanded(int32_t row, bool on) {
    uint64_t id = rowAt(row).id;
    rows_[static_cast<size_t>(row)].expanded = on;
    if (on) {
        uint64_t outer = expandingId_;
        expandingId_ = id;
        if (ExpandRow)
            ExpandRow(row);
        expandingId_ = outer;
        return;
    }
    // The handler removes the children it wants gone; the list drops none by itself.
    if (CollapseRow)
        CollapseRow(row);
}

// --- Selection -------------------------------------------------------------------------

int32_t ListBox::listIndex() const {
    QModelIndexList selected = view_->tree->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : view_->model->rowOfIndex(selected.front());
}

void ListBox::setListIndex(int32_t row) {
    if (row == listIndex())
        return;
    if (!validRow(row)) {
        view_->tree->selectionModel()->clearSelection();
        return;
    }
    view_->select(row);
    // The user's typing stays in view: a row picked by code while a cell is edited may lie
    // outside it.
    if (!view_->tree->openEditor())
        view_->tree->scrollTo(view_->model->indexOfRow(row));
}

// --- Order -----------------------------------------------------------------------------

void ListBox::setSortedColumn(int32_t column) {
    sortedColumn_ = column;
}

void ListBox::rebuilt(const std::vector<Row>& rows, uint64_t selectedId) {
    view_->model->beginReset();
    rows_ = rows;
    reindex();
    view_->model->endReset();
    view_->restore(*this, selectedId ? rowOfId(selectedId) : -1);
}

void ListBox::sort() {
    if (sortedColumn_ < 0 || sortedColumn_ >= columnCount())
        return;
    int32_t selected = listIndex();
    uint64_t selectedId = selected >= 0 ? rowAt(selected).id : 0;
    auto column = static_cast<size_t>(sortedColumn_);
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    // Sorts the children of one parent as blocks (a row with its children) and recurses.
    std::function<void(int32_t)> sortChildren = [&](int32_t parent) {
        std::vector<int32_t> kids = childrenOf(parent);
        std::stable_sort(kids.begin(), kids.end(), [&](int32_t a, int32_t b) {
            const std::string& ta = rowAt(a).cells[column];
            const std::string& tb = rowAt(b).cells[column];
            return sortAscending_ ? ta < tb : tb < ta;
        });
        for (int32_t k : kids) {
            sorted.push_back(rowAt(k));
            sortChildren(k);
        }
    };
    sortChildren(-1);
    rebuilt(sorted, selectedId);
}

void ListBox::moveRow(int32_t row, int32_t newPosition) {
    if (!validRow(row))
        return;
    int32_t end = endOfSubtree(row);
    std::vector<Row> block(rows_.begin() + row, rows_.begin() + end);
    std::vector<Row> rest;
    rest.insert(rest.end(), rows_.begin(), rows_.begin() + row);
    rest.insert(rest.end(), rows_.begin() + end, rows_.end());
    newPosition = std::clamp(newPosition, 0, static_cast<int32_t>(rest.size()));
    // A moved row takes the depth of the place it lands in.
    int32_t landDepth = newPosition < static_cast<int32_t>(rest.size())
                            ? rest[static_cast<size_t>(newPosition)].depth
                            : block.front().depth;
    int32_t shift = landDepth - block.front().depth;
    if (!hierarchical_)
        shift = 0;
    for (Row& r : block)
        r.depth += shift;
    int32_t selected = listIndex();
    uint64_t selectedId = selected >= 0 ? rowAt(selected).id : 0;
    rest.insert(rest.begin() + newPosition, block.begin(), block.end());
    rebuilt(rest, selectedId);
}

// --- The user's actions ----------------------------------------------------------------

void ListBox::userPressedHeader(int32_t column) {
    if (HeaderPressed && HeaderPressed(column))
        return;
    if (!headingPressSorts_)
        return;
    if (sortedColumn_ == column)
        sortAscending_ = !sortAscending_;
    else
        sortAscending_ = true;
    sortedColumn_ = column;
    sort();
}

void ListBox::userDraggedRow(int32_t row, int32_t newPosition) {
    if (!validRow(row) || newPosition == row)
        return;
    if (DragReorderRows && DragReorderRows(newPosition, parentRow(row)))
        return;
    moveRow(row, newPosition);
}

void ListBox::userEditedCell(int32_t row, int32_t column, const std::string& text) {
    if (!validRow(row) || !columnEditable(column) || cell(row, column) == text)
        return;
    setCell(row, column, text);
    if (CellTextChange)
        CellTextChange(row, column);
}
