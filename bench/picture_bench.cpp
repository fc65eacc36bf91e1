// The web pictures: 200 rows showing one avatar address (the first download cached, every row then
// taking the picture from the shared cache) against 200 decodes of that picture's PNG. It prints the
// medians and their ratio.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchSummary.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "services/pictures/PhotoSticker.h"

namespace {

using namespace platform;
using glix::bench::SummaryReporter;

constexpr int kPictureBenchRepetitions = 5;
constexpr int kPictureBenchRows = 200;
// The cached sprite is stored under this same string that the rows later ask for; a different
// spelling in either place would miss the cache.
constexpr const char* kPictureBenchUrl = "http://127.0.0.1:1/pictures/avatars/1.png";

std::vector<uint8_t> PictureBenchPng() {
    auto picture = Picture::Create("avatar", 64, 64);
    picture->Fill({200, 60, 60, 255});
    return picture->EncodeToPNG();
}

// The row pointers are borrowed from the scene's objects, so they are usable only while this scene
// stays loaded.
struct PictureBenchScene {
    glix::bench::BenchEngine bench;
    std::vector<PhotoSticker*> rows;

    PictureBenchScene() {
        bench.LoadScene("PictureBench", [this](Scene& scene) {
            SceneObject* root = scene.CreateObject("Rows");
            for (int i = 0; i < kPictureBenchRows; ++i) {
                SceneObject* o = root->CreateChild("Row" + std::to_string(i));
                auto* image = o->AddComponent<Image>();
                auto* sticker = o->AddComponent<PhotoSticker>();
                sticker->_image = image;
                rows.push_back(sticker);
            }
        });
        // Runs the scene's first frame during setup, before any row has an address, so its cost
        // stays out of the timed loop.
        bench.Frame();
        // the first row's download, as it lands in the cache
        auto picture = Picture::Decode(PictureBenchPng(), kPictureBenchUrl);
        // The only decode on this side happens here, once per scene and untimed.
        PhotoSticker::FinishDownload(
            kPictureBenchUrl, Sprite::Create(kPictureBenchUrl, 64, 64, 100.0f, picture), true);
    }
};

void BM_AvatarRows(benchmark::State& state) {
    PictureBenchScene scene;
    for (auto _ : state) {
        for (PhotoSticker* row : scene.rows) {
            // From the second pass on, the row already holds the picture's address, so another
            // value goes in first to make the next call a real change. One pass therefore times
            // 400 setter calls for 200 rows.
            row->PhotoStickerUrl("");
            row->PhotoStickerUrl(kPictureBenchUrl);
        }
        benchmark::DoNotOptimize(scene.rows.back()->shown());
    }
    // A download would mean the loop timed something other than cache hits, so the run is reported
    // as an error.
    if (PhotoSticker::DownloadCount() != 0) state.SkipWithError("a row downloaded the cached picture");
}

void BM_AvatarDecodes(benchmark::State& state) {
    // Encoded once, ahead of the loop, so that only decoding is timed.
    const std::vector<uint8_t> png = PictureBenchPng();
    for (auto _ : state) {
        // One iteration covers 200 decodes to match the 200 rows of the other benchmark, which
        // lets the two times be divided directly.
        for (int i = 0; i < kPictureBenchRows; ++i) {
            auto picture = Picture::Decode(png, kPictureBenchUrl);
            benchmark::DoNotOptimize(picture);
        }
    }
}

BENCHMARK(BM_AvatarRows)->Unit(benchmark::kMicrosecond)->Repetitions(kPictureBenchRepetitions);
BENCHMARK(BM_AvatarDecodes)->Unit(benchmark::kMicrosecond)->Repetitions(kPictureBenchRepetitions);

}  // namespace

int main(int argc, char** argv) {
    SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    // The names passed to Times must match the registered functions.
    glix::bench::PrintComparison(kPictureBenchRepetitions, reporter.Times("BM_AvatarRows"),
                                 "200 rows of one avatar address", reporter.Times("BM_AvatarDecodes"),
                                 "200 decodes of the avatar", "the 200 decodes");
    return 0;
}
