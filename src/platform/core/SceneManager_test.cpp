/*
 * Drives scene loading and unloading through a running engine and checks what happens, and in
 * which order. SetUp registers three small scenes whose recorders write their hook calls into one
 * log, and listeners add the loaded and unloaded notifications to it, so that a single list shows
 * how both interleave. The tests ask for operations, step frames and compare the log, the loaded
 * scenes and the operations' state. The last test registers a crowded scene and watches the length
 * of the engine's own lists.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/EngineState.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/Recorder.h"

using namespace platform;
using platform::testing::CallLog;
using platform::testing::Recorder;

namespace {

class SceneManagerTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // Each scene holds one recorded object named after the scene; "Menu" also keeps a survivor.
        for (const char* name : {"Menu", "Lobby", "Overlay"}) {
            // The builder runs long after this loop has ended, so it captures a string of its own.
            std::string n = name;
            SceneRegistry::Register(
                n,
                [this, n](Scene& s) {
                    s.CreateObject(n + "Object")->AddComponent<Recorder>(&log, n);
                    if (n == "Menu") {
                        SceneObject* keeper = s.CreateObject("Keeper");
                        keeper->AddComponent<Recorder>(&log, "keeper");
                        // Moved while "Menu" is still being built, so the keeper no longer belongs
                        // to that scene when it is unloaded.
                        Object::DontDestroyOnLoad(keeper);
                    }
                },
                "scenes/" + n + ".scene");
        }
        SceneManager::AddSceneLoaded([this](Scene& s, LoadSceneMode m) {
            log.push_back("loaded " + s.name() + (m == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::AddSceneUnloaded([this](Scene& s) { log.push_back("unloaded " + s.name()); });
    }

    // Names of the loaded scenes, the active one marked with '*'.
    static std::vector<std::string> Loaded() {
        std::vector<std::string> out;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            Scene* s = SceneManager::GetSceneAt(i);
            out.push_back(s->name() + (s == SceneManager::GetActiveScene() ? "*" : ""));
        }
        return out;
    }

    // Keeps the entries that end in one of the given texts, in log order: "OnDestroy" picks
    // "Lobby.OnDestroy". The size check comes first because the subtraction would wrap around for
    // an entry shorter than the text.
    static std::vector<std::string> Only(const CallLog& log, const std::vector<std::string>& hooks) {
        std::vector<std::string> out;
        for (auto& e : log)
            for (auto& h : hooks)
                if (e.size() >= h.size() && e.compare(e.size() - h.size(), h.size(), h) == 0) out.push_back(e);
        return out;
    }

    CallLog log;
};

// The expected list covers one whole frame: the old scene is taken down, the new one is built and
// announced, and only then do Start and the updates run. The keeper shows up in the updates alone,
// ahead of Lobby because it was added earlier, which proves that the load neither disabled nor
// destroyed it.
TEST_F(SceneManagerTest, SingleLoadReplacesTheScenesButKeepsSurvivorsAndNotifiesInOrder) {
    LoadScene("Menu");
    Step();
    log.clear();

    SceneManager::LoadScene("Lobby");
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu*"})) << "loads wait for the next frame";
    Step();
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Lobby*"}));
    EXPECT_EQ(log, (CallLog{"Menu.OnDisable", "Menu.OnDestroy", "unloaded Menu", "Lobby.Awake", "Lobby.OnEnable",
                            "loaded Lobby single", "Lobby.Start", "keeper.Update", "Lobby.Update", "keeper.LateUpdate",
                            "Lobby.LateUpdate"}));

    SceneObject* keeper = Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->scene(), SceneManager::dontDestroyOnLoadScene());
    EXPECT_EQ(SceneObject::Find("MenuObject"), nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadsKeepTheActiveSceneAndUnloadsRemoveOnlyTheirScene) {
    LoadScene("Lobby");
    SceneManager::LoadSceneAsync("scenes/Overlay.scene", LoadSceneMode::Additive);  // by address
    Step();
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Lobby*", "Overlay"}));
    EXPECT_EQ(SceneObject::Create("Made")->scene()->name(), "Lobby") << "new objects go to the active scene";

    log.clear();
    // Allowed because two scenes are loaded. Lobby was the active one, so Overlay, now first in
    // the list, takes its place.
    auto op = SceneManager::UnloadSceneAsync("Lobby");
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Overlay*"}));
    EXPECT_EQ(Only(log, {"OnDestroy", "unloaded Lobby"}),
              (std::vector<std::string>{"Lobby.OnDestroy", "unloaded Lobby"}));

    // The last scene stays.
    auto last = SceneManager::UnloadSceneAsync("Overlay");
    Step();
    EXPECT_TRUE(last->isDone());
    EXPECT_TRUE(last->failed());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Overlay*"}));
    EXPECT_TRUE(LoggedError("last loaded scene"));
}

TEST_F(SceneManagerTest, AsyncLoadWaitsForActivationAndHoldsBackLaterLoads) {
    LoadScene("Menu");
    auto op = SceneManager::LoadSceneAsync("Lobby");
    op->setAllowSceneActivation(false);
    // Free to activate by itself, but queued behind the load that is held back, so it must not
    // appear before that one is done.
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    int completed = 0;
    op->AddCompleted([&](AsyncOperation& o) {
        ++completed;
        EXPECT_EQ(o.scene()->name(), "Lobby");
    });
    struct Waiter : Component {
        bool sawDone = false;
        // Taking the shared pointer by value keeps the operation alive in the routine while it
        // waits.
        static Routine Wait(std::shared_ptr<AsyncOperation> op, bool* saw) {
            co_await *op;
            *saw = op->isDone();
        }
    };
    // The waiter sits on the survivor because the single load destroys the objects that stayed in
    // "Menu", and a waiter there would go with them.
    Waiter* w = Find("Keeper")->AddComponent<Waiter>();
    w->StartCoroutine(Waiter::Wait(op, &w->sawDone));

    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    Step(30);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu*"}));

    op->setAllowSceneActivation(true);
    // One step has to do it all: Lobby replaces Menu, Overlay follows from the same queue, and the
    // waiting routine resumes after the operation is done.
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(w->sawDone);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Lobby*", "Overlay"}));
}

TEST_F(SceneManagerTest, UnknownScenesFailWithoutChangingAnything) {
    LoadScene("Menu");
    // Fails at the request itself, which is why the result is checked before any step.
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(SceneManager::LoadSceneImmediate("Nowhere"), nullptr);
    Step();
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu*"}));
    EXPECT_TRUE(LoggedError("Nowhere"));
}

TEST_F(SceneManagerTest, SurvivorsStayAcrossManyLoadsAndTimeSinceLoadRestarts) {
    LoadScene("Menu");
    // Held by Ref, which reads null once its object is destroyed. Looking it up by name again
    // would prove nothing, as the second "Menu" brings another "Keeper".
    Ref<SceneObject> keeper = Find("Keeper");
    Advance(2.0);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 2.0, 1e-6);
    for (const char* next : {"Lobby", "Menu", "Lobby"}) {
        SCOPED_TRACE(next);
        SceneManager::LoadScene(next);
        Step();
        EXPECT_TRUE(keeper);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), next);
    }
    // The second "Menu" brought a second keeper, which survives too.
    EXPECT_EQ(SceneManager::dontDestroyOnLoadScene()->rootCount(), 2);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0, 1e-9) << "the load happened at this frame's time";
    Advance(0.5);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5, 1e-6);
}

}  // namespace

// A scene loaded and unloaded again before any frame (as tools and tests do) leaves nothing of its
// components in the engine's lists: they stay as long as one scene needs, however often it is done.
TEST_F(SceneManagerTest, ScenesLoadedAndUnloadedBetweenFramesLeaveTheEnginesListsNoLonger) {
    constexpr int kCrowd = 50;
    SceneRegistry::Register("Crowd", [this](Scene& s) {
        for (int i = 0; i < kCrowd; ++i) s.CreateObject("Member")->AddComponent<Recorder>(&log, "crowd");
    });
    auto& state = engine().state();
    // Each load is a single one and unloads the crowd before it, so 20 rounds create 1000 members
    // and leave 50 alive. The limit of 100 entries allows for the living crowd and as many stale
    // entries again; lists that kept everything would hold 1000.
    for (int round = 0; round < 20; ++round) SceneManager::LoadSceneImmediate("Crowd");
    EXPECT_LE(state.startQueue.items.size(), 2u * kCrowd);
    EXPECT_LE(state.updaters.items.size(), 2u * kCrowd);
    EXPECT_LE(state.lateUpdaters.items.size(), 2u * kCrowd);

    // The last crowd still starts, once each, before its first update.
    log.clear();
    Step();
    // Exactly 50: an entry left over from one of the 19 unloaded crowds would raise the count, and
    // a lost one would lower it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "crowd.Start"), kCrowd);
    EXPECT_EQ(std::count(log.begin(), log.end(), "crowd.Update"), kCrowd);
    EXPECT_TRUE(state.startQueue.items.empty());
}
