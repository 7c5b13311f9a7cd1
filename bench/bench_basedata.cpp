#include "core/App.h"
#include "core/FileTypes.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/GameInstallation.h"
#include "platform/ScriptedHost.h"
#include <benchmark/benchmark.h>

namespace {

// One full-size installation for all runs.
GameInstallation& installation() {
    static GameInstallation install = [] {
        FileTypes::_Initialize();
        setHost(std::make_unique<ScriptedHost>());
        return GameInstallation();
    }();
    static bool written = [] {
        BaseDataWriters::writeFullSizeBaseData(install);
        return true;
    }();
    (void)written;
    return install;
}

// What start-up does with the base data: fresh tables, then Teams, TeamDesc and Batnames.
void BM_LoadBaseData(benchmark::State& state) {
    installation();
    for (auto _ : state) {
        createApp();
        app().InitDefaultSettings();
        app().InitGlobalCCProperties();
        app().LoadCC2FileTeams();
        app().LoadCC2FileBatnames();
        benchmark::DoNotOptimize(app().gBatNames);
    }
}
BENCHMARK(BM_LoadBaseData)->Unit(benchmark::kMicrosecond);

// The reference: the same three files' bytes read in one piece each.
void BM_PlainReadOfTheSameFiles(benchmark::State& state) {
    const GameInstallation& install = installation();
    for (auto _ : state) {
        size_t total = 0;
        for (const char* name : {"Teams", "TeamDesc", "Batnames"}) {
            FolderItemPtr file = FolderItem::fromHostPath(install.baseHost() + "/" + name);
            std::unique_ptr<BinaryStream> stream = BinaryStream::open(*file);
            total += stream->read(stream->length()).size();
            stream->close();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainReadOfTheSameFiles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
