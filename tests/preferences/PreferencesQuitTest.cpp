#include "platform/Application.h"
#include "platform/Window.h"
#include "preferences/PreferencesTest.h"

namespace {

// Stands for a window that takes its fields over into the settings when it closes, as the
// Preferences window does; made hidden, as start-up leaves such windows.
class TakeOverAtCloseWindow : public Window {
  public:
    TakeOverAtCloseWindow() {
        WindowLayout l;
        l.visible = false;
        applyLayout(l);
        Zevor = [] { app().gCC2CDTitle = "Taken over at close"; };
    }
};

} // namespace

TEST_F(PreferencesTest, QuitWritesWhatWindowsTakeOverAtTheirClose) {
    Application::setZevor([] { app().Event_Zevor(); });
    auto window = std::make_unique<TakeOverAtCloseWindow>();
    Application::quit();
    EXPECT_TRUE(window->isClosed());
    EXPECT_NE(GameInstallation::readFile(iniHost()).find("CC2-CD-Title = Taken over at close\r\n"),
              std::string::npos);
}
