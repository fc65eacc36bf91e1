/*
 * Runs the activity hub in a small slot scene of game 9001 and checks what reaches its services,
 * dialogs, messages and reload event. Each test feeds activity objects through Apply, and creates
 * just the services it needs, because the hub's branches depend on which of them exist. Requests
 * are answered by hand through the HTTP double, and time moves only with Step and Advance, so
 * waits can be checked on both sides of their limit. The later tests also cover the loader, the
 * activity mark, the tier strip and the dart board around the hub.
 */
#include "hall/MechActivityProxy.h"
#include "foundation/state/SceneCheck.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "content/I18n.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/WaitRpcProxy.h"
#include "hall/ActivityDynamicLoadController.h"
#include "hall/DartBoardProxy.h"
#include "hall/MechActivityItem.h"
#include "hall/SimpleChatProxy.h"
#include "hall/TeamInfoProxy.h"
#include "hall/TierSystemProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/MachineExit.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotMachineProxy.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "store/MoneyFlow.h"

namespace {

using platform::Json;

// Predicts the bundle type a wait-list entry must hold. The cast to unsigned char is needed
// because tolower is undefined for negative values.
std::string MechTestLower(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// The texts of the keys the activity hub shows, with a placeholder of the activity's "langUse".
constexpr const char* kMechTexts = R"({
    "ok": "OK", "confirm": "Yes", "cancel": "No",
    "leaveMacConfirm": "Leave the machine?", "sureToLoseDart": "Your darts are lost",
    "dartScoreLose": "Your dart score is lost", "switchWillLostDart": "Switching loses darts",
    "dartIsEnd": "The dart board has ended", "tierStart_spring": "Spring tier on {game}: {prize} chips",
    "teamStart_spring": "Team up!", "teamLeave_spring": "Leave the team?", "teamChange_spring": "Change and lose team",
    "tierLeave_spring": "Leave the tier?", "tierChange_spring": "Change and lose tier"})";

// Builds a table with the single row "spring", so any other bundle type has no row. The kind
// starts each key: "tier" gives "tierStart_spring", "tierLeave_spring" and "tierChange_spring",
// which kMechTexts translates.
std::shared_ptr<TeamInfoParameter> MechTable(const std::string& kind, std::vector<std::string> waits) {
    auto table = std::make_shared<TeamInfoParameter>();
    TeamInfoParameterData row;
    row.TeamTitle = "spring";
    row.WaitRpcs = std::move(waits);
    row.TeamInfoStartHint = kind + "Start_spring";
    row.LeaveIslandHint = kind + "Leave_spring";
    row.ChangeMachineHint = kind + "Change_spring";
    table->_TeamInfoParameterDatas.push_back(row);
    return table;
}

// A slot scene of game 9001 (machine 1, room 0) with the router's game table, the dialogs, the texts and
// the activity hub with a team and a tier table whose "spring" rows name their start, leave and change keys.
class MechActivityTest : public rpc_test::RpcFixture {
  protected:
    // The uid comes first because the hub loads its record under that prefix as soon as it is
    // created. The last Step lets the hub's first frame pass before a test begins.
    void SetUp() override {
        PlayerPrefsUtility::uid = "77";
        RpcFixture::SetUp();
        Mgl::I18n::InitConfig(kMechTexts);
        SignIn();
        auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
        machine.GameId = "9001";
        machine.Number = 1;
        Step();
    }
    // The uid and the router's method are static and would leak into the next test. The uid is
    // cleared last of the scene's needs, since a hub destroyed during the teardown still saves its
    // record under it.
    void TearDown() override {
        RpcFixture::TearDown();
        PlayerPrefsUtility::uid.clear();
        CallerProxy::_method.clear();
    }
    // The router's table turns game 9001 into the scene "SampleMainGame", which is what ClickGoBtn
    // must raise.
    void Build() override {
        RpcFixture::Build();
        auto* router = platform::SceneObject::Create("CallerProxy")->AddComponent<CallerProxy>();
        auto games = std::make_shared<GameNameParameter>();
        games->_GameNameParameterInformation.push_back({.GameId = "9001", .BundleName = "SampleMainGame"});
        router->_GameNameParameter = games;
        proxy = MakeProxy();
    }
    // The stored record is already loaded when this returns, while the start event comes only with
    // the next Step. Several hubs made here write to the same two lists of messages and reloads.
    MechActivityProxy* MakeProxy() {
        auto* made = platform::SceneObject::Create("MechActivityProxy")->AddComponent<MechActivityProxy>();
        made->_TeamInfoParameter = MechTable("team", {"/api/slotMac/teamInfo"});
        made->_TierInfoParameter = MechTable("tier", {"/api/slotMac/tierInfo", "/api/tier/info"});
        made->_WindowAlertMsg.AddListener([this](const std::string& text) { messages.push_back(text); });
        made->_enteringFromGame.AddListener([this](const std::string& scene) { reloads.push_back(scene); });
        return made;
    }
    // A service exists from this call on, so the place of the call in a test decides which branch
    // of the hub runs.
    template <class T>
    T* Service(const char* name) {
        return platform::SceneObject::Create(name)->AddComponent<T>();
    }
    // Parses the object as an answer would deliver it; the default game is the one the player sits
    // in.
    void Apply(const std::string& json, const std::string& gameId = "9001") {
        proxy->SetMechInfoData(Json::parse(json), gameId);
    }

    // The scene owns the hub, so this pointer is stale once its object has been destroyed and must
    // then be set again.
    MechActivityProxy* proxy = nullptr;
    std::vector<std::string> messages, reloads;
};

// Covers how an object is read: "Tier" keeps its text but gives no activity, the number 0 becomes
// the text "0", and a null bundle type counts as absent. Only objects with a known type reach the
// wait-list.
TEST_F(MechActivityTest, AnActivityObjectSetsTheTypeAndAddsOneLowerCaseWaitListEntryPerGameAndActivity) {
    struct Case {
        const char* name;
        std::string mechInfo;
        MechTypeEnum type;
        std::string typeText, bundle;
        size_t listed;
    };
    const std::vector<Case> cases = {
        {"no object", "null", MechTypeEnum::none, "", "", 0},
        {"no type", R"({"bundleType": "Spring"})", MechTypeEnum::none, "", "Spring", 0},
        {"not lower case", R"({"type": "Tier", "bundleType": "Spring"})", MechTypeEnum::none, "Tier", "Spring", 0},
        {"a number", R"({"type": 0})", MechTypeEnum::none, "0", "", 0},
        {"no object but a list", R"([{"type": "tier"}])", MechTypeEnum::none, "", "", 0},
        {"tier", R"({"type": "tier", "bundleType": "Spring"})", MechTypeEnum::tier, "tier", "Spring", 1},
        {"the same again", R"({"type": "tier", "bundleType": "spring"})", MechTypeEnum::tier, "tier", "spring", 1},
        {"dart", R"({"type": "dart", "bundleType": null})", MechTypeEnum::dart, "dart", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Record and list are emptied for each case, so that the texts or entries of an earlier
        // one cannot satisfy the checks.
        proxy->_MechInfoData = {};
        proxy->ResetMechInfoData();
        // Puts "Spring" in first. The case then applies "spring", and the list must stay at one
        // entry because both are the same in lower case.
        if (std::string(c.name) == "the same again") Apply(R"({"type": "tier", "bundleType": "Spring"})", "9001");
        Apply(c.mechInfo);
        EXPECT_EQ(proxy->currentType(), c.type);
        EXPECT_EQ(proxy->currentTypeString(), c.typeText);
        EXPECT_EQ(proxy->currentBundleType(), c.bundle);
        EXPECT_EQ(proxy->_MechInfoData._GameId, "9001");
        ASSERT_EQ(proxy->AddressableDynamicBundleList().size(), c.listed);
        if (c.listed) {
            const MechInfoData& entry = proxy->AddressableDynamicBundleList().front();
            // The entry is compared in lower case while the record checked above keeps "Spring" as
            // it came.
            EXPECT_EQ(entry._currentTypeString, c.typeText);
            EXPECT_EQ(entry._currentBundleType, MechTestLower(c.bundle));
        }
    }
    // Logged by the case that passes a list: it is neither null nor an object, so it is reported
    // and taken for no activity.
    EXPECT_TRUE(LoggedError("that is no object"));
    // An object without an activity leaves the player asked only the plain leave question.
    Apply("null");
    EXPECT_EQ(proxy->GetLeaveHint(), "");
    proxy->LeaveIsland();
    ASSERT_EQ(Confirms().size(), 1u);
    EXPECT_EQ(Content(Confirms().back()), "Leave the machine?");
}

// Of three objects only the second is both a team object and sent while the service exists, so one
// is received. Its remaining value of 30 shows that the whole object is passed on.
TEST_F(MechActivityTest, ATeamObjectReachesTheTeamServiceOnlyWhileItExists) {
    std::vector<Json> received;
    Apply(R"({"type": "team", "bundleType": "spring"})");  // no team service: nothing to reach
    auto* team = Service<TeamInfoProxy>("TeamInfoProxy");
    team->_OnTeamInfoData.AddListener([&](const Json& j) { received.push_back(j); });
    Apply(R"({"type": "team", "bundleType": "spring", "remaining": 30})");
    Apply(R"({"type": "tier", "bundleType": "spring"})");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["remaining"], 30);
}

// Follows the record out of one hub and into the next, as happens when a scene changes.
TEST_F(MechActivityTest, TheRecordIsStoredUnderThePlayersPrefixAndLoadedByTheNextScenesHub) {
    Apply(R"({"type": "tier", "bundleType": "Spring", "langUse": {"prize": 5}})");
    // Destroying the hub is what saves the record, and the Step lets the destruction take place
    // before the stored text is read.
    platform::Object::Destroy(proxy->sceneObject());
    Step();
    const std::string stored = PlayerPrefsUtility::LoadDataString("MechInfoData");
    const Json json = Json::parse(stored);
    // The type is stored as its number, 2 for tier, so renumbering the enum would change the
    // meaning of records already stored.
    EXPECT_EQ(json["_currentType"], 2);
    EXPECT_EQ(json["_currentBundleType"], "Spring");
    // The placeholder table is stored as JSON text inside the record, not as a nested object.
    EXPECT_EQ(json["LangUse"], R"({"prize":5})");
    EXPECT_EQ(json["_GameId"], "9001");

    proxy = MakeProxy();
    EXPECT_EQ(proxy->currentType(), MechTypeEnum::tier);
    EXPECT_EQ(proxy->currentBundleType(), "Spring");
    // The new hub has the text but no parsed table, so this call also proves that the table is
    // parsed on demand.
    EXPECT_EQ(proxy->ConvertLanguageUse("{prize} chips"), "5 chips");
}

// Goes through the three sources of a starting activity: a stored record of this game, one of
// another game, and an entry object that is waiting.
TEST_F(MechActivityTest, TheSlotSceneStartAppliesTheEntrysObjectOrTheStoredRecord) {
    // Without this service the hub neither compares the record's game nor rebuilds the wait-list.
    Service<GameProxy>("GameProxy");
    // The stored record of the game it was entered from.
    proxy->_MechInfoData = {MechTypeEnum::tier, "spring", "", "tier", "9001", ""};
    // The start steps have not run yet, so this only sets the flag and sets up no activity.
    proxy->ApiReceiveFinish();
    proxy->SetMechDataByInitial();
    ASSERT_EQ(proxy->AddressableDynamicBundleList().size(), 1u);
    EXPECT_EQ(proxy->AddressableDynamicBundleList()[0], proxy->_MechInfoData);
    EXPECT_TRUE(proxy->IsApiReceiveFinish());

    // A record of another game is no activity of this one.
    proxy->_MechInfoData = {MechTypeEnum::tier, "spring", "", "tier", "1234", ""};
    // The record names game 1234 while the player sits at 9001, so it is replaced by an empty one
    // carrying the new id.
    proxy->SetMechDataByInitial();
    EXPECT_EQ(proxy->currentType(), MechTypeEnum::none);
    EXPECT_EQ(proxy->_MechInfoData._GameId, "9001");

    // A game entry's object waits for the start and replaces the record.
    proxy->SetMechGameEntry(Json::parse(R"({"type": "dart"})"));
    EXPECT_TRUE(proxy->IsLoadingEntry());
    proxy->SetMechDataByInitial();
    EXPECT_FALSE(proxy->IsLoadingEntry());
    EXPECT_EQ(proxy->currentType(), MechTypeEnum::dart);

    // The hub's first frame clears the answer flag and raises the start steps.
    auto* fresh = MakeProxy();
    int started = 0;
    fresh->_OnStart.AddListener([&] { ++started; });
    // Set by hand before the first frame, so that the check below can see it being cleared.
    fresh->_isApiReceiveFinish = true;
    Step();
    EXPECT_FALSE(fresh->IsApiReceiveFinish());
    EXPECT_EQ(started, 1);
}

// Checks the order set-up, then triggers, for each type: first with no service in the scene, then
// with all of them.
TEST_F(MechActivityTest, TheStartAsksTheActivitysServiceAndWaitsOnlyForRequestsWhoseSenderExists) {
    auto* barrierObject = platform::SceneObject::Create("WaitRpcProxy");
    auto* barrier = barrierObject->AddComponent<Barrier>();
    barrierObject->AddComponent<WaitRpcProxy>();
    // Reads and empties the barrier in one go, so that each case sees only the triggers it
    // registered itself.
    auto triggers = [&] {
        std::vector<std::string> names;
        for (const auto& t : barrier->triggers) names.push_back(t.Name);
        barrier->triggers.clear();
        return names;
    };
    using Names = std::vector<std::string>;
    // Without the senders the start waits for nothing: a trigger nobody sets would hold it for good.
    for (const char* type : {"none", "dart", "team", "tier"}) {
        SCOPED_TRACE(type);
        Apply(std::string(R"({"type": ")") + type + R"(", "bundleType": "spring"})");
        // Must run before RegisterNewTrigger: the dart board's trigger depends on whether this
        // call sent a request.
        proxy->InitialInGameMechGroup();
        proxy->RegisterNewTrigger();
        EXPECT_EQ(triggers(), Names{});
    }

    auto* chat = Service<SimpleChatProxy>("SimpleChatProxy");
    scenes::BuildRpcRequester(*chat->sceneObject());
    chat->_RpcRequester = chat->sceneObject()->GetComponent<RpcRequester>();
    // A player at no machine has no group to ask about, and the start waits for nothing.
    auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    // With machine number 0 the chat service sends nothing, so even an existing service adds no
    // trigger.
    machine.Number = 0;
    const size_t unseated = http_.count();
    Apply(R"({"type": "dart"})");
    proxy->InitialInGameMechGroup();
    proxy->RegisterNewTrigger();
    EXPECT_EQ(http_.count(), unseated);
    EXPECT_EQ(triggers(), Names{});
    machine.Number = 1;

    // Both counters listen to events the services raise, which shows the right service was called
    // without a real team or tier request.
    int teamSetUps = 0, tierInfos = 0;
    Service<TeamInfoProxy>("TeamInfoProxy")->_OnInitialTeamGroup.AddListener([&] { ++teamSetUps; });
    Service<TierSystemProxy>("TierSystemProxy")->_OnGetSlotMachineTierInfo.AddListener([&] { ++tierInfos; });
    struct Case {
        const char* type;
        Names waits;
        size_t dartRequests;
        int teams, tiers;
    };
    // None behaves like dart: one board request and its trigger. Team and tier send no board
    // request and wait for the names in their table rows, one for team and two for tier.
    const std::vector<Case> cases = {
        {"none", {"/api/slotMac/pokeInfo"}, 1, 0, 0},
        {"dart", {"/api/slotMac/pokeInfo"}, 1, 0, 0},
        {"team", {"/api/slotMac/teamInfo"}, 0, 1, 0},
        {"tier", {"/api/slotMac/tierInfo", "/api/tier/info"}, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        teamSetUps = tierInfos = 0;
        // Counted anew for each case, because the HTTP double keeps the requests of the earlier
        // ones.
        const size_t before = http_.count();
        Apply(std::string(R"({"type": ")") + c.type + R"(", "bundleType": "spring"})");
        proxy->InitialInGameMechGroup();
        proxy->RegisterNewTrigger();
        EXPECT_EQ(triggers(), c.waits);
        ASSERT_EQ(http_.count(), before + c.dartRequests);
        // Answered before the next case, so that the dart case after "none" does not start with a
        // request still open.
        if (c.dartRequests) {
            EXPECT_NE(http_.last().url.find("/api/slotMac/pokeInfo?gameId=9001&room=0&slotMacNumber=1&"),
                      std::string::npos)
                << http_.last().url;
            // The answer repeats the "d" value from the request's own address.
            http_.Answer(200, rpc_test::Envelope("200", std::stoll(rpc_test::Query(http_.last().url, "d")),
                                                 SimpleChatProxy::kDartInfoPath));
            Step(2);
        }
        EXPECT_EQ(teamSetUps, c.teams);
        EXPECT_EQ(tierInfos, c.tiers);
    }
}

// One log collects all receivers, so it shows both who was reached and that the others stayed
// silent.
TEST_F(MechActivityTest, SpinsAndPlayerChangesReachTheRunningActivityOnly) {
    auto* tier = Service<TierSystemProxy>("TierSystemProxy");
    auto* view = Service<TeamInfoSlotGameGroupUI>("TeamInfoSlotGameGroupUI");
    auto* board = Service<DartBoardProxy>("DartBoardProxy");
    std::vector<std::string> log;
    tier->_OnGameMechInfo.AddListener([&](const Json& j) { log.push_back("tier " + j.dump()); });
    view->_OpenCollectHintEvnet.AddListener(
        [&](bool b) { log.push_back(std::string("collect ") + (b ? "on" : "off")); });
    view->_OnPlayerStatus.AddListener([&](const SimpleChatPlayerStatus& s) { log.push_back("team " + s.status); });
    board->_OnPlayerStatus.AddListener([&](const SimpleChatPlayerStatus& s) { log.push_back("dart " + s.status); });
    struct Case {
        const char* type;
        std::vector<std::string> expected;
        bool collected;
    };
    // Carries both flags the team view reads. The tier service must get the same object unchanged.
    const Json spin = {{"mechGetObj", true}, {"collectStatus", true}};
    // Tier takes the spin but no player status. Team takes both, the spin first. Dart and none
    // ignore the spin and pass the status to the board.
    const std::vector<Case> cases = {
        {"tier", {"tier " + spin.dump()}, false},
        {"team", {"collect on", "team in"}, true},
        {"dart", {"dart in"}, false},
        {"none", {"dart in"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        log.clear();
        // The view keeps its flag between cases, so without this reset the team's true would still
        // be there for dart and none.
        view->getTeamInfoObject = false;
        Apply(std::string(R"({"type": ")") + c.type + R"("})");
        proxy->SetGamePlayMechInfo(spin);
        proxy->RecvPlayerStatus({.status = "in"});
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(view->getTeamInfoObject, c.collected);
    }
    // A spin answer's platform part hands its activity object over; one that is no object stays out.
    auto* backend = Service<ServerPlatformBackend>("ServerPlatformBackend");
    Apply(R"({"type": "tier"})");
    log.clear();
    // The first call carries an object and is passed on; the second carries the text "tier" and is
    // not, which leaves one log entry.
    backend->SetPlatformBackend(Json{{"mechInfo", {{"type", "tier"}}}});
    backend->SetPlatformBackend(Json{{"mechInfo", "tier"}});
    EXPECT_EQ(log, std::vector<std::string>{R"(tier {"type":"tier"})"});
}

// The seconds arrive as a double and are held as a 32-bit whole number: 90.7 becomes 90, negative
// values become 0 and large ones stop at the maximum.
TEST_F(MechActivityTest, TheTierStripsCountDownTakesTheSecondsLeftWholeAndNeverCast) {
    auto* tier = Service<TierSystemProxy>("TierSystemProxy");
    auto* strip = Service<TierSlotMacController>("TierSlotMacController");
    // The order of the rows matters, as all run on one strip: 1e300 changes nothing, so the
    // INT32_MAX expected there is what the row before it left behind.
    const struct {
        double remaining;
        int32_t held;
    } cases[] = {
        {90.7, 90},
        {-5, 0},
        {3e9, INT32_MAX},  // past 32 bits: the largest
        {2147483648.0, INT32_MAX},
        {1e300, INT32_MAX},  // beyond 64 bits: the count held (the last one) stays
        {-1e300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        tier->_slotMacTierInfo.tierData.Remaining = c.remaining;
        strip->ShowSlotTierUI();
        EXPECT_EQ(strip->RemainingTime(), c.held);
    }
    // Repeats the 1e300 case from a known count. That 12 stays proves the count is kept and not
    // set to the maximum.
    strip->RemainingTime(12);
    tier->_slotMacTierInfo.tierData.Remaining = 1e300;
    strip->ShowSlotTierUI();
    EXPECT_EQ(strip->RemainingTime(), 12);
}

// Tests the limit from both sides for tier and team, and that a bet change asks only the running
// activity's view to check again.
TEST_F(MechActivityTest, ABetCountsForTheActivityFromItsOpeningBetOn) {
    auto* tier = Service<TierSystemProxy>("TierSystemProxy");
    auto* view = Service<TeamInfoSlotGameGroupUI>("TeamInfoSlotGameGroupUI");
    int tierChecks = 0, teamChecks = 0;
    Service<TierSlotMacController>("TierSlotMacController")->_OnOpenBetStatusCheck.AddListener([&] { ++tierChecks; });
    view->_OnCheckSubBetInfo.AddListener([&] { ++teamChecks; });

    Apply(R"({"type": "tier"})");
    // An opening bet of 0 must block even a bet of 1e12; read as a plain lower limit it would let
    // every bet through.
    tier->_slotMacTierInfo.OpenBet = 0;
    for (double bet : {0.0, 1.0, 1e12}) EXPECT_FALSE(proxy->CheckSubBetMechActive(bet)) << bet;
    tier->_slotMacTierInfo.OpenBet = 500;
    EXPECT_FALSE(proxy->CheckSubBetMechActive(499));
    EXPECT_TRUE(proxy->CheckSubBetMechActive(500));
    // A limit cut to 32 bits would be far lower, and the bet one below it would wrongly pass.
    tier->_slotMacTierInfo.OpenBet = 5'000'000'000;  // past 32 bits
    EXPECT_FALSE(proxy->CheckSubBetMechActive(4'999'999'999.0));
    EXPECT_TRUE(proxy->CheckSubBetMechActive(5'000'000'000.0));
    proxy->ChangeBet();

    Apply(R"({"type": "team"})");
    // A negative opening bet also means that no bet counts.
    view->_openBet = -1;
    EXPECT_FALSE(proxy->CheckSubBetMechActive(1e12));
    view->_openBet = 500;
    EXPECT_TRUE(proxy->CheckSubBetMechActive(500));
    proxy->ChangeBet();

    Apply(R"({"type": "dart"})");  // the dart board has its own opening bet
    EXPECT_FALSE(proxy->CheckSubBetMechActive(1e12));
    // This third change, under dart, must reach neither view, which is why both counters stay at
    // 1.
    proxy->ChangeBet();
    EXPECT_EQ(tierChecks, 1);
    EXPECT_EQ(teamChecks, 1);
}

// Takes a start announcement through the whole reload: the pause, the message, the button, and
// then the waits for a spin and a purchase.
TEST_F(MechActivityTest, AStartForThePlayersGameShowsItsMessageAfterTheSpinAndThePurchaseThenReloadsTheGame) {
    auto* game = Service<GameProxy>("GameProxy");
    auto* money = Service<MoneyFlow>("MoneyFlow");
    Step();
    // The running dart activity supplies the values for "{game}" and "{prize}", although the
    // message shown is the tier's.
    Apply(R"({"type": "dart", "langUse": {"game": "Sample", "prize": 1000}})");

    // Another game's start changes nothing here.
    proxy->MechInfoStart({"1234"}, "tier", "spring", 60);
    EXPECT_FALSE(proxy->IsReloading());

    // No spin: the message comes after five seconds.
    proxy->MechInfoStart({"1234", "9001"}, "tier", "spring", 60);
    // The player's game is the second in the list, so the whole list has to be searched. The
    // reload is pending at once, before any message.
    EXPECT_TRUE(proxy->IsReloading());
    // 4.9 seconds lie just before the five-second pause ends, and the next 0.2 pass it.
    Advance(4.9);
    EXPECT_TRUE(messages.empty());
    Advance(0.2);
    ASSERT_EQ(messages, std::vector<std::string>{"Spring tier on Sample: 1000 chips"});
    // A second start before the button shows nothing more.
    proxy->MechInfoStart({"9001"}, "team", "spring", 60);
    Advance(10);
    EXPECT_EQ(messages.size(), 1u);
    // Raises the scene name from the router's table and frees the guard; the second half of the
    // test needs a new reload.
    proxy->ClickGoBtn();
    EXPECT_EQ(reloads, std::vector<std::string>{"SampleMainGame"});
    EXPECT_FALSE(proxy->IsReloading());

    // A spin runs, then a purchase: the message waits for both, however long they take. The spin runs
    // while the control panel says so; its result keeps its in-spin flag after the spin.
    messages.clear();
    auto spin = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    // Stays true to the end of the test. The message still arrives, which proves that the wait
    // follows the panel's state and not this flag.
    spin->IsInSloting = true;
    game->_SlotModule_ResponseData.Response = spin;
    SceneCheck::isSlotSpinningState = true;
    proxy->MechInfoStart({"9001"}, "team", "spring", 60);
    Advance(30);
    EXPECT_TRUE(messages.empty());
    // The purchase begins before the spin ends, so at no moment are both over and the message must
    // go on waiting.
    money->IsPurchasing = true;
    SceneCheck::isSlotSpinningState = false;
    Advance(30);
    EXPECT_TRUE(messages.empty());
    money->IsPurchasing = false;
    Step(2);
    EXPECT_EQ(messages, std::vector<std::string>{"Team up!"});
}

// Joins the two halves of a hand-over: the begin announcement is kept while the board runs, and
// the board's end then shows it.
TEST_F(MechActivityTest, TheDartBoardsEndShowsTheStartOfTheActivityAnnouncedToFollow) {
    auto* board = Service<DartBoardProxy>("DartBoardProxy");
    std::vector<int32_t> remaining;
    board->_RemainingEvent.AddListener([&](int32_t s) { remaining.push_back(s); });

    Apply(R"({"type": "tier"})");
    proxy->MechInfoBegin({"9001"}, "tier", "spring", 42);  // no dart board runs: not kept
    EXPECT_EQ(proxy->dartHintType, "");

    Apply(R"({"type": "dart"})");
    proxy->MechInfoBegin({"1234"}, "tier", "spring", 42);  // not the player's game
    // The only announcement that meets all conditions: dart is running and the list holds 9001. It
    // also sets the board's time to 42.
    proxy->MechInfoBegin({"9001"}, "tier", "spring", 42);
    EXPECT_EQ(remaining, std::vector<int32_t>{42});
    board->DartBoardEnd();
    Advance(5.1);
    // The placeholders stay as written because the dart object applied above has no langUse.
    ASSERT_EQ(messages, std::vector<std::string>{"Spring tier on {game}: {prize} chips"});
    // Frees the guard; without it the board's second end below would be ignored.
    proxy->ClickGoBtn();

    // Without a begin the board's own end text is shown.
    proxy->dartHintType.clear();
    proxy->dartHintBundleType.clear();
    board->DartBoardEnd();
    Advance(5.1);
    EXPECT_EQ(messages.back(), "The dart board has ended");
}

// Each pass starts at the machine exit and ends at a different point: a cancel at the first
// question, one at the second, or two confirmations.
TEST_F(MechActivityTest, LeavingDuringADartBoardAsksTwiceAndEitherCancelKeepsThePlayer) {
    auto* exit = Service<MachineExit>("MachineExit");
    int exits = 0;
    // the exit starts (its request to free the seat) only after both confirmations
    exit->_ExitEvent.AddListener([&] { ++exits; });
    Apply(R"({"type": "dart"})");
    EXPECT_EQ(proxy->GetLeaveHint(), "Switching loses darts");

    // The number says which question is cancelled; 0 cancels none.
    for (int cancelAt : {1, 2, 0}) {
        SCOPED_TRACE(cancelAt);
        // Gives the router a pending destination, so that the check after a cancel can see it
        // cleared.
        CallerProxy::_method = "/lobby/store";
        exit->CheckLeaveToLobby();
        ASSERT_EQ(Confirms().size(), 1u);
        EXPECT_EQ(Content(Confirms().back()), "Your darts are lost");
        if (cancelAt == 1) {
            Confirms().back()->Cancel();
            Step(2);
            EXPECT_EQ(CallerProxy::_method, "");
            continue;
        }
        Confirms().back()->Confirm();
        Step(2);
        ASSERT_EQ(Confirms().size(), 1u);
        // The second question comes from the machine change and has a different text, which proves
        // it is not the first dialog left open.
        EXPECT_EQ(Content(Confirms().back()), "Your dart score is lost");
        if (cancelAt == 2) {
            Confirms().back()->Cancel();
            Step(2);
            EXPECT_EQ(CallerProxy::_method, "");
            continue;
        }
        Confirms().back()->Confirm();
        Step(2);
        EXPECT_TRUE(Confirms().empty());
    }
    // Three passes were made and only the last confirmed both questions.
    EXPECT_EQ(exits, 1);

    // The team's and tier's rows give their own questions; a missing row an empty text.
    struct Case {
        const char* mechInfo;
        const char* leave;
        const char* change;
    };
    // The table has no "autumn" row, so its keys are empty, and so are both texts; the dialogs are
    // asked all the same.
    for (const Case& c :
         {Case{R"({"type": "team", "bundleType": "spring"})", "Leave the team?", "Change and lose team"},
          Case{R"({"type": "tier", "bundleType": "spring"})", "Leave the tier?", "Change and lose tier"},
          Case{R"({"type": "tier", "bundleType": "autumn"})", "", ""}}) {
        SCOPED_TRACE(c.mechInfo);
        Apply(c.mechInfo);
        // The leave hint shows the row's change text, while the LeaveIsland dialog shows its leave
        // text.
        EXPECT_EQ(proxy->GetLeaveHint(), c.change);
        proxy->LeaveIsland();
        EXPECT_EQ(Content(Confirms().back()), c.leave);
        Confirms().back()->Cancel();
        bool changed = false;
        proxy->ChangeIsland([&] { changed = true; });
        EXPECT_EQ(Content(Confirms().back()), c.change);
        Confirms().back()->Confirm();
        Step(2);
        // The step passed in runs only after the confirmation, never when the question is merely
        // asked.
        EXPECT_TRUE(changed);
    }
}

// Covers replacement from a table just applied, from a stored text, and through the converter
// component.
TEST_F(MechActivityTest, PlaceholdersOfLangUseAreReplacedByTheirValues) {
    struct Case {
        const char* name;
        std::string mechInfo, text, expected;
    };
    // Numbers are written in their JSON form, so 5000000000 keeps all its digits. A value that
    // contains its own placeholder must be inserted once, as searching it again would never end.
    const std::vector<Case> cases = {
        {"every occurrence", R"({"type": "tier", "langUse": {"n": "7", "g": "Sample"}})", "{n}x{g}, {n} again",
         "7xSample, 7 again"},
        {"an unknown key stays", R"({"type": "tier", "langUse": {"n": 7}})", "{n} of {m}", "7 of {m}"},
        {"past 32 bits", R"({"type": "tier", "langUse": {"prize": 5000000000}})", "{prize}", "5000000000"},
        {"no langUse", R"({"type": "tier"})", "{n}", "{n}"},
        {"no object", R"({"type": "tier", "langUse": [1, 2]})", "{0}", "{0}"},
        {"a value naming its key", R"({"type": "tier", "langUse": {"n": "{n}{n}"}})", "{n}", "{n}{n}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(c.mechInfo);
        EXPECT_EQ(proxy->ConvertLanguageUse(c.text), c.expected);
    }
    // A value that is no valid UTF-8 is kept as it came, never thrown out of the frame.
    proxy->SetMechInfoData(Json{{"type", "tier"}, {"langUse", {{"n", std::string("\xff")}}}}, "9001");
    // The byte survives because a text value is taken straight from the parsed table. Only the
    // stored copy in LangUse is written with replacement characters.
    EXPECT_EQ(proxy->ConvertLanguageUse("{n}"), "\xff");
    // A stored text is parsed when the table is empty; one that is no JSON object changes nothing.
    proxy->_langUse = Json::object();
    proxy->_MechInfoData.LangUse = R"({"a": "b"})";
    EXPECT_EQ(proxy->ConvertLanguageUse("{a}"), "b");
    // Emptied again, because the call above kept the table it had parsed.
    proxy->_langUse = Json::object();
    proxy->_MechInfoData.LangUse = "{broken";
    EXPECT_EQ(proxy->ConvertLanguageUse("{a}"), "{a}");

    std::vector<std::string> shown;
    auto* converter = platform::SceneObject::Create("Text")->AddComponent<MechActivityLanguageConverter>();
    converter->_OnText.AddListener([&](const std::string& t) { shown.push_back(t); });
    Apply(R"({"type": "tier", "langUse": {"a": "b"}})");
    // The component returns its text by event, with the hub's current placeholders filled in and
    // the rest of the text untouched.
    converter->Convert("[{a}]");
    EXPECT_EQ(shown, std::vector<std::string>{"[b]"});
}

// The name to load is joined from type, bundle type and location. "Spring" appears as "spring"
// because it comes from the wait-list, while "Lobby" is the loader's own and keeps its case.
TEST_F(MechActivityTest, ALoaderAsksForItsGamesActivityObjectByTypeBundleAndLocation) {
    auto* tile = platform::SceneObject::Create("Tile_9001");
    auto* loader = tile->CreateChild("Loader")->AddComponent<ActivityDynamicLoadController>();
    loader->_MechInfoData._currentLocationType = "Lobby";
    std::vector<std::string> loads;
    loader->_OnStartLoad.AddListener([&](const std::string& a) { loads.push_back(a); });

    Apply(R"({"type": "tier", "bundleType": "Spring"})", "9001");
    // A dart entry under another game, so that asking for 9002 finds a record and still loads
    // nothing.
    Apply(R"({"type": "dart", "bundleType": "Red"})", "9002");
    loader->GetResource("9001");
    loader->GetResource("9002");  // a dart board has no object
    loader->GetResource("9003");  // no entry
    EXPECT_EQ(loads, std::vector<std::string>{"tier_spring_Lobby"});
    EXPECT_EQ(loader->GetAddressableName(), "tier_spring_Lobby");

    // At the scene start it waits for the entry's answer and the game state, then loads by itself.
    auto* slot = platform::SceneObject::Create("SlotLoader")->AddComponent<ActivityDynamicLoadController>();
    slot->_MechInfoData._currentLocationType = "SlotGame";
    // This loader is not called by the test; it has to start on its own once both conditions are
    // met.
    slot->_isLoadInStart = true;
    slot->_OnStartLoad.AddListener([&](const std::string& a) { loads.push_back(a); });
    // The count of 1 is the first loader's. It must stay through these steps and through the
    // entry's answer, until the game id is known too.
    Step(3);
    EXPECT_EQ(loads.size(), 1u);
    proxy->ApiReceiveFinish();
    Step(2);
    EXPECT_EQ(loads.size(), 1u);
    Service<GameProxy>("GameProxy")->GameId("9001");
    Step(2);
    EXPECT_EQ(loads.back(), "tier_spring_SlotGame");
}

// Uses a bare engine without the fixture, as the mark works from the object it is given and needs
// no hub.
TEST(MechActivityItem, AMarkShowsWhileItsTypeRunsWithTheRemainingSeconds) {
    platform::testing::TestEngine t;
    t.LoadScene([](platform::Scene&) {});
    auto* item = platform::SceneObject::Create("Mark")->AddComponent<MechActivityItem>();
    item->_MechTypeEnum = MechTypeEnum::tier;
    std::vector<std::string> log;
    item->_ObjectTrue.AddListener([&] { log.push_back("show"); });
    item->_ObjectFalse.AddListener([&] { log.push_back("hide"); });
    item->_timerObjectEvent.AddListener([&](bool b) { log.push_back(b ? "timer" : "no timer"); });
    item->_mechremainingEvent.AddListener([&](int32_t s) { log.push_back(std::to_string(s)); });
    struct Case {
        const char* mechInfo;
        std::vector<std::string> expected;
    };
    // A tier object with null seconds still shows the mark, but without a timer and with 0. Any
    // other type, or none, only hides it and raises no timer event.
    for (const Case& c : {Case{R"({"type": "tier", "remaining": 90})", {"show", "timer", "90"}},
                          Case{R"({"type": "tier", "remaining": null})", {"show", "no timer", "0"}},
                          Case{R"({"type": "team", "remaining": 90})", {"hide"}},
                          Case{R"({"remaining": 90})", {"hide"}}, Case{"null", {"hide"}}}) {
        SCOPED_TRACE(c.mechInfo);
        log.clear();
        item->SetMechData(Json::parse(c.mechInfo));
        EXPECT_EQ(log, c.expected);
    }
    log.clear();
    // A start of another type leaves no trace in the log; the first three entries come from the
    // tier start that follows.
    item->SetMechStart("team", 5);
    item->SetMechStart("tier", 5);
    // The number is compared with the mark's own type: 1 hides the tier mark and 2 shows it, the
    // same 2 that stands for tier in the stored record.
    item->SetMechActive(1);
    item->SetMechActive(2);
    EXPECT_EQ(log, (std::vector<std::string>{"show", "timer", "5", "hide", "show"}));
}

}  // namespace

namespace {

// Goes through three answers to the board request, a running board, an ended one and an error, and
// checks what each one changes.
TEST_F(MechActivityTest, TheDartBoardAnswerSetsTheOpeningBetTheTimeAndTheEnd) {
    auto* chat = Service<SimpleChatProxy>("SimpleChatProxy");
    scenes::BuildRpcRequester(*chat->sceneObject());
    chat->_RpcRequester = chat->sceneObject()->GetComponent<RpcRequester>();
    auto* board = Service<DartBoardProxy>("DartBoardProxy");
    std::vector<std::string> log;
    chat->_OnTopicIdEvent.AddListener([&](const std::string& t) { log.push_back("topic " + t); });
    chat->_OnSetBetEvent.AddListener([&] { log.push_back("bet"); });
    board->_RemainingEvent.AddListener([&](int32_t s) { log.push_back("remaining " + std::to_string(s)); });
    Apply(R"({"type": "dart"})");

    // Sends a new request each time and answers it with the extra members; the two steps let the
    // answer reach its listeners.
    auto answer = [&](Json extra) {
        chat->InitialDartInfo();
        http_.Answer(200, rpc_test::Envelope("200", std::stoll(rpc_test::Query(http_.last().url, "d")),
                                             SimpleChatProxy::kDartInfoPath, std::move(extra)));
        Step(2);
    };
    // The log also fixes the order: topic, bet, then remaining time. The opening bet lies past 32
    // bits and must arrive whole.
    answer({{"topicId", "slot/mac/chat/9001_0_1"},
            {"pokeData", {{"cells", Json::array()}}},
            {"openBet", 5'000'000'000},
            {"remaining", 120}});
    EXPECT_EQ(log, (std::vector<std::string>{"topic slot/mac/chat/9001_0_1", "bet", "remaining 120"}));
    EXPECT_EQ(board->OpenBetValue(), 5'000'000'000);
    EXPECT_FALSE(proxy->IsReloading());

    // A board that has ended reloads the scene with its end text.
    log.clear();
    // This answer has no opening bet. The bet event is still raised, but the earlier 5000000000
    // stays, and no topic or time is reported.
    answer({{"status", false}});
    EXPECT_EQ(log, std::vector<std::string>{"bet"});
    EXPECT_EQ(board->OpenBetValue(), 5'000'000'000);
    // No spin is running, so the end text appears after the five-second pause.
    Advance(5.1);
    EXPECT_EQ(messages, std::vector<std::string>{"The dart board has ended"});

    // An error is only logged.
    chat->InitialDartInfo();
    http_.Answer(200, rpc_test::Envelope("201.002", std::stoll(rpc_test::Query(http_.last().url, "d")),
                                         SimpleChatProxy::kDartInfoPath));
    Step(2);
    EXPECT_TRUE(LoggedError("the dart board request failed"));
}

// The board's requester carries one request at a time: a refresh asked for while the island score is under
// way goes out when that answer is in, once, and its answer builds the board; the same for the island score.
TEST_F(MechActivityTest, ARefreshOrIslandScoreAskedForWhileTheOtherIsUnderWayGoesOutAfterIt) {
    auto* board = Service<DartBoardProxy>("DartBoardProxy");
    scenes::BuildRpcRequester(*board->sceneObject());
    board->_RpcRequester = board->sceneObject()->GetComponent<RpcRequester>();
    // Gives the board the machine group its requests are about.
    Service<SlotMachineProxy>("SlotMachineProxy")->PlayerSlotMacGroup("9001_0_1");
    Step();
    const size_t before = http_.count();
    board->ScoreProcessingInit();
    ASSERT_EQ(http_.count(), before + 1);
    // Asked twice while the score request is open; the count further down shows that the two
    // become a single request.
    board->RefreshDartBoard();
    board->RefreshDartBoard();
    Step(2);
    EXPECT_EQ(http_.count(), before + 1);  // held while the island score is under way
    // Only this answer lets the held refresh go out, as the address checked next confirms.
    http_.Answer(200, rpc_test::Envelope("200", std::stoll(rpc_test::Query(http_.last().url, "d")),
                                         DartBoardProxy::kJpListPath, {{"pokeScore", 40}}));
    Step(3);
    ASSERT_EQ(http_.count(), before + 2);
    EXPECT_NE(http_.last().url.find(DartBoardProxy::kInfoPath), std::string::npos);
    http_.Answer(200, rpc_test::Envelope("200", std::stoll(rpc_test::Query(http_.last().url, "d")),
                                         DartBoardProxy::kInfoPath,
                                         {{"pokeData", {{"pokeCell", Json::array({Json::object(), Json::object()})}}},
                                          {"openBet", 20}}));
    Step(3);
    EXPECT_EQ(board->OpenBetValue(), 20);
    // Two empty cells in the answer become two items, so the board was built by the refresh that
    // had been held back.
    EXPECT_EQ(board->_DartBoardMainData()._itemDataList.size(), 2u);
    // Still two requests in all: the second refresh call leaves nothing to be sent later.
    EXPECT_EQ(http_.count(), before + 2);

    // and the other way round: the island score asked for during a refresh goes out after it
    board->RefreshDartBoard();
    board->ScoreProcessingInit();
    Step(2);
    ASSERT_EQ(http_.count(), before + 3);
    // An answer without board data is enough to release the waiting score request.
    http_.Answer(200, rpc_test::Envelope("200", std::stoll(rpc_test::Query(http_.last().url, "d")),
                                         DartBoardProxy::kInfoPath, {{"code", "200"}}));
    Step(3);
    ASSERT_EQ(http_.count(), before + 4);
    EXPECT_NE(http_.last().url.find(DartBoardProxy::kJpListPath), std::string::npos);
}

}  // namespace
