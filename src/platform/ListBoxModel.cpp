/*
 * ListBoxModel presents a ListBox to Qt as a tree model. Every index carries its row's id as the
 * internal id, so rowOfIndex finds the row by id rather than by position. Each parent's children
 * are the list's shown children of that row, with -1 standing for the top level. Cell text and
 * headings go out through latin1, and edits come back as bytes. beginReorder and endReorder must
 * bracket any reordering of siblings.
 */
#include "platform/ControlImpl.h"
#include "platform/ListBoxView.h"
#include <algorithm>

// --- Model -----------------------------------------------------------------------------

QModelIndex ListBoxModel::indexOfRow(int32_t row, int column) const {
    // The index's row is the row's place among its siblings, not its list row number.
    if (row < 0 || row >= list.rowCount())
        return {};
    return createIndex(list.positionInParent(row), column,
                       static_cast<quintptr>(list.rowAt(row).id));
}

int32_t ListBoxModel::rowOfIndex(const QModelIndex& index) const {
    // An invalid index gives -1, the value index and rowCount pass as the top-level parent.
    return index.isValid() ? list.rowOfId(static_cast<uint64_t>(index.internalId())) : -1;
}

void ListBoxModel::beginReorder() {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ListBoxModel::endReorder() {
    // This runs after the list has reordered: each persistent index's id now maps to the row's new
    // number and sibling place.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after.append(indexOfRow(rowOfIndex(i), i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QModelIndex ListBoxModel::index(int row, int column, const QModelIndex& parent) const {
    // As in a tree, only column 0 of a parent owns children.
    if (column < 0 || column >= list.columnCount() || (parent.isValid() && parent.column() != 0))
        return {};
    std::span<const int32_t> kids =
        list.shownChildrenOf(parent.isValid() ? rowOfIndex(parent) : -1);
    if (row < 0 || row >= static_cast<int>(kids.size()))
        return {};
    // For example, view row 2 under a parent whose shown children are {5, 8, 9} becomes list row
    // 9.
    return createIndex(row, column,
                       static_cast<quintptr>(list.rowAt(kids[static_cast<size_t>(row)]).id));
}

QModelIndex ListBoxModel::parent(const QModelIndex& child) const {
    int32_t p = list.parentRow(rowOfIndex(child));
    // A top-level row has no parent row, so it gets the invalid root index.
    return p < 0 ? QModelIndex() : indexOfRow(p);
}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(
        list.shownChildrenOf(parent.isValid() ? rowOfIndex(parent) : -1).size());
}

int ListBoxModel::columnCount(const QModelIndex&) const {
    return list.columnCount();
}

bool ListBoxModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid())
        return list.rowCount() > 0;
    // A folder row shows its arrow before it has children: they come when it expands.
    return parent.column() == 0 && (list.isFolder(rowOfIndex(parent)) || rowCount(parent) > 0);
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    // EditRole is answered too, so an opened editor starts with the cell's current text.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return latin1(list.cell(rowOfIndex(index), index.column()));
    return {};
}

bool ListBoxModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole)
        return false;
    list.userEditedCell(rowOfIndex(index), index.column(), toBytes(value.toString()));
    return true;
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (list.columnEditable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return latin1(list.heading(section));
    return {};
}
