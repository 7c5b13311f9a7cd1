/*
 * Builds the demo's graphics archive. Each picture is drawn with QPainter onto an RGB32 image
 * filled with Paper, converted to 16-bit pixels and stored under its entry number in a
 * GadgetWriter. archive() sizes the writer, fills the four flag entries, the two side buttons and
 * one icon per team type, then returns the writer's bytes. A team icon's shape comes from the
 * prefix of the team's short description, and its colour from the team's nationality. Team numbers
 * past the end of the fixture list pass a null row and get the default drawing. The drawing
 * helpers share only the size constants and the two colours declared here.
 */
#include "DemoGadget.h"
#include "DemoDrawing.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/GraphicsWriters.h"
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <numbers>

namespace DemoGadget {

namespace {

constexpr int FirstFlag = 97;
constexpr int AlliesButton = 335;
constexpr int AxisButton = 336;
constexpr int FirstTeamIcon = 567;
constexpr int TeamTypes = 151;
// The writer must hold entries up to the last team icon: 567 + 151 = 718 entries, so the last
// icon, team 150, lands on entry 717.
constexpr int EntryCount = FirstTeamIcon + TeamTypes;

// flag() places its canton, stars and cross at fixed pixel positions that assume the 30 x 20 size,
// so changing these moves those details out of proportion.
constexpr int FlagWidth = 30;
constexpr int FlagHeight = 20;
constexpr int ButtonWidth = 115;
constexpr int ButtonHeight = 25;
constexpr int IconWidth = 44;
constexpr int IconHeight = 25;

// Nearly white: pure white would be drawn transparent by the editor.
const QColor Paper(240, 240, 236);
const QColor Ink(25, 25, 25);

// Every picture starts opaque and filled with Paper, so any area the callback leaves untouched
// shows the nearly white background.
QImage draw(int width, int height, const std::function<void(QPainter&)>& paint) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return image;
}

// Works in double coordinates so that a band count that does not divide the size still covers the
// whole flag, e.g. 3 bands over 20 pixels are 6.67 pixels high each.
void bands(QPainter& p, const std::vector<QColor>& colours, bool horizontal) {
    const int n = static_cast<int>(colours.size());
    for (int i = 0; i < n; ++i) {
        if (horizontal)
            p.fillRect(QRectF(0, FlagHeight * i / double(n), FlagWidth, FlagHeight / double(n)),
                       colours[static_cast<size_t>(i)]);
        else
            p.fillRect(QRectF(FlagWidth * i / double(n), 0, FlagWidth / double(n), FlagHeight),
                       colours[static_cast<size_t>(i)]);
    }
}

// Flags of the nations 0 to 3 of the editor's default nation table: US, BR, PO, GE.
QImage flag(int nation) {
    return draw(FlagWidth, FlagHeight, [nation](QPainter& p) {
        const QColor red(190, 30, 40), blue(30, 50, 120);
        switch (nation) {
        case 0: // stripes with a blue canton and a few stars
            // Seven red stripes, each half of a seventh high (1.43 pixels) and starting every 2.86
            // pixels, leave Paper between them, giving 14 alternating stripes under the 13 x 11
            // canton.
            for (int i = 0; i < 7; ++i)
                p.fillRect(QRectF(0, i * FlagHeight / 7.0, FlagWidth, FlagHeight / 14.0), red);
            p.fillRect(QRectF(0, 0, 13, 11), blue);
            // Six dots in two rows of three, at x 2, 6 and 10 and y 2 and 7, all inside the
            // canton.
            for (int i = 0; i < 6; ++i)
                p.fillRect(QRectF(2 + (i % 3) * 4, 2 + (i / 3) * 5, 2, 2), Paper);
            break;
        case 1: // a red cross on white over blue
            // A Paper cross 6 pixels wide under a red cross 3 wide; both are centred on x 15 and y
            // 10 (12 + 3 and 7 + 3), so a Paper edge of 1.5 pixels shows on each side.
            p.fillRect(0, 0, FlagWidth, FlagHeight, blue);
            p.fillRect(QRectF(0, 7, FlagWidth, 6), Paper);
            p.fillRect(QRectF(12, 0, 6, FlagHeight), Paper);
            p.fillRect(QRectF(0, 8.5, FlagWidth, 3), red);
            p.fillRect(QRectF(13.5, 0, 3, FlagHeight), red);
            break;
        case 2:
            bands(p, {Paper, QColor(210, 20, 50)}, true);
            break;
        default:
            bands(p, {Ink, Paper, QColor(200, 20, 20)}, true);
            break;
        }
        // The frame is drawn last so that it covers every flag's edge; the size minus one keeps
        // the one-pixel outline inside the image.
        p.setPen(QPen(Ink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, FlagWidth - 1, FlagHeight - 1);
    });
}

// Ten points, 36 degrees apart and starting straight up at -90 degrees, alternate between radius r
// and 0.4 r, giving a five-pointed star filled with Paper and no outline.
void star(QPainter& p, QPointF c, double r) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double d = i % 2 ? r * 0.4 : r;
        const QPointF at = c + QPointF(d * std::cos(a), d * std::sin(a));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    p.fillPath(path, Paper);
}

QImage sideButton(bool allies) {
    return draw(ButtonWidth, ButtonHeight, [allies](QPainter& p) {
        const QColor face = allies ? QColor(85, 105, 55) : QColor(95, 100, 105);
        p.setPen(QPen(Ink, 1));
        p.setBrush(face);
        p.drawRoundedRect(QRectF(0.5, 0.5, ButtonWidth - 1, ButtonHeight - 1), 4, 4);
        const QPointF emblem(16, 12.5);
        // A Paper disc of radius 9 covered by a face-coloured disc of radius 7.5 leaves a
        // 1.5-pixel ring around the star.
        if (allies) {
            p.setBrush(Paper);
            p.drawEllipse(emblem, 9, 9);
            p.setBrush(face);
            p.drawEllipse(emblem, 7.5, 7.5);
            star(p, emblem, 7);
        } else {
            // A Paper cross 18 by 6 under an Ink cross 16 by 4 leaves a one-pixel Paper border
            // around the dark cross.
            p.fillRect(QRectF(emblem.x() - 9, emblem.y() - 3, 18, 6), Paper);
            p.fillRect(QRectF(emblem.x() - 3, emblem.y() - 9, 6, 18), Paper);
            p.fillRect(QRectF(emblem.x() - 8, emblem.y() - 2, 16, 4), Ink);
            p.fillRect(QRectF(emblem.x() - 2, emblem.y() - 8, 4, 16), Ink);
        }
        QFont font("DejaVu Sans");
        font.setPixelSize(13);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Paper);
        p.drawText(QRectF(30, 0, ButtonWidth - 34, ButtonHeight), Qt::AlignCenter,
                   allies ? "ALLIES" : "AXIS");
    });
}

// BR and CA share one colour; any other code, including the empty one used for a missing team row,
// gets the blue-grey default.
QColor uniform(const std::string& nationality) {
    if (nationality == "US")
        return {120, 125, 75};
    if (nationality == "BR" || nationality == "CA")
        return {150, 135, 90};
    if (nationality == "PO")
        return {110, 115, 80};
    if (nationality == "GE")
        return {120, 125, 120};
    return {105, 120, 140};
}

// A figure centred on x, about 17 pixels tall: head at y 6, body from 9 to 17, legs from 17 to 23,
// in a darker shade of the cloth, with a rifle line pointing up to the right.
void soldier(QPainter& p, double x, const QColor& cloth) {
    p.setPen(Qt::NoPen);
    p.setBrush(cloth.darker(160));
    p.drawEllipse(QPointF(x, 6), 2.6, 2.6);
    p.drawRoundedRect(QRectF(x - 2.5, 9, 5, 8), 1.5, 1.5);
    p.drawRect(QRectF(x - 2.3, 17, 1.8, 6));
    p.drawRect(QRectF(x + 0.5, 17, 1.8, 6));
    p.setPen(QPen(Ink, 1.2));
    p.drawLine(QPointF(x + 2, 10), QPointF(x + 6, 5)); // rifle
}

// The barrel starts at x 26, so the medium tank's 14-pixel barrel reaches x 40 of the 44-pixel
// icon; without tracks, three wheels stand at x 10, 20 and 30.
void vehicle(QPainter& p, const QColor& paint, bool turret, bool tracks, double barrel) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(paint.darker(130));
    p.drawRoundedRect(QRectF(5, 10, 32, 9), 2, 2);
    if (turret) {
        p.drawRoundedRect(QRectF(14, 5, 12, 6), 2, 2);
        p.setPen(QPen(Ink, 2));
        p.drawLine(QPointF(26, 7.5), QPointF(26 + barrel, 7.5));
        p.setPen(QPen(Ink, 1));
    }
    p.setBrush(QColor(45, 45, 45));
    if (tracks) {
        p.drawRoundedRect(QRectF(4, 18, 34, 5), 2.5, 2.5);
    } else {
        for (double x : {10.0, 20.0, 30.0})
            p.drawEllipse(QPointF(x, 20.5), 3, 3);
    }
}

// The barrel rises from the pivot at (16, 16) by the elevation: a mortar's 9 by 12 points steeply
// up, while an AT gun's 20 by 2 lies nearly flat.
void gun(QPainter& p, double barrel, double elevation) {
    p.setPen(QPen(Ink, 2.2));
    p.drawLine(QPointF(16, 16), QPointF(16 + barrel, 16 - elevation));
    p.setPen(QPen(Ink, 1.2));
    p.drawLine(QPointF(16, 16), QPointF(8, 22));
    p.drawLine(QPointF(16, 16), QPointF(12, 23));
    p.setBrush(QColor(45, 45, 45));
    p.drawEllipse(QPointF(18, 19), 3.5, 3.5);
}

QImage teamIcon(const BaseDataWriters::TeamRow* team) {
    const std::string kind = team ? team->shortDescription : "";
    const QColor cloth = uniform(team ? team->nationality : "");
    return draw(IconWidth, IconHeight, [&](QPainter& p) {
        p.fillRect(0, 0, IconWidth, IconHeight, cloth.lighter(150));
        // rfind from position 0 can only match at the start, so is() tests a prefix; the first
        // prefix that matches, in the order below, decides the drawing.
        auto is = [&kind](const char* k) { return kind.rfind(k, 0) == 0; };
        if (is("Medium Tank"))
            vehicle(p, cloth, true, true, 14);
        else if (is("Light Tank"))
            vehicle(p, cloth, true, true, 7);
        else if (is("Armoured Car"))
            vehicle(p, cloth, true, false, 6);
        else if (is("AT Gun"))
            gun(p, 20, 2);
        else if (is("Mortar"))
            gun(p, 9, 12);
        else if (is("MG")) {
            soldier(p, 12, cloth);
            gun(p, 14, 1);
        } else {
            // HQ and Sniper draw one man, Scout two and anything unmatched three; 11 pixels apart,
            // three men stand at x 10, 21 and 32.
            const int men = is("HQ") || is("Sniper") ? 1 : is("Scout") ? 2 : 3;
            for (int i = 0; i < men; ++i)
                soldier(p, 10 + i * 11, cloth);
        }
        p.setPen(QPen(Ink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, IconWidth - 1, IconHeight - 1);
    });
}

void add(GadgetWriter& gadget, int entry, const QImage& image) {
    gadget.addPicture(entry, image.width(), image.height(), DemoDrawing::pixels16(image));
}

} // namespace

// Icons take the fixture row with the same index; if fullSizeTeams() holds fewer than TeamTypes
// rows, the remaining icon entries still get a picture (three soldiers in the default colour)
// rather than staying empty.
std::string archive() {
    GadgetWriter gadget(EntryCount);
    for (int nation = 0; nation < 4; ++nation)
        add(gadget, FirstFlag + nation, flag(nation));
    add(gadget, AlliesButton, sideButton(true));
    add(gadget, AxisButton, sideButton(false));
    const std::vector<BaseDataWriters::TeamRow> teams = BaseDataWriters::fullSizeTeams();
    for (int t = 0; t < TeamTypes; ++t)
        add(gadget, FirstTeamIcon + t,
            teamIcon(t < static_cast<int>(teams.size()) ? &teams[static_cast<size_t>(t)]
                                                        : nullptr));
    return gadget.bytes();
}

} // namespace DemoGadget
