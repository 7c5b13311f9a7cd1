#pragma once
#include <QColor>
#include <QImage>
#include <cstdint>
#include <vector>

// Pictures are drawn with Qt and stored in the game's 16-bit pixels: bit 15 unused, then five
// bits each of red, green and blue.
namespace DemoDrawing {

inline uint16_t pixel16(QRgb c) {
    return static_cast<uint16_t>(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) |
                                 (qBlue(c) >> 3));
}

inline std::vector<uint16_t> pixels16(const QImage& image) {
    std::vector<uint16_t> out;
    out.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(pixel16(image.pixel(x, y)));
    return out;
}

// A small repeatable random source, so that every demo looks the same.
class Random {
  public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    // 0 .. n - 1
    int next(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
    }

  private:
    uint32_t state_;
};

} // namespace DemoDrawing
