#include "platform/ListBoxView.h"
#include "platform/ControlImpl.h"
#include "platform/KeptStyle.h"
#include "platform/OneLineText.h"
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Pixels a level of folders indents column 0, and the width of a folder's disclosure arrow.
constexpr int Indentation = 12;
constexpr int ArrowWidth = 12;

bool isContextual(const QMouseEvent* e) {
    return e->button() == Qt::RightButton ||
           (e->button() == Qt::LeftButton && e->modifiers().testFlag(Qt::ControlModifier));
}

bool inside(const QObject* object, const QWidget* ancestor) {
    for (const QObject* o = object; o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

// While a cell editor is open, whatever the user does next starts by committing the edit:
// a click anywhere outside the editor (also on controls that take no focus, such as a
// canvas), a menu opening or a shortcut, closing the window.
class EditorCommitFilter : public QObject {
  public:
    explicit EditorCommitFilter(ListBoxTree& tree) : tree_(tree) {}

  protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        QWidget* editor = tree_.openEditor();
        if (!editor || inside(receiver, editor))
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
            // The press reaches the window system's window before the widget under it.
            if (receiver->isWidgetType())
                tree_.commitOpenEditor();
            break;
        case QEvent::Shortcut:
            tree_.commitOpenEditor();
            break;
        case QEvent::Show:
            if (qobject_cast<QMenu*>(receiver))
                tree_.commitOpenEditor();
            break;
        case QEvent::Close:
            if (receiver == tree_.window())
                tree_.commitOpenEditor();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    ListBoxTree& tree_;
};

} // namespace

// --- Delegate --------------------------------------------------------------------------

QWidget* ListBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setValidator(new OneLineText(line));
    if (editor)
        static_cast<ListBoxTree*>(this->parent())->editorOpened(editor);
    return editor;
}

void ListBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
    auto* tree = static_cast<ListBoxTree*>(parent());
    editor->setGeometry(tree->cellRect(model.rowOfIndex(index), index.column()));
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
    auto* delegate = new ListBoxDelegate(list, model);
    delegate->setParent(this);
    setItemDelegate(delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    // Folder arrows and indentation are drawn inside column 0 by the list itself, so that the
    // column keeps its whole width for every row however narrow it is.
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(true);
    setAllColumnsShowFocus(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(1);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    // The scroll bars and the heading look as the application's style draws them, drawn again
    // only when something about them changed.
    verticalScrollBar()->setStyle(KeptStyle::instance());
    horizontalScrollBar()->setStyle(KeptStyle::instance());
    header()->setStyle(KeptStyle::instance());
    // Without its horizontal scroll bar a list shows its first columns only: neither the arrow
    // keys nor a cell brought into view scroll it sideways.
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, [this](int value) {
        if (value != 0 && horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            horizontalScrollBar()->setValue(0);
    });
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

ListBoxTree::~ListBoxTree() {
    delete commitFilter_;
}

QRect ListBoxTree::cellRect(int32_t row, int column) const {
    QRect r = visualRect(model.indexOfRow(row, column));
    return QRect(header()->sectionViewportPosition(column), r.top(), header()->sectionSize(column),
                 r.height());
}

QRect ListBoxTree::arrowRect(int32_t row) const {
    QRect cell = cellRect(row, 0);
    int width = std::min(ArrowWidth, cell.width());
    int left = std::min(list.depth(row) * Indentation, cell.width() - width);
    return QRect(cell.left() + left, cell.top(), width, cell.height());
}

void ListBoxTree::editorOpened(QWidget* editor) {
    editor_ = editor;
    if (!commitFilter_) {
        commitFilter_ = new EditorCommitFilter(*this);
        qApp->installEventFilter(commitFilter_);
    }
}

void ListBoxTree::commitOpenEditor() {
    QWidget* editor = editor_;
    if (!editor)
        return;
    editor_ = nullptr;
    // The edit reaches the list before anything else of the window happens.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ListBoxTree::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor == editor_)
        editor_ = nullptr;
    QTreeView::closeEditor(editor, hint);
}

// Tab and Shift+Tab in a cell editor go on to the next or previous editable cell of the row,
// then of the rows after or before it, as in a table; past the last one the editing ends.
QModelIndex ListBoxTree::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action != MoveNext && action != MovePrevious)
        return QTreeView::moveCursor(action, modifiers);
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return {};
    const int step = action == MoveNext ? 1 : -1;
    QModelIndex row = current.siblingAtColumn(0);
    int column = current.column() + step;
    while (row.isValid()) {
        for (; column >= 0 && column < list.columnCount(); column += step)
            if (list.columnEditable(column))
                return model.indexOfRow(model.rowOfIndex(row), column);
        row = step > 0 ? indexBelow(row) : indexAbove(row);
        column = step > 0 ? 0 : list.columnCount() - 1;
    }
    return {};
}

bool ListBoxTree::contextualPress(QMouseEvent* e) {
    if (!isContextual(e))
        return false;
    // A contextual click asks about a row; it does not pick it.
    QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid() && list.CellClick) {
        QPoint at = e->position().toPoint() - cellRect(model.rowOfIndex(i), i.column()).topLeft();
        list.CellClick(model.rowOfIndex(i), i.column(), at.x(), at.y());
    }
    swallowRelease_ = true;
    e->accept();
    return true;
}

bool ListBoxTree::arrowPress(QMouseEvent* e) {
    if (!list.hierarchical() || e->button() != Qt::LeftButton)
        return false;
    QModelIndex i = indexAt(e->position().toPoint());
    int32_t row = model.rowOfIndex(i);
    if (!list.isFolder(row) || !arrowRect(row).contains(e->position().toPoint()))
        return false;
    setExpanded(model.indexOfRow(row), !isExpanded(model.indexOfRow(row)));
    swallowRelease_ = true;
    e->accept();
    return true;
}

void ListBoxTree::mousePressEvent(QMouseEvent* e) {
    noteMouseDown(e->button(), e->modifiers());
    swallowRelease_ = false;
    if (contextualPress(e) || arrowPress(e))
        return;
    QModelIndex i = indexAt(e->position().toPoint());
    pressRow_ = model.rowOfIndex(i);
    pressPos_ = e->position().toPoint();
    dragging_ = false;
    if (i.isValid() && list.CellClick) {
        QPoint at = e->position().toPoint() - cellRect(pressRow_, i.column()).topLeft();
        if (list.CellClick(pressRow_, i.column(), at.x(), at.y())) {
            pressRow_ = -1;
            swallowRelease_ = true;
            return;
        }
    }
    QTreeView::mousePressEvent(e);
}

void ListBoxTree::mouseMoveEvent(QMouseEvent* e) {
    if (swallowRelease_)
        return;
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
    if (swallowRelease_) {
        swallowRelease_ = false;
        return;
    }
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
    noteMouseDown(e->button(), e->modifiers());
    swallowRelease_ = false;
    if (contextualPress(e) || arrowPress(e))
        return;
    QTreeView::mouseDoubleClickEvent(e);
    if (list.DoubleClick)
        list.DoubleClick();
}

void ListBoxTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    // The list draws every cell itself: no row panel, hover tint or focus frame of the style.
    int32_t row = model.rowOfIndex(index);
    bool selected = selectionModel()->isSelected(index);
    for (int c = 0; c < list.columnCount(); ++c) {
        QRect r(header()->sectionViewportPosition(c), option.rect.top(), header()->sectionSize(c),
                option.rect.height());
        if (r.right() >= 0 && r.left() < viewport()->width())
            ListBoxPainting::paintCell(*this, *painter, r, row, c, selected);
    }
    if (list.hierarchical() && list.isFolder(row))
        ListBoxPainting::paintArrow(*this, *painter, row);
}

void ListBoxTree::paintEvent(QPaintEvent* e) {
    QTreeView::paintEvent(e);
    if (!list.CellBackgroundPaint)
        return;
    // The area below the last row is painted row by row too.
    int y = 0;
    for (int32_t row = list.rowCount() - 1; row >= 0; --row) {
        QRect shown = visualRect(model.indexOfRow(row));
        if (shown.isValid()) {
            y = shown.bottom() + 1;
            break;
        }
    }
    QPainter p(viewport());
    for (int32_t row = list.rowCount(); y < viewport()->height();
         ++row, y += list.defaultRowHeight())
        for (int32_t c = 0; c < list.columnCount(); ++c)
            ListBoxPainting::paintCell(*this, p,
                                       QRect(header()->sectionViewportPosition(c), y,
                                             header()->sectionSize(c), list.defaultRowHeight()),
                                       row, c, false);
}

void ListBox::View::select(int32_t row) {
    auto* selection = tree->selectionModel();
    // The open cell editor belongs to the current cell, and moving that commits and closes it:
    // a row chosen by code is only selected, and the user's edit goes on.
    const auto rows = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    bool editing = tree->openEditor();
    if (row < 0) {
        selection->clearSelection();
        if (!editing)
            selection->clearCurrentIndex();
    } else if (editing) {
        selection->select(model->indexOfRow(row), rows);
    } else {
        selection->setCurrentIndex(model->indexOfRow(row), rows);
    }
}

void ListBox::View::selectQuietly(int32_t row) {
    tree->quiet = true;
    select(row);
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
