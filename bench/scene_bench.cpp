// One frame of a lobby-sized scene: 2,000 scene objects, 300 of them with an animator playing a looping
// controller (a few triggered into a one-shot state each frame, clip events sent to a receiver) and 100
// with an audio source playing a looping clip. Against the floor of a plain loop of one virtual call per
// object, it prints the frame's time, the ratio to the floor, and whether the frame stays well under a
// millisecond (half a millisecond is the mark).
//
//   build/release/bench/scene_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"

namespace {

using namespace platform;

constexpr int kObjects = 2'000;
constexpr int kGroups = 40;
constexpr int kAnimators = 300;
constexpr int kAudioSources = 100;
constexpr int kTriggersPerFrame = 5;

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
    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
    std::vector<Animator*> animators;
    std::shared_ptr<AnimatorController> controller;
    std::shared_ptr<AudioClip> music;
    size_t nextTrigger = 0;

    Lobby() {
        auto c = std::make_unique<ManualClock>();
        clock = c.get();
        Engine::Options options;
        options.clock = std::move(c);
        options.randomSeed = 1;
        engine = std::make_unique<Engine>(std::move(options));
        controller = AnimatorController::FromJsonText(kIcon);
        music = AudioClip::Create("LobbyLoop", 30.0f);
        SceneRegistry::Register("LobbyBench", [this](Scene& scene) {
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
        SceneManager::LoadSceneImmediate("LobbyBench");
        for (AudioSource* s : Object::FindObjectsOfType<AudioSource>()) s->Play();
        Frame();
    }
    void Frame() {
        for (int i = 0; i < kTriggersPerFrame; ++i) animators[nextTrigger++ % animators.size()]->SetTrigger("Shine");
        clock->Advance(1.0 / 60.0);
        engine->StepFrame();
    }
};

void BM_Floor_VirtualCallPerObject(benchmark::State& state) {
    std::vector<std::unique_ptr<Touch>> touches;
    for (int i = 0; i < kObjects; ++i) {
        if (i % 2)
            touches.push_back(std::make_unique<TouchA>());
        else
            touches.push_back(std::make_unique<TouchB>());
    }
    for (auto _ : state) {
        for (auto& t : touches) t->Call();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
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

BENCHMARK(BM_Floor_VirtualCallPerObject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> microseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            microseconds[r.benchmark_name()] = r.GetAdjustedRealTime();  // microseconds here
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto& t = reporter.microseconds;
    auto floor = t.find("BM_Floor_VirtualCallPerObject");
    auto frame = t.find("BM_LobbyFrame");
    if (floor == t.end() || frame == t.end() || floor->second <= 0) return 0;
    std::printf(
        "\nper frame: lobby %.1f us (%d objects, %d animators, %d audio sources), floor %.2f us (%d virtual calls)\n",
        frame->second, kObjects, kAnimators, kAudioSources, floor->second, kObjects);
    std::printf("lobby frame / floor = %.1f; lobby frame %.3f ms (under 0.5 ms wanted): %s\n",
                frame->second / floor->second, frame->second / 1000.0, frame->second <= 500.0 ? "ok" : "TOO SLOW");
    return 0;
}
