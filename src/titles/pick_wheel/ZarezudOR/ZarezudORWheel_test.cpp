/*
 * Checks the wheel bonus at two levels. The static helpers that choose flashes, names, keys,
 * prizes and step counts are called with plain values and need no scene. The players, the
 * reconnect, the wheel and the number slot run in a built scene, where frames and time are moved
 * by hand and listeners record the events raised. The timing tests depend on the exact order of
 * Play, frame steps and end reports, because a step raises its own wait flag as it goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/StateServices.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/RandEngineProxy.h"
#include "titles/pick_wheel/ZarezudOR/InnerSlotByPic.h"
#include "titles/pick_wheel/ZarezudOR/LuckyNumberReconnect.h"
#include "titles/pick_wheel/ZarezudOR/OuterWheelRollByPic.h"
#include "titles/pick_wheel/ZarezudOR/WheelRewardPlayer.h"
#include "titles/pick_wheel/ZarezudOR/WheelSpinPlayers.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_ChoiceSymbolPlayer.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_SelectBonus.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovController.h"

namespace {

using Flash = WheelRewardPlayer::Flash;

// Runs the plan alone, without scene objects or an effect pool, so a failure here points at the
// choice of entry, anchor or lit places and not at how they are shown.
TEST(WheelRewardPlayer, OuterShowFlashesTheMatchingInnerNumbers) {
    struct Case {
        const char* name;
        std::vector<int32_t> inner;
        int32_t outer, prizeType;
        std::vector<Flash> flashes;
        std::vector<int32_t> lit;
    };
    // Flashes are written as {entry, place}. The pair apart is the one case with two flashes:
    // entry 0 on places 0 and 2, since the pair flash would cover the unequal number between them.
    const std::vector<Case> cases = {
        {"one", {1, 2, 3}, 1, 0, {{0, 0}}, {0}},
        {"pair on the left", {1, 1, 2}, 1, 0, {{1, 0}}, {0, 1}},
        {"pair on the right", {2, 1, 1}, 1, 0, {{1, 1}}, {1, 2}},
        {"pair apart", {1, 2, 1}, 1, 0, {{0, 0}, {0, 2}}, {0, 2}},
        {"all three", {1, 1, 1}, 1, 0, {{2, 1}}, {0, 1, 2}},
        {"wild lights all with prize type 3", {1, 2, 3}, 10, 3, {{3, 1}}, {0, 1, 2}},
        {"no match shows nothing", {1, 2, 3}, 7, 0, {}, {}},
        {"a short inner list shows nothing", {1, 1}, 1, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Four flash names make entry 3 the last one, which the wild case expects.
        const auto plan = WheelRewardPlayer::OuterPlan(c.inner, c.outer, c.prizeType, 4);
        EXPECT_EQ(plan.flashes, c.flashes);
        EXPECT_EQ(plan.lit, c.lit);
    }
}

// Covers three table lookups of the choice scene: the order in which names are revealed, the text
// keys on the plates and the size of an instant prize.
TEST(ZarezudORChoice, RevealOrderAndPlateKeysFollowTheTables) {
    const std::vector<ChoiceTypeAndEffectName> effects = {{1, "Free"}, {2, "Bonus"}, {255, "Prize"}};
    // The chosen type's name comes first and the others keep their table order: type 2 moves Bonus
    // ahead of Free, and Prize stays last.
    EXPECT_EQ(ZarezudOR_ChoiceSymbolPlayer::RevealNames(effects, 2),
              (std::vector<std::string>{"Bonus", "Free", "Prize"}));
    EXPECT_EQ(ZarezudOR_ChoiceSymbolPlayer::RevealNames(effects, 1),
              (std::vector<std::string>{"Free", "Bonus", "Prize"}));
    // A chosen type that isn't in the table gives no names at all, not the table in its own order.
    EXPECT_TRUE(ZarezudOR_ChoiceSymbolPlayer::RevealNames(effects, 9).empty());

    const std::vector<IdAndMultiLanguageKey> keys = {{1, "k1"}, {2, "k2"}, {3, "k3"}};
    // The chosen id's key goes to the given plate and the others fill the remaining plates in
    // table order. Id 3 on plate 0 gives k3, k1, k2; id 1 on plate 2 gives k2, k3, k1.
    EXPECT_EQ(ZarezudOR_SelectBonus::PlateKeys(keys, 3, 3, 0), (std::vector<std::string>{"k3", "k1", "k2"}));
    EXPECT_EQ(ZarezudOR_SelectBonus::PlateKeys(keys, 1, 3, 2), (std::vector<std::string>{"k2", "k3", "k1"}));
    // more plates than keys: the last gets nothing
    EXPECT_EQ(ZarezudOR_SelectBonus::PlateKeys(keys, 2, 4, 1), (std::vector<std::string>{"k1", "k2", "k3", ""}));

    SlotModule::SlotModule_FeatureGameResult f;
    f.FeatureID = 255;
    f.Sp["instant_pays_bet"] = 5;
    // The prize is the multiplier times the bet: 5 * 100 = 500.
    EXPECT_EQ(ZarezudOR_ChoiceSymbolPlayer::InstantPrize(f, 100), 500);
    // Three billion is above 2,147,483,647, so this fails if the multiplier or the product passes
    // through a 32-bit integer.
    f.Sp["instant_pays_bet"] = 3'000'000'000LL;
    EXPECT_EQ(ZarezudOR_ChoiceSymbolPlayer::InstantPrize(f, 2), 6'000'000'000.0);
}

TEST(OuterWheelRollByPic, StepsRunFromTheLastStop) {
    // 3 + 5 * 12 - 7 = 56: the full turns are shortened by the distance the last stop already lies
    // ahead.
    EXPECT_EQ(OuterWheelRollByPic::Steps(3, 5, 12, 7), 56);
    // Stopping where the wheel already stands still takes the five full turns, 60 steps, and not
    // zero.
    EXPECT_EQ(OuterWheelRollByPic::Steps(0, 5, 12, 0), 60);
}

// Puts the bonus components on one object beside a GameProxy, which OuterSpinPlayer needs to count
// its round. No listeners link the components, so each test plays the scene's part and gives the
// end reports itself.
class ZarezudORWheelTest : public platform::testing::EngineFixture {
  public:
    void Build() {
        LoadScene([this](platform::Scene& s) {
            scenes::BuildStateServices(*s.CreateObject("StateServices"));
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* bonus = s.CreateObject("Bonus");
            inner = bonus->AddComponent<InnerSpinPlayer>();
            outer = bonus->AddComponent<OuterSpinPlayer>();
            reconnect = bonus->AddComponent<LuckyNumberReconnect>();
            wheel = bonus->AddComponent<OuterWheelRollByPic>();
        });
        Step();
    }
    // Leaves the score at its default, so CurrentScore afterwards shows just what the step has
    // booked.
    static std::shared_ptr<SlotModule::SlotModule_BonusResponse> Wheel(std::vector<int32_t> in, int32_t out,
                                                                       int32_t prizeType, int64_t win) {
        auto r = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        r->WheelResultData.InnerResults = std::move(in);
        r->WheelResultData.OuterResult = out;
        r->WheelResultData.PrizeType = prizeType;
        r->WheelResultData.Win = win;
        return r;
    }
    // Plain pointers to components that the scene holds; they are null until Build has run.
    GameProxy* game = nullptr;
    InnerSpinPlayer* inner = nullptr;
    OuterSpinPlayer* outer = nullptr;
    LuckyNumberReconnect* reconnect = nullptr;
    OuterWheelRollByPic* wheel = nullptr;
};

// Takes the inner step through its three waits, the roll, the reward show and the panel change,
// and checks what has happened at each.
TEST_F(ZarezudORWheelTest, InnerRollsOncePerBonusAndBooksItsWinAtTheEnd) {
    Build();
    std::vector<std::string> seen;
    inner->_OnPrize.AddListener([&](double v) { seen.push_back("prize " + std::to_string(int64_t(v))); });
    inner->_OnThreeSame.AddListener([&] { seen.push_back("same"); });
    inner->_OnDifferent.AddListener([&] { seen.push_back("different"); });
    inner->_OnChangePanel.AddListener([&] { seen.push_back("panel"); });
    int passes = 0;
    inner->_OnPass.AddListener([&](const auto&) { ++passes; });
    // Prize type 1 is what selects the three-same branch; the step doesn't compare the inner
    // numbers itself.
    auto r = Wheel({4, 4, 4}, 0, 1, 500);
    inner->Play(r);
    // Gives the routine a frame to reach its wait. A report that came before the step raised its
    // flag would be overwritten.
    Step();
    inner->EndWait();  // the roll's stop
    Step();
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"prize 500", "same"}));
    // The win has been announced but not booked: the score changes only after the panel change has
    // ended.
    EXPECT_EQ(r->CurrentScore, 0);
    inner->EndWait();  // the reward show
    Step();
    Step();
    inner->EndWait();  // the panel change
    Step();
    Step();
    EXPECT_EQ(seen.back(), "panel");
    EXPECT_EQ(r->CurrentScore, 500);
    // _paid is still set from the first run, so this response goes to _OnPass and no second roll
    // starts.
    inner->Play(Wheel({1, 2, 3}, 0, 0, 0));
    EXPECT_EQ(passes, 1);
}

// Shows that the time limit alone carries the outer step to its end, and that a round is counted
// off for a win and for a miss alike.
TEST_F(ZarezudORWheelTest, OuterCountsTheRoundAndBooksTheWinOnceEvenWithoutEndReports) {
    Build();
    game->BonusGameCurrentCount(3);
    // Cut from the default 30 seconds so that both waits of a winning round fit into the 3 seconds
    // advanced below.
    outer->_waitLimit = 1;
    outer->_prizeTypeAndSoundKeys = {{2, "Pair"}, {3, "All"}};
    std::vector<std::string> keys;
    outer->_OnSoundKey.AddListener([&](const std::string& k) { keys.push_back(k); });
    int stops = 0;
    outer->_OnStop.AddListener([&](const auto&) { ++stops; });
    auto win = Wheel({1, 1, 2}, 1, 2, 800);
    outer->Play(win);
    Advance(3);  // neither the wheel's stop nor the prize show reports: both waits end by themselves
    // One stop, one booking of 800 and a count from 3 to 2 show that timing out twice doesn't
    // repeat the end of the step.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(win->CurrentScore, 800);
    EXPECT_EQ(keys, std::vector<std::string>{"Pair"});
    EXPECT_EQ(game->BonusGameCurrentCount(), 2);

    int noWins = 0;
    outer->_OnNoWin.AddListener([&] { ++noWins; });
    // With a win of 0 the step takes the miss branch, which has a single end report, the wheel's
    // stop.
    auto miss = Wheel({1, 2, 3}, 7, 0, 0);
    outer->Play(miss);
    Step();
    outer->EndWait();
    // Outlasts the default _noWinWait of 2 seconds, after which the miss counts its round and
    // stops.
    Advance(2.5);
    EXPECT_EQ(noWins, 1);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(game->BonusGameCurrentCount(), 1);
    // The miss adds no sound key; Pair from the first round is still the only one.
    EXPECT_EQ(keys.size(), 1u);
}

// Each expected list holds the calls of one event, so an empty list means that the event must not
// be raised, which differs from being raised with false or 0.
TEST_F(ZarezudORWheelTest, ReconnectRestoresTheLuckyNumberAndThePaidFlag) {
    Build();
    struct Case {
        const char* name;
        const char* lastRoll;
        std::vector<std::vector<int32_t>> numbers;
        std::vector<bool> paid;
        std::vector<int32_t> panel;
    };
    // The flag 0 case raises the paid event with false but no panel state, and a bg of the wrong
    // kind ends the restore before any event.
    const std::vector<Case> cases = {
        {"not rolled, no flag", R"({"symbolRecord": {"bg": {"innerResult": [-1, -1, -1]}}})", {}, {}, {}},
        {"rolled, three equal",
         R"({"symbolRecord": {"bg": {"innerResult": [5, 5, 5], "innerFlag": 1}}})",
         {{5, 5, 5}},
         {true},
         {1}},
        {"rolled, different",
         R"({"symbolRecord": {"bg": {"innerResult": [5, 2, 5], "innerFlag": 1}}})",
         {{5, 2, 5}},
         {true},
         {0}},
        {"flag 0", R"({"symbolRecord": {"bg": {"innerFlag": 0}}})", {}, {false}, {}},
        {"bg not an object", R"({"symbolRecord": {"bg": [1]}})", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<int32_t>> numbers;
        std::vector<bool> paid;
        std::vector<int32_t> panel;
        // One component serves all the cases, and the listeners hold references to this pass's
        // vectors. Left in place, they would write to destroyed vectors in the next pass.
        reconnect->_OnReconnect.RemoveAllListeners();
        reconnect->_OnInnerPaid.RemoveAllListeners();
        reconnect->_OnLeftPanelState.RemoveAllListeners();
        reconnect->_OnReconnect.AddListener([&](const std::vector<int32_t>& n) { numbers.push_back(n); });
        reconnect->_OnInnerPaid.AddListener([&](bool p) { paid.push_back(p); });
        reconnect->_OnLeftPanelState.AddListener([&](int32_t s) { panel.push_back(s); });
        reconnect->InitState(platform::Json::parse(c.lastRoll));
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(panel, c.panel);
    }
}

// Follows one turn frame by frame. The images are left unset, so the test watches the count of
// frames and the final index, not the pictures.
TEST_F(ZarezudORWheelTest, TheWheelTurnsOnePositionPerFrameToTheResult) {
    Build();
    // The entries are null sprites; their number alone matters, since it sets the wheel's 12
    // positions.
    wheel->_lightSprites.resize(12);
    wheel->_darkSprites.resize(12);
    // Result 0 has the single position 3, so the random draw has one outcome and the step count is
    // fixed.
    wheel->_indexesAndWheelRewardSprites = {{{3}, nullptr}, {{5}, nullptr}};
    wheel->_lastIndex = 7;
    int stops = 0;
    wheel->_OnStop.AddListener([&] { ++stops; });
    wheel->Play(0);
    // The turn from 7 to 3 takes 56 steps, so after 55 frames it can't have stopped yet. The three
    // frames that follow cover the last step and the stop.
    for (int i = 0; i < 55; ++i) Step();
    EXPECT_EQ(stops, 0);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(wheel->_lastIndex, 3);
    // The table has rows 0 and 1, so result 2 is turned away before a routine starts.
    wheel->Play(2);  // past the table: nothing
    Step();
    EXPECT_FALSE(wheel->IsTurning());
}

}  // namespace

namespace {

// The number slot rolls by pictures: the rolling objects show while it rolls, then each place takes its
// number's picture and stops in turn; three equal numbers are announced before the stop, and a number
// without a picture leaves its place as it was.
class InnerSlotByPicTest : public platform::testing::EngineFixture {};

// Loads a fresh scene for each case, because pictures and rolling objects left by the case before
// would hide a place that wasn't updated.
TEST_F(InnerSlotByPicTest, ThePlacesRollThenShowTheirNumbersPicturesAndStopInTurn) {
    struct Case {
        std::vector<int32_t> results;
        std::vector<std::string> shown;
        int threeSame;
    };
    // Number 12 has no picture among the ten, so its place must keep Blank while the places beside
    // it still change.
    for (const auto& c : std::vector<Case>{{{3, 1, 4}, {"N3", "N1", "N4"}, 0},
                                           {{7, 7, 7}, {"N7", "N7", "N7"}, 1},
                                           {{2, 12, 2}, {"N2", "Blank", "N2"}, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(c.results));
        InnerSlotByPic* slot = nullptr;
        std::vector<platform::SceneObject*> rolls;
        LoadScene([&](platform::Scene& s) {
            slot = s.CreateObject("Slot")->AddComponent<InnerSlotByPic>();
            // Plain and lit pictures get different names, N and L, so a mix-up of the two lists
            // would show in the names checked below.
            for (int32_t n = 0; n < 10; ++n) {
                slot->_numberSprites.push_back(platform::Sprite::Create("N" + std::to_string(n), 10, 10));
                slot->_numberLightSprites.push_back(platform::Sprite::Create("L" + std::to_string(n), 10, 10));
            }
            for (int i = 0; i < 3; ++i) {
                auto* place = s.CreateObject("Place" + std::to_string(i))->AddComponent<platform::Image>();
                place->setSprite(platform::Sprite::Create("Blank", 10, 10));
                slot->_slotImages.emplace_back(place);
                slot->_slotLightImages.emplace_back(s.CreateObject("Lit" + std::to_string(i))->AddComponent<platform::Image>());
                rolls.push_back(s.CreateObject("Roll" + std::to_string(i)));
                rolls.back()->SetActive(false);
                slot->_rollObjects.emplace_back(rolls.back());
            }
        });
        // The places should stop at about 1, 1.5 and 2 seconds, and the two advances below look
        // between and after those times.
        slot->_rollWait = 1;
        slot->_stopDelay = 0.5f;
        int stops = 0, same = 0, ended = 0;
        slot->_OnRollStop.AddListener([&] { ++stops; });
        slot->_OnThreeSame.AddListener([&] { ++same; });
        slot->_OnStop.AddListener([&] { ++ended; });
        slot->Play(c.results);
        // After one frame the rolling objects are on and the first place still has its old
        // picture, so results aren't shown early.
        Step();
        for (auto* r : rolls) EXPECT_TRUE(r->activeSelf());
        EXPECT_EQ(slot->_slotImages[0]->sprite()->name(), "Blank");
        // At about 1.1 seconds the first place has stopped and the next is due at 1.5, so exactly
        // one stop is expected.
        Advance(1.1f);
        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(rolls[0]->activeSelf());
        EXPECT_TRUE(rolls[2]->activeSelf());
        // About 2.3 seconds in all, past the third stop at 2, so the end has been raised once as
        // well.
        Advance(1.2f);
        EXPECT_EQ(stops, 3);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(same, c.threeSame);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(slot->_slotImages[i]->sprite()->name(), c.shown[i]);
        if (c.results[0] < 10) EXPECT_EQ(slot->_slotLightImages[0]->sprite()->name(), "L" + std::to_string(c.results[0]));
    }
}

}  // namespace
