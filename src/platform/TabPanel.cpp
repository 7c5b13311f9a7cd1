#include "platform/TabPanel.h"
#include "platform/ControlImpl.h"
#include <QFrame>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabBar>

namespace {

// Tabs on top of a framed page area; the controls of the pages lie over it.
class TabPanelWidget : public QWidget {
  public:
    TabPanelWidget() : tabs(new QTabBar(this)), page(new QFrame(this)) {
        page->setFrameShape(QFrame::StyledPanel);
        tabs->setDrawBase(false);
        tabs->setExpanding(false);
        // The layouts place many tabs in narrow panels: compact tabs, all of them in view.
        tabs->setUsesScrollButtons(false);
        // Captions too wide for the panel shrink to the room there is and end with "…", rather
        // than run past the panel's edge and be cut through a letter.
        tabs->setElideMode(Qt::ElideRight);
        tabs->setStyleSheet(
            "QTabBar::tab { padding: 3px 6px; border: 1px solid #a0a0a0; border-bottom: none;"
            " border-top-left-radius: 3px; border-top-right-radius: 3px; background: #e0e0e0; }"
            "QTabBar::tab:selected { background: #fafafa; }");
    }
    void place() {
        int h = tabs->sizeHint().height();
        tabs->setGeometry(0, 0, width(), h);
        page->setGeometry(0, h - 1, width(), std::max(0, height() - h + 1));
    }
    QTabBar* tabs;
    QFrame* page;

  protected:
    void resizeEvent(QResizeEvent*) override { place(); }
};

TabPanelWidget* panel(const Control& c) {
    return widgetOf<TabPanelWidget>(c);
}

} // namespace

TabPanel::TabPanel(Window& window, int32_t index) : Control(window, index) {
    auto* w = new TabPanelWidget;
    QObject::connect(w->tabs, &QTabBar::currentChanged, [this](int page) { setValue(page); });
    impl().widget = w;
    attach();
}

void TabPanel::setCaptions(const std::vector<std::string>& captions) {
    QTabBar* tabs = panel(*this)->tabs;
    QSignalBlocker quiet(tabs);
    while (tabs->count() > 0)
        tabs->removeTab(0);
    for (const std::string& c : captions)
        tabs->addTab(latin1(c).replace("&", "&&"));
    value_ = std::clamp(value_, 0, std::max(0, tabs->count() - 1));
    tabs->setCurrentIndex(value_);
    panel(*this)->place();
    updateShown();
}

int32_t TabPanel::pageCount() const {
    return panel(*this)->tabs->count();
}

std::string TabPanel::caption(int32_t page) const {
    return toBytes(panel(*this)->tabs->tabText(page).replace("&&", "&"));
}

void TabPanel::setCaption(int32_t page, const std::string& text) {
    panel(*this)->tabs->setTabText(page, latin1(text).replace("&", "&&"));
}

void TabPanel::setValue(int32_t page) {
    if (page < 0 || page >= pageCount() || page == value_)
        return;
    value_ = page;
    {
        QSignalBlocker quiet(panel(*this)->tabs);
        panel(*this)->tabs->setCurrentIndex(page);
    }
    updateShown();
    if (Change)
        Change();
}

void TabPanel::applyFont() {
    Control::applyFont();
    panel(*this)->tabs->setFont(layoutFont(textSize(), bold()));
    panel(*this)->place();
}
