/*
 * Runs the components of a slot scene in small scenes built in code and checks what they report
 * through events, fields and platform settings. A test builds its scene with LoadScene, moves time
 * on with Step or Advance and then reads the results; data kept between visits is tested by
 * loading another scene and building the first again. The component pointers are filled in by the
 * builder lambdas and belong to that scene, so each reload must set them anew. Player id, saved
 * level and replay mode are global state that outlives a scene.
 */
#include <gtest/gtest.h>

#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/effects/DoubleCounter.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"
#include "platform/input/Input.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/EffectEnd.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/InGameJackpotPlayer.h"
#include "slot/core/ReserveDataProxy.h"
#include "slot/core/SceneLoaderProxy.h"
#include "slot/core/SlotModule_GameStarter.h"
#include "slot/core/SlotModule_TitleParameters.h"
#include "slot/core/SlotsMachine.h"

namespace {

using platform::Json;

class SlotSceneParts : public platform::testing::EngineFixture {};

TEST_F(SlotSceneParts, TheSlotStarterSetsTheAppForASlotSceneAndAnnouncesItsLife) {
    // Declared outside the builder because the destroy event is written to it after the starter's
    // scene is gone.
    std::vector<std::string> said;
    LoadScene([&](platform::Scene& s) {
        auto* starter = s.CreateObject("Starter")->AddComponent<SlotModule::GameStarter>();
        // The listeners are attached inside the builder, early enough to hear the awake event;
        // after LoadScene returns it could be too late.
        starter->_Awake.AddListener([&] { said.push_back("awake"); });
        starter->_OnStart.AddListener([&] { said.push_back("start"); });
        starter->_OnDestroy.AddListener([&] { said.push_back("destroy"); });
    });
    Step();
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
    EXPECT_TRUE(platform::Application::runInBackground());
    EXPECT_FALSE(platform::Input::multiTouchEnabled());
    EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::NeverSleep);
    // Replacing the scene is what destroys the starter, and so what raises the third event.
    LoadScene([](platform::Scene&) {}, "Next");
    Step();
    EXPECT_EQ(said, (std::vector<std::string>{"awake", "start", "destroy"}));
}

TEST_F(SlotSceneParts, AHeldBackgroundLoadReportsProgressUntilReleasedAndAnAtOnceLoadNone) {
    // The scene must be known by name before the loader can be asked for it.
    platform::SceneRegistry::Register("LoaderFeature", [](platform::Scene& s) { s.CreateObject("Feature"); });
    SceneLoaderProxy* loader = nullptr;
    LoadScene([&](platform::Scene& s) {
        loader = s.CreateObject("Loader")->AddComponent<SceneLoaderProxy>();
        // Additive, so that the loader's own scene stays and the loader can go on reporting and
        // later unload the feature.
        loader->Mode(platform::LoadSceneMode::Additive);
    });
    std::vector<float> progress;
    std::vector<std::string> released;
    std::vector<std::string> loaded;
    loader->_OnProgress.AddListener([&](float p) { progress.push_back(p); });
    loader->_LoadSceneUI.AddListener([&](const std::string& n) { released.push_back(n); });
    loader->_OnSceneLoaded.AddListener(
        [&](platform::Scene* s, platform::LoadSceneMode) { loaded.push_back(s->name()); });
    loader->_Async = true;
    // The hold is set before the load starts; otherwise the scene could become active before the
    // checks below.
    loader->allowSceneActivation(false);
    loader->LoadScene("LoaderFeature");
    Step(10);
    // Ten frames must give at least nine reports, which leaves one frame for the start.
    EXPECT_GE(progress.size(), 9u);  // the load is held before activation and keeps reporting
    EXPECT_EQ(platform::SceneManager::GetSceneByName("LoaderFeature"), nullptr);
    EXPECT_TRUE(released.empty());
    // Lifts the hold. Only now may the release event, the scene itself and the loaded event
    // appear, each once.
    loader->AllowSceneActicationTrue();
    Step(3);
    EXPECT_EQ(released, (std::vector<std::string>{"LoaderFeature"}));
    EXPECT_NE(platform::SceneManager::GetSceneByName("LoaderFeature"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"LoaderFeature"}));
    // at once: no progress
    loader->UnloadScene("LoaderFeature");
    Step(2);
    // Drops the reports of the first load, so that the list stays empty only if the second one
    // reports nothing.
    progress.clear();
    loader->_Async = false;
    loader->LoadScene("LoaderFeature");
    Step(2);
    EXPECT_TRUE(progress.empty());
    EXPECT_NE(platform::SceneManager::GetSceneByName("LoaderFeature"), nullptr);
}

// Counts the messages of the effect's states.
class SlotScenePartsEffect : public platform::Component {
  public:
    // The messages are received by name, so these texts must match what the EffectEnd behaviour
    // sends.
    SlotScenePartsEffect() {
        RegisterMessage("Begin", [this] { ++begins; });
        RegisterMessage("AnimationEnd", [this] { ++ends; });
        RegisterMessage("End", [this] { ++exits; });
    }
    int begins = 0, ends = 0, exits = 0;
};

TEST_F(SlotSceneParts, ALoopingEffectStateSaysItsEndOnEveryUpdateAfterItsFirstPass) {
    // Makes the behaviour type known that the controller's JSON names below.
    EffectEnd::Register();
    auto controller =
        platform::AnimatorController::FromJsonText(R"({"name": "Fx", "parameters": [{"name": "Go", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "Loop", "states": [
          {"name": "Loop", "length": 0.5, "loop": true, "behaviours": [{"type": "EffectEnd"}],
           "transitions": [{"to": "Idle", "conditions": [{"parameter": "Go"}]}]},
          {"name": "Idle", "length": 1}]}]})");
    ASSERT_TRUE(controller);
    SlotScenePartsEffect* effect = nullptr;
    platform::Animator* animator = nullptr;
    LoadScene([&](platform::Scene& s) {
        auto* o = s.CreateObject("Fx");
        animator = o->AddComponent<platform::Animator>();
        animator->setRuntimeAnimatorController(controller);
        // Sits on the same object as the animator, where the state's messages arrive.
        effect = o->AddComponent<SlotScenePartsEffect>();
    });
    Step(20);  // a third of a second: within the first pass
    EXPECT_EQ(effect->begins, 1);
    EXPECT_EQ(effect->ends, 0);
    // The loop lasts 0.5 seconds, or 30 frames at 60 a second. With 50 frames run in all, about 20
    // lie after the first pass; the check asks for more than 15 to allow for rounding at the edge.
    Step(30);
    const int afterPass = effect->ends;
    EXPECT_GT(afterPass, 15);  // every update from the end of the first pass
    // The loop never leaves by itself; the trigger moves it to Idle, and leaving the state must
    // send End exactly once.
    animator->SetTrigger("Go");
    Step(2);
    EXPECT_EQ(effect->exits, 1);
}

TEST_F(SlotSceneParts, KeptResultsComeBackForTheSamePlayerOnly) {
    PlayerPrefsUtility::uid = "p1";
    ReserveDataProxy* reserve = nullptr;
    // Each call is a new visit: it loads a fresh scene with a new proxy. Listeners added to the
    // former proxy are gone with it.
    auto open = [&] {
        LoadScene([&](platform::Scene& s) { reserve = s.CreateObject("Reserve")->AddComponent<ReserveDataProxy>(); });
    };
    open();
    std::vector<std::shared_ptr<SlotModule::SlotModule_SlotsResponse>> raised;
    reserve->_OnGameResponse.AddListener([&](const auto& r) { raised.push_back(r); });
    reserve->OnMainGameResponse();  // a first visit: no record
    // Without a record the event still comes, once, with a null response, so listeners have to
    // handle null.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_FALSE(raised[0]);
    auto kept = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    // Too large for 32 bits, so a store that narrowed the number would be noticed.
    kept->Bet = 5'000'000'000.0;
    kept->sp["collect"] = Json::array({1, 2});
    reserve->ReserveData__Response(kept);
    open();
    ASSERT_TRUE(reserve->ReserveData__Response());
    EXPECT_DOUBLE_EQ(reserve->ReserveData__Response()->Bet, 5'000'000'000.0);
    EXPECT_EQ(reserve->ReserveData__Response()->sp.at("collect"), Json::array({1, 2}));
    // Only the main response was kept; the one for free games must stay empty and not pick up the
    // same record.
    EXPECT_FALSE(reserve->ReserveData_FreeGameResponse());
    LoadScene([](platform::Scene&) {}, "Other");  // the visit ends (stored for p1) before another player
    PlayerPrefsUtility::uid = "p2";
    open();
    EXPECT_FALSE(reserve->ReserveData__Response());
}

TEST_F(SlotSceneParts, LocalJackpotsGrowOneAStepUpToTheirMagnification) {
    InGameJackpotPlayer* player = nullptr;
    InGameJpItemInfomation* item = nullptr;
    LoadScene([&](platform::Scene& s) {
        auto* m = s.CreateObject("Machine")->AddComponent<SlotsMachine>();
        m->_BackendType = BackendType::Dll;
        auto* o = s.CreateObject("Jackpot");
        player = o->AddComponent<InGameJackpotPlayer>();
        // One jackpot with the index 1, which starts from 1000; the item below shows it because
        // its _index is 1 too.
        player->_jackpots = {{0, 1, 1000, 0, 1000}};
        // The limit is a factor on the default: 1000 x 1.5 = 1500.
        player->_jPMaxMagnification = {{1, 1.5f}};
        item = o->CreateChild("Jp1")->AddComponent<InGameJpItemInfomation>();
        item->_index = 1;
        item->_Score = item->sceneObject()->CreateChild("Score")->AddComponent<DoubleCounter>();
    });
    Step();
    EXPECT_DOUBLE_EQ(item->JPScore(), 1001);  // the default, and the first step at once
    Advance(10.0);
    // Ten more seconds add about ten to 1001; the tolerance of 1 covers a step that falls on the
    // edge.
    EXPECT_NEAR(item->JPScore(), 1011, 1);
    // Without the limit the value would pass 1600 here, so this reaches the cap with room to
    // spare.
    Advance(600.0);
    EXPECT_DOUBLE_EQ(item->JPScore(), 1500);
    // The stored jackpot is capped too, not just the number shown.
    EXPECT_DOUBLE_EQ(player->_jackpots[0].Score, 1500);
}

// The wheel layout's authoring step: rows naming a placed object take its world x and y; a row naming
// none, or an object not in the scene, keeps its own.
TEST_F(SlotSceneParts, WheelLayoutRowsTakeTheWorldPositionsOfTheObjectsTheyName) {
    LoadScene([](platform::Scene& s) {
        auto* wheel = s.CreateObject("Wheel");
        // The parent is moved off the origin so that local and world positions differ: 100 + 10 =
        // 110 and 50 - 20 = 30.
        wheel->transform()->setPosition({100, 50, 0});
        wheel->CreateChild("Cell0")->transform()->setLocalPosition({10, -20, 5});
        s.CreateObject("Link")->transform()->setPosition({-30, 40, 0});
        s.CreateObject("Bet")->transform()->setPosition({7, 8, 9});
    });
    SlotModule::SlotModule_MaryParameter mary;
    // The three starting positions differ, so a row that keeps its own can be told from one that
    // was reset or took a neighbour's.
    mary._IndexAndPosition = {{{}, "Wheel/Cell0", {1, 1}, 0, ""}, {{}, "", {2, 2}, 1, ""}, {{}, "Gone", {3, 3}, 2, ""}};
    mary._LinkPrizeIconPosition = {{3, {}, false, "", "Link", {}}};
    mary._RankPrizeIconPosition = {{{}, "Bet", {}}};
    mary.SetPos();
    EXPECT_FLOAT_EQ(mary._IndexAndPosition[0].Pos.x, 110);
    EXPECT_FLOAT_EQ(mary._IndexAndPosition[0].Pos.y, 30);
    EXPECT_FLOAT_EQ(mary._IndexAndPosition[1].Pos.x, 2);
    EXPECT_FLOAT_EQ(mary._IndexAndPosition[2].Pos.y, 3);
    EXPECT_FLOAT_EQ(mary._LinkPrizeIconPosition[0].Pos.x, -30);
    EXPECT_FLOAT_EQ(mary._LinkPrizeIconPosition[0].Pos.y, 40);
    EXPECT_FLOAT_EQ(mary._RankPrizeIconPosition[0].Pos.x, 7);
    EXPECT_FLOAT_EQ(mary._RankPrizeIconPosition[0].Pos.y, 8);
}

// The server's jackpots of a visit come back at the next visit of the same tier before its first list,
// and are not taken for another tier.
TEST_F(SlotSceneParts, JackpotValuesAreStoredAtTheEndOfAVisitAndShownAtTheNextOfTheSameTier) {
    InGameJackpotPlayer* player = nullptr;
    InGameJpItemInfomation* item = nullptr;
    auto open = [&] {
        LoadScene([&](platform::Scene& s) {
            auto* o = s.CreateObject("Jackpot");
            player = o->AddComponent<InGameJackpotPlayer>();
            player->_gameID = "9001";
            player->_jPKey = "jp";
            player->_defaultJPKey = "jpDefault";
            item = o->CreateChild("Jp2")->AddComponent<InGameJpItemInfomation>();
            // The item's index counts from 1: 2 stands for the second entry of each list, 25000
            // with the default 9000.
            item->_index = 2;
            item->_Score = item->sceneObject()->CreateChild("Score")->AddComponent<DoubleCounter>();
        });
        Step();
    };
    open();
    EXPECT_DOUBLE_EQ(item->JPScore(), 0);  // nothing stored yet
    player->ServerJpList({Json{{"gameId", "9001"}, {"room", 0}, {"jp", {100, 25000}}, {"jpDefault", {50, 9000}}}});
    EXPECT_DOUBLE_EQ(item->JPScore(), 25000);
    LoadScene([](platform::Scene&) {}, "Other");
    open();
    // Read before this visit has been given a list, so the value can only come from the store.
    EXPECT_DOUBLE_EQ(item->JPScore(), 25000);
    ASSERT_EQ(player->_jackpots.size(), 2u);
    EXPECT_DOUBLE_EQ(player->_jackpots[1].Default, 9000);
    // stored for tier 1: the visit of tier 0 does not take them
    LoadScene([](platform::Scene&) {}, "Other");
    // The level changes while the other scene is open, after the earlier visit has ended and
    // stored its values.
    PlayerPrefsUtility::SaveData(std::string("1"), "ZuduzUzevoBetLevel");
    open();
    EXPECT_DOUBLE_EQ(item->JPScore(), 0);
    EXPECT_TRUE(player->_jackpots.empty());
}

#ifdef GLIX_TESTER_TOOLS
// Built only where the tester tools are compiled in.
TEST_F(SlotSceneParts, RecordedAnswersPlayInOrderAndTheirEndIsReported) {
    GameProxyStorage* storage = nullptr;
    LoadScene([&](platform::Scene& s) { storage = s.CreateObject("Storage")->AddComponent<GameProxyStorage>(); });
    int stops = 0, ends = 0;
    std::vector<int32_t> counts;
    storage->_OnAllSpinStop.AddListener([&] { ++stops; });
    storage->_OnAllSpinEndEvent.AddListener([&] { ++ends; });
    storage->_OnSpinDataStringTotalCountSet.AddListener([&](int32_t n) { counts.push_back(n); });
    storage->SetAllSpinResultByString("");
    // An empty text is refused with an error and must not switch the replay on.
    EXPECT_FALSE(GameProxyStorage::isReproduceMode);
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().back().find("SpinDataString不可為空") != std::string::npos, true);
    storage->SetAllSpinResultByString(R"([{"spinData": {"n": 1}}, {"spinData": {"n": 2}}])");
    EXPECT_TRUE(GameProxyStorage::isReproduceMode);
    EXPECT_EQ(storage->SpinDataStringTotalCount(), 2);
    EXPECT_EQ((*storage->CallAllSpinData())["spinData"]["n"], 1);
    // Reads the record just called without moving on; the next call still gives the second one.
    EXPECT_EQ((*storage->GetCurrentSpinData())["spinData"]["n"], 1);
    EXPECT_TRUE(storage->CallAllSpinData());
    // Both records are used up, so the third call gives nothing and raises the stop event once.
    EXPECT_FALSE(storage->CallAllSpinData());
    EXPECT_EQ(stops, 1);
    storage->CheckIsFinishSpin();
    EXPECT_EQ(ends, 1);
    storage->SubSpinSingleDataCount();
    // Counting down from 2 reports 1. It is the only entry, so loading the records did not raise
    // this event.
    EXPECT_EQ(counts, (std::vector<int32_t>{1}));
    // a file outside the data folder is not read
    storage->SpinDataAssetsRoot = "../outside.txt";
    storage->SetAllSpinResultByAssetsRoot();
    EXPECT_NE(errors().back().find("leaves the data folder"), std::string::npos);
    // The mode is a static flag that would stay on after this scene, so it is closed here.
    storage->CloseReproduceMode();
    EXPECT_FALSE(GameProxyStorage::isReproduceMode);
    // Clears the errors this test caused on purpose.
    ClearLog();
}
#endif

}  // namespace
