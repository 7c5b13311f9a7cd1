#include "platform/CheckBox.h"
#include "platform/ControlImpl.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/TabPanel.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include "support/MeasuredFont.h"
#include "support/WrappedLines.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string Ellipsis = "\u2026";

// One control of each kind that shows a text in a room of its own, at sizes of the forms.
class NarrowWindow : public Window, public WindowInstance<NarrowWindow> {
  public:
    NarrowWindow() {
        WindowLayout l;
        l.width = 400;
        l.height = 400;
        applyLayout(l);
        place(Text, 10, 10, 110, 16, 10);
        place(Popup, 10, 30, 108, 20, 12);
        for (const char* row : {"Neutral (0)", "Allied Deployment (1)"})
            Popup.addRow(row);
        place(Check, 10, 60, 140, 20, 12);
        place(Radio, 10, 90, 140, 20, 12);
        place(Button, 10, 120, 60, 20, 12);
        place(Group, 200, 10, 170, 95, 12, true);
        place(Tabs, 200, 120, 190, 60, 12);
        place(List, 10, 200, 200, 100, 12);
        place(Wrapped, 10, 320, 301, 33, 10);
        Wrapped.setMultiline(true);
        List.setColumnCount(2);
        List.setColumnWidths({60, 100});
    }
    Label Text{*this};
    PopupMenu Popup{*this};
    CheckBox Check{*this};
    RadioButton Radio{*this};
    PushButton Button{*this};
    GroupBox Group{*this};
    TabPanel Tabs{*this};
    ListBox List{*this};
    Label Wrapped{*this};
};

using CutTextTest = AppTest;

// A text too wide for its control shows up to its last whole letter that leaves room for "…",
// as desktop controls show it, never cut through a letter by the control's edge; a text that
// fits shows whole. What code reads back stays the whole text.
TEST_F(CutTextTest, TextTooWideForItsControlEndsWithAnEllipsis) {
    const MeasuredFont measured;
    NarrowWindow& w = NarrowWindow::instance();
    struct Case {
        const char* kind;
        Control& control;
        std::function<void(const std::string&)> show;
        std::function<std::string()> value;
        std::string fits, tooWide;
    };
    const Case cases[] = {
        {"label", w.Text, [&](const std::string& t) { w.Text.setText(t); },
         [&] { return w.Text.text(); }, "Initial Side:", "Date & time of Reinforcements"},
        {"drop-down", w.Popup,
         [&](const std::string& t) { w.Popup.setListIndex(t == "Neutral (0)" ? 0 : 1); },
         [&] { return w.Popup.text(); }, "Neutral (0)", "Allied Deployment (1)"},
        {"check box", w.Check, [&](const std::string& t) { w.Check.setCaption(t); },
         [&] { return w.Check.caption(); }, "Map & team", "Map & team fixed to this map"},
        {"radio button", w.Radio, [&](const std::string& t) { w.Radio.setCaption(t); },
         [&] { return w.Radio.caption(); }, "Victory Locations", "A&&B Deployment Zones"},
        {"push button", w.Button, [&](const std::string& t) { w.Button.setCaption(t); },
         [&] { return w.Button.caption(); }, "Cancel", "Remove Position-Fixing"},
        {"group box", w.Group, [&](const std::string& t) { w.Group.setCaption(t); },
         [&] { return w.Group.caption(); }, "Battle", "Deployment & Edit Modes of the Battle"},
        {"list heading", w.List,
         [&](const std::string& t) {
             w.List.setHeadings({t, "Team"});
         },
         [&] { return w.List.heading(0); }, "Side", "Nationality"},
    };
    for (const Case& c : cases) {
        for (const std::string& text : {c.fits, c.tooWide}) {
            c.show(text);
            const std::vector<Gui::PaintedText> painted = Gui::paintedTexts(c.control);
            ASSERT_FALSE(painted.empty()) << c.kind << ": " << text;
            const Gui::PaintedText& shown = painted.front();
            EXPECT_TRUE(shown.whole) << c.kind << " cuts '" << shown.text << "' at its edge";
            EXPECT_EQ(c.value(), text) << c.kind;
            if (text == c.fits) {
                EXPECT_EQ(shown.text, text) << c.kind;
                continue;
            }
            ASSERT_TRUE(shown.text.ends_with(Ellipsis))
                << c.kind << " shows '" << shown.text << "'";
            const std::string kept = shown.text.substr(0, shown.text.size() - Ellipsis.size());
            EXPECT_FALSE(kept.empty()) << c.kind;
            EXPECT_TRUE(text.starts_with(kept)) << c.kind << " shows '" << shown.text << "'";
        }
    }
}

// Tabs that do not fit side by side share the panel's width; a caption that then does not fit
// its tab ends with "…", and a caption that does stays whole.
TEST_F(CutTextTest, TabCaptionsTooWideForThePanelEndWithAnEllipsis) {
    NarrowWindow& w = NarrowWindow::instance();
    const std::vector<std::string> captions = {"Custom User Battle Setup / Blue Side Setup", "Red"};
    w.Tabs.setCaptions(captions);
    std::vector<std::string> shown;
    for (const Gui::PaintedText& t : Gui::paintedTexts(w.Tabs)) {
        EXPECT_TRUE(t.whole) << "'" << t.text << "' is cut at the panel's edge";
        shown.push_back(t.text);
    }
    ASSERT_EQ(shown.size(), 2u);
    const std::string& cut = shown[0].ends_with(Ellipsis) ? shown[0] : shown[1];
    ASSERT_TRUE(cut.ends_with(Ellipsis)) << shown[0] << " / " << shown[1];
    EXPECT_TRUE(captions[0].starts_with(cut.substr(0, cut.size() - Ellipsis.size()))) << cut;
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Red"), shown.end());
    EXPECT_EQ(w.Tabs.caption(0), captions[0]);
}

// Where Qt itself shows a text whole, however near the edge of its room its last letter ends,
// the control draws it exactly as Qt does; only where Qt would cut a letter of it does the
// control show its last whole letters and "…". Each control is narrowed pixel by pixel, in the
// room the text takes, beside a plain Qt control of its kind with the same text and font. In the
// usual desktop font, and in one whose tails reach below its descent, where Qt would clip them at
// the bottom of a rectangle narrower than the text.
TEST_F(CutTextTest, ATextIsShortenedJustWhereQtWouldCutALetterOfIt) {
    for (const QString& family : {MeasuredFonts::DejaVuSans, MeasuredFonts::FreeSans}) {
        SCOPED_TRACE(family.toStdString());
        const MeasuredFont measured(family);
        NarrowWindow& w = NarrowWindow::instance();
        QWidget plainParent;
        plainParent.setFont(layoutFont(12, false));
        auto* label = new QLabel(&plainParent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* popup = new QComboBox(&plainParent);
        auto* check = new QCheckBox(&plainParent);
        auto* radio = new QRadioButton(&plainParent);
        auto* button = new QPushButton(&plainParent);
        button->setAutoDefault(false);
        auto* group = new QGroupBox(&plainParent);
        auto* list = new QTreeView(&plainParent);
        QStandardItemModel headings(0, 2);
        list->setModel(&headings);
        list->resize(200, 100);

        const std::string text = "Req.-Type";
        const std::string caption = "Map & team";
        w.Text.setText(text);
        label->setText(QString::fromStdString(text));
        w.Popup.addRow(text);
        w.Popup.setListIndex(2);
        popup->addItem(QString::fromStdString(text));
        w.Check.setCaption(caption);
        check->setText(widgetOf<QAbstractButton>(w.Check)->text());
        w.Radio.setCaption(text);
        radio->setText(QString::fromStdString(text));
        w.Button.setCaption(caption);
        button->setText(widgetOf<QAbstractButton>(w.Button)->text());
        w.Group.setCaption(caption);
        group->setTitle(widgetOf<QGroupBox>(w.Group)->title());
        w.List.setHeadings({text, "Team"});
        headings.setHorizontalHeaderLabels({QString::fromStdString(text), "Team"});
        QHeaderView* ownHeading = widgetOf<QTreeView>(w.List)->header();

        struct Case {
            const char* kind;
            QWidget* drawn;
            QWidget* plain;
            std::string whole;
            std::function<void(int)> narrow;
            // Columns of its margin that the text may take beyond where Qt clips it.
            int reach = 0;
        };
        auto sized = [](Control& c, QWidget* plain, int height) {
            return [&c, plain, height](int width) {
                place(c, c.left(), c.top(), width, height, 12);
                plain->resize(width, height);
            };
        };
        const auto widget = [](Control& c) { return c.impl().widget.data(); };
        const Case cases[] = {
            {"label", widget(w.Text), label, text, sized(w.Text, label, 16)},
            {"drop-down", widget(w.Popup), popup, text, sized(w.Popup, popup, 20)},
            {"check box", widget(w.Check), check, caption, sized(w.Check, check, 20)},
            {"radio button", widget(w.Radio), radio, text, sized(w.Radio, radio, 20)},
            {"push button", widget(w.Button), button, caption, sized(w.Button, button, 20)},
            {"group box", widget(w.Group), group, caption, sized(w.Group, group, 60)},
            {"list heading", ownHeading, list->header(), text,
             [&](int width) {
                 w.List.setColumnWidths({width, 100});
                 list->header()->resizeSection(0, width);
             },
             ownHeading->style()->pixelMetric(QStyle::PM_HeaderMargin) - 1},
        };
        for (const Case& c : cases) {
            int wholeWidths = 0, cutWidths = 0, intoMarginWidths = 0;
            for (int width = 20; width <= 120; ++width) {
                SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(width) + " wide");
                c.narrow(width);
                const std::vector<Gui::PaintedText> plain = Gui::paintedTexts(c.plain);
                const std::vector<Gui::PaintedText> own = Gui::paintedTexts(c.drawn);
                ASSERT_FALSE(plain.empty());
                // Not even "…" fits a room that narrow.
                if (own.empty()) {
                    EXPECT_FALSE(plain.front().whole);
                    continue;
                }
                EXPECT_TRUE(own.front().whole) << "'" << own.front().text << "' is cut";
                if (plain.front().whole) {
                    ++wholeWidths;
                    EXPECT_EQ(own.front().text, plain.front().text);
                    const QRect room(0, 0, width, c.plain->height());
                    EXPECT_EQ(c.drawn->grab(room).toImage(), c.plain->grab(room).toImage());
                } else if (c.reach > 0 && own.front().text == c.whole) {
                    // Qt clips a heading at its label's edge, inside the column's margin; letters
                    // that end before the column's edge are drawn whole, as Qt draws them in a
                    // column wide enough for them (up to the shading by the column's edge).
                    ++intoMarginWidths;
                    const QRect column(0, 0, width - 1 - c.reach, c.plain->height());
                    const QImage drawn = c.drawn->grab(column).toImage();
                    c.narrow(2 * width);
                    EXPECT_TRUE(Gui::paintedTexts(c.plain).front().whole);
                    EXPECT_EQ(drawn, c.plain->grab(column).toImage());
                } else {
                    ++cutWidths;
                    EXPECT_TRUE(own.front().text.ends_with(Ellipsis)) << own.front().text;
                }
            }
            EXPECT_GT(wholeWidths, 0) << c.kind;
            EXPECT_GT(cutWidths, 0) << c.kind;
            EXPECT_EQ(intoMarginWidths > 0, c.reach > 0) << c.kind;
        }
        // The next font's window is made anew, in that font.
        w.close();
    }
}

// A wrapping label shows only whole lines, each on the baseline where Qt's wrapping label puts
// it, whatever the font's rounded line spacing says. A text that Qt fits into the label is
// drawn by Qt; a word wider than the label (a path has no spaces) wraps anywhere; where the lines
// run out, the last one that lies whole ends with "…" after as much of the rest as fits. The
// label is as high as Qt needs for a number of lines, and as high as it can be without room for
// one more; its text takes as many lines as fit, or one more, with spaces and without. In the
// usual desktop font, and in one whose leading Qt puts between the lines.
TEST_F(CutTextTest, AWrappingLabelShowsWholeLinesWhereQtPlacesThem) {
    struct Measured {
        QString family;
        // Sizes at which Qt's layout puts lines farther apart than the font's rounded line
        // spacing; at the others, as far.
        std::set<int> apart;
        bool leading;
    };
    const Measured fonts[] = {{MeasuredFonts::DejaVuSans, {9, 10, 13, 14}, false},
                              {MeasuredFonts::LiberationSans, {9, 10, 11, 14}, true}};
    const int width = 301;
    for (const Measured& m : fonts) {
        const MeasuredFont measured(m.family);
        NarrowWindow& w = NarrowWindow::instance();
        QWidget plainParent;
        auto* plain = new QLabel(&plainParent);
        plain->setTextFormat(Qt::PlainText);
        plain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        plain->setWordWrap(true);
        // Qt's own judge of whether a line of the label's width shows whole.
        auto* oneLine = new QLabel(&plainParent);
        oneLine->setTextFormat(Qt::PlainText);
        oneLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        for (int size : {9, 10, 11, 12, 13, 14}) {
            SCOPED_TRACE(m.family.toStdString() + " " + std::to_string(size) + " px");
            const QFont font = layoutFont(size, false);
            plain->setFont(font);
            plain->resize(width, 1000);
            plain->setText(Gui::shortLines(10));
            oneLine->setFont(font);
            oneLine->resize(width, Gui::heightOfLines(font, 1));
            std::vector<double> rows;
            for (const Gui::PaintedText& line : Gui::paintedLines(Gui::paintedTexts(plain)))
                rows.push_back(line.baseline);
            ASSERT_EQ(rows.size(), 10u);
            EXPECT_EQ(rows[1] - rows[0] != QFontMetrics(font).lineSpacing(),
                      m.apart.contains(size));
            EXPECT_EQ(QFontMetricsF(font).leading() > 0, m.leading);
            for (int fit = 2; fit <= 8; ++fit) {
                for (int height :
                     {Gui::heightOfLines(font, fit), Gui::heightOfLines(font, fit + 1) - 1}) {
                    place(w.Wrapped, 10, 10, width, height, size);
                    plain->resize(width, height);
                    for (bool spaces : {true, false}) {
                        for (int lines : {fit, fit + 1}) {
                            const std::string text =
                                Gui::textOfLines(font, width, lines, spaces).toStdString();
                            SCOPED_TRACE(std::to_string(height) + " high, " +
                                         std::to_string(lines) + " lines of '" + text + "'");
                            w.Wrapped.setShownText(text);
                            const std::vector<Gui::PaintedText> shown =
                                Gui::paintedLines(Gui::paintedTexts(w.Wrapped));
                            ASSERT_EQ(shown.size(), static_cast<size_t>(fit));
                            std::string rest = text;
                            for (size_t i = 0; i < shown.size(); ++i) {
                                EXPECT_TRUE(shown[i].whole) << "'" << shown[i].text << "' is cut";
                                EXPECT_EQ(shown[i].baseline, rows[i]) << shown[i].text;
                                if (i + 1 == shown.size())
                                    break;
                                ASSERT_TRUE(rest.starts_with(shown[i].text)) << shown[i].text;
                                rest.erase(0, rest.find_first_not_of(' ', shown[i].text.size()));
                            }
                            if (lines == fit) {
                                EXPECT_EQ(shown.back().text, rest);
                            } else {
                                const std::string& last = shown.back().text;
                                ASSERT_TRUE(last.ends_with(Ellipsis)) << last;
                                const std::string kept =
                                    last.substr(0, last.size() - Ellipsis.size());
                                ASSERT_TRUE(rest.starts_with(kept)) << last;
                                // A letter more would not show whole.
                                oneLine->setText(QString::fromStdString(
                                    rest.substr(0, kept.size() + 1) + Ellipsis));
                                EXPECT_FALSE(Gui::paintedTexts(oneLine).front().whole) << last;
                            }
                            if (spaces && lines == fit) {
                                plain->setText(QString::fromStdString(text));
                                const QRect room(0, 0, width, height);
                                EXPECT_EQ(w.Wrapped.impl().widget->grab(room).toImage(),
                                          plain->grab(room).toImage());
                            }
                        }
                    }
                }
            }
        }
        // The next font's window is made anew, in that font.
        w.close();
    }
}

} // namespace
