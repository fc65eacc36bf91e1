// The VadavIrav pick: the clocks' start counts and count-down, the prize kinds by line bet, one run at a
// time, every prize but the exit round's paid into the current response.
#include "classic_slot/titles/VadavIravWinPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "classic_slot/bonus/BonusGameProxy.h"
#include "classic_slot/core/SlotsMachineParameter.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"

namespace {

class VadavIravPickTest : public platform::testing::EngineFixture {
  protected:
    void Build(const platform::Json& bg) {
        LoadScene([this](platform::Scene& s) {
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
            bonus = s.CreateObject("Bonus")->AddComponent<BonusGameProxy>();
            player = s.CreateObject("Pick")->AddComponent<VadavIravWinPlayer>();
            for (int k = 0; k < 3; ++k) {
                auto* clock = s.CreateObject("Clock" + std::to_string(k))->AddComponent<VadavIravTimerController>();
                for (int c = 20; c >= 1; --c) clock->_sprites.push_back(std::to_string(c));
                player->_clocks.emplace_back(clock);
                clocks.push_back(clock);
            }
        });
        Step();
        ASSERT_TRUE(bonus->SetBonusServerDataForSeperateData(bg, "1002"));
        std::vector<PayLine> lines(25);
        player->_PayTableParameter =
            std::make_shared<PayTableParameter>(lines, std::vector<PayPrize>{}, std::vector<PayPrize>{},
                                                std::vector<AllOfAKindPrize>{}, std::vector<MixedKindPrize>{});
        player->_getPrizeWait = 0.2f;
        player->_OnWinPrize.AddListener([this](double v) {
            paid.push_back(v);
            faces.push_back(clocks[static_cast<size_t>(player->SelectIndex() - 1)]->ShownFace());
        });
        player->_OnStop.AddListener([this](const std::shared_ptr<SlotsResponse>&) { ++stops; });
        game->Response().Bet = 50;
    }

    platform::Ref<GameProxy> game;
    platform::Ref<BonusGameProxy> bonus;
    platform::Ref<VadavIravWinPlayer> player;
    std::vector<VadavIravTimerController*> clocks;
    std::vector<double> paid;
    std::vector<int32_t> faces;
    int stops = 0;
};

// five rounds (four prizes and the exit); the items not picked would have given 3 and 4
const platform::Json kPickRows = platform::Json::parse(
    R"({"gameNo": 3, "bgWin": 170, "data": [{"win": 100}, {"win": 4}, {"win": 20.7}, {"win": 46},
        {"win": 0, "showTimes": [3, 4]}]})");

TEST_F(VadavIravPickTest, ThePickedClockStartsAtTwiceTheRoundsAndLosesTwoFacesARoundWhileThePrizesArePaid) {
    ASSERT_NO_FATAL_FAILURE(Build(kPickRows));
    player->SelectIndex(2);
    player->Play(std::make_shared<SlotsResponse>());
    Step();
    EXPECT_EQ(clocks[0]->StartSecend(), 6);
    EXPECT_EQ(clocks[1]->StartSecend(), 10);
    EXPECT_EQ(clocks[2]->StartSecend(), 8);
    player->Play(std::make_shared<SlotsResponse>());  // a run is going: ignored
    Advance(5);
    EXPECT_EQ(stops, 1);
    // the fraction of a prize is dropped; the exit round pays nothing
    EXPECT_EQ(paid, (std::vector<double>{100, 4, 20, 46}));
    EXPECT_DOUBLE_EQ(game->Response().TotalScore, 170);
    EXPECT_DOUBLE_EQ(game->Response().CurrentScore, 170);
    // 20 faces, start 10: face 10 at the pick, two on per round
    EXPECT_EQ(faces, (std::vector<int32_t>{12, 14, 16, 18}));
    EXPECT_FALSE(clocks[0]->sceneObject()->activeSelf());
    EXPECT_EQ(player->SelectIndex(), 0);
}

// The character and the prizes are effects on the picked item: the items not opened show the others' look,
// the character appears and the box opens, each round's stealing and prize effect play out under the
// item's first child before the next, the exit's too, and the farewell follows.
TEST_F(VadavIravPickTest, TheCharacterAndThePrizesPlayTheirEffectsOnThePickedItem) {
    ASSERT_NO_FATAL_FAILURE(Build(kPickRows));
    RegisterEffectStateBehaviours();
    auto effectController = platform::AnimatorController::FromJsonText(R"({"name": "E", "layers": [{"name": "B",
        "defaultState": "Play", "states": [
        {"name": "Play", "length": 0.3, "behaviours": [{"type": "EffectState"}],
         "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Rest", "length": 0.1, "loop": true}]}]})");
    auto itemController = platform::AnimatorController::FromJsonText(R"({"name": "I", "layers": [{"name": "B",
        "defaultState": "Idle", "states": [{"name": "Idle", "loop": true}, {"name": "Other", "loop": true},
        {"name": "Open", "loop": true}]}]})");
    auto* pool = platform::SceneObject::Create("EffectPool");
    pool->AddComponent<EffectPool>();
    for (const char* name : {"Appear", "Steal", "Finish", "Prize", "Exit"})
        scenes::AddPoolTemplate(pool->transform(), name, [effectController](platform::SceneObject& root) {
            root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(effectController);
            root.AddComponent<AnimationEffect>();
        });
    std::vector<platform::SceneObject*> items;
    for (int k = 0; k < 3; ++k) {
        auto* item = platform::SceneObject::Create("Item" + std::to_string(k));
        item->AddComponent<platform::Animator>()->setRuntimeAnimatorController(itemController);
        item->CreateChild("Root");
        player->_canSelecteItems.emplace_back(item);
        items.push_back(item);
    }
    player->_boxAnimationName = "Open";
    player->_firstJackAnimationName = "Appear";
    player->_jackStealingAnimationName = "Steal";
    player->_finishJackAnimationName = "Finish";
    player->_itemIdentity.resize(2);
    player->_itemIdentity[0]._ItemEffectName = "Prize";
    player->_itemIdentity[1]._Rank = SymbolRank::Exit;
    player->_itemIdentity[1]._ItemEffectName = "Exit";
    Step();
    platform::Transform* root = items[1]->transform()->GetChild(0);
    auto shownUnder = [](platform::Transform* at, const std::string& name) {
        for (int c = 0; c < at->childCount(); ++c)
            if (at->GetChild(c)->sceneObject()->name() == name + "(Clone)" &&
                at->GetChild(c)->sceneObject()->activeSelf())
                return true;
        return false;
    };
    std::vector<bool> prizeShown;
    std::vector<double> paidAt;
    player->_OnWinPrize.AddListener([&](double) {
        prizeShown.push_back(shownUnder(root, "Prize") && !shownUnder(root, "Steal"));
        paidAt.push_back(platform::Time::time());
    });
    bool appeared = false;
    player->SelectIndex(2);
    player->Play(std::make_shared<SlotsResponse>());
    for (int f = 0; f < 60 && stops == 0; ++f) {
        appeared = appeared || shownUnder(items[1]->transform(), "Appear");
        Advance(0.05);
    }
    Advance(10);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(appeared);
    for (size_t k : {0u, 2u})
        EXPECT_TRUE(items[k]->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Other")) << k;
    EXPECT_TRUE(items[1]->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_EQ(prizeShown, std::vector<bool>(4, true));
    // each round waits for its stealing (0.3 s) and its prize's end (0.3 s, past the 0.2 s pause)
    ASSERT_EQ(paidAt.size(), 4u);
    for (size_t i = 1; i < paidAt.size(); ++i) EXPECT_NEAR(paidAt[i] - paidAt[i - 1], 0.6, 0.11);
    EXPECT_EQ(player->_effectRoot.get(), root);
    // the farewell was played on the item and went its way; the others were returned
    EXPECT_FALSE(shownUnder(root, "Steal"));
    EXPECT_FALSE(shownUnder(root, "Prize"));
    EXPECT_TRUE(shownUnder(root, "Finish"));
}

TEST_F(VadavIravPickTest, AClockFaceStaysInsideItsListAndAPickWithoutChoiceTakesOneOfTheThree) {
    // twelve rounds on a clock of 20 faces: 24 counts run past the last face
    platform::Json rows = platform::Json::parse(R"({"gameNo": 3, "bgWin": 0, "data": []})");
    for (int k = 0; k < 12; ++k) rows["data"].push_back({{"win", 0}});
    ASSERT_NO_FATAL_FAILURE(Build(rows));
    player->Play(std::make_shared<SlotsResponse>());
    Step();
    EXPECT_GE(player->SelectIndex(), 1);
    EXPECT_LE(player->SelectIndex(), 3);
    Advance(10);
    EXPECT_EQ(stops, 1);
    for (int32_t face : faces) {
        EXPECT_GE(face, 0);
        EXPECT_LT(face, 20);
    }
}

TEST(VadavIravPrizeKind, ThePrizeKindIsTheMultipleOfTheLineBet) {
    std::vector<VadavIravItemIdentity> kinds(3);
    kinds[0]._Reflection.Value = 2;
    kinds[1]._Reflection.Value = 50;
    kinds[2]._Reflection.Value = 10;
    struct Case {
        double prize, bet;
        int64_t lines;
        int32_t value;
    } cases[] = {{100, 50, 25, 50}, {20, 50, 25, 10}, {7, 50, 25, 2}, {100, 10, 25, 2}, {100, 50, 0, 2},
                 // a prize or a bet beyond 64 bits, or not finite, is the multiple of none: the first kind
                 {1e300, 50, 25, 2}, {-1e300, 50, 25, 2}, {9223372036854775808.0, 50, 25, 2}, {100, 1e300, 25, 2},
                 {100, std::nan(""), 25, 2}, {std::numeric_limits<double>::infinity(), 50, 25, 2},
                 // money past 32 bits is counted whole: ten times a line bet of 3000000000
                 {30000000000.0, 75000000000.0, 25, 10}};
    for (const auto& c : cases) {
        const VadavIravItemIdentity* kind = VadavIravWinPlayer::PrizeIdentity(kinds, c.prize, c.bet, c.lines);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->_Reflection.Value, c.value) << c.prize << " on " << c.bet;
    }
    EXPECT_EQ(VadavIravWinPlayer::PrizeIdentity({}, 100, 50, 25), nullptr);
}

}  // namespace
