#include "platform/ControlImpl.h"
#include "platform/Window.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include <QApplication>
#include <QWidget>

namespace {

class LaidOutWindow : public Window {
  public:
    explicit LaidOutWindow(WindowFrame frame, int32_t width = 120, int32_t height = 80,
                           WindowPlacement placement = WindowPlacement::Default) {
        WindowLayout l;
        l.frame = frame;
        l.placement = placement;
        l.width = width;
        l.height = height;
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

// "Go back to the main window" from windows shown over a dialog that the main window opened:
// the main window comes forward, but the dialog keeps the input and the windows over it stay
// open, out of its way, until it is finished; then they take input again and the main window
// is an ordinary window.
TEST_F(WindowModalityTest, WindowShownUnderItsOpenDialogLeavesTheInputToTheDialog) {
    LaidOutWindow main(WindowFrame::Document);
    LaidOutWindow dialog(WindowFrame::MovableModal);
    LaidOutWindow help(WindowFrame::Document);
    LaidOutWindow preferences(WindowFrame::Document);
    main.show();
    dialog.show();
    help.show();
    preferences.show();
    ASSERT_TRUE(Gui::takesInput(preferences));

    main.show();
    EXPECT_TRUE(Gui::takesInput(dialog));
    EXPECT_FALSE(Gui::takesInput(main));
    EXPECT_FALSE(topLevelWidget(main)->isModal());
    for (LaidOutWindow* over : {&help, &preferences}) {
        EXPECT_TRUE(over->visible());
        EXPECT_FALSE(Gui::takesInput(*over));
    }

    help.show();
    EXPECT_TRUE(Gui::takesInput(help)) << "shown over the dialog again";
    help.hide();
    dialog.hide();
    for (LaidOutWindow* w : {&main, &preferences})
        EXPECT_TRUE(Gui::takesInput(*w));
    help.show();
    EXPECT_FALSE(topLevelWidget(help)->isModal());
}

// A dialog belongs to the window in front when it is shown: the window system keeps it above
// that window, and one placed over its parent stands centred over it. Dialogs carry the same
// boxes in their title bar as every window here.
TEST_F(WindowModalityTest, DialogBelongsToTheWindowItIsOpenedFromAndIsPlacedAsItsLayoutSays) {
    LaidOutWindow main(WindowFrame::Document, 700, 500);
    topLevelWidget(main)->move(40, 30);
    main.show();
    for (WindowPlacement placement : {WindowPlacement::OverParent, WindowPlacement::Default}) {
        LaidOutWindow dialog(WindowFrame::MovableModal, 300, 100, placement);
        topLevelWidget(dialog)->move(5, 6);
        dialog.show();
        EXPECT_TRUE(Gui::keptAbove(dialog, main));
        Gui::Box over = Gui::frameOnScreen(main);
        Gui::Box placed = Gui::frameOnScreen(dialog);
        if (placement == WindowPlacement::OverParent) {
            EXPECT_EQ(placed.x, over.x + (over.width - placed.width) / 2);
            EXPECT_EQ(placed.y, over.y + (over.height - placed.height) / 2);
        } else {
            EXPECT_EQ(placed.x, 5);
            EXPECT_EQ(placed.y, 6);
        }
        Gui::FrameBoxes boxes = Gui::frameBoxes(dialog);
        EXPECT_TRUE(boxes.close && boxes.minimise && boxes.maximise && boxes.resizable);
        dialog.hide();
    }
}

} // namespace
