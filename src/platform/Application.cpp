/*
 * Keeps the application's menu bar, its named menu handlers and its event callbacks in one
 * function-local State, and dispatches chosen menu items. choose tries the front window's handler,
 * then the application's, then falls back to Quit and to Edit commands on the focused line edit.
 * noteMouseDown records each mouse-down so that isContextualClick can answer while it is handled.
 * quit guards against re-entry, closes all windows and leaves the Qt event loop.
 */
#include "platform/Application.h"
#include "platform/ControlImpl.h"
#include "platform/MenuItem.h"
#include "platform/WindowImpl.h"
#include <QApplication>
#include <QLineEdit>
#include <utility>
#include <vector>

namespace {

struct State {
    MenuItemPtr menuBar;
    // In the order of registration; registering a name again replaces its handler in place.
    std::vector<std::pair<std::string, Window::MenuHandler>> handlers;
    std::function<void()> enableMenuItems;
    std::function<void()> zevor;
    bool contextualClick = false;
    bool quitting = false;
};

// The State is created on first use; reset replaces its contents, not the object.
State& state() {
    static State s;
    return s;
}

// Enables each item marked for automatic enabling, depth first through all submenus; unmarked
// items keep their state.
void autoEnable(MenuItem& item) {
    if (item.autoEnable())
        item.setEnabled(true);
    for (size_t i = 0; i < item.count(); ++i)
        autoEnable(*item.item(i));
}

// The standard Edit commands that no handler of the system takes act on the text field that has
// the keyboard focus in the window, as their shortcuts typed into the field do.
bool editFocusedField(Window* front, const std::string& itemName) {
    QWidget* top = front ? topLevelWidget(*front) : nullptr;
    auto* field = top ? qobject_cast<QLineEdit*>(top->focusWidget()) : nullptr;
    if (!field)
        return false;
    // Only these five names are handled, and EditClear only when text is selected; anything else
    // returns false.
    if (itemName == "EditUndo")
        field->undo();
    else if (itemName == "EditCut")
        field->cut();
    else if (itemName == "EditCopy")
        field->copy();
    else if (itemName == "EditPaste")
        field->paste();
    else if (itemName == "EditClear" && field->hasSelectedText())
        field->del();
    else
        return false;
    return true;
}

void registerHandler(const std::string& itemName, Window::MenuHandler handler) {
    for (auto& [name, registered] : state().handlers) {
        if (name == itemName) {
            registered = std::move(handler);
            return;
        }
    }
    state().handlers.emplace_back(itemName, std::move(handler));
}

} // namespace

void noteMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // The right button or a held Ctrl counts as contextual; the flag holds until the next
    // mouse-down.
    state().contextualClick = button == Qt::RightButton || modifiers.testFlag(Qt::ControlModifier);
}

namespace Application {

void setMenuBar(const MenuItemPtr& bar) {
    state().menuBar = bar;
}
const MenuItemPtr& menuBar() {
    return state().menuBar;
}

void addMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    // The plain handler is wrapped so that it ignores the item's index and fits the single handler
    // type.
    registerHandler(itemName, [h = std::move(handler)](int32_t) { return h(); });
}

void addIndexedMenuHandler(const std::string& itemName, Window::MenuHandler handler) {
    registerHandler(itemName, std::move(handler));
}

// The pointer points into the handler vector, so registering a new name can reallocate the vector
// and leave the pointer dangling.
const Window::MenuHandler* menuHandler(const std::string& itemName) {
    for (const auto& [name, handler] : state().handlers)
        if (name == itemName)
            return &handler;
    return nullptr;
}

std::vector<std::string> menuHandlerNames() {
    std::vector<std::string> names;
    for (const auto& entry : state().handlers)
        names.push_back(entry.first);
    return names;
}

void setEnableMenuItems(std::function<void()> handler) {
    state().enableMenuItems = std::move(handler);
}
void setZevor(std::function<void()> handler) {
    state().zevor = std::move(handler);
}

Window* frontWindow() {
    return frontWindowInOrder();
}

bool choose(Window* front, const MenuItem& item) {
    const Window::MenuHandler* handler = front ? front->menuHandler(item.name()) : nullptr;
    if (!handler)
        handler = menuHandler(item.name());
    if (handler) {
        // A copy: the handler may close the window that holds it.
        Window::MenuHandler run = *handler;
        run(item.index());
        return true;
    }
    if (item.kind() == MenuItem::Kind::Quit) {
        quit();
        return true;
    }
    return editFocusedField(front, item.name());
}

bool choose(const MenuItem& item) {
    return choose(frontWindow(), item);
}

void enableMenuItems(Window* front) {
    // The front window's own menu bar is used when it has one; otherwise the application's bar is
    // enabled.
    MenuItemPtr bar = front && front->menuBar() ? front->menuBar() : state().menuBar;
    if (bar)
        autoEnable(*bar);
    if (front && front->EnableMenuItems)
        front->EnableMenuItems();
    if (state().enableMenuItems)
        state().enableMenuItems();
}

bool isContextualClick() {
    return state().contextualClick;
}

void quit() {
    // Closing the main window quits as well, so quit can be re-entered from a close event.
    if (state().quitting)
        return;
    state().quitting = true;
    // Windows are closed before the close event runs and before the event loop is left.
    for (Window* w : allWindows())
        w->close();
    if (state().zevor)
        state().zevor();
    QCoreApplication::quit();
}

void reset() {
    // This also clears the quitting flag, so quit can run again after a reset.
    state() = State();
}

} // namespace Application
