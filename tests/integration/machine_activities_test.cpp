// The machine-group activities and the diamond jackpot against the stand-in: the tier game 9004 (its
// strip fills with the objects the spins collect, its main panel shows the rank and buys a continuation
// once, its collect pays once), the team game 9007 (the group's seats, another seat's collect heard on the
// group topic, a reward collected once) and a machine's diamond meter filled by spins and collected once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "TokenLobbyTest.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "hall/MechActivityProxy.h"
#include "hall/TeamInfoItems.h"
#include "hall/TeamInfoMainPanel.h"
#include "hall/TeamInfoProxy.h"
#include "hall/TierPanels.h"
#include "hall/TierSystemProxy.h"
#include "lobby/CallerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/hud/ButtonSwitcher.h"

namespace {

using platform::Json;

class MachineActivitiesTest : public glix::integration::TokenLobbyTest {
  protected:
    // the own id (the slot scenes ask for their game entry for a signed-in player) and the realtime
    // database that carries the group's topic
    void SetUp() override {
        TokenLobbyTest::SetUp();
        if (HasFatalFailure()) return;
        PlayerProxy::Instance()->Id(uid_);
        PlayerProxy::Instance()->SlotMac("slot/mac/:gameId/:roomId");
        PlayerProxy::Instance()->SaveDataImmediate();
        SharedInformationProxy::Instance()->RealtimeDbEndPoint(server().Url(""));
        SharedInformationProxy::Instance()->Save();
    }
    void Enter(const std::string& gameId, const std::string& scene) {
        glix::integration::Control("POST", "/__control/game/balance",
                                   {{"uid", uid_}, {"gold", 1'000'000}, {"chip", 0}, {"diamond", 60}});
        PlayerProxy::Instance()->Gold(1'000'000);
        PlayerProxy::Instance()->Ticket(60);
        CallerProxy::Instance()->Analysis("/game/" + gameId);
        ASSERT_TRUE(StepUntil([&] { return glix::integration::ActiveSceneName() == scene; })) << [&] {
            std::string all;
            for (const auto& e : engine_->errors()) all += e + "\n";
            for (const auto& e : engine_->warnings()) all += "W " + e + "\n";
            return all;
        }();
        ASSERT_TRUE(StepUntil(Ready()));
    }
    std::function<bool()> Ready() {
        return [this] {
            const std::string spin = std::string("Canvas/") + scenes::kSlotTitleSpinButton;
            platform::SceneObject* button = engine_->Find(spin);
            auto* states = engine_->FindComponent<ButtonSwitcher>(spin);
            return button && button->activeInHierarchy() && states && states->State() == ButtonSwitcher::kSpin;
        };
    }
    void Spin() {
        platform::testing::PointerHarness pointer(*engine_);
        ASSERT_TRUE(pointer.Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
        ASSERT_FALSE(Ready()());
        ASSERT_TRUE(StepUntil(Ready()));
    }
    void Tap(const std::string& path) {
        platform::testing::PointerHarness pointer(*engine_);
        ASSERT_TRUE(pointer.Tap(path)) << path;
    }
    std::string TextAt(const std::string& path) {
        auto* text = engine_->FindComponent<platform::Text>(path);
        return text ? text->text() : "";
    }
    bool Active(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    // The active clones of an effect template under the canvas.
    std::vector<platform::SceneObject*> Effects(const std::string& name) {
        std::vector<platform::SceneObject*> out;
        platform::SceneObject* canvas = engine_->Find("Canvas");
        if (!canvas) return out;
        for (int i = 0; i < canvas->transform()->childCount(); ++i) {
            platform::SceneObject* child = canvas->transform()->GetChild(i)->sceneObject();
            if (child->name() == name + "(Clone)" && child->activeInHierarchy()) out.push_back(child);
        }
        return out;
    }
    // The window cell an effect stands on; -1 for none.
    static int CellOf(const platform::SceneObject& effect) {
        const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
        for (size_t i = 0; i < window.size(); ++i) {
            const platform::Vector3 at = window[i]->transform()->position();
            const platform::Vector3 e = effect.transform()->position();
            if (std::abs(at.x - e.x) < 0.5f && std::abs(at.y - e.y) < 0.5f) return static_cast<int>(i);
        }
        return -1;
    }
    // Taps the spin and waits for the tier objects' effects on `cells`, each labelled with the object's
    // score, while the spin has not come back; once it has, they are gone.
    void SpinShowingTierObjects(const std::vector<int>& cells) {
        Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton);
        ASSERT_TRUE(StepUntil([&] { return Effects("TierObjectGet").size() == cells.size(); })) << [&] {
            std::string all;
            platform::SceneObject* canvas = engine_->Find("Canvas");
            for (int i = 0; i < canvas->transform()->childCount(); ++i)
                all += canvas->transform()->GetChild(i)->sceneObject()->name() + " ";
            for (const auto& e : engine_->errors()) all += e + "\n";
            return all;
        }();
        EXPECT_FALSE(Ready()());
        std::vector<int> shown;
        for (platform::SceneObject* effect : Effects("TierObjectGet")) {
            // each plays its animation, whose end ends the display
            auto* animator = effect->GetComponent<platform::Animator>();
            EXPECT_TRUE(animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Play"));
            shown.push_back(CellOf(*effect));
            auto* label = effect->GetComponentInChildren<platform::Text>();
            EXPECT_EQ(label ? label->text() : "", "100");
        }
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, cells);
        ASSERT_TRUE(StepUntil(Ready()));
        // the effects go back to their pool once their animations end
        EXPECT_TRUE(StepUntil([&] { return Effects("TierObjectGet").empty(); }));
    }
    Json Activities() { return glix::integration::Control("GET", "/__control/activities?uid=" + uid_); }

    // the team game's seats and the tier's machines are the stand-in's, shared by every player of them
    // (the plays of the machine activities sit there too): a private stand-in of the test's own
    glix::integration::OwnServer serverState_;
};

TEST_F(MachineActivitiesTest, TierObjectsFillTheStripTheRankShowsAndAContinuationAndACollectArePaidOnce) {
    Enter("9004", "SampleTierGame");
    ASSERT_TRUE(StepUntil([] {
        return TierSystemProxy::IsExist() && !TierSystemProxy::Instance()->GetSlotMacTierInfoData().tierData.Id.empty();
    })) << static_cast<int>(MechActivityProxy::Instance()->currentType())
        << MechActivityProxy::Instance()->_startStepsRan << MechActivityProxy::Instance()->IsApiReceiveFinish()
        << MechActivityProxy::Instance()->currentTypeString() << [&] {
               std::string all;
               for (const auto& e : engine_->errors()) all += e + "\n";
               return all;
           }();
    EXPECT_EQ(TextAt("Canvas/SlotGameGroupRoot/TierSlotMacController(Clone)/Status"), "Tier on");
    // two spins: one object, then two, each shown on its cell by the attachment player while the spin
    // waits; the strip counts them and the objects patch the machine's table
    SpinShowingTierObjects({6});
    SpinShowingTierObjects({6, 7});
    EXPECT_EQ(TextAt("Canvas/SlotGameGroupRoot/TierSlotMacController(Clone)/TierCount"), "Objects 3");
    EXPECT_EQ(TextAt("Canvas/SlotGameGroupRoot/TierSlotMacController(Clone)/Score"), "Score 300");
    EXPECT_EQ(TierBundlePool::Instance()->Ranks().size(), 2u);

    Tap("Canvas/SlotGameGroupRoot/TierSlotMacController(Clone)/MainButton");
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel"); }));
    EXPECT_EQ(TextAt("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/Rank"),
              "Rank 3");  // behind climbers of 12 and 7 objects
    EXPECT_EQ(TextAt("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/BonusList/BonusRow0/Text"),
              "5 objects: 5,000 gold (next)");
    EXPECT_EQ(TextAt("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/BonusList/BonusRow1/Text"),
              "10 objects: 10,000 gold (later)");
    EXPECT_EQ(TextAt("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/Continue"), "Continue 0/2 for 50 diamond");
    Tap("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/RankButton");
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/RankList/RankRow2"); }));
    EXPECT_EQ(TextAt("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/RankPosition"), "Position 0.25");

    // a continuation of 50 diamonds out of 60, then one the player cannot pay
    Tap("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/ContinueButton");
    ASSERT_TRUE(StepUntil([&] {
        return TextAt("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/Continue") == "Continue 1/2 for 50 diamond";
    }));
    EXPECT_EQ(PlayerProxy::Instance()->Ticket(), 10);
    Tap("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/ContinueButton");
    EXPECT_EQ(TextAt("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/Notice"), "Not enough diamonds");
    EXPECT_EQ(Activities()["tier"]["continues"], 1);

    // the collect pays the score times the multiplier once
    const double before = PlayerProxy::Instance()->Gold();
    Tap("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/CollectButton");
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/TierCollectPanel"); }));
    EXPECT_EQ(TextAt("Canvas/TierCollectPanel/TotalScore"), "Collected 600");
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), before + 600);
    Tap("Canvas/TierCollectPanel/CloseButton");
    Tap("Canvas/MainPanelRoot/TierMainPanel(Clone)/Panel/CollectButton");
    engine_->Advance(2.0);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), before + 600);
    EXPECT_EQ(Activities()["collects"].size(), 1u);
}

TEST_F(MachineActivitiesTest, TheTeamsSeatsHearAnotherSeatAndAReadyRewardIsCollectedOnce) {
    Enter("9007", "SampleTeamGame");
    ASSERT_TRUE(StepUntil([] {
        return TeamInfoSlotGameGroupUI::IsExist() && !TeamInfoSlotGameGroupUI::Instance()->_TeamInfoSeats.empty() &&
               TeamInfoSlotGameGroupUI::Instance()->_TeamInfoSeats[4]->_slotMacId == "9007_0_5";
    }));
    TeamInfoSlotGameGroupUI* group = TeamInfoSlotGameGroupUI::Instance();
    EXPECT_EQ(group->_TeamInfoSeats[0]->_slotMacId, "9007_0_1");
    EXPECT_EQ(group->selfObjNo(), "1");
    EXPECT_EQ(TeamInfoProxy::Instance()->TeamId(), "team_spring_1");
    EXPECT_GT(group->openBet(), 0);

    // the seat of machine 2 collects: its hint shows at its seat
    glix::integration::Control("POST", "/__control/team/hint",
                               {{"gameId", "9007"}, {"room", 0}, {"number", 2}, {"objNo", "2"}});
    auto hintShown = [&] {
        platform::SceneObject* hints =
            engine_->Find("Canvas/SlotGameGroupRoot/TeamInfoSlotGameGroupUI(Clone)/Seat1/Hints");
        if (!hints) return false;
        for (auto* item : hints->GetComponentsInChildren<TeamInfoCollectItem>())
            if (item->objNo() == "2") return true;
        return false;
    };
    // The topic's listener may attach after that write on a loaded machine: the seat's write again (the
    // same object, counted once) every couple of seconds until the hint shows.
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] {
        if (hintShown()) return true;
        if (++frames % 120 == 0)
            glix::integration::Control("POST", "/__control/team/hint",
                                       {{"gameId", "9007"}, {"room", 0}, {"number", 2}});
        return false;
    }));

    // the own spin collects the own object, shown on its cell (the window's middle) and at the own seat:
    // the group has two, the first reward is ready
    Spin();
    ASSERT_TRUE(
        StepUntil([&] { return Active("Canvas/SlotGameGroupRoot/TeamInfoSlotGameGroupUI(Clone)/CollectHint"); }));
    std::vector<platform::SceneObject*> got = Effects("TeamObjectGet");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(CellOf(*got[0]), 7);
    EXPECT_TRUE(Active("Canvas/SlotGameGroupRoot/TeamInfoSlotGameGroupUI(Clone)/Seat0/Collected"));
    // the seat's glow plays its animation (0.9 s); its end ends the collect effect and puts the glow out
    auto* collect =
        engine_->FindComponent<TeamInfoGetCollectEffect>("Canvas/SlotGameGroupRoot/TeamInfoSlotGameGroupUI(Clone)");
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(
        StepUntil([&] { return !Active("Canvas/SlotGameGroupRoot/TeamInfoSlotGameGroupUI(Clone)/Seat0/Collected"); }));
    EXPECT_FALSE(collect->_isPlayEffect);
    EXPECT_TRUE(collect->_isGetEffectStop);
    // the next spin shows the object missed and plays no own hint; the one after collects it again, and
    // the own seat, known from the group topic by then, plays its hint
    auto ownHints = [&] {
        int n = 0;
        platform::SceneObject* hints =
            engine_->Find("Canvas/SlotGameGroupRoot/TeamInfoSlotGameGroupUI(Clone)/Seat0/Hints");
        if (hints)
            for (auto* item : hints->GetComponentsInChildren<TeamInfoCollectItem>()) n += item->objNo() == "1";
        return n;
    };
    // a hint leaves after its few seconds: none stands at the own seat before the next spin
    ASSERT_TRUE(StepUntil([&] { return ownHints() == 0; }));
    Spin();
    ASSERT_TRUE(StepUntil([&] { return Effects("TeamObjectMiss").size() == 1u; }));
    EXPECT_EQ(CellOf(*Effects("TeamObjectMiss")[0]), 7);
    {
        // the miss waits for its effect's animation (0.7 s), not a fixed second
        auto* animator = Effects("TeamObjectMiss")[0]->GetComponent<platform::Animator>();
        ASSERT_TRUE(animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Play"));
        const double started = platform::Time::time() - animator->GetCurrentAnimatorStateInfo(0).normalizedTime * 0.7;
        ASSERT_TRUE(StepUntil([&] { return collect->_isMissedEffectStop; }));
        EXPECT_LT(platform::Time::time() - started, 0.9);
    }
    EXPECT_EQ(ownHints(), 0);
    Spin();
    ASSERT_TRUE(StepUntil([&] { return ownHints() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return Effects("TeamObjectGet").empty(); }));
    Tap("Canvas/SlotGameGroupRoot/TeamInfoSlotGameGroupUI(Clone)/MainButton");
    auto ready = [&]() -> TeamInfoRewardItem* {
        platform::SceneObject* list = engine_->Find("Canvas/MainPanelRoot/TeamInfoMainPanel(Clone)/Panel/RewardList");
        if (!list) return nullptr;
        for (auto* item : list->GetComponentsInChildren<TeamInfoRewardItem>())
            if (item->_id == "team_reward_1") return item;
        return nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return ready() != nullptr; }));
    EXPECT_TRUE(ready()->_status);
    int rows = 0;
    for (auto* item : engine_->Find("Canvas/MainPanelRoot/TeamInfoMainPanel(Clone)/Panel/CollectList")
                          ->GetComponentsInChildren<TeamInfoCollectItem>())
        if (item->objCount() > 0) ++rows;
    EXPECT_EQ(rows, 2);

    const double before = PlayerProxy::Instance()->Gold();
    ready()->ClickRewardId();
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->Gold() > before; }));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), before + 20000);
    // the refreshed list shows it used; a second collect is refused
    ASSERT_TRUE(StepUntil([&] { return ready() && !ready()->_status; }));
    ready()->ClickRewardId();
    engine_->Advance(2.0);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), before + 20000);
    EXPECT_EQ(Activities()["collects"].size(), 1u);
}

TEST_F(MachineActivitiesTest, SpinsFillTheDiamondMeterWhoseJackpotIsCollectedOnce) {
    Enter("9004", "SampleTierGame");
    EXPECT_TRUE(Active("Canvas/JackpotManager/GameLogo"));  // room 0
    EXPECT_FALSE(Active("Canvas/JackpotManager/CollectButton"));
    for (int i = 0; i < 3; ++i) Spin();
    EXPECT_EQ(TextAt("Canvas/JackpotManager/DiamondMeter"), "Diamonds 30/30");
    ASSERT_TRUE(Active("Canvas/JackpotManager/CollectButton"));
    const double before = PlayerProxy::Instance()->Gold();
    Tap("Canvas/JackpotManager/CollectButton");
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/CollectJackpotEffect"); }));
    EXPECT_EQ(TextAt("Canvas/CollectJackpotEffect/Gold"), "50,000 gold");
    EXPECT_EQ(TextAt("Canvas/JackpotManager/DiamondMeter"), "Diamonds 0/30");
    EXPECT_FALSE(Active("Canvas/JackpotManager/CollectButton"));
    Tap("Canvas/CollectJackpotEffect/CloseButton");
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), before + 50000);
    int jackpots = 0;
    const Json activities = Activities();
    for (const Json& c : activities["collects"]) jackpots += c["kind"] == "jackpot";
    EXPECT_EQ(jackpots, 1);
}

}  // namespace
