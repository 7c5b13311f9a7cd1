#pragma once
// Platform-internal: the Qt widgets behind a Window.
#include "platform/Window.h"
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class MenuBarView;
class PushButton;

// The top-level widget: menu bar on top, content area below, and the window's events.
class WindowFrameWidget : public QWidget {
  public:
    explicit WindowFrameWidget(Window& owner);
    Window& owner;
    QWidget* content = nullptr;
    QWidget* menuBarWidget = nullptr;
    int menuHeight() const;
    void placeChildren();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
};

struct Window::Impl {
    WindowFrameWidget* frame = nullptr; // owned here; deleted with the window
    std::unique_ptr<MenuBarView> menuBarView;
    PushButton* defaultButton = nullptr;
    PushButton* cancelButton = nullptr;
    bool settingSize = false;
    bool overModal = false;   // made modal for as long as it is shown over a modal dialog
    QPointer<QWidget> parent; // a dialog's: the window it was opened from
};

// The visible window that was shown or activated last.
Window* frontWindowInOrder();
// Every window that exists, front one last (a copy: closing changes the order).
std::vector<Window*> allWindows();
