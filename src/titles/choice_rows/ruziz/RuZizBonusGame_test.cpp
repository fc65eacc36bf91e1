/*
 * Runs the RuZiz bonus board, its start and its prize payout in a small scene, with the answers
 * built by hand. The fixture builds a board of three items and hands the game proxy one bonus
 * response, which a test then edits in place before it calls the board. Animations do not end by
 * themselves here: a test reports an item's end through EffectStop and then steps the engine so
 * that the waiting code goes on.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "titles/choice_rows/ruziz/RuZiz_BonusGame.h"

namespace {

using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

class RuZizBonusGameTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* o = s.CreateObject("Board");
            platform::EnsureRectTransform(*o);
            // The board stays inactive while it is filled and is switched on once its item root,
            // texts and tables are set. The fixture never fills the board's item and button lists,
            // so the board has to gather them itself.
            o->SetActive(false);
            board = o->AddComponent<RuZiz_BonusGamePlayer>();
            auto* items = o->CreateChild("Items");
            board->_BonusItemRoot = items;
            for (int i = 0; i < 3; ++i) {
                auto* io = items->CreateChild("Item" + std::to_string(i));
                io->AddComponent<platform::Button>();
                auto* item = io->AddComponent<RuZiz_BonusGameItem>();
                item->_selectItemIndex = i;
                item->_BonusGamePlayer = board;
                item->_ScoreTextRoot = io->CreateChild("Score");
                item->_ScoreTextRoot->AddComponent<platform::Text>();
                item->_ScoreTextRoot->SetActive(false);
                for (auto* face : {&item->_TimeAddTextRoot, &item->_TotalWin2Root, &item->_TotalWin5Root}) {
                    *face = io->CreateChild("Face");
                    (*face)->SetActive(false);
                }
                item->_ItemImageRoot = io->CreateChild("Cover");
            }
            auto* count = o->CreateChild("PlayCount");
            count->AddComponent<platform::Text>();
            board->_BonusGameLayoutInfo._PlayCount = count;
            auto* multi = o->CreateChild("Multi");
            multi->AddComponent<platform::Text>();
            board->_BonusGameLayoutInfo._MultiplyNum = multi;
            // Pairs of id and score times: a reconnect with id 3 at bet 100 shows 400. The table
            // after it, keyed by the id as text, serves the items left over: id 5 at bet 100 shows
            // 1000.
            board->_dataSettings = {{3, 4}, {5, 6}};
            board->_BonusGameDataParameter.magnificationArray = {{"3", 2}, {"5", 10}};
            o->SetActive(true);
            init = o->AddComponent<RuZiz_BonusGameInit>();
            pay = o->AddComponent<RuZiz_BonusPayResultPlayer>();
        });
        bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        game->SlotModule_BonusGameResponse(bonus);
    }
    RuZiz_BonusGameItem& Item(int i) { return *board->_ListRuZiz_BonusGameItem[static_cast<size_t>(i)]; }
    std::string ScoreOf(int i) { return Item(i).ScoreText()->text(); }

    GameProxy* game = nullptr;
    RuZiz_BonusGamePlayer* board = nullptr;
    RuZiz_BonusGameInit* init = nullptr;
    RuZiz_BonusPayResultPlayer* pay = nullptr;
    Bonus bonus;
};

}  // namespace

// Ids 0 and 1 raise the multiply event, id 9 the count event and id 5 neither. The second half
// follows a score pick up to the end of its reveal.
TEST_F(RuZizBonusGameTest, ThePickedIdDecidesTheFaceAndTheEvent) {
    struct Case {
        int32_t id;
        const char* event;
    };
    ASSERT_EQ(board->_ListRuZiz_BonusGameItem.size(), 3u);
    for (const auto& c : std::vector<Case>{{5, ""}, {0, "multi"}, {1, "multi"}, {9, "count"}}) {
        std::string raised;
        // The previous round's listeners refer to that round's own string, which no longer exists,
        // so they must go before the next event is raised.
        board->_PlayMultiplyAddAnimationPlay.RemoveAllListeners();
        board->_PlayCountAddAnimationPlay.RemoveAllListeners();
        board->_PlayMultiplyAddAnimationPlay.AddListener([&raised] { raised = "multi"; });
        board->_PlayCountAddAnimationPlay.AddListener([&raised] { raised = "count"; });
        bonus->BonusChooseData.Id = c.id;
        board->PlayCountAndMultiplyAlter();
        EXPECT_EQ(raised, c.event) << c.id;
    }
    // a score pick: its win on its face, one pick fewer; the reveal waits for the item's animation
    board->PlayCountAlter(3);
    bonus->BonusChooseData = {};
    bonus->BonusChooseData.Id = 5;
    bonus->BonusChooseData.Win = 5000000000;  // beyond 32 bits
    board->selectItemIndex(1);
    bool done = false;
    board->_SelectObjEffectOnStop.AddListener([&done] { done = true; });
    // The board waits for its effect state, which this wiring sets when the item reports its stop.
    // That is why done is still false after a full second and turns true after EffectStop.
    Item(1)._OnStop.AddListener([this] { board->SelectObjEffectState(true); });
    board->PlaySelectObj();
    EXPECT_EQ(board->CurrectPlayCount(), 2);
    EXPECT_EQ(ScoreOf(1), "5000000000");
    EXPECT_TRUE(Item(1)._ScoreTextRoot->activeSelf());
    Advance(1);
    EXPECT_FALSE(done);
    Item(1).EffectStop();
    Step();
    Step();
    EXPECT_TRUE(done);
}

TEST_F(RuZizBonusGameTest, TheItemsLeftShowTheirBetMultipleAndAnUnknownIdShowsNothingWon) {
    bonus->Bet = 100;
    bonus->BonusChooseData.Exit = 1;
    // The ids go, in order, to the items whose button is still enabled. Item 0 is skipped, item 1
    // takes id 5 and shows 100 × 10 = 1000, and item 2 takes id 7 and shows 0.
    bonus->BonusChooseData.RemainId = std::vector<int32_t>{5, 7};  // 7 has no magnification
    board->_ListItemButton[0]->setEnabled(false);                  // item 0 was picked
    board->NonSelectPlayer();
    EXPECT_EQ(ScoreOf(1), "1000");
    EXPECT_EQ(ScoreOf(2), "0");
    EXPECT_FALSE(Item(1)._ItemImageRoot->activeSelf());
    EXPECT_FALSE(Item(0)._ScoreTextRoot->activeSelf());
    EXPECT_EQ(board->_NonSelectPlayerCount, 2);
    Item(1).EffectStop();
    Item(2).EffectStop();
    Step();
    Step();
    EXPECT_EQ(board->_NonSelectPlayerCount, 0);
    EXPECT_FALSE(board->NonSelectRunning());
}

TEST_F(RuZizBonusGameTest, AReconnectRebuildsThePickedItemsAndIgnoresMalformedRecords) {
    double won = -1;
    board->_OnReconnectWin.AddListener([&won](double v) { won = v; });
    board->PlayCountAlter(4);
    // selectedItemList has one entry per item: -1 for an item not picked, otherwise the id it won.
    // Here item 1 won id 3, so its button is disabled and its win is raised through
    // _OnReconnectWin.
    board->ReconnectInit(platform::Json::parse(
        R"({"bet": 100, "symbolRecord": {"bg": {"selectedItemList": [-1, 3, -1]}}, "bg_script": {"times": 0, "multi": 2}})"));
    EXPECT_EQ(ScoreOf(1), "400");  // 100 × the score times of id 3
    EXPECT_TRUE(board->_ListItemButton[0]->enabled());
    EXPECT_FALSE(board->_ListItemButton[1]->enabled());
    EXPECT_TRUE(board->_ListItemButton[2]->enabled());
    EXPECT_EQ(won, 400);
    EXPECT_EQ(board->CurrectPlayCount(), 4);  // "times" 0 leaves the count
    EXPECT_EQ(board->MultiplyText->text(), "2");

    // Each record has a wrong type at some level: a list or a number where an object belongs, text
    // for the bet and the list, or a list as the whole record. The enabled button and the -1 in
    // won are marks that must survive.
    for (const char* bad : {R"({"bet": 100, "symbolRecord": {"bg": [1, 2]}})", R"({"symbolRecord": 7, "bg_script": 3})",
                            R"({"bet": "x", "symbolRecord": {"bg": {"selectedItemList": "0,1"}}})", R"([1])"}) {
        SCOPED_TRACE(bad);
        won = -1;
        board->_ListItemButton[2]->setEnabled(true);
        board->ReconnectInit(platform::Json::parse(bad));
        EXPECT_TRUE(board->_ListItemButton[2]->enabled());
        EXPECT_EQ(won, -1);
    }
    // numbers beyond their fields are not read, never cast (4294967299 would wrap to item id 3)
    board->_ListItemButton[1]->setEnabled(true);
    board->ReconnectInit(platform::Json::parse(R"({"bet": 1e300, "symbolRecord": {"bg": {"selectedItemList":
        [-1, 4294967299, -1]}}, "bg_script": {"times": 1e300, "multi": -1e300}})"));
    EXPECT_TRUE(board->_ListItemButton[1]->enabled());
    EXPECT_EQ(board->CurrectPlayCount(), 4);
}

TEST_F(RuZizBonusGameTest, ThePrizeCountsTheLastPickOnceAndTruncatesTheSpinsScores) {
    struct Case {
        double total, current;
        int64_t totalWin, win, prize;
    };
    // The spin's scores are cut to whole numbers one by one: 100 + 20 + 1200 = 1320, while cutting
    // their sum 121.6 would give 1321. The win counts only when the total win is 0, and a sum that
    // is too large gives 0 even with a win of 400.
    for (const auto& c : std::vector<Case>{{100.9, 20.7, 1200, 400, 1320},  // "total_win" holds the last "win"
                                           {0, 0, 0, 400, 400},             // no total: the pick's win
                                           {0, 0, 6000000000, 0, 6000000000},
                                           // a sum past 2^53 counts no whole amount: no prize
                                           {8e15, 8e15, 0, 400, 0},
                                           {0, 1e300, 0, 400, 0}}) {
        ChooseResult choose;
        choose.TotalWin = c.totalWin;
        choose.Win = c.win;
        EXPECT_EQ(RuZiz_BonusPayResultPlayer::Prize(c.total, c.current, choose), c.prize);
    }
    auto main = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    main->TotalScore = 50;
    game->SlotModule_Response(main);
    // The payout adds the main spin's 50 to the 900 of the answer given to it. The proxy's bonus
    // response, a different object, then holds 900 without the spin's score.
    auto answer = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    answer->BonusChooseData.TotalWin = 900;
    answer->BonusChooseData.Win = 300;
    pay->GameResponse(answer);
    int64_t shown = 0;
    pay->_OnWinPrize.AddListener([&shown](int64_t v) { shown = v; });
    pay->Play();
    EXPECT_EQ(shown, 950);
    EXPECT_EQ(bonus->TotalScore, 900);
}

// Until a total is set, Init shows the response's score cut to a whole number, 70.6 as 70. After
// TotalWin(500) that score no longer counts. The picks come from _StartPlayCount.
TEST_F(RuZizBonusGameTest, TheStartShowsAKeptTotalOverTheResponses) {
    int64_t total = -1;
    int32_t picks = -1;
    init->_StartPlayCount = 3;
    init->_InitTotalWin.AddListener([&total](int64_t v) { total = v; });
    init->_InitPlayCount.AddListener([&picks](int32_t v) { picks = v; });
    bonus->TotalScore = 70.6;
    init->Init(bonus);
    EXPECT_EQ(total, 70);
    EXPECT_EQ(picks, 3);
    init->TotalWin(500);
    init->Init(bonus);
    EXPECT_EQ(total, 500);
}
