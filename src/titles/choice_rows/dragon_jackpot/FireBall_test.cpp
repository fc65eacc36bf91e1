/*
 * Runs both kinds of fire ball through a built scene with the title's own templates and players,
 * moving time on by hand and checking what is in the air, on the cells and in the frame. The
 * fixture wires the frame, the players, the spawn point and the landing points; the tests then
 * start a player and advance past the moments that matter. The expected times follow from the
 * fixture's launch and wait settings and a lead of about a second before the first ball.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "foundation/effects/Effect.h"
#include "platform/core/Transform.h"
#include "titles/choice_rows/ChoiceRowsTestSupport.h"
#include "titles/choice_rows/dragon_jackpot/ChangeWildPlayer.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotChangePlayer.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotTemplates.h"
#include "titles/choice_rows/dragon_jackpot/FireBallChangeWild.h"
#include "titles/choice_rows/dragon_jackpot/FireBallExplosion.h"
#include "titles/choice_rows/dragon_jackpot/FireFrame.h"
#include "titles/choice_rows/dragon_jackpot/ScatterLaunchPlayer.h"

using choice_rows_test::Rank;
using choice_rows_test::Scheme;

namespace {

class FireBallTest : public choice_rows_test::ChoiceRowsFixture {
  protected:
    void SetUp() override {
        Build([this](platform::Scene& s) {
            dragon_jackpot::AddDragonJackpotTemplates(pool.get());
            // The fire balls look up "FireFrame", "ChangeWildPlayer" and "ScatterLaunchPlayer" by
            // object name in their Initialization, so the names given in this fixture must stay as
            // they are.
            auto* frameObject = s.CreateObject("FireFrame");
            frame = frameObject->AddComponent<FireFrame>();
            frame->FrameA = platform::SceneObject::Create("A", frameObject->transform());
            frame->FrameB = platform::SceneObject::Create("B", frameObject->transform());
            frame->FrameC = platform::SceneObject::Create("C", frameObject->transform());
            // The tests build on these steps: a value of 2 has reached 1 but not 3 and shows
            // FrameA, and 5 counts as full.
            frame->_FireCount = {1, 3, 5};
            auto* firePos = platform::SceneObject::Create("FirePos", frameObject->transform());
            platform::EnsureRectTransform(*firePos)->setAnchoredPosition({0.0f, 400.0f});

            dragons = s.CreateObject("DragonJackpotChangePlayer")->AddComponent<DragonJackpotChangePlayer>();
            dragons->_Scheme = Scheme::Symbol_Change;
            auto* wildObject = s.CreateObject("ChangeWildPlayer");
            wild = wildObject->AddComponent<ChangeWildPlayer>();
            wild->_EffectRoot = root;
            auto* spawn = platform::SceneObject::Create("Spawn", root.get());
            platform::EnsureRectTransform(*spawn)->setAnchoredPosition({0.0f, 500.0f});
            wild->_SpawnPos = spawn;
            wild->_Speed = 10.0f;
            wild->_Launchtime = 0.3f;
            wild->_WaitTime = 0.5f;
            wild->_Scheme = Scheme::Wild_Rand;
            wild->_FireBall = dragon_jackpot::kDJPFireBall;
            wild->FireFrame = frame;
            wild->DragonJackpotChangePlayer = dragons;
            wild->_OnStop.AddListener([this](const auto&) { ++stops; });
            wild->_OnPass.AddListener([this](const auto&) { ++passes; });
            // the landing points sit under another parent, shifted away from the balls' root
            auto* anchors = s.CreateObject("Anchors");
            platform::EnsureRectTransform(*anchors)->setAnchoredPosition({37.0f, -21.0f});
            for (int cell = 0; cell < 15; ++cell) {
                auto* a = platform::SceneObject::Create("Cell" + std::to_string(cell), anchors->transform());
                // Cells run down columns of three: cell 7 is column 2, row 1 and sits at (0, 0)
                // under the anchors, cell 2 is column 0, row 2 at (-300, -140).
                platform::EnsureRectTransform(*a)->setAnchoredPosition(
                    {150.0f * static_cast<float>(cell / 3 - 2), 140.0f * static_cast<float>(1 - cell % 3)});
                wild->_ChangeWildPos.emplace_back(a->transform());
            }

            auto* launchObject = s.CreateObject("ScatterLaunchPlayer");
            launch = launchObject->AddComponent<ScatterLaunchPlayer>();
            launch->_EffectRoot = root;
            launch->_EffectRoot2 = root;
            launch->_FirePos = firePos;
            launch->_Speed = 60.0f;
            launch->_Tip = dragon_jackpot::kDJPTip;
            launch->_FireBall = dragon_jackpot::kDJPScatterFireBall;
        });
    }

    // Cells must lie in 0 to 14, as the index is not checked; an empty list gives a response with
    // no wild cell.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> WildResponse(std::vector<int32_t> cells) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->Scheme.assign(15, Scheme::None);
        for (int32_t c : cells) r->Scheme[static_cast<size_t>(c)] = Scheme::Wild_Rand;
        return r;
    }
    // Finds the balls in flight under `root`; one that is back in the pool drops out, which the
    // tests take as the sign that its flight is over.
    std::vector<FireBallChangeWild*> Balls() {
        std::vector<FireBallChangeWild*> out;
        for (auto* b : root->sceneObject()->GetComponentsInChildren<FireBallChangeWild>()) out.push_back(b);
        return out;
    }
    size_t ScatterBalls() { return root->sceneObject()->GetComponentsInChildren<FireBallExplosion>().size(); }
    // Matches by prefix, so an ending added to the object's name does no harm, but "DJPChange"
    // would count "DJPChangeWild" too. Effects that are not playing are left out.
    size_t Named(const std::string& name) {
        size_t n = 0;
        for (auto* e : root->sceneObject()->GetComponentsInChildren<Effect>())
            if (e->sceneObject()->name().rfind(name, 0) == 0 && e->Status() == EffectStatus::Play) ++n;
        return n;
    }

    FireFrame* frame = nullptr;
    DragonJackpotChangePlayer* dragons = nullptr;
    ChangeWildPlayer* wild = nullptr;
    ScatterLaunchPlayer* launch = nullptr;
    // Both counters run on through a test, so a second stop is checked against a total of 2.
    int stops = 0, passes = 0;
};

}  // namespace

TEST_F(FireBallTest, BallsFlyInTurnAndTheCellsTurnWildOnceAllHaveLanded) {
    Window(std::vector<Rank>(15, Rank::Two));
    wild->Play(WildResponse({2, 7, 12}));
    EXPECT_EQ(frame->FireValue, 5);  // shown full while the balls fly
    // The balls leave at about 1.0, 1.3 and 1.6 s, 0.3 s apart by _Launchtime, so the counts taken
    // at 1.05, 1.35 and 1.65 s each fall just after a launch.
    Advance(0.95);
    EXPECT_TRUE(Balls().empty());
    Advance(0.1);
    EXPECT_EQ(Balls().size(), 1u);
    Advance(0.3);
    EXPECT_EQ(Balls().size(), 2u);
    Advance(0.3);
    EXPECT_EQ(Balls().size(), 3u);
    EXPECT_EQ(wild->effectPoint, (std::vector<int32_t>{2, 7, 12}));
    EXPECT_EQ(Shown()[2], Rank::Two);
    // every ball lands on its cell's point (under another parent) and goes back to the pool
    Advance(3.0);
    EXPECT_EQ(wild->EffectCount, 0);
    EXPECT_TRUE(Balls().empty());
    EXPECT_EQ(wild->EffectChangwWild.size(), 3u);
    // each wild-change effect stands on one of the cells (in the order the balls landed)
    std::set<int32_t> hit;
    for (const auto& effect : wild->EffectChangwWild) {
        ASSERT_TRUE(effect);
        platform::Vector3 at = effect->transform()->position();
        for (int32_t cell : wild->effectPoint) {
            platform::Vector3 want = wild->_ChangeWildPos[static_cast<size_t>(cell)]->position();
            if (std::abs(at.x - want.x) < 0.05f && std::abs(at.y - want.y) < 0.05f) hit.insert(cell);
        }
    }
    EXPECT_EQ(hit, (std::set<int32_t>{2, 7, 12}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Shown()[2], Rank::WildAll);
    EXPECT_EQ(Shown()[7], Rank::WildAll);
    EXPECT_EQ(Shown()[12], Rank::WildAll);
    EXPECT_EQ(Shown()[3], Rank::Two);
    EXPECT_EQ(frame->FireValue, 0);
    // Clear empties the player's list, so the references are copied first; they must still be
    // valid afterwards, which shows that the effects were pooled and not destroyed.
    std::vector<platform::Ref<Effect>> shown = wild->EffectChangwWild;
    wild->Clear();
    EXPECT_TRUE(wild->EffectChangwWild.empty());
    EXPECT_TRUE(wild->effectPoint.empty());
    Step();
    for (const auto& e : shown) {
        ASSERT_TRUE(e);
        EXPECT_FALSE(e->sceneObject()->activeInHierarchy());  // back in the pool
    }
}

TEST_F(FireBallTest, CellsTurnWildOnlyAfterTheLastLandingAndTheWait) {
    Window(std::vector<Rank>(15, Rank::Two));
    wild->_Speed = 4.0f;  // a long flight
    wild->Play(WildResponse({2, 7, 12}));
    int lastLanding = -1;
    // The step limit keeps a chain that never stops from hanging the test; the assertion on
    // `stops` then fails.
    for (int frameNo = 0; frameNo < 60 * 12 && stops == 0; ++frameNo) {
        Step();
        if (wild->EffectCount > 0) lastLanding = frameNo + 1;
        if (stops == 0) EXPECT_EQ(Shown()[2], Rank::Two);
    }
    ASSERT_EQ(stops, 1);
    EXPECT_EQ(Shown()[2], Rank::WildAll);
    EXPECT_GT(lastLanding, 60);  // the slow balls took more than a second
}

TEST_F(FireBallTest, ABallThatCannotFlyIsNotWaitedFor) {
    Window(std::vector<Rank>(15, Rank::Two));
    wild->_FireBall = "NoSuchBall";
    wild->Play(WildResponse({4}));
    // About 1 s of lead, the 0.3 s launch gap, the 0.5 s wait and 0.1 s to spare: 1.9 s in all.
    Advance(1.0 + 0.3 + 0.5 + 0.1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Shown()[4], Rank::WildAll);
    // a ball that is taken back to its pool in flight ends the wait too
    wild->_FireBall = dragon_jackpot::kDJPFireBall;
    // One unit per 0.02 s step is 50 units a second, so at 1.1 s the ball has flown for some 0.1 s
    // and is still far from its cell.
    wild->_Speed = 1.0f;
    wild->Play(WildResponse({5}));
    Advance(1.1);
    ASSERT_EQ(Balls().size(), 1u);
    // Despawn bypasses Land, so the ball does not report itself and the player has to notice the
    // loss for its count to reach 0.
    Balls()[0]->GetComponent<Effect>()->Despawn();
    Advance(1.5);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(wild->EffectCount, 0);
}

TEST_F(FireBallTest, WithoutFireBallCellsDragonCellsPaceTheChain) {
    auto r = WildResponse({});
    r->Scheme[3] = Scheme::Symbol_Change;
    wild->Play(r);
    // The stop has to fall between 2.1 and 2.3 s.
    Advance(2.1);
    EXPECT_EQ(stops, 0);
    Advance(0.2);
    EXPECT_EQ(stops, 1);
    // In a free game the same response stops within Play, with no time advanced; the response
    // without special cells passes instead of stopping.
    engine->_GameSlotType = SlotModule::SlotType::FreeGame;
    wild->Play(r);
    EXPECT_EQ(stops, 2);
    wild->Play(WildResponse({}));
    EXPECT_EQ(passes, 1);
}

TEST_F(FireBallTest, ScattersShowTipsAndLaunchBallsIntoTheFrame) {
    std::vector<Rank> window(15, Rank::Two);
    window[3] = window[5] = Rank::ScatterA;  // reel 1, rows 0 and 2
    Window(window);
    launch->PlayReel(1);
    launch->PlayReel(9);  // no such reel
    Advance(0.05);
    EXPECT_EQ(Named(dragon_jackpot::kDJPTip), 2u);
    EXPECT_EQ(ScatterBalls(), 2u);
    // Three seconds also outlast the 0.8 s tips, so the single tip counted below comes from the
    // free-game call alone.
    Advance(3.0);
    EXPECT_EQ(ScatterBalls(), 0u);  // landed and back in the pool
    EXPECT_EQ(frame->FireValue, 2);
    EXPECT_TRUE(frame->FrameA->activeSelf());

    engine->_GameSlotType = SlotModule::SlotType::FreeGame;
    launch->PlayReel(1);
    Advance(0.05);
    EXPECT_EQ(Named(dragon_jackpot::kDJPTip), 1u);
    EXPECT_EQ(ScatterBalls(), 0u);
}
