#pragma once
// Platform-internal: the Qt item view and model that show a ListBox.
#include "platform/ListBox.h"
#include <QAbstractItemModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <map>
#include <memory>
#include <tuple>

class ListBoxModel : public QAbstractItemModel {
  public:
    explicit ListBoxModel(ListBox& list) : list(list) {}
    ListBox& list;

    QModelIndex indexOfRow(int32_t row, int column = 0) const;
    int32_t rowOfIndex(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    bool hasChildren(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Structural changes, announced to the view.
    void beginInsert(int32_t parentRow, int first, int last) {
        beginInsertRows(parentRow < 0 ? QModelIndex() : indexOfRow(parentRow), first, last);
    }
    void endInsert() { endInsertRows(); }
    void beginRemove(int32_t parentRow, int position) {
        beginRemoveRows(parentRow < 0 ? QModelIndex() : indexOfRow(parentRow), position, position);
    }
    void endRemove() { endRemoveRows(); }
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    // The rows changed their order among their siblings, each keeping its id: the view's
    // indexes (open folders, selection, editor) are moved along to the rows' new places.
    void beginReorder();
    void endReorder();
    void cellChanged(int32_t row, int column) {
        QModelIndex i = indexOfRow(row, column);
        emit dataChanged(i, i);
    }
    void headingsChanged() { emit headerDataChanged(Qt::Horizontal, 0, list.columnCount() - 1); }
    void columnsAboutToChange() { beginResetModel(); }
    void columnsChanged() { endResetModel(); }
};

// Makes the in-place editors; the cells themselves are drawn by the view (ListBoxPainting).
class ListBoxDelegate : public QStyledItemDelegate {
  public:
    ListBoxDelegate(ListBox& list, ListBoxModel& model) : list(list), model(model) {}
    ListBox& list;
    ListBoxModel& model;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* m,
                      const QModelIndex& index) const override;
};

// The cell-sized pictures that the paint handlers draw into, kept from one cell to the next:
// a list paints dozens of cells of a few sizes on every update.
class CellPictures {
  public:
    enum Use { Background, Text };
    // A transparent picture of that size whose context is as new, with the list's text.
    Picture& fresh(Use use, QSize size, const ListBox& list);

  private:
    std::map<std::tuple<int, int, int>, std::unique_ptr<Picture>> pictures_;
};

// The texts of cells cut to the room their column leaves, with the width each shows at, kept
// from one update to the next: a list shows the same few texts in its columns every time.
class CutTexts {
  public:
    struct Cut {
        QString shown;
        int width = 0;
    };
    // The text cut to `room` in the font, as the list shows it.
    const Cut& cut(const QFont& font, const std::string& text, int room);

  private:
    QFont font_;
    std::map<std::pair<std::string, int>, Cut> cuts_;
};

class ListBoxTree : public QTreeView {
  public:
    ListBoxTree(ListBox& list, ListBoxModel& model);
    ~ListBoxTree() override;
    ListBox& list;
    ListBoxModel& model;
    bool quiet = false; // the list itself changes expansion or selection: no events

    // The whole cell of (row, column) in viewport coordinates: the column's full width for
    // every row, whatever its depth.
    QRect cellRect(int32_t row, int column) const;
    // The disclosure arrow of a folder row, inside column 0 however narrow that is.
    QRect arrowRect(int32_t row) const;

    // The open in-place editor, if any. Committing writes its text into the cell first.
    QWidget* openEditor() const { return editor_; }

    mutable CellPictures cellPictures;
    mutable CutTexts cutTexts;
    void editorOpened(QWidget* editor);
    void commitOpenEditor();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

  private:
    bool contextualPress(QMouseEvent* e);
    bool arrowPress(QMouseEvent* e);

    int32_t pressRow_ = -1;
    QPoint pressPos_;
    bool dragging_ = false;
    bool swallowRelease_ = false; // the press was taken whole: its release is not a click
    QPointer<QWidget> editor_;
    QObject* commitFilter_ = nullptr;
};

struct ListBox::View {
    ListBoxModel* model = nullptr; // owned by the tree
    ListBoxTree* tree = nullptr;   // the control's widget
    // Gives the view the expanded state of every folder row and the selection, quietly.
    void restore(const ListBox& list, int32_t selectedRow);
    // Selects the row (-1 none) and leaves an open cell editor open.
    void select(int32_t row);
    void selectQuietly(int32_t row);
};

// Cell painting: the handlers first, then whatever of its own the list still draws.
namespace ListBoxPainting {
// Where the list draws a cell's own text: x and the baseline y inside the cell, and the text
// as shown (cut to the cell's width).
struct TextPlace {
    int x = 0;
    int y = 0;
    int room = 0;     // the width the cell leaves for the text
    QString shown;    // the text cut to the room, once made
    bool cut = false; // whether `shown` is made
};
TextPlace textPlace(const ListBoxTree& tree, int32_t row, int column, QSize cell);
// Paints one cell at `r` of the painter; rows past the last one get their background only.
void paintCell(const ListBoxTree& tree, QPainter& p, const QRect& r, int32_t row, int column,
               bool selected);
void paintArrow(const ListBoxTree& tree, QPainter& p, int32_t row);
} // namespace ListBoxPainting
