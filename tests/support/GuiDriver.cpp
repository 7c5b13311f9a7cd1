/*
 * Drives the Qt widgets behind the program's controls, windows, lists and menus for tests, and
 * reads back what they show. Mouse and key events are built and sent synchronously to widgets.
 * List cells are reached through the ListBoxTree and its model, and menu items through the
 * QActions of the window's MenuBarView. waitFor, handlePending and waitPast run the event loop so
 * queued work is done before a test looks. While a ViewCheck lives, it routes Qt's model-tester
 * warnings into a list.
 */
#include "support/GuiDriver.h"
#include "platform/ControlImpl.h"
#include "platform/ListBoxView.h"
#include "platform/MenuBarView.h"
#include "platform/PictureImpl.h"
#include "platform/WindowImpl.h"
#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The static_casts below to QLineEdit, QComboBox and other classes take it that the control's
// widget is of that class.
QWidget* widgetOf(Control& c) {
    return c.impl().widget;
}

// The point is local to w, and the global position comes from mapToGlobal; sendEvent delivers the
// event at once. `button` is the one that changed and `buttons` the state after the event, so a
// release passes NoButton.
void send(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

// Any button other than Right maps to the left button.
Qt::MouseButton qtButton(Gui::Button b) {
    return b == Gui::Button::Right ? Qt::RightButton : Qt::LeftButton;
}

// Takes it that a ListBox's widget is a ListBoxTree.
ListBoxTree& treeOf(ListBox& list) {
    return *static_cast<ListBoxTree*>(widgetOf(list));
}

// x and y are offsets from the cell's top-left corner in viewport coordinates, as visualRect gives
// them, so the point is meant for the viewport.
QPoint cellPoint(ListBox& list, int32_t row, int32_t column, int x, int y) {
    ListBoxTree& tree = treeOf(list);
    QRect r = tree.visualRect(tree.model.indexOfRow(row, column));
    return r.topLeft() + QPoint(x, y);
}

MenuBarView& menuView(Window& w) {
    return *w.impl().menuBarView;
}

} // namespace

namespace Gui {

void mouseDown(Control& c, int x, int y, Button b, bool ctrl) {
    send(widgetOf(c), QEvent::MouseButtonPress, {x, y}, qtButton(b), qtButton(b),
         ctrl ? Qt::ControlModifier : Qt::NoModifier);
}

// `pressed` only sets the held-button state that the move reports; the move itself changes no
// button.
void mouseMove(Control& c, int x, int y, bool pressed) {
    send(widgetOf(c), QEvent::MouseMove, {x, y}, Qt::NoButton,
         pressed ? Qt::LeftButton : Qt::NoButton);
}

// Always releases the left button, whichever button was pressed.
void mouseUp(Control& c, int x, int y) {
    send(widgetOf(c), QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
}

// The release names the same button as the press, so a right click is also released as right,
// unlike mouseUp.
void click(Control& c, int x, int y, Button b, bool ctrl) {
    mouseDown(c, x, y, b, ctrl);
    send(widgetOf(c), QEvent::MouseButtonRelease, {x, y}, qtButton(b), Qt::NoButton);
}

// Returns true once done() holds and false once more than limitMs have passed. done is checked
// before each round, so a condition that already holds returns without running the loop.
bool waitFor(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    // The loop sleeps until an event comes; the tick wakes it to look at the clock and at states
    // that change without an event of their own.
    QTimer tick;
    // Without this 10 ms timer, WaitForMoreEvents could block past the limit when no event comes.
    tick.start(10);
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void handlePending() {
    // Each round handles what the round before brought about. A timer that keeps firing (a poll
    // for a modal window) must not keep the test here, and no change of ours takes more rounds.
    QEventLoop loop;
    // processEvents returns false when it handled nothing, which ends the loop early; at most 10
    // rounds run.
    for (int round = 0; round < 10 && loop.processEvents(); ++round) {
    }
}

// Lets at least ms milliseconds pass while the event loop runs, so timers started with that delay
// fire, then handles what they caused. The test fails only if the timer has not fired after ms
// plus WaitLimitMs.
void waitPast(int ms) {
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    bool ended = false;
    QObject::connect(&end, &QTimer::timeout, [&ended] { ended = true; });
    end.start(ms);
    if (!waitFor([&ended] { return ended; }, ms + WaitLimitMs))
        ADD_FAILURE() << "a timer of " << ms << " ms did not fire";
    handlePending();
}

void mouseLeave(Control& c) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(widgetOf(c), &e);
}

// Must be called before the code that opens a modal widget and blocks in its loop. The
// zero-interval timer polls from inside that loop until a visible modal exists, runs steps once
// and then closes the modal.
void whileModal(std::function<void()> steps) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, steps = std::move(steps)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // The timer is deleted later, not now, because its own timeout handler is running and the
        // captured steps must live until it ends.
        poll->deleteLater();
        poll->stop();
        steps();
        modal->close();
    });
    poll->start(0);
}

// Requires an active modal widget, since `modal` is used without a check; the left release goes to
// its centre.
void mouseUpOnModal() {
    QWidget* modal = QApplication::activeModalWidget();
    send(modal, QEvent::MouseButtonRelease, modal->rect().center(), Qt::LeftButton, Qt::NoButton);
}

// Follows Qt's order for a double click: press, release, double-click event, release.
void doubleClick(Control& c, int x, int y) {
    click(c, x, y);
    send(widgetOf(c), QEvent::MouseButtonDblClick, {x, y}, Qt::LeftButton, Qt::LeftButton);
    send(widgetOf(c), QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
}

// x and y are in the content widget; they are mapped into top-level coordinates, where QTest moves
// the pointer.
void movePointer(Window& w, int x, int y) {
    QWidget* top = topLevelWidget(w);
    QTest::mouseMove(top, contentWidget(w)->mapTo(top, QPoint(x, y)));
}

namespace {
// Notes each window when one of its widgets first gets an event: a window's form is built while
// it is made, so its widgets get their first events before any window made after it exists.
class WindowMaking : public QObject {
  public:
    // Starts as the windows that existed before, so windows met for the first time are added after
    // them.
    std::vector<Window*> made;

  protected:
    // Always returns false, so no event is held back from its receiver.
    bool eventFilter(QObject* receiver, QEvent*) override {
        if (!receiver->isWidgetType())
            return false;
        // Widgets whose window maps to no Window are skipped.
        Window* w = windowOfWidget(static_cast<QWidget*>(receiver)->window());
        if (w && std::find(made.begin(), made.end(), w) == made.end())
            made.push_back(w);
        return false;
    }
};
} // namespace

// Returns the windows made during steps, in the order their widgets first got events. Windows that
// existed before, and windows gone again by the end, are left out. The filter sits on qApp, so it
// sees the events of all widgets.
std::vector<Window*> windowsMadeDuring(const std::function<void()>& steps) {
    std::vector<Window*> before = allWindows();
    WindowMaking making;
    making.made = before;
    qApp->installEventFilter(&making);
    steps();
    qApp->removeEventFilter(&making);
    std::vector<Window*> living = allWindows();
    std::vector<Window*> result;
    for (Window* w : making.made)
        if (std::find(before.begin(), before.end(), w) == before.end() &&
            std::find(living.begin(), living.end(), w) != living.end())
            result.push_back(w);
    return result;
}

bool isOnTop(Control& c) {
    QWidget* w = widgetOf(c);
    // Asks the parent which child lies at the control's centre. A sibling above the control hides
    // it, but a hit on one of the control's own children still counts.
    QWidget* hit = w->parentWidget()->childAt(w->geometry().center());
    return hit == w || w->isAncestorOf(hit);
}

bool tabMovesFocus(Control& from, Control& to) {
    QWidget* start = widgetOf(from);
    // Walks the focus chain to the first widget that takes Tab focus and checks whether that is
    // `to` or lies inside it. A chain that comes back to the start without such a widget gives
    // false.
    for (QWidget* next = start->nextInFocusChain(); next && next != start;
         next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            return next == widgetOf(to) || widgetOf(to)->isAncestorOf(next);
    return false;
}

// Press and release both go to the viewport, where the view takes mouse input, and both carry the
// modifiers.
void clickCell(ListBox& list, int32_t row, int32_t column, int x, int y, Button b, bool ctrl) {
    QWidget* vp = treeOf(list).viewport();
    QPoint p = cellPoint(list, row, column, x, y);
    Qt::KeyboardModifiers mods = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    send(vp, QEvent::MouseButtonPress, p, qtButton(b), qtButton(b), mods);
    send(vp, QEvent::MouseButtonRelease, p, qtButton(b), Qt::NoButton, mods);
}

Box cellBox(ListBox& list, int32_t row, int32_t column) {
    ListBoxTree& tree = treeOf(list);
    // cellRect is in viewport coordinates; adding the viewport's position inside the tree gives
    // the box in the tree's coordinates.
    QRect r = tree.cellRect(row, column).translated(tree.viewport()->pos());
    return {r.x(), r.y(), r.width(), r.height()};
}

// Makes the cell current and opens its editor, then leaves the edit open. Text is put in only when
// the editor is a QLineEdit.
void startCellEdit(ListBox& list, int32_t row, int32_t column, const std::string& text) {
    ListBoxTree& tree = treeOf(list);
    QModelIndex i = tree.model.indexOfRow(row, column);
    tree.setCurrentIndex(i);
    tree.edit(i);
    if (auto* editor = qobject_cast<QLineEdit*>(tree.openEditor()))
        editor->setText(latin1(text));
}

std::pair<int32_t, int32_t> editedCell(ListBox& list) {
    ListBoxTree& tree = treeOf(list);
    QWidget* editor = tree.openEditor();
    // Gives {-1, -1} when no editor is open or the open one is hidden; otherwise it names the cell
    // under the editor's centre.
    if (!editor || !editor->isVisible())
        return {-1, -1};
    QModelIndex i = tree.indexAt(editor->geometry().center());
    return {tree.model.rowOfIndex(i), i.column()};
}

void tabInCellEditor(ListBox& list, bool backwards) {
    QWidget* editor = treeOf(list).openEditor();
    if (!editor)
        return;
    // Backwards sends Backtab with Shift, as the keyboard delivers it.
    QKeyEvent key(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(editor, &key);
}

void scrollSideways(ListBox& list, int pixels) {
    QScrollBar* bar = treeOf(list).horizontalScrollBar();
    // pixels may be negative; QScrollBar keeps the value within its range.
    bar->setValue(bar->value() + pixels);
}

void pressRightArrow(ListBox& list) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&treeOf(list), &key);
}

bool cellInView(ListBox& list, int32_t row, int32_t column) {
    ListBoxTree& tree = treeOf(list);
    // True only when the whole cell lies inside the viewport; a cell that is partly shown is not
    // in view.
    return tree.viewport()->rect().contains(tree.cellRect(row, column));
}

void waitPastDoubleClick() {
    // A timer of the interval that Qt started (a coarse one) may end up to a twentieth late.
    const int interval = QApplication::doubleClickInterval();
    // E.g. an interval of 400 ms gives a wait of 400 + 40 + 10 = 450 ms.
    waitPast(interval + interval / 10 + 10);
}

// Gives the tree focus, then sends a hover event and a buttonless mouse move at 5,5 inside the
// cell.
void hoverAndFocus(ListBox& list, int32_t row, int32_t column) {
    ListBoxTree& tree = treeOf(list);
    tree.setFocus();
    QPoint p = cellPoint(list, row, column, 5, 5);
    QHoverEvent hover(QEvent::HoverMove, QPointF(p), tree.viewport()->mapToGlobal(QPointF(p)),
                      QPointF(p));
    QApplication::sendEvent(tree.viewport(), &hover);
    send(tree.viewport(), QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
}

void doubleClickCell(ListBox& list, int32_t row, int32_t column) {
    QWidget* vp = treeOf(list).viewport();
    QPoint p = cellPoint(list, row, column, 5, 5);
    send(vp, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    send(vp, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    send(vp, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    send(vp, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// The first move goes one pixel past startDragDistance below the press, so a drag starts before
// the pointer reaches the target row. Both rows are addressed in column 0.
void dragRow(ListBox& list, int32_t from, int32_t to) {
    QWidget* vp = treeOf(list).viewport();
    QPoint a = cellPoint(list, from, 0, 5, 5);
    QPoint b = cellPoint(list, to, 0, 5, 5);
    send(vp, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    send(vp, QEvent::MouseMove, a + QPoint(0, QApplication::startDragDistance() + 1), Qt::NoButton,
         Qt::LeftButton);
    send(vp, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
    send(vp, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

void pressHeader(ListBox& list, int32_t column) {
    // Emits sectionClicked directly instead of clicking the header, so only what is connected to
    // that signal runs.
    emit treeOf(list).header()->sectionClicked(column);
}

void toggleDisclosure(ListBox& list, int32_t row) {
    ListBoxTree& tree = treeOf(list);
    QModelIndex i = tree.model.indexOfRow(row);
    tree.setExpanded(i, !tree.isExpanded(i));
}

bool rowShown(ListBox& list, int32_t row) {
    ListBoxTree& tree = treeOf(list);
    // A row inside a collapsed parent has an invalid visual rect, so it counts as not shown.
    return tree.visualRect(tree.model.indexOfRow(row)).isValid();
}

std::vector<std::string> shownColumn(ListBox& list, int32_t column) {
    ListBoxTree& tree = treeOf(list);
    std::vector<std::string> texts;
    // indexBelow walks the rows in display order from the first top-level row, so the children of
    // collapsed rows are left out.
    for (QModelIndex i = tree.model.index(0, column, {}); i.isValid(); i = tree.indexBelow(i))
        texts.push_back(toBytes(i.data().toString()));
    return texts;
}

namespace {

// Set only while a ViewCheck lives; while it is null, every message goes on to the earlier
// handler.
std::vector<std::string>* viewComplaints = nullptr;
QtMessageHandler previousHandler = nullptr;

void noteComplaint(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Keeps only messages of the qt.modeltest category; any other message goes to the handler that
    // was installed before.
    if (viewComplaints && context.category && std::string(context.category) == "qt.modeltest")
        viewComplaints->push_back(toBytes(text));
    else if (previousHandler)
        previousHandler(type, context, text);
}

PicturePtr pictureOf(QWidget* w) {
    // Converts to ARGB32 so that the picture holds the same pixel format as the other pictures
    // here.
    QImage image = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    auto pic = std::make_shared<Picture>(image.width(), image.height());
    pic->impl().image = image;
    return pic;
}

} // namespace

struct ViewCheck::Impl {
    std::vector<std::string> complaints;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The handler is installed before the tester is made, because the tester checks the model at once
// and, in Warning mode, reports through Qt's logging. The globals hold a single list, so a second
// live ViewCheck would take over the collecting.
ViewCheck::ViewCheck(ListBox& list) : impl_(std::make_unique<Impl>()) {
    viewComplaints = &impl_->complaints;
    previousHandler = qInstallMessageHandler(noteComplaint);
    impl_->tester = std::make_unique<QAbstractItemModelTester>(
        &treeOf(list).model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

ViewCheck::~ViewCheck() {
    // The tester is removed first so that its last warnings still reach the list; only then does
    // the earlier handler come back.
    impl_->tester.reset();
    qInstallMessageHandler(previousHandler);
    viewComplaints = nullptr;
}

std::vector<std::string> ViewCheck::complaints() const {
    return impl_->complaints;
}

// Takes each scroll bar and the header once with their own styles and once with the application's
// style. Afterwards it puts the styles that were saved before the swap back.
FramePictures framePictures(ListBox& list) {
    ListBoxTree& tree = treeOf(list);
    QWidget* parts[] = {tree.verticalScrollBar(), tree.horizontalScrollBar(), tree.header()};
    FramePictures f;
    f.listVertical = pictureOf(parts[0]);
    f.listHorizontal = pictureOf(parts[1]);
    f.listHeading = pictureOf(parts[2]);
    QStyle* own[3];
    for (int i = 0; i < 3; ++i) {
        own[i] = parts[i]->style();
        parts[i]->setStyle(QApplication::style());
    }
    f.styleVertical = pictureOf(parts[0]);
    f.styleHorizontal = pictureOf(parts[1]);
    f.styleHeading = pictureOf(parts[2]);
    for (int i = 0; i < 3; ++i)
        parts[i]->setStyle(own[i]);
    return f;
}

namespace {

Box boxOf(ListBox& list, const QWidget* part) {
    // The part's rectangle in the tree's coordinates.
    const QRect r(part->mapTo(&treeOf(list), QPoint(0, 0)), part->size());
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

// Switching on saves the current palette and sets a copy with another Button colour; switching off
// restores the saved one. A call for the state already in place returns at once, so the saved
// palette is never overwritten by the changed one.
void changeApplicationColours(bool on) {
    static QPalette own;
    static bool changed = false;
    if (on == changed)
        return;
    changed = on;
    if (!on) {
        QApplication::setPalette(own);
        return;
    }
    own = QApplication::palette();
    QPalette other = own;
    other.setColor(QPalette::Button, QColor(90, 140, 90));
    QApplication::setPalette(other);
}

Box verticalScrollBarBox(ListBox& list) {
    return boxOf(list, treeOf(list).verticalScrollBar());
}

Box headingBox(ListBox& list) {
    return boxOf(list, treeOf(list).header());
}

// Sends an enter and a hover at the middle of the bar at height y. A press of true then presses
// the left button there, false releases it, and no value sends no button event.
void pointAtVerticalScrollBar(ListBox& list, int y, std::optional<bool> press) {
    QScrollBar* bar = treeOf(list).verticalScrollBar();
    const QPointF at(bar->width() / 2, y);
    const QPointF global = bar->mapToGlobal(at);
    QEnterEvent enter(at, at, global);
    QApplication::sendEvent(bar, &enter);
    QHoverEvent move(QEvent::HoverMove, at, global, at);
    QApplication::sendEvent(bar, &move);
    if (press)
        send(bar, *press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at.toPoint(),
             Qt::LeftButton, *press ? Qt::LeftButton : Qt::NoButton);
}

// A negative row scrolls to the bottom; otherwise the row goes to the top of the view as far as
// the scroll range allows.
void scrollTo(ListBox& list, int32_t row) {
    ListBoxTree& tree = treeOf(list);
    if (row < 0)
        tree.verticalScrollBar()->setValue(tree.verticalScrollBar()->maximum());
    else
        tree.scrollTo(tree.model.indexOfRow(row), QAbstractItemView::PositionAtTop);
}

// Opens the cell's editor empty, pastes through the system clipboard and commits with Return. One
// round of the event loop then lets the view take the commit. Without a QLineEdit editor, nothing
// is pasted.
void pasteIntoCell(ListBox& list, int32_t row, int32_t column, const std::string& text) {
    startCellEdit(list, row, column, "");
    auto* editor = qobject_cast<QLineEdit*>(treeOf(list).openEditor());
    if (!editor)
        return;
    QApplication::clipboard()->setText(latin1(text));
    editor->paste();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QCoreApplication::processEvents();
}

std::string cellEditorText(ListBox& list) {
    auto* editor = qobject_cast<QLineEdit*>(treeOf(list).openEditor());
    // Gives empty text when no QLineEdit editor is open; the text is converted to Latin-1.
    return editor ? editor->text().toLatin1().toStdString() : std::string();
}

void returnInCellEditor(ListBox& list) {
    QWidget* editor = treeOf(list).openEditor();
    if (!editor)
        return;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QCoreApplication::processEvents();
}

// Pasted puts the whole text through the clipboard at once. Otherwise each character goes as a
// press and a release with key code 0 and the character as the event's text. toUcs4 makes a
// character outside 16 bits one event, not two halves.
void enterCharacters(QLineEdit* field, Entry how, const std::string& utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (how == Entry::Pasted) {
        QApplication::clipboard()->setText(text);
        field->paste();
        return;
    }
    for (char32_t c : text.toUcs4()) {
        QString key = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
        QApplication::sendEvent(field, &release);
    }
}

void enterCharacters(Control& editField, Entry how, const std::string& utf8) {
    enterCharacters(static_cast<QLineEdit*>(widgetOf(editField)), how, utf8);
}

void enterCharactersInCellEditor(ListBox& list, Entry how, const std::string& utf8) {
    if (auto* editor = qobject_cast<QLineEdit*>(treeOf(list).openEditor()))
        enterCharacters(editor, how, utf8);
}

// Does nothing when the column is not editable. The editor is looked for first as the cell's index
// widget and then as any QLineEdit in the viewport.
void typeIntoCell(ListBox& list, int32_t row, int32_t column, const std::string& text) {
    ListBoxTree& tree = treeOf(list);
    QModelIndex i = tree.model.indexOfRow(row, column);
    if (!list.columnEditable(column))
        return;
    tree.setCurrentIndex(i);
    tree.edit(i);
    auto* editor = qobject_cast<QLineEdit*>(tree.indexWidget(i));
    if (!editor)
        editor = tree.viewport()->findChild<QLineEdit*>();
    if (!editor)
        return;
    editor->setText(latin1(text));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    // The view commits the edit from the event loop.
    QCoreApplication::processEvents();
}

void typeText(Control& editField, const std::string& text) {
    auto* field = static_cast<QLineEdit*>(widgetOf(editField));
    // Without focus, the cursor goes to the end first, so the text is appended. With focus, it
    // goes in at the cursor and replaces any selection, as QLineEdit::insert does.
    if (!field->hasFocus())
        field->end(false);
    field->insert(latin1(text));
}

void pasteText(Control& editField, const std::string& text) {
    QApplication::clipboard()->setText(latin1(text));
    static_cast<QLineEdit*>(widgetOf(editField))->paste();
}

void placeCursor(Control& editField, int position) {
    static_cast<QLineEdit*>(widgetOf(editField))->setCursorPosition(position);
}

void focus(Control& c) {
    widgetOf(c)->setFocus(Qt::OtherFocusReason);
}

void selectAllText(Control& editField) {
    static_cast<QLineEdit*>(widgetOf(editField))->selectAll();
}

int firstShownCharacter(Control& editField) {
    auto* field = static_cast<QLineEdit*>(widgetOf(editField));
    // The field scrolls its text when it is drawn.
    field->grab();
    // The position just inside the contents' top-left corner is the first character shown after
    // the field has scrolled.
    return field->cursorPositionAt(field->contentsRect().topLeft() + QPoint(3, 3));
}

namespace {
// Where Qt draws a caption with its mnemonic shown, "&&" is one "&" and a single "&" only marks
// the character after it.
QString withMnemonicsResolved(const QString& caption) {
    QString shown;
    // E.g. "Save && &Quit" becomes "Save & Quit"; a lone "&" at the end is dropped.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        shown += caption[i];
    }
    return shown;
}
} // namespace

// Picks the text by widget class. A plain-text label without a buddy gives its text as is; other
// labels, buttons, group titles and tab captions have their mnemonics resolved. item picks the
// combo entry or the tab. Any other widget gives empty text.
std::string shownText(Control& c, int32_t item) {
    QWidget* w = widgetOf(c);
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(w))
        shown = label->textFormat() == Qt::PlainText && !label->buddy()
                    ? label->text()
                    : withMnemonicsResolved(label->text());
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        shown = withMnemonicsResolved(button->text());
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        shown = withMnemonicsResolved(group->title());
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        shown = combo->itemText(item);
    else if (auto* field = qobject_cast<QLineEdit*>(w))
        shown = field->text();
    else if (auto* tabs = w->findChild<QTabBar*>())
        shown = withMnemonicsResolved(tabs->tabText(item));
    return shown.toUtf8().toStdString();
}

void pickRow(Control& popupMenu, int32_t row) {
    // Takes it that the control's widget is a QComboBox.
    static_cast<QComboBox*>(widgetOf(popupMenu))->setCurrentIndex(row);
}

void clickButton(Control& button) {
    static_cast<QAbstractButton*>(widgetOf(button))->click();
}

void selectTab(Control& tabPanel, int32_t page) {
    // Takes it that the panel has a QTabBar child.
    widgetOf(tabPanel)->findChild<QTabBar*>()->setCurrentIndex(page);
}

// The text, icon text, shortcut and enabled state below come from the QAction the menu view holds
// for the item. An item without one gives empty text, or false.
std::string actionText(Window& w, const MenuItem& item) {
    QAction* a = menuView(w).actionOf(item);
    return a ? toBytes(a->text()) : std::string();
}

std::string actionShownText(Window& w, const MenuItem& item) {
    QAction* a = menuView(w).actionOf(item);
    return a ? toBytes(a->iconText()) : std::string();
}

std::string actionShortcut(Window& w, const MenuItem& item) {
    QAction* a = menuView(w).actionOf(item);
    return a ? toBytes(a->shortcut().toString()) : std::string();
}

bool actionEnabled(Window& w, const MenuItem& item) {
    QAction* a = menuView(w).actionOf(item);
    return a && a->isEnabled();
}

// Emits aboutToShow without showing the menu, so whatever updates the items before display still
// runs.
void openMenu(Window& w, const MenuItem& menu) {
    QAction* a = menuView(w).actionOf(menu);
    if (a && a->menu())
        emit a->menu()->aboutToShow();
}

void choose(Window& w, const MenuItem& item) {
    // Walking up from the item, only the top menu, whose parent is the bar, is opened. Its
    // aboutToShow handlers thus run before the action is triggered.
    for (const MenuItem* m = &item; m; m = m->parent())
        if (m->parent() && m->parent()->kind() == MenuItem::Kind::Bar)
            openMenu(w, *m);
    if (QAction* a = menuView(w).actionOf(item))
        a->trigger();
}

// For the bar, lists the bar's own actions; otherwise it lists the actions of the item's submenu.
// Hidden actions are skipped and separators show as "-". A missing action or submenu gives an
// empty list.
std::vector<std::string> shownCaptions(Window& w, const MenuItem& menu) {
    QWidget* container = menuView(w).widget();
    if (menu.kind() != MenuItem::Kind::Bar) {
        QAction* a = menuView(w).actionOf(menu);
        container = a ? a->menu() : nullptr;
    }
    std::vector<std::string> captions;
    if (!container)
        return captions;
    for (QAction* a : container->actions())
        if (a->isVisible())
            captions.push_back(a->isSeparator() ? "-" : toBytes(a->text()));
    return captions;
}

const void* actionHandle(Window& w, const MenuItem& item) {
    // The QAction's address, only to be compared; null when the item has none.
    return menuView(w).actionOf(item);
}

// True only when the bar is shown, starts at the top of the frame with some height, is what lies
// at its centre, and the content starts below it.
bool menuBarOnTop(Window& w) {
    QWidget* frame = topLevelWidget(w);
    QWidget* bar = menuView(w).widget();
    QRect barArea = bar->geometry();
    QWidget* hit = frame->childAt(barArea.center());
    return bar->isVisible() && barArea.top() == 0 && barArea.height() > 0 &&
           (hit == bar || bar->isAncestorOf(hit)) &&
           contentWidget(w)->geometry().top() > barArea.bottom();
}

// Finds the title of the top menu holding the item and clicks it on the bar. It then triggers the
// item as choose does and closes any popup the click left open.
void chooseWithMouse(Window& w, const MenuItem& item) {
    const MenuItem* title = &item;
    while (title->parent() && title->parent()->kind() != MenuItem::Kind::Bar)
        title = title->parent();
    if (QAction* a = menuView(w).actionOf(*title)) {
        auto* bar = static_cast<QMenuBar*>(menuView(w).widget());
        QPoint p = bar->actionGeometry(a).center();
        send(bar, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        send(bar, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    choose(w, item);
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void typeShortcut(Window& w, char letter) {
    // Shortcuts go to the active window, where the keyboard focus is.
    QWidget* top = topLevelWidget(w);
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top, WaitLimitMs)) {
        ADD_FAILURE() << "the window did not become active for a shortcut";
        return;
    }
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : top;
    // Key_A to Key_Z are consecutive, so letter must be an upper-case A to Z; e.g. 'S' gives Key_A
    // + 18.
    QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::ControlModifier);
}

Box frameOnScreen(Window& w) {
    QRect r = topLevelWidget(w)->frameGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

std::string shownTitle(Window& w) {
    return topLevelWidget(w)->windowTitle().toUtf8().toStdString();
}

// The first three fields are the frame's close, minimize and maximize hints. The last is false
// when the minimum and maximum sizes are equal, so the size cannot change.
FrameBoxes frameBoxes(Window& w) {
    QWidget* frame = topLevelWidget(w);
    Qt::WindowFlags flags = frame->windowFlags();
    return {flags.testFlag(Qt::WindowCloseButtonHint), flags.testFlag(Qt::WindowMinimizeButtonHint),
            flags.testFlag(Qt::WindowMaximizeButtonHint),
            frame->minimumSize() != frame->maximumSize()};
}

// False also when w has no native window yet.
bool keptAbove(Window& w, Window& below) {
    QWindow* handle = topLevelWidget(w)->windowHandle();
    return handle && handle->transientParent() == topLevelWidget(below)->windowHandle();
}

// True when no modal widget is active, or when w itself is the modal one.
bool takesInput(Window& w) {
    QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == topLevelWidget(w);
}

void closeBox(Window& w) {
    topLevelWidget(w)->close();
}

// Sends only the ShortcutOverride that comes before a key press, not the key itself.
void shortcutCheck(Window& w, char letter) {
    QKeyEvent key(QEvent::ShortcutOverride, Qt::Key_A + (letter - 'A'), Qt::ControlModifier);
    QApplication::sendEvent(contentWidget(w), &key);
}

// Return and Escape go to the top-level widget, not to the focus widget.
void pressReturn(Window& w) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(topLevelWidget(w), &key);
}

void pressEscape(Window& w) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(topLevelWidget(w), &key);
}

// Writes name.png to a screenshots folder under the current directory, making the folder if
// needed, and returns the absolute path.
std::string screenshot(Window& w, const std::string& name) {
    QDir().mkpath("screenshots");
    QString path =
        QDir::current().absoluteFilePath("screenshots/" + QString::fromStdString(name) + ".png");
    topLevelWidget(w)->grab().save(path, "PNG");
    return path.toStdString();
}

} // namespace Gui
