/*
 * Checks the cutting of a win into stages as a plain function, and the manager's Play inside small
 * scenes. The first test calls Stages directly with a table of wins. The other two share an engine
 * fixture, build the services that Play asks for and step once before using them. One records the
 * multiples raised in a scene without an effect pool, so Play leaves early; the other adds a pool
 * template whose item records the titles it is opened with.
 */
#include "slot/present/score/HighScoreEffectManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "content/MultiLanguageParameters.h"
#include "content/MultilanguageManager.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace {

TEST(HighScoreEffectManagerTest, TheWinsMultipleIsCutIntoStagesAtTheGates) {
    // Each gate reads minimum, maximum and multiples per second; the maximum of 0 in the last one
    // leaves it open-ended.
    const std::vector<HighScoreStruct> gates = {{10, 20, 5}, {20, 50, 10}, {50, 0, 20}};
    struct Case {
        const char* name;
        double bet, win;
        std::vector<ScoreTimesStruct> stages;
    };
    // A win of 7000 is 70 times the bet: the first two gates are full and take (20 - 10) / 5 = 2 s
    // and (50 - 20) / 10 = 3 s, and the open one takes (70 - 50) / 20 = 1 s. A win of 2000 sits
    // exactly on 20, so it fills the first gate and also enters the second, with a span of 0.
    const std::vector<Case> cases = {
        {"two stages, below the third gate", 100, 3500, {{10.0001, 2000, 2}, {35, 3500, 1.5}}},
        {"exactly at a stage's top", 100, 2000, {{10.0001, 2000, 2}, {20, 2000, 0}}},
        {"open-ended last stage", 100, 7000, {{10.0001, 2000, 2}, {20.0001, 5000, 3}, {70, 7000, 1}}},
        {"below the first gate", 100, 900, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto stages = HighScoreEffectManager::Stages(gates, c.win / c.bet, c.bet, c.win);
        // Stops the test on a mismatch, because the loop below indexes the expected stages by the
        // size of the result and could read past their end.
        ASSERT_EQ(stages.size(), c.stages.size());
        for (size_t k = 0; k < stages.size(); ++k) {
            EXPECT_DOUBLE_EQ(stages[k].scoreTimesGate, c.stages[k].scoreTimesGate);
            EXPECT_DOUBLE_EQ(stages[k].destinationScore, c.stages[k].destinationScore);
            EXPECT_DOUBLE_EQ(stages[k].duration, c.stages[k].duration);
        }
    }
    // a gate that counts no multiples per second ends its stage at once instead of never
    const auto still = HighScoreEffectManager::Stages({{0, 0, 0}}, 5, 100, 500);
    // The multiple 5 gives a span of 5, and dividing that by the rate of 0 would make the duration
    // infinite.
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].duration, 0);
}

// Gives the scene tests a suite of their own on the engine fixture, whose LoadScene and Step they
// use.
class HighScorePlayTest : public platform::testing::EngineFixture {};

TEST_F(HighScorePlayTest, TheWinsMultipleOfTheBetIsRaisedWholeAndNeverCastBeyondItsRange) {
    LoadScene([](platform::Scene&) {
        platform::SceneObject* services = platform::SceneObject::Create("Services");
        services->AddComponent<PlayerProxy>();
        services->AddComponent<PayTable>()->SlotModule_Bets({{{100, 1}}});
    });
    Step();
    auto* manager = platform::SceneObject::Create("HighScore")->AddComponent<HighScoreEffectManager>();
    // A list and not a single value, so that a missing event and a repeated one both fail the
    // comparison.
    std::vector<int32_t> multiples;
    manager->_PlayStartEffect.AddListener([&](int32_t m) { multiples.push_back(m); });
    // subBet picks from the bets set above: 0 gives 100, 1 gives 1, and 5 lies past the list and
    // leaves no bet. At a bet of 1 the win 3e9 fits 64 bits but exceeds 2147483647, so it is held
    // at that limit, while 1e300 does not fit 64 bits either and raises nothing.
    const struct {
        int32_t subBet;
        double win;
        std::optional<int32_t> multiple;
    } cases[] = {
        {0, 3500, 35},
        {0, 3549.9, 35},
        {1, 3e9, INT32_MAX},  // past 32 bits: the largest
        {1, -3e9, INT32_MIN},
        {1, 1e300, std::nullopt},  // beyond 64 bits: none
        {1, -1e300, std::nullopt},
        {5, 1e300, 0},  // no bet: no multiple
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        multiples.clear();
        PlayerProxy::Instance()->_Setting.ChildBetLevel[0] = c.subBet;
        PlayerProxy::Instance()->_PlayerMachineInfo.Room = 0;
        // The multiple is raised before Play looks for its effect, so the event arrives although
        // this scene has no pool, and no effect has to finish before the next case.
        manager->Play(c.win, false);
        EXPECT_EQ(multiples, c.multiple ? std::vector<int32_t>{*c.multiple} : std::vector<int32_t>{});
    }
}

// The effect opens with the jackpot title while a spin that pays a jackpot runs, and with the text of the
// server's all-plate kind (its line breaks restored), which is used up; a kind without text is logged.
TEST_F(HighScorePlayTest, TheEffectOpensWithTheJackpotAndAllPlateTitles) {
    HighScoreEffectManager* manager = nullptr;
    ServerPlatformBackend* platformData = nullptr;
    std::vector<std::string> titles;  // what the effect opened with
    LoadScene([&](platform::Scene& s) {
        platform::SceneObject* services = s.CreateObject("Services");
        services->AddComponent<PlayerProxy>();
        services->AddComponent<PayTable>()->SlotModule_Bets({{{100, 1}}});
        services->AddComponent<GameProxy>();
        auto* engine = services->AddComponent<RandEngineProxy>();
        // Kind 5 has a row and a text. Kind 6 has a row too, but its key is absent from the text
        // table below, which is what leads to the logged error.
        engine->_Parameter = std::make_shared<SlotModule::SlotModule_PayTableParameter>(
            std::vector<SlotModule::PayLine>{}, std::vector<SlotModule::KindOfKindTable>{{5, "plate"}, {6, "missing"}},
            std::vector<SlotModule::FeatureGameSceneTable>{});
        auto* texts = services->AddComponent<MultilanguageManager>();
        texts->_MultiLanguageParameter = std::make_shared<MultiLanguageParameter>();
        texts->_MultiLanguageParameter->_Langues = {VexloSystemLanguage::English};
        // The literal holds a backslash and an n as two characters, while the expected title has a
        // real line break, so the conversion is checked as well.
        texts->_MultiLanguageParameter->_Table = {{"plate", {"Gold\\nPlate"}}};
        platformData = services->AddComponent<ServerPlatformBackend>();
        platform::SceneObject* pool = s.CreateObject("GameObjectPool");
        pool->AddComponent<GameObjectPool>();
        // The recording listeners go on the template because the item raises its titles inside the
        // manager's Play, which leaves the test no moment to subscribe between fetching the item
        // and starting it.
        scenes::AddPoolTemplate(pool->transform(), "Staged", [&titles](platform::SceneObject& root) {
            auto* item = root.AddComponent<HighScoreEffectItem>();
            item->_OpenAllKindTitle.AddPersistentListener(
                item, [&titles](HighScoreEffectItem&, const std::string& t) { titles.push_back("all " + t); });
            item->_OpenJackpotWinTitle.AddPersistentListener(
                item, [&titles](HighScoreEffectItem&) { titles.push_back("jackpot"); });
        });
        manager = s.CreateObject("HighScore")->AddComponent<HighScoreEffectManager>();
        // Must equal the template's name: without an object Play returns before it looks up either
        // title.
        manager->EffectName = "Staged";
        manager->ServerPlatformBackend = platformData;
    });
    Step();
    PlayerProxy::Instance()->_PlayerMachineInfo.GameId = "9011";
    PlayerProxy::Instance()->_PlayerMachineInfo.Number = 1;
    struct Case {
        const char* name;
        bool spinning;
        double jackpot;
        int32_t plate;
        std::string title;
        bool jackpotTitle;
        bool logged;
    };
    // The second case keeps the jackpot score and changes only the spinning state, so that state
    // alone must suppress the title. The last one uses 255, just past the upper bound of 254:
    // nothing is looked up or logged, yet the kind must still be reset.
    const std::vector<Case> cases = {
        {"a spin that pays a jackpot", true, 500, 0, "", true, false},
        {"a jackpot after the spin", false, 500, 0, "", false, false},
        {"a spin without a jackpot", true, 0, 0, "", false, false},
        {"an all-plate kind with its text", true, 0, 5, "Gold\nPlate", false, false},
        {"an all-plate kind without text", true, 0, 6, "", false, true},
        {"a kind beyond the all-plate kinds", true, 0, 255, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto main = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        main->IsInSloting = c.spinning;
        main->JackpotPayResult.Score = c.jackpot;
        GameProxy::Instance()->SlotModule_Response(main);
        platformData->MaxAllPlate(c.plate);
        // Without this the error logged for kind 6 would still be found in the case after it,
        // which expects none.
        ClearLog();
        titles.clear();
        // The manager has no gates here, so the item gets no stages and its first NextState goes
        // straight to the end branch; the titles are raised before that.
        manager->Play(3500, false);
        std::vector<std::string> expected;
        if (!c.title.empty()) expected.push_back("all " + c.title);
        if (c.jackpotTitle) expected.push_back("jackpot");
        EXPECT_EQ(titles, expected);
        EXPECT_EQ(LoggedError("All Plate is Not Found :  _Key : [missing]"), c.logged);
        EXPECT_EQ(platformData->MaxAllPlate(), 0);  // used up
    }
}

}  // namespace
