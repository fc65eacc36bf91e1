// The drawing's cost: one frame of a lobby-sized canvas (2,000 objects: 1,800 images, 200 texts) drawn
// into the frame buffer at 1280 by 720, against the floor of one fill of that buffer. Prints both, their
// ratio, the frame's overdraw (the pixels it wrote over its background / the frame's pixels) and the
// ratio per unit of overdraw (2.8 fills at most wanted: within 15 % of the pixel work alone, so that the walk
// over the objects costs little beside the pixels),
// and the frame's drawing time beside the 16.7 ms that 60 frames a second allow; the same for a frame
// with one text changed before it (a jackpot ticker's figure), for which the kept draw list lays out that
// text again instead of walking the canvas, with the same goal.
//
//   build/release/bench/draw_bench
#include <benchmark/benchmark.h>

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

void BM_Floor_FillFrame(benchmark::State& state) {
    Picture frame("Frame", kDrawBenchWidth, kDrawBenchHeight);
    for (auto _ : state) {
        frame.Fill({1, 2, 3, 255});
        benchmark::DoNotOptimize(frame.data());
    }
}

// The overdraw of the lobby frame, as the last drawing measured it.
double drawBenchOverdraw = 0;

void BM_DrawLobbyFrame(benchmark::State& state) {
    DrawBench bench;
    Picture frame("Frame", 0, 0);
    CanvasRenderer::DrawFrame(frame);  // glyphs rendered once, as after the first frame of a run
    for (auto _ : state) {
        CanvasRenderer::DrawFrame(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    drawBenchOverdraw = static_cast<double>(CanvasRenderer::pixelsWritten()) / (kDrawBenchWidth * kDrawBenchHeight);
    state.counters["overdraw"] = drawBenchOverdraw;
}

// The overdraw of the frames with the ticker's text changed, as the last drawing measured it.
double drawBenchTickerOverdraw = 0;

// The lobby frame with one text changed before each frame, as a jackpot ticker changes its figure: the
// kept draw list lays out the changed text again, and each frame pays for that and its drawing.
void BM_DrawLobbyFrameTickerChanged(benchmark::State& state) {
    DrawBench bench;
    Picture frame("Frame", 0, 0);
    CanvasRenderer::DrawFrame(frame);
    int64_t jackpot = 1'234'567;
    std::string figure;
    for (auto _ : state) {
        figure = "Lobby " + std::to_string(++jackpot);
        bench.ticker->setText(figure);
        CanvasRenderer::DrawFrame(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    drawBenchTickerOverdraw =
        static_cast<double>(CanvasRenderer::pixelsWritten()) / (kDrawBenchWidth * kDrawBenchHeight);
    state.counters["overdraw"] = drawBenchTickerOverdraw;
}

constexpr int kDrawBenchRepetitions = 9;
BENCHMARK(BM_Floor_FillFrame)->Unit(benchmark::kMicrosecond)->Repetitions(kDrawBenchRepetitions);
BENCHMARK(BM_DrawLobbyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(kDrawBenchRepetitions);
BENCHMARK(BM_DrawLobbyFrameTickerChanged)->Unit(benchmark::kMicrosecond)->Repetitions(kDrawBenchRepetitions);

}  // namespace

int main(int argc, char** argv) {
    glix::bench::SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;

    const auto& fills = reporter.Times("BM_Floor_FillFrame");
    const double fill = glix::bench::Median(fills);
    if (fill <= 0) return 0;
    std::printf("\nmedians of %d repetitions; one fill %.1f us\n", kDrawBenchRepetitions, fill);
    bool ok = true;
    // Prints one kind of frame's figures against the fill and its goal, and keeps whether it was met.
    auto against = [&](const char* what, const std::vector<double>& draws, double overdraw) {
        const double draw = glix::bench::Median(draws);
        if (draw <= 0) return;
        const double ratio = glix::bench::MedianRatio(draws, fills);
        std::printf("\n%s, per frame at %dx%d: drawing %.1f us (%d images, %d texts)\n", what, kDrawBenchWidth,
                    kDrawBenchHeight, draw, kDrawBenchImages, kDrawBenchTexts);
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
    against("nothing changed", reporter.Times("BM_DrawLobbyFrame"), drawBenchOverdraw);
    against("one text changed a frame (a jackpot ticker)", reporter.Times("BM_DrawLobbyFrameTickerChanged"),
            drawBenchTickerOverdraw);
    return ok ? 0 : 1;
}
