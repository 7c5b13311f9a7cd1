/*
 * Turns the twelve plans into map layouts and paints each layout's overview picture. all() builds
 * the layouts once, numbered 100 to 210 by position, and keeps them in a static vector.
 * overviewPixels() paints fields, hill, woods, village, river and roads in that order over a grass
 * fill, so later layers cover earlier ones, and then converts the picture to 16-bit pixels. One
 * Random, seeded from the layout, is shared by the fields, woods and village, so the drawing order
 * fixes every random value and a map always looks the same.
 */
#include "DemoMaps.h"
#include "DemoDrawing.h"
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace DemoMaps {

namespace {

constexpr int32_t T = PixelsPerTile;

struct Plan {
    const char* place;
    int32_t width;
    int32_t height;
};

// A plan's position k sets its map number to 100 + 10 k and its seed to k + 3, so inserting or
// reordering plans renumbers and repaints every later map.
constexpr Plan Plans[] = {{"Korvenbeek", 20, 20}, {"Dunmere", 30, 25},    {"Haldersloot", 24, 20},
                          {"Brecken", 28, 24},    {"Oostwald", 20, 20},   {"Tessendijk", 32, 22},
                          {"Velmaar", 26, 26},    {"Grobbelink", 30, 25}, {"Ranstede", 22, 18},
                          {"Wissenburg", 36, 28}, {"Elsterhoek", 20, 20}, {"Mooreveld", 28, 20}};

// The river's offset from its row, column by column: a slow meander.
constexpr int32_t Meander[] = {0, 0, 1, 1, 1, 0, 0, -1, -1, -1};

// Example for k = 1, Dunmere 30 x 25: riverRow 10, roadColumn 15 + (1 % 3 - 1) * 3 = 15, roadRow
// 10 + max(3, 6) = 16, farm (6, 8), woods (7, 17), hill (24, 8), seed 4; k % 3 shifts the road
// column by -3, 0 or +3.
Layout layoutOf(int32_t k, const Plan& plan) {
    Layout m;
    m.number = 100 + 10 * k;
    m.place = plan.place;
    m.width = plan.width;
    m.height = plan.height;
    m.riverRow = plan.height * 2 / 5;
    m.roadColumn = plan.width / 2 + (k % 3 - 1) * 3;
    m.roadRow = m.riverRow + std::max(3, plan.height / 4);
    m.farm = {plan.width / 5, m.riverRow - 2};
    m.woods = {plan.width / 4, m.roadRow + 1};
    m.hill = {plan.width * 4 / 5, m.riverRow - 2};
    m.seed = static_cast<uint32_t>(k + 3);
    return m;
}

// Example: tile 2 covers pixels 48 to 71, and its centre is 60.
QPointF centre(Tile t) {
    return {t.x * T + T / 2.0, t.y * T + T / 2.0};
}

// Covers the map in bands 2 to 3 tiles high, split into fields 2 to 4 tiles wide in random crop
// colours; the last field of a band may run past the picture edge, where the painter clips it.
void drawFields(QPainter& p, const Layout& m, DemoDrawing::Random& random) {
    const QColor crops[] = {{110, 160, 70}, {150, 185, 90}, {215, 195, 110},
                            {150, 115, 75}, {175, 165, 95}, {125, 170, 85}};
    p.setPen(QPen(QColor(55, 95, 40), 2));
    for (int32_t y = 0; y < m.height;) {
        const int32_t rows = 2 + random.next(2);
        for (int32_t x = 0; x < m.width;) {
            const int32_t columns = 2 + random.next(3);
            p.setBrush(crops[random.next(6)]);
            p.drawRect(x * T, y * T, columns * T, rows * T);
            x += columns;
        }
        y += rows;
    }
}

// Scatters 28 trees over a box 5 tiles wide and 3 high around the woods tile (offsets -60 to 59
// and -36 to 35 pixels), with radii from 0.4 to 0.79 tiles.
void drawWoods(QPainter& p, const Layout& m, DemoDrawing::Random& random) {
    const QPointF c = centre(m.woods);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 28; ++i) {
        const QPointF at = c + QPointF(random.next(5 * T) - 2.5 * T, random.next(3 * T) - 1.5 * T);
        const double r = T * (0.4 + random.next(40) / 100.0);
        p.setBrush(QColor(40 + random.next(20), 95 + random.next(25), 40));
        p.drawEllipse(at, r, r);
    }
}

// Ellipse radii are 3, 2.3, 1.6 and 0.9 tiles wide and 0.7 of that high, drawn largest first and
// each paler, so the smaller rings stay visible on top.
void drawHill(QPainter& p, const Layout& m) {
    const QPointF c = centre(m.hill);
    const QColor shades[] = {{150, 150, 90}, {165, 160, 100}, {180, 170, 115}, {195, 180, 130}};
    p.setPen(QPen(QColor(120, 100, 70), 1));
    for (int ring = 0; ring < 4; ++ring) {
        p.setBrush(shades[ring]);
        const double rx = T * (3.0 - 0.7 * ring);
        p.drawEllipse(c, rx, rx * 0.7);
    }
}

// The path starts one tile left of the picture and ends one tile right, so the round caps fall
// outside it. Each cubic has control points half a tile out horizontally, so the line leaves and
// enters every tile centre level. It is stroked twice: a wide green bank, then the narrower blue
// water.
void drawRiver(QPainter& p, const Layout& m) {
    QPainterPath river(QPointF(-T, centre({0, m.riverRowAt(0)}).y()));
    QPointF previous = river.currentPosition();
    for (int32_t x = 0; x < m.width; ++x) {
        const QPointF here = centre({x, m.riverRowAt(x)});
        river.cubicTo(previous + QPointF(T / 2.0, 0), here - QPointF(T / 2.0, 0), here);
        previous = here;
    }
    river.lineTo(m.width * T + T, previous.y());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 155, 95), T * 0.95, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    p.setPen(QPen(QColor(60, 105, 185), T * 0.65, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
}

void drawRoad(QPainter& p, QPointF from, QPointF to, double width) {
    p.setPen(QPen(QColor(115, 95, 75), width + 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(200, 180, 135), width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
}

// The north-south road spans the full height and the east-west road the full width, both through
// the crossroads. A narrower track runs from just right of the farm to the north-south road along
// the farm's row. The bridge deck is drawn here, after the river, so it covers the water on the
// bridge tile.
void drawRoads(QPainter& p, const Layout& m) {
    const double x = centre(m.crossroads()).x();
    const double y = centre(m.crossroads()).y();
    drawRoad(p, {x, 0}, {x, double(m.height * T)}, T * 0.3);
    drawRoad(p, {0, y}, {double(m.width * T), y}, T * 0.3);
    const QPointF farm = centre(m.farm);
    drawRoad(p, farm + QPointF(T * 0.3, 0), {x, farm.y()}, T * 0.18);
    // The bridge: a deck across the river with dark parapets.
    const QPointF b = centre(m.bridge());
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(150, 150, 145));
    p.drawRect(QRectF(b.x() - T * 0.3, b.y() - T * 0.75, T * 0.6, T * 1.5));
}

void drawHouse(QPainter& p, QPointF at, double w, double h, QColor roof) {
    p.setPen(QPen(QColor(50, 40, 35), 1));
    p.setBrush(roof);
    p.drawRect(QRectF(at.x() - w / 2, at.y() - h / 2, w, h));
}

// Each house sits 0.55 tiles plus 0 to 35 pixels from the crossroads centre in both directions.
// With a half-width of 0.225 tiles, a house edge stays at least about 7.8 pixels off each road's
// centre line.
void drawVillage(QPainter& p, const Layout& m, DemoDrawing::Random& random) {
    const QPointF c = centre(m.crossroads());
    const QColor roofs[] = {{165, 65, 50}, {140, 55, 45}, {120, 110, 100}, {175, 90, 60}};
    // Houses in the four corners of the crossroads, set back from the roads.
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Quarter 0 is up-left, 1 up-right, 2 down-left and 3 down-right; y grows downwards.
        const double sx = quarter % 2 ? 1 : -1;
        const double sy = quarter / 2 ? 1 : -1;
        for (int i = 0; i < 4; ++i) {
            const QPointF at = c + QPointF(sx * (T * 0.55 + random.next(T * 3 / 2)),
                                           sy * (T * 0.55 + random.next(T * 3 / 2)));
            drawHouse(p, at, T * 0.45, T * 0.35, roofs[random.next(4)]);
        }
    }
    // The church: nave and tower.
    const QPointF church = centre(m.church());
    drawHouse(p, church, T * 0.9, T * 0.4, QColor(130, 130, 135));
    drawHouse(p, church + QPointF(-T * 0.45, 0), T * 0.3, T * 0.3, QColor(95, 95, 100));
    const QPointF farm = centre(m.farm);
    drawHouse(p, farm + QPointF(0, -T * 0.4), T * 0.6, T * 0.35, roofs[0]);
    drawHouse(p, farm + QPointF(0, T * 0.4), T * 0.7, T * 0.3, QColor(150, 120, 80));
    drawHouse(p, farm + QPointF(-T * 0.45, 0), T * 0.25, T * 0.55, QColor(150, 120, 80));
}

} // namespace

// Adding the seed makes each map start at a different point of the ten-step meander: with seed 3,
// column 0 reads Meander[3] = 1, so the river lies one row below riverRow there.
int32_t Layout::riverRowAt(int32_t column) const {
    const auto n = static_cast<int32_t>(std::size(Meander));
    return riverRow + Meander[(column + static_cast<int32_t>(seed)) % n];
}

// The lambda runs only once, on the first call; every later call returns a reference to the same
// vector.
const std::vector<Layout>& all() {
    static const std::vector<Layout> maps = [] {
        std::vector<Layout> out;
        int32_t k = 0;
        for (const Plan& plan : Plans)
            out.push_back(layoutOf(k++, plan));
        return out;
    }();
    return maps;
}

std::vector<uint16_t> overviewPixels(const Layout& m) {
    QImage image(m.width * T, m.height * T, QImage::Format_RGB32);
    image.fill(QColor(120, 165, 80));
    DemoDrawing::Random random(m.seed);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawFields(p, m, random);
        drawHill(p, m);
        drawWoods(p, m, random);
        drawVillage(p, m, random);
        drawRiver(p, m);
        drawRoads(p, m);
    }
    return DemoDrawing::pixels16(image);
}

} // namespace DemoMaps
