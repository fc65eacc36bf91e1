/*
 * Builds an engine around a hand-driven clock and a data folder, and undoes its effects on
 * process-wide state when it is destroyed. The constructor saves the registries and redirects the
 * log before the engine exists, and the destructor ends the engine before it puts them back. Time
 * moves only through StepFrameOf(), which Step(), Advance() and AdvanceRealtime() call with frame
 * lengths of their choosing. Find() searches the loaded scenes by path for the tests to inspect.
 */
#include "platform/testing/TestEngine.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/text/Culture.h"
#include "platform/time/WallClock.h"

namespace platform::testing {

namespace {
std::string MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glix-test-XXXXXX").string();
    // mkdtemp() overwrites the six X characters in place, so it needs a writable, null-terminated
    // copy. If it fails the result is empty, and the destructor then removes nothing.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return {};
    return std::string(buf.data());
}

// Frames stepped by Advance are bounded, so that a wait on time that can never pass fails the test
// instead of hanging it.
constexpr int kMaxFrames = 10'000'000;
// Absorbs rounding in summed frame times: if 60 frames of 1/60 s add up to a hair under 1, the
// wait ends there instead of stepping one more tiny frame.
constexpr double kMargin = 1e-9;
}  // namespace

TestEngine::TestEngine() : TestEngine(Options{}) {}

// The wall clock, the player's culture and the network kind are process-wide: each test starts from
// the same ones.
static void ResetProcessWideState() {
    WallClock::Reset();
    CultureInfo::SetCurrentCulture("en-US");
    SetReachability(Reachability::ReachableViaLocalAreaNetwork);
}

TestEngine::TestEngine(Options options) : frameSeconds_(options.frameSeconds) {
    ResetProcessWideState();
    savedScenes_ = SceneRegistry::Save();
    savedPrefabs_ = PrefabRegistry::Save();
    // The sink captures this, so it must be replaced before the object goes, as the destructor
    // does. Messages of levels other than Error and Warning are dropped.
    Log::SetSink([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors_.emplace_back(message);
        if (level == LogLevel::Warning) warnings_.emplace_back(message);
    });

    keepData_ = !options.dataPath.empty();
    dataPath_ = keepData_ ? options.dataPath : MakeTempFolder();
    AppFacts facts = std::move(options.facts);
    facts.persistentDataPath = dataPath_;
    facts.temporaryCachePath = dataPath_ + "/cache";
    if (facts.streamingAssetsPath.empty())
        facts.streamingAssetsPath = std::string(GLIX_SOURCE_DIR) + "/assets/packaged";
    std::error_code ec;
    std::filesystem::create_directories(facts.temporaryCachePath, ec);

    auto clock = std::make_unique<ManualClock>();
    // The plain pointer is taken before ownership moves on to the engine's options; do not use
    // clock_ after Shutdown().
    clock_ = clock.get();
    Engine::Options engineOptions;
    engineOptions.clock = std::move(clock);
    engineOptions.facts = std::move(facts);
    // A seed of 0 is replaced by 1.
    engineOptions.randomSeed = options.seed ? options.seed : 1;
    engine_ = std::make_unique<Engine>(std::move(engineOptions));
}

void TestEngine::Shutdown() {
    // Resetting an empty pointer does nothing, so the destructor can call this again after a test
    // already has.
    engine_.reset();
}

TestEngine::~TestEngine() {
    // The engine goes first, while its data folder and the log sink are still in place: stores
    // save as they close, and errors logged then are still recorded.
    Shutdown();
    SceneRegistry::Restore(std::move(savedScenes_));
    PrefabRegistry::Restore(std::move(savedPrefabs_));
    Log::SetSink({});
    ResetProcessWideState();
    if (!dataPath_.empty() && !keepData_) {
        std::error_code ec;
        std::filesystem::remove_all(dataPath_, ec);
    }
}

// ---- scenes ----

Scene* TestEngine::LoadScene(SceneBuilder builder, std::string name, LoadSceneMode mode) {
    // The registration lasts until the destructor restores the registry, so a test can load the
    // scene again by name.
    SceneRegistry::Register(name, std::move(builder));
    return SceneManager::LoadSceneImmediate(name, mode);
}

Scene* TestEngine::LoadScene(std::string_view nameOrAddress, LoadSceneMode mode) {
    return SceneManager::LoadSceneImmediate(nameOrAddress, mode);
}

// ---- frames ----

void TestEngine::StepFrameOf(double seconds) {
    // The clock moves before the frame runs, so the frame sees the time that has passed.
    clock_->Advance(seconds);
    engine_->StepFrame();
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepFrameOf(frameSeconds_);
}

int TestEngine::Advance(double seconds) {
    if (seconds <= 0) return 0;
    // With a time scale of 0 game time stands still and the loop below could not reach its target.
    if (Time::timeScale() <= 0.0f) return AdvanceRealtime(seconds);
    double target = Time::time() + seconds;
    int frames = 0;
    while (Time::time() + kMargin < target && frames < kMaxFrames) {
        // Read again for every frame, since a component may change it. If it drops to 0 midway,
        // the wait ends early with the frames stepped so far.
        double scale = Time::timeScale();
        if (scale <= 0.0) break;
        // Converts the game time left into real time: at scale 2, 1 s left needs 0.5 s. At scale 1
        // and 1/60 s frames, Advance(0.04) steps two full frames and one of about 0.0067 s.
        double remainingReal = (target - Time::time()) / scale;
        StepFrameOf(std::min(frameSeconds_, remainingReal));
        ++frames;
    }
    return frames;
}

int TestEngine::AdvanceRealtime(double seconds) {
    if (seconds <= 0) return 0;
    double target = clock_->Now() + seconds;
    int frames = 0;
    while (clock_->Now() + kMargin < target && frames < kMaxFrames) {
        StepFrameOf(std::min(frameSeconds_, target - clock_->Now()));
        ++frames;
    }
    return frames;
}

// ---- reading ----

std::string TestEngine::DumpTree() const {
    return SceneManager::DumpTree();
}

SceneObject* TestEngine::Find(std::string_view path) const {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        // Empty pieces are skipped, so "/Canvas//Panel/" means the same as "Canvas/Panel". After
        // the last piece start passes the end of the path, which ends the loop.
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    if (parts.empty()) return nullptr;
    std::vector<Scene*> scenes;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
    // Objects kept across scene loads live in a scene of their own, which is searched last.
    if (Scene* s = SceneManager::dontDestroyOnLoadScene()) scenes.push_back(s);
    for (Scene* scene : scenes) {
        for (SceneObject* root : scene->GetRootGameObjects()) {
            if (root->name() != parts.front()) continue;
            SceneObject* at = root;
            for (size_t i = 1; i < parts.size() && at; ++i) {
                Transform* t = at->transform()->Find(parts[i]);
                at = t ? t->sceneObject() : nullptr;
            }
            // Roots may share a name: when the rest of the path fails under one, the search goes
            // on with the next, and the first full match wins.
            if (at) return at;
        }
    }
    return nullptr;
}

bool TestEngine::LoggedError(std::string_view text) const {
    // Matches any part of a message and is case-sensitive; an empty text matches as soon as one
    // error is recorded.
    return std::any_of(errors_.begin(), errors_.end(),
                       [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

void TestEngine::ClearLog() {
    errors_.clear();
    warnings_.clear();
}

}  // namespace platform::testing
