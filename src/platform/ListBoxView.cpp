#include "platform/ListBoxView.h"
#include "platform/ControlImpl.h"
#include "platform/Graphics.h"
#include "platform/PictureImpl.h"
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

Qt::Alignment alignmentOf(TextAlign a) {
    switch (a) {
    case TextAlign::Center:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// A cell-sized transparent picture for a paint handler to draw into.
std::unique_ptr<Picture> cellPicture(const QRect& r, const ListBox& list) {
    auto pic = std::make_unique<Picture>(std::max(1, r.width()), std::max(1, r.height()));
    pic->impl().image.fill(Qt::transparent);
    pic->graphics().setTextSize(list.textSize());
    return pic;
}

} // namespace

// --- Model -----------------------------------------------------------------------------

QModelIndex ListBoxModel::indexOfRow(int32_t row, int column) const {
    if (row < 0 || row >= list.rowCount())
        return {};
    std::vector<int32_t> siblings = list.childrenOf(list.parentRow(row));
    int position =
        static_cast<int>(std::find(siblings.begin(), siblings.end(), row) - siblings.begin());
    return createIndex(position, column, static_cast<quintptr>(list.rowAt(row).id));
}

int32_t ListBoxModel::rowOfIndex(const QModelIndex& index) const {
    return index.isValid() ? list.rowOfId(static_cast<uint64_t>(index.internalId())) : -1;
}

QModelIndex ListBoxModel::index(int row, int column, const QModelIndex& parent) const {
    if (column < 0 || column >= list.columnCount() || (parent.isValid() && parent.column() != 0))
        return {};
    std::vector<int32_t> kids = list.childrenOf(parent.isValid() ? rowOfIndex(parent) : -1);
    if (row < 0 || row >= static_cast<int>(kids.size()))
        return {};
    return createIndex(row, column,
                       static_cast<quintptr>(list.rowAt(kids[static_cast<size_t>(row)]).id));
}

QModelIndex ListBoxModel::parent(const QModelIndex& child) const {
    int32_t p = list.parentRow(rowOfIndex(child));
    return p < 0 ? QModelIndex() : indexOfRow(p);
}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(list.childrenOf(parent.isValid() ? rowOfIndex(parent) : -1).size());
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

// --- Delegate --------------------------------------------------------------------------

void ListBoxDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const int32_t row = model.rowOfIndex(index);
    const int32_t column = index.column();
    const QRect r = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);

    auto background = cellPicture(r, list);
    bool ownBackground =
        list.CellBackgroundPaint && list.CellBackgroundPaint(background->graphics(), row, column);
    if (!ownBackground && selected)
        p->fillRect(r, option.palette.brush(QPalette::Highlight));
    p->drawImage(r.topLeft(), background->impl().image);

    PicturePtr picture = column == 0 ? list.rowPicture(row) : nullptr;
    int textLeft = 2 + (picture ? picture->width() + 2 : 0);
    QFontMetrics metrics(option.font);
    int baseline = (r.height() + metrics.ascent() - metrics.descent()) / 2;
    auto text = cellPicture(r, list);
    bool ownText =
        list.CellTextPaint && list.CellTextPaint(text->graphics(), row, column, textLeft, baseline);
    if (!ownText) {
        if (picture)
            p->drawImage(r.left() + 1, r.top() + (r.height() - picture->height()) / 2,
                         drawableImage(*picture));
        p->setFont(option.font);
        p->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        QRect area = r.adjusted(textLeft, 0, -2, 0);
        QString shown =
            metrics.elidedText(latin1(list.cell(row, column)), Qt::ElideRight, area.width());
        p->drawText(area, alignmentOf(list.columnAlignment(column)) | Qt::AlignVCenter, shown);
    }
    p->drawImage(r.topLeft(), text->impl().image);

    p->setPen(QColor(200, 200, 200));
    if (list.gridVertical())
        p->drawLine(r.right(), r.top(), r.right(), r.bottom());
    if (list.gridHorizontal())
        p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}

QSize ListBoxDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    return QSize(list.columnWidth(index.column()), list.defaultRowHeight());
}

void ListBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* m,
                                   const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        m->setData(index, line->text(), Qt::EditRole);
}

// --- View ------------------------------------------------------------------------------

ListBoxTree::ListBoxTree(ListBox& l, ListBoxModel& m) : list(l), model(m) {
    setModel(&model);
    setItemDelegate(new ListBoxDelegate(list, model));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setItemsExpandable(true);
    setAllColumnsShowFocus(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    QObject::connect(header(), &QHeaderView::sectionClicked,
                     [this](int column) { list.userPressedHeader(column); });
    QObject::connect(this, &QTreeView::expanded, [this](const QModelIndex& i) {
        if (!quiet)
            list.userToggled(model.rowOfIndex(i), true);
    });
    QObject::connect(this, &QTreeView::collapsed, [this](const QModelIndex& i) {
        if (!quiet)
            list.userToggled(model.rowOfIndex(i), false);
    });
    QObject::connect(selectionModel(), &QItemSelectionModel::selectionChanged, [this] {
        if (!quiet && list.Change)
            list.Change();
    });
}

void ListBoxTree::mousePressEvent(QMouseEvent* e) {
    noteMouseDown(e->button(), e->modifiers());
    QModelIndex i = indexAt(e->position().toPoint());
    pressRow_ = model.rowOfIndex(i);
    pressPos_ = e->position().toPoint();
    dragging_ = false;
    if (i.isValid() && list.CellClick) {
        QRect cell = visualRect(i);
        QPoint at = e->position().toPoint() - cell.topLeft();
        if (list.CellClick(pressRow_, i.column(), at.x(), at.y())) {
            pressRow_ = -1;
            return;
        }
    }
    QTreeView::mousePressEvent(e);
}

void ListBoxTree::mouseMoveEvent(QMouseEvent* e) {
    if (list.dragReorderRows() && pressRow_ >= 0 && (e->buttons() & Qt::LeftButton)) {
        if ((e->position().toPoint() - pressPos_).manhattanLength() >=
            QApplication::startDragDistance())
            dragging_ = true;
        if (dragging_)
            return;
    }
    QTreeView::mouseMoveEvent(e);
}

void ListBoxTree::mouseReleaseEvent(QMouseEvent* e) {
    if (dragging_) {
        dragging_ = false;
        QModelIndex target = indexAt(e->position().toPoint());
        int32_t to = target.isValid() ? model.rowOfIndex(target) : list.rowCount() - 1;
        int32_t from = pressRow_;
        pressRow_ = -1;
        list.userDraggedRow(from, to);
        return;
    }
    pressRow_ = -1;
    QTreeView::mouseReleaseEvent(e);
}

void ListBoxTree::mouseDoubleClickEvent(QMouseEvent* e) {
    QTreeView::mouseDoubleClickEvent(e);
    if (list.DoubleClick)
        list.DoubleClick();
}

void ListBoxTree::paintEvent(QPaintEvent* e) {
    QTreeView::paintEvent(e);
    if (!list.CellBackgroundPaint)
        return;
    // The area below the last row is painted row by row too.
    int y = 0;
    if (list.rowCount() > 0) {
        QRect last = visualRect(model.indexOfRow(list.rowCount() - 1));
        y = last.bottom() + 1;
    }
    QPainter p(viewport());
    for (int32_t row = list.rowCount(); y < viewport()->height();
         ++row, y += list.defaultRowHeight()) {
        for (int32_t c = 0; c < list.columnCount(); ++c) {
            QRect r(header()->sectionViewportPosition(c), y, header()->sectionSize(c),
                    list.defaultRowHeight());
            auto pic = cellPicture(r, list);
            list.CellBackgroundPaint(pic->graphics(), row, c);
            p.drawImage(r.topLeft(), pic->impl().image);
        }
    }
}

void ListBox::View::selectQuietly(int32_t row) {
    tree->quiet = true;
    auto* selection = tree->selectionModel();
    if (row < 0)
        selection->clearSelection();
    else
        selection->setCurrentIndex(model->indexOfRow(row),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tree->quiet = false;
}

void ListBox::View::restore(const ListBox& list, int32_t selectedRow) {
    tree->quiet = true;
    for (int32_t r = 0; r < list.rowCount(); ++r)
        if (list.rowAt(r).folder && list.rowAt(r).expanded)
            tree->setExpanded(model->indexOfRow(r), true);
    tree->quiet = false;
    selectQuietly(selectedRow);
}
