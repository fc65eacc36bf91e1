/*
 * Feeds hand-written Json answers to the ticket game's components in one loaded scene and checks
 * the events they raise and the state they keep. Play answers enter through SetData into the
 * record, which the chooser and the stars then read, so a case has to load its rounds before it
 * initialises either of them. Info answers go straight to the panel. A round then runs as
 * OnInitial, SetFirstChoose, a pick and NextRound, and the balances reach the player only at
 * StageEndEvent. Listeners write into locals of the case, which is how a raised event, or its
 * absence, is seen.
 */
#include <gtest/gtest.h>

#include "events/boards/ticket_games/SambaTicket.h"
#include "foundation/state/BalanceAnswerCases.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

class SambaTicketTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("SambaTicket");
            player = o->AddComponent<PlayerProxy>();
            data = o->AddComponent<SambaTicketServerData>();
            panel = o->AddComponent<SambaTicketMainPanel>();
            chooser = o->AddComponent<SambaTicketChoosePlayer>();
            end = o->AddComponent<SambaTicketEndPlayer>();
            score = o->AddComponent<SambaTicketScorePlayer>();
            stars = o->AddComponent<SambaTicketStarBonus>();
            SambaTicketChoosePlayer::ButtonList row;
            // The place in the row, the place in `buttons` and _buttonIndex are the same number,
            // so a case can read the result of pick n from buttons[n].
            for (int i = 0; i < 5; ++i) {
                auto* b = s.CreateObject("Button" + std::to_string(i))->AddComponent<SambaTicketButton>();
                b->_buttonIndex = i;
                buttons.push_back(b);
                row._SambaTicketButtons[static_cast<size_t>(i)] = b;
            }
            // All three rows hold the same five buttons, so `buttons` shows the current row
            // whichever gate is in play.
            chooser->_ButtonList.assign(3, row);
        });
        Step();
    }
    // A game of `rounds` rounds, each with five distinct gold prizes 10..50 and the pick's prize at `index`.
    void Game(int rounds, int index, int multi = 1) {
        Json list = Json::array();
        // k = 0 gives 10 and k = 4 gives 50, so `index` 2 means the 30 prize. The values differ so
        // that a case can tell which prize landed on which button.
        for (int k = 0; k < 5; ++k) list.push_back(Json{{"type", "gold"}, {"value", 10 * (k + 1)}});
        Json data_ = Json::array();
        for (int r = 0; r < rounds; ++r)
            data_.push_back(Json{{"multi", multi}, {"index", index}, {"score", 10}, {"list", list}});
        // The three starting stars are what the star case counts from, and the total of 10 is what
        // the refusal case expects to survive. A failed assertion here leaves only this helper;
        // the calling case runs on.
        ASSERT_TRUE(data->SetData(Json{{"data", data_}, {"totalScore", 10}, {"initStartCount", 3}}));
    }
    platform::Ref<PlayerProxy> player;
    platform::Ref<SambaTicketServerData> data;
    platform::Ref<SambaTicketMainPanel> panel;
    platform::Ref<SambaTicketChoosePlayer> chooser;
    platform::Ref<SambaTicketEndPlayer> end;
    platform::Ref<SambaTicketScorePlayer> score;
    platform::Ref<SambaTicketStarBonus> stars;
    std::vector<SambaTicketButton*> buttons;
};

TEST_F(SambaTicketTest, ATierStartsOnlyWhenTheDiamondsReachItsPrice) {
    panel->_TicketGameEvents.resize(1);
    int32_t started = 0;
    bool out = false;
    panel->_TicketGameEvents[0]._StartUseDiamondEvent.AddListener([&](int32_t v) { started = v; });
    panel->_OnOutOfTicket.AddListener([&] { out = true; });
    // before the info answer: the tier is kept, nothing else
    panel->StartUseDiamondEvent(0);
    EXPECT_EQ(data->chooseDiamondIndex(), 0);
    EXPECT_FALSE(out);
    // -1 stands for "never raised", since no bonus in this answer has that value.
    double gold = -1;
    int32_t days = -1;
    panel->_TicketGameEvents[0]._GoldEvent.AddListener([&](double v) { gold = v; });
    panel->_TicketGameEvents[0]._PremiumDaysEvent.AddListener([&](int32_t v) { days = v; });
    panel->SetInfo(Json{{"data", Json::array({Json{{"useDiamond", 50}, {"bonus", {{"diamond", 5}}}}})}});
    EXPECT_EQ(gold, -1);  // only the tier's diamond bonus was raised
    EXPECT_EQ(days, -1);
    // The price is 50. A balance of 49.5 must fall short, which would fail if it were rounded to
    // 50 first, and exactly 50 must be enough.
    struct Case {
        double balance;
        int32_t started;
        bool out;
    } cases[] = {{49.5, 0, true}, {50, 50, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        started = 0;
        out = false;
        // Ticket is the player's diamond balance: the end-of-game case reads the answer's
        // "diamond" back from it.
        player->Ticket(c.balance);
        panel->StartUseDiamondEvent(0);
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(out, c.out);
    }
}

// Three listeners write to one list, so a single comparison shows both what was raised and that
// nothing else was.
TEST_F(SambaTicketTest, ATierBonusThatIsNoAmountIsNotShown) {
    panel->_TicketGameEvents.resize(1);
    std::vector<std::string> shown;
    panel->_TicketGameEvents[0]._GoldEvent.AddListener([&](double v) { shown.push_back("gold " + std::to_string(v)); });
    panel->_TicketGameEvents[0]._DiamondEvent.AddListener(
        [&](double v) { shown.push_back("diamond " + std::to_string(v)); });
    panel->_TicketGameEvents[0]._PremiumDaysEvent.AddListener(
        [&](int32_t v) { shown.push_back("days " + std::to_string(v)); });
    // Null, a text and an array each take the place of an amount in turn; one unreadable bonus
    // must not stop the readable one beside it.
    for (const Json& hostile : {Json(nullptr), Json("n/a"), Json::array()}) {
        SCOPED_TRACE(hostile.dump());
        shown.clear();
        panel->SetInfo(Json{
            {"data", Json::array({Json{{"useDiamond", 50},
                                       {"bonus", {{"gold", hostile}, {"diamond", 5}, {"premiumDays", hostile}}}}})}});
        // the diamond bonus is shown; the others are left out, never shown as -1
        EXPECT_EQ(shown, std::vector<std::string>{"diamond 5.000000"});
    }
}

TEST_F(SambaTicketTest, APlayAnswerKeepsThePremiumFlagWithoutItsKeyAndTheLastBonusKey) {
    // Premium is switched on first, so that writing a default false for the absent key would show
    // after StageEndEvent.
    player->Premium(true);
    // 7e9 is beyond the 32-bit range, so gold that passed through an int32_t would not come back
    // equal.
    ASSERT_TRUE(data->SetData(Json{{"playerInfo", {{"gold", 7e9}, {"diamond", 3}}},
                                   {"bonus", {{"gold", 100}, {"diamond", 4}}},
                                   {"data", Json::array()}}));
    EXPECT_FALSE(data->allPlayData().playerInfo.isPremium.has_value());
    chooser->StageEndEvent();
    EXPECT_TRUE(player->Premium());
    EXPECT_EQ(data->allPlayData().playerInfo.gold, 7e9);
    // The record has room for one bonus. Of the two keys sent, gold 100 and diamond 4, the diamond
    // is the one kept.
    EXPECT_EQ(data->bonus().type, "diamond");
    EXPECT_EQ(data->bonus().value, 4);
}

// The picked button takes the prize at the round's index and the others take the remaining prizes
// in list order. With index 4 and pick 1, button 1 gets 50 and buttons 0, 2, 3 and 4 get 10, 20,
// 30 and 40. With index 4 and pick 4 the row simply matches the list.
TEST_F(SambaTicketTest, APickGivesThePickedButtonItsPrizeAndTheOthersTheRest) {
    struct Case {
        int index, pick;
        std::vector<int32_t> values;  // by button
    } cases[] = {{2, 0, {30, 10, 20, 40, 50}}, {4, 4, {10, 20, 30, 40, 50}}, {4, 1, {10, 50, 20, 30, 40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Game(1, c.index);
        chooser->OnInitial();
        int ends = 0;
        int id = chooser->_EndChooseEvent.AddListener([&](const SambaTicketAllData&, int32_t) { ++ends; });
        // a pick while picks are closed changes nothing
        chooser->SelectButtonIndex(c.pick);
        EXPECT_EQ(ends, 0);
        // OnInitial leaves picks closed; this call opens them, so the same pick now counts.
        chooser->SetFirstChoose();
        chooser->SelectButtonIndex(c.pick);
        EXPECT_EQ(ends, 1);
        std::vector<int32_t> values;
        for (auto* b : buttons) values.push_back(b->InitScore);
        EXPECT_EQ(values, c.values);
        // a second pick in the same round does nothing
        chooser->SelectButtonIndex(c.pick);
        EXPECT_EQ(ends, 1);
        // The listener holds a reference to this pass's `ends`, so it has to go before the pass is
        // over; otherwise the next pick would write to a dead local.
        chooser->_EndChooseEvent.RemoveListener(id);
    }
    // past the last round a pick and a next round do nothing
    chooser->NextRound();
    // Picks are opened by hand, so that the refusal can only come from the round being past the
    // end.
    chooser->canSelect = true;
    chooser->SelectButtonIndex(0);
    chooser->NextRound();
    // The game has one round: the first NextRound moves from 0 to 1, and the second finds no round
    // to leave and stays at 1.
    EXPECT_EQ(chooser->round, 1);
}

TEST_F(SambaTicketTest, AGoldPrizeShowsItsPointsAndTheMultipliedScore) {
    // 20 points at a multiplier of 3 raise a score of 60. At a multiplier of 1 the score would
    // equal the points, and no score event is raised.
    struct Case {
        int multi;
        std::vector<int32_t> scores;
    } cases[] = {{3, {60}}, {1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multi);
        SambaTicketData round;
        round.multi = c.multi;
        round.list = {{"gold", 20}};
        std::vector<int32_t> scores, values;
        int a = buttons[0]->_ScoreEvent.AddListener([&](int32_t v) { scores.push_back(v); });
        int b = buttons[0]->_valueEvent.AddListener([&](int32_t v) { values.push_back(v); });
        buttons[0]->SetData(round, 0);
        // Button 0 is selected with its own index, so it acts as the picked one.
        buttons[0]->Select(0);
        EXPECT_EQ(values, std::vector<int32_t>{20});
        EXPECT_EQ(scores, c.scores);
        buttons[0]->_ScoreEvent.RemoveListener(a);
        buttons[0]->_valueEvent.RemoveListener(b);
    }
}

TEST_F(SambaTicketTest, TheThirdRowStartsTheBoardsResetInsteadOfTheNextRow) {
    // Five rounds outlast the three rows, so the reset seen below comes from the end of the board
    // and not from the end of the game.
    Game(5, 0);
    chooser->OnInitial();
    chooser->SetFirstChoose();
    int next = 0, resets = 0;
    chooser->_NextRoundEvent.AddListener([&] { ++next; });
    chooser->_ResetEvent.AddListener([&] { ++resets; });
    chooser->NextRound();
    chooser->NextRound();
    EXPECT_EQ(next, 2);
    // The first two calls moved from row 0 to row 2. This one has no fourth row to go to, so the
    // gate returns to 0 and the reset is raised in place of the next-round event.
    chooser->NextRound();
    EXPECT_EQ(next, 2);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(chooser->gate, 0);
    EXPECT_FALSE(chooser->canSelect);
    // Stands in for the reset animation's report. Picks stay closed until the waiting routine sees
    // it in a later step; without the report it would wait for up to _ResetLimit.
    chooser->WaitForResetGate();
    Step(2);
    EXPECT_TRUE(chooser->canSelect);
}

TEST_F(SambaTicketTest, TheFifthStarPlaysTheStarBonus) {
    Game(1, 0);
    std::vector<bool> lit(5, false);
    // `i` is captured by value because the listeners run long after the loop has ended; `lit` is
    // shared by reference.
    for (size_t i = 0; i < 5; ++i) stars->_FiveStartObject[i].AddListener([&lit, i](bool on) { lit[i] = on; });
    int notYet = 0, effect = 0;
    stars->_NotEffectEnd.AddListener([&] { ++notYet; });
    stars->_StartEffectPlayEvent.AddListener([&] { ++effect; });
    stars->InitialStarCount();
    EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false, false}));
    // Three stars are lit at the start, so this hit makes the fourth and raises only the not-yet
    // event; the next makes the fifth, reaches MaxStarCount and starts the effect.
    stars->HitStarPlay();
    EXPECT_EQ(notYet, 1);
    EXPECT_EQ(effect, 0);
    stars->HitStarPlay();
    EXPECT_EQ(effect, 1);
    EXPECT_EQ(lit, std::vector<bool>(5, true));
    stars->StartEffectEnd();
    EXPECT_EQ(lit, std::vector<bool>(5, false));
}

TEST_F(SambaTicketTest, TheWinShowRaisesTheHighestBigWinEntryItReaches) {
    score->_BigWinEventsList.resize(1);
    std::vector<std::string> raised;
    // The gates rise in list order, and only the 1000 entry also asks for a bonus item.
    for (auto [gate, needs] : std::vector<std::pair<double, bool>>{{100, false}, {500, false}, {1000, true}}) {
        SambaTicketBigWinEvent e;
        e.Gate = gate;
        e.NeedBonusItem = needs;
        e.Event.AddListener([&raised, gate](double) { raised.push_back(std::to_string(int(gate))); });
        score->_BigWinEventsList[0]._BigWinEvents.push_back(std::move(e));
    }
    score->_NoScoreEvent.AddListener([&] { raised.push_back("none"); });
    score->_PlayEvent.AddListener([&] { raised.push_back("play"); });
    // Only one list of entries was set up above, so the tier has to be 0 to find it.
    data->chooseDiamondIndex(0);
    struct Case {
        const char* name;
        double score;
        int32_t starDiamond;
        // 1200 passes all three gates. Without a star bonus the 1000 entry is skipped and 500 is
        // the highest left; five star diamonds make 1000 eligible. Only one entry is raised, after
        // "play".
        std::vector<std::string> want;
    } cases[] = {
        {"1200 without a star bonus", 1200, 0, {"play", "500"}},
        {"1200 with a star bonus", 1200, 5, {"play", "1000"}},
        {"no score and no bonus", 0, 0, {"none"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        SambaTicketAllData all;
        SambaTicketData r;
        r.score = c.score;
        r.starDiamond = c.starDiamond;
        all.datas.push_back(r);
        score->StartEffectPlay(all, 0);
        EXPECT_EQ(raised, c.want);
    }
    // a round outside the record has nothing to show
    raised.clear();
    score->StartEffectPlay(SambaTicketAllData{}, 3);
    EXPECT_EQ(raised, std::vector<std::string>{"none"});
}

TEST_F(SambaTicketTest, TheEndOfTheGameWritesTheAnswersBalances) {
    ASSERT_TRUE(
        data->SetData(Json{{"playerInfo", {{"gold", 12345}, {"diamond", 7}, {"isPremium", true}, {"premiumEx", 99}}},
                           {"data", Json::array()}}));
    int ended = 0;
    chooser->_StageEndEvent.AddListener([&] { ++ended; });
    chooser->StageEndEvent();
    EXPECT_EQ(player->Gold(), 12345);
    EXPECT_EQ(player->Ticket(), 7);
    EXPECT_TRUE(player->Premium());
    EXPECT_EQ(player->PremiumExpire(), 99);
    EXPECT_EQ(ended, 1);
}

TEST_F(SambaTicketTest, TheEndOfTheGameWritesOnlyTheBalancesTheAnswerCarriedAndWritesThemWhole) {
    for (const char* key : {"gold", "diamond"}) {
        for (const auto& c : balance_test::kBalanceAnswerCases) {
            SCOPED_TRACE(std::string(key) + ": " + c.name);
            // Both balances are put back on every pass, so a value written by the previous case
            // cannot pass for a held one.
            player->Gold(balance_test::kHeld);
            player->Ticket(balance_test::kHeld);
            player->Premium(true);
            player->PremiumExpire(4102444800);
            ASSERT_TRUE(data->SetData(
                Json{{"playerInfo", balance_test::WithBalance(Json::object(), key, c)}, {"data", Json::array()}}));
            chooser->StageEndEvent();
            EXPECT_EQ(std::string(key) == "gold" ? player->Gold() : player->Ticket(), balance_test::Expected(c));
            EXPECT_TRUE(player->Premium());
            // The expiry is larger than an int32_t can hold, so this also shows that it is kept
            // whole.
            EXPECT_EQ(player->PremiumExpire(), 4102444800);
        }
    }
    // no "playerInfo" at all: every balance held
    player->Gold(balance_test::kHeld);
    player->Ticket(balance_test::kHeld);
    ASSERT_TRUE(data->SetData(Json{{"data", Json::array()}}));
    chooser->StageEndEvent();
    EXPECT_EQ(player->Gold(), balance_test::kHeld);
    EXPECT_EQ(player->Ticket(), balance_test::kHeld);
}

// A play answer with a number that does not read, or a round without its multiple or pick, is refused whole
// and the game held stays; a tier whose price does not read or is of no diamonds is not offered.
TEST_F(SambaTicketTest, NumbersThatDoNotReadAreNotPlayedNorOffered) {
    // The held game has multiplier 3 and total 10, while the answers below carry 2 and 5, so even
    // a partly applied answer would show.
    Game(1, 2, 3);
    const Json good{{"multi", 2}, {"index", 1}, {"list", Json::array({Json{{"type", "gold"}, {"value", 10}}})}};
    // Each entry spoils one field of an otherwise good answer. 3000000000 is above the int32_t
    // limit of 2147483647, and 1e300 is far beyond an int64_t.
    const std::pair<const char*, Json> spoils[] = {
        {"/data/0/multi", nullptr},       {"/data/0/index", "two"},         {"/data/0/score", "lots"},
        {"/data/0/starDiamond", 1e300},   {"/data/0/list/0/value", "ten"},  {"/data/0/list/0/value", nullptr},
        {"/data/0/starCount", 3000000000}, {"/totalScore", Json::array()}, {"/initStartCount", "three"},
        {"/bonus/gold", "much"},
    };
    for (const auto& [pointer, value] : spoils) {
        SCOPED_TRACE(pointer);
        Json answer{{"data", Json::array({good})}, {"totalScore", 5}, {"bonus", {{"gold", 7}}}};
        // The multiplier is removed altogether instead of being set to null, which covers the
        // missing key.
        if (value.is_null() && std::string(pointer).find("multi") != std::string::npos) {
            answer["data"][0].erase("multi");
        } else {
            // Indexing by pointer also adds fields the good round lacks, such as "score" and
            // "starDiamond".
            answer[Json::json_pointer(pointer)] = value;
        }
        EXPECT_FALSE(data->SetData(answer));
        ASSERT_EQ(data->allPlayData().datas.size(), 1u);
        EXPECT_EQ(data->allPlayData().datas[0].multi, 3);
        EXPECT_EQ(data->allPlayData().totalScore, 10);
    }
    // the same answer, whole, is taken; what it leaves out reads as 0
    ASSERT_TRUE(data->SetData(Json{{"data", Json::array({good})}}));
    EXPECT_EQ(data->allPlayData().datas[0].multi, 2);
    EXPECT_EQ(data->allPlayData().datas[0].starDiamond, 0);
    // 0 and not the earlier 10: an accepted answer replaces the total even when it does not carry
    // one.
    EXPECT_EQ(data->allPlayData().totalScore, 0);

    panel->_TicketGameEvents.resize(5);
    std::vector<int32_t> offered;
    for (auto& tier : panel->_TicketGameEvents)
        tier._useDiamondEvent.AddListener([&](int32_t v) { offered.push_back(v); });
    panel->SetInfo(Json{{"data", Json::array({Json{{"useDiamond", "ten"}}, Json{{"useDiamond", 0}},
                                              Json{{"useDiamond", -5}}, Json{{"useDiamond", 3000000000LL}},
                                              Json{{"useDiamond", 20}}})}});
    EXPECT_EQ(offered, std::vector<int32_t>{20});
    // The price list holds only offered tiers, so 20 sits at index 0 although it came fifth in the
    // answer.
    EXPECT_EQ(panel->_useDiamondList, std::vector<int32_t>{20});
}

}  // namespace
