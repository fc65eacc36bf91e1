/*
 * Runs the series controller and the closing card in a small scene with a real game state and
 * effect pool, and checks both the counters and the order of events. Build creates the scene and
 * sets the counters to 0; a test then writes its own counts or main response, starts a routine and
 * moves time across the pauses and bounds. The events go into one log as short words, so a
 * missing, extra or early event shows up as a different list.
 */
#include "slot/flow/features/FreeGameController.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleFeatureScenes.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/bonus/FeatureGameFinishEffect.h"

namespace {

using SlotModule::SlotModule_FeatureGameResult;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// Each pair is a feature id and its play times. An empty list still gives a response, one that
// adds no games, which lets a test start a series on counters it wrote itself.
Response FreeGameResultOf(std::vector<std::pair<int32_t, int32_t>> idTimes) {
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    for (auto [id, times] : idTimes) {
        SlotModule_FeatureGameResult f;
        f.FeatureID = id;
        f.PlayTimes = times;
        r->FeatureGameResult.push_back(f);
    }
    return r;
}

// The game state, the controller (every event logged) and the finish with its pooled card.
class FreeGameControllerTest : public platform::testing::EngineFixture {
  protected:
    // Does not clear the log, so a test that loops over cases clears it itself. The settings run
    // before the listeners are attached and before a routine starts.
    void Build(int32_t featureId, std::function<void(FreeGameController*)> settings = {}) {
        LoadScene([&](platform::Scene& s) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            series = s.CreateObject("Series")->AddComponent<FreeGameController>();
            series->_featureId = featureId;
            if (settings) settings(series);
            auto note = [this](std::string what) { return [this, what](const Response&) { log.push_back(what); }; };
            // The cast to int gives "add 10"; std::to_string of the float would give "add
            // 10.000000".
            series->_OnAddTimes.AddListener([this](float n) { log.push_back("add " + std::to_string(int(n))); });
            series->_OnSpinBefore.AddListener(note("before"));
            series->_OnSpin.AddListener(note("spin"));
            series->_OnFinish.AddListener(note("finish"));
            auto* pool = s.CreateObject("EffectPool");
            pool->AddComponent<EffectPool>();
            scenes::AddPoolTemplate(pool->transform(), "FeatureGameFinish", [this](platform::SceneObject& root) {
                root.AddComponent<AnimationEffect>();
                root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(
                    scenes::FeatureGameFinishCardController());
                auto* card = root.AddComponent<FeatureGameFinishEffect>();
                // Keeps what the card passes on for display, so that the finish test can compare
                // the total and the title.
                card->_TotalWin.AddPersistentListener(card, [this](FeatureGameFinishEffect&, double v) { shown = v; });
                card->_OnStringKey.AddPersistentListener(
                    card, [this](FeatureGameFinishEffect&, const std::string& t) { title = t; });
            });
            finish = s.CreateObject("Finish")->AddComponent<FeatureGameFinish>();
        });
        Step();
        // the game state is kept per game: each case starts from no games
        game->FreeGameTotalCount(0);
        game->FreeGameCurrentCount(0);
        game->BonusGameTotalCount(0);
        game->BonusGameCurrentCount(0);
    }
    // Current first, then total, the same order as the pairs in the case tables.
    std::pair<int32_t, int32_t> FreeCounts() const {
        return {game->FreeGameCurrentCount(), game->FreeGameTotalCount()};
    }

    GameProxy* game = nullptr;
    FreeGameController* series = nullptr;
    FeatureGameFinish* finish = nullptr;
    std::vector<std::string> log;
    double shown = 0;  // what the closing card was given
    std::string title;
};

TEST_F(FreeGameControllerTest, TheMainResultsGamesAreCountedByKindAndTheFirstGameAsked) {
    struct Case {
        const char* name;
        int32_t featureId;
        std::pair<int32_t, int32_t> free;   // current, total after the first game is asked
        std::pair<int32_t, int32_t> bonus;  // the same of the bonus counters
        const char* added;
    };
    // Both cases use the same response of 10 free and 3 bonus games. The first game has already
    // been asked when the counters are read, so current is one below total: 9 of 10, and 12 of 13.
    const Case cases[] = {
        {"free games: the free entries only", 1, {9, 10}, {0, 0}, "add 10"},
        {"bonus games: every entry", 2, {0, 0}, {12, 13}, "add 13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Build(c.featureId);
        game->SlotModule_Response(FreeGameResultOf({{1, 10}, {2, 3}}));
        series->Initialize();
        // No time has passed yet: the routine runs up to its first wait inside Initialize, so the
        // games are already added.
        EXPECT_EQ(log, std::vector<std::string>{c.added});
        // The default pause is 3 seconds: 2.9 is still inside it, and the further 0.2 goes past
        // it.
        Advance(2.9);
        EXPECT_EQ(log.size(), 1u);  // the pause after the added games
        Advance(0.2);
        EXPECT_EQ(log, (std::vector<std::string>{c.added, "before", "spin"}));
        EXPECT_EQ(FreeCounts(), c.free);
        EXPECT_EQ(std::make_pair(game->BonusGameCurrentCount(), game->BonusGameTotalCount()), c.bonus);
    }
}

TEST_F(FreeGameControllerTest, AReTriggerAddsBeforeTheNextGameAndTheLastGameFinishes) {
    Build(1, [](FreeGameController* s) { s->_addTimesDuration = 0.5f; });
    game->FreeGameTotalCount(10);
    game->FreeGameCurrentCount(2);
    series->Play(FreeGameResultOf({{1, 5}}));
    Advance(0.6);
    EXPECT_EQ(FreeCounts(), std::make_pair(6, 15));  // 2 + 5, then one asked
    log.clear();
    // Drops the 6 games left, so that Next finds none to ask for. It adds none either, which means
    // no pause, and a single Step reaches the end.
    game->FreeGameCurrentCount(0);
    series->Next();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "finish"}));
    EXPECT_EQ(game->FreeGameCurrentCount(), 0);
    EXPECT_EQ(game->BonusGameCurrentCount(), 0);
}

TEST_F(FreeGameControllerTest, GamesThatWouldPassTheCountersRangeAreNotAddedAndTheSeriesGoesOn) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kTop = kMax - 1;
    struct Case {
        const char* name;
        int32_t featureId;
        std::vector<std::pair<int32_t, int32_t>> won;  // feature id, games
        std::pair<int32_t, int32_t> held;              // current, total of the kind's counters before
        std::pair<int32_t, int32_t> after;             // the same once the next game is asked
        std::vector<std::string> log;
    };
    // In the second case the current count could take the 5 games, 2 + 5 = 7, but the total could
    // not, so neither changes and the next game makes 2 into 1. In the last case the bonus kind
    // counts both entries, kMax + 1 has no 32-bit value, and the sum counts as 0 games. Refused
    // games leave no "add" in the log.
    const Case cases[] = {
        {"games within range are added", 1, {{1, 5}}, {2, 10}, {6, 15}, {"add 5", "before", "spin"}},
        {"the total would pass 32 bits", 1, {{1, 5}}, {2, kMax - 2}, {1, kMax - 2}, {"before", "spin"}},
        {"the current count would pass 32 bits", 1, {{1, 5}}, {kTop, kTop}, {kTop - 1, kTop}, {"before", "spin"}},
        {"the entries' games sum past 32 bits", 2, {{1, kMax}, {2, 1}}, {2, 10}, {1, 10}, {"before", "spin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Build(c.featureId, [](FreeGameController* s) { s->_addTimesDuration = 0.5f; });
        auto counts = [&] {
            return c.featureId == 1 ? FreeCounts()
                                    : std::make_pair(game->BonusGameCurrentCount(), game->BonusGameTotalCount());
        };
        // Written after Build, which sets the counters to 0.
        if (c.featureId == 1) {
            game->FreeGameTotalCount(c.held.second);
            game->FreeGameCurrentCount(c.held.first);
        } else {
            game->BonusGameTotalCount(c.held.second);
            game->BonusGameCurrentCount(c.held.first);
        }
        series->Play(FreeGameResultOf(c.won));
        Advance(0.6);
        EXPECT_EQ(counts(), c.after);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(FreeGameControllerTest, ASeriesWithoutItsTotalAsksNothing) {
    Build(1);
    // Build left the total at 0 and this response adds nothing, so the routine stops before
    // _OnSpinBefore.
    series->Play(FreeGameResultOf({}));
    Advance(1);
    EXPECT_TRUE(log.empty());  // the restart dialog instead
    EXPECT_FALSE(series->_coroutine.isRunning());
}

TEST_F(FreeGameControllerTest, TheSpinBeforeHookHoldsUntilReleasedOrItsBound) {
    for (bool release : {true, false}) {
        SCOPED_TRACE(release ? "released" : "never released");
        log.clear();
        Build(1, [](FreeGameController* s) {
            s->IsSpinBeforeStop(true);
            s->_MaxWaitSeconds = 5;
        });
        // A total above 0 keeps the routine from taking the series for a lost one, since the empty
        // response adds no games.
        game->FreeGameTotalCount(3);
        game->FreeGameCurrentCount(3);
        series->Play(FreeGameResultOf({}));
        Advance(1);
        EXPECT_EQ(log, std::vector<std::string>{"before"});
        if (release) series->StopSpinBefore();
        // One second has passed already. After a release 0.1 is enough; without one, 1 + 4.1 goes
        // just past the bound of 5 seconds.
        Advance(release ? 0.1 : 4.1);
        EXPECT_EQ(log, (std::vector<std::string>{"before", "spin"}));
    }
}

TEST_F(FreeGameControllerTest, TheFinishShowsTheCardWithTheMainTotalAndWaitsForItOnlyWhenAsked) {
    for (bool transition : {false, true}) {
        SCOPED_TRACE(transition ? "waits for the card" : "does not wait");
        log.clear();
        Build(1);
        finish->HasTransitionEffect = transition;
        auto main = FreeGameResultOf({});
        // Larger than a 32-bit integer can hold, so the check on shown also proves that the total
        // reaches the card as a double without being cut.
        main->TotalScore = 3000000000.0;
        main->CurrentScore = 250;
        game->SlotModule_Response(main);
        finish->_OnStart.AddListener([this] { log.push_back("start"); });
        finish->_OnPlayEffect.AddListener([this] { log.push_back("effect"); });
        // Logs the same word as the series' own _OnFinish, but no series is started here, so
        // "finish" can come from this component alone.
        finish->_OnFinish.AddListener([this] { log.push_back("finish"); });
        finish->Play();
        Advance(0.9);
        EXPECT_EQ(log, std::vector<std::string>{"start"});
        // 1.1 seconds in, past the default _duration of 1. Without the transition the finish
        // follows the effect at once.
        Advance(0.2);
        EXPECT_EQ(shown, 3000000250.0);
        EXPECT_EQ(title, "FeatureGame Win");
        EXPECT_EQ(log, transition ? (std::vector<std::string>{"start", "effect"})
                                  : (std::vector<std::string>{"start", "effect", "finish"}));
        // At 3.2 seconds the card is still playing, so with the transition the finish is still
        // held back.
        Advance(2.1);
        EXPECT_EQ(log, transition ? (std::vector<std::string>{"start", "effect"})
                                  : (std::vector<std::string>{"start", "effect", "finish"}));
        Advance(0.4);  // the card's exit animation has ended
        EXPECT_EQ(log, (std::vector<std::string>{"start", "effect", "finish"}));
    }
}

#ifdef GLIX_TESTER_TOOLS
TEST_F(FreeGameControllerTest, TheTestersTenFreeGamesStartASeriesOfTen) {
    Build(1);
    series->FreeSpin10();
    // Still in the pause after the added games, so no game has been taken off: 10 of 10, not 9.
    EXPECT_EQ(FreeCounts(), std::make_pair(10, 10));
    EXPECT_EQ(log, std::vector<std::string>{"add 10"});
}
#endif

}  // namespace
