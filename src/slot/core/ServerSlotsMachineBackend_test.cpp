/*
 * Runs the server spin backend in a scene built by hand: a five-column, three-row machine, the
 * engine parser, the event hub and a fake HTTP layer that keeps requests until a test answers
 * them. A typical test spins, reads the request that went out, answers or fails it, steps the
 * routines and then compares what the listeners collected with the player's credit. A refused or
 * unusable spin shows as a raised error count, an empty list of answers and unchanged credit. The
 * backend takes one request at a time, so a test has to finish a spin before it starts the next.
 */
#include "slot/core/ServerSlotsMachineBackend.h"

#include <gtest/gtest.h>

#include "foundation/assets/GameNameParameter.h"
#include "hall/MachineEntry.h"
#include "net/http/RpcTestKit.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GlixPlusModuleProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Reel.h"
#include "social/FreeSpinBoxProxy.h"

namespace {

using platform::Json;

// The dialog checks compare against these texts word for word; "a139" is the one shown when the
// gamble is refused, and "noNetWork" also appears behind the code in brackets when an error code
// has no dialog of its own.
constexpr const char* kBackendTestTexts = R"({
    "ok": "OK", "noNetWork": "No network", "sleepTooLong": "Slept too long",
    "moneyBagAssetNotEnough": "Not enough coins", "a139": "No gamble"})";

// A reel object for the 5 × 3 test machine: strip position p shows number p mod 10 + 1.
Json BackendTestReel() {
    // Fifteen entries are five columns times three rows. The per-cell lists of a reel object need
    // this length, and the tests on unfit data shorten one list at a time to have the answer
    // refused.
    Json window = Json::array();
    for (int i = 0; i < 15; ++i) window.push_back(i % 10 + 1);
    Json scheme = Json::array();
    for (int i = 0; i < 15; ++i) scheme.push_back(64);
    Json attach = Json::array();
    // Cells are listed row by row here, so index = row * 5 + column, and index 1 is row 0, column
    // 1. The machine's response counts column by column instead, which moves this entry to index
    // 3.
    for (int i = 0; i < 15; ++i) attach.push_back(i == 1 ? 3 : 0);  // row 0, column 1
    // Start and stop positions differ from column to column and from each other, so a swapped
    // column or a start taken for a stop shows up in the reel checks. All of them lie below the
    // strip length of 40.
    return Json{{"start_pos", {5, 6, 7, 8, 9}},
                {"stop_pos", {1, 2, 3, 4, 5}},
                {"index", {0, 1, 2, 3, 4}},
                {"mode", {0, 0, 0, 0, 0}},
                {"reel_length", {40, 40, 40, 40, 40}},
                {"symbol", window},
                {"attach", attach},
                {"symbol_top", {1, 2, 3, 4, 5}},
                {"symbol_bot", {1, 2, 3, 4, 5}},
                {"script", Json::array({Json{{"bet_lines", 5},
                                             {"bet_per_line", 2},
                                             {"id", 0},
                                             {"multi", 1},
                                             {"sp", Json::object()},
                                             {"scheme", scheme},
                                             {"symbol", window},
                                             {"prize", Json{{"line", Json::array()}}}}})}};
}

// The request scene with a slot machine on the server backend: the 5 × 3 machine of five reels, its
// engine service, pay table (room 0: 10, 20, 50), game state, the event hub with the spin requester and a
// machine entry; the player sits at machine 7 of room 0 with 1000 chips and 50 gold.
class ServerBackendTest : public rpc_test::RpcFixture {
  protected:
    // The base SetUp has to come first: machine and backend are null until Build has run, and the
    // listeners below are added to them.
    void SetUp() override {
        RpcFixture::SetUp();
        Mgl::I18n::reInit();
        Mgl::I18n::InitConfig(kBackendTestTexts);
        SignIn();
        PlayerProxy* player = PlayerProxy::Instance();
        player->GetPlayerMachineInfo().GameId = "9001";
        player->GetPlayerMachineInfo().Room = 0;
        player->GetPlayerMachineInfo().Number = 7;
        // The level is a zero-based index into the room's bets {10, 20, 50}, so level 1 gives the
        // bet of 20 that the bodies and debits are checked against.
        player->ChildBetLevel(1);
        // Chips and gold together make the credit of 1050 that the tests expect after a spin
        // without debit; one paid spin leaves 1030.
        player->Chip(1000);
        player->Gold(50);
        player->GameEndPoint("https://game.test");
        machine->_SlotModule_OnSpin.AddListener(
            [this](std::shared_ptr<SlotModule::SlotModule_SlotsResponse> r) { answered.push_back(std::move(r)); });
        // On an API error the machine is not answered, so one spin raises either this counter or
        // the list of answers, not both.
        backend->_APIError.AddListener([this] { ++apiErrors; });
        backend->_APIResultBackend.AddListener([this](const Json& a) { wholeAnswers.push_back(a); });
    }

    void Build() override {
        RpcFixture::Build();
        auto* engineObject = platform::SceneObject::Create("Engine");
        engine = engineObject->AddComponent<RandEngineProxy>();
        engine->_GameSlotType = SlotModule::SlotType::MainGame;
        // The machine below gets these same two parameter objects, so the parser and the reels
        // agree on the window size and the symbol ranks.
        engine->_SlotModule_SlotsMachineParameter = slot_test::FiveByThree();
        engine->_SymbolRankParameter = slot_test::NumberTable();
        auto payTable = std::make_shared<SlotModule::SlotModule_PayTableParameter>();
        payTable->Bets({BetArray{{10, 20, 50}}});
        engine->_Parameter = payTable;
        platform::SceneObject::Create("PayTable")->AddComponent<PayTable>();

        auto* machineObject = platform::SceneObject::Create("Machine");
        for (int r = 0; r < 5; ++r)
            machineObject->CreateChild("Reel" + std::to_string(r))->AddComponent<SlotModule_Reel>();
        machine = machineObject->AddComponent<SlotsMachine>();
        machine->_BackendType = BackendType::Server;
        machine->_SlotModule_SlotMachineParameter = engine->_SlotModule_SlotsMachineParameter;
        machine->_SlotModule_SymbolRankParameter = engine->_SymbolRankParameter;
        backend = machineObject->AddComponent<ServerSlotsMachineBackend>();
        // GetSpinAPI is overloaded, so the cast picks the version that takes a spin response. This
        // listener is what sends the request; without it a spin would start and nothing would go
        // out.
        backend->_CallAPIEvent.AddPersistentListener(
            backend,
            static_cast<void (ServerSlotsMachineBackend::*)(
                const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&)>(&ServerSlotsMachineBackend::GetSpinAPI));
        // Connects the parser's reel and entry events to the backend's setters. Without it the
        // strip positions of a parsed answer would not reach the backend, and the reels would have
        // nothing to take over.
        WireServerBackendToEngine(*engine, *backend);
        platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>();

        auto* hubObject = platform::SceneObject::Create("Hub");
        // The requester has to be on the hub object before the hub is given its pointer, because
        // that pointer is looked up on the same object.
        scenes::BuildRpcRequester(*hubObject);
        hub = hubObject->AddComponent<GlixPlusModuleProxy>();
        hub->_RpcRequester = hubObject->GetComponent<RpcRequester>();

        auto* entryObject = platform::SceneObject::Create("MachineEntry");
        entry = entryObject->AddComponent<MachineEntry>();
        auto games = std::make_shared<GameNameParameter>();
        // Lists a game other than the player's own 9001, so that an online status naming 9002 can
        // be turned into a scene to enter.
        GameNameParameterInformation other;
        other.GameId = "9002";
        other.BundleName = "OtherMainGame";
        games->_GameNameParameterInformation.push_back(other);
        entry->_GameNameParameter = games;
        entry->_enteringFromGame.AddListener([this](const std::string& scene) { enteredScenes.push_back(scene); });
    }

    // Answers the open spin request with that answer map (code "200" and its id added).
    void AnswerSpin(Json members) {
        const auto& sent = http_.sent().back();
        // The id is copied from the query of the open request, so the answer belongs to that
        // request and not to an earlier one.
        Json map{{"code", "200"},
                 {"p", "/api/game/play"},
                 {"d", std::stoll(rpc_test::Query(sent.url, "d"))},
                 {"message", ""},
                 {"data", Json::object()}};
        // Members replace defaults of the same name and otherwise join them at the top level, so
        // an empty object leaves a successful answer without result data.
        for (auto& [k, v] : members.items()) map[k] = v;
        http_.Answer(200, rpc_test::Envelope(map));
        // Gives the answer time to pass through the requester and the spin routine time to end, so
        // callers can check the outcome straight away.
        Step(2);
    }
    // The HTTP status stays 200; the refusal lies in the answer's own code. An online status,
    // where a case has one, travels in "data".
    void FailSpin(const std::string& code, Json data = Json::object()) {
        const auto& sent = http_.sent().back();
        Json map{{"code", code},
                 {"p", "/api/game/play"},
                 {"d", std::stoll(rpc_test::Query(sent.url, "d"))},
                 {"message", "refused"},
                 {"data", data}};
        http_.Answer(200, rpc_test::Envelope(map));
        Step(2);
    }
    // The single step lets the spin routine run far enough to send, so the request can be read
    // right after this call.
    void Spin() {
        machine->SlotModule_Spin();
        Step();
    }
    double Credit() const { return PlayerProxy::Instance()->PlayerScoreCredit(); }

  public:  // the case tables arrange through them
    // The case tables' lambdas run inside classes derived from this fixture but take a plain
    // ServerBackendTest&. C++ does not let a derived class reach protected members through such a
    // reference, so these have to be public.
    RandEngineProxy* engine = nullptr;
    SlotsMachine* machine = nullptr;
    ServerSlotsMachineBackend* backend = nullptr;
    GlixPlusModuleProxy* hub = nullptr;
    MachineEntry* entry = nullptr;
    std::vector<std::shared_ptr<SlotModule::SlotModule_SlotsResponse>> answered;
    std::vector<Json> wholeAnswers;
    std::vector<std::string> enteredScenes;
    int apiErrors = 0;
};

TEST_F(ServerBackendTest, ASpinGoesToTheGameServerAndItsAnswerPutsTheStripsOnTheReelsBeforeTheDebit) {
    Spin();
    ASSERT_EQ(http_.count(), 1u);
    const auto& sent = http_.last();
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test
    // that leaves the query free.
    EXPECT_EQ(sent.url.rfind("https://game.test/api/game/play?", 0), 0u) << sent.url;
    EXPECT_EQ(rpc_test::Query(sent.url, "type"), "gameSpin");
    EXPECT_EQ(rpc_test::Header(sent, "Authorization"), "Bearer game-1");
    EXPECT_TRUE(backend->IsBusy());

    // The chip value of 980 is the 1000 chips less the bet of 20. Taking the bet off once more
    // after it would leave 960 and fail the balance check below.
    AnswerSpin({{"spinData", {{"reel", BackendTestReel()}}}, {"playerData", {{"chip", 980}}}});
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(apiErrors, 0);
    EXPECT_FALSE(backend->IsBusy());
    ASSERT_EQ(wholeAnswers.size(), 1u);
    EXPECT_EQ(wholeAnswers[0]["playerData"]["chip"], 980);
    const auto& response = *answered[0];
    EXPECT_TRUE(response.IsInSloting);
    EXPECT_EQ(response.Bet, 20);
    ASSERT_EQ(response.SCRIPT_DATA_ST.size(), 1u);
    // the attachment at row 0, column 1 lands on reel 1, row 0
    ASSERT_EQ(response.JackpotPos.size(), 15u);
    // The index is column * 3 + row = 1 * 3 + 0 = 3. The expected value, also 3, is the attachment
    // number from the reel object and has nothing to do with the position.
    EXPECT_EQ(response.JackpotPos[3], 3);
    EXPECT_EQ(response.GetCurScheme().size(), 15u);
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        auto* reel = machine->SlotModule_Reels[static_cast<size_t>(r)].get();
        EXPECT_EQ(reel->ReelStartPos(), 5 + r);
        EXPECT_EQ(reel->ReelStopPos(), 1 + r);
        EXPECT_EQ(reel->ReelMaxRange(), 40);
    }
    EXPECT_EQ(PlayerProxy::Instance()->Chip(), 980);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 50);
}

TEST_F(ServerBackendTest, TheBodyCarriesTheMachineTheBetTheChoicesAndTheGameKindInOrder) {
    // The arrange step changes the scene before the spin; the body is the complete expected
    // request, so an extra key fails a case just as a missing one does.
    struct Case {
        const char* name;
        std::function<void(ServerBackendTest&)> arrange;
        Json body;
    };
    const std::vector<Case> cases = {
        {"plain main-game spin", [](ServerBackendTest&) {},
         Json{{"gameId", "9001"},
              {"room", 0},
              {"slotMacNumber", 7},
              {"bet", 20.0},
              {"hacker", false},
              {"clientGameType", "mg"}}},
        {"a choice of 0 is sent, -1 is not",
         [](ServerBackendTest& t) {
             // Zero is a real choice and only negative values are left out, so the expected body
             // has "selectType" but no "selectItem".
             t.backend->selectType(0);
             t.backend->selectItem(-1);
         },
         Json{{"gameId", "9001"},
              {"room", 0},
              {"slotMacNumber", 7},
              {"bet", 20.0},
              {"selectType", 0},
              {"hacker", false},
              {"clientGameType", "mg"}}},
        {"custom pairs follow and cannot replace the machine's keys or the forced-result switch",
         [](ServerBackendTest& t) {
             // Of the four pairs only "extra" gets through, placed between "hacker" and
             // "clientGameType"; the other three keep the values the backend computed.
             t.backend->_CustomInputData = Json{{"extra", 5}, {"hacker", true}, {"bet", 1}, {"clientGameType", "zz"}};
         },
         Json{{"gameId", "9001"},
              {"room", 0},
              {"slotMacNumber", 7},
              {"bet", 20.0},
              {"hacker", false},
              {"extra", 5},
              {"clientGameType", "mg"}}},
        {"a custom game kind replaces the computed one",
         [](ServerBackendTest& t) { t.backend->CustomGameType("pick"); },
         Json{{"gameId", "9001"},
              {"room", 0},
              {"slotMacNumber", 7},
              {"bet", 20.0},
              {"hacker", false},
              {"clientGameType", "pick"}}},
        {"a free-game scene that asks the server",
         [](ServerBackendTest& t) {
             // Both settings are needed: the free-game kind alone would replay stored results, and
             // the flag makes such spins ask the server, with "fg" as their game kind.
             t.engine->GameSlotType(SlotModule::SlotType::FreeGame);
             t.backend->InFreeGameCallAPI = true;
         },
         Json{{"gameId", "9001"},
              {"room", 0},
              {"slotMacNumber", 7},
              {"bet", 20.0},
              {"hacker", false},
              {"clientGameType", "fg"}}},
        {"a free-spin voucher in use",
         [](ServerBackendTest& t) {
             // The reset at the top of the loop does not undo the voucher, so this case has to
             // stay the last one in the table.
             auto* box = t.Find("StateServices")->AddComponent<FreeSpinBoxProxy>();
             box->SetFreeSpinBoxDataList(
                 Json::array({Json{{"room", 0}, {"gameId", "9001"}, {"bet", "20"}, {"remaining", 3}, {"total", 5}}}));
             // Room, game and bet name the same voucher as the list entry above. The bet is text
             // here and goes out as text inside "freeSpin", while the spin's own "bet" is a
             // number.
             FreeSpinPlayInfo info;
             info.roomType = 0;
             info.gameType = "9001";
             info.bet = "20";
             box->curUseFreeSpinInfo = info;
             box->isUseFreeSpin = true;
         },
         Json{{"gameId", "9001"},
              {"room", 0},
              {"slotMacNumber", 7},
              {"bet", 20.0},
              {"hacker", false},
              {"clientGameType", "mg"},
              {"freeSpin", {{"bet", "20"}, {"gameId", "9001"}, {"room", 0}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so choices, extra pairs and game kind go back to their
        // defaults before each case sets its own.
        backend->selectType(-1);
        backend->selectItem(-1);
        backend->_CustomInputData = Json::object();
        backend->CustomGameType("");
        backend->InFreeGameCallAPI = false;
        engine->GameSlotType(SlotModule::SlotType::MainGame);
        c.arrange(*this);
        size_t before = http_.count();
        machine->SlotModule_Spin();
        Step();
        ASSERT_EQ(http_.count(), before + 1);
        // Comparing the dumped text rather than the parsed values makes the order of the keys
        // count.
        EXPECT_EQ(rpc_test::JsonBody(http_.last()).dump(), c.body.dump());
        // Ends the spin. Left open, it would keep the backend busy and the next case's spin would
        // be ignored.
        AnswerSpin({});
    }
#ifdef GLIX_TESTER_TOOLS
    // tester builds alone send the tester's input
    backend->_CustomHackerInputData = "win";
    Spin();
    EXPECT_EQ(rpc_test::JsonBody(http_.last())["debug"], "win");
#endif
}

TEST_F(ServerBackendTest, ErrorCodesShowTheirDialogEndTheSpinWithoutDebitAndLeaveTheBackendFree) {
    struct Case {
        const char* name;
        std::string code;
        Json data;
        std::string alert;  // "" for no dialog
        std::string entered;
    };
    // The online status is looked at before the code: 999.002 has no dialog of its own, yet with
    // "lobby" it shows the slept-too-long text. In "9002_1_3" the game id is the part before the
    // first underscore, which leads to OtherMainGame without a dialog. A null status falls back to
    // the code's dialog.
    const std::vector<Case> cases = {
        {"not enough coins on the server", "202.001", Json::object(), "Not enough coins", ""},
        {"network: restart", "202.003", Json::object(), "No network", ""},
        {"slept too long: to the lobby", "202.004", Json::object(), "Slept too long", ""},
        {"any other code", "999.001", Json::object(), "[999.001] : No network", ""},
        {"the server has the player in the lobby", "999.002", Json{{"onlineStatus", "lobby"}}, "Slept too long", ""},
        {"the server has the player at another game", "999.003", Json{{"onlineStatus", "9002_1_3"}}, "",
         "OtherMainGame"},
        {"a null online status counts as none", "202.001", Json{{"onlineStatus", nullptr}}, "Not enough coins", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialogs of the previous case are closed, with a step for that to take effect, so the
        // count of one below covers this case alone.
        WindowManager::Instance()->CloseAllAlert();
        Step();
        enteredScenes.clear();
        int errorsBefore = apiErrors;
        Spin();
        FailSpin(c.code, c.data);
        EXPECT_EQ(apiErrors, errorsBefore + 1);
        EXPECT_TRUE(answered.empty());
        EXPECT_EQ(Credit(), 1050);
        EXPECT_FALSE(backend->IsBusy());
        if (c.alert.empty()) {
            EXPECT_TRUE(Alerts().empty());
        } else {
            ASSERT_EQ(Alerts().size(), 1u);
            EXPECT_EQ(Content(Alerts().back()), c.alert);
        }
        EXPECT_EQ(enteredScenes, c.entered.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.entered});
    }
    // the next spin goes
    size_t before = http_.count();
    // A backend still held by one of the failed spins would ignore this one and the request count
    // would not move.
    Spin();
    EXPECT_EQ(http_.count(), before + 1);
}

TEST_F(ServerBackendTest, ResultDataThatDoesNotParseOrFitTheMachineEndsTheSpinWithoutDebit) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
    };
    const std::vector<Case> cases = {
        {"a reel without its script", [](Json& reel) { reel.erase("script"); }},
        {"a window of the wrong size",
         [](Json& reel) {
             // This is the window inside the script entry, not the reel's own "symbol" list, which
             // keeps its fifteen cells.
             reel["script"][0]["symbol"] = Json::array({1, 2, 3});
         }},
        {"flags of the wrong size", [](Json& reel) { reel["script"][0]["scheme"] = Json::array({64}); }},
        {"a strip set the machine does not have",
         [](Json& reel) {
             // Only the last column names an unknown strip set; one bad column is enough to refuse
             // the whole answer.
             reel["index"] = Json::array({0, 1, 2, 3, 9});
         }},
        {"a stop position past the strip",
         [](Json& reel) {
             // The strips are 40 long according to "reel_length", so 400 in the last column lies
             // outside.
             reel["stop_pos"] = Json::array({1, 2, 3, 4, 400});
         }},
        {"fewer columns than the window",
         [](Json& reel) {
             // Two start positions face five columns, while the stop positions are still complete.
             reel["start_pos"] = Json::array({1, 2});
         }},
        {"attachments of the wrong size",
         [](Json& reel) {
             reel["attach"] = Json::array({1, 2, 3});
         }},
        {"a reel that is no object", [](Json& reel) { reel = Json::array({1}); }},
        {"a number beyond 32 bits", [](Json& reel) { reel["stop_pos"][0] = 1LL << 40; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int errorsBefore = apiErrors;
        // A fresh reel object per case keeps the damage of one case out of the next.
        Json reel = BackendTestReel();
        c.change(reel);
        Spin();
        // The answer carries the success code 200, so the refusal comes from the backend's own
        // checks of the result data and not from the error codes.
        AnswerSpin({{"spinData", {{"reel", reel}}}});
        EXPECT_EQ(apiErrors, errorsBefore + 1);
        EXPECT_TRUE(answered.empty());
        EXPECT_EQ(Credit(), 1050);
        EXPECT_FALSE(backend->IsBusy());
    }
    // a title's own reading that refuses the answer ends the spin the same way, even on good result data
    std::vector<Json> read;
    // The hook gets the whole answer, which is why "spinData" can be found in it. It holds a
    // reference to the local list, so that list has to live as long as the hook is set.
    backend->_TitleAnswer = [&read](const Json& answer) {
        read.push_back(answer);
        return false;
    };
    Spin();
    AnswerSpin({{"spinData", {{"reel", BackendTestReel()}}}});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0].contains("spinData"));
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(Credit(), 1050);
    EXPECT_FALSE(backend->IsBusy());
    // Replaces the refusing hook; with that one still set, the next spin would end in an error
    // too.
    backend->_TitleAnswer = [](const Json&) { return true; };
    // an answer without result data still completes the spin, with no entries
    Spin();
    // Missing result data is accepted where damaged data is refused: the spin completes, the bet
    // of 20 is taken (1050 to 1030), and no entries of earlier answers show up in the response.
    AnswerSpin({});
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_TRUE(answered[0]->SCRIPT_DATA_ST.empty());
    EXPECT_EQ(Credit(), 1030);
}

TEST_F(ServerBackendTest, ASpinWhileOneRunsSendsNothingAndARefusedSendEndsTheSpinAtOnce) {
    Spin();
    // Ignored without an error: the error count further down reaches only 1, and that one belongs
    // to the refused send.
    Spin();
    EXPECT_EQ(http_.count(), 1u);
    AnswerSpin({{"spinData", {{"reel", BackendTestReel()}}}});
    EXPECT_EQ(answered.size(), 1u);

    // the hub's requester carries another request: the spin is refused by it and ends with APIError
    ASSERT_TRUE(hub->RpcRequester()->Request(
        "/api/other", Json::object(), [](const Json&) {}, [](const ErrorInfo&) {}));
    // Counted after the other request was taken, so an unchanged number shows that the spin itself
    // sent nothing.
    size_t before = http_.count();
    Spin();
    Step(2);
    EXPECT_EQ(http_.count(), before);
    EXPECT_EQ(apiErrors, 1);
    EXPECT_FALSE(backend->IsBusy());
    EXPECT_EQ(answered.size(), 1u);

    // a machine that may not spin refuses at once
    machine->CanSpin(false);
    // Unlike a spin asked while one runs, which is dropped silently, a spin on a machine that may
    // not spin raises the API error.
    Spin();
    EXPECT_EQ(apiErrors, 2);
}

TEST_F(ServerBackendTest, ASpinAnswerThatDoesNotDecodeEndsTheSpinWithoutDebitAndLeavesTheBackendFree) {
    const double credit = Credit();
    Spin();
    ASSERT_EQ(http_.count(), 1u);
    // With neither callback coming, the spin can end only if the waiting routine notices that the
    // request is over. A wait for the callbacks alone would keep the backend busy for good.
    http_.Answer(200, "not an envelope");  // the request layer shows its alert and calls no callback
    Step(3);
    EXPECT_EQ(apiErrors, 1);
    EXPECT_FALSE(backend->IsBusy());
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(Credit(), credit);
    // the next spin goes out
    Spin();
    EXPECT_EQ(http_.count(), 2u);
}

TEST_F(ServerBackendTest, OneReelPerCellGetsTheColumnsPositionsLoweredRowByRowNeverBelowZero) {
    // fifteen reels of one cell each: the machine's reels are replaced by a column-per-cell set
    std::vector<platform::Ref<SlotModule_Reel>> cellReels;
    auto* extra = platform::SceneObject::Create("CellReels");
    for (int i = 0; i < 15; ++i)
        cellReels.emplace_back(extra->CreateChild("C" + std::to_string(i))->AddComponent<SlotModule_Reel>());
    // Fifteen reels against five columns of positions is what makes the backend give each cell a
    // reel of its own.
    machine->SlotModule_Reels = cellReels;
    // The setters are called directly here, in place of the parser's events, so no spin or answer
    // is needed.
    backend->ReelIndex({0, 1, 2, 3, 4});
    backend->ReelMode({0, 0, 0, 0, 0});
    backend->ReelStartPos({1, 5, 0, 2, 9});
    backend->ReelStopPos({3, 0, 1, 2, 7});
    // Strip lengths may be missing: the call below still succeeds with this list empty.
    backend->ReelMaxRange({});
    // Reel index is column * 3 + row, and each reel gets the column's position minus its row, held
    // at zero. Reel 5 is column 1, row 2: 5 - 2 = 3. Reel 2 is column 0, row 2: 1 - 2 would be -1
    // and becomes 0. Reel 14 is column 4, row 2: 9 - 2 = 7.
    ASSERT_TRUE(backend->GenerateWindowSymbolRanksFromReelRanks());
    EXPECT_EQ(cellReels[0]->ReelStartPos(), 1);
    EXPECT_EQ(cellReels[1]->ReelStartPos(), 0);
    EXPECT_EQ(cellReels[2]->ReelStartPos(), 0);
    EXPECT_EQ(cellReels[3]->ReelStopPos(), 0);
    EXPECT_EQ(cellReels[5]->ReelStartPos(), 3);
    EXPECT_EQ(cellReels[6]->ReelStopPos(), 1);
    EXPECT_EQ(cellReels[7]->ReelStopPos(), 0);
    EXPECT_EQ(cellReels[14]->ReelStartPos(), 7);
}

TEST_F(ServerBackendTest, TheGambleNeedsThePlatformsPermission) {
    // No permission function is bound yet, which counts as a refusal: a dialog appears and no
    // request goes out.
    backend->GetDoubleGameAPI();
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Content(Alerts().back()), "No gamble");
    EXPECT_EQ(http_.count(), 0u);

    backend->_CanDoubleGame = [] { return true; };
    // The gamble sends the choice even when it is -1, whereas a spin leaves out negative values.
    // Its body also has no bet and no game kind.
    backend->selectType(-1);
    backend->GetDoubleGameAPI();
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_EQ(rpc_test::Query(http_.last().url, "type"), "doubleGameSpin");
    EXPECT_EQ(
        rpc_test::JsonBody(http_.last()).dump(),
        (Json{{"gameId", "9001"}, {"room", 0}, {"slotMacNumber", 7}, {"selectType", -1}, {"hacker", false}}).dump());
    EXPECT_TRUE(backend->IsBusy());
    // The gamble and the spin share one busy state, so either of them blocks a spin.
    Spin();  // busy: nothing sent
    EXPECT_EQ(http_.count(), 1u);
    Json results;
    // The listener gets the content of "spinData" and not the whole answer, so "win" sits at the
    // top level of what it receives.
    backend->_DoubleGameAPIResult.AddListener([&](const Json& spin) { results = spin; });
    // The spin helper serves here as well, because it answers the latest request and the gamble
    // uses the same path.
    AnswerSpin({{"spinData", {{"win", 40}}}});
    EXPECT_EQ(results["win"], 40);
    EXPECT_FALSE(backend->IsBusy());
}

}  // namespace
