#include <gtest/gtest.h>

#include <optional>

#include "events/rewards/collect/LuckyPick.h"
#include "net/http/RpcTestKit.h"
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
            row.push_back({{"idx", i},
                           {"status", i == r % 3},
                           {"isBigReward", i == (r + 1) % 3},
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

TEST_F(LuckyPickTest, ACardThatDoesNotReadRefusesTheAnswerAndTheHeldLadderStays) {
    struct Case {
        const char* key;
        std::optional<Json> value;  // none: the key is missing
        bool read;
    } cases[] = {{"idx", 4294967296.0, false},
                 {"idx", 2147483648.0, false},
                 {"idx", 9007199254740992.0, false},
                 {"idx", 1e300, false},
                 {"idx", "n/a", false},
                 {"idx", -1, true},
                 {"idx", nullptr, true},
                 {"idx", std::nullopt, true},
                 {"status", "n/a", false},
                 {"isBigReward", Json::object(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + (c.value ? c.value->dump() : "missing"));
        panel->_rpcSetGoldPick(LuckyPickTestAnswer(3));
        panel->CurrentIndex(2);
        Json answer = LuckyPickTestAnswer(1);
        if (c.value)
            answer["winMap"][0][1][c.key] = *c.value;
        else
            answer["winMap"][0][1].erase(c.key);
        EXPECT_EQ(panel->_rpcSetGoldPick(answer), c.read);
        EXPECT_EQ(panel->winMap().size(), c.read ? 1u : 3u);
        EXPECT_EQ(panel->CurrentIndex(), c.read ? 0 : 2);
    }
}

// The panel's request: its waiting cover comes down however the request ends.
class LuckyPickRequestTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        panel = platform::SceneObject::Create("LuckyPickPanel")->AddComponent<LuckyPickPanel>();
        panel->_RpcRequester = rpc_;
        cover = platform::SceneObject::Create("Cover");
        cover->SetActive(false);
        panel->_LoadingWaitPanel = platform::Ref<platform::SceneObject>(cover);
        panel->_OpenPanelEvent.AddListener([this] { ++opened; });
    }
    void Answer(const Json& members) {
        const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
        Json map = {{"code", "200"}, {"p", LuckyPickPanel::kPickPath}, {"d", d}, {"message", ""}};
        for (auto& [k, v] : members.items()) map[k] = v;
        http_.Answer(200, rpc_test::Envelope(map));
        Step();
    }
    LuckyPickPanel* panel = nullptr;
    platform::SceneObject* cover = nullptr;
    int opened = 0;
};

TEST_F(LuckyPickRequestTest, TheCoverComesDownOnALadderThatDoesNotReadAnUndecodableAnswerOrARefusal) {
    panel->_rpcGetGoldPick();
    EXPECT_TRUE(cover->activeSelf());
    Answer(LuckyPickTestAnswer(2));
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(opened, 1);

    Json hostile = LuckyPickTestAnswer(1);
    hostile["winMap"][0][0]["idx"] = 4294967296.0;
    panel->_rpcGetGoldPick();
    Answer(hostile);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(opened, 1);  // the panel does not open on the refused ladder
    EXPECT_EQ(panel->winMap().size(), 2u);

    panel->_rpcGetGoldPick();
    http_.Answer(200, "not an envelope");
    Step(2);
    EXPECT_FALSE(cover->activeSelf());

    // a request under way on the one-at-a-time transport: this one is dropped at the send
    rpc_->Request("/api/other", "GET", Json(), Json::object(), nullptr, nullptr);
    panel->_rpcGetGoldPick();
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(opened, 1);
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
    EXPECT_EQ(show->_LuckyPickRewards[2]->_lastTrigger, "Select");
    show->PlayNotSelectAnimator();
    EXPECT_EQ(show->_LuckyPickRewards[0]->_lastTrigger, "NoSelect");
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
    for (size_t i = 0; i < 3; ++i)
        strip->_LuckyPickUIs[i]._StatusFillAmount.AddListener([&fills, i](float f) { fills[i] = f; });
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
