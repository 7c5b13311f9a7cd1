#pragma once
#include "platform/Color.h"
#include "platform/Picture.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Control;
class MenuItem;
using MenuItemPtr = std::shared_ptr<MenuItem>;

enum class WindowFrame {
    Document,     // title bar with close, minimise and maximise boxes
    MovableModal, // a dialog that blocks the other windows but not the code that shows it
    PlainBox,     // no title bar and no window controls
};

enum class WindowPlacement {
    Default,    // where the system puts it
    OverParent, // centred over the window it is opened from
};

// What a window is made from.
struct WindowLayout {
    std::string title;
    int32_t width = 300;
    int32_t height = 300;
    int32_t minWidth = 64;
    int32_t minHeight = 64;
    int32_t maxWidth = 32000;
    int32_t maxHeight = 32000;
    bool resizable = true;
    WindowFrame frame = WindowFrame::Document;
    WindowPlacement placement = WindowPlacement::Default;
    bool hasBackColor = false;
    Color backColor = rgb(255, 255, 255);
    bool visible = true;
};

// A top-level window with its controls and menu bar. Sizes are those of the content area,
// below the menu bar.
class Window {
  public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The title is text for the user, UTF-8, in which a path keeps its letters (HostText).
    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    int32_t width() const;
    int32_t height() const;
    // Kept within the minimum and maximum size; raises Resized when the size changes.
    void setSize(int32_t width, int32_t height);
    int32_t minWidth() const { return layout_.minWidth; }
    int32_t minHeight() const { return layout_.minHeight; }
    int32_t maxWidth() const { return layout_.maxWidth; }
    int32_t maxHeight() const { return layout_.maxHeight; }
    WindowFrame frame() const { return layout_.frame; }

    bool visible() const;
    // Visible and in front of the other windows. A movable modal dialog belongs to the window in
    // front when it is shown from hidden, and stays above it. While a dialog is open, a window
    // shown goes above the dialog, so that it can be used and closed; but the window the dialog
    // belongs to comes in front of the others under the dialog, which keeps the input, and the
    // windows shown over the dialog stay open behind it.
    void show();
    void hide();
    // Raises Zevor once and ends the window; a second close does nothing. Closing cannot be
    // refused. A window that is one class's instance stops being it: the next use makes a new one.
    void close();
    bool isClosed() const { return closed_; }

    void setMenuBar(const MenuItemPtr& bar);
    const MenuItemPtr& menuBar() const { return menuBar_; }

    // Menu commands of this window, found by item name; they win over the application's.
    using MenuHandler = std::function<bool(int32_t index)>;
    void addMenuHandler(const std::string& itemName, std::function<bool()> handler);
    void addIndexedMenuHandler(const std::string& itemName, MenuHandler handler);
    const MenuHandler* menuHandler(const std::string& itemName) const;

    // Tab moves the keyboard focus through these controls in this order; the others keep the
    // order in which they were made.
    void setFocusOrder(const std::vector<Control*>& order);

    void setBusyCursor(bool busy);
    // Puts the window on screen as it is now, so new texts show while work goes on: a window
    // just shown is first waited for until the system has exposed it, then it is repainted.
    void refreshNow();
    // The content area as it is drawn now (screenshots, tests).
    PicturePtr snapshot();

    std::function<void()> Open;
    std::function<void()> Zevor;
    std::function<void()> Resized;
    std::function<void()> EnableMenuItems;

    // Ends every window at once without close events, and frees windows closed before.
    static void destroyAll();
    // Frees the windows that were closed; runs by itself once control is back in the event loop.
    static void freeClosed();

    struct Impl;
    Impl& impl() { return *impl_; }

  protected:
    Window();
    // Title, sizes, frame and background of the layout; shown later when it says visible.
    void applyLayout(const WindowLayout& layout);

  private:
    // Sizes the top-level widget around a content area of that size below the menu bar.
    void fitFrame(int32_t contentWidth, int32_t contentHeight);
    template <class W> friend class WindowInstance;
    // Runs Open once every control exists, then shows the window when its layout says so.
    void finishMaking();
    void setInstanceEnd(std::function<std::unique_ptr<Window>()> release);
    void userResized();
    void joinModalStack();
    void leaveModalStack();
    void takeParent();
    bool ownsAnOpenDialog() const;
    void comeBackUnderDialogs();
    friend struct WindowEvents;

    std::unique_ptr<Impl> impl_;
    WindowLayout layout_;
    std::string title_;
    MenuItemPtr menuBar_;
    std::map<std::string, MenuHandler> menuHandlers_;
    std::function<std::unique_ptr<Window>()> releaseInstance_;
    int32_t reportedWidth_ = 0;
    int32_t reportedHeight_ = 0;
    bool made_ = false;
    bool closing_ = false;
    bool closed_ = false;
};

// The one implicit instance of a window class W: made from its layout on first use, ended by
// closing, made afresh by the next use.
template <class W> class WindowInstance {
  public:
    static W& instance() {
        if (!slot()) {
            slot().reset(new W);
            W* made = slot().get();
            made->setInstanceEnd([]() -> std::unique_ptr<Window> { return std::move(slot()); });
            made->finishMaking();
            return *made;
        }
        return *slot();
    }
    // Whether an instance exists, shown or hidden, without making one.
    static bool exists() { return slot() != nullptr; }

  private:
    static std::unique_ptr<W>& slot() {
        static std::unique_ptr<W> current;
        return current;
    }
};
