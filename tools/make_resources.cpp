// Draws the program's picture resources into the folder given as the only argument.
#include "FlagDescriptions.h"
#include "HelpTexts.h"
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>
#include <cstdio>

namespace {

// drawPart gives positions as fractions of these sides, so a flag's parts scale with its size.
constexpr int FlagWidth = 30;
constexpr int FlagHeight = 20;

// The top byte is set to 0xff so that every colour is opaque; rgb holds 0xRRGGBB.
QColor colourOf(uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(0xff000000u | rgb));
}

// Ten vertices alternate between radius r and 0.4 r, 36 degrees apart, starting straight up, which
// makes a five-pointed star.
QPolygonF starPolygon(double cx, double cy, double r) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        double radius = i % 2 == 0 ? r : r * 0.4;
        double angle = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    return star;
}

// Each part needs at least one colour, and Stripes needs two. It begins by clearing the pen, so a
// Saltire's pen does not reach the next part. Fields a to d mean different things for each shape.
void drawPart(QPainter& p, const FlagDescriptions::Part& part, double w, double h) {
    using S = FlagDescriptions::Shape;
    const auto& colours = part.colours;
    p.setPen(Qt::NoPen);
    p.setBrush(colourOf(colours.front()));
    switch (part.shape) {
    case S::HorizontalBands:
        for (size_t i = 0; i < colours.size(); ++i) {
            p.setBrush(colourOf(colours[i]));
            p.drawRect(QRectF(0, h * i / colours.size(), w, h / colours.size()));
        }
        break;
    case S::VerticalBands:
        for (size_t i = 0; i < colours.size(); ++i) {
            p.setBrush(colourOf(colours[i]));
            p.drawRect(QRectF(w * i / colours.size(), 0, w / colours.size(), h));
        }
        break;
    // a holds the stripe count, and the first two colours alternate. Each stripe is half a pixel
    // taller, so it overlaps the one drawn after it. With 13 stripes on 20 pixels each is about
    // 1.54 pixels high.
    case S::Stripes: {
        int n = static_cast<int>(part.a);
        for (int i = 0; i < n; ++i) {
            p.setBrush(colourOf(colours[static_cast<size_t>(i % 2)]));
            p.drawRect(QRectF(0, h * i / n, w, h / n + 0.5));
        }
        break;
    }
    case S::Box:
        // a, b give the top-left corner and c, d the bottom-right one, as fractions.
        p.drawRect(QRectF(part.a * w, part.b * h, (part.c - part.a) * w, (part.d - part.b) * h));
        break;
    case S::Disc:
        // Both radii are c times the height, so the disc stays round on a 3:2 flag.
        p.drawEllipse(QPointF(part.a * w, part.b * h), part.c * h, part.c * h);
        break;
    case S::Cross: {
        // a and b place the arms' centre lines, and c sets their thickness as a fraction of the
        // height.
        double t = part.c * h;
        p.drawRect(QRectF(part.a * w - t / 2, 0, t, h));
        p.drawRect(QRectF(0, part.b * h - t / 2, w, t));
        break;
    }
    case S::Saltire: {
        // A pen c times the height wide draws both diagonals from corner to corner.
        QPen pen(colourOf(colours.front()), part.c * h);
        p.setPen(pen);
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(0, h), QPointF(w, 0));
        break;
    }
    case S::HoistTriangle:
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(part.a * w, h / 2), QPointF(0, h)}));
        break;
    case S::Diamond: {
        // The same fraction a insets the diamond from all four edges.
        double ix = part.a * w, iy = part.a * h;
        p.drawPolygon(QPolygonF({QPointF(w / 2, iy), QPointF(w - ix, h / 2), QPointF(w / 2, h - iy),
                                 QPointF(ix, h / 2)}));
        break;
    }
    case S::Star:
        p.drawPolygon(starPolygon(part.a * w, part.b * h, part.c * h));
        break;
    case S::Dots: {
        // A grid of c columns and d rows of dots with radius 0.8, centred in cells that fill the
        // area from (2%, 4%) to (a w, b h).
        int cols = static_cast<int>(part.c), rows = static_cast<int>(part.d);
        double x0 = 0.02 * w, y0 = 0.04 * h;
        double dx = (part.a * w - x0) / cols, dy = (part.b * h - y0) / rows;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                p.drawEllipse(QPointF(x0 + dx * (c + 0.5), y0 + dy * (r + 0.5)), 0.8, 0.8);
        break;
    }
    }
}

// Parts are drawn in order, later over earlier, on white. The border is drawn unantialiased so
// that its 1-pixel line lands on the outermost pixels.
QImage flag(const FlagDescriptions::Flag& f) {
    QImage img(FlagWidth, FlagHeight, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& part : f.parts)
        drawPart(p, part, FlagWidth, FlagHeight);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(0, 0, FlagWidth - 1, FlagHeight - 1);
    return img;
}

QFont font(int pixelSize, bool bold) {
    // A size in pixels keeps text the same size in the pictures on any screen.
    QFont f("DejaVu Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QImage sideButton(const QString& caption, QColor top, QColor bottom) {
    QImage img(112, 24, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(bottom.darker(150), 1));
    // The half-pixel offset puts the 1-pixel outline on whole pixels inside the 112 x 24 image.
    p.drawRoundedRect(QRectF(0.5, 0.5, 111, 23), 6, 6);
    p.setPen(Qt::white);
    p.setFont(font(13, true));
    p.drawText(QRect(0, 0, 112, 24), Qt::AlignCenter, caption);
    return img;
}

// A transparent 128-pixel square holding a rounded green field with a faint grid 14 pixels apart,
// a pale V and a dot at each of its upper ends.
QImage programIcon() {
    QImage img(128, 128, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(96, 128, 72));
    p.setPen(QPen(QColor(40, 56, 30), 4));
    p.drawRoundedRect(QRectF(6, 6, 116, 116), 18, 18);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (int i = 1; i < 8; ++i) {
        p.drawLine(QPointF(8 + i * 14, 8), QPointF(8 + i * 14, 120));
        p.drawLine(QPointF(8, 8 + i * 14), QPointF(120, 8 + i * 14));
    }
    p.setPen(QPen(QColor(250, 240, 200), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(30, 32), QPointF(64, 100), QPointF(98, 32)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(98, 32), 9, 9);
    p.setBrush(QColor(40, 70, 170));
    p.drawEllipse(QPointF(30, 32), 9, 9);
    return img;
}

QImage attentionIcon() {
    QImage img(44, 25, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 200, 20));
    p.setPen(QPen(QColor(60, 50, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(QPolygonF({QPointF(22, 1.5), QPointF(34, 23), QPointF(10, 23)}));
    p.setPen(Qt::black);
    p.setFont(font(15, true));
    p.drawText(QRect(10, 5, 24, 19), Qt::AlignHCenter | Qt::AlignBottom, "!");
    return img;
}

// Screens under 200 pixels high get smaller margins and fonts. Each paragraph is placed below the
// area the previous one actually used, as reported by drawText, plus a gap of 6 or 7 pixels.
QImage helpScreen(const HelpTexts::Screen& s) {
    QImage img(s.width, s.height, QImage::Format_ARGB32);
    img.fill(QColor(252, 250, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    bool small = s.height < 200;
    int margin = small ? 8 : 14;
    p.setPen(QColor(40, 60, 110));
    p.setFont(font(small ? 13 : 17, true));
    QRect titleRect(margin, margin - 4, s.width - 2 * margin, small ? 18 : 24);
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(s.title));
    p.drawLine(margin, titleRect.bottom() + 2, s.width - margin, titleRect.bottom() + 2);
    p.setPen(QColor(25, 25, 25));
    p.setFont(font(small ? 11 : 12, false));
    int y = titleRect.bottom() + 8;
    for (const char* paragraph : s.paragraphs) {
        QRect area(margin, y, s.width - 2 * margin, s.height - y - 4);
        QRect used;
        p.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                   QString::fromLatin1(paragraph), &used);
        y = used.bottom() + (small ? 6 : 7);
    }
    return img;
}

// The image is written in PNG format, though the file name ends in ".pic".
bool save(const QImage& img, const QDir& dir, const QString& name) {
    if (img.save(dir.filePath(name + ".pic"), "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name + ".pic")));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is constructed so that no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_resources <folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath creates the folder and any missing parents; it succeeds when the folder already
    // exists.
    if (!dir.mkpath("."))
        return 1;
    // The && chain, and the ok && in the loops below, stop saving after the first failed file.
    bool ok = save(attentionIcon(), dir, "AttentionIcon") &&
              save(programIcon(), dir, "VorthaneIcon") &&
              save(sideButton("Allies", QColor(70, 110, 210), QColor(25, 50, 130)), dir,
                   "AlliesButton") &&
              save(sideButton("Axis", QColor(215, 70, 60), QColor(130, 25, 20)), dir, "AxisButton");
    for (const auto& f : FlagDescriptions::all())
        ok = ok && save(flag(f), dir, f.name);
    for (const auto& s : HelpTexts::all())
        ok = ok && save(helpScreen(s), dir, s.name);
    return ok ? 0 : 1;
}
