#pragma once
#include "platform/Color.h"
#include "platform/Picture.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Window;
class TabPanel;

enum class TextAlign { Default, Left, Center, Right };

// A control of a window. Positions are in the window's content coordinates, also for controls
// that lie inside a group box, rectangle or tab page; such a parent shows, hides, enables and
// disables the controls inside it, and a control on a tab page shows only while its page does.
class Control {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Window& window() const { return window_; }
    // Position in its control array, -1 for a control that belongs to none.
    int32_t index() const { return index_; }

    int32_t left() const;
    int32_t top() const;
    int32_t width() const;
    int32_t height() const;
    void setLeft(int32_t v);
    void setTop(int32_t v);
    void setWidth(int32_t v);
    void setHeight(int32_t v);
    void setBounds(int32_t left, int32_t top, int32_t width, int32_t height);

    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Shown on screen: visible itself, inside a shown parent, on the selected page.
    bool isShown() const;
    bool isEnabledInParents() const;

    const std::string& helpTag() const { return helpTag_; }
    void setHelpTag(const std::string& text);

    // Font size in pixels of the layouts (0: the system's size), bold, text colour.
    int32_t textSize() const { return textSize_; }
    void setTextSize(int32_t size);
    bool bold() const { return bold_; }
    void setBold(bool on);
    Color textColor() const { return textColor_; }
    void setTextColor(Color c);

    // The control as it is drawn now (screenshots, tests).
    PicturePtr snapshot();
    // Draws the control as it shows into the top left corner of a picture that is kept from
    // one drawing to the next, as the screen's is (benchmarks).
    void drawInto(Picture& target);

    // Places the control inside a group box or rectangle, or on page `page` of a tab panel.
    void setParent(Control& parent);
    void setParent(TabPanel& panel, int32_t page);
    Control* parentControl() const { return parent_; }
    int32_t parentPage() const { return page_; }

    // Mouse events shared by the kinds that raise them (labels, canvases, group boxes).
    // A MouseDown handler that returns true keeps the press: drags then reach MouseDrag.
    std::function<bool(int32_t x, int32_t y)> MouseDown;
    std::function<void(int32_t x, int32_t y)> MouseDrag;
    std::function<void(int32_t x, int32_t y)> MouseUp;
    std::function<void(int32_t x, int32_t y)> MouseMove;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

    struct Impl;
    Impl& impl() { return *impl_; }

  protected:
    Control(Window& window, int32_t index);
    // Called by each kind once it has put its widget into impl().
    void attach();
    virtual void applyFont();
    void updateShown();
    void updateEnabled();

  private:
    friend class TabPanel;
    void addChild(Control* c);
    void removeChild(Control* c);
    void raiseWithChildren();

    Window& window_;
    int32_t index_;
    std::unique_ptr<Impl> impl_;
    Control* parent_ = nullptr;
    int32_t page_ = -1;
    std::vector<Control*> children_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string helpTag_;
    int32_t textSize_ = 0;
    bool bold_ = false;
    Color textColor_ = 0;
};

// Puts a control of a form where its layout says: bounds in window coordinates, text size in
// pixels (0 for the standard size) and boldness.
void place(Control& c, int32_t left, int32_t top, int32_t width, int32_t height,
           int32_t textSize = 0, bool bold = false);
