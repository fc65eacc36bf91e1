// The click-select bonus: the rules that decide each pick's next state, the collection, the server key's
// identity, the records of the two pick kinds (parse, demonstration data, one more pick), the board's
// reveals and the sequence of unopened results, and the two win steps (a pick's prize by its kind, the
// lanes counted on the chosen lane).
#include "classic_slot/bonus/ClickGameControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "classic_slot/bonus/BonusGameNewProxy.h"
#include "classic_slot/bonus/ChoiceControl.h"
#include "classic_slot/titles/ClassicPickWinPlayers.h"
#include "foundation/assets/TextFormator.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextEffects.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"

namespace {

using platform::Json;
using Kind = ClickGameControl::ProcessState;

// The fixture gives each test a fresh scene: one proxy, one control, a board of four cells and two
// win players, with the parameter shared by proxy, control and board. A test usually writes a
// record straight into the proxy and then calls one component, so the proxy's _BonusGameData and
// its nowGameIndex are the input that ties the parts together.
class ClickGameTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parameter = std::make_shared<ClickGameParameter>();
        // The position in this list becomes the identity's _Index, so results 0 and 1 are plain
        // prizes, 2 is the lucky item and 3 is the exit. Tests use these numbers directly as
        // server results.
        const std::vector<std::pair<SymbolRank, ReflectionType>> kinds = {{SymbolRank::Zero, ReflectionType::WinPrize},
                                                                           {SymbolRank::One, ReflectionType::WinPrize},
                                                                           {SymbolRank::Two, ReflectionType::Lucky},
                                                                           {SymbolRank::Exit, ReflectionType::Exit}};
        for (size_t k = 0; k < kinds.size(); ++k) {
            ItemIdentity id;
            id._Index = static_cast<int32_t>(k);
            id._Rank = kinds[k].first;
            id._Reflection.Type = kinds[k].second;
            id._sprite = platform::Sprite::Create("Item" + std::to_string(k), 8, 8);
            parameter->_itemIdentity.push_back(id);
        }
        // With -1 in the three counts the round, maximum and collection rules are off, so a test
        // sees only the rule it turns on through Rules.
        parameter->_rule = {-1, -1, -1, true};
        keys = std::make_shared<SymbolRankParameter>();
        // The table is keyed by the result number written as text. Only 0 to 3 are listed, which
        // is why 7, 9 and 42 serve below as results without an identity.
        keys->_ServerSymbolRank = {
            {"0", SymbolRank::Zero}, {"1", SymbolRank::One}, {"2", SymbolRank::Two}, {"3", SymbolRank::Exit}};
        LoadScene([this](platform::Scene& s) {
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
            proxy = s.CreateObject("Proxy")->AddComponent<BonusGameNewProxy>();
            proxy->_ClickGameParameter = parameter;
            control = s.CreateObject("Control")->AddComponent<ClickGameControl>();
            control->_clickGameParameter = parameter;
            control->_symbolRankParameter = keys;
            platform::SceneObject* b = s.CreateObject("Board");
            board = b->AddComponent<ChoiceControl>();
            board->_parameter = parameter;
            for (int32_t i = 0; i < 4; ++i) {
                platform::SceneObject* cell = b->CreateChild("Choice" + std::to_string(i));
                auto* item = cell->AddComponent<ChoiceObject>();
                // Each cell carries its own image as its only result image, so a test can tell
                // whether a position was opened by looking at the sprite of entry 0.
                item->_resultImage.emplace_back(cell->AddComponent<platform::Image>());
            }
            pick = s.CreateObject("Pick")->AddComponent<VadovAdiziWinPlayer>();
            lanes = s.CreateObject("Lanes")->AddComponent<VarurIzoruWinPlayer>();
        });
        Step();
        // Runs once the four cells exist and a frame has passed; tests then address the positions
        // as 0 to 3.
        board->SetAllIndex();
    }
    // A click-select record of these results at pick index k.
    void Record(std::vector<int32_t> results, int32_t k) {
        auto r = std::make_shared<ClickSelectBonusGameData>();
        // The prize is derived from the result so that it identifies its item: result 0 wins 100,
        // result 1 wins 200, result 3 wins 400. The remaining four values stay zero.
        for (int32_t v : results) r->data.push_back({v, 100.0 * (v + 1), 0, 0, 0, 0});
        r->times = static_cast<int32_t>(r->data.size());
        // k may equal the number of results; the record then stands just past its last pick, a
        // state several tests need.
        r->nowGameIndex = k;
        proxy->_BonusGameData = r;
    }
    void Rules(int32_t perRound, int32_t max, int32_t collect) {
        // The components hold the parameter as shared data, so the rules go into a copy that is
        // handed to control, board and proxy together. The fixture's own pointer moves to the copy
        // too, so copies a test makes afterwards keep these rules.
        auto p = std::make_shared<ClickGameParameter>(*parameter);
        p->_rule = {perRound, max, collect, true};
        parameter = p;
        control->_clickGameParameter = p;
        board->_parameter = p;
        proxy->_ClickGameParameter = p;
    }

    std::shared_ptr<ClickGameParameter> parameter;
    std::shared_ptr<SymbolRankParameter> keys;
    platform::Ref<GameProxy> game;
    platform::Ref<BonusGameNewProxy> proxy;
    platform::Ref<ClickGameControl> control;
    platform::Ref<ChoiceControl> board;
    platform::Ref<VadovAdiziWinPlayer> pick;
    platform::Ref<VarurIzoruWinPlayer> lanes;
};

// Runs a table of rules and pick indexes through NextState. Every case builds its collection
// through UpdateData and its record through Record, so the state is computed from the same inputs
// as in play.
TEST_F(ClickGameTest, TheRulesDecideTheNextStateOfEachPick) {
    struct Case {
        int32_t perRound, max, collect;
        std::vector<int32_t> counts;  // collection of items 0 and 1
        int32_t previous;             // the result of pick k - 1
        int32_t k;
        Kind want;
    };
    // With three picks a round, k 0 and 3 open a round and 1, 2 and 4 continue one. With a maximum
    // of five, k 4 already finishes while k 3 does not, since k counts from zero. With a
    // collection limit of three, counts 2 and 3 finish, but 2 and 2 do not: one item must reach
    // the limit, the sum does not matter.
    const std::vector<Case> cases = {
        {3, -1, -1, {}, 0, 0, Kind::PlayNewRound},  {3, -1, -1, {}, 0, 1, Kind::PlaySameRound},
        {3, -1, -1, {}, 0, 2, Kind::PlaySameRound}, {3, -1, -1, {}, 0, 3, Kind::PlayNewRound},
        {3, -1, -1, {}, 0, 4, Kind::PlaySameRound}, {-1, 5, -1, {}, 0, 4, Kind::FinishGame},
        {-1, 5, -1, {}, 0, 3, Kind::PlayNewRound},  {-1, -1, 3, {2, 3}, 0, 2, Kind::FinishGame},
        {-1, -1, 3, {2, 2}, 0, 2, Kind::PlayNewRound},
        // an exit before ends the game whatever the rules say; a key of no identity is no exit
        {3, -1, -1, {}, 3, 1, Kind::FinishGame},    {-1, -1, -1, {}, 9, 1, Kind::PlayNewRound},
    };
    for (const Case& c : cases) {
        Rules(c.perRound, c.max, c.collect);
        // The control is shared by all cases, so the collection must be emptied first. Otherwise
        // the counts 2 and 3 of one case would add to the 2 and 2 of the next and finish that game
        // as well.
        control->Init();
        for (size_t item = 0; item < c.counts.size(); ++item)
            for (int32_t n = 0; n < c.counts[item]; ++n) control->UpdateData(static_cast<int32_t>(item));
        // The record holds exactly the picks before k, but at least one entry for k 0. For k of 1
        // or more there is no entry k, so the answer has to come from the previous pick.
        std::vector<int32_t> results(static_cast<size_t>(std::max(c.k, 1)), 0);
        // Pick 0 has no previous result, and k - 1 would turn into a huge index when cast to
        // size_t.
        if (c.k >= 1) results[static_cast<size_t>(c.k - 1)] = c.previous;
        Record(results, c.k);
        EXPECT_EQ(control->NextState(), c.want) << "k " << c.k << " per round " << c.perRound;
    }
    proxy->_BonusGameData = nullptr;
    EXPECT_FALSE(control->NextState().has_value());
}

// Checks that CheckGame raises just the event of the chosen state, and only once that state's own
// wait has passed.
TEST_F(ClickGameTest, CheckGameRaisesItsStateAfterItsWait) {
    Rules(2, -1, -1);
    // Only the same-round wait is set. The other two stay at zero, so the end event further down
    // is due within a tenth of a second.
    control->_SameRoundWaitTime = 0.5f;
    int same = 0, next = 0, end = 0;
    control->_OnPlaySameRound.AddListener([&](const auto&) { ++same; });
    control->_OnPlayNextRound.AddListener([&](const auto&) { ++next; });
    control->_OnEnd.AddListener([&](const auto&) { ++end; });
    // Index 1 in rounds of two is the second pick of its round, so the same-round event is
    // expected: not yet at 0.3 seconds, but by 0.7, as the wait is 0.5.
    Record({0, 0}, 1);
    control->CheckGame(nullptr);
    Advance(0.3f);
    EXPECT_EQ(same, 0);
    Advance(0.4f);
    EXPECT_EQ(same, 1);
    // The index is still 1, but the pick before it is now the exit, which overrides the round rule
    // and leads to the end event.
    Record({3, 0}, 1);
    control->CheckGame(nullptr);
    Advance(0.1f);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(next, 0);
}

// Follows a key through both lookups: key 2 becomes the text "2", then rank Two, then the identity
// with _Index 2. A key missing from the table gives null, so callers have to check the pointer.
TEST_F(ClickGameTest, ServerKeysFindTheirIdentityByRank) {
    EXPECT_EQ(control->GetItemIdentity(2)->_Index, 2);
    EXPECT_EQ(control->GetItemIdentity(3)->_Reflection.Type, ReflectionType::Exit);
    EXPECT_EQ(control->GetItemIdentity(7), nullptr);
    control->Init();
    control->UpdateData(42);  // no identity: ignored
    // Four entries match the four identities, so the unknown result 42 must not have added a
    // fifth.
    EXPECT_EQ(control->_resultCollectDic.size(), 4u);
}

TEST_F(ClickGameTest, TheClickSelectParseTakesTheInnerValuesAndTheCountOfEntries) {
    // The outer and inner fields disagree on purpose. "times" says 9 with three entries, the first
    // entry has win 12.5 outside and 12 inside, and the last has an empty result, so its win must
    // fall back to the outer 12.5.
    const Json bg = platform::ParseJson(R"({"gameNo": 1, "times": 9, "bgWin": 50,
        "data": [{"win": 12.5, "result": {"result": 1, "win": 12}},
                 {"win": 12.5, "result": {"result": 2, "jpWin": 3000000000.5, "jpScore": 7, "endWin": 4, "showTimes": 2}},
                 {"win": 12.5, "result": {}}]})");
    ClickSelectBonusGameData d;
    ASSERT_TRUE(BonusGameNewProxy::ParseClickSelect(bg, d));
    EXPECT_EQ(d.times, 3);
    EXPECT_EQ(d.bgWin, 50);
    EXPECT_EQ(d.data[0].win, 12);
    EXPECT_EQ(d.data[2].win, 12.5);
    // The value is above the 32-bit integer range and has a fraction, so it would be damaged by
    // any integer step on the way.
    EXPECT_EQ(d.data[1].jpwin, 3000000000.5);  // jackpots are doubles
    EXPECT_EQ(d.data[1].jpTotal, 7);
    EXPECT_EQ(d.data[1].endWin, 4);
    EXPECT_EQ(d.data[1].showTimes, 2);
    // an entry without "result" or an object without "bgWin" is refused
    EXPECT_FALSE(BonusGameNewProxy::ParseClickSelect(platform::ParseJson(R"({"bgWin": 1, "data": [{"win": 1}]})"), d));
    EXPECT_FALSE(BonusGameNewProxy::ParseClickSelect(platform::ParseJson(R"({"data": []})"), d));
}

TEST_F(ClickGameTest, ThePerformanceParseKeepsTheLastEntryAndScalesTheWorth) {
    // The two entries differ in each field, so a value left over from the first would show. The
    // last one's worth of 16000 is divided by 100 to give 160, its inner win 3 beats the outer 2,
    // and its empty third path still counts as a lane.
    const Json bg = platform::ParseJson(R"({"gameNo": 2, "bgWin": 9, "data": [
        {"win": 1, "result": {"multi": [1, 1, 1], "prize": [1, 1, 1], "worth": 100, "path": [[1]]}},
        {"win": 2, "result": {"multi": [4, 1, 2], "prize": [5, 6, 7], "worth": 16000, "win": 3, "path": [[3, 2], [1], []]}}]})");
    PerformanceBonusGameData d;
    ASSERT_TRUE(BonusGameNewProxy::ParsePerformance(bg, d));
    EXPECT_EQ(d.times, 2);
    EXPECT_EQ(d.worth, 160);
    EXPECT_EQ(d.win, 3);
    EXPECT_EQ(d.multi, (std::vector<int32_t>{4, 1, 2}));
    ASSERT_EQ(d.path.size(), 3u);
    EXPECT_EQ(d.path[0].pathdata, (std::vector<int32_t>{3, 2}));
    // A result that has "multi" but lacks the other lane fields is refused as a whole.
    EXPECT_FALSE(BonusGameNewProxy::ParsePerformance(
        platform::ParseJson(R"({"bgWin": 1, "data": [{"win": 1, "result": {"multi": [1]}}]})"), d));
}

TEST_F(ClickGameTest, TheServerKindsFillTheirRecordsAndTheLocalBackendItsDemonstration) {
    // The list is indexed by game number: 1 selects the click-select parse and 2 the performance
    // parse, with another kind at place 0.
    proxy->_BonusGameType = {BonusGameNewProxy::BonusGameType::LittleMary, BonusGameNewProxy::BonusGameType::ClickSelect,
                             BonusGameNewProxy::BonusGameType::PerformancePlay};
    ASSERT_TRUE(proxy->SetBonusServerData(
        platform::ParseJson(R"({"gameNo": 1, "bgWin": 3, "data": [{"win": 3, "result": {"result": 0}}]})"), 1));
    ASSERT_NE(proxy->GetBonusGameData<ClickSelectBonusGameData>(), nullptr);
    // Asking for the record as the other kind gives null instead of a wrongly typed object, so the
    // requested type doubles as a check of which bonus is loaded.
    EXPECT_EQ(proxy->GetBonusGameData<PerformanceBonusGameData>(), nullptr);
    EXPECT_FALSE(proxy->SetBonusServerData(platform::ParseJson(R"({"gameNo": 2, "bgWin": 3, "data": [{}]})"), 2));
    EXPECT_NE(proxy->GetBonusGameData<ClickSelectBonusGameData>(), nullptr);  // a refused object keeps the record

    const auto lanesDemo = BonusGameNewProxy::PerformanceFakeData();
    // The demonstration record has to agree with itself: opened cells times worth times the first
    // lane's multiplier must equal its stated win, because the win step computes the prize from
    // the same three values.
    EXPECT_EQ(VarurIzoruWinPlayer::OpenedCells(lanesDemo.path[0]) * lanesDemo.worth * lanesDemo.multi[0], lanesDemo.win);
    const auto clickDemo = BonusGameNewProxy::ClickSelectFakeData();
    ASSERT_EQ(clickDemo.data.size(), 5u);
    EXPECT_EQ(clickDemo.data[2].jpwin, 2160);
    EXPECT_EQ(clickDemo.data[4].result, 1);
}

// ResetData lengthens the game by one pick. The former last pick keeps its win but stops being an
// exit, and a new exit pick with no win is appended, so one entry becomes two and three become
// four.
TEST_F(ClickGameTest, ResetDataAddsAPickThatTakesTheLastItem) {
    auto one = std::make_shared<ClickSelectBonusGameData>();
    one->bgWin = 7;
    one->data = {{3, 40, 1, 2, 3, 4}};
    proxy->_BonusGameData = one;
    proxy->ResetData();
    const auto* d = proxy->GetBonusGameData<ClickSelectBonusGameData>();
    ASSERT_EQ(d->data.size(), 2u);
    EXPECT_EQ(d->times, 2);
    EXPECT_EQ(d->bgWin, 7);
    EXPECT_EQ(d->data[0].result, 0);  // the first item that is no exit
    EXPECT_EQ(d->data[0].win, 40);
    EXPECT_EQ(d->data[1].result, 3);
    EXPECT_EQ(d->data[1].win, 0);
    Record({0, 1, 3}, 2);
    proxy->ResetData();
    // The pointer is taken again because Record has put a new object into the proxy, and the
    // earlier pointer refers to the previous record.
    d = proxy->GetBonusGameData<ClickSelectBonusGameData>();
    ASSERT_EQ(d->data.size(), 4u);
    // Here the former exit becomes 1, the same result as the pick before it, whereas the record
    // with a single pick got 0.
    EXPECT_EQ(d->data[2].result, 1);
    EXPECT_EQ(d->data[3].result, 3);
    // The index was 2 before the call; the longer game starts again from its first pick.
    EXPECT_EQ(d->nowGameIndex, 0);
}

TEST_F(ClickGameTest, TheBoardsRoundRulesAndTheSequenceOfUnopenedResults) {
    Rules(3, -1, -1);
    for (int32_t k = 0; k < 3; ++k) {
        Record({0, 0, 0}, k);
        // In rounds of three, only k 2 closes the round. The two answers are opposites: the other
        // positions are shown exactly when the next pick is not in the same round.
        EXPECT_EQ(board->GetIsNeedShowOther(), k == 2) << k;
        EXPECT_EQ(board->GetNextIsSameRound(), k != 2) << k;
    }
    auto p = std::make_shared<ClickGameParameter>(*parameter);
    p->_itemResultCount = {1, 1, 2, 3, 3};
    // Only the control receives this copy; the board's own parameter still has an empty result
    // list, so the sequence depends on the control's.
    control->_clickGameParameter = p;
    // A -1 stands for a pick of the round not made yet and takes nothing out of the list.
    board->_alreadyResult = {-1, -1};
    // The sequence comes in random order, so the comparison is made on a sorted copy.
    auto sorted = [](std::vector<int32_t> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // The list 1, 1, 2, 3, 3 loses one 3 for the result being revealed, leaving 1, 1, 2, 3. Only
    // one copy goes, not every 3.
    EXPECT_EQ(sorted(board->GetRandomSequence(3)), (std::vector<int32_t>{1, 1, 2, 3}));
    board->_alreadyResult = {3, -1};
    // Now an earlier pick has taken one 3 and the current result takes one 1, which leaves 1, 2,
    // 3.
    EXPECT_EQ(sorted(board->GetRandomSequence(1)), (std::vector<int32_t>{1, 2, 3}));
    // The roll runs from 0 to 99 and the rates add up in list order: 0 to 59 falls to A and 60 to
    // 99 to B, so 59 and 60 test the border.
    const std::vector<EffectKindObject> rates = {{"A", 60}, {"B", 40}};
    EXPECT_EQ(ChoiceControl::EffectKindOf(rates, 0)->_EffectName, "A");
    EXPECT_EQ(ChoiceControl::EffectKindOf(rates, 59)->_EffectName, "A");
    EXPECT_EQ(ChoiceControl::EffectKindOf(rates, 60)->_EffectName, "B");
    EXPECT_EQ(ChoiceControl::EffectKindOf(rates, 99)->_EffectName, "B");
}

// The board's pooled effects: cleared back to their pool (not merely hidden), a position's own effect
// returned by it, the weighted reward's amount written through its text formatter, and the picked
// number's gradient colours.
TEST_F(ClickGameTest, TheBoardsEffectsGoBackToTheirPoolAndTheRewardShowsItsAmount) {
    auto* pool = platform::SceneObject::Create("EffectPool");
    pool->AddComponent<EffectPool>();
    std::vector<std::string> shown;
    scenes::AddPoolTemplate(pool->transform(), "Reward", [&shown](platform::SceneObject& root) {
        root.AddComponent<platform::Animator>();
        root.AddComponent<AnimationEffect>();
        auto* amount = root.CreateChild("Amount")->AddComponent<TextFormator>();
        // The bare placeholder makes the formatted text equal to the amount, without prefix or
        // separators from the template.
        amount->_Format = "{0}";
        amount->_OnFormat.AddListener([&shown](const std::string& t) { shown.push_back(t); });
    });
    Step();
    // Each position acts as its own container, so the parent of an effect tells which position it
    // was placed on.
    for (auto& c : board->ListChoiceObject) board->_itemContainer.emplace_back(c->sceneObject());
    auto p = std::make_shared<ClickGameParameter>(*parameter);
    // A single effect at 100 percent makes the weighted choice certain, whatever the roll.
    p->_EffectKindObj = {{"Reward", 100}};
    control->_clickGameParameter = p;
    Record({1}, 0);  // its win: 200
    board->CreateBonGetReward(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"200"}));
    auto placed = board->GetComponentsInChildren<AnimationEffect>();
    ASSERT_EQ(placed.size(), 1u);
    // A Ref is kept so that the check after clearing can tell a pooled object, which is still
    // alive, from a destroyed one.
    platform::Ref<AnimationEffect> reward = placed[0];
    EXPECT_EQ(reward->transform()->parent(), board->_itemContainer[1]->transform());
    // cleared: back in the pool, under its holder
    board->ClearEffectItem();
    Step();
    ASSERT_TRUE(reward);
    EXPECT_FALSE(reward->sceneObject()->activeSelf());
    EXPECT_NE(reward->transform()->parent(), board->_itemContainer[1]->transform());
    // a position's own effect goes back by the position
    board->CreateBonGetReward(2);
    auto again = board->GetComponentsInChildren<AnimationEffect>();
    ASSERT_EQ(again.size(), 1u);
    ChoiceObject* position = board->ListChoiceObject[2].get();
    // The effect is attached to the position by hand, so it is Despawn of the position, not the
    // board's clearing, that has to return it.
    position->_aniEffect = again[0];
    position->Despawn();
    Step();
    EXPECT_TRUE(board->GetComponentsInChildren<AnimationEffect>().empty());
    // the picked number's gradient
    auto* number = position->sceneObject()->CreateChild("Number");
    auto* gradient = number->AddComponent<platform::UIGradient>();
    position->_numSelectColor = {platform::Color::FromBytes(250, 200, 0), platform::Color::FromBytes(200, 80, 0)};
    position->SetNumberColor(number);
    EXPECT_EQ(gradient->firstColor(), position->_numSelectColor[0]);
    EXPECT_EQ(gradient->secondColor(), position->_numSelectColor[1]);
    position->SetNumberColor(nullptr);  // nothing to colour
}

// Plays a full round of two picks on four positions, then two picks that fall outside the record
// or the board.
TEST_F(ClickGameTest, APickRevealsItsItemAndAClosingPickTheOthers) {
    Rules(2, -1, -1);
    auto p = std::make_shared<ClickGameParameter>(*parameter);
    p->_itemResultCount = {0, 1, 2, 3, 3};
    control->_clickGameParameter = p;
    int nothing = 0, prize = 0, random = 0;
    std::vector<int32_t> results;
    for (auto& c : board->ListChoiceObject) {
        c->_OnGetNothing.AddListener([&](int32_t) { ++nothing; });
        c->_OnGetPrize.AddListener([&](int32_t) { ++prize; });
    }
    board->_OnDoRandEffect.AddListener([&](int32_t) { ++random; });
    board->_OnResult.AddListener([&](int32_t r) { results.push_back(r); });
    auto shown = [this](size_t i) { return board->ListChoiceObject[i]->_resultImage[0]->sprite(); };
    // One slot for each of the round's two picks, both unused at the start.
    board->_alreadyResult.assign(2, -1);
    board->_alreadySelect.assign(2, -1);

    // The first pick reveals result 1, a prize, on position 2. It does not close the round.
    Record({1, 3}, 0);
    board->SelectResult(2);
    Step();
    EXPECT_EQ(shown(2), parameter->_itemIdentity[1]._sprite);
    EXPECT_EQ(shown(0), nullptr);  // the round goes on: the others stay closed
    EXPECT_EQ(prize, 1);
    EXPECT_EQ(random, 1);  // an item without an effect name
    EXPECT_TRUE(board->CheckAlreadyOpen(2));

    // The second pick reveals the exit on position 0, which counts as nothing won, and closes the
    // round, so positions 1 and 3 open too.
    Record({1, 3}, 1);
    board->SelectResult(0);
    Step();
    EXPECT_EQ(nothing, 1);
    EXPECT_EQ(shown(0), parameter->_itemIdentity[3]._sprite);
    EXPECT_NE(shown(1), nullptr);  // the round's end opens the positions not picked
    EXPECT_NE(shown(3), nullptr);
    EXPECT_EQ(results, (std::vector<int32_t>{1, 3}));

    // a pick past the record and a position beyond the board change nothing
    Record({1}, 1);
    board->SelectResult(1);
    Step();
    EXPECT_EQ(results.size(), 2u);
    // Here the record does have an entry for the pick, so _OnResult is raised and the count rises
    // to three, even though the board has no position 9 to draw on.
    Record({0, 0}, 0);
    board->SelectResult(9);
    Step();
    EXPECT_EQ(results.size(), 3u);
}

TEST_F(ClickGameTest, APicksPrizeFollowsItsItemsKind) {
    struct Case {
        int32_t result;
        double want;
        int wins, bigWins;
    };
    // Results 0 and 3 both pay the record's win of 300, the exit included. The lucky result 2 pays
    // the large amount as a big win instead, and 9, which has no identity, pays nothing but still
    // stops once so that the game can go on.
    const std::vector<Case> cases = {{0, 300, 1, 0}, {3, 300, 1, 0}, {2, 3000000000.0, 0, 1}, {9, 0, 0, 0}};
    for (const Case& c : cases) {
        auto r = std::make_shared<ClickSelectBonusGameData>();
        // The fifth value is what a lucky pick pays and the sixth what it shows through
        // _OnJPUpdate. The fifth exceeds a 32-bit integer, so the score has to stay a double
        // throughout.
        r->data = {{c.result, 300, 0, 0, 3000000000.0, 123}};
        proxy->_BonusGameData = r;
        // The scores are cleared so that each case measures its own prize and not the sum with
        // earlier ones.
        game->Response().CurrentScore = game->Response().TotalScore = 0;
        int wins = 0, bigWins = 0, stops = 0;
        std::vector<double> jp;
        // The handlers below capture counters local to this pass of the loop. They must be removed
        // before the next pass plays, or they would write to variables that no longer exist.
        pick->_OnWinPrize.RemoveAllListeners();
        pick->_OnBigWinPrize.RemoveAllListeners();
        pick->_OnJPUpdate.RemoveAllListeners();
        pick->_OnStop.RemoveAllListeners();
        pick->_OnWinPrize.AddListener([&](double) { ++wins; });
        pick->_OnBigWinPrize.AddListener([&](double) { ++bigWins; });
        pick->_OnJPUpdate.AddListener([&](double v) { jp.push_back(v); });
        pick->_OnStop.AddListener([&](const auto&) { ++stops; });
        pick->Play(nullptr);
        Advance(3.0f);
        EXPECT_EQ(stops, 1) << c.result;
        EXPECT_EQ(wins, c.wins) << c.result;
        EXPECT_EQ(bigWins, c.bigWins) << c.result;
        EXPECT_EQ(game->Response().CurrentScore, c.want) << c.result;
        if (c.result == 2) EXPECT_EQ(jp, (std::vector<double>{123}));
        if (c.result == 0) EXPECT_EQ(jp, (std::vector<double>{300}));
    }
    // past the last pick the step raises nothing
    int stops = 0;
    pick->_OnStop.RemoveAllListeners();
    pick->_OnStop.AddListener([&](const auto&) { ++stops; });
    // Index 1 with a single entry lies past the last pick: Play must end without a stop event and
    // without leaving its routine running.
    Record({0}, 1);
    pick->Play(nullptr);
    Advance(3.0f);
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(pick->Playing());
}

TEST_F(ClickGameTest, TheChosenLanePaysItsCellsTimesItsMultiplierAndTheEndNeverHangs) {
    auto P = std::make_shared<PerformanceBonusGameData>();
    P->multi = {4, 1, 2};
    P->prize = {1, 2, 3};
    P->worth = 10;
    P->win = 777;
    // The first lane holds 3 + 2 + 0 = 5 opened cells. The other lanes hold 1 and 5 cells but have
    // different multipliers, so paying by the wrong lane would give another amount than 200.
    P->path = {{{3, 2, 0}}, {{1}}, {{5}}};
    proxy->_BonusGameData = P;
    const PerformanceData lanes2 = VarurIzoruWinPlayer::LanesOf(*P, 2);
    // The record lists the chosen lane first. Choosing place 2 moves its multiplier 4 there, while
    // 1 and 2 fill the remaining places in their order.
    EXPECT_EQ(lanes2.multi, (std::vector<int32_t>{1, 2, 4}));
    lanes->_finishLimit = 5.0f;
    lanes->SelectIndex(2);
    int stops = 0, finishes = 0;
    std::vector<double> prizes;
    lanes->_OnStop.AddListener([&](const auto&) { ++stops; });
    lanes->_OnFinish.AddListener([&](const auto&) { ++finishes; });
    lanes->_OnWinPrize.AddListener([&](double v) { prizes.push_back(v); });
    lanes->Play(nullptr);
    Advance(3.0f);  // a hundred steps of a frame at least
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(game->Response().CurrentScore, 200);  // 5 cells x 10 x 4
    // The server's 777 differs from the computed 200 on purpose, to show that the total is taken
    // from the record and not from the lane's prize.
    EXPECT_EQ(game->Response().TotalScore, 777);    // the server's win
    // Two calls are needed before the end step goes on; with them it finishes well inside the
    // limit of five seconds.
    lanes->MultiScoreInTmp();
    lanes->MultiScoreInTmp();
    EXPECT_EQ(VarurIzoruWinPlayer::StopCount >= 2, true);
    Advance(2.0f);
    EXPECT_EQ(prizes, (std::vector<double>{200}));
    EXPECT_EQ(finishes, 1);
    // The chosen lane is back at 0 after the end, so a choice does not carry over to the next
    // bonus.
    EXPECT_EQ(lanes->SelectIndex(), 0);
    // without MultiScoreInTmp the end comes after its limit
    lanes->Play(nullptr);
    // Three seconds for the count as before, 5.5 to pass the five-second limit, and 1.6 for the
    // closing steps after it.
    Advance(3.0f + 5.5f + 1.6f);
    EXPECT_EQ(finishes, 2);
}

}  // namespace
