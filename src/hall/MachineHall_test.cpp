// The machine hall's list, pages, change and island paging, against the scripted request layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ShortCuter.h"
#include "hall/MachineChange.h"
#include "hall/MachineInfoPages.h"
#include "hall/MachineList.h"
#include "hall/MachineUploadGreetings.h"
#include "hall/SelectIslandPanel.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Picture.h"
#include "platform/text/Base64.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/pictures/PhotoShareProxy.h"
#include "slot/core/SlotMachineProxy.h"

namespace {

using platform::Json;

// The player sits at machine 7 of game 9001 and no room is set here. Each test builds the hall
// objects it needs, so a component missing from a test is one that the tested path does not
// require.
class MachineHallTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = "9001";
        PlayerProxy::Instance()->GetPlayerMachineInfo().Number = 7;
    }

    // A list with three page views of ten tiles each, and its page texts.
    MachineList* BuildList() {
        auto* object = platform::SceneObject::Create("MachineList");
        platform::EnsureRectTransform(*object);
        scenes::BuildRpcRequester(*object);
        auto* list = object->AddComponent<MachineList>();
        list->_rpcRequester = object->GetComponent<RpcRequester>();
        list->_root = object->transform();
        for (int v = 0; v < 3; ++v) {
            platform::SceneObject* page = object->CreateChild("Page" + std::to_string(v));
            platform::EnsureRectTransform(*page);
            // The group is added before its ten tiles exist, so it has to find them later than at
            // its own creation.
            list->_machineGroups.emplace_back(page->AddComponent<MachineGroup>());
            for (int i = 0; i < 10; ++i) page->CreateChild("Machine" + std::to_string(i))->AddComponent<MachineUI>();
        }
        list->_allPagesText = object->CreateChild("AllPages")->AddComponent<platform::Text>();
        list->_currentPageText = object->CreateChild("CurrentPage")->AddComponent<platform::Text>();
        return list;
    }

    // Shapes pairs of number and status like the answer of the list request. "playerInfo" is null
    // for each machine, so reading a list must cope with machines that have no player.
    static Json Machines(const std::vector<std::pair<int, const char*>>& machines) {
        Json list = Json::array();
        for (auto& [number, status] : machines)
            list.push_back({{"number", number}, {"status", status}, {"playerInfo", nullptr}});
        return Json{{"slotMac", list}};
    }

    // Keeps the order of the list, so comparing the result also checks how the machines are
    // sorted.
    static std::vector<int32_t> Numbers(const std::vector<SlotMachines>& machines) {
        std::vector<int32_t> out;
        for (const auto& m : machines) out.push_back(m.Number);
        return out;
    }

    // Puts the members at the top level of a "200" envelope and repeats the "d" of the newest
    // request; the path must be the one that request was sent to.
    void Answer(const std::string& path, Json extra) {
        http_.Answer(
            200, rpc_test::Envelope("200", std::stoll(rpc_test::Query(http_.last().url, "d")), path, std::move(extra)));
        Step(2);
    }
};

// Ten machines fill one page exactly and add no empty second one. With 11 there are two pages, and
// the last holds 11 - 10 * 1 = 1 machine, number 11; with 25 there are three, and the last holds
// 5.
TEST_F(MachineHallTest, MachinesFillTenToAPageAndThePageTextsShowTwoDigits) {
    struct Case {
        int machines;
        int pages;
        const char* allPages;
    };
    for (const Case& c : std::vector<Case>{{10, 1, "/ 01"}, {11, 2, "/ 02"}, {25, 3, "/ 03"}}) {
        SCOPED_TRACE(c.machines);
        MachineList* list = BuildList();
        std::vector<std::pair<int, const char*>> machines;
        for (int n = 1; n <= c.machines; ++n) machines.push_back({n, "free"});
        ASSERT_TRUE(list->OnListAnswer(Machines(machines)));
        EXPECT_EQ(list->_pagesCount, c.pages);
        EXPECT_EQ(list->_allPagesText->text(), c.allPages);
        EXPECT_EQ(list->_currentPageText->text(), "01");
        EXPECT_EQ(list->PageMachines(c.pages - 1).size(), static_cast<size_t>(c.machines - 10 * (c.pages - 1)));
        // the last page's view hides the tiles beyond its machines
        MachineGroup* last = list->_machineGroups[static_cast<size_t>(c.pages - 1)].get();
        EXPECT_TRUE(last->sceneObject()->activeSelf());
        EXPECT_EQ(last->GetMachines()[0]->_machineNumber, 10 * (c.pages - 1) + 1);
        // Only a last page that is not full has tiles to hide; with ten machines the tenth tile is
        // in use, so the check is skipped.
        if (c.machines % 10) EXPECT_FALSE(last->GetMachines()[9]->sceneObject()->activeSelf());
        // The list is destroyed at once, so the next case does not build its own beside it.
        platform::Object::DestroyImmediate(list->sceneObject());
        Step();
    }
}

// Each case starts from a new list with 3, 5, 8 and 15 free and 12 taken, so the changes do not
// add up.
TEST_F(MachineHallTest, RealtimeChangesMoveMachinesInAndOutOfTheFreeList) {
    struct Case {
        const char* name;
        SlotMachines change;
        std::vector<int32_t> free;
        const char* statusOf5;
    };
    // Machine 12 must come back between 8 and 15, not at the end. The win carries the status
    // "playing", yet machine 5 stays "free": the third field decides whether a change touches the
    // lists. Machine 99 is not added, although it is reported free.
    const std::vector<Case> cases = {
        {"a machine taken leaves the free list", {3, "playing", "playing", "u2", ""}, {5, 8, 15}, "free"},
        {"a machine already taken changes only the full list",
         {5, "playing", "playing", "u2", ""},
         {3, 8, 15},
         "playing"},
        {"a machine left goes in by its number", {12, "free", "out", "", ""}, {3, 5, 8, 12, 15}, "free"},
        {"a reservation stays in the free list", {5, "reserve", "playing", "u2", ""}, {3, 5, 8, 15}, "reserve"},
        {"a machine the room does not hold changes nothing", {99, "free", "out", "", ""}, {3, 5, 8, 15}, "free"},
        {"a win changes no list", {5, "playing", "win", "u2", ""}, {3, 5, 8, 15}, "free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MachineList* list = BuildList();
        ASSERT_TRUE(
            list->OnListAnswer(Machines({{3, "free"}, {5, "free"}, {8, "free"}, {12, "playing"}, {15, "free"}})));
        list->RealTimeSlotMachineValueChanged(c.change);
        EXPECT_EQ(Numbers(list->FreeMachine), c.free);
        // The 5 is a machine number, not a position. It is read from the full list, which still
        // holds the machine once it has left the free list.
        EXPECT_EQ(list->GetMachine(5)->Status, c.statusOf5);
        platform::Object::DestroyImmediate(list->sceneObject());
        Step();
    }
}

// Of 25 machines, 20 to 25 are free. IsAllMachine(false) shows the free ones, and changes that
// arrive in this mode must show in Machine() without a new request.
TEST_F(MachineHallTest, AListThatShrinksUnderTheShownPageShowsItsLastPageAndFreeModeWithoutMachinesPrompts) {
    MachineList* list = BuildList();
    std::vector<std::pair<int, const char*>> machines;
    for (int n = 1; n <= 25; ++n) machines.push_back({n, n >= 20 ? "free" : "playing"});
    ASSERT_TRUE(list->OnListAnswer(Machines(machines)));
    list->IsAllMachine(false);
    EXPECT_EQ(Numbers(list->Machine()), (std::vector<int32_t>{20, 21, 22, 23, 24, 25}));
    EXPECT_TRUE(Alerts().empty());
    // six free machines: one page; five of them taken leave one
    for (int n = 20; n <= 24; ++n) list->RealTimeSlotMachineValueChanged({n, "playing", "playing", "u", ""});
    EXPECT_EQ(Numbers(list->Machine()), (std::vector<int32_t>{25}));
    list->IsAllMachine(true);
    // Pages count from 0 and their text from 1: page 2 of the three is shown as "03". Asking for
    // page 7 ends on the same last page instead of running past it.
    list->SetPageText(2);
    EXPECT_EQ(list->_currentPage, 2);
    list->SetPageText(7);  // beyond the last page
    EXPECT_EQ(list->_currentPageText->text(), "03");
    // Takes the last free machine, so the switch to free mode finds nothing to show and raises the
    // one prompt.
    list->RealTimeSlotMachineValueChanged({25, "playing", "playing", "u", ""});
    list->IsAllMachine(false);
    EXPECT_TRUE(list->Machine().empty());
    ASSERT_EQ(WindowManager::Instance()->promptPool.size(), 1u);
}

// One component goes through every way a change can end. A flag left set by any of them would drop
// the next change, and the request counts would show it.
TEST_F(MachineHallTest, TheChangeQueryAndItsUnderWayFlagWhateverEndsTheChange) {
    auto* object = platform::SceneObject::Create("MachineChange");
    scenes::BuildRpcRequester(*object);
    auto* change = object->AddComponent<MachineChange>();
    change->_rpcRequester = object->GetComponent<RpcRequester>();
    std::vector<std::string> confirmations;
    change->_OnOpenComfirmPanel.AddListener([&](const std::string& s) { confirmations.push_back(s); });
    PlayerProxy::Instance()->GetPlayerMachineInfo().Room = 2;

    // any machine: no confirmation, no number
    change->Change(-1);
    // The steps let a change get as far as it can before the requests are counted; a change that
    // needs a confirmation stops there without sending.
    Step();
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_NE(http_.last().url.find("/api/slotMac/changeMac?gameId=9001&room=2&"), std::string::npos);
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), Json::object());
    EXPECT_TRUE(change->IsChanging());
    change->Change(-1);  // dropped while one runs
    Step();
    EXPECT_EQ(http_.count(), 1u);
    // A refusal must free the change just as a success does.
    http_.Answer(200, rpc_test::Envelope("201.004", std::stoll(rpc_test::Query(http_.last().url, "d")),
                                         MachineChange::kChangePath));
    Step(2);
    EXPECT_FALSE(change->IsChanging());

    // a group sends only the group, after its confirmation names the island
    change->SpecifyChange("0/9001/2/9001_2_3");
    Step();
    // The one confirmation belongs to the group: the two Change(-1) calls before it asked for
    // none. The request count stays at 1 until CallChangeOK(true) lets the change go.
    EXPECT_EQ(confirmations.size(), 1u);
    EXPECT_EQ(http_.count(), 1u);
    change->CallChangeOK(true);
    Step();
    ASSERT_EQ(http_.count(), 2u);
    // The root also names number 0, game 9001 and room 2, but with a group present none of them is
    // sent.
    EXPECT_NE(http_.last().url.find("changeMac?group=9001_2_3&"), std::string::npos);
    http_.Answer(200, rpc_test::Envelope("201.004", std::stoll(rpc_test::Query(http_.last().url, "d")),
                                         MachineChange::kChangePath));
    Step(2);

    // declining, a root of fewer than four fields and a refusal during a scene load change nothing
    // and leave the next change free to go
    change->Change(9);
    Step();
    // Declining has to end the waiting change as well, or it would hold the flag for good.
    change->CallChangeOK(false);
    Step();
    EXPECT_FALSE(change->IsChanging());
    change->SpecifyChange("9/9001/2");
    Step();
    EXPECT_FALSE(change->IsChanging());
    auto* cuter = platform::SceneObject::Create("ShortCuter")->AddComponent<ShortCuter>();
    // Stands for a scene load under way, during which a change is refused.
    cuter->_isRunningShortCuter = true;
    change->Change(-1);
    Step();
    EXPECT_FALSE(change->IsChanging());
    cuter->_isRunningShortCuter = false;
    // None of the three attempts sent anything; the change that follows is sent, which proves that
    // none of them left the flag set.
    EXPECT_EQ(http_.count(), 2u);
    change->Change(-1);
    Step();
    EXPECT_EQ(http_.count(), 3u);
}

// The answer is handed over directly, so no requester is set. The player moves from game 9001 to
// 9006, and the scene name comes from the game table, not from the answer.
TEST_F(MachineHallTest, TheChangeAnswerWritesTheNewMachineAndNamesItsScene) {
    // The record must be in the scene before the answer is handled, as the new machine is written
    // into it.
    SlotMachineProxy* machine = platform::SceneObject::Create("SlotMachineProxy")->AddComponent<SlotMachineProxy>();
    auto* object = platform::SceneObject::Create("MachineChange");
    scenes::BuildRpcRequester(*object);
    auto* change = object->AddComponent<MachineChange>();
    auto games = std::make_shared<GameNameParameter>();
    GameNameParameterInformation dart;
    dart.GameId = "9006";
    dart.BundleName = "SampleDartGame";
    games->_GameNameParameterInformation.push_back(dart);
    change->_GameNameParameter = games;
    std::vector<std::string> scenes;
    change->_enteringFromGame.AddListener([&](const std::string& s) { scenes.push_back(s); });
    // A null group has to be read as an empty one, and five billion diamonds do not fit 32 bits.
    const Json slotMac = {
        {"gameId", "9006"},   {"room", 1}, {"number", 12}, {"groupId", nullptr}, {"jpDiamonds", 5'000'000'000},
        {"jpDiamondsBase", 7}};
    EXPECT_TRUE(change->OnChangeAnswer(
        {{"slotMac", slotMac}, {"gameEndPoint", "https://game.test"}, {"payTable", Json::array()}}));
    EXPECT_EQ(scenes, std::vector<std::string>{"SampleDartGame"});
    EXPECT_EQ(machine->PlayerSlotMacGroup(), "");
    EXPECT_EQ(machine->SlotMachineData().slotMacNumber, 12);
    EXPECT_EQ(machine->DiamondJackpotData().jpDiamonds, 5'000'000'000);
    EXPECT_EQ(PlayerProxy::Instance()->BetLevel(), 1);
    // The answer leaves out "showFreeSpinBook", which counts as false.
    EXPECT_FALSE(PlayerProxy::Instance()->ShowFreeSpinBook());
    // an answer without the machine's number seats nobody
    EXPECT_FALSE(change->OnChangeAnswer(
        {{"slotMac", {{"gameId", "9006"}, {"room", 1}}}, {"gameEndPoint", "https://game.test"}}));
    // Still one scene: the second answer raised no entering event.
    EXPECT_EQ(scenes.size(), 1u);
}

// The second call for machine 7 sends nothing, because its answer is already held. NeedReload
// makes the same machine ask again.
TEST_F(MachineHallTest, ThePagesAskOncePerMachineUntilAReloadIsAsked) {
    auto* object = platform::SceneObject::Create("BigWins");
    scenes::BuildRpcRequester(*object);
    auto* bigWins = object->AddComponent<MachineBigWinList>();
    bigWins->_rpcRequester = object->GetComponent<RpcRequester>();
    auto* row = object->CreateChild("Row0")->AddComponent<MachineBigWinItem>();
    // One row for the one log entry of the answer; the row is shown once it has been filled.
    bigWins->_machineBigWinItems.emplace_back(row);
    std::vector<int32_t> totals;
    bigWins->_settingTotalBigWinCountEvent.AddListener([&](int32_t n) { totals.push_back(n); });
    bigWins->GetBigWin(7);
    EXPECT_NE(http_.last().url.find("/api/slotMac/bigWinList?gameId=9001&room=0&slotMacNumber=7&"), std::string::npos);
    Answer(MachineBigWinList::kPath, {{"totalBigWin", 3}, {"log", {{{"winType", "megaWin"}, {"spinCount", 40}}}}});
    EXPECT_TRUE(row->sceneObject()->activeSelf());
    EXPECT_EQ(row->_bigWinLog.SpinCount, 40);
    bigWins->GetBigWin(7);
    EXPECT_EQ(http_.count(), 1u);
    bigWins->NeedReload = true;
    bigWins->GetBigWin(7);
    EXPECT_EQ(http_.count(), 2u);
    // The total is raised by an answer. The repeated call raised none, and the reload has not been
    // answered yet.
    EXPECT_EQ(totals, std::vector<int32_t>{3});
}

TEST_F(MachineHallTest, TheWinRateBandsAndItsLockedAndMalformedAnswers) {
    auto* object = platform::SceneObject::Create("WinRate");
    scenes::BuildRpcRequester(*object);
    auto* rate = object->AddComponent<MachineWinRate>();
    rate->_rpcRequester = object->GetComponent<RpcRequester>();
    rate->_startPercent = 70;
    struct Case {
        float v, y;
    };
    // A band may lie below 0 or above 1: 0.35 gives -0.05 and 12 gives 1.1.
    for (const Case& c : std::vector<Case>{{0.35f, -0.05f}, {1.0f, 0.3f}, {1.8f, 0.86f}, {2.5f, 0.9125f}, {12, 1.1f}}) {
        SCOPED_TRACE(c.v);
        EXPECT_NEAR(rate->BandHeight(c.v), c.y, 1e-5);
    }
    // The point on the screen is capped where the band is not: for 12 it stays at 0.96 of the
    // height, so the line does not leave the graph.
    EXPECT_FLOAT_EQ(rate->ScreenPoint(0, 12, 100, 200).y, 0.96f * 200);
    // Point 5 on a width of 100 lies at 25, which is 5 units a point, or 20 points to the full
    // width.
    EXPECT_FLOAT_EQ(rate->ScreenPoint(5, 0.35f, 100, 200).x, 25);

    std::vector<bool> locks;
    rate->_OnLockEvent.AddListener([&](bool b) { locks.push_back(b); });
    Json values = Json::array();
    // The values come as numbers and as text in turn, and both must be read. All 25 are kept as
    // data, but only 20 become points of the graph.
    for (int i = 0; i < 25; ++i) values.push_back(i % 2 ? Json("1.25") : Json(0.9));
    rate->OnAnswer({{"data", values}});
    EXPECT_EQ(rate->_ratePoints.size(), 20u);
    // The first value could be read, yet it is not taken over: an answer replaces the data whole
    // or not at all, so 25 values remain.
    rate->OnAnswer({{"data", {1.0, "many"}}});  // a value of the wrong shape keeps the graph
    EXPECT_EQ(rate->_rateData.size(), 25u);
    rate->OnError(MachineWinRate::kLockedCode);
    rate->OnError("500");
    // Four calls raise two lock events. The malformed answer and the code "500" leave the lock as
    // it was.
    EXPECT_EQ(locks, (std::vector<bool>{false, true}));
}

// The greeting picture is the one the share service cuts from the screen.
TEST_F(MachineHallTest, TheGreetingPictureIsTheShareServicesCapture) {
    auto* share = platform::SceneObject::Create("PhotoShareProxy")->AddComponent<PhotoShareProxy>();
    auto* upload = platform::SceneObject::Create("Upload")->AddComponent<MachineUploadGreetings>();
    Step();
    int took = 0;
    upload->_tookPhoto.AddListener([&] { ++took; });
    // Kept to prove below that a new picture was taken and the old one not merely handed on.
    const std::shared_ptr<platform::Picture> before = share->Texture();
    // Starts the capture, which then waits for StartScreenShot; however many frames pass before
    // that, no photo is reported.
    upload->JackpotSnapShot();
    Step(2);
    EXPECT_EQ(took, 0);  // not before the scene is ready for it
    upload->StartScreenShot = true;
    Step(3);
    EXPECT_EQ(took, 1);
    ASSERT_NE(upload->_texture, nullptr);
    EXPECT_NE(upload->_texture, before);
    // Compares the pointers: the upload holds the share service's own picture, not a copy of it.
    EXPECT_EQ(upload->_texture, share->Texture());
}

// The rows run on one component and build on each other, and "prepared" counts over all of them.
// 499 falls short and 500 is enough. After the jackpot one snapshot by score is skipped, even at
// 900 times, and the next one at 900 counts again.
TEST_F(MachineHallTest, AGreetingPictureIsDueFromFiveHundredTimesTheBetButNotRightAfterAJackpot) {
    auto* upload = platform::SceneObject::Create("Upload")->AddComponent<MachineUploadGreetings>();
    int prepared = 0;
    upload->_prepareTakePhoto.AddListener([&] { ++prepared; });
    // Inside this test the name hides the fixture's Step(), so the scene cannot be stepped here by
    // that plain name.
    struct Step {
        const char* what;
        double times;
        bool jackpot;
        int prepared;
    };
    const std::vector<Step> steps = {{"499 times", 499, false, 0},
                                     {"500 times", 500, false, 1},
                                     {"a jackpot", 0, true, 2},
                                     {"after it", 900, false, 2},
                                     {"again", 900, false, 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.jackpot) {
            upload->JackpotSnapShot();
        } else {
            upload->CheckScoreTimes(s.times);
            upload->ScoreTimesSnapShot();
        }
        EXPECT_EQ(prepared, s.prepared);
    }
    // the upload is a 256 x 128 JPEG whatever the screen's size
    auto screen = platform::Picture::Create("screen", 1280, 720);
    const std::string snapshot = upload->SnapshotOf(*screen);
    const std::string prefix = "data:image/jpeg;base64,";
    // The search from position 0 matches only at the very start, so cutting off the prefix below
    // leaves pure base64.
    ASSERT_EQ(snapshot.rfind(prefix, 0), 0u);
    const std::string bytes = platform::FromBase64(snapshot.substr(prefix.size()));
    // The span only points into "bytes", so that string has to live until the decoding is done.
    auto decoded = platform::Picture::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 256);
    EXPECT_EQ(decoded->height(), 128);
}

// "current" is the last field of the player's group, 2 in "9006_0_2", while the game id is that of
// the player state, 9001, and not the 9006 of the group.
TEST_F(MachineHallTest, TheIslandQueryPagesFromTheFirstOrLastIslandShownUntilTheSwitch) {
    auto* machine = platform::SceneObject::Create("SlotMachineProxy")->AddComponent<SlotMachineProxy>();
    machine->PlayerSlotMacGroup("9006_0_2");
    auto* panel = platform::SceneObject::Create("Islands")->AddComponent<SelectIslandPanel>();
    EXPECT_EQ(panel->ListQuery(""), (Json{{"room", 0}, {"gameId", "9001"}, {"current", 2}, {"showEmpty", "0"}}));
    panel->_FirstIslandNumber = 4;
    panel->_LastIslandNumber = 6;
    // The next page skips from the last island shown, 6, and the previous one from the first, 4.
    // The first query has no "skip", as no island has been shown yet.
    EXPECT_EQ(panel->ListQuery("next")["skip"], 6);
    EXPECT_EQ(panel->ListQuery("pre")["skip"], 4);
    // Changing whether empty islands are listed makes the old positions useless, so the next query
    // has to start without them in either direction.
    panel->SwitchEmptySetting();
    EXPECT_EQ(panel->ShowEmpty(), "1");
    EXPECT_FALSE(panel->ListQuery("next").contains("skip"));
    EXPECT_FALSE(panel->ListQuery("pre").contains("skip"));
}

}  // namespace
