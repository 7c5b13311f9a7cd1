#include "basedata/TeamClass.h"
#include "core/App.h"
#include "core/Startup.h"
#include "core/Text.h"
#include "platform/Picture.h"
#include "platform/ScriptedHost.h"
#include "requisitionmodel/PoolColumns.h"
#include "requisitionwindow/WindowRequisition.h"
#include "support/RememberedInstallation.h"
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// Start-up on the full-size installation (150 team types with their icons) makes the
// requisition window with its collapsed pool.
WindowRequisition& window() {
    static GameInstallation install;
    static bool started = [] {
        writeRememberedInstallation(install);
        setHost(std::make_unique<ScriptedHost>());
        Startup();
        return true;
    }();
    (void)started;
    return WindowRequisition::instance();
}

bool isGroup(const ListBox& pool, int32_t row) {
    return pool.cell(row, PoolColumnClass).rfind(' ', 0) == 0;
}

// Every group opened one after the other, as the user opens them from the top.
void expandEveryGroup(ListBox& pool) {
    for (int32_t r = 0; r < pool.rowCount(); ++r)
        if (isGroup(pool, r))
            pool.setExpanded(r, true);
}

void collapseAll(WindowRequisition& w) {
    for (int32_t r = 0; r < w.ListBoxPool.rowCount(); ++r)
        w.ListBoxPool.setExpanded(r, false);
}

// The group row with the most team types.
int32_t largestGroup(WindowRequisition& w) {
    ListBox& pool = w.ListBoxPool;
    int32_t best = 0;
    int32_t bestSize = -1;
    for (int32_t r = 0; r < pool.rowCount(); ++r) {
        pool.setExpanded(r, true);
        int32_t size = 0;
        while (r + size + 1 < pool.rowCount() && !isGroup(pool, r + size + 1))
            ++size;
        pool.setExpanded(r, false);
        if (size > bestSize) {
            best = r;
            bestSize = size;
        }
    }
    return best;
}

// Every group opened one after the other, each opening sorting the list as the user sees it.
void BM_ExpandEveryGroup(benchmark::State& state) {
    WindowRequisition& w = window();
    ListBox& pool = w.ListBoxPool;
    collapseAll(w);
    const int32_t groups = pool.rowCount();
    for (auto _ : state) {
        state.PauseTiming();
        collapseAll(w);
        state.ResumeTiming();
        expandEveryGroup(pool);
        benchmark::DoNotOptimize(pool.rowCount());
    }
    state.counters["groups"] = groups;
    state.counters["rows"] = pool.rowCount();
}
BENCHMARK(BM_ExpandEveryGroup)->Unit(benchmark::kMicrosecond);

// Opening the largest group and drawing the list as it then shows.
void BM_ExpandLargestGroupAndPaintTheList(benchmark::State& state) {
    WindowRequisition& w = window();
    collapseAll(w);
    const int32_t largest = largestGroup(w);
    const int32_t groups = w.ListBoxPool.rowCount();
    w.show();
    for (auto _ : state) {
        state.PauseTiming();
        collapseAll(w);
        state.ResumeTiming();
        w.ListBoxPool.setExpanded(largest, true);
        PicturePtr shown = w.ListBoxPool.snapshot();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["teams"] = w.ListBoxPool.rowCount() - groups;
    w.hide();
}
BENCHMARK(BM_ExpandLargestGroupAndPaintTheList)->Unit(benchmark::kMicrosecond);

// What the user sees when opening every group one after the other: each opening sorts the list,
// then the list is drawn as it then shows, into a picture kept as the screen's is.
void BM_ExpandEveryGroupAndDrawTheList(benchmark::State& state) {
    WindowRequisition& w = window();
    ListBox& pool = w.ListBoxPool;
    collapseAll(w);
    w.show();
    Picture screen(pool.width(), pool.height());
    for (auto _ : state) {
        state.PauseTiming();
        collapseAll(w);
        state.ResumeTiming();
        expandEveryGroup(pool);
        pool.drawInto(screen);
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = pool.rowCount();
    w.hide();
}
BENCHMARK(BM_ExpandEveryGroupAndDrawTheList)->Unit(benchmark::kMicrosecond);

// The drawing alone: the list with every group open, drawn as it shows.
void BM_DrawTheOpenList(benchmark::State& state) {
    WindowRequisition& w = window();
    ListBox& pool = w.ListBoxPool;
    collapseAll(w);
    expandEveryGroup(pool);
    w.show();
    Picture screen(pool.width(), pool.height());
    for (auto _ : state) {
        pool.drawInto(screen);
        benchmark::ClobberMemory();
    }
    w.hide();
}
BENCHMARK(BM_DrawTheOpenList)->Unit(benchmark::kMicrosecond);

// The reference: for every group, a plain walk over the team table that picks the group's
// team types and orders them by their value text, without any list.
void BM_PlainWalkOverTheTeamTable(benchmark::State& state) {
    WindowRequisition& w = window();
    collapseAll(w);
    struct Key {
        std::string nationality, style, reqType;
    };
    std::vector<Key> keys;
    const ListBox& pool = w.ListBoxPool;
    for (int32_t r = 0; r < pool.rowCount(); ++r)
        keys.push_back({pool.cell(r, PoolColumnNationality), pool.cell(r, PoolColumnStyle),
                        pool.cell(r, PoolColumnReqType)});
    App& a = app();
    for (auto _ : state) {
        size_t rows = 0;
        for (const Key& k : keys) {
            std::vector<std::pair<std::string, const TeamClass*>> picked;
            for (int32_t i = 0; i <= a.gTeamsMax; ++i) {
                const TeamClass* t = a.gTeams[static_cast<size_t>(i)].get();
                if (t && Text::equalsIgnoreCase(k.nationality, t->Nationality) &&
                    k.style == std::to_string(t->Style) && k.reqType == std::to_string(t->ReqType))
                    picked.emplace_back(a.gmSpaceFormat(t->Value, 3), t);
            }
            std::stable_sort(picked.begin(), picked.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            rows += picked.size();
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_PlainWalkOverTheTeamTable)->Unit(benchmark::kMicrosecond);

} // namespace
