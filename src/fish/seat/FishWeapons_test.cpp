// The fish table's lock, icon lines and coin exchange: which fish a locked seat aims at by its groups'
// priority, how the own aim relays its marker and another seat's is shown, the hang-up choice, the line
// of waiting weapons, and the exchange's proposal, steps and refusals.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "fish/net/FishMachineProxy.h"
#include "fish/seat/AimControl.h"
#include "fish/seat/CannonTitleControl.h"
#include "fish/seat/ExchangeCoinManager.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/IconInLineController.h"
#include "fish/seat/LockSelectControl.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/seat/PlayerStatusControl.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishTableParameters.h"
#include "fish/table/FishTableTemplates.h"
#include "fish/table/WeaponBulletCollider.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/socket/SocketIOTestKit.h"
#include "platform/ui/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/PoolTemplates.h"

namespace {

using platform::Json;

class FishWeaponsTest : public socket_test::SocketIOFixture {
  protected:
    void SetUp() override {
        SocketIOFixture::SetUp();
        MakeTable();
        proxy = platform::SceneObject::Create("FishMachineProxy")->AddComponent<FishMachineProxy>();
        groups = std::make_shared<TargetTypeParameter>();
        LockTargetDataList list;
        for (int g = 0; g < 3; ++g)
            list._lockTargetGroupDataList.push_back({"G" + std::to_string(g),
                                                     "Lock_G" + std::to_string(g),
                                                     {"Fish0" + std::to_string(g), "Other0" + std::to_string(g)},
                                                     "",
                                                     3 - g});
        groups->_lockTargetDataList.push_back(list);
        manager = platform::SceneObject::Create("LockTargetManager")->AddComponent<LockTargetManager>();
        manager->_targetGroupParameter = groups;
        manager->_StateEvents.resize(2);
        manager->_StateEvents[0].State = "UNLOCK";
        manager->_StateEvents[1].State = "LOCK";
        platform::SceneObject* cannon = platform::SceneObject::Create("FortShoot0");
        fort = cannon->AddComponent<FortShoot>();
        fort->_seatIndex = 0;
        aim = platform::SceneObject::Create("Seat0")->AddComponent<AimControl>();
        aim->_fortShoot = platform::Ref<FortShoot>(fort);
        aim->_targetGroupParameter = groups;
        marker = platform::SceneObject::Create("Aim0");
        marker->SetActive(false);
        aim->_Aim = platform::Ref<platform::SceneObject>(marker);
        Step();
        proxy->ReceivePlayersDataEntryInit(
            Json{{"me", {{"seatNumber", 1}, {"tableId", "1001"}}},
                 {"playerList",
                  {{{"seatNumber", 1}, {"uid", "u1"}, {"nickname", "N1"}, {"fishCoins", 1000}},
                   {{"seatNumber", 2}, {"uid", "u2"}, {"nickname", "N2"}, {"fishCoins", 1000}}}}});
        manager->Init();
    }
    // A fish of `type` on the table, shown or not.
    FishControl* AddFish(const std::string& id, const std::string& type, bool visible = true) {
        platform::SceneObject* o = platform::SceneObject::Create(id);
        auto* control = o->AddComponent<FishControl>();
        control->_fishData.id = id;
        control->_fishData.type = type;
        control->_fishData.status = "active";
        control->_isVisible = visible;
        FishData data = control->_fishData;
        data._fishControl = platform::Ref<FishControl>(control);
        proxy->AddFishData(data);
        return control;
    }
    void Lock(std::vector<int32_t> order) {
        manager->TmpSelectOrderList(order);
        manager->State("LOCK");
        manager->ConfirmSelectItem(0);
    }
    std::vector<Json> AimRelays() const {
        std::vector<Json> out;
        for (const std::string& frame : SentOf("notification")) {
            Json sent = socket_test::SentData(frame, "notification");
            if (sent["message"].value("subEvent", "") == "lockTargetAimData") out.push_back(sent["message"]);
        }
        return out;
    }

    FishMachineProxy* proxy = nullptr;
    std::shared_ptr<TargetTypeParameter> groups;
    LockTargetManager* manager = nullptr;
    FortShoot* fort = nullptr;
    AimControl* aim = nullptr;
    platform::SceneObject* marker = nullptr;
};

TEST_F(FishWeaponsTest, ALockedSeatAimsAtItsGroupsInPriorityAndRelaysOnlyChanges) {
    // Groups [2, 0]: with fish of both, the aim takes group 2's; a second fish type of a group is never
    // chosen by priority.
    AddFish("a", "Fish00");
    AddFish("other2", "Other02");
    Lock({2, 0});
    EXPECT_TRUE(proxy->GetPlayInfoByIndex(0)->IsLockTarget);
    aim->AimStep();
    EXPECT_EQ(aim->_fishId, "a");
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(aim->_currentGroupIndex, 1);
    // Group 2's first type comes into view: the aim moves up to it on the next frame.
    AddFish("b", "Fish02");
    aim->AimStep();
    EXPECT_EQ(aim->_fishId, "b");
    EXPECT_EQ(aim->_currentGroupIndex, 0);
    aim->AimStep();
    aim->AimStep();
    // Relayed once per change, never every frame.
    std::vector<Json> relays = AimRelays();
    ASSERT_EQ(relays.size(), 2u);
    EXPECT_EQ(relays[1].value("lockTargetFishId", ""), "b");
    EXPECT_EQ(relays[1].value("lockTargetShow", false), true);
    // The target dies: the next group with a living fish; with none, the marker hides and one hidden
    // relay goes out.
    proxy->GetFishDataByFishID("b")->status = "dead";
    aim->AimStep();
    EXPECT_EQ(aim->_fishId, "a");
    proxy->GetFishDataByFishID("a")->_fishControl->_isVisible = false;
    aim->AimStep();
    aim->AimStep();
    EXPECT_FALSE(marker->activeSelf());
    relays = AimRelays();
    ASSERT_EQ(relays.size(), 4u);
    EXPECT_EQ(relays[3].value("lockTargetShow", true), false);
    EXPECT_EQ(relays[3].value("lockTargetFishId", "x"), "");
}

TEST_F(FishWeaponsTest, AGroupsCurrentTargetIsItsFirstTypeInViewAndAPointerOnAFishOrItsPartLocksIt) {
    EXPECT_EQ(aim->GetCurrentTarget("G1"), nullptr);  // no fish of the group yet
    AddFish("hidden", "Fish01", false);
    FishControl* other = AddFish("o1", "Other01");
    EXPECT_EQ(aim->GetCurrentTarget("G1"), other->transform());  // the hidden one is passed over
    EXPECT_EQ(aim->GetCurrentTarget("nothing"), nullptr);

    // the pointer over a fish's body, then over a part of another fish, then over open water
    platform::SceneObject* eye = platform::SceneObject::Create("Eye");
    eye->transform()->setPosition({0, 0, -10});
    auto* cam = eye->AddComponent<platform::Camera>();
    cam->setOrthographic(true);
    cam->setOrthographicSize(5);
    FishControl* body = AddFish("b1", "Fish00");
    body->sceneObject()->AddComponent<platform::CircleCollider2D>()->setRadius(0.5f);
    body->transform()->setPosition({-2, 0, 0});
    FishControl* owner = AddFish("p1", "Fish02");
    platform::SceneObject* fin = platform::SceneObject::Create("Fin");
    fin->transform()->setPosition({2, 1, 0});
    fin->AddComponent<platform::CircleCollider2D>()->setRadius(0.5f);
    fin->AddComponent<FishPart>()->_fishControl = platform::Ref<FishControl>(owner);
    std::vector<std::string> locked;
    manager->_OnFishLockTarget.AddListener([&](const int32_t&, const std::string& id) { locked.push_back(id); });
    std::vector<bool> hits;
    for (platform::Vector3 at : {platform::Vector3{-2, 0, 0}, platform::Vector3{2, 1, 0}, platform::Vector3{0, -3, 0}}) {
        platform::Vector3 screen = cam->WorldToScreenPoint(at);
        platform::Input::TouchDown(0, {screen.x, screen.y});
        Step();
        hits.push_back(manager->GetObjectColliderByRaycast2D(cam));
        platform::Input::TouchUp(0, {screen.x, screen.y});
        Step();
    }
    EXPECT_EQ(hits, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(locked, (std::vector<std::string>{"b1", "p1"}));
    // outside the select modes the pointer locks nothing
    EXPECT_FALSE(manager->CheckSelectModeLockTarget(cam));
}

TEST_F(FishWeaponsTest, TheOwnSeatsLockMarkFollowsItsConfirmedGroups) {
    auto* status = platform::SceneObject::Create("Status0")->AddComponent<PlayerStatusControl>();
    std::vector<bool> marks;
    status->_OnLockTarget.AddListener([&](const bool& on) { marks.push_back(on); });
    status->SetLockTargetCannon(0);
    Lock({2});
    // the seat's flag is the relay's; the mark asks the lock for the groups the seat confirmed
    proxy->GetPlayInfoByIndex(0)->IsLockTarget = false;
    status->SetLockTargetCannon(0);
    status->SetLockTargetCannon(1);  // another seat's: no mark here
    EXPECT_EQ(marks, (std::vector<bool>{false, true}));
}

TEST_F(FishWeaponsTest, LockStatesChoicesAndOtherSeatsMarkers) {
    int entered = 0, toUnlock = 0;
    manager->_StateEvents[1].OnEnterThis.AddListener([&] { ++entered; });
    manager->_StateEvents[1].OnExitToUnlock.AddListener([&] { ++toUnlock; });
    manager->State("lock");
    manager->State("LOCK");  // the same name changes nothing
    EXPECT_EQ(entered, 1);
    manager->State("nothing");  // a state without a pair leaves the current one
    EXPECT_EQ(manager->State(), "LOCK");
    manager->State("unlock");
    EXPECT_EQ(toUnlock, 1);
    EXPECT_FALSE(manager->IsInLockStatus());

    // Pending choices toggle; an empty pending list enables the confirm.
    std::vector<bool> enable;
    manager->_OnConfirmBtnEnable.AddListener([&](const bool& e) { enable.push_back(e); });
    manager->ClickSelectItem(0, 1);
    manager->ClickSelectItem(0, 2);
    manager->ClickSelectItem(0, 1);
    EXPECT_EQ(manager->GetTmpSelectOrderList(0), (std::vector<int32_t>{2}));
    manager->ClickCancelAllItems(0);
    EXPECT_EQ(enable, (std::vector<bool>{true}));

    // Hang-up: tapping A then B leaves one hang-up entry (B's group) in front of the chosen groups.
    AddFish("fa", "Fish01");
    AddFish("fb", "Other00");
    Lock({2});
    manager->IsLockTargetHandUpSelectMode(true);
    manager->SetNewTargetBySelectMode(0, "fa");
    manager->SetNewTargetBySelectMode(0, "fb");
    EXPECT_EQ(manager->GetSelectOrderList(0), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(manager->HangupLockTargetCount(), 1);
    manager->SetNewTargetBySelectMode(0, "unknown");  // an unknown fish changes nothing
    EXPECT_EQ(manager->GetSelectOrderList(0), (std::vector<int32_t>{0, 2}));

    // Another seat's relayed marker: shown on a known fish, hidden for an unknown one or when hidden.
    platform::SceneObject* cannon1 = platform::SceneObject::Create("FortShoot1");
    auto* fort1 = cannon1->AddComponent<FortShoot>();
    fort1->_seatIndex = 1;
    auto* other = platform::SceneObject::Create("Seat1")->AddComponent<AimControl>();
    other->_fortShoot = platform::Ref<FortShoot>(fort1);
    platform::SceneObject* otherMarker = platform::SceneObject::Create("Aim1");
    other->_Aim = platform::Ref<platform::SceneObject>(otherMarker);
    struct Case {
        const char* name;
        const char* fish;
        bool show;
        bool shown;
    };
    for (const Case& c : {Case{"a known fish", "fa", true, true}, Case{"an unknown fish", "zz", true, false},
                          Case{"hidden", "fa", false, false}}) {
        SCOPED_TRACE(c.name);
        other->SetOtherAimTarget(Json{{"seatNumber", 2},
                                      {"lockTargetFishId", c.fish},
                                      {"lockTargetFishPartIndex", 0},
                                      {"lockTargetShow", c.show}});
        other->AimStep();
        EXPECT_EQ(otherMarker->activeSelf(), c.shown);
    }
}

TEST_F(FishWeaponsTest, ThePanelOrdersAllGroupsByTheirPriorityAndNumbersThemRoundTheImages) {
    platform::SceneObject* poolObject = platform::SceneObject::Create("GameObjectPool");
    poolObject->AddComponent<GameObjectPool>();
    scenes::AddPoolTemplate(poolObject->transform(), "Lock_Fish_Img_Item", [](platform::SceneObject& o) {
        auto* row = o.AddComponent<LockSelectItem>();
        row->_toggle = platform::Ref<platform::Toggle>(o.AddComponent<platform::Toggle>());
    });
    // Five groups, two of equal priority, and three order images.
    groups->_lockTargetDataList[0]._lockTargetGroupDataList = {{"A", "", {"F0"}, "", 2},
                                                               {"B", "", {"F1"}, "", 1},
                                                               {"C", "", {"F2"}, "", 2},
                                                               {"D", "", {"F3"}, "", 0},
                                                               {"E", "", {"F4"}, "", 5}};
    auto* panel = platform::SceneObject::Create("LockSelectPanel")->AddComponent<LockSelectControl>();
    panel->_root = platform::Ref<platform::Transform>(panel->transform());
    panel->_SpirteList = {"1", "2", "3"};
    Step();
    ASSERT_EQ(panel->_LockSelectItemList.size(), 5u);
    std::vector<std::string> numbers(5);
    for (size_t i = 0; i < 5; ++i)
        panel->_LockSelectItemList[i]->_OnOrderNumberSprite.AddListener(
            [&numbers, i](const std::string& s) { numbers[i] = s; });
    panel->ClickSelectAllItems();
    EXPECT_EQ(manager->TmpSelectOrderList(), (std::vector<int32_t>{3, 1, 0, 2, 4}));
    // The fourth and fifth in order show the first and second images again.
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "2", "1", "1", "2"}));
    panel->_isParameterOrder = false;
    panel->ClickSelectAllItems();
    EXPECT_EQ(manager->TmpSelectOrderList(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // Confirming sends the seat's groups with "switch_mode".
    panel->ClickConfirm();
    EXPECT_EQ(socket_test::SentData(SentOf("switch_mode").back(), "switch_mode")["lockFish"], (Json{0, 1, 2, 3, 4}));
}

TEST_F(FishWeaponsTest, TheIconLineDrawsWhatItsSlotsHoldAndMountsTheReadyHead) {
    platform::SceneObject* poolObject = platform::SceneObject::Create("GameObjectPool");
    poolObject->AddComponent<GameObjectPool>();
    for (const char* name : {"Icon_A", "Icon_B"})
        scenes::AddPoolTemplate(poolObject->transform(), name, [](platform::SceneObject& o) {
            platform::EnsureRectTransform(o);
            o.AddComponent<InLineIcon>();
        });
    Step();
    auto icons = std::make_shared<BasicPrefabParameter>();
    icons->_BasicPrefabDataList = {{0, "Spec_A", "Icon_A", ""}, {1, "Spec_B", "Icon_B", ""}};
    auto* line = platform::SceneObject::Create("IconLine")->AddComponent<IconInLineController>();
    line->_parameter = icons;
    for (int i = 0; i < 2; ++i) {
        platform::SceneObject* slot = line->sceneObject()->CreateChild("Slot" + std::to_string(i));
        line->_trans.emplace_back(platform::EnsureRectTransform(*slot));
    }
    std::vector<std::string> on;
    int off = 0;
    line->_OnSpecWeaponTurnOn.AddListener([&](const ShotResultResponse& r) { on.push_back(r.getWPuk); });
    line->_OnSpecWeaponTurnOff.AddListener([&] { ++off; });
    auto weapon = [](const char* kind, const char* uk, bool ready) {
        ShotResultResponse r;
        r.actSpecId = kind;
        r.getWPuk = uk;
        r.isSpecialWeaponReady = ready;
        return r;
    };
    line->PopIconInList();  // an empty line changes nothing
    EXPECT_EQ(off, 0);
    line->AddIconInList(weapon("Spec_A", "w1", true));
    line->AddIconInList(weapon("Spec_B", "w2", false));
    line->AddIconInList(weapon("Spec_X", "w3", false));  // no icon template: waits undrawn
    // Two slots, three weapons: two icons; one mount, none again for a weapon added behind it.
    EXPECT_EQ(line->WaitIconCount(), 3);
    EXPECT_EQ(line->_IconObjectList.size(), 2u);
    EXPECT_EQ(on, (std::vector<std::string>{"w1"}));
    // The head leaves; the next is not ready yet, so nothing mounts until it is.
    line->FinishPlay();
    EXPECT_EQ(on.size(), 1u);
    line->IconIsReady(weapon("Spec_B", "w2", false));
    EXPECT_EQ(on, (std::vector<std::string>{"w1", "w2"}));
    EXPECT_TRUE(line->_IconObjectList.front()->IsReady());
    line->ClearAllIcon();
    EXPECT_EQ(off, 1);
    EXPECT_TRUE(line->_IconObjectList.empty());
}

TEST_F(FishWeaponsTest, AWeaponsHitAreaIsACircleTheBoxOrACapsuleAlongItsSeatsCannonByItsKind) {
    // Fish at the circle's point, beyond it to the side, and straight ahead of the seat's cannon.
    auto fishAt = [&](const char* id, float x, float y) {
        platform::SceneObject* o = platform::SceneObject::Create(id);
        fish_templates::BuildFish(*o, 1, 0.5f);
        o->transform()->setPosition({x, y, 0});
        return o->GetComponent<FishControl>();
    };
    fishAt("near", 3, 3);
    fishAt("side", 7.5f, 3);
    fishAt("ahead", -4, 0);
    auto* group = platform::SceneObject::Create("PlayersGroupControl")->AddComponent<PlayersGroupControl>();
    fort->transform()->setPosition({-4, -5, 0});
    fort->_RotateRoot = platform::Ref<platform::Transform>(fort->sceneObject()->CreateChild("Rotate")->transform());
    platform::SceneObject* muzzle = fort->_RotateRoot->sceneObject()->CreateChild("Muzzle");
    muzzle->transform()->setLocalPosition({0, 0.8f, 0});
    fort->_BulletStartRoot = platform::Ref<platform::Transform>(muzzle->transform());
    group->_fortShootList.emplace_back(fort);
    platform::SceneObject* area = platform::SceneObject::Create("HitArea");
    area->transform()->setPosition({3, 3, 50});
    auto* check = area->AddComponent<AreaCollisionCheck>();
    auto* hit = area->AddComponent<SpecialBulletCollider>();
    hit->_areaCollisionCheck = platform::Ref<AreaCollisionCheck>(check);
    hit->_playersGroupControl = platform::Ref<PlayersGroupControl>(group);
    hit->_finalRadius = 2;
    Step();
    auto names = [&] {
        std::set<std::string> out;
        for (platform::Collider2D* c : hit->GetHitColliderByMethod(0)) out.insert(c->sceneObject()->name());
        return out;
    };
    struct Case {
        int32_t type, index;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {1, 2, {"near"}},                   // the circle around the point
        {1, 1, {"near", "side", "ahead"}},  // the table's box
        {2, 0, {"ahead"}},                  // the capsule from the seat's muzzle along its cannon
        {2, 2, {}},
        {3, 0, {}},
    };
    for (const Case& c : cases) {
        hit->_specialType = c.type;
        hit->_weaponIndex = c.index;
        EXPECT_EQ(names(), c.expected) << c.type << "/" << c.index;
    }
    hit->_specialType = 1;
    hit->_weaponIndex = 2;
    hit->_playersGroupControl = platform::Ref<PlayersGroupControl>();
    EXPECT_TRUE(names().empty());  // no seats group, no circle
}

// The own seat's confirmed groups are kept on the device by table; a table entry that says the seat locks
// takes them again, leaving out what is no group of the table's list; an unlock forgets them.
TEST_F(FishWeaponsTest, TheOwnSeatsGroupsAreKeptAndTakenAgainWhenTheTableSaysItLocks) {
    auto* select = platform::SceneObject::Create("LockSelectPanel")->AddComponent<LockSelectControl>();
    select->_savedOrderKey = "TestLockGroups";
    const std::string key = "TestLockGroups_" + proxy->_FishMachineInfo().FishRoomId;
    platform::PlayerPrefs::SetString(key, "2,x,9,0,2,-1,1z");
    select->InitFromServer(0);
    EXPECT_EQ(manager->GetSelectOrderList(0), (std::vector<int32_t>{2, 0}));
    EXPECT_TRUE(proxy->GetPlayInfoByIndex(0)->IsLockTarget);
    // Another seat's pending list is not the device's to fill.
    select->InitFromServer(1);
    EXPECT_TRUE(manager->GetSelectOrderList(1).empty());
    manager->TmpSelectOrderList({1});
    select->ClickConfirm();
    EXPECT_EQ(platform::PlayerPrefs::GetString(key), "1");
    select->CloseLockEvent(false);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(key));
}

// The bonus title counts the draw's normal win up in `_playCount` equal steps, one a call, and stops there;
// a draw without a normal win counts nothing but zeros.
TEST_F(FishWeaponsTest, ACannonTitleCountsTheNormalWinInEqualStepsAndStops) {
    auto* title = platform::SceneObject::Create("Title")->AddComponent<CannonTitleObject>();
    std::vector<double> shown;
    title->_OnScorePlay[0].AddListener([&](double v) { shown.push_back(v); });
    DrawResultResponse draw;
    draw.result = platform::Json{{"weapon", {{"extra", {{"normalWin", 100}}}}}};
    title->Init(draw);
    for (int k = 0; k < 25; ++k) title->ScorePlay();
    std::vector<double> expected{0};
    for (int k = 1; k <= 20; ++k) expected.push_back(5.0 * k);
    EXPECT_EQ(shown, expected);
    shown.clear();
    title->Init(DrawResultResponse{});
    title->ScorePlay();
    EXPECT_EQ(shown, (std::vector<double>{0, 0}));
}

class FishExchangeTest : public FishWeaponsTest {
  protected:
    void SetUp() override {
        FishWeaponsTest::SetUp();
        platform::SceneObject* panel = platform::SceneObject::Create("ExchangePanel");
        exchange = panel->AddComponent<ExchangeCoinManager>();
        chip = panel->CreateChild("Chip")->AddComponent<platform::Toggle>();
        gold = panel->CreateChild("Gold")->AddComponent<platform::Toggle>();
        amount = panel->CreateChild("Amount")->AddComponent<platform::Text>();
        exchange->_toggleChip = platform::Ref<platform::Toggle>(chip);
        exchange->_toggleGold = platform::Ref<platform::Toggle>(gold);
        exchange->_inputGold = platform::Ref<platform::Text>(amount);
        exchange->_OnExchange.AddListener(
            [this](const std::string& c, const double& v) { exchanged.emplace_back(c, v); });
        Step();
    }
    // The own seat's exchange answer.
    static Json Answer(int32_t seat = 1) { return Json{{"seatNumber", seat}, {"remainFishCoins", 0}}; }
    static Json Balances(double gold, double chip, double fish) {
        return Json{{"ratio", 10},        {"inputType", "chip"}, {"gold", gold},  {"chip", chip},  {"settleGold", gold},
                    {"settleChip", chip}, {"fishCoins", fish},   {"fishChip", 0}, {"fishGold", 0}, {"mix", false}};
    }

    ExchangeCoinManager* exchange = nullptr;
    platform::Toggle *chip = nullptr, *gold = nullptr;
    platform::Text* amount = nullptr;
    std::vector<std::pair<std::string, double>> exchanged;
};

TEST_F(FishExchangeTest, TheProposalStepsAndAmountsFollowTheBalances) {
    // 1,000 chips, no fish coins, ratio 10: 600 chips proposed, 400 left, 6,000 fish coins.
    exchange->ReceiveCheckCreditAccounting(Balances(0, 1000, 0));
    EXPECT_DOUBLE_EQ(exchange->TmpChip(), 400);
    EXPECT_DOUBLE_EQ(exchange->TmpFishCoins(), 6000);
    // Coins at the seat already: no proposal, the preview starts from them.
    exchange->ReceiveCheckCreditAccounting(Balances(0, 1000, 300));
    EXPECT_DOUBLE_EQ(exchange->TmpFishCoins(), 300);
    struct Step {
        double settled, step;
    };
    for (const Step s : {Step{5000, 100}, Step{50, 1}, Step{12345, 1000}, Step{99, 1}})
        EXPECT_DOUBLE_EQ(ExchangeCoinManager::StepOf(s.settled), s.step) << s.settled;

    // Decreasing with gold rounds the gold down before multiplying; with chips it does not.
    exchange->ReceiveCheckCreditAccounting(Balances(100, 100, 0));
    exchange->tmpFishCoins = 55;
    exchange->interlaceChipValue = exchange->interlaceGoldValue = 2;
    exchange->ClickDescreaseExchangeFishCoins();
    EXPECT_DOUBLE_EQ(exchange->TmpFishCoins(), 35);
    chip->setIsOn(false);
    gold->setIsOn(true);
    exchange->tmpFishCoins = 55;
    exchange->ClickDescreaseExchangeFishCoins();
    EXPECT_DOUBLE_EQ(exchange->TmpFishCoins(), 30);

    // Amount texts: a thousands separator is read; no number, 0 or too much is refused.
    exchange->ReceiveCheckCreditAccounting(Balances(2000, 2000, 0));
    chip->setIsOn(true);
    struct Case {
        const char* text;
        bool sent;
    };
    for (const Case c : {Case{"12,000", true}, Case{"abc", false}, Case{"0", false}, Case{"20,001", false}}) {
        exchanged.clear();
        amount->setText(c.text);
        exchange->ExchangeFishCoin();
        EXPECT_EQ(exchanged.size(), c.sent ? 1u : 0u) << c.text;
        exchange->ExchangeFishCoinResultSuccess(Answer());
    }
    amount->setText("12,000");
    exchange->ExchangeFishCoin();
    ASSERT_EQ(exchanged.size(), 1u);
    exchange->ExchangeFishCoinResultSuccess(Answer());
    EXPECT_EQ(exchanged[0], (std::pair<std::string, double>{"chip", 12000}));
    // With neither currency chosen the limit is 0.
    chip->setIsOn(false);
    gold->setIsOn(false);
    exchanged.clear();
    exchange->ExchangeFishCoin();
    EXPECT_TRUE(exchanged.empty());
}

TEST_F(FishExchangeTest, ABalanceTheAnswerLeavesOutOrThatDoesNotReadKeepsTheOneHeld) {
    exchange->ReceiveCheckCreditAccounting(Balances(0, 1000, 300));
    ASSERT_DOUBLE_EQ(exchange->TmpFishCoins(), 300);
    struct Case {
        const char* name;
        const char* key;
        Json value;  // null: left out
    };
    const Case cases[] = {
        {"no fish coins", "fishCoins", nullptr},
        {"fish coins that are no number", "fishCoins", "many"},
        {"a ratio that is no number", "ratio", "ten"},
        {"chips beyond any balance", "chip", 1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json answer = Balances(0, 1000, 300);
        if (c.value.is_null())
            answer.erase(c.key);
        else
            answer[c.key] = c.value;
        exchange->ReceiveCheckCreditAccounting(answer);
        EXPECT_DOUBLE_EQ(exchange->TmpFishCoins(), 300);  // no proposal from fish coins of 0
        EXPECT_EQ(exchange->ExchangeRatio, 10);
    }
}

// A second tap of the exchange button sends nothing until the own answer, a refusal or the panel's close;
// another seat's answer does not end the own exchange.
TEST_F(FishExchangeTest, OneExchangeIsUnderWayUntilItsAnswerAnErrorOrThePanelsClose) {
    exchange->ReceiveCheckCreditAccounting(Balances(2000, 2000, 0));
    chip->setIsOn(true);
    amount->setText("1,000");
    struct Case {
        const char* end;
        std::function<void()> settle;
    };
    const Case cases[] = {
        {"the answer", [&] { exchange->ExchangeFishCoinResultSuccess(Answer()); }},
        {"a refusal", [&] { exchange->ExchangeFishCoinResultError(Json{{"code", "5510.001"}}); }},
        {"the close", [&] { exchange->ExchangePanelShow(false); }},
    };
    for (const Case& c : cases) {
        exchanged.clear();
        exchange->ExchangeFishCoin();
        exchange->ExchangeFishCoin();
        exchange->ExchangeFishCoinResultSuccess(Answer(2));
        exchange->ExchangeFishCoin();
        EXPECT_EQ(exchanged.size(), 1u) << c.end;
        c.settle();
        exchange->ExchangeFishCoin();
        EXPECT_EQ(exchanged.size(), 2u) << c.end;
        exchange->ExchangeFishCoinResultSuccess(Answer());
    }
}

TEST_F(FishExchangeTest, ThePanelOpensOnlyWithNothingInPlayAndAMixShowsTheSettledBalances) {
    proxy->GetPlayInfoByIndex(0)->bulletCount = 1;
    exchange->ExchangePanelOpen();
    EXPECT_TRUE(SentOf("assets_preview").empty());
    proxy->GetPlayInfoByIndex(0)->bulletCount = 0;
    exchange->ExchangePanelOpen();
    Json sent = socket_test::SentData(SentOf("assets_preview").back(), "assets_preview");
    EXPECT_EQ(sent["seatNumber"], 1);
    EXPECT_EQ(sent["tableId"], "1001");

    int mixes = 0;
    exchange->_OnMixCoinPrompt.AddListener([&] { ++mixes; });
    Json mix = Balances(100, 200, 500);
    mix["settleGold"] = 130;
    mix["settleChip"] = 220;
    mix["fishGold"] = 300;
    mix["fishChip"] = 200;
    mix["mix"] = true;
    exchange->ReceiveCheckCreditAccounting(mix);
    EXPECT_EQ(mixes, 1);
    EXPECT_DOUBLE_EQ(exchange->_exchangeInfo.currentFishCoins, 0);
    EXPECT_DOUBLE_EQ(exchange->TmpGold(), 130);
}

}  // namespace
