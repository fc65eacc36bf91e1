// The seats of a fish table: which cannon a seat shows by its colour, bet, lock and power cannon; how the
// own cannon turns toward a touch and how fast it fires; bets by the server's word; the seats group's
// bet, weight, hold and chat inputs, including the ones it must ignore.
#include <gtest/gtest.h>

#include "fish/net/FishMachineProxy.h"
#include "fish/seat/AimControl.h"
#include "fish/seat/BetManager.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/Player2DView.h"
#include "fish/seat/PlayerStatusControl.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/seat/PowerCannonControl.h"
#include "fish/seat/PowerCannonManager.h"
#include "fish/seat/ThunderLine.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/socket/SocketIOTestKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/LineRenderer.h"
#include "platform/core/Transform.h"
#include "scenes/PoolTemplates.h"
#include "social/friends/FriendBlackProxy.h"

namespace {

using platform::Json;
using FS = PlayerStatusControl::FortStatus;

// Parsed on the first call and then shared by every cannon template. It has the three cannon
// triggers and a single looping idle state.
const std::shared_ptr<platform::AnimatorController>& FishSeatsTestAnimator() {
    static const auto controller = platform::AnimatorController::FromJsonText(R"({
        "name": "Cannon",
        "parameters": [{"name": "Fire", "type": "Trigger"}, {"name": "Catch", "type": "Trigger"},
                       {"name": "FadeOut", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]
    })");
    return controller;
}

// Builds a table of four seats with a cannon pool, a bet manager and a power cannon manager, then
// seats three players. Seats are indexed from 0 here but numbered from 1 in messages, so
// seatNumber 2 is index 1. The own player sits at index 0 and index 3 stays empty, which the
// checks on empty seats rely on. The raw pointers only refer to components of scene objects.
class FishSeatsTest : public socket_test::SocketIOFixture {
  protected:
    void SetUp() override {
        SocketIOFixture::SetUp();
        MakeTable();
        platform::SceneObject* poolObject = platform::SceneObject::Create("GameObjectPool");
        poolObject->AddComponent<GameObjectPool>();
        looks = std::make_shared<CannonStatusParameter>();
        levels = std::make_shared<NormalCannonLevelParameter>();
        auto addLook = [&](int32_t status) {
            std::string name = "Cannon" + std::to_string(status);
            looks->_CannonType.push_back({static_cast<FS>(status), name});
            // The builder captures status by value, so it does not depend on the loop's variables
            // if the pool runs it later.
            scenes::AddPoolTemplate(poolObject->transform(), name, [status](platform::SceneObject& o) {
                auto* animator = o.AddComponent<platform::Animator>();
                animator->setRuntimeAnimatorController(FishSeatsTestAnimator());
                auto* cannon = o.AddComponent<CannonControl>();
                cannon->_status = static_cast<FS>(status);
                cannon->_animator = platform::Ref<platform::Animator>(animator);
            });
        };
        for (int32_t seat = 0; seat < 4; ++seat) {
            for (int32_t level = 0; level < 4; ++level) {
                // A normal cannon's code is 10 * (seat + 1) + 1 + level: seat 2 at level 3 gives
                // 30 + 1 + 3 = 34. The level table below must use the same sum, or a seat would
                // ask for a look that was not registered.
                addLook(10 * (seat + 1) + 1 + level);
                levels->_CannonLevelType.push_back(
                    {"normalplayer" + std::to_string(seat), level, "", static_cast<FS>(10 * (seat + 1) + 1 + level)});
            }
            // One look per seat for each of these bases: 100 for locked, 150 for the power cannon,
            // 170 for both. Seat 1 gets 102, 152 and 172.
            for (int32_t base : {100, 150, 170}) addLook(base + seat + 1);
        }
        proxy = platform::SceneObject::Create("FishMachineProxy")->AddComponent<FishMachineProxy>();
        group = proxy->sceneObject()->CreateChild("PlayersGroupControl")->AddComponent<PlayersGroupControl>();
        proxy->_groupControl = platform::Ref<PlayersGroupControl>(group);
        power = platform::SceneObject::Create("PowerCannonManager")->AddComponent<PowerCannonManager>();
        bets = proxy->sceneObject()->AddComponent<BetManager>();
        // The proxy's record is updated before the group hears of the bet, so whatever the seats
        // read from the record is already new.
        bets->_OnBetUpdate.AddListener([this](const int32_t& s, const UseBetData& d) {
            proxy->UpdateBetData(s, d);
            group->BetUpdate(s, d);
        });
        for (int32_t seat = 0; seat < 4; ++seat) {
            platform::SceneObject* cannon = platform::SceneObject::Create("FortShoot" + std::to_string(seat));
            // Even seats stand on the left and odd ones on the right. Seats 0 and 1 are at the
            // bottom; 2 and 3 are at the top, turned by 180 degrees to face down, which
            // _SeatDirectType 1 below also tells the controller.
            cannon->transform()->setPosition({seat % 2 == 0 ? -4.0f : 4.0f, seat < 2 ? -5.0f : 5.0f, 0});
            if (seat >= 2) cannon->transform()->setRotation(platform::Quaternion::Euler(0, 0, 180));
            auto* fort = cannon->AddComponent<FortShoot>();
            fort->_seatIndex = seat;
            fort->_RotateRoot = platform::Ref<platform::Transform>(cannon->CreateChild("Rotate")->transform());
            platform::SceneObject* seatObject = group->sceneObject()->CreateChild("Seat" + std::to_string(seat));
            auto* c = seatObject->AddComponent<PlayController>();
            c->_seatIndex = seat;
            c->_SeatDirectType = seat < 2 ? 0 : 1;
            c->_fortShoot = platform::Ref<FortShoot>(fort);
            c->_controlTransform = fort->_RotateRoot;
            c->_FortSetting = {FortSetting{FortShoot::FortType::NormalType, 0.2f, 30.0f, 5.0f, 0}};
            // The fort and the controller refer to each other, so this link can be set only once
            // both exist.
            fort->_PlayController = platform::Ref<PlayController>(c);
            auto* status = seatObject->AddComponent<PlayerStatusControl>();
            status->_cannonStatusParameter = looks;
            status->_cannonNormalParameter = levels;
            status->_cannonRoot = fort->_RotateRoot;
            status->_playController = platform::Ref<PlayController>(c);
            c->_PlayerStatusControl = platform::Ref<PlayerStatusControl>(status);
            auto* view = seatObject->AddComponent<Player2DView>();
            view->_playController = platform::Ref<PlayController>(c);
            view->_fortShoot = platform::Ref<FortShoot>(fort);
            c->_Player2DControl = platform::Ref<Player2DView>(view);
            auto* pc = seatObject->AddComponent<PowerCannonControl>();
            pc->_fortShoot = platform::Ref<FortShoot>(fort);
            c->_PowerCannonControl = platform::Ref<PowerCannonControl>(pc);
            // The seat's automatic shot is wired to its own fort. The pointer is captured by value
            // because the loop variable is gone by the time the event is raised.
            c->_EventList[static_cast<size_t>(FishMachineEventEnum::AutoShoot)]._OnEvent.AddListener(
                [fort](const int32_t&) { fort->DoAutoFire(); });
            group->_PlayControlList.emplace_back(c);
        }
        Step();
        // The players come last, when all four controllers are already in _PlayControlList. Nobody
        // takes seatNumber 4.
        proxy->ReceivePlayersDataEntryInit(
            Json{{"me", {{"seatNumber", 1}, {"tableId", "1001"}}},
                 {"playerList", {Player(1, "u1", 0, 1, 1), Player(2, "u2", 0, 1, 1), Player(3, "u3", 0, 1, 1)}}});
    }
    static Json Player(int seatNumber, const char* uid, int betLevel, int64_t bet, int weights) {
        return Json{{"seatNumber", seatNumber}, {"uid", uid},           {"nickname", std::string("N") + uid},
                    {"fishCoins", 1000},        {"betLevel", betLevel}, {"bet", bet},
                    {"betWeights", weights}};
    }
    PlayController* Seat(int32_t s) const { return group->ControllerOf(s); }
    PlayerStatusControl* Status(int32_t s) const { return Seat(s)->_PlayerStatusControl.get(); }
    // The code of the cannon now mounted at the seat, or 0 when there is none, as at the empty
    // seat.
    int32_t Shown(int32_t s) const {
        CannonControl* c = Seat(s)->_fortShoot->CurCannonControl();
        return c ? static_cast<int32_t>(c->CannonStatusSetting()) : 0;
    }
    // The data of the latest frame sent under this name. An empty Json stands for "nothing sent",
    // since back() must not be called on an empty container.
    Json Last(const std::string& name) const {
        auto frames = SentOf(name);
        return frames.empty() ? Json() : socket_test::SentData(frames.back(), name);
    }

    std::shared_ptr<CannonStatusParameter> looks;
    std::shared_ptr<NormalCannonLevelParameter> levels;
    FishMachineProxy* proxy = nullptr;
    PlayersGroupControl* group = nullptr;
    PowerCannonManager* power = nullptr;
    BetManager* bets = nullptr;
};

// Writes lock, level and weight straight into the player's record, lets WeaponChangeBack choose
// the cannon from it, and compares the code with the look really mounted. After that it asks for
// cannons and special weapons directly.
TEST_F(FishSeatsTest, EachSeatShowsTheCannonOfItsColourLevelLockAndPower) {
    struct Case {
        const char* name;
        int32_t seat, level;
        bool lock;
        int32_t weight;
        int32_t expected;
    };
    // Lock and power cannon override the level: seat 1 at level 2 but locked gives 100 + 2 = 102,
    // not 23. A weight of 2 or 3 both mean the power cannon, so seat 2 at weight 3 gives 150 + 3 =
    // 153.
    const Case cases[] = {
        {"seat 0 at the first level", 0, 0, false, 1, 11},
        {"seat 2 at bet level 3", 2, 3, false, 1, 34},
        {"seat 1 locked", 1, 2, true, 1, 102},
        {"seat 1 locked on the power cannon", 1, 0, true, 2, 172},
        {"seat 2 on the power cannon", 2, 1, false, 3, 153},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FishMachinePlayerInfo* info = proxy->GetPlayInfoByIndex(c.seat);
        info->IsLockTarget = c.lock;
        info->betData.betLevel = c.level;
        info->betData.powerCannonBet = c.weight;
        Status(c.seat)->WeaponChangeBack();
        EXPECT_EQ(static_cast<int32_t>(Status(c.seat)->FortSetProcessStatus()), c.expected);
        EXPECT_EQ(Shown(c.seat), c.expected);
        // The cannon must hang under the rotating root, or it would not turn with the seat's aim.
        EXPECT_EQ(Seat(c.seat)->_fortShoot->CurCannonControl()->transform()->parent(),
                  Seat(c.seat)->_fortShoot->RotateRoot());
    }
    // Seat indexes run from 0 to 3, so 4 has no cannon.
    EXPECT_EQ(PlayerStatusControl::NormalFortOf(4, 0), FS::None);

    // A normal cannon asked for again is kept; a power cannon asked for again is mounted anew.
    FishMachinePlayerInfo* info = proxy->GetPlayInfoByIndex(0);
    info->IsLockTarget = false;
    // Back to default bet data, so that the seat mounts its first-level red cannon and the next
    // request asks for the very same one.
    info->betData = UseBetData{};
    Status(0)->WeaponChangeBack();
    CannonControl* kept = Seat(0)->_fortShoot->CurCannonControl();
    Status(0)->StatusChange(FS::NormalFort_Red_Lv1);
    EXPECT_EQ(Seat(0)->_fortShoot->CurCannonControl(), kept);
    Status(0)->StatusChange(FS::NormalPowerFort_Red);
    CannonControl* firstPower = Seat(0)->_fortShoot->CurCannonControl();
    Status(0)->StatusChange(FS::NormalPowerFort_Red);
    // The two pointers are only compared, never followed, as the first cannon may already be back
    // in the pool.
    EXPECT_NE(Seat(0)->_fortShoot->CurCannonControl(), firstPower);

    // A bonus-game weapon hides the temporary score board; an unknown weapon shows it and keeps the cannon.
    std::vector<bool> boards;
    Status(0)->_OnTmpScoreBoard.AddListener([&](const bool& b) { boards.push_back(b); });
    CannonControl* before = Seat(0)->_fortShoot->CurCannonControl();
    WeaponIconData unknown;
    unknown.specId = "Spec_999_1";
    Status(0)->SpecialStatusChange(unknown);
    EXPECT_EQ(Seat(0)->_fortShoot->CurCannonControl(), before);
    WeaponIconData bonus;
    bonus.specId = "Spec_005_1";
    Status(0)->SpecialStatusChange(bonus);
    EXPECT_EQ(Status(0)->FortSetProcessStatus(), FS::SpecialFortBonusGame1);
    // In call order: true from the unknown weapon, false from the bonus one.
    EXPECT_EQ(boards, (std::vector<bool>{true, false}));

    // A special weapon's shots: one left fires once, then none.
    CannonControl* cannon = Seat(0)->_fortShoot->CurCannonControl() ? Seat(0)->_fortShoot->CurCannonControl() : kept;
    // The line above falls back to the earlier cannon when the bonus weapon left none mounted; the
    // shot count is checked on whichever is there.
    cannon->fireAmount = 1;
    EXPECT_TRUE(cannon->CheckFireAmount());
    EXPECT_FALSE(cannon->CheckFireAmount());
}

TEST_F(FishSeatsTest, AnotherSeatsLockOnPlaysItsAutomaticFireAndItsLockOffUnlocksTheSeat) {
    static const auto aimLook = platform::AnimatorController::FromJsonText(R"({
        "name": "Aim", "parameters": [{"name": "AutoFire", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]
    })");
    // The fixture gives no seat an aim, so only seat 1 gets one here. Seat 2 stays without, for
    // the last check.
    auto* aim = Seat(1)->sceneObject()->AddComponent<AimControl>();
    auto* animator = Seat(1)->sceneObject()->AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(aimLook);
    aim->_controlAnimator = platform::Ref<platform::Animator>(animator);
    Seat(1)->_AimControl = platform::Ref<AimControl>(aim);
    FishMachinePlayerInfo* info = proxy->GetPlayInfoByIndex(1);
    // The flag is set by hand first, so the check after the call shows only that switching the
    // lock on leaves it set.
    info->IsLockTarget = true;
    group->SetOtherPlayerLockTargetOn(1, true);
    EXPECT_TRUE(animator->GetTrigger("AutoFire"));
    EXPECT_TRUE(info->IsLockTarget);
    Step();
    group->SetOtherPlayerLockTargetOn(1, false);
    EXPECT_FALSE(proxy->GetPlayInfoByIndex(1)->IsLockTarget);
    // the seat went back to its base cannon while it was still locked: the lock cannon of its colour
    EXPECT_EQ(Shown(1), 102);
    group->SetOtherPlayerLockTargetOn(2, false);  // an unlocked seat without an aim: nothing
    EXPECT_FALSE(proxy->GetPlayInfoByIndex(2)->IsLockTarget);
}

// Calls AngleToward directly with the cannon at the origin, so no scene movement is involved.
// Angles are in degrees, and a touch behind the cannon is held at the nearer edge of the half
// circle it faces.
TEST_F(FishSeatsTest, TheOwnCannonTurnsTowardATouchWithinTheHalfItFaces) {
    struct Case {
        const char* name;
        int32_t direct;
        platform::Vector3 to;  // from the cannon at the origin
        float expected;
    };
    // Sine and cosine of 30 degrees: (-s30, c30) points 30 degrees to the left of straight up.
    const float s30 = 0.5f, c30 = 0.8660254f;
    // For a bottom seat 0 is up and left is positive, so below right is held at -90 and below left
    // at 90. A top seat is turned by 180 degrees: straight down is 360, down and left at 45
    // degrees is 360 - 45 = 315, and touches above it are held at 270 on the left and 90 on the
    // right.
    const Case cases[] = {
        {"bottom, straight up", 0, {0, 5, 0}, 0},
        {"bottom, level and far to the right", 0, {10, 0, 0}, -90},
        {"bottom, below and right", 0, {1, -5, 0}, -90},
        {"bottom, below and left", 0, {-1, -5, 0}, 90},
        {"bottom, up and left at 30 degrees", 0, {-s30, c30, 0}, 30},
        {"top, above and left at 30 degrees", 1, {-s30, c30, 0}, 270},
        {"top, above and right at 30 degrees", 1, {s30, c30, 0}, 90},
        {"top, straight down", 1, {0, -5, 0}, 360},
        {"top, down and left", 1, {-1, -1, 0}, 315},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The numbers are compared without wrapping, so 360 and 0 count as different although they
        // are the same direction.
        EXPECT_NEAR(PlayController::AngleToward(c.direct, {0, 0, 0}, c.to), c.expected, 0.01f);
    }
}

TEST_F(FishSeatsTest, AutomaticFireSendsAtMostFiveShotsASecond) {
    // The base cannon is mounted and the players are marked ready before the count is taken, so
    // only shots from the loop are counted.
    Status(0)->WeaponChangeBack();
    group->IsPlayersReady(true);
    size_t before = SentOf("fire").size();
    // 60 frames a second for one second, the automatic shot asked for in every frame.
    for (int frame = 0; frame < 60; ++frame) {
        // -1 is passed for the own seat; the second half passes index 1 for another player's.
        group->EventAutoShoot(-1);
        AdvanceRealtime(1.0 / 60);
    }
    size_t sent = SentOf("fire").size() - before;
    // The lower bound shows that the fire keeps going. It is 4 and not 5 because the sixty small
    // steps need not hold a fifth shot exactly.
    EXPECT_GE(sent, 4u);
    EXPECT_LE(sent, 5u);
    // Another seat's controller fires nothing of its own.
    before = SentOf("fire").size();
    group->EventAutoShoot(1);
    // A full second passes between the two requests, so a wait between shots cannot be the reason
    // that nothing is sent.
    AdvanceRealtime(1);
    group->EventAutoShoot(1);
    EXPECT_EQ(SentOf("fire").size(), before);
}

// Covers stepping through the bet list, reading that list from a message, the own seat's request,
// and the server's update that really changes a bet.
TEST_F(FishSeatsTest, BetsStepThroughTheListAndChangeOnlyOnTheServersWord) {
    bets->BetListSet(Json{{"betList", {10, 20, 50, 100}}});
    struct Case {
        int64_t from;
        int64_t up, down;
    };
    // The list wraps at both ends: 10 goes down to 100, and 100 goes up to 10. A bet that is not
    // in the list, such as 30, does not go to a neighbour: up gives the first entry and down the
    // last.
    for (const Case& c : {Case{10, 20, 100}, Case{100, 10, 50}, Case{30, 10, 100}, Case{50, 100, 20}}) {
        SCOPED_TRACE(c.from);
        UseBetData d;
        d.betValue = c.from;
        EXPECT_EQ(bets->BetIncrease(d).betValue, c.up);
        EXPECT_EQ(bets->BetDecrease(d).betValue, c.down);
    }
    bets->BetListSet(Json{{"extra", 1}});  // no list: it stays
    EXPECT_EQ(bets->_betList, (std::vector<int64_t>{10, 20, 50, 100}));
    // entries no 64-bit amount holds are skipped, never cast; large bets are read whole
    bets->BetListSet(Json::parse(R"({"betList": [10, 1e300, -1e300, 9223372036854775808, 3000000000, 1e12,
                                                 18446744073709551615]})"));
    // 9223372036854775808 is one more than a signed 64-bit integer can hold, so it is skipped like
    // the far larger ones. 3000000000 needs more than 32 bits and is kept, and so is 1e12, a whole
    // number although written with an exponent.
    EXPECT_EQ(bets->_betList, (std::vector<int64_t>{10, 3'000'000'000, 1'000'000'000'000}));
    // The short list is put back because the request below counts on 50 following 20.
    bets->BetListSet(Json{{"betList", {10, 20, 50, 100}}});

    // The own seat's bet button sends "change_bet" and changes nothing yet.
    proxy->GetPlayInfoByIndex(0)->betData.betValue = 20;
    // The last argument asks for the step up, from 20 to 50. The message carries seatNumber 1 for
    // index 0.
    bets->BetValueChange(0, proxy->GetPlayInfoByIndex(0)->betData, true);
    Json sent = Last("change_bet");
    EXPECT_EQ(sent["tableId"], "1001");
    EXPECT_EQ(sent["seatNumber"], 1);
    EXPECT_EQ(sent["bet"], 50);
    // Still the old bet: the record waits for the server's update.
    EXPECT_EQ(proxy->GetPlayInfoByIndex(0)->betData.betValue, 20);

    // The update: level and bet, and a seat's cannon follows its level; a weight alone keeps both.
    int64_t shownBet = 0;
    Seat(1)->_Player2DControl->_OnBet.AddListener([&](const int64_t& v) { shownBet = v; });
    // The bet is beyond 32 bits on purpose, so narrowing it on the way to the record or to the
    // view would show. Level 2 at index 1 gives cannon 20 + 1 + 2 = 23.
    bets->ReceiveBetUpdate(Json{{"seatNumber", 2}, {"betLevel", 2}, {"bet", 5000000000LL}, {"betWeights", 1}});
    EXPECT_EQ(proxy->GetPlayInfoByIndex(1)->betData.betValue, 5000000000LL);
    EXPECT_EQ(shownBet, 5000000000LL);
    EXPECT_EQ(Shown(1), 23);
    // Neither level nor bet is in this message, so level 2 must survive while the weight alone
    // moves the seat to 150 + 2 = 152.
    bets->ReceiveBetUpdate(Json{{"seatNumber", 2}, {"betWeights", 2}});
    EXPECT_EQ(proxy->GetPlayInfoByIndex(1)->betData.betLevel, 2);
    EXPECT_EQ(proxy->GetPlayInfoByIndex(1)->betData.powerCannonBet, 2);
    EXPECT_EQ(Shown(1), 152);  // two or more: the power cannon
    // A seat outside 1-4 and an empty seat are ignored.
    for (int seatNumber : {0, 5, 4}) {
        bets->ReceiveBetUpdate(Json{{"seatNumber", seatNumber}, {"bet", 77}});
        EXPECT_FALSE(proxy->CheckPlayInfoByIndex(3));
    }
}

TEST_F(FishSeatsTest, TheWeightSwitchesThePowerCannonWhichAsksForWeightTwo) {
    EXPECT_EQ(power->PowerBetValue(), 2);
    // For the own seat the switch is a request: turning on sends the manager's weight of 2,
    // turning off sends 1.
    group->StatusPowerCannonTurnOn(-1);
    EXPECT_EQ(Last("set_weights")["betWeights"], 2);
    group->StatusPowerCannonTurnOff(-1);
    EXPECT_EQ(Last("set_weights")["betWeights"], 1);

    // Mounts the normal cannon first, so that the change to 152 starts from a known one.
    Status(1)->WeaponChangeBack();
    group->ReceivePowerCannonChangeSet(Json{{"seatNumber", 2}, {"betWeights", 2}});
    EXPECT_EQ(Shown(1), 152);
    // The bet of a seat already on the power cannon only keeps its level.
    UseBetData d;
    d.betLevel = 3;
    d.powerCannonBet = 2;
    // Given to the group alone, not to the proxy's record, which keeps its own level.
    group->BetUpdate(1, d);
    EXPECT_EQ(Shown(1), 152);
    EXPECT_EQ(Status(1)->_currentLevel, "3");
    group->ReceivePowerCannonChangeSet(Json{{"seatNumber", 2}, {"betWeights", 1}});
    // 20 + 1 + 0 = 21: the cannon comes back at the record's level 0, not at the level 3 that only
    // the group was told.
    EXPECT_EQ(Shown(1), 21);
    // An empty seat and a seat outside the table change nothing.
    group->ReceivePowerCannonChangeSet(Json{{"seatNumber", 4}, {"betWeights", 2}});
    group->ReceivePowerCannonChangeSet(Json{{"seatNumber", 9}, {"betWeights", 2}});
    EXPECT_EQ(Shown(3), 0);

    // The button does nothing while an own special-weapon icon waits.
    int clicks = 0;
    power->_OnPowerCannonClickOn.AddListener([&] { ++clicks; });
    // One waiting icon at the own index 0 is enough to block the button. ResetSpecialIcon clears
    // the count, and the same click then goes through.
    group->_waitSpecIconCount[0] = 1;
    power->ClickBtnPowerCannon(true);
    EXPECT_EQ(clicks, 0);
    group->ResetSpecialIcon(0);
    power->ClickBtnPowerCannon(true);
    EXPECT_EQ(clicks, 1);
}

// Runs through messages that concern a single seat, each paired with an input that must leave the
// seats as they are, and ends with the score a seat shows.
TEST_F(FishSeatsTest, RelaysHoldMarksAndCannedMessagesReachOnlyTheSeatsTheyMay) {
    // Another seat's angle turns its cannon; the own seat's relay is dropped.
    group->ReceiveSyncPlayerDelayRotate(Json{{"seatNumber", 2}, {"rotateAngle", 30.0}});
    EXPECT_NEAR(Seat(1)->_fortShoot->RotateRoot()->localEulerAngles().z, 30, 1e-3);
    // Put back to a known angle of 0, so that any effect of the 45 degrees sent next would show.
    Seat(0)->_fortShoot->RotateRoot()->setLocalRotation(platform::Quaternion::identity());
    group->ReceiveSyncPlayerDelayRotate(Json{{"seatNumber", 1}, {"rotateAngle", 45.0}});
    EXPECT_NEAR(Seat(0)->_fortShoot->RotateRoot()->localEulerAngles().z, 0, 1e-3);

    // Hold marks: seats of the list are held, a seat outside the table is ignored, no list clears all.
    group->SetPlayerGroupHoldList(
        Json{{"holdList", {{{"seatNumber", 3}, {"uid", "u3"}}, {{"seatNumber", 7}, {"uid", "x"}}}}});
    // seatNumber 3 is index 2. Its uid is kept beside the mark, and entry 7 beside it must not
    // disturb this one.
    EXPECT_TRUE(Seat(2)->_Player2DControl->IsHold());
    EXPECT_EQ(Seat(2)->_Player2DControl->holdUid, "u3");
    EXPECT_FALSE(Seat(1)->_Player2DControl->IsHold());
    // This message has no holdList at all, which counts as an empty list and not as "no change".
    group->SetPlayerGroupHoldList(Json{{"tableId", "1001"}});
    EXPECT_FALSE(Seat(2)->_Player2DControl->IsHold());

    // A canned message plays at its sender's seat, unless the sender is blocked.
    std::vector<std::string> played;
    // Set by hand, so that matching the sender's uid does not depend on what the entry data filled
    // in.
    Seat(1)->Uid = "u2";
    Seat(1)->_Player2DControl->_OnCannedMsgDataEvent.AddListener(
        [&](const CannedMsgData& m) { played.push_back(m.message); });
    CannedMsgData hi;
    hi.uid = "u2";
    hi.message = "hi";
    group->PlayCannedMsg(hi);
    // Added only after the first message, so "hi" plays before this test has any blocked list in
    // place.
    auto* blocks = platform::SceneObject::Create("FriendBlackProxy")->AddComponent<FriendBlackProxy>();
    blocks->_blackList.insert("u2");
    hi.message = "blocked";
    group->PlayCannedMsg(hi);
    EXPECT_EQ(played, (std::vector<std::string>{"hi"}));

    // The shown score is the coins less what the boards keep, never below 0.
    double shown = -1;
    Seat(1)->_Player2DControl->_OnScoreModifyDouble.AddListener([&](const double& v) { shown = v; });
    // With 1000 coins, keeping 300 shows 700, and keeping 1200 would give -200 and shows 0. A
    // negative amount is treated as nothing kept, so -50 shows 1000 and not 1050.
    for (auto [kept, expected] : {std::pair{300.0, 700.0}, {1200.0, 0.0}, {-50.0, 1000.0}}) {
        proxy->UpdateKeepScore(1, kept);
        group->ScoreUpdate(1, 1000);
        EXPECT_DOUBLE_EQ(shown, expected) << kept;
    }
    // a score too large to count whole coins leaves the shown one as it is
    for (const double total : {1e300, -1e300, 1e16}) {
        // Each pass first brings the shown score back to 1000 - 300 = 700, so a leftover from the
        // pass before cannot hide a change.
        proxy->UpdateKeepScore(1, 300);
        // The last total, 1e16, lies above 2^53 (about 9.007e15), from where a double can no
        // longer hold every whole number.
        group->ScoreUpdate(1, 1000);
        group->ScoreUpdate(1, total);
        EXPECT_DOUBLE_EQ(shown, 700) << total;
    }
}

// Draws a bolt between two fixed points and checks its point count, its ends and that it leaves
// the straight line.
TEST_F(FishSeatsTest, ALightningLineRunsFromItsStartToItsEndInSixteenJaggedSegments) {
    platform::SceneObject* bolt = platform::SceneObject::Create("Thunder");
    auto* line = bolt->AddComponent<platform::LineRenderer>();
    auto* thunder = bolt->AddComponent<ThunderLine>();
    thunder->_lineRenderer = platform::Ref<platform::LineRenderer>(line);
    platform::SceneObject* from = platform::SceneObject::Create("From");
    platform::SceneObject* to = platform::SceneObject::Create("To");
    from->transform()->setPosition({-3, 0, 0});
    to->transform()->setPosition({3, 2, 0});
    thunder->StartPosition = platform::Ref<platform::Transform>(from->transform());
    thunder->SetTargetObject(to->transform());
    thunder->yOffset = 1;
    Step();
    // Sixteen segments, four halvings of one line, need 17 points. This is an ASSERT because the
    // reads up to index 16 below rely on that count.
    ASSERT_EQ(line->positionCount(), 17);
    // yOffset lifts both ends by 1: y goes from 0 to 1 at the start and from 2 to 3 at the end.
    EXPECT_EQ(line->GetPosition(0), (platform::Vector3{-3, 1, 0}));
    EXPECT_EQ(line->GetPosition(16), (platform::Vector3{3, 3, 0}));
    bool jagged = false;
    // Both ends have z 0, so a straight line would have z 0 throughout, and any other z must come
    // from the jitter. The ends themselves are left out of the loop.
    for (int i = 1; i < 16; ++i) jagged = jagged || std::fabs(line->GetPosition(i).z) > 1e-6f;
    EXPECT_TRUE(jagged);
    // A detail of 0 would halve without end: the line stays straight.
    thunder->detail = 0;
    thunder->DrawLine();
    // Only the two ends are left.
    EXPECT_EQ(line->positionCount(), 2);
}

}  // namespace
