/*
 * Holds a list's rows in one flat vector in display order, each with a depth, and derives the tree
 * from those depths through links_, which must be told of every insertion, removal and reordering.
 * The model and tree in view_ are told of each change through begin/end pairs around the change to
 * rows_. Rows a folder's ExpandRow handler adds are held back as one pending block
 * (addedParentId_, addedCount_) that announceAdded reports to the model; most changes call it
 * first, so the model never misses rows. Sorting keeps ordered_ and the ids in disordered_, so
 * that a later sort in the same order looks only at one parent's children.
 */
#include "platform/ListBox.h"
#include "platform/ControlImpl.h"
#include "platform/ListBoxView.h"
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

ListBox::ListBox(Window& window, int32_t index)
    : Control(window, index), view_(std::make_unique<View>()) {
    // A list has at least one column; setColumnCount never goes below 1 either.
    columns_.resize(1);
    view_->model = new ListBoxModel(*this);
    view_->tree = new ListBoxTree(*this, *view_->model);
    // As the tree's QObject child, the model is destroyed together with the tree.
    view_->model->setParent(view_->tree);
    impl().widget = view_->tree;
    attach();
}

ListBox::~ListBox() = default;

// --- Columns ---------------------------------------------------------------------------

void ListBox::setColumnCount(int32_t count) {
    // Any count below 1 becomes 1. Pending rows are announced before the model learns of the new
    // column count.
    count = std::max(1, count);
    announceAdded();
    view_->model->columnsAboutToChange();
    columns_.resize(static_cast<size_t>(count));
    // Every row's cells and tags follow the column count; shrinking drops the cells and tags of
    // the removed columns.
    for (Row& r : rows_) {
        r.cells.resize(static_cast<size_t>(count));
        r.tags.resize(static_cast<size_t>(count));
    }
    view_->model->columnsChanged();
    // The header's sections take their widths from columns_ after the model has reported the new
    // columns.
    for (int32_t c = 0; c < count; ++c)
        view_->tree->header()->resizeSection(c, columns_[static_cast<size_t>(c)].width);
    view_->restore(*this, -1);
}

void ListBox::setHeadings(const std::vector<std::string>& headings) {
    // More headings than columns add columns. Fewer leave the remaining columns' headings as they
    // were. Example: 3 headings on 2 columns run setColumnCount(3) first.
    if (static_cast<int32_t>(headings.size()) > columnCount())
        setColumnCount(static_cast<int32_t>(headings.size()));
    for (size_t c = 0; c < headings.size(); ++c)
        columns_[c].heading = headings[c];
    view_->model->headingsChanged();
}

std::string ListBox::heading(int32_t column) const {
    // A column out of range gives an empty heading.
    return column >= 0 && column < columnCount() ? columnAt(column).heading : std::string();
}

void ListBox::setHasHeading(bool on) {
    view_->tree->setHeaderHidden(!on);
}

bool ListBox::hasHeading() const {
    return !view_->tree->isHeaderHidden();
}

void ListBox::setColumnWidths(const std::vector<int32_t>& widths) {
    // Widths grow the column count the same way headings do, and each width is both kept and
    // applied to its header section.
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
    // An out-of-range column is ignored. The repaint draws the cells with the new alignment.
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
    // Without a horizontal bar there is nothing left to scroll back with, so the view returns to
    // its left edge.
    if (!horizontal)
        view_->tree->horizontalScrollBar()->setValue(0);
}

void ListBox::setDefaultRowHeight(int32_t height) {
    // Heights below 1 become 1. Laying the items out again makes the new height take effect.
    rowHeight_ = std::max(1, height);
    view_->tree->doItemsLayout();
}

void ListBox::setHierarchical(bool on) {
    hierarchical_ = on;
    view_->tree->viewport()->update();
}

// --- Tree navigation -------------------------------------------------------------------

const ListBoxLinks& ListBox::links() const {
    // links_ is brought up to date from each row's depth before it is read, which is why it can
    // change inside a const method.
    links_.update(rowCount(), [this](int32_t i) { return rowAt(i).depth; });
    return links_;
}

int32_t ListBox::rowOfId(uint64_t id) const {
    // Reads links_ as it stands, without the depth update links() makes. Callers treat a negative
    // result as an id with no row.
    return links_.rowOfId(id);
}

int32_t ListBox::parentRow(int32_t row) const {
    return validRow(row) ? links().parent(row) : -1;
}

std::span<const int32_t> ListBox::childrenOf(int32_t parent) const {
    return links().children(parent);
}

std::span<const int32_t> ListBox::shownChildrenOf(int32_t parent) const {
    // Rows added while their folder expands are its last children but are not yet known to the
    // model, so they are left out. Example: 3 shown children and 2 pending give 5 children, of
    // which the first 3 are returned.
    std::span<const int32_t> kids = childrenOf(parent);
    if (addedCount_ > 0 && parent >= 0 && rowAt(parent).id == addedParentId_)
        return kids.first(kids.size() - static_cast<size_t>(addedCount_));
    return kids;
}

int32_t ListBox::positionInParent(int32_t row) const {
    return links().position(row);
}

int32_t ListBox::endOfSubtree(int32_t row) const {
    // One past the row's last descendant, that is the following rows deeper than it. Example: with
    // depths 0,1,2,1,0, row 0 gives 4 and row 1 gives 3.
    int32_t d = rowAt(row).depth;
    int32_t i = row + 1;
    while (i < rowCount() && rowAt(i).depth > d)
        ++i;
    return i;
}

// --- Rows ------------------------------------------------------------------------------

void ListBox::place(int32_t position, Row row) {
    // Each row gets a fresh id, and its cells and tags are padded to the column count.
    row.id = nextId_++;
    row.cells.resize(columns_.size());
    row.tags.resize(columns_.size());
    const uint64_t id = row.id;
    rows_.insert(rows_.begin() + position, std::move(row));
    links_.inserted(id, position);
    lastIndex_ = position;
    // The new row may be out of order for the next sort.
    disorder(id);
}

void ListBox::disorder(uint64_t id) {
    if (!ordered_)
        return;
    // Past as many rows as the list has, the next sort looks at every row anyway.
    if (disordered_.size() >= rows_.size()) {
        // Tracking more ids than there are rows gains nothing, so the next sort orders every row.
        ordered_ = false;
        disordered_.clear();
        return;
    }
    // A row placed and then given its text in the sort column is one row to look at.
    if (disordered_.empty() || disordered_.back() != id)
        disordered_.push_back(id);
}

void ListBox::insertAt(int32_t position, Row row) {
    // A pending block is announced before this row shifts the positions it was counted at.
    announceAdded();
    // The parent is the nearest row above with a smaller depth.
    int32_t parent = -1;
    for (int32_t i = position - 1; i >= 0; --i)
        if (rowAt(i).depth < row.depth) {
            parent = i;
            break;
        }
    std::span<const int32_t> siblings = childrenOf(parent);
    // The number of the parent's current children placed above the new row is its index among them
    // in the model. Example: children at rows 2, 5 and 9 with position 6 give 1 below it, so index
    // 2 with 6 itself counted after. This is computed before place() changes any index.
    auto inParent = static_cast<int>(std::lower_bound(siblings.begin(), siblings.end(), position) -
                                     siblings.begin());
    view_->model->beginInsert(parent, inParent, inParent);
    place(position, std::move(row));
    view_->model->endInsert();
}

void ListBox::addAtEnd(Row row) {
    // With no folder expanding, or with its row gone, the row is inserted at the end with its own
    // depth and reported at once.
    const int32_t expanding = expandingId_ ? rowOfId(expandingId_) : -1;
    if (expanding < 0) {
        insertAt(rowCount(), std::move(row));
        return;
    }
    // A folder's rows come one by one from its handler; the view follows them once, as a block.
    if (addedParentId_ != expandingId_)
        announceAdded();
    // The row becomes the folder's last child, at the end of its subtree, and is counted rather
    // than reported.
    row.depth = rowAt(expanding).depth + 1;
    const int32_t position = endOfSubtree(expanding);
    // The first pending row records the parent and where the block starts.
    if (addedCount_ == 0) {
        addedParentId_ = expandingId_;
        addedFirst_ = position;
    }
    ++addedCount_;
    place(position, std::move(row));
}

void ListBox::announceAdded() {
    if (addedCount_ == 0)
        return;
    const int32_t parent = rowOfId(addedParentId_);
    // The block comes after the children the model already has. Example: 3 shown and 2 pending
    // give beginInsert(parent, 3, 4).
    const auto first = static_cast<int>(shownChildrenOf(parent).size());
    view_->model->beginInsert(parent, first, first + addedCount_ - 1);
    // The pending count is cleared before endInsert, so whatever the view asks of the model then
    // sees the new rows as shown.
    addedParentId_ = 0;
    addedCount_ = 0;
    view_->model->endInsert();
}

void ListBox::addRow(const std::string& text) {
    addRow(std::vector<std::string>{text});
}

void ListBox::addRow(const std::vector<std::string>& cells) {
    Row r;
    r.cells = cells;
    // Cells beyond the column count are dropped; too few are padded by place().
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
    // The position is clamped to 0..rowCount(). The new row takes the depth of the row it pushes
    // down, becoming its sibling; at the end it has depth 0.
    row = std::clamp(row, 0, rowCount());
    Row r;
    r.cells = {text};
    r.depth = validRow(row) ? rowAt(row).depth : 0;
    insertAt(row, std::move(r));
}

void ListBox::removeRow(int32_t row) {
    if (!validRow(row))
        return;
    announceAdded();
    // Parent, position and selection are read before the erase changes the indices.
    int32_t parent = parentRow(row);
    int inParent = positionInParent(row);
    // The view would hand the selection to a neighbour; the list's selection either stays on
    // its row or, when that row goes, becomes none.
    int32_t selected = listIndex();
    uint64_t selectedId = selected >= 0 ? rowAt(selected).id : 0;
    // The selection goes when the selected row is the removed row or one of its descendants.
    bool selectionGoes = selected >= row && selected < endOfSubtree(row);
    view_->tree->quiet = true;
    view_->model->beginRemove(parent, inParent);
    const int32_t end = endOfSubtree(row);
    // The row goes with its whole subtree, as one child removal in the model.
    rows_.erase(rows_.begin() + row, rows_.begin() + end);
    links_.removed(row, end);
    view_->model->endRemove();
    view_->tree->quiet = false;
    // Rows below have moved up, so the selected row is found again by its id.
    view_->selectQuietly(selectionGoes ? -1 : rowOfId(selectedId));
    // Change fires only when the selection was lost, not when the selected row only changed index.
    if (selectionGoes && Change)
        Change();
}

void ListBox::removeAllRows() {
    // An empty list fires no Change.
    if (rows_.empty())
        return;
    announceAdded();
    bool hadSelection = listIndex() >= 0;
    // Everything goes in one model reset, with Change fired afterwards only if something had been
    // selected.
    view_->model->beginReset();
    links_.removed(0, rowCount());
    rows_.clear();
    view_->model->endReset();
    if (hadSelection && Change)
        Change();
}

std::string ListBox::cell(int32_t row, int32_t column) const {
    // A row or column out of range gives an empty text.
    if (!validRow(row) || column < 0 || column >= columnCount())
        return {};
    return rowAt(row).cells[static_cast<size_t>(column)];
}

void ListBox::setCell(int32_t row, int32_t column, const std::string& text) {
    if (!validRow(row) || column < 0 || column >= columnCount())
        return;
    rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)] = text;
    // A new text in the column the list was last sorted by can put the row out of order.
    if (column == orderedColumn_)
        disorder(rowAt(row).id);
    // Rows still pending are unknown to the model, so no change is reported for them.
    if (!unannounced(row))
        view_->model->cellChanged(row, column);
}

std::any ListBox::cellTag(int32_t row, int32_t column) const {
    if (!validRow(row) || column < 0 || column >= columnCount())
        return {};
    return rowAt(row).tags[static_cast<size_t>(column)];
}

void ListBox::setCellTag(int32_t row, int32_t column, std::any tag) {
    // Out-of-range rows or columns are ignored, and the model is not told.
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

// The row's picture is shown in column 0, so that cell is reported changed.
void ListBox::setRowPicture(int32_t row, const PicturePtr& picture) {
    if (!validRow(row))
        return;
    rows_[static_cast<size_t>(row)].picture = picture;
    if (!unannounced(row))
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
    // Only a folder whose state actually changes goes on.
    if (!isFolder(row) || expanded(row) == on)
        return;
    // Pending rows are announced first so that indexOfRow finds the row in the model.
    announceAdded();
    {
        // The tree is flagged quiet while code expands it. The list's own state and handlers are
        // then updated by changeExpanded.
        view_->tree->quiet = true;
        view_->tree->setExpanded(view_->model->indexOfRow(row), on);
        view_->tree->quiet = false;
    }
    changeExpanded(row, on);
}

void ListBox::userToggled(int32_t row, bool on) {
    // The tree has already expanded or collapsed the row, so only the list's state and handlers
    // follow.
    if (!isFolder(row) || expanded(row) == on)
        return;
    changeExpanded(row, on);
}

void ListBox::changeExpanded(int32_t row, bool on) {
    uint64_t id = rowAt(row).id;
    // The flag is set before the handler runs, so the handler already sees the new state.
    rows_[static_cast<size_t>(row)].expanded = on;
    if (on) {
        // While ExpandRow runs, rows added at the end become children of this folder. The outer
        // folder is restored afterwards, so a folder expanded inside another's handler hands the
        // adding back to it.
        uint64_t outer = expandingId_;
        expandingId_ = id;
        if (ExpandRow)
            ExpandRow(row);
        // The folder's new children reach the view as one block once the handler is done.
        announceAdded();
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
    // The first selected row, or -1 when nothing is selected.
    return selected.isEmpty() ? -1 : view_->model->rowOfIndex(selected.front());
}

void ListBox::setListIndex(int32_t row) {
    // Pending rows are announced first so that the row index matches the model's.
    announceAdded();
    if (row == listIndex())
        return;
    // Any row out of range, such as -1, clears the selection.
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
    // Only records the column; the rows are reordered by sort() or by a click on the heading.
    sortedColumn_ = column;
}

void ListBox::rebuilt(std::vector<Row> rows, uint64_t selectedId) {
    // The rows are replaced wholesale inside a model reset. links_ follows by id, and the
    // selection is found again by its id.
    view_->model->beginReset();
    rows_ = std::move(rows);
    links_.reordered(rowCount(), [this](int32_t i) { return rowAt(i).id; });
    view_->model->endReset();
    view_->restore(*this, selectedId ? rowOfId(selectedId) : -1);
}

bool ListBox::everyRowIsAChild() const {
    int32_t above = -1;
    for (const Row& r : rows_) {
        // A row may be at most one level deeper than the row above, and the first row must be at
        // depth 0. Example: depths 0,2 give false.
        if (r.depth > above + 1)
            return false;
        above = r.depth;
    }
    return true;
}

bool ListBox::rowBefore(int32_t a, int32_t b) const {
    const auto column = static_cast<size_t>(sortedColumn_);
    const std::string& ta = rowAt(a).cells[column];
    const std::string& tb = rowAt(b).cells[column];
    // Texts compare byte by byte. Descending swaps the arguments, so equal texts are never
    // "before" and the stable sort keeps their order.
    return sortAscending_ ? ta < tb : tb < ta;
}

std::vector<int32_t> ListBox::orderOfAllRows() const {
    auto before = [this](int32_t a, int32_t b) { return rowBefore(a, b); };
    // The children of every parent side by side, parent -1 first: those of parent p start at
    // start[p + 1]. Each parent's children are ordered among themselves.
    const int32_t n = rowCount();
    std::vector<int32_t> kids;
    kids.reserve(rows_.size());
    // Parent p's children lie in kids from start[p + 1] to start[p + 2]. Example: depths 0,1,0
    // give kids 0,2 | 1, with start = 0,2,3,3,3.
    std::vector<size_t> start(rows_.size() + 2, 0);
    for (int32_t p = -1; p < n; ++p) {
        std::span<const int32_t> children = childrenOf(p);
        const size_t first = kids.size();
        kids.insert(kids.end(), children.begin(), children.end());
        start[static_cast<size_t>(p + 2)] = kids.size();
        auto segment = kids.begin() + static_cast<std::ptrdiff_t>(first);
        // A parent whose children are already in order is not sorted again.
        if (!std::is_sorted(segment, kids.end(), before))
            std::stable_sort(segment, kids.end(), before);
    }
    // The rows in their new order: each row followed by its children, depth first.
    std::vector<int32_t> order;
    order.reserve(rows_.size());
    // A depth-first walk with an explicit stack of child ranges. order[i] is the old index of the
    // row that ends up at position i. For depths 0,1,0 it gives 0,1,2.
    std::vector<std::pair<size_t, size_t>> pending{{start[0], start[1]}};
    while (!pending.empty()) {
        auto& [next, end] = pending.back();
        if (next == end) {
            pending.pop_back();
            continue;
        }
        // next is advanced before emplace_back, which may move the vector's storage and leave the
        // reference dangling.
        const int32_t k = kids[next++];
        order.push_back(k);
        pending.emplace_back(start[static_cast<size_t>(k + 1)], start[static_cast<size_t>(k + 2)]);
    }
    return order;
}

bool ListBox::orderAmongOneParent(std::vector<int32_t>& order) const {
    // false asks for a full sort. That is needed after no sort, or after one by another column or
    // in the other direction.
    if (!ordered_ || orderedColumn_ != sortedColumn_ || orderedAscending_ != sortAscending_)
        return false;
    // The rows that came or changed since, all children of one parent: found above the first of
    // them, its children are the rows one level deeper up to the end of its subtree.
    int32_t parent = -1;
    int32_t from = 0;
    int32_t to = 0;
    int32_t childDepth = 0;
    bool found = false;
    for (uint64_t id : disordered_) {
        const int32_t r = rowOfId(id);
        if (r < 0)
            continue;
        if (found) {
            // A later changed row outside the first one's parent range, or at another depth, has
            // siblings under another parent, so a full sort is needed.
            if (r < from || r >= to || rowAt(r).depth != childDepth)
                return false;
            continue;
        }
        found = true;
        childDepth = rowAt(r).depth;
        // A top-level row has parent -1, and its range is the whole list.
        parent = childDepth == 0 ? -1 : r - 1;
        while (parent >= 0 && rowAt(parent).depth >= childDepth)
            --parent;
        from = parent + 1;
        to = parent < 0 ? rowCount() : endOfSubtree(parent);
    }
    // No changed row is still present, so the order stands and `order` stays empty.
    if (!found)
        return true;
    // The parent's children, each with the rows below it.
    std::vector<std::pair<int32_t, int32_t>> children;
    // Each child's block runs from the child to the row before the next child, keeping its
    // descendants with it.
    for (int32_t r = from; r < to; ++r) {
        if (rowAt(r).depth == childDepth)
            children.emplace_back(r, r + 1);
        else
            children.back().second = r + 1;
    }
    auto before = [this](const auto& a, const auto& b) { return rowBefore(a.first, b.first); };
    if (std::is_sorted(children.begin(), children.end(), before))
        return true;
    std::stable_sort(children.begin(), children.end(), before);
    order.resize(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // Rows outside from..to keep their places; inside, the blocks are laid out in sorted order.
    // Example: blocks (3,5) and (5,6) swapped give 5,3,4 from position 3.
    auto place = order.begin() + from;
    for (const auto& [first, end] : children) {
        std::iota(place, place + (end - first), first);
        place += end - first;
    }
    return true;
}

void ListBox::sort() {
    // A sorted column out of range leaves the rows as they are.
    if (sortedColumn_ < 0 || sortedColumn_ >= columnCount())
        return;
    // After a sort in the same order, only the siblings of the rows that came or changed since
    // can be out of it: when these have one parent, only its children are looked at.
    // A row that belongs to no parent has no place among any parent's children: such a list is
    // left as it stands rather than lose the row, and the next sort looks at every row again.
    if (!everyRowIsAChild()) {
        ordered_ = false;
        return;
    }
    std::vector<int32_t> order;
    if (!orderAmongOneParent(order))
        order = orderOfAllRows();
    ordered_ = true;
    orderedColumn_ = sortedColumn_;
    orderedAscending_ = sortAscending_;
    disordered_.clear();
    // Rows already in order are left as they are: the view has nothing to follow. Only the
    // rows from the first to the last that move change places.
    size_t first = order.size();
    size_t end = 0;
    bool onlyUnannounced = true;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<int32_t>(i)) {
            first = std::min(first, i);
            end = i + 1;
            onlyUnannounced = onlyUnannounced && unannounced(static_cast<int32_t>(i));
        }
    // Nothing moved, including the case of an empty order.
    if (first >= end)
        return;
    // Every row keeps its parent and its id: the view follows the new order in place. Rows that
    // moved only among those not yet announced reach the view in their new order.
    if (!onlyUnannounced) {
        // Pending rows are announced before a reorder the model must follow.
        announceAdded();
        view_->model->beginReorder();
    }
    std::vector<Row> moved;
    moved.reserve(end - first);
    // The moved rows are first taken out in their new order, since writing them back in place
    // would overwrite rows still to be read.
    for (size_t i = first; i < end; ++i)
        moved.push_back(std::move(rows_[static_cast<size_t>(order[i])]));
    std::move(moved.begin(), moved.end(), rows_.begin() + static_cast<std::ptrdiff_t>(first));
    links_.permuted(order);
    if (!onlyUnannounced)
        view_->model->endReorder();
}

void ListBox::moveRow(int32_t row, int32_t newPosition) {
    // The row moves together with its subtree. newPosition counts among the other rows, clamped to
    // their number.
    if (!validRow(row))
        return;
    announceAdded();
    int32_t selected = listIndex();
    uint64_t selectedId = selected >= 0 ? rowAt(selected).id : 0;
    int32_t end = endOfSubtree(row);
    std::vector<Row> block(std::make_move_iterator(rows_.begin() + row),
                           std::make_move_iterator(rows_.begin() + end));
    std::vector<Row> rest;
    rest.reserve(rows_.size());
    rest.insert(rest.end(), std::make_move_iterator(rows_.begin()),
                std::make_move_iterator(rows_.begin() + row));
    rest.insert(rest.end(), std::make_move_iterator(rows_.begin() + end),
                std::make_move_iterator(rows_.end()));
    newPosition = std::clamp(newPosition, 0, static_cast<int32_t>(rest.size()));
    // A moved row takes the depth of the place it lands in; at the end it keeps its own, but no
    // deeper than a child of the last row, so that it still belongs to a parent.
    int32_t landDepth = block.front().depth;
    if (newPosition < static_cast<int32_t>(rest.size()))
        landDepth = rest[static_cast<size_t>(newPosition)].depth;
    else
        landDepth = std::min(landDepth, rest.empty() ? 0 : rest.back().depth + 1);
    int32_t shift = landDepth - block.front().depth;
    // A list that is not hierarchical keeps every depth as it is.
    if (!hierarchical_)
        shift = 0;
    for (Row& r : block)
        r.depth += shift;
    rest.insert(rest.begin() + newPosition, std::make_move_iterator(block.begin()),
                std::make_move_iterator(block.end()));
    rebuilt(std::move(rest), selectedId);
    // A hand-placed order no longer follows the sort, so the next sort looks at every row.
    ordered_ = false;
}

// --- The user's actions ----------------------------------------------------------------

void ListBox::userPressedHeader(int32_t column) {
    // A HeaderPressed handler that returns true takes the click, and no sort follows.
    if (HeaderPressed && HeaderPressed(column))
        return;
    if (!headingPressSorts_)
        return;
    // The same column again reverses the direction; a new column starts ascending.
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
    // DragReorderRows gets the target position and the dragged row's parent; true means it handled
    // the drop itself.
    if (DragReorderRows && DragReorderRows(newPosition, parentRow(row)))
        return;
    moveRow(row, newPosition);
}

void ListBox::userEditedCell(int32_t row, int32_t column, const std::string& text) {
    // An unchanged text or an edit in a column that is not editable changes nothing.
    // CellTextChange fires only after the cell holds the new text.
    if (!validRow(row) || !columnEditable(column) || cell(row, column) == text)
        return;
    setCell(row, column, text);
    if (CellTextChange)
        CellTextChange(row, column);
}
