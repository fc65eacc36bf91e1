// One frame of a lobby-sized scene: 2,000 scene objects, 300 of them with an animator playing a looping
// controller (a few triggered into a one-shot state each frame, clip events sent to a receiver) and 100
// with an audio source playing a looping clip. It prints the frame's time and whether it stays well under
// a millisecond (half a millisecond is the mark), against two floors of like work: a plain loop of one
// virtual call per component that the frame updates (400), and the same 300 animators advanced directly
// by the frame's time (their own work, without the engine around it).
//
// Then the unloading of a scene, loaded with no frame between (its components never started), by its
// size: 1,000, 10,000 and 100,000 roots, and 10,000 and 100,000 objects under 100 and 1,000 roots, with
// the growth of the time from 1,000 objects to 10,000 and 100,000. Unloading should stay linear: the cost
// per object at 100,000 roots is wanted within 1.5x that at 1,000 (a larger scene outgrows the caches, so
// some rise is the memory's).
//
// Each benchmark runs several repetitions; the summary gives medians and the median of the repetitions'
// ratios.
//
//   build/release/bench/scene_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchSummary.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"

namespace {

using namespace platform;
using glix::bench::Median;
using glix::bench::MedianRatio;
using glix::bench::SummaryReporter;

constexpr int kObjects = 2'000;
constexpr int kGroups = 40;
constexpr int kAnimators = 300;
constexpr int kAudioSources = 100;
constexpr int kTriggersPerFrame = 5;
constexpr int kRepetitions = 9;
constexpr double kUnloadGrowthGoal = 1.5;  // the cost an object at 100,000 roots / at 1,000, at most

// A lobby icon: idling in a loop that sends an event at its end, shining once when triggered.
const char* kIcon = R"({
  "name": "Icon",
  "parameters": [{"name": "Boost", "type": "Float", "default": 1}, {"name": "Shine", "type": "Trigger"},
                 {"name": "Locked", "type": "Bool"}],
  "layers": [{"defaultState": "Idle", "states": [
    {"name": "Idle", "length": 0.4, "loop": true, "speedParameter": "Boost",
     "events": [{"time": 0.4, "function": "OnLoop"}],
     "transitions": [{"to": "Shine", "conditions": [{"parameter": "Shine"}, {"parameter": "Locked", "mode": "IfNot"}]}]},
    {"name": "Shine", "length": 0.5, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}
  ]}]
})";

struct LoopCounter : Component {
    LoopCounter() {
        RegisterMessage("OnLoop", [this] { ++loops; });
    }
    int loops = 0;
};

// The floor's call site: one virtual call per object, through two kinds so it stays a real virtual call.
struct Touch {
    virtual ~Touch() = default;
    virtual void Call() = 0;
    uint64_t n = 0;
};
struct TouchA : Touch {
    void Call() override { n += 1; }
};
struct TouchB : Touch {
    void Call() override { n += 2; }
};

struct Lobby {
    glix::bench::BenchEngine bench;
    std::vector<Animator*> animators;
    std::shared_ptr<AnimatorController> controller;
    std::shared_ptr<AudioClip> music;
    size_t nextTrigger = 0;

    Lobby() {
        controller = AnimatorController::FromJsonText(kIcon);
        music = AudioClip::Create("LobbyLoop", 30.0f);
        bench.LoadScene("LobbyBench", [this](Scene& scene) {
            SceneObject* root = scene.CreateObject("Lobby");
            std::vector<SceneObject*> groups;
            for (int g = 0; g < kGroups - 1; ++g) groups.push_back(root->CreateChild("Row"));
            int made = 1 + static_cast<int>(groups.size());
            for (int i = 0; made < kObjects; ++i, ++made) {
                SceneObject* o = groups[static_cast<size_t>(i) % groups.size()]->CreateChild("Item");
                if (i < kAnimators) {
                    Animator* a = o->AddComponent<Animator>();
                    a->setRuntimeAnimatorController(controller);
                    o->AddComponent<LoopCounter>();
                    animators.push_back(a);
                } else if (i < kAnimators + kAudioSources) {
                    AudioSource* s = o->AddComponent<AudioSource>();
                    s->setPlayOnAwake(false);
                    s->setClip(music);
                    s->setLoop(true);
                }
            }
        });
        for (AudioSource* s : Object::FindObjectsOfType<AudioSource>()) s->Play();
        Frame();
    }
    void Frame() {
        for (int i = 0; i < kTriggersPerFrame; ++i) animators[nextTrigger++ % animators.size()]->SetTrigger("Shine");
        bench.Frame();
    }
};

void BM_Floor_VirtualCallPerUpdate(benchmark::State& state) {
    std::vector<std::unique_ptr<Touch>> touches;
    for (int i = 0; i < kAnimators + kAudioSources; ++i) {
        if (i % 2)
            touches.push_back(std::make_unique<TouchA>());
        else
            touches.push_back(std::make_unique<TouchB>());
    }
    for (auto _ : state) {
        for (auto& t : touches) t->Call();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (kAnimators + kAudioSources));
}

// The animators' own work: the same triggers, then each animator advanced by one frame's time.
void BM_Floor_AnimatorsDirect(benchmark::State& state) {
    Lobby lobby;
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < kTriggersPerFrame; ++i)
            lobby.animators[next++ % lobby.animators.size()]->SetTrigger("Shine");
        for (Animator* a : lobby.animators) a->Update(1.0f / 60.0f);
    }
}

void BM_LobbyFrame(benchmark::State& state) {
    Lobby lobby;
    for (auto _ : state) lobby.Frame();
    state.SetItemsProcessed(state.iterations() * kObjects);
    // Shows that the animators did run: clip loops completed and shines played, per frame.
    int loops = 0;
    for (Animator* a : lobby.animators) loops += a->GetComponent<LoopCounter>()->loops;
    state.counters["loops/frame"] = static_cast<double>(loops) / static_cast<double>(state.iterations());
}

// Unloading: scenes of `roots` root objects with `perRoot` objects under each (one component each).
struct UnloadBench {
    glix::bench::BenchEngine bench;

    UnloadBench(int roots, int perRoot) {
        SceneRegistry::Register("UnloadBench", [roots, perRoot](Scene& scene) {
            for (int r = 0; r < roots; ++r) {
                SceneObject* root = scene.CreateObject("Root");
                root->AddComponent<LoopCounter>();
                for (int i = 0; i < perRoot; ++i) root->CreateChild("Item")->AddComponent<LoopCounter>();
            }
        });
        SceneRegistry::Register("UnloadBenchEmpty", [](Scene&) {});
    }
};

void BM_UnloadScene(benchmark::State& state) {
    int roots = static_cast<int>(state.range(0));
    int perRoot = static_cast<int>(state.range(1));
    UnloadBench b(roots, perRoot);
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager::LoadSceneImmediate("UnloadBench");
        state.ResumeTiming();
        SceneManager::LoadSceneImmediate("UnloadBenchEmpty");  // unloads the full one
    }
    state.SetItemsProcessed(state.iterations() * roots * (1 + perRoot));
}

BENCHMARK(BM_Floor_VirtualCallPerUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_Floor_AnimatorsDirect)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_UnloadScene)
    ->Args({1'000, 0})
    ->Args({10'000, 0})
    ->Args({100'000, 0})
    ->Args({100, 99})
    ->Args({1'000, 99})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
    SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;

    auto get = [&](const std::string& name) -> const std::vector<double>& { return reporter.Times(name); };
    const auto& frame = get("BM_LobbyFrame");
    const auto& calls = get("BM_Floor_VirtualCallPerUpdate");
    const auto& direct = get("BM_Floor_AnimatorsDirect");
    bool ok = true;
    std::printf("\nmedians of %d repetitions\n", kRepetitions);
    if (!frame.empty()) {
        double us = Median(frame);
        std::printf(
            "lobby frame %.1f us (%d objects, %d animators, %d audio sources): %.3f ms (under 0.5 ms wanted): %s\n", us,
            kObjects, kAnimators, kAudioSources, us / 1000.0, us <= 500.0 ? "ok" : "TOO SLOW");
        ok = us <= 500.0;
        if (!calls.empty())
            std::printf("  / %d virtual calls, one per updated component (%.2f us) = %.1f\n",
                        kAnimators + kAudioSources, Median(calls), MedianRatio(frame, calls));
        if (!direct.empty())
            std::printf("  / the %d animators advanced directly (%.1f us) = %.2f\n", kAnimators, Median(direct),
                        MedianRatio(frame, direct));
    }
    struct Shape {
        const char* name;
        const char* key;
        int objects;
    };
    const Shape shapes[] = {{"1,000 roots", "BM_UnloadScene/1000/0", 1'000},
                            {"10,000 roots", "BM_UnloadScene/10000/0", 10'000},
                            {"100,000 roots", "BM_UnloadScene/100000/0", 100'000},
                            {"10,000 objects under 100 roots", "BM_UnloadScene/100/99", 10'000},
                            {"100,000 objects under 1,000 roots", "BM_UnloadScene/1000/99", 100'000}};
    std::printf("unloading a scene:\n");
    for (const Shape& shape : shapes) {
        const auto& v = get(shape.key);
        if (v.empty()) continue;
        std::printf("  %-34s %8.2f ms, %6.0f ns an object\n", shape.name, Median(v), Median(v) * 1e6 / shape.objects);
    }
    const auto& flat1k = get("BM_UnloadScene/1000/0");
    const auto& flat10k = get("BM_UnloadScene/10000/0");
    const auto& flat100k = get("BM_UnloadScene/100000/0");
    const auto& nested10k = get("BM_UnloadScene/100/99");
    const auto& nested100k = get("BM_UnloadScene/1000/99");
    if (!flat1k.empty()) {
        auto growth = [&](const char* name, const std::vector<double>& v, double times) {
            if (v.empty()) return;
            double g = Median(v) / Median(flat1k);
            std::printf(
                "  growth from 1,000 roots to %s: %.1fx the time for %.0fx the objects, %.2fx the cost an object\n",
                name, g, times, g / times);
        };
        growth("10,000 roots", flat10k, 10);
        growth("100,000 roots", flat100k, 100);
        growth("10,000 objects under 100 roots", nested10k, 10);
        growth("100,000 objects under 1,000 roots", nested100k, 100);
        if (!flat100k.empty()) {
            double perObject = Median(flat100k) / Median(flat1k) / 100;
            bool linear = perObject <= kUnloadGrowthGoal;
            std::printf("  cost an object at 100,000 roots / at 1,000 = %.2f (%.1f at most wanted): %s\n", perObject,
                        kUnloadGrowthGoal, linear ? "ok" : "TOO SLOW");
            ok = ok && linear;
        }
    }
    if (!flat10k.empty() && !nested10k.empty())
        std::printf(
            "  10,000 roots / the same objects under 100 roots = %.2f (about 1 when the roots cost no more than "
            "children)\n",
            MedianRatio(flat10k, nested10k));
    return ok ? 0 : 1;
}
