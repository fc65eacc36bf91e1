#include <gtest/gtest.h>

#include "events/rewards/collect/LuckyPick.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

// A ladder of `rows` rows of three cards: card idx i of row r holds gold 100 × (r + 1) + i; the hit is card
// r % 3 and the bonus card (r + 1) % 3.
Json LuckyPickTestAnswer(int rows) {
    Json winMap = Json::array();
    for (int r = 0; r < rows; ++r) {
        Json row = Json::array();
        for (int i = 0; i < 3; ++i)
            row.push_back({{"idx", i}, {"status", i == r % 3}, {"isBigReward", i == (r + 1) % 3},
                           {"reward", {{"gold", 100 * (r + 1) + i}}}});
        winMap.push_back(row);
    }
    return Json{{"code", "200"}, {"winMap", winMap}, {"paytoshow", {{"gold", 100}}}, {"playerInfo", {{"gold", 5}}}};
}

class LuckyPickTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            panel = s.CreateObject("LuckyPickPanel")->AddComponent<LuckyPickPanel>();
            platform::SceneObject* table = s.CreateObject("Cards");
            show = table->AddComponent<LuckyPickRewardShow1>();
            for (int i = 0; i < 3; ++i) {
                auto* card = table->CreateChild("Card" + std::to_string(i))->AddComponent<LuckyPickReward>();
                card->_ChooseIndex = i;
                // the cards end their animations at once
                card->_OnTrigger.AddListener([this](const std::string&) { show->RewardDoubleUpDone(); });
                show->_LuckyPickRewards.emplace_back(card);
            }
        });
        Step();
    }
    platform::Ref<LuckyPickPanel> panel;
    platform::Ref<LuckyPickRewardShow1> show;
};

TEST_F(LuckyPickTest, TheLadderReadsItsRowsClampedAndItsHit) {
    panel->_rpcSetGoldPick(LuckyPickTestAnswer(3));
    struct Case {
        int index, firstGold, nextFirstGold, hitIdx;
    } cases[] = {{0, 100, 200, 0}, {1, 200, 300, 1}, {2, 300, 300, 2}, {7, 300, 300, 2}, {-3, 100, 100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        panel->CurrentIndex(c.index);
        ASSERT_EQ(panel->CurrentRewards().size(), 3u);
        EXPECT_EQ(panel->CurrentRewards()[0].reward["gold"], c.firstGold);
        EXPECT_EQ(panel->NextRewards()[0].reward["gold"], c.nextFirstGold);
        ASSERT_NE(panel->CurrentHitReward(), nullptr);
        EXPECT_EQ(panel->CurrentHitReward()->idx, c.hitIdx);
        EXPECT_EQ(panel->CurrentNotHitRewards().size(), 2u);
    }
    // a new answer starts at row 0; one whose code is not "200" changes nothing
    panel->_rpcSetGoldPick(LuckyPickTestAnswer(1));
    EXPECT_EQ(panel->CurrentIndex(), 0);
    EXPECT_EQ(panel->NextRewards()[0].reward["gold"], 100);  // one row: the next is the same
    panel->_rpcSetGoldPick(Json{{"code", "500"}, {"winMap", Json::array()}});
    EXPECT_EQ(panel->winMap().size(), 1u);
    // an answer without "winMap" gives an empty ladder: nothing to deal or hit
    panel->_rpcSetGoldPick(Json{{"code", "200"}});
    EXPECT_TRUE(panel->winMap().empty());
    EXPECT_TRUE(panel->CurrentRewards().empty());
    EXPECT_EQ(panel->CurrentHitReward(), nullptr);
    EXPECT_TRUE(panel->paytoshow().is_null());
}

TEST_F(LuckyPickTest, ATurnShowsTheHitOnceAndADoubleUpEndsWithoutWaitingForAMissingCard) {
    Json answer = LuckyPickTestAnswer(2);
    answer["winMap"][1].erase(1);  // the next row lacks card idx 1: that card has nothing to play
    panel->_rpcSetGoldPick(answer);
    std::vector<double> bonus;
    show->_PlayBonusDoubleUpEvent.AddListener([&](double g) { bonus.push_back(g); });
    show->OnInitial();
    show->ShowCurrentRewards();
    show->PlaySelectAnimator(2);
    show->PlaySelectAnimator(0);  // a second touch does nothing
    EXPECT_EQ(show->ChooseIndex, 2);
    EXPECT_EQ(show->_LuckyPickRewards[2]->reward.Gold, 100);  // the touched card shows the row's hit
    EXPECT_EQ(show->_LuckyPickRewards[2]->animator, "Select");
    show->PlayNotSelectAnimator();
    EXPECT_EQ(show->_LuckyPickRewards[0]->animator, "NoSelect");
    // card 2 is the touched one; the one holding idx 1 finds no card in the next row
    show->CheckRewardDoubleUp();
    Step(3);
    EXPECT_FALSE(show->IsDoubleUpRunning());
    EXPECT_EQ(panel->CurrentIndex(), 1);
    EXPECT_EQ(bonus, std::vector<double>{202});
    // the last row ends the ladder
    int last = 0;
    show->_OnLastCardEvent.AddListener([&] { ++last; });
    show->TotalSelectCount = 2;
    show->CheckRewardDoubleUp();
    EXPECT_EQ(last, 1);
}

TEST_F(LuckyPickTest, TheStripsSlotsFillByFinishedMapsAndTheCurrentMapsShare) {
    struct Case {
        int finish, total, complete;
        std::vector<float> fills;  // each slot's last fill
    } cases[] = {{0, 5, 0, {1, 1, 1}}, {1, 5, 1, {0, 0.8f, 1}}, {3, 5, 5, {0, 0, 0}}, {2, 0, 0, {0, 0, 1}}};
    auto* strip = platform::SceneObject::Create("Strip")->AddComponent<LuckyPickStatus>();
    strip->_LuckyPickUIs.resize(3);
    std::vector<float> fills(3, -1);
    int on = 0;
    for (size_t i = 0; i < 3; ++i) strip->_LuckyPickUIs[i]._StatusFillAmount.AddListener([&fills, i](float f) { fills[i] = f; });
    strip->_LuckyPickBtnOn.AddListener([&] { ++on; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finish);
        strip->SetPickFiveInfoData({c.finish, true, c.total, c.complete});
        strip->ShowUI();
        strip->StatusFillAmount();  // a second ask while one runs starts nothing more
        Step();
        for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(fills[i], c.fills[i]) << i;
    }
    EXPECT_EQ(on, 4);
}

}  // namespace
