/*
 * Builds a slot scene for each test, drives the wild, added-spin and card players through it, and
 * checks the events they raise and the effects they leave. Frames advance through Step, so
 * whatever is checked right after a call must have happened inside that call, as the pass events
 * do. Listeners write into logs, counters and time stamps that the expectations read afterwards.
 * The card tests build on the wild fixture for its stepping helper.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudORWildPlayers.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovCards.h"

namespace {

using slot_flow_test::Response;
using SlotModule::Scheme;
using SlotModule::ZuzuvoZidovData;

// A one-entry result on the 5 × 3 window: `flag` on the reel-major `cells`.
Response ZarezudORWildResult(Scheme flag, const std::vector<int>& cells) {
    // Cells count down one reel before the next, three to a reel, so cell 4 is the second reel's
    // middle and cell 9 the top of the fourth. The flag is or-ed in, so the 64 each cell starts
    // with stays set.
    std::vector<int32_t> scheme(15, 64);
    for (int c : cells) scheme[static_cast<size_t>(c)] |= static_cast<int32_t>(flag);
    auto r = slot_flow_test::MakeResponse({{scheme, std::vector<int32_t>(15, 2)}});
    r->UpdateScheme();
    return r;
}

class ZarezudORWildCardsTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // Checks before each step, so a condition that already holds costs no frame. The frame limit
    // turns an event that never comes into a false result, and so into a failed assertion instead
    // of a test that hangs.
    bool StepUntilDone(const std::function<bool()>& done, int frames = 600) {
        for (int f = 0; f < frames && !done(); ++f) Step();
        return done();
    }
};

TEST_F(ZarezudORWildCardsTest, WildHintsComeOneByOneThenTheChangeAndStayUntilAScoringSpin) {
    ZarezudOR_GiveWildPlayer* give = nullptr;
    ZarezudOR_RandomSendWildPlayer* send = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        auto* layout = s.CreateObject("Layout");
        // Init takes the layout's direct children in order as the rects of cells 0 to 14, so every
        // window cell needs its child.
        for (int c = 0; c < 15; ++c) platform::SceneObject::Create("Cell" + std::to_string(c), layout->transform());
        give = s.CreateObject("Give")->AddComponent<ZarezudOR_GiveWildPlayer>();
        give->_layout = layout->transform();
        give->_hintEffectName = "frame";
        give->_changeEffectName = "frame";
        give->_effectRoot = s.CreateObject("Root")->transform();
        give->_delayTime = 0.3f;
        give->_lastDelayTime = 1.0f;
        send = s.CreateObject("Send")->AddComponent<ZarezudOR_RandomSendWildPlayer>();
        send->_effectName = "frame";
        send->_totalShowTime = 1.2f;
        send->_effectRoots = {s.CreateObject("Send0")->transform(), s.CreateObject("Send1")->transform()};
    });
    give->Init();
    std::vector<std::string> log;
    give->_OnPass.AddListener([&](const Response&) { log.push_back("give pass"); });
    send->_OnPass.AddListener([&](const Response&) { log.push_back("send pass"); });
    // No cell carries the flag, so both players pass within Play; the log is compared without a
    // step in between.
    give->Play(ZarezudORWildResult(Scheme::Wild_Rand, {}));
    send->Play(ZarezudORWildResult(Scheme::Wild_Rand, {}));
    EXPECT_EQ(log, (std::vector<std::string>{"give pass", "send pass"}));

    // three cells, the hints 0.3 s apart, the change 0.9 s in, the end a second later; held until the
    // effect before them has ended
    std::vector<double> hints;
    double stoppedAt = -1;
    // Has to be set before Play, which derives its waiting flag from it; the ten steps below then
    // bring no hint.
    give->_hasOtherEffect = true;
    give->_OnEffectSpawn.AddListener([&] { hints.push_back(platform::Time::time()); });
    give->_OnStop.AddListener([&](const Response&) { stoppedAt = platform::Time::time(); });
    give->Play(ZarezudORWildResult(Scheme::Wild_Rand, {1, 4, 9}));
    Step(10);
    EXPECT_TRUE(hints.empty());
    // Taken after the held frames, so that only the run itself is measured: three waits of 0.3 s
    // and the closing 1.0 s make 1.9 s.
    const double start = platform::Time::time();
    give->OtherEffectStop();
    ASSERT_TRUE(StepUntilDone([&] { return stoppedAt >= 0; }));
    ASSERT_EQ(hints.size(), 3u);
    EXPECT_NEAR(hints[1] - hints[0], 0.3, 0.05);
    EXPECT_NEAR(hints[2] - hints[0], 0.6, 0.05);
    EXPECT_NEAR(stoppedAt - start, 1.9, 0.1);
    ASSERT_EQ(give->_effects.size(), 6u);
    // a spin without a scoring cell leaves them; a scoring one clears them
    give->ClearAllEffect(ZarezudORWildResult(Scheme::Wild_Rand, {2}));
    EXPECT_EQ(give->_effects.size(), 6u);
    give->ClearAllEffect(ZarezudORWildResult(Scheme::Score, {2}));
    EXPECT_TRUE(give->_effects.empty());

    // sendings of half a second go on one after the other until 1.2 s have passed: three of them
    int sendings = 0;
    bool sent = false;
    // _OnStart is raised once per run, ahead of the sending loop, so this counts runs and not
    // single sendings.
    send->_OnStart.AddListener([&] { ++sendings; });
    send->_OnStop.AddListener([&](const Response&) { sent = true; });
    send->Play(ZarezudORWildResult(Scheme::Wild_Rand, {3}));
    send->Play(ZarezudORWildResult(Scheme::Wild_Rand, {3}));  // dropped: one run at a time
    ASSERT_TRUE(StepUntilDone([&] { return sent; }));
    EXPECT_EQ(sendings, 1);
    EXPECT_FALSE(send->IsPlaying());
}

TEST_F(ZarezudORWildCardsTest, AddedSpinsAreReadRowMajorAndShownInWindowOrder) {
    BuildSlot();
    auto r = ZarezudORWildResult(Scheme::Score, {});
    SlotModule::SlotModule_FeatureGameResult feature;
    feature.FeatureID = 1;
    feature.PlayTimes = 8;
    // Read as three rows of five: index 2 is the third reel's top and index 10 the first reel's
    // bottom. In window order, reel times 3 plus row, they become 2 x 3 + 0 = 6 and 0 x 3 + 2 = 2.
    feature.Sp["scatter_add_times"] = platform::Json::array({0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0});
    r->FeatureGameResult = {feature};
    r->FeatureGameResultIndex = 0;
    std::vector<int32_t> expected(15, 0);
    expected[2] = 5;  // first reel, bottom
    expected[6] = 3;  // third reel, top
    EXPECT_EQ(ZarezudOR_FreeGameAddTimesPlayer::AddedTimes(*r, 3, 5), expected);
    // a list that does not fit the window, or holds no counts, shows nothing
    r->FeatureGameResult[0].Sp["scatter_add_times"] = platform::Json::array({0, 3});
    EXPECT_TRUE(ZarezudOR_FreeGameAddTimesPlayer::AddedTimes(*r, 3, 5).empty());
    r->FeatureGameResult[0].Sp["scatter_add_times"] = "3";
    EXPECT_TRUE(ZarezudOR_FreeGameAddTimesPlayer::AddedTimes(*r, 3, 5).empty());
    // a count beyond 32 bits is no count (4294967299 would wrap to 3)
    r->FeatureGameResult[0].Sp["scatter_add_times"] =
        platform::Json::parse("[0, 0, 4294967299, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0]");
    // The valid 5 in the same list is lost as well, since one bad value voids the whole list.
    EXPECT_TRUE(ZarezudOR_FreeGameAddTimesPlayer::AddedTimes(*r, 3, 5).empty());

    // no spins awarded: the step passes at once
    auto* added = platform::SceneObject::Create("Added")->AddComponent<ZarezudOR_FreeGameAddTimesPlayer>();
    bool passed = false;
    added->_OnPass.AddListener([&](const Response&) { passed = true; });
    r->FeatureGameResult[0].PlayTimes = 0;
    added->Play(r);
    EXPECT_TRUE(passed);
}

// Adds a board of five positions to the wild fixture. Each table row calls NewBoard, so the cards,
// arrow, lock and end count of one case do not carry over into the next.
class ZuzuvoZidovCardsTest : public ZarezudORWildCardsTest {
  protected:
    // A fresh board of 5 positions, the arrow on the first, the lock on the last.
    void NewBoard() {
        board = platform::SceneObject::Create("Board")->AddComponent<SlotModule::ZuzuvoZidovScoreController>();
        board->_cardNames.assign(11, "frame");
        for (int p = 0; p < 5; ++p)
            board->_digitObjects.emplace_back(
                platform::SceneObject::Create("P" + std::to_string(p), board->transform())->transform());
        board->_arrow = platform::SceneObject::Create("Arrow", board->_digitObjects[0].get());
        board->_lock = platform::SceneObject::Create("Lock", board->_digitObjects[4].get());
        endShows = 0;
        board->_OnEndShow.AddListener([this] { ++endShows; });
    }
    // The position each card effect under the board sits on (its parent's name), by card count.
    int CardsOn(int position) const {
        // The arrow and the lock hang under positions too, but are created without an Effect, so
        // they are not counted.
        int n = 0;
        platform::Transform* at = board->_digitObjects[static_cast<size_t>(position)].get();
        for (int i = 0; i < at->childCount(); ++i)
            if (at->GetChild(i)->sceneObject()->GetComponent<Effect>()) ++n;
        return n;
    }
    // Names the position the arrow hangs under, so a move shows as a change of parent; an inactive
    // arrow reads as hidden wherever it hangs.
    std::string ArrowOn() const {
        return board->_arrow->activeSelf() ? board->_arrow->transform()->parent()->sceneObject()->name() : "hidden";
    }
    SlotModule::ZuzuvoZidovScoreController* board = nullptr;
    int endShows = 0;
};

TEST_F(ZuzuvoZidovCardsTest, TheBoardPlacesEachCardAndMovesTheArrowAndLock) {
    struct Case {
        const char* name;
        int digit, result;
        bool lockShown;
        int cardOn;
        const char* arrow;
        bool lockAfter;
        int endShows;
    };
    // Digit counts from 1 and the positions from 0: digit 2 puts the card on position 1 and the
    // arrow on P2. After digit 4 the arrow is due on P4, but is hidden while the lock is shown
    // there. Result 10 lands on the last position although its digit is 2, and takes the lock away
    // without an end event.
    const Case cases[] = {
        {"a middle position", 2, 7, true, 1, "P2", true, 1},
        {"the one before the locked last", 4, 6, true, 3, "hidden", true, 1},
        {"the one before an opened last", 4, 6, false, 3, "P4", false, 1},
        {"the lock card", 2, 10, true, 4, "P0", false, 0},
        {"past the board", 5, 3, true, 4, "hidden", true, 0},
    };
    BuildSlot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewBoard();
        // The second and third rows differ in their input only by this state, so it has to be set
        // before SetData and Show.
        board->_lock->SetActive(c.lockShown);
        ZuzuvoZidovData data;
        data.Digit = c.digit;
        data.Result = c.result;
        board->SetData(data);
        board->Show();
        EXPECT_EQ(CardsOn(c.cardOn), 1);
        EXPECT_EQ(ArrowOn(), c.arrow);
        EXPECT_EQ(board->_lock->activeSelf(), c.lockAfter);
        EXPECT_EQ(endShows, c.endShows);
    }
}

TEST_F(ZuzuvoZidovCardsTest, AReconnectShowsTheBoardAgainAndTakesTheUsedCardsFromTheDeck) {
    struct Case {
        const char* name;
        std::vector<int32_t> placed;
        int cards;
        const char* arrow;
        bool lock;
    };
    // The first -1 is the next free position, and the arrow goes there: after 3 and 8 that is P2.
    // When only the last position is free, the lock is gone. Both lists without a -1, the full and
    // the short one, expect the arrow on P0 and the lock shown.
    const Case cases[] = {
        {"two placed", {3, 8, -1, -1, -1}, 2, "P2", true},
        {"the last one open", {3, 8, 1, 4, -1}, 4, "P4", false},
        {"all placed", {3, 8, 1, 4, 2}, 5, "P0", true},
        {"a short list", {3}, 1, "P0", true},
    };
    BuildSlot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewBoard();
        board->ReShow(c.placed);
        int cards = 0;
        for (int p = 0; p < 5; ++p) cards += CardsOn(p);
        EXPECT_EQ(cards, c.cards);
        EXPECT_EQ(ArrowOn(), c.arrow);
        EXPECT_EQ(board->_lock->activeSelf(), c.lock);
    }

    // the deck: the cards up to the first -1 leave it; a card it has no kind for is skipped
    auto* deck = platform::SceneObject::Create("Deck")->AddComponent<SlotModule::ZuzuvoZidovCardData>();
    for (int k = 0; k < 11; ++k) deck->_cardImageAndCounts.push_back({2, nullptr});
    // Kind 2 is used twice and falls from 2 to 0, kind 5 once and falls to 1. 12 lies beyond the
    // eleven kinds, and the -1 ends the list before the 7, which keeps its 2.
    deck->InitUsed({2, 2, 5, 12, -1, 7});
    EXPECT_EQ(deck->_cardImageAndCounts[2].Count, 0);
    EXPECT_EQ(deck->_cardImageAndCounts[5].Count, 1);
    EXPECT_EQ(deck->_cardImageAndCounts[7].Count, 2);
}

TEST_F(ZuzuvoZidovCardsTest, ARoundWaitsForTheCardAndTheOfferAndTheSwapPassesIt) {
    SlotModule::ZuzuvoZidovRoundPlayer* round = nullptr;
    SlotModule::ZuzuvoZidovSwapPlayer* swap = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        round = s.CreateObject("Round")->AddComponent<SlotModule::ZuzuvoZidovRoundPlayer>();
        round->_zuzuvoZidov = s.CreateObject("Golden");
        round->_zuzuvoZidovCards = platform::SceneObject::Create("Card", round->_zuzuvoZidov->transform())->transform();
        round->_effectNames.assign(11, "frame");
        round->_waitLimit = 5;
        swap = s.CreateObject("Swap")->AddComponent<SlotModule::ZuzuvoZidovSwapPlayer>();
    });
    std::vector<std::string> log;
    round->_noSelect.AddListener([&] { log.push_back("no offer"); });
    round->_OnSelectNormal.AddListener([&](int32_t i) { log.push_back("normal " + std::to_string(i)); });
    round->_OnSelectGold.AddListener([&](int32_t i) { log.push_back("gold " + std::to_string(i)); });
    round->_OnWaitSelect.AddListener([&](const ZuzuvoZidovData&) { log.push_back("answer"); });
    round->_OnStop.AddListener([&](const ZuzuvoZidovData&) { log.push_back("stop"); });
    swap->_OnPass.AddListener([&](const ZuzuvoZidovData&) { log.push_back("swap pass"); });
    round->_OnPass.AddListener([&](const ZuzuvoZidovData&) { log.push_back("round pass"); });

    ZuzuvoZidovData data;
    data.Result = 255;
    round->Play(data);
    swap->Play(data);
    Step(3);
    EXPECT_EQ(log, std::vector<std::string>{"swap pass"});  // waits for the player's card
    round->SelectIndex(2);
    // The card is chosen before the wait ends, so the next frame's event can carry index 2; the
    // stop follows one frame later.
    round->EndWait();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"swap pass", "no offer", "normal 2"}));
    Step();
    EXPECT_EQ(log.back(), "stop");

    // an offer: the golden card stays on screen after the answer; an untouched answer ends by the limit
    log.clear();
    data.OneRound.GoldenChanceFlag = 1;
    data.OneRound.GoldenResult = 12;  // no effect for it: the offer goes on without one
    // No card is selected for this round, so the 2 in the expected "gold 2" is the index kept from
    // the round before.
    round->Play(data);
    round->EndWait();
    // The empty check comes first because back() on an empty vector is undefined.
    ASSERT_TRUE(StepUntilDone([&] { return !log.empty() && log.back() == "answer"; }));
    EXPECT_EQ(log.front(), "gold 2");
    // Nobody answers the offer, so the stop has to come from _waitLimit, within 400 frames.
    ASSERT_TRUE(StepUntilDone([&] { return log.back() == "stop"; }, 400));
    data.Result = 4;
    round->Play(data);
    EXPECT_EQ(log.back(), "round pass");
}

}  // namespace
