#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "slot/core/GameProxy.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "titles/choice_rows/dedidazu/ChoiceSteps.h"
#include "titles/choice_rows/didedoridud/DidedoRidudChoice.h"

namespace {

using SlotModule::DidedoRidud_ButtonController;

TEST(DidedoRidudTest, ScatterCountOfTheLastRoll) {
    DidedoRidud_ButtonController b;
    // 7 is in none of the rolls below, so a count that was reset or overwritten by mistake would
    // show.
    b.MGScatterCount = 7;
    b.GameEntryInit(platform::Json());  // no last roll: unchanged
    EXPECT_EQ(b.MGScatterCount, 7);
    // The middle entry has no "scatter_count" and is skipped; the last one replaces 3 with 4, and
    // only the first element of {4, 1} is read.
    b.GameEntryInit({{"reel", {{"script", {{{"scatter_count", {3}}}, {{"symbol", {1}}}, {{"scatter_count", {4, 1}}}}}}}});
    EXPECT_EQ(b.MGScatterCount, 4);
    // a count beyond 32 bits is no count (4294967299 would wrap to 3)
    b.GameEntryInit(platform::Json::parse(R"({"reel": {"script": [{"scatter_count": [4294967299]}]}})"));
    EXPECT_EQ(b.MGScatterCount, 4);
}

TEST(DidedoRidudTest, TimesByScatterCountAndButton) {
    DidedoRidud_ButtonController b;
    // The two rows share the values 3, 4 and 5 at shifted places, so a lookup in the wrong row
    // gives a different number: button 0 has 2 free games for three scatters and 3 for four.
    b._TimesList = {{3, {2, 3, 4, 5}}, {4, {3, 4, 5, 6}}};
    b.MGScatterCount = 4;
    EXPECT_EQ(b.TimesOf(0), 3);
    EXPECT_EQ(b.TimesOf(3), 6);
    // Index 4 is one past the end of a row of four.
    EXPECT_FALSE(b.TimesOf(4));
    b.MGScatterCount = 5;  // no entry for five scatters
    EXPECT_FALSE(b.TimesOf(0));
}

TEST(DidedoRidudTest, EngineAnswerWithoutTimesKeepsTheButtons) {
    EXPECT_EQ(DidedoRidud_ButtonController::AnswerTimes(R"({"reel": {"free_game_times": 12}})", 4), 12);
    EXPECT_EQ(DidedoRidud_ButtonController::AnswerTimes(R"({"reel": {}})", 4), 4);
    EXPECT_EQ(DidedoRidud_ButtonController::AnswerTimes("not json", 4), 4);
    EXPECT_EQ(DidedoRidud_ButtonController::AnswerTimes(std::nullopt, 5), 5);
    // 4294967308 is 2^32 + 12 and would wrap to 12, so getting 4 shows that the value was rejected
    // and not cut down.
    EXPECT_EQ(DidedoRidud_ButtonController::AnswerTimes(R"({"reel": {"free_game_times": 4294967308}})", 4), 4);
}

TEST(DidedoRidudTest, GuardRaisesOnce) {
    // One guard object takes all four calls, since the flags that stop the repeats are held per
    // object.
    SlotModule::DidedoRidud_SelectGamePlayer guard;
    int started = 0, finished = 0;
    guard._OnStart.AddListener([&] { ++started; });
    guard._OnSelectFinish.AddListener([&] { ++finished; });
    guard.OnStart();
    guard.OnStart();
    guard.SelectFreeGmae();
    guard.SelectFreeGmae();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
}

TEST(DidedoRidudTest, FeatureSoundByScatterCount) {
    SlotModule::DidedoRidud_FeatureGameAudio audio;
    auto three = std::make_shared<platform::AudioClip>("three", 1.0f, 44100, 1);
    // The entry for 4 exists but has no clip, and 5 has no entry at all; both have to stay silent,
    // for different reasons.
    audio._FreeGameAudio = {{3, three}, {4, nullptr}};
    std::vector<std::shared_ptr<platform::AudioClip>> played;
    audio._PlayAudioClip.AddListener([&](const auto& c) { played.push_back(c); });
    for (size_t n : {3u, 4u, 5u}) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->FeatureGameResult.emplace_back();
        // Only the size of LineSymbolRanks matters to the lookup, so the elements keep their
        // defaults.
        r->FeatureGameResult.back().LineSymbolRanks.resize(n);
        audio.Play(r);
    }
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], three);
}

// The local engine is asked for button n's free games with the spin's bet, "bet_rate" 1, "platform_game_rtp"
// 0, the button and the scatter count of the won feature, and no wild.
class DidedoRidudEngineTest : public slot_test::SlotCoreFixture {};

TEST_F(DidedoRidudEngineTest, TheLocalEngineIsAskedForTheButtonByTheScatterCount) {
    StandInRandEngine::Reset();
    StandInRandEngine::Queue(SlotModule::kChoiceEngineFunction, R"({"reel": {"free_game_times": 12}})");
    GameProxy* game = nullptr;
    DidedoRidud_ButtonController* controller = nullptr;
    BuildMachine([&](platform::Scene& s, SlotsMachine* m) {
        m->_BackendType = BackendType::Dll;
        game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
        controller = s.CreateObject("Buttons")->AddComponent<DidedoRidud_ButtonController>();
    });
    engine->_libRandEngineClassName = StandInRandEngine::kClassName;
    auto main = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    main->FeatureGameResult.resize(1);
    // MGScatterCount is left at 0, so the "count" of 4 expected below can only come from these
    // four elements.
    main->FeatureGameResult[0].LineSymbolRanks.resize(4);
    SlotModule::SCRIPT_DATA_ST first;
    first.bet_lines = 25;
    first.bet_per_line = 40;
    main->SCRIPT_DATA_ST = {first};
    game->SlotModule_Response(main);
    int finished = 0;
    controller->_OnFinish.AddListener([&finished] { ++finished; });
    // Called directly and not through a click, so no button has to exist and no scene change is
    // started.
    controller->CallDll(2);
    const auto& inputs = StandInRandEngine::Inputs(SlotModule::kChoiceEngineFunction);
    // Checked with ASSERT because the next line reads inputs[0].
    ASSERT_EQ(inputs.size(), 1u);
    // The input is compared as text, so a number's type counts as well: 1.0 in place of 1 would
    // fail.
    EXPECT_EQ(inputs[0], platform::Json({{"mg_setup_rate", 0},
                                         {"mg_setup_rate_type", 0},
                                         {"bet_lines", 25},
                                         {"bet_per_line", 40},
                                         {"bet_rate", 1},
                                         {"platform_game_rtp", 0},
                                         {"select", 2},
                                         {"count", 4}})
                             .dump());
    // _TimesList is empty here and the fallback would be 0, so 12 proves that the engine's answer
    // was used.
    EXPECT_EQ(main->FeatureGameResult[0].PlayTimes, 12);
    EXPECT_EQ(main->FeatureGameResult[0].FeatureID, 1);
    EXPECT_EQ(finished, 1);
    StandInRandEngine::Reset();
}

}  // namespace
