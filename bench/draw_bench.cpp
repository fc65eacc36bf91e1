// The drawing's cost: one frame of a lobby-sized canvas (2,000 objects: 1,800 images, 200 texts) drawn
// into the frame buffer at 1280 by 720, against the floor of one fill of that buffer, the two taking turns. Prints
// both, their ratio, the frame's overdraw (the pixels it wrote over its background / the frame's pixels) and the ratio
// per unit of overdraw (2.8 fills at most wanted: within 15 % of the pixel work alone, so that the walk over the
// objects costs little beside the pixels), and the frame's drawing time beside the 16.7 ms that 60 frames a second
// allow; the same for a frame with one text changed before it (a jackpot ticker's figure), for which the kept draw list
// lays out that text again instead of walking the canvas, with the same goal.
//
//   build/release/bench/draw_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchSummary.h"
#include "platform/app/Screen.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/testing/UIBuilder.h"

namespace {

using namespace platform;

constexpr int kDrawBenchImages = 1800;
constexpr int kDrawBenchTexts = 200;
constexpr int kDrawBenchWidth = 1280, kDrawBenchHeight = 720;
constexpr double kDrawBenchGoal = 2.8;  // fills per unit of overdraw, at most

// An engine on a manual clock with a lobby-like canvas: rows of tiles (images in panels) and labels.
struct DrawBench {
    glix::bench::BenchEngine bench;
    Text* ticker = nullptr;  // the first label, the one a jackpot ticker would change

    DrawBench() {
        Screen::SetDevice(kDrawBenchWidth, kDrawBenchHeight, 160);
        bench.LoadScene("DrawBench", [this](Scene&) {
            Canvas* canvas = testing::MakeCanvas();
            Transform* root = canvas->transform();
            for (int i = 0; i < kDrawBenchImages; ++i) {
                float x = static_cast<float>((i * 37) % kDrawBenchWidth) - kDrawBenchWidth / 2.0f;
                float y = static_cast<float>((i * 53) % kDrawBenchHeight) - kDrawBenchHeight / 2.0f;
                Image* img = testing::MakeImage(root, "Tile", {x, y}, {96, 64});
                img->setColor(Color((i % 7) / 7.0f, (i % 5) / 5.0f, (i % 3) / 3.0f, i % 4 == 0 ? 0.6f : 1.0f));
            }
            for (int i = 0; i < kDrawBenchTexts; ++i) {
                Text* t = testing::MakeText(root, "Label", "Lobby 1,234,567", 18);
                t->rectTransform()->setAnchoredPosition(
                    {static_cast<float>((i * 61) % 1200) - 600.0f, static_cast<float>((i * 29) % 680) - 340.0f});
                if (i == 0) ticker = t;
            }
        });
        bench.Step();
    }
};

using DrawBenchClock = std::chrono::steady_clock;

// A frame drawn and the floor, one fill of the same frame's pixels, taking turns within each iteration,
// so that both see the same load of the machine (a loaded machine's memory moves both alike, and
// repetitions of each alone, one after the other, saw different loads). Each meets the pixels as the
// other left them, as a frame loop's drawing and fills meet them. The
// iteration's time is the drawing's; the counters "fill" (the fill's mean time, us) and "ratio" (the
// drawings' time / the fills' over the repetition) are set at its end, with "overdraw" (the pixels the
// last frame wrote / the frame's pixels). `beforeFrame` runs before each frame, off the clock of neither.
template <class BeforeFrame>
void DrawBenchTurns(benchmark::State& state, DrawBench& bench, BeforeFrame beforeFrame) {
    Picture frame("Frame", 0, 0);
    CanvasRenderer::DrawFrame(frame);  // glyphs rendered once, as after the first frame of a run
    DrawBenchClock::duration drawing{}, filling{};
    for (auto _ : state) {
        beforeFrame(bench);
        const auto start = DrawBenchClock::now();
        CanvasRenderer::DrawFrame(frame);
        const auto drawn = DrawBenchClock::now();
        benchmark::DoNotOptimize(frame.data());
        frame.Fill({1, 2, 3, 255});
        const auto filled = DrawBenchClock::now();
        benchmark::DoNotOptimize(frame.data());
        drawing += drawn - start;
        filling += filled - drawn;
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
    }
    const double fills = std::chrono::duration<double>(filling).count();
    state.counters["ratio"] = fills > 0 ? std::chrono::duration<double>(drawing).count() / fills : 0;
    state.counters["fill"] = fills * 1e6 / static_cast<double>(state.iterations());
    state.counters["overdraw"] =
        static_cast<double>(CanvasRenderer::pixelsWritten()) / (kDrawBenchWidth * kDrawBenchHeight);
}

void BM_DrawLobbyFrame(benchmark::State& state) {
    DrawBench bench;
    DrawBenchTurns(state, bench, [](DrawBench&) {});
}

// The lobby frame with one text changed before each frame, as a jackpot ticker changes its figure: the
// kept draw list lays out the changed text again, and each frame pays for that and its drawing.
void BM_DrawLobbyFrameTickerChanged(benchmark::State& state) {
    DrawBench bench;
    int64_t jackpot = 1'234'567;
    DrawBenchTurns(state, bench, [&jackpot](DrawBench& b) { b.ticker->setText("Lobby " + std::to_string(++jackpot)); });
}

constexpr int kDrawBenchRepetitions = 9;
BENCHMARK(BM_DrawLobbyFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Repetitions(kDrawBenchRepetitions);
BENCHMARK(BM_DrawLobbyFrameTickerChanged)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(kDrawBenchRepetitions);

}  // namespace

int main(int argc, char** argv) {
    glix::bench::SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;

    std::printf("\nmedians of %d repetitions, each frame drawn and the floor filled in turns\n", kDrawBenchRepetitions);
    bool ok = true;
    // Prints one kind of frame's figures against the fill and its goal, and keeps whether it was met.
    auto against = [&](const char* what, const std::string& name) {
        const double draw = glix::bench::Median(reporter.Times(name));
        if (draw <= 0) return;
        const double ratio = glix::bench::Median(reporter.Counter(name, "ratio"));
        const double fill = glix::bench::Median(reporter.Counter(name, "fill"));
        const double overdraw = glix::bench::Median(reporter.Counter(name, "overdraw"));
        std::printf("\n%s, per frame at %dx%d: drawing %.1f us (%d images, %d texts), one fill %.1f us\n", what,
                    kDrawBenchWidth, kDrawBenchHeight, draw, kDrawBenchImages, kDrawBenchTexts, fill);
        std::printf("drawing / fill = %.1f, overdraw %.2f (pixels written / frame pixels)\n", ratio, overdraw);
        if (overdraw > 0) {
            const double perUnit = ratio / overdraw;
            const bool met = perUnit <= kDrawBenchGoal;
            std::printf("fills per unit of overdraw = %.2f (%.1f at most wanted): %s   [load %s]\n", perUnit,
                        kDrawBenchGoal, met ? "ok" : "TOO SLOW", glix::bench::MachineLoad().c_str());
            ok = ok && met;
        }
        std::printf("drawing time %.2f ms of the 16.7 ms budget of 60 frames a second: %s\n", draw / 1000.0,
                    draw <= 16700.0 ? "within" : "OVER");
    };
    against("nothing changed", "BM_DrawLobbyFrame");
    against("one text changed a frame (a jackpot ticker)", "BM_DrawLobbyFrameTickerChanged");
    return ok ? 0 : 1;
}
