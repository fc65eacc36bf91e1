/*
 * Tests the VadovAdizi parts in one scene: the choice that leads to a feature scene, the picking
 * board with its reconnect, and the expanding reels. The fixture builds the components and keeps
 * pointers to them. The tests then feed hand-made responses or JSON, collect the events in local
 * vectors and compare those with the expected order. Time moves only where a test calls Step or
 * Advance, which lets a test check the state before a waiting routine goes on.
 */
#include <gtest/gtest.h>

#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/present/PresentTestSupport.h"
#include "titles/choice_rows/ChoiceRowsTestSupport.h"
#include "titles/choice_rows/vadovadizi/VadovAdizi_Bonus.h"
#include "titles/choice_rows/vadovadizi/VadovAdizi_ExpandPlayer.h"

using choice_rows_test::Rank;
using choice_rows_test::Scheme;

namespace {

// The raw pointers are filled in by the scene builder in SetUp and are null before it has run.
class VadovAdiziTest : public choice_rows_test::ChoiceRowsFixture {
  protected:
    void SetUp() override {
        Build([this](platform::Scene& s) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* o = s.CreateObject("Bonus");
            select = o->AddComponent<VadovAdizi_BonusSelectGame>();
            // Keyed by the feature id after the choice's offset, not before: id 2 with choice 1
            // looks up 3. Row 5 has an empty scene name, to cover a feature that is known but
            // leads nowhere.
            select->_FeatureGameSceneTable = {{3, "GameA"}, {4, "GameB"}, {5, ""}};
            next = o->AddComponent<VadovAdizi_BonusNextPlayer>();
            board = o->AddComponent<BonusChooseImagePlayer>();
            // Result 1 stands in two entries, 2 + 1 = 3 in stock, so that counting down and
            // resetting can be checked across duplicate entries.
            board->_resultAndCounts = {{0, 2}, {1, 2}, {2, 2}, {1, 1}};
            for (int r = 0; r < 3; ++r)
                board->_resultSprites.push_back({platform::Sprite::Create("L" + std::to_string(r), 1, 1),
                                                 platform::Sprite::Create("D" + std::to_string(r), 1, 1)});
            // Seven items, more than the pictures and the picks of a test, so some stay
            // unrevealed. The light is a child object with its own Image, since the item object
            // carries an Image too.
            for (int i = 0; i < 7; ++i) {
                auto* item = platform::SceneObject::Create("Item" + std::to_string(i), o->transform());
                auto* light =
                    platform::SceneObject::Create("Light", item->transform())->AddComponent<platform::Image>();
                board->_targetImages.push_back({light, item->AddComponent<platform::Image>()});
                board->_symbols.emplace_back(item->AddComponent<platform::Animator>());
            }
            expand = o->AddComponent<VadovAdizi_ExpandPlayer>();
            expand->_EffectRoot = root;
            // The jack has an effect and the queen an entry without a name. A reel showing a queen
            // above a jack therefore has to look past the queen.
            expand->_ExpandData = {{Rank::Jack, "Grow"}, {Rank::Queen, ""}};
            // The controller must declare the Int parameter "Direction": the player writes the row
            // into it and the test reads it back from the animator.
            const platform::Json json = {
                {"name", "Grow"},
                {"parameters", {{{"name", "Direction"}, {"type", "Int"}, {"default", 0}}}},
                {"layers",
                 {{{"name", "Base Layer"},
                   {"defaultState", "Grow"},
                   {"states",
                    {{{"name", "Grow"}, {"length", 1}, {"loop", true}, {"transitions", platform::Json::array()}}}}}}}};
            auto controller = platform::AnimatorController::FromJson(json, nullptr);
            // The template carries the Animator that Expand looks for on the effect. The
            // controller is captured by value, so it outlives SetUp for effects made later.
            scenes::AddPoolTemplate(pool.get(), "Grow", [controller](platform::SceneObject& e) {
                e.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
                e.AddComponent<present_test::BeginningEffect>();
            });
        });
    }
    // A missing sprite reads as an empty name, so a test can compare "no picture" like a picture.
    std::string LightOf(int i) {
        const auto& s = board->_targetImages[static_cast<size_t>(i)].LightImage->sprite();
        return s ? s->name() : "";
    }
    // Sums over all entries of the result, because one result may be listed more than once.
    int CountOf(int result) {
        int n = 0;
        for (const auto& rc : board->_resultAndCounts)
            if (rc.Result == result) n += rc.Count;
        return n;
    }

    GameProxy* game = nullptr;
    VadovAdizi_BonusSelectGame* select = nullptr;
    VadovAdizi_BonusNextPlayer* next = nullptr;
    BonusChooseImagePlayer* board = nullptr;
    VadovAdizi_ExpandPlayer* expand = nullptr;
};

}  // namespace

TEST_F(VadovAdiziTest, TheChoiceOffsetsTheFeatureOnceAndNamesItsScene) {
    struct Case {
        int bonusID;
        std::vector<int> features;
        int at;
        std::string scene;
        std::vector<int> after;
    };
    // The choice is added to the id of the current feature: id 2 with choice 1 becomes 3 and opens
    // "GameA". In the third case index 1 is current, so the 9 before it stays. In the last case 7
    // + 0 stays 7, which has no row in the table.
    const std::vector<Case> cases = {{1, {2}, 0, "GameA", {3}},
                                     {2, {2}, 0, "GameB", {4}},
                                     {1, {9, 2}, 1, "GameA", {9, 3}},  // from the current feature on
                                     {3, {2}, 0, "", {5}},             // a row without a scene
                                     {0, {7}, 0, "", {7}}};
    for (const auto& c : cases) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        for (int id : c.features) {
            SlotModule::SlotModule_FeatureGameResult f;
            f.FeatureID = id;
            r->FeatureGameResult.push_back(f);
        }
        r->FeatureGameResultIndex = c.at;
        // The proxy is given the same shared response, so the ids changed by GoToScene can be read
        // back through r.
        game->SlotModule_Response(r);
        std::vector<std::string> scenes;
        // The component lives through all cases. A listener left from the case before would write
        // into that case's destroyed vector.
        select->_GoToFeatureScene.RemoveAllListeners();
        select->_GoToFeatureScene.AddListener([&scenes](const std::string& s) { scenes.push_back(s); });
        select->BonusID(c.bonusID);
        select->GoToScene();
        select->GoToScene();  // a second choice on the same spin keeps its ids
        std::vector<int> ids;
        for (const auto& f : r->FeatureGameResult) ids.push_back(f.FeatureID);
        EXPECT_EQ(ids, c.after) << c.bonusID;
        std::vector<std::string> expected;
        // Both calls announce the scene although only the first changes the ids, so the name is
        // expected twice.
        if (!c.scene.empty()) expected = {c.scene, c.scene};
        EXPECT_EQ(scenes, expected);
    }
    std::vector<std::string> seen;
    next->OnNext.AddListener([&seen](const auto&) { seen.push_back("next"); });
    next->OnNoNext.AddListener([&seen](const auto&) { seen.push_back("end"); });
    // A Next of 0 ends the bonus; 1 and 2 both lead on, so a value above 1 counts as well.
    for (int n : {0, 1, 2}) {
        auto b = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        b->BonusChooseData.Next = n;
        next->Play(b);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"end", "next", "next"}));
}

TEST_F(VadovAdiziTest, PicksRevealTheirPictureAndTheRestIsDealtOntoTheOthers) {
    auto r = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    // The board gets the response first and the results are written into the same object later, as
    // an answer that arrives after the pick.
    board->SetResponse(r);
    std::vector<int> shown;
    board->_OnShowIndex.AddListener([&shown](int i) { shown.push_back(i); });
    struct Pick {
        int index, result;
        std::string light;
    };
    // a result counted twice in the stock is counted down in both entries; 7 has no picture
    for (const auto& p : std::vector<Pick>{{2, 1, "L1"}, {5, 1, "L1"}, {0, 7, ""}}) {
        const size_t before = shown.size();
        board->Show(p.index);
        Advance(0.5);
        EXPECT_EQ(shown.size(), before);  // the reveal waits for the answer
        // The result has to be in place before the flag is raised, because the next Step reveals
        // whatever the response then holds.
        r->BonusChooseData.Result = p.result;
        board->IsApiDone(true);
        Step();
        EXPECT_EQ(LightOf(p.index), p.light) << p.index;
        // The reveal uses up the flag; if it stayed set, the next pick would not wait for its own
        // answer.
        EXPECT_FALSE(board->IsApiDone());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 5, 0}));
    EXPECT_EQ(CountOf(1), -1);  // 2 + 1 in stock, and each of the two picks counted down in both entries
    board->Reset();
    // Back to 2 + 1 from -1: the reset restores the counts the board had before the picks.
    EXPECT_EQ(CountOf(1), 3);
    EXPECT_TRUE(board->_usedIndex.empty());
    // three revealed on a board of seven: the other four get the stock's pictures, the three keep theirs
    board->_resultAndCounts = {{0, 2}, {2, 2}};
    board->_usedIndex = {1, 3, 4};
    // The three lights are emptied so that an empty name afterwards proves ShowAll did not touch
    // them. Items 2 and 5 still show "L1" from the picks and have to be overwritten.
    for (int i : {1, 3, 4}) board->_targetImages[static_cast<size_t>(i)].LightImage->setSprite(nullptr);
    board->ShowAll();
    // A multiset, because only the number of each picture is checked, not which item gets which.
    std::multiset<std::string> dealt;
    for (int i : {0, 2, 5, 6}) dealt.insert(LightOf(i));
    EXPECT_EQ(dealt, (std::multiset<std::string>{"L0", "L0", "L2", "L2"}));
    for (int i : {1, 3, 4}) EXPECT_EQ(LightOf(i), "");
}

TEST_F(VadovAdiziTest, AReconnectRebuildsThePickedItemsAndItsPrize) {
    std::vector<std::pair<int, int>> collected;
    std::vector<double> prizes;
    board->_Init.AddListener([&collected](int i, int v) { collected.push_back({i, v}); });
    board->_OnBonusPrize.AddListener([&prizes](double v) { prizes.push_back(v); });
    // Flags 0, 1, 0, 1 mark items 1 and 3 as picked, and itemList gives their results in that
    // order: item 1 takes result 2 and shows "L2", item 3 takes result 0 and shows "L0".
    const auto roll = platform::Json::parse(R"({"symbolRecord": {"bg": {"game2": {"selectedItemList": [0, 1, 0, 1],
        "itemList": [2, 0]}}}, "bg_script": {"item_collect": [0, 1, 0, 1], "sp": {"screen_score": 1234.9}}})");
    board->InitState(roll);
    board->InitBonusWin(roll);
    EXPECT_EQ(LightOf(1), "L2");
    EXPECT_EQ(LightOf(3), "L0");
    EXPECT_EQ(LightOf(0), "");
    EXPECT_EQ(board->_usedIndex, (std::vector<int32_t>{1, 3}));
    // The unpicked items are reported too, with value 0, so a listener hears the state of all
    // four.
    EXPECT_EQ(collected, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 0}, {3, 1}}));
    // The fraction of 1234.9 is dropped, not rounded up to 1235.
    EXPECT_EQ(prizes, std::vector<double>{1234});
    // keys missing, null or of another shape rebuild nothing
    for (const char* bad :
         {R"({"symbolRecord": {"bg": {"game2": null}}})", R"({"symbolRecord": {"bg": 3}, "bg_script": null})",
          R"({"bg_script": {"sp": {"screen_score": "x"}}})", R"([])"}) {
        SCOPED_TRACE(bad);
        collected.clear();
        prizes.clear();
        // The valid reconnect above left 1 and 3 in the list; without clearing, the emptiness
        // check below would prove nothing.
        board->_usedIndex.clear();
        board->InitState(platform::Json::parse(bad));
        board->InitBonusWin(platform::Json::parse(bad));
        EXPECT_TRUE(board->_usedIndex.empty());
        EXPECT_TRUE(collected.empty());
        EXPECT_TRUE(prizes.empty());
    }
    // entries beyond 32 bits are skipped, never cast (4294967297 would wrap to 1)
    collected.clear();
    board->_usedIndex.clear();
    const auto hostile = platform::Json::parse(R"({"symbolRecord": {"bg": {"game2": {"selectedItemList":
        [1e300, -1e300, 4294967297], "itemList": [1e300]}}}, "bg_script": {"item_collect": [0, 4294967297]}})");
    board->InitState(hostile);
    board->InitBonusWin(hostile);
    EXPECT_TRUE(board->_usedIndex.empty());
    // Only the oversized entry is dropped; the valid 0 before it in the same list is still
    // reported.
    EXPECT_EQ(collected, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(VadovAdiziTest, WholeMarkedReelsExpandFromTheirFirstNamedSymbolsRow) {
    std::vector<std::string> events;
    expand->_OnStart.AddListener([&events](const auto&) { events.push_back("start"); });
    expand->_OnStop.AddListener([&events](const auto&) { events.push_back("stop"); });
    // Fifteen cells are five reels of three. The flag is added with |= to the StartRoll value, so
    // a marked cell holds both. Entry 0 carries only the marks and entry 1 only the symbols.
    auto spin = [](std::vector<int> markedCells) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->SCRIPT_DATA_ST.resize(2);
        std::vector<int32_t> scheme(15, static_cast<int32_t>(Scheme::StartRoll));
        for (int c : markedCells) scheme[static_cast<size_t>(c)] |= static_cast<int32_t>(Scheme::Wild_Expand);
        r->SCRIPT_DATA_ST[0].scheme = scheme;
        r->SCRIPT_DATA_ST[1].symbol = std::vector<int32_t>(15, 3);  // engine 3: Two
        return r;
    };
    // nothing marked: only the stop
    expand->Play(spin({}));
    // No Step is needed here: without a mark Play answers directly and starts no routine.
    EXPECT_EQ(events, std::vector<std::string>{"stop"});
    // part of a reel marked: no reel expands, the routine still starts and stops
    events.clear();
    // Cells 3 and 4 are two of reel 1's three; cell 5 is missing. Play sees a mark and starts the
    // routine, which finds no complete reel.
    expand->Play(spin({3, 4}));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"}));
    // reel 1 marked whole: its first named symbol (the queen's entry has no name) is the jack in row 2
    events.clear();
    Window({Rank::Two, Rank::Two, Rank::Two, Rank::Queen, Rank::Two, Rank::Jack, Rank::Two, Rank::Two, Rank::Two,
            Rank::Two, Rank::Two, Rank::Two, Rank::Two, Rank::Two, Rank::Two});
    auto r = spin({3, 4, 5});
    expand->Play(r);
    // Looked up without a Step: the routine runs up to its wait inside Play, so the effect is
    // already there.
    auto playing = root->sceneObject()->GetComponentsInChildren<AnimationEffect>();
    ASSERT_EQ(playing.size(), 1u);
    // The jack is in row 2 counted from 0, hence 2 + 1 = 3.
    EXPECT_EQ(playing[0]->GetComponent<platform::Animator>()->GetInteger("Direction"), 3);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    playing[0]->AnimationEnd();  // the window is redrawn with the second entry
    EXPECT_EQ(Shown(), std::vector<Rank>(15, Rank::Two));
    // The animation's end and the effect's stop are separate events: the first redraws the window,
    // and only the second lets the routine finish on the next Step.
    playing[0]->End();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"}));
}
