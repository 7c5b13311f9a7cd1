#include "core/Startup.h"
#include "core/WindowLoading.h"
#include "fixtures/GameInstallation.h"
#include "platform/ControlImpl.h"
#include "platform/FolderItem.h"
#include "support/AppTest.h"
#include <QEvent>
#include <QWindow>

namespace {

// Follows what the loading box's text label paints, and whether its window was exposed then.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(WindowLoading& box) : box_(box) {
        box.StaticText1.impl().widget->installEventFilter(this);
    }
    std::string paintedText;
    bool paintedExposed = false;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            QWindow* handle = topLevelWidget(box_)->windowHandle();
            paintedText = box_.StaticText1.text();
            paintedExposed = handle && handle->isExposed();
        }
        return false;
    }

  private:
    WindowLoading& box_;
};

using LoadingBoxTest = AppTest;

// Each load asks for its missing file first thing, so what the box shows at each file dialog
// is what it shows when that load starts.
TEST_F(LoadingBoxTest, BoxIsExposedAndPaintedWithItsNewTextBeforeEachLoadStarts) {
    GameInstallation install;
    WindowLoading& box = WindowLoading::instance();
    PaintWatch watch(box);
    // Per load: the label's text, the text it last painted, and whether that was on screen.
    std::vector<std::string> atLoads;
    scripted().onFileDialog = [&](const FileDialogRequest& r) {
        if (r.title.rfind("Select CC2", 0) == 0)
            atLoads.push_back(box.StaticText1.text() + " | " + watch.paintedText + " | " +
                              (watch.paintedExposed ? "exposed" : "not exposed"));
    };
    scripted().answerFileDialog(FolderItem::fromHostPath(install.installHost()));
    for (int i = 0; i < 3; ++i)
        scripted().answerFileDialog(nullptr);
    Startup();

    std::vector<std::string> expected;
    for (std::string text : {"Loading:  CC2 files 'Teams' & 'TeamDesc'...",
                             "Loading:  CC2 file 'Gadget0'...", "Loading:  CC2 file 'Batnames'..."})
        expected.push_back(text + " | " + text + " | exposed");
    EXPECT_EQ(atLoads, expected);
}

} // namespace
