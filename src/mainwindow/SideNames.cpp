#include "basedata/NationClass.h"
#include "core/App.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Graphics.h"
#include <string>

namespace {

NationPtr nation(size_t index) {
    const std::vector<NationPtr>& nations = app().gMainFourNations;
    return index < nations.size() ? nations[index] : nullptr;
}

// The side button without its left column, its two right columns and its top row, drawn
// opaque. A picture too small to crop leaves the button as it was.
void setSideButton(Canvas& button, const PicturePtr& picture) {
    if (!picture)
        return;
    const int32_t width = picture->width() - 3;
    const int32_t height = picture->height() - 1;
    if (width <= 0 || height <= 0)
        return;
    auto cropped = std::make_shared<Picture>(width, height, 16);
    cropped->graphics().drawPicture(*picture, 0, 0, width, height, 1, 1, width, height);
    cropped->setTransparent(0);
    button.setBackdrop(cropped);
}

void setFirstHeading(ListBox& list, const std::string& text) {
    std::vector<std::string> headings;
    for (int32_t column = 0; column < list.columnCount(); ++column)
        headings.push_back(list.heading(column));
    headings[0] = text;
    list.setHeadings(headings);
}

} // namespace

void WindowRozuruRidiv::InitNationButtonsAndTexts() {
    // Rebuilding the popup's rows leaves no row chosen: the battle's initial side is chosen
    // again afterwards, so that the form keeps showing, and saving keeps, the battle's side.
    const int32_t initialSide = myBattle ? myBattle->SideToUseForInitialSetup : -1;
    if (NationPtr blue = nation(0)) {
        setSideButton(CanvasNationButton[SideBlue], blue->NationButton);
        TabPanelOVM.setCaption(0, "Custom User Battle Setup / " + blue->LongName + " Setup");
        StaticTextAlliedTeams.setText(blue->LongName + " Teams");
        PopupMenuInitialsetup.removeAllRows();
        PopupMenuInitialsetup.addRow("0 - " + blue->LongName + " initial setup");
    }
    if (NationPtr red = nation(3)) {
        setSideButton(CanvasNationButton[SideRed], red->NationButton);
        TabPanelOVM.setCaption(1, red->LongName + " Setup");
        StaticTextAxisTeams.setText(red->LongName + " Teams");
        PopupMenuInitialsetup.addRow("1 - " + red->LongName + " initial setup");
    }
    if (myBattle && initialSide >= 0 && initialSide < PopupMenuInitialsetup.rowCount())
        PopupMenuInitialsetup.setListIndex(initialSide);
    const std::vector<std::string>& texts = app().gUIstrings;
    for (size_t side = 0; side < MaxSides; ++side) {
        if (texts.size() > UIstringSupport) {
            setFirstHeading(ListBoxInfTeams[side], texts[UIstringInfantry]);
            setFirstHeading(ListBoxSupTeams[side], texts[UIstringSupport]);
        }
    }
}
