// The classic free-game run (counting, retriggers, the last spin), the free spin's score check, the
// jackpot step, the free-game choice screen, the animation relay and the end banner's starter outside
// the slot core.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "classic_slot/bonus/ChoiceManager.h"
#include "classic_slot/core/ClassicAnimations.h"
#include "classic_slot/results/ClassicFreeGames.h"
#include "classic_slot/titles/FeatureGameSceneChangeEffect.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"

namespace {

// Builds a scatter win that carries just a feature-game type and a count, with the other fields
// left at their defaults. The type argument lets a test mix in a bonus entry, which the free-game
// count has to leave out.
ScatterFeatureGameResult FreeGamesScatter(int32_t n, FeatureGameType type = FeatureGameType::FreeGame) {
    ScatterFeatureGameResult r;
    r.FeatureGame.Type = type;
    r.FeatureGame.FratureGameCount = n;
    return r;
}

// The line-win counterpart. Its type is fixed, because the tests only need free games from lines.
LineFeatureGameResult FreeGamesLine(int32_t n) {
    LineFeatureGameResult r;
    r.FeatureGame.Type = FeatureGameType::FreeGame;
    r.FeatureGame.FratureGameCount = n;
    return r;
}

// gtest constructs a new fixture for each test, so the counters start at zero every time. The
// component pointers stay null until Build has run, so each test calls it first.
class ClassicFreeGamesTest : public platform::testing::EngineFixture {
  protected:
    void Build() {
        RegisterEffectStateBehaviours();
        LoadScene([this](platform::Scene& s) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            platform::SceneObject* flow = s.CreateObject("Flow");
            controller = flow->AddComponent<Classic::FreeGameController>();
            score = flow->AddComponent<Classic::FreeGameScorePlayer>();
            // The event hands the number over as a float. It is cast back to int so that the tests
            // can compare whole lists exactly.
            controller->_OnAddTimes.AddListener([this](float n) { added.push_back(static_cast<int>(n)); });
            controller->_OnSpin.AddListener([this](const std::shared_ptr<SlotsResponse>&) { ++spins; });
            controller->_OnFinish.AddListener([this](const std::shared_ptr<SlotsResponse>&) { ++finishes; });
            platform::SceneObject* pool = s.CreateObject("EffectPool");
            pool->AddComponent<EffectPool>();
            auto effectController = ClassicCellEffectController();
            // Only these four templates exist: the pick effect of B and the "No" effects of A, C
            // and D. A full set of effects is therefore available only when the won symbol is
            // SymbolRank::One.
            for (const char* name : {"ChoiceB", "NoA", "NoC", "NoD"})
                scenes::AddPoolTemplate(pool->transform(), name, [effectController](platform::SceneObject& root) {
                    platform::EnsureRectTransform(root);
                    root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(effectController);
                    auto* effect = root.AddComponent<AnimationEffect>();
                    // The effect despawns itself when it stops, so a test needs no clean-up of its
                    // own once the animation has played out.
                    effect->_OnStopEffect.AddPersistentListener(effect,
                                                                [](AnimationEffect& e, Effect*) { e.Despawn(); });
                });
            manager = flow->AddComponent<ChoiceManager>();
            auto table = std::make_shared<ChoiceManagerParameter>();
            // Each rank gets two effect names from its letter: SymbolRank::Zero gives "ChoiceA"
            // and "NoA". The order counts as well, since _SymbolTable is filled in the same order
            // and SymbolRank::Three thereby becomes its last entry.
            const std::pair<SymbolRank, const char*> rows[] = {{SymbolRank::Zero, "A"},
                                                               {SymbolRank::One, "B"},
                                                               {SymbolRank::Two, "C"},
                                                               {SymbolRank::Three, "D"}};
            for (const auto& [rank, name] : rows) {
                table->_choiceSymbolData.push_back({rank, std::string("Choice") + name, std::string("No") + name, nullptr});
                manager->_SymbolTable.push_back(rank);
            }
            manager->parameter = table;
            // Four items for four table rows: one shows the won symbol and the other three share
            // the symbols not won. Each item is its own effect root, which is what lets EffectOn
            // find an effect among the item's children.
            for (int32_t k = 0; k < 4; ++k) {
                platform::SceneObject* o = s.CreateObject("Item" + std::to_string(k));
                platform::EnsureRectTransform(*o);
                auto* item = o->AddComponent<ChoiceItem>();
                item->_ItemIndex = k;
                item->_EffectRoot = o->transform();
                manager->ChoiceItems.emplace_back(item);
            }
        });
        Step();
    }

    // The name of the effect shown under item k ("" for none).
    std::string EffectOn(int32_t k) {
        auto effects = manager->ChoiceItems[static_cast<size_t>(k)]->GetComponentsInChildren<AnimationEffect>();
        if (effects.empty()) return "";
        std::string name = effects.front()->sceneObject()->name();
        // Spawned copies carry a "(Clone)" suffix, so "NoA(Clone)" is cut to "NoA" and compares
        // equal to the template's name. A name without the suffix is returned whole.
        const auto clone = name.find("(Clone)");
        return clone == std::string::npos ? name : name.substr(0, clone);
    }

    GameProxy* game = nullptr;
    Classic::FreeGameController* controller = nullptr;
    Classic::FreeGameScorePlayer* score = nullptr;
    ChoiceManager* manager = nullptr;
    std::vector<int> added;
    int spins = 0, finishes = 0;
};

// Follows one run through its stages on the same controller, so each count builds on the one
// before: 15 won, 14 left, 13 left, three more won, then none left.
TEST_F(ClassicFreeGamesTest, TheRunCountsWonGamesOnceTakesOneASpinAndEndsAfterTheLast) {
    Build();
    // nothing won at the controller's first start: nothing raised
    controller->Initialize();
    Step(2);
    EXPECT_EQ(spins + finishes, 0);

    // ten scatter games and five line games: fifteen, both entries leave, a bonus entry stays
    SlotsResponse main;
    main.ScatterFeatureGameResults = {FreeGamesScatter(10), FreeGamesScatter(1, FeatureGameType::BonusGame)};
    main.LineFeatureGameResults = {FreeGamesLine(5)};
    game->Response(main);
    controller->Initialize();
    Step(3);
    // 10 scatter games and 5 line games arrive as one addition of 15. The bonus entry's count of 1
    // is not in it. The total stays at 15, while the current count is already 14 because the first
    // spin has been taken.
    EXPECT_EQ(added, (std::vector<int>{15}));
    EXPECT_EQ(game->FreeGameTotalCount(), 15);
    EXPECT_EQ(game->FreeGameCurrentCount(), 14);
    EXPECT_EQ(spins, 1);
    EXPECT_TRUE(game->Response().LineFeatureGameResults.empty());
    ASSERT_EQ(game->Response().ScatterFeatureGameResults.size(), 1u);
    EXPECT_EQ(game->Response().ScatterFeatureGameResults[0].FeatureGame.Type, FeatureGameType::BonusGame);

    // the same response again finds nothing won; a free spin that wins three more adds them first
    controller->Initialize();
    Step(2);
    // No second addition happens, but a spin is still taken, so 14 becomes 13.
    EXPECT_EQ(game->FreeGameCurrentCount(), 13);
    auto retrigger = std::make_shared<SlotsResponse>();
    retrigger->ScatterFeatureGameResults = {FreeGamesScatter(3)};
    controller->Play(retrigger);
    Step(3);
    // The retrigger is added before the next spin is taken: 13 + 3 - 1 = 15 games left, and 15 + 3
    // = 18 in total. Taking the spin first would give the same numbers here, but not with an empty
    // current count.
    EXPECT_EQ(added, (std::vector<int>{15, 3}));
    EXPECT_EQ(game->FreeGameTotalCount(), 18);
    EXPECT_EQ(game->FreeGameCurrentCount(), 15);

    // the last free spin: none left, the run ends with that spin's result
    game->FreeGameCurrentCount(0);
    auto last = std::make_shared<SlotsResponse>();
    std::shared_ptr<SlotsResponse> ended;
    // This listener joins the counting one from Build, so `finishes` still goes up. It keeps the
    // pointer, so the check below proves that the very same response object is handed on, not an
    // equal copy.
    controller->_OnFinish.AddListener([&ended](const std::shared_ptr<SlotsResponse>& r) { ended = r; });
    // Remembered so that the check can show that the end of the run starts no further spin.
    const int spun = spins;
    controller->Play(last);
    Step(2);
    EXPECT_EQ(spins, spun);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(ended, last);
}

TEST_F(ClassicFreeGamesTest, GamesWonPastWhatACountHoldsAreRefusedAndTheHeldCountsAndChoiceTotalStay) {
    Build();
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    // In the first row 4 + 2 = 6 games are added: the total goes from 10 to 16 and the current
    // count from 1 to 7, then to 6 after the spin. The choice screen shows 4, as it sums scatter
    // games alone. In the refused rows the total stays put and the current count only loses its
    // spin. The last row shows that both counts must fit: a total of 15 would be fine, but the
    // games left would overflow.
    struct Case {
        std::vector<int32_t> scatters, lines;
        int32_t heldTotal, heldCurrent;
        std::vector<int> added;
        int32_t total, current;  // the counts after the step (a spin taken off the current one)
        int32_t choiceTotal;     // what the choice screen shows of its scatter games (-1: nothing)
    } cases[] = {
        {{4}, {2}, 10, 1, {6}, 16, 6, 4},                                 // a good answer
        {{kMost, 1}, {}, 10, 1, {}, 10, 0, -1},                           // the answer's own sum
        {{kMost}, {1}, 10, 1, {}, 10, 0, kMost},                          // the line games past it
        {{5}, {}, kMost - 2, 1, {}, kMost - 2, 0, 5},                     // the held total cannot take them
        {{5}, {}, 10, kMost - 2, {}, 10, kMost - 3, 5},                   // nor the held games left
    };
    // All rows run on the same game and controller, so each one sets the response, both counts and
    // the `added` list afresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scatters.front() << " + " << c.heldTotal << "/" << c.heldCurrent);
        SlotsResponse main;
        for (int32_t n : c.scatters) main.ScatterFeatureGameResults.push_back(FreeGamesScatter(n));
        for (int32_t n : c.lines) main.LineFeatureGameResults.push_back(FreeGamesLine(n));
        game->Response(main);
        int32_t shown = -1;
        // The previous row's listener holds a reference to that row's `shown`, which no longer
        // exists, so it has to go before the event is raised again.
        manager->_OnFreeGameTotalCount.RemoveAllListeners();
        manager->_OnFreeGameTotalCount.AddListener([&](int32_t n) { shown = n; });
        // The choice screen has to read the answer before the controller does: the controller
        // takes the won entries out, and afterwards there would be nothing left to sum.
        manager->Initialized();
        EXPECT_EQ(shown, c.choiceTotal);
        game->FreeGameTotalCount(c.heldTotal);
        game->FreeGameCurrentCount(c.heldCurrent);
        added.clear();
        controller->Initialize();
        Step(3);
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(game->FreeGameTotalCount(), c.total);
        EXPECT_EQ(game->FreeGameCurrentCount(), c.current);
        // the won games leave the answer either way
        EXPECT_TRUE(game->Response().ScatterFeatureGameResults.empty());
        EXPECT_TRUE(game->Response().LineFeatureGameResults.empty());
    }
}

// Row one shows 120 against a server total of 100, so 100 is booked and auto spin stops. Row two
// agrees and auto spin goes on. Row three has the other response type, so the shown 80 is booked
// although the server field says 100. Row four has no score state and is passed on with nothing
// booked.
TEST_F(ClassicFreeGamesTest, AFreeSpinIsBookedAtTheSettledWinAndAMismatchStopsAutoSpin) {
    Build();
    struct Case {
        BackendType type;
        bool scored;
        double shown, server, booked;
        bool stopsAuto;
    } cases[] = {{BackendType::Server, true, 120, 100, 100, true},
                 {BackendType::Server, true, 100, 100, 100, false},
                 {BackendType::Clinet, true, 80, 100, 80, false},
                 {BackendType::Server, false, 120, 100, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " " << c.server << " scored " << c.scored);
        SlotsResponse main;
        // A non-zero starting score makes it visible that the win is added to both the total and
        // the current score and does not replace them.
        main.TotalScore = main.CurrentScore = 1000;
        game->Response(main);
        // Both auto counts start above zero, so finding both at zero afterwards can only mean that
        // auto spin was stopped.
        game->AutoTotalCount(9);
        game->AutoCurrentCount(4);
        auto r = std::make_shared<SlotsResponse>();
        if (c.scored) r->State(ProcessState::Score | ProcessState::Win);
        r->_ResponseType = c.type;
        r->CurrentScore = c.shown;
        r->ServerTotalScore = c.server;
        int stopped = 0, passed = 0;
        // -1 stands for "never raised". Zero would not do, since it could be mistaken for a win
        // booked at 0.
        double played = -1;
        score->_OnPlay.RemoveAllListeners();
        score->_OnStop.RemoveAllListeners();
        score->_OnPass.RemoveAllListeners();
        score->_OnPlay.AddListener([&](double v) { played = v; });
        score->_OnStop.AddListener([&](const std::shared_ptr<SlotsResponse>&) { ++stopped; });
        score->_OnPass.AddListener([&](const std::shared_ptr<SlotsResponse>&) { ++passed; });
        score->Play(r);
        // No frame is stepped between Play and these checks, so the events and the booking have to
        // happen inside the call itself.
        EXPECT_EQ(stopped, c.scored ? 1 : 0);
        EXPECT_EQ(passed, c.scored ? 0 : 1);
        EXPECT_EQ(played, c.scored ? c.booked : -1);
        EXPECT_EQ(game->Response().TotalScore, 1000 + c.booked);
        EXPECT_EQ(game->Response().CurrentScore, 1000 + c.booked);
        EXPECT_EQ(game->AutoTotalCount() == 0 && game->AutoCurrentCount() == 0, c.stopsAuto);
        EXPECT_FALSE(r->HasState(ProcessState::Score));
    }
}

// Only the first row, with five symbols and a prize, celebrates and credits. Three symbols still
// raise one jackpot event but add nothing to the score. Five symbols without a prize do neither,
// and a response without the jackpot state goes straight to the pass event.
TEST_F(ClassicFreeGamesTest, FiveJackpotSymbolsCreditThePlatformsJackpotAfterTheCelebrationAndThreeNothing) {
    Build();
    auto* jackpot = Find("Flow")->AddComponent<Classic::JackpotPlayer>();
    // Shorter than the one second advanced below, so the timed part of the celebration is over
    // when the checks run.
    jackpot->_jackpotEffectDuration = 0.5f;
    struct Case {
        bool flagged;
        int32_t count;
        double prize;
        int getting5, credited;
        const char* gameId;  // null: no record
    } cases[] = {{true, 5, 50000, 1, 1, "Platform"},
                 {true, 3, 700, 0, 0, ""},
                 {true, 5, 0, 0, 0, nullptr},
                 {false, 5, 50000, 0, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " symbols, " << c.prize);
        int getting5 = 0, stops = 0, passes = 0;
        std::vector<double> credited;
        std::vector<std::string> records;
        jackpot->_gettingJackpot5.RemoveAllListeners();
        jackpot->_OnJackpot5.RemoveAllListeners();
        jackpot->_OnJackpotEvent.RemoveAllListeners();
        jackpot->_OnStop.RemoveAllListeners();
        jackpot->_OnPass.RemoveAllListeners();
        jackpot->_gettingJackpot5.AddListener([&] { ++getting5; });
        jackpot->_OnJackpot5.AddListener([&](double v, bool) { credited.push_back(v); });
        jackpot->_OnJackpotEvent.AddListener([&](const Jackpot& j) { records.push_back(j.gameId); });
        jackpot->_OnStop.AddListener([&](const std::shared_ptr<SlotsResponse>&) { ++stops; });
        jackpot->_OnPass.AddListener([&](const std::shared_ptr<SlotsResponse>&) { ++passes; });
        auto r = std::make_shared<SlotsResponse>();
        r->CurrentScore = 100;
        if (c.flagged) r->State(ProcessState::JackpotPayResult);
        // cells past the window show nothing and do not change the count
        ScatterPayResult hit;
        hit.ScatterSymbolIndices = {0, 1, 2, 99, 100};
        hit.PayPrize = {SymbolRank::Jackpot, c.count, c.prize};
        r->JackpotPayResult = hit;
        jackpot->Play(r);
        Advance(1.0);
        EXPECT_EQ(getting5, c.getting5);
        EXPECT_EQ(credited.size(), static_cast<size_t>(c.credited));
        // The prize is added to the spin's own score: 100 + 50000 = 50100 in the first row, and
        // 100 in the others.
        EXPECT_EQ(r->CurrentScore, 100 + (c.credited ? c.prize : 0));
        if (c.credited) {
            // the celebration's end lets the step go on
            EXPECT_EQ(stops, 0);
            jackpot->Stop();
            Step(2);
        }
        // A flagged response ends with exactly one stop and an unflagged one with exactly one
        // pass, never both. The flagged rows without a celebration get there without a call to
        // Stop.
        EXPECT_EQ(stops, c.flagged ? 1 : 0);
        EXPECT_EQ(passes, c.flagged ? 0 : 1);
        EXPECT_EQ(records, c.gameId ? std::vector<std::string>{c.gameId} : std::vector<std::string>{});
        EXPECT_FALSE(r->HasState(ProcessState::JackpotPayResult));
    }
}

TEST_F(ClassicFreeGamesTest, TheChoiceShowsTheWonSymbolOnThePickAndTheOthersOnTheRestThenEnds) {
    Build();
    SlotsResponse main;
    // The two free-game entries make the expected total of 15. The bonus entry's 2 must stay out
    // of it.
    main.ScatterFeatureGameResults = {FreeGamesScatter(10), FreeGamesScatter(5),
                                      FreeGamesScatter(2, FeatureGameType::BonusGame)};
    game->Response(main);
    int shows = 0, ends = 0, total = -1;
    manager->_OnShow.AddListener([&] { ++shows; });
    manager->_OnEnd.AddListener([&] { ++ends; });
    manager->_OnFreeGameTotalCount.AddListener([&](int32_t n) { total = n; });
    // The won symbol is set before any item is picked, as it decides which effect the pick shows.
    manager->ChoiceSymbol(SymbolRank::One);
    manager->Initialized();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(total, 15);

    manager->ChoiceItem(2);
    EXPECT_EQ(EffectOn(2), "ChoiceB");
    std::vector<std::string> others = {EffectOn(0), EffectOn(1), EffectOn(3)};
    // The symbols not won are dealt out in random order, so the names are sorted before they are
    // compared.
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<std::string>{"NoA", "NoC", "NoD"}));
    // a second pick changes nothing; the choice ends when the picked item's effect has played
    manager->ChoiceItem(0);
    // rfind with position 0 tests for a prefix: item 0 must still show one of the "No" effects and
    // not have turned into a pick.
    EXPECT_EQ(EffectOn(0).rfind("No", 0), 0u);
    EXPECT_EQ(ends, 0);
    Advance(1.0);
    EXPECT_EQ(ends, 1);

    // the symbols not won: the table without the won one, or without its last entry
    auto without = [this](SymbolRank r) {
        // Sorted because the sequence is random; only its contents can be checked.
        auto s = manager->GetRandomSequence(r);
        std::sort(s.begin(), s.end());
        return s;
    };
    EXPECT_EQ(without(SymbolRank::One), (std::vector<SymbolRank>{SymbolRank::Zero, SymbolRank::Two, SymbolRank::Three}));
    // King is not in the table, so the last entry, Three, is dropped instead. Either way three
    // symbols come back, one for each item that was not picked.
    EXPECT_EQ(without(SymbolRank::King), (std::vector<SymbolRank>{SymbolRank::Zero, SymbolRank::One, SymbolRank::Two}));
}

TEST_F(ClassicFreeGamesTest, AChoiceWhoseEffectIsMissingEndsAtOnceAndTheTimedPickChoosesOneItem) {
    Build();
    int ends = 0;
    manager->_OnEnd.AddListener([&] { ++ends; });
    manager->ChoiceSymbol(SymbolRank::King);  // no row: no effect to wait for
    manager->Initialized();
    // Nobody picks here; the timed call makes the choice itself. No time is advanced before the
    // checks, so the end event has to come from within this call.
    manager->TimeStopChoiceItem();
    EXPECT_TRUE(manager->Chosen());
    EXPECT_EQ(ends, 1);
}

TEST_F(ClassicFreeGamesTest, TheRelaySetsItsStartAndStopIndexAndTheEndBannerOutsideTheCorePassesAtOnce) {
    Build();
    platform::SceneObject* o = platform::SceneObject::Create("Counter");
    // The parameter "Act" has to be declared as an Int for the relay's writes to be readable
    // below. The single looping state just gives the controller something valid to run.
    o->AddComponent<platform::Animator>()->setRuntimeAnimatorController(platform::AnimatorController::FromJsonText(
        R"({"name": "C", "parameters": [{"name": "Act", "type": "Int"}],
            "layers": [{"defaultState": "A", "states": [{"name": "A", "length": 1, "loop": true}]}]})"));
    auto* relay = o->AddComponent<AnimatorControl>();
    relay->_StartIndex = 3;
    Step();
    relay->SetIntergetStart("Act");
    // Start writes the index set above, and stop writes 0, the stop index this test leaves at its
    // default.
    EXPECT_EQ(o->GetComponent<platform::Animator>()->GetInteger("Act"), 3);
    relay->SetIntergetStop("Act");
    EXPECT_EQ(o->GetComponent<platform::Animator>()->GetInteger("Act"), 0);

    platform::SceneObject* bannerObject = platform::SceneObject::Create("Banner");
    auto* banner = bannerObject->AddComponent<FeatureGameSceneChangeEffect>();
    // The banner starts inactive, so the last check can show that Play did not switch it on.
    bannerObject->SetActive(false);
    auto* change = o->AddComponent<PlayChangeSceneEffect>();
    change->_FeatureGameSceneChangeEffect = banner;
    int stops = 0;
    change->_OnStopEffect.AddListener([&] { ++stops; });
    change->Play();
    // Checked without stepping a frame: whoever waits for the banner is released during Play.
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(bannerObject->activeSelf());
}

}  // namespace
