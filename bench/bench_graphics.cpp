// Speed of the graphics readers: each that opens a file beside a plain read of that file, the
// decoding of bytes already in memory beside a memcpy of them, the resampling beside a copy of
// the pixels it makes.
#include "basedata/TeamClass.h"
#include "common/CopyReference.h"
#include "common/PlainRead.h"
#include "core/App.h"
#include "fixtures/GameInstallation.h"
#include "fixtures/GraphicsWriters.h"
#include "graphics/GamePicture.h"
#include "platform/ScriptedHost.h"
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr int32_t IconWidth = 48;
constexpr int32_t IconHeight = 40;
constexpr int64_t IconBytes = 2 * IconWidth * IconHeight;
// Flags, side buttons and team icons: the entries the reader decodes.
constexpr int64_t DecodedPictures = 4 + 4 + 151;
// The largest overview map a battle can have.
constexpr int32_t MapSide = 4096;
constexpr int64_t MapBytes = 2 * MapSide * MapSide;
// The canvas side of the largest grid: 160 mega-tiles of 2 pixels.
constexpr int32_t GridSide = 320;

GameInstallation& game() {
    static GameInstallation g;
    return g;
}

void freshApp() {
    setHost(std::make_unique<ScriptedHost>());
    createApp();
    app().InitDefaultSettings();
    app().InitGlobalCCProperties();
}

const std::string& mapPath() {
    static const std::string path = [] {
        std::string p = game().graphicsMapsHost() + "/OVMap100";
        OVMapFile file{MapSide, MapSide, pixelsOf(MapSide, MapSide, [](int x, int y) {
                           return (x * 7 + y * 13) & 0xffff;
                       })};
        GameInstallation::writeFile(p, file.bytes());
        return p;
    }();
    return path;
}

const std::string& archivePath() {
    static const std::string path = [] {
        std::string p = game().graphicsHost() + "/Gadget0";
        GadgetWriter archive(2000);
        for (int32_t e = 0; e < 2000; ++e)
            archive.addPicture(
                e, IconWidth, IconHeight,
                pixelsOf(IconWidth, IconHeight, [e](int x, int y) { return e + x + y; }));
        GameInstallation::writeFile(p, archive.bytes());
        return p;
    }();
    return path;
}

void plainRead(benchmark::State& state, const std::string& file) {
    const std::string files[] = {file};
    size_t bytes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bytes = plainReadOfFiles(files));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

void BM_GadgetArchive(benchmark::State& state) {
    archivePath();
    freshApp();
    for (auto _ : state) {
        app().LoadCC2GadgetFile(2, 0);
        benchmark::DoNotOptimize(app().gTeams[150]->LargeIcon);
    }
    state.SetBytesProcessed(state.iterations() * DecodedPictures * IconBytes);
}
BENCHMARK(BM_GadgetArchive)->Unit(benchmark::kMicrosecond);

// The whole archive read in one piece: the reader reads only the table and its 159 pictures.
void BM_GadgetArchivePlainRead(benchmark::State& state) {
    plainRead(state, archivePath());
}
BENCHMARK(BM_GadgetArchivePlainRead)->Unit(benchmark::kMicrosecond);

// The whole picture made: every pixel decoded.
void BM_OverviewMap(benchmark::State& state) {
    freshApp();
    const FolderItemPtr file = FolderItem::fromHostPath(mapPath());
    for (auto _ : state) {
        PicturePtr picture = app().LoadOVMGraphics(file, 2);
        benchmark::DoNotOptimize(picture->constScanLine(0));
    }
    state.SetBytesProcessed(state.iterations() * MapBytes);
}
BENCHMARK(BM_OverviewMap)->Unit(benchmark::kMicrosecond);

// What the main window does with it: the map loaded and scaled to the grid's size on the canvas.
void BM_OverviewMapScaledToTheGrid(benchmark::State& state) {
    freshApp();
    const FolderItemPtr file = FolderItem::fromHostPath(mapPath());
    for (auto _ : state) {
        PicturePtr scaled =
            app().CreateOVMfromPicture(app().LoadOVMGraphics(file, 2), GridSide, GridSide);
        benchmark::DoNotOptimize(scaled->constScanLine(0));
    }
    state.SetBytesProcessed(state.iterations() * MapBytes);
}
BENCHMARK(BM_OverviewMapScaledToTheGrid)->Unit(benchmark::kMicrosecond);

// The pixel rows alone: an open stream and a picture made beforehand.
void BM_OverviewMapPixelRows(benchmark::State& state) {
    freshApp();
    auto stream = BinaryStream::open(*FolderItem::fromHostPath(mapPath()));
    auto picture = std::make_shared<Picture>(MapSide, MapSide);
    for (auto _ : state) {
        stream->setPosition(16);
        app().ReadRGBsurface16(*stream, picture, true, true);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * MapBytes);
}
BENCHMARK(BM_OverviewMapPixelRows)->Unit(benchmark::kMicrosecond);

// The colour decoding alone: pixel bytes already in memory, picture made beforehand.
void BM_OverviewMapDecodeOnly(benchmark::State& state) {
    const std::string bytes = GameInstallation::readFile(mapPath()).substr(16);
    const auto* pixels = reinterpret_cast<const unsigned char*>(bytes.data());
    auto picture = std::make_shared<Picture>(MapSide, MapSide);
    for (auto _ : state) {
        for (int32_t y = 0; y < MapSide; ++y)
            GamePicture::decodeRow(GamePicture::ColourRule::Surface, pixels + 2 * MapSide * y,
                                   MapSide, false, picture->scanLine(y));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * MapBytes);
}
BENCHMARK(BM_OverviewMapDecodeOnly)->Unit(benchmark::kMicrosecond);

void BM_OverviewMapPlainRead(benchmark::State& state) {
    plainRead(state, mapPath());
}
BENCHMARK(BM_OverviewMapPlainRead)->Unit(benchmark::kMicrosecond);

// The reference of the decoding alone: the pixel bytes copied once.
void BM_OverviewMapMemcpy(benchmark::State& state) {
    copyReference(state, std::string(static_cast<size_t>(MapBytes), '\x5a'));
}
BENCHMARK(BM_OverviewMapMemcpy)->Unit(benchmark::kMicrosecond);

void BM_Resampling(benchmark::State& state) {
    freshApp();
    PicturePtr map = app().LoadOVMGraphics(FolderItem::fromHostPath(mapPath()), 2);
    benchmark::DoNotOptimize(map->constScanLine(0));
    for (auto _ : state) {
        PicturePtr scaled = app().CreateOVMfromPicture(map, GridSide, GridSide);
        benchmark::DoNotOptimize(scaled);
    }
    state.SetBytesProcessed(state.iterations() * 4 * GridSide * GridSide);
}
BENCHMARK(BM_Resampling)->Unit(benchmark::kMicrosecond);

void BM_ResamplingMemcpy(benchmark::State& state) {
    copyReference(state, std::string(size_t{4} * GridSide * GridSide, '\x5a'));
}
BENCHMARK(BM_ResamplingMemcpy)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
