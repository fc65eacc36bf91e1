// One scroll step of a recycling list of 10,000 rows against one of a list of 100 rows (rows of 100
// units in a view of 450): each step moves the view by 37 units, spawning the rows that came into view
// and handing back those that left. A step only touches the rows near the view, so the ratio of the two
// should stay near 1 whatever the length; it prints the two times and the ratio.
//
//   build/release/bench/scroll_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchSummary.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

using namespace platform;

constexpr float kScrollBenchRowHeight = 100;
constexpr float kScrollBenchViewHeight = 450;
constexpr float kScrollBenchStep = 37;

struct ScrollBenchList {
    glix::bench::BenchEngine bench;
    DynamicScrollContent* list = nullptr;
    int rows = 0;
    float scrolled = 0;
    int64_t shown = 0;

    explicit ScrollBenchList(int rowCount) : rows(rowCount) {
        std::string name = "ScrollBench" + std::to_string(rowCount);
        bench.LoadScene(name, [this](Scene& scene) {
            SceneObject* canvas = scene.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            SceneObject* view = SceneObject::Create("List", canvas->transform());
            RectTransform* viewRect = EnsureRectTransform(*view);
            viewRect->setSizeDelta({400, kScrollBenchViewHeight});
            RectTransform* content = EnsureRectTransform(*SceneObject::Create("Content", view->transform()));
            content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
            ScrollRect* scroll = view->AddComponent<ScrollRect>();
            scroll->setContent(content);
            scroll->setViewport(viewRect);
            SceneObject* pool = scene.CreateObject("RowPool");
            SceneObject* row = BuildTemplate(
                "Row",
                [](SceneObject& root) {
                    EnsureRectTransform(root)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                         {400, kScrollBenchRowHeight});
                    root.AddComponent<DynamicScrollElement>();
                },
                pool->transform());
            row->SetActive(false);
            pool->AddComponent<PrefabPool>()->Prefab = row;
            list = view->AddComponent<DynamicScrollContent>();
            list->elementPrefab = row->GetComponent<DynamicScrollElement>();
            list->setElementCount(rows);
        });
        bench.Step();
    }
    // One scroll step down; back to the top past the end.
    void Step() {
        float range = kScrollBenchRowHeight * static_cast<float>(rows) - kScrollBenchViewHeight;
        scrolled += kScrollBenchStep;
        if (scrolled > range) scrolled = 0;
        list->Scrolled({0, 1 - scrolled / range});
        shown += PrefabPool::PoolFor(list->elementPrefab->sceneObject())->spawnedCount();
    }
};

void RunScrollStep(benchmark::State& state, int rows) {
    ScrollBenchList bench(rows);
    for (auto _ : state) bench.Step();
    // Shows that the rows near the view existed: the rows out of the pool per step.
    state.counters["rows/step"] = static_cast<double>(bench.shown) / static_cast<double>(state.iterations());
}

void BM_ScrollStep_100Rows(benchmark::State& state) {
    RunScrollStep(state, 100);
}
void BM_ScrollStep_10000Rows(benchmark::State& state) {
    RunScrollStep(state, 10'000);
}

constexpr int kScrollBenchRepetitions = 9;
BENCHMARK(BM_ScrollStep_100Rows)->Unit(benchmark::kMicrosecond)->Repetitions(kScrollBenchRepetitions);
BENCHMARK(BM_ScrollStep_10000Rows)->Unit(benchmark::kMicrosecond)->Repetitions(kScrollBenchRepetitions);

}  // namespace

int main(int argc, char** argv) {
    glix::bench::SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;

    const std::vector<double>& small = reporter.Times("BM_ScrollStep_100Rows");
    const std::vector<double>& large = reporter.Times("BM_ScrollStep_10000Rows");
    if (small.empty() || large.empty()) return 0;
    const double ratio = glix::bench::MedianRatio(large, small);
    std::printf("\nmedians of %d repetitions\n", kScrollBenchRepetitions);
    std::printf("scroll step: 100 rows %.2f us, 10,000 rows %.2f us; ratio %.2f (about 1 wanted): %s\n",
                glix::bench::Median(small), glix::bench::Median(large), ratio, ratio <= 1.5 ? "ok" : "TOO SLOW");
    return 0;
}
