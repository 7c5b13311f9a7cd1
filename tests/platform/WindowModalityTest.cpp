#include "platform/ControlImpl.h"
#include "platform/Window.h"
#include "support/AppTest.h"
#include <QApplication>
#include <QWidget>

namespace {

class LaidOutWindow : public Window {
  public:
    explicit LaidOutWindow(WindowFrame frame) {
        WindowLayout l;
        l.frame = frame;
        l.width = 120;
        l.height = 80;
        l.visible = false;
        applyLayout(l);
    }
};

using WindowModalityTest = AppTest;

// The help a dialog's Help button opens must take input while the dialog stays open, and be
// an ordinary window again once it is gone.
TEST_F(WindowModalityTest, WindowShownOverAModalDialogTakesInputUntilHidden) {
    LaidOutWindow dialog(WindowFrame::MovableModal);
    LaidOutWindow help(WindowFrame::Document);
    dialog.show();
    help.show();
    EXPECT_EQ(QApplication::activeModalWidget(), topLevelWidget(help));
    help.hide();
    EXPECT_EQ(QApplication::activeModalWidget(), topLevelWidget(dialog));
    dialog.hide();
    help.show();
    EXPECT_FALSE(topLevelWidget(help)->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
