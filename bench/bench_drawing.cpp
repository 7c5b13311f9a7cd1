// Speed of the drawing primitives on a picture the size of the map canvas, beside the floors of
// the same work: a plain fill of the picture's pixels for shapes, a plain copy of them for
// pictures.
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr int32_t Width = 595;
constexpr int32_t Height = 370;
constexpr int64_t Pixels = int64_t{Width} * Height;

Picture& target() {
    static Picture pic(Width, Height);
    return pic;
}

// The floor: the picture's bytes set row by row, as fast as memory allows.
void BM_PlainFill(benchmark::State& state) {
    Picture& pic = target();
    uint8_t value = 0;
    for (auto _ : state) {
        ++value;
        for (int32_t y = 0; y < Height; ++y)
            std::memset(pic.scanLine(y), value, Width * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Pixels * 4);
}
BENCHMARK(BM_PlainFill)->Unit(benchmark::kMicrosecond);

void BM_FillWholePicture(benchmark::State& state) {
    Graphics& g = target().graphics();
    uint32_t value = 0;
    for (auto _ : state) {
        g.setForeColor(++value & 0xffffff);
        g.fillRect(0, 0, Width, Height);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Pixels * 4);
}
BENCHMARK(BM_FillWholePicture)->Unit(benchmark::kMicrosecond);

// The cells of a map grid: 8 x 8 squares.
void BM_FillCells(benchmark::State& state) {
    Graphics& g = target().graphics();
    int64_t cells = 0;
    for (auto _ : state) {
        for (int32_t y = 0; y + 8 <= Height; y += 9)
            for (int32_t x = 0; x + 8 <= Width; x += 9, ++cells) {
                g.setForeColor(static_cast<Color>(x * 31 + y));
                g.fillRect(x, y, 8, 8);
            }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(cells);
}
BENCHMARK(BM_FillCells)->Unit(benchmark::kMicrosecond);

// 1-pixel lines: 0 horizontal, 1 vertical, 2 diagonal, each across the picture.
void BM_Lines(benchmark::State& state) {
    Graphics& g = target().graphics();
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.setForeColor(0x336699);
    const int64_t kind = state.range(0);
    int64_t lines = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < Height; i += 2, ++lines) {
            if (kind == 0)
                g.drawLine(0, i, Width - 1, i);
            else if (kind == 1)
                g.drawLine(i, 0, i, Height - 1);
            else
                g.drawLine(i, 0, i + Height - 1, Height - 1);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(lines);
}
BENCHMARK(BM_Lines)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The grid of a 160 x 160 map: 161 lines each way.
void BM_MapGrid(benchmark::State& state) {
    Graphics& g = target().graphics();
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.setForeColor(0x808080);
    for (auto _ : state) {
        for (int32_t i = 0; i <= 160; ++i) {
            int32_t x = i * (Width - 1) / 160;
            int32_t y = i * (Height - 1) / 160;
            g.drawLine(x, 0, x, Height - 1);
            g.drawLine(0, y, Width - 1, y);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2 * 161);
}
BENCHMARK(BM_MapGrid)->Unit(benchmark::kMicrosecond);

// Frames of the cell size, with pen 1 and pen 2.
void BM_Frames(benchmark::State& state) {
    Graphics& g = target().graphics();
    const int32_t pen = static_cast<int32_t>(state.range(0));
    g.setPenWidth(pen);
    g.setPenHeight(pen);
    g.setForeColor(0xcc0000);
    int64_t frames = 0;
    for (auto _ : state) {
        for (int32_t y = 0; y + 8 <= Height; y += 9)
            for (int32_t x = 0; x + 8 <= Width; x += 9, ++frames)
                g.drawRect(x, y, 8, 8);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(frames);
    g.setPenWidth(1);
    g.setPenHeight(1);
}
BENCHMARK(BM_Frames)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Every pixel of the picture a colour of its own, as a map picture's are.
void paintPattern(Picture& picture) {
    for (int32_t y = 0; y < picture.height(); ++y)
        for (int32_t x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, static_cast<Color>((x * 7 + y * 13) & 0xffffff));
}

// The floor of putting a picture onto another: the same pixels copied row by row.
void BM_PlainCopyOfThePixels(benchmark::State& state) {
    Picture source(Width, Height);
    paintPattern(source);
    Picture& pic = target();
    for (auto _ : state) {
        for (int32_t y = 0; y < Height; ++y)
            std::memcpy(pic.scanLine(y), source.constScanLine(y), Width * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Pixels * 4);
}
BENCHMARK(BM_PlainCopyOfThePixels)->Unit(benchmark::kMicrosecond);

// A map picture of the same size put onto the canvas picture, opaque and with white see-through.
void BM_PictureCopy(benchmark::State& state) {
    Picture source(Width, Height);
    paintPattern(source);
    source.setTransparent(static_cast<int32_t>(state.range(0)));
    Graphics& g = target().graphics();
    for (auto _ : state) {
        g.drawPicture(source, 0, 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Pixels * 4);
}
BENCHMARK(BM_PictureCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole map redraw as the map canvas does it, with cells of s pixels: the overview picture,
// the grid, a deployment dot in every cell, ten victory-location frames and the cursor frame,
// drawn into a fresh picture that is then put onto the canvas's picture.
void BM_MapRedraw(benchmark::State& state) {
    const int32_t s = static_cast<int32_t>(state.range(0));
    const int32_t cellsX = (Width - 1) / s;
    const int32_t cellsY = (Height - 1) / s;
    const int32_t mapW = cellsX * s;
    const int32_t mapH = cellsY * s;
    Picture overview(mapW + 1, mapH + 1);
    paintPattern(overview);
    for (auto _ : state) {
        Picture map(mapW + 1, mapH + 1);
        Graphics& g = map.graphics();
        g.drawPicture(overview, 0, 0);
        g.setPenWidth(1);
        g.setPenHeight(1);
        g.setForeColor(0x555777);
        for (int32_t x = 0; x <= mapW; x += s)
            g.drawLine(x, 0, x, mapH);
        for (int32_t y = 0; y <= mapH; y += s)
            g.drawLine(0, y, mapW, y);
        g.setForeColor(0x0718f3);
        const int32_t d = s / 2 - 3;
        for (int32_t cy = 0; cy < cellsY; ++cy)
            for (int32_t cx = 0; cx < cellsX; ++cx)
                g.fillRect(cx * s + d, cy * s + d, 6, 6);
        g.setPenWidth(3);
        g.setPenHeight(3);
        g.setForeColor(0x1206f7);
        for (int32_t v = 0; v < 10; ++v)
            g.drawRect(v * s + 2, v * s + 2, s - 3, s - 3);
        g.setPenWidth(2);
        g.setPenHeight(2);
        g.setForeColor(0xf6f217);
        g.drawRect(s + 1, s + 1, s - 1, s - 1);
        target().graphics().drawPicture(map, 0, 0);
        benchmark::ClobberMemory();
    }
    state.counters["cells"] = cellsX * cellsY;
}
BENCHMARK(BM_MapRedraw)->Arg(18)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
