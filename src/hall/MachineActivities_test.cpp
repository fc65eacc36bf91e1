/*
 * Tests the activities that run beside a slot machine: the team activity, the tier activity, their
 * bundle pools and the symbols they add to a machine. Most tests create the services on fresh
 * scene objects, feed them server answers as JSON and read the result from getters, events or the
 * scene tree. Time and requests move only when a test steps, advances or answers, which makes
 * waiting requests and expiring hints repeatable. The order of creation matters where a view
 * listens to a service or sends a request by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/ActivityReelAttach.h"
#include "hall/TeamInfoItems.h"
#include "hall/TeamInfoMainPanel.h"
#include "hall/TeamInfoProxy.h"
#include "hall/TierPanels.h"
#include "hall/TierSystemProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace {

using platform::Json;
using SlotModule::SlotModule_SymbolRank;

// Fixture with a signed-in player and a set preferences uid, on which the tests build the services
// they need.
class MachineActivitiesUnitTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        // The uid is static and outlives a test. It is set before the base set-up and cleared
        // after the base tear-down, so the base runs both with it in place and the next test does
        // not inherit it.
        PlayerPrefsUtility::uid = "63";
        RpcFixture::SetUp();
        SignIn();
        Step();
    }
    void TearDown() override {
        RpcFixture::TearDown();
        PlayerPrefsUtility::uid.clear();
    }
    // Creates a scene object of the given name with one component. The scene object holds the
    // component; the caller just borrows the pointer.
    template <class T>
    T* Service(const char* name) {
        return platform::SceneObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(MachineActivitiesUnitTest, TheTeamsTimeCountSeatAndOpenBetFollowTheirRules) {
    auto* team = Service<TeamInfoProxy>("TeamInfoProxy");
    int ends = 0;
    // a remaining time below 1 while the activity runs ends it (through the hub's reload, counted here)
    team->_OnTeamRemainingEvent.AddListener([&](int64_t r) { ends += r < 1 && team->TeamStatus(); });
    // The remaining time comes out 3 seconds shorter than the server's and not below 0: 100 gives
    // 97, and 2 gives 0 instead of -1. A null answer switches the activity off again.
    const struct {
        Json mechInfo;
        bool status;
        int64_t remaining;
    } times[] = {{{{"type", "team"}, {"remaining", 100}}, true, 97},
                 {{{"type", "team"}, {"remaining", 2}}, true, 0},
                 {{{"type", "dart"}, {"bundleType", "Spring"}}, true, 0},  // the bundle type switches it on
                 {Json(), false, 0}};
    // The rows run in order on one service, so the last one also shows that the earlier state is
    // cleared.
    for (const auto& c : times) {
        SCOPED_TRACE(c.mechInfo.dump());
        team->SetTeamInfoData(c.mechInfo);
        EXPECT_EQ(team->TeamStatus(), c.status);
        EXPECT_EQ(team->TeamRemaining(), c.remaining);
    }
    // Rows two and three count, being switched on with 0 left. Row one has 97 left, and row four
    // is off.
    EXPECT_EQ(ends, 2);

    // Counts are written out up to 99, and from 100 on the text stays "99+".
    for (const auto& [count, text] : std::vector<std::pair<int64_t, std::string>>{{99, "99"}, {100, "99+"}, {0, "0"}})
        EXPECT_EQ(TeamInfoCollectItem::CountText(count), text);

    auto* view = Service<TeamInfoSlotGameGroupUI>("TeamInfoSlotGameGroupUI");
    // A reference: writing the number here changes the machine that the view reads.
    auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    // The results fit (number + 4) % 5: machine 7 gives 11 % 5 = 1, and 5 gives the last seat, 4.
    // The number 0 also lands on seat 4 and not on a negative index.
    for (const auto& [number, seat] : std::vector<std::pair<int32_t, int32_t>>{{7, 1}, {5, 4}, {1, 0}, {0, 4}}) {
        machine.Number = number;
        EXPECT_EQ(view->SeatPosition(), seat) << number;
    }
    // more players than seats fill the seats there are; the own object's hint stays unplayed
    std::vector<TeamInfoSeat*> seats;
    for (int i = 0; i < 2; ++i) {
        seats.push_back(platform::SceneObject::Create("Seat")->AddComponent<TeamInfoSeat>());
        view->_TeamInfoSeats.emplace_back(seats.back());
    }
    // Three players meet two seats: a and b are seated in order, and c must be skipped without
    // reaching past the list.
    view->OnTeamInfoAnswer({{"teamData", {{"type", "team"}, {"bundleType", "Spring"}, {"remaining", 60}}},
                            {"playerList", {{{"slotMacId", "a"}}, {{"slotMacId", "b"}}, {{"slotMacId", "c"}}}},
                            {"openBet", 500}});
    EXPECT_EQ(seats[1]->_slotMacId, "b");
    EXPECT_EQ(view->openBet(), 500);
    // This view has no object pool, and the hint with the own object number must pass without one.
    view->GetRealTimeTeamHint("b", view->selfObjNo());
    EXPECT_EQ(view->selfslotMacId, "b");
}

// Guards the order of two requests on a transport that carries one at a time: the second must wait
// for the first without getting lost, and the answer to the replaced one must not be shown.
TEST_F(MachineActivitiesUnitTest, AGroupAskWhileTheOneItReplacesIsUnderWayWaitsForItAndItsAnswerIsRead) {
    web_->Sendcontinuously = false;  // the transport of the view's requester: one request at a time
    auto* team = Service<TeamInfoProxy>("TeamInfoProxy");
    auto* view = Service<TeamInfoSlotGameGroupUI>("TeamInfoSlotGameGroupUI");
    view->_RpcRequester = rpc_;
    Step();  // the view asks at its creation
    // Asserted, not just expected, because the answers below index the list of sent requests.
    ASSERT_EQ(http_.count(), 1u);
    view->ShowTeamInfoUI();  // the scene's start sets the team up: the view asks again
    Step(3);
    // Three more steps and still one request: the second ask is held back while the first is
    // unanswered.
    EXPECT_EQ(http_.count(), 1u);
    // Reads the number "d" from the sent request's URL and puts it into the envelope, so that the
    // answer matches the request it belongs to. The two steps then let it be delivered and a
    // waiting request go out.
    auto answer = [&](int index, Json members) {
        const int d = std::stoi(rpc_test::Query(http_.sent()[static_cast<size_t>(index)].url, "d"));
        http_.Answer(200, rpc_test::Envelope("200", d, TeamInfoSlotGameGroupUI::kTeamInfoPath, std::move(members)), {},
                     index);
        Step(2);
    };
    // the first answer is the stopped ask's: it is not read; the waiting ask goes out then
    answer(0, {{"teamData", {{"type", "team"}, {"bundleType", "Spring"}, {"remaining", 60}}}, {"openBet", 700}});
    // 700 came with the first answer, whose ask had already been replaced.
    EXPECT_NE(view->openBet(), 700);
    // The waiting request left once the first was answered, without another call by the test.
    ASSERT_EQ(http_.count(), 2u);
    answer(1, {{"teamData", {{"type", "team"}, {"bundleType", "Spring"}, {"remaining", 100}}}, {"openBet", 500}});
    EXPECT_EQ(view->openBet(), 500);
    EXPECT_TRUE(team->TeamStatus());
    // 97 is the 100 of the second answer less the 3 seconds; the first answer's 60 would have
    // given 57.
    EXPECT_EQ(team->TeamRemaining(), 97);
}

// Checks the two limits on a seat's hints: how many show at once and how long each one stays.
TEST_F(MachineActivitiesUnitTest, ASeatsHintsEndAndNeverPileUpPastTheSeat) {
    auto* view = Service<TeamInfoSlotGameGroupUI>("TeamInfoSlotGameGroupUI");
    platform::SceneObject* pool = platform::SceneObject::Create("Pool");
    view->_PrefabObjectPool = platform::Ref<PrefabObjectPool>(pool->AddComponent<PrefabObjectPool>());
    // Must equal the name of the template added below, as the pool hands out copies by name.
    view->_SimpleGetTeamObject = "Hint";
    // The template needs the collect item, because the test reads a hint's number from it.
    scenes::AddPoolTemplate(pool->transform(), "Hint",
                            [](platform::SceneObject& o) { o.AddComponent<TeamInfoCollectItem>(); });
    auto* seat = platform::SceneObject::Create("Seat")->AddComponent<TeamInfoSeat>();
    seat->_slotMacId = "a";
    seat->_EffectRoot =
        platform::Ref<platform::Transform>(platform::SceneObject::Create("Hints", seat->transform())->transform());
    view->_TeamInfoSeats.emplace_back(seat);
    // Lists the numbers of the active children in child order. Inactive ones are passed over, so a
    // hint that has been hidden but still hangs under the root does not count.
    auto shown = [&] {
        std::vector<std::string> numbers;
        for (int i = 0; i < seat->_EffectRoot->childCount(); ++i)
            if (platform::SceneObject* o = seat->_EffectRoot->GetChild(i)->sceneObject(); o->activeSelf())
                numbers.push_back(o->GetComponent<TeamInfoCollectItem>()->objNo());
        return numbers;
    };
    // three other players' objects at once: the seat shows the two newest
    for (const char* number : {"1", "2", "3"}) view->GetRealTimeTeamHint("a", number);
    EXPECT_EQ(shown(), (std::vector<std::string>{"2", "3"}));
    // and each leaves after its time
    Advance(TeamInfoSlotGameGroupUI::kTeamHintSeconds / 2);
    // Hint 4 starts half a lifetime after the others, so its end can be told apart from theirs.
    view->GetRealTimeTeamHint("a", "4");
    // Now 2 and 3 are a tenth of a second past their lifetime, while 4 is just past its half.
    Advance(TeamInfoSlotGameGroupUI::kTeamHintSeconds / 2 + 0.1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"4"}));
    Advance(TeamInfoSlotGameGroupUI::kTeamHintSeconds / 2);
    // Another half takes hint 4 past its own full time, counted from its own start.
    EXPECT_TRUE(shown().empty());
}

// Covers the tier panel's calculations first, then the path of an answer through the proxy to the
// panel.
TEST_F(MachineActivitiesUnitTest, TierBonusStatesRankPositionAndTheContinuationsPriceCheck) {
    // The tiers are 5, 10 and 15. State 0 is a reached tier, 1 the next one to reach and 2 those
    // after it. A count of 7 gives 0, 1, 2, and a count of 10 already reaches tier 10, which
    // leaves 15 as the next.
    const struct {
        int32_t objCount;
        std::vector<int32_t> states;
    } bonuses[] = {{10, {0, 0, 1}}, {20, {0, 0, 0}}, {0, {1, 2, 2}}, {7, {0, 1, 2}}};
    for (const auto& c : bonuses) {
        std::vector<BonusList> list(3);
        for (int i = 0; i < 3; ++i) list[i].Tier = 5 * (i + 1);
        AssignBonusStates(list, c.objCount);
        std::vector<int32_t> states;
        for (const auto& b : list) states.push_back(b.State);
        EXPECT_EQ(states, c.states) << c.objCount;
    }
    // The position runs down from 1 by rank / total: 1 - 5 / 20 = 0.75. Rank 0 stays at the top,
    // and a total of 0 gives 1 as well instead of a division by zero.
    EXPECT_FLOAT_EQ(TierMainPanelController::RankPosY(5, 20), 0.75f);
    EXPECT_FLOAT_EQ(TierMainPanelController::RankPosY(0, 20), 1.0f);
    EXPECT_FLOAT_EQ(TierMainPanelController::RankPosY(3, 0), 1.0f);

    auto* proxy = Service<TierSystemProxy>("TierSystemProxy");
    // Created before the answer is handed in, since the rank reaches the test through the panel's
    // event.
    auto* panel = Service<TierMainPanelController>("TierMainPanelController");
    int ranks = 0;
    panel->_OnRank.AddListener([&](int32_t r) { ranks = r; });
    // the answer's rank and continuation are read
    proxy->OnMainTierInfo(
        {{"objCount", 10},
         {"bonusList", {{{"tier", 5}}, {{"tier", 15}}}},
         {"rank", 4},
         {"continue", {{"status", true}, {"limit", 2}, {"use", 2}, {"type", "diamond"}, {"value", 50}}}});
    EXPECT_EQ(ranks, 4);
    // Starts as true, so the false below must have come from the event. The answer has 2 of 2
    // continuations used.
    bool canContinue = true;
    panel->_OnCanContinue.AddListener([&](bool b) { canContinue = b; });
    panel->ShowContinue();
    EXPECT_FALSE(canContinue);
    int notEnough = 0;
    panel->_OnValueNotEnough.AddListener([&] { ++notEnough; });
    // The second number is the running total of refusals. 49.5 is short of the price of 50 and is
    // refused; exactly 50 is enough, so the total stays at 1.
    for (const auto& [diamonds, refused] : std::vector<std::pair<double, int>>{{49.5, 1}, {50, 1}}) {
        PlayerProxy::Instance()->Ticket(diamonds);
        panel->ClickContinue();
        EXPECT_EQ(notEnough, refused) << diamonds;
    }
}

// Sends good data first and broken data after it, to check part by part what is kept and what is
// cleared.
TEST_F(MachineActivitiesUnitTest, ASpinsTierDataOfTheWrongShapeKeepsWhatWasShown) {
    auto* proxy = Service<TierSystemProxy>("TierSystemProxy");
    proxy->SetGameMechInfo({{"type", "tier"},
                            {"mechScore", {{"objScore", 100}, {"objCount", 3}}},
                            {"mechShow", {{"reward", {{"gold", 5000}}}, {"tierCount", 5}}}});
    EXPECT_TRUE(proxy->GetGameMechInfo().MechShow);
    // no "mechShow": the flag clears, the reward stays; a "mechScore" that is no object keeps the score
    proxy->SetGameMechInfo({{"mechScore", 7}, {"mechShow", {{"reward", "bad"}}}});
    EXPECT_EQ(proxy->GetGameMechInfo().mechScore.ObjScore, 100);
    // The count is the objCount of 3 from the first score, not the tierCount of 5 beside the
    // reward.
    EXPECT_EQ(proxy->GetGameMechInfo().TierCount, 3);
    // The reward "bad" is no object, so the earlier reward with its 5000 gold must still be there.
    EXPECT_EQ(proxy->GetGameMechInfo().Reward->Gold, 5000);
    proxy->SetGameMechInfo({{"type", "tier"}});
    EXPECT_FALSE(proxy->GetGameMechInfo().MechShow);

    // The opening bet lies above the 32-bit range and has to arrive unshortened.
    proxy->OnSlotMachineTierInfo({{"tierData", {{"id", "t1"}, {"status", true}}}, {"openBet", 3'000'000'000}});
    // The bet of 1 is valid by itself, but it is dropped together with the broken tier data, so
    // the two values stay from the same answer.
    proxy->OnSlotMachineTierInfo({{"tierData", "broken"}, {"openBet", 1}});
    EXPECT_EQ(proxy->GetSlotMacTierInfoData().tierData.Id, "t1");
    EXPECT_EQ(proxy->OpenBet(), 3'000'000'000);
}

// Each activity's bundle pool spawns the views its type's row names from its template pool, each under
// its root (the lobby entrance's left as the pool gives it, the others shown), once per scene; a call
// before the type is known (an empty type) does not use that once up.
TEST_F(MachineActivitiesUnitTest, TheBundlePoolsSpawnTheirTypesViewsUnderTheirRootsOnce) {
    // One table serves both activities. The type "Spring" given to the pools later must equal the
    // row's title, and the row's prefab names must equal the template names below.
    auto table = std::make_shared<TeamInfoParameter>();
    TeamInfoParameterData row;
    row.TeamTitle = "Spring";
    row.LobbyEntrancePrefabName = "Entrance";
    row.SlotGameGroupPrefabName = "Strip";
    row.MainPanelPrefabName = "Panel";
    table->_TeamInfoParameterDatas.push_back(row);
    auto* tier = Service<TierSystemProxy>("TierSystemProxy");
    tier->_tierParameter = table;
    auto* team = Service<TeamInfoProxy>("TeamInfoProxy");
    team->_TeamInfoParameter = table;
    struct Roots {
        platform::Transform *entrance, *group, *panel;
    };
    // The kind goes in front of the names, which keeps the roots of the two activities apart in
    // the scene.
    auto rootsOf = [](const std::string& kind) {
        auto root = [&](const char* name) { return platform::SceneObject::Create(kind + name)->transform(); };
        return Roots{root("Entrance"), root("Group"), root("Panel")};
    };
    // Builds a separate template pool for each kind, with an empty template for each of the three
    // names in the row.
    auto templates = [](const std::string& kind) {
        platform::SceneObject* holder = platform::SceneObject::Create(kind + "Templates");
        auto* pool = holder->AddComponent<PrefabObjectPool>();
        for (const char* name : {"Entrance", "Strip", "Panel"})
            scenes::AddPoolTemplate(holder->transform(), name, [](platform::SceneObject&) {});
        return pool;
    };
    const Roots tierRoots = rootsOf("Tier"), teamRoots = rootsOf("Team");
    auto* tierPool = Service<TierBundlePool>("TierBundlePool");
    tierPool->_prefabObjectPool = templates("Tier");
    tierPool->_lobbyEntranceRoot = tierRoots.entrance;
    tierPool->_slotGameGroupRoot = tierRoots.group;
    tierPool->_mainPanelRoot = tierRoots.panel;
    auto* teamPool = Service<TeamInfoBundlePool>("TeamInfoBundlePool");
    teamPool->_PrefabObjectPool = templates("Team");
    teamPool->_LobbyEntranceRoot = teamRoots.entrance;
    teamPool->_SlotGameGroupRoot = teamRoots.group;
    teamPool->_MainPanelRoot = teamRoots.panel;
    Step();

    // The two pools are of different types, so each is wrapped in a function and both go through
    // the same checks.
    const struct {
        const char* name;
        std::function<void(const std::string&)> set;
        Roots roots;
    } pools[] = {{"tier", [&](const std::string& t) { tierPool->SetBundlePool(t); }, tierRoots},
                 {"team", [&](const std::string& t) { teamPool->SetBundlePool(t); }, teamRoots}};
    for (const auto& pool : pools) {
        SCOPED_TRACE(pool.name);
        auto children = [](platform::Transform* root) { return root->childCount(); };
        // Comes first on purpose: if the empty type used up the single spawn, the "Spring" call
        // after it would leave the roots empty.
        pool.set("");
        EXPECT_EQ(children(pool.roots.group), 0);
        pool.set("Spring");
        // Asserted, because the lines below take child 0 of the group and panel roots.
        ASSERT_EQ(children(pool.roots.group), 1);
        ASSERT_EQ(children(pool.roots.panel), 1);
        ASSERT_EQ(children(pool.roots.entrance), 1);
        platform::SceneObject* strip = pool.roots.group->GetChild(0)->sceneObject();
        // The suffix shows that a copy was spawned and that the template itself was not moved out
        // of its pool.
        EXPECT_EQ(strip->name(), "Strip(Clone)");
        EXPECT_TRUE(strip->activeSelf());
        EXPECT_EQ(pool.roots.panel->GetChild(0)->sceneObject()->name(), "Panel(Clone)");
        EXPECT_TRUE(pool.roots.panel->GetChild(0)->sceneObject()->activeSelf());
        // once per scene
        pool.set("Spring");
        // Still one child: the repeated call must not put a second view over the first.
        EXPECT_EQ(children(pool.roots.group), 1);
    }
}

// Needs no services or requests, so it is a plain test outside the fixture.
TEST(ActivitySymbolPatchTest, AnObjectReplacesTheIdentityOfItsRankAndComesLast) {
    SlotModule::SlotModule_SlotsMachineParameter machine;
    std::vector<SlotModule::SlotModule_SymbolIdentity> identities(3);
    identities[0].Rank(SlotModule_SymbolRank::Zero);
    identities[1].Rank(SlotModule_SymbolRank::Temp1);
    identities[2].Rank(SlotModule_SymbolRank::One);
    machine.SymbolIdentities(identities);
    // Temp1 is already among the machine's symbols and is replaced, while Temp2 is new and is
    // added.
    const std::vector<ReelAttachData> objects = {{"1", SlotModule_SymbolRank::Temp1, nullptr, nullptr},
                                                 {"2", SlotModule_SymbolRank::Temp2, nullptr, nullptr}};
    auto patched = ActivitySymbolPatch::Patched(machine, objects);
    std::vector<SlotModule_SymbolRank> ranks;
    for (const auto& id : patched->SymbolIdentities()) ranks.push_back(id.Rank());
    // The old Temp1 leaves the middle of the list and the new one goes behind the kept symbols: 3
    // - 1 + 2 = 4 entries. The kept ones hold their order.
    EXPECT_EQ(ranks, (std::vector<SlotModule_SymbolRank>{SlotModule_SymbolRank::Zero, SlotModule_SymbolRank::One,
                                                         SlotModule_SymbolRank::Temp1, SlotModule_SymbolRank::Temp2}));
    EXPECT_EQ(machine.SymbolIdentities().size(), 3u);  // the original stays for the restore
}

}  // namespace
