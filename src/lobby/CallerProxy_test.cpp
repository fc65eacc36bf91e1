/*
 * Checks how the router turns paths and command texts into events, pending commands and scene
 * loads. The fixture builds a scene with one router, whose listeners write the recorded events to
 * a log as text; the tests compare that log, the pending command and the active scene with
 * expected strings. The pending command is static, so it carries over from one scene, and one
 * test, to the next unless it is emptied.
 */
#include "lobby/CallerProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"
#include "services/realtime/FirebaseDatabaseProxy.h"

namespace {

// Holds the router of the scene loaded last and the log its listeners write to. The log belongs to
// the fixture, not to the scene, so entries of successive loads add up until a test clears log_.
class CallerProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        CallerProxy::_method.clear();
        for (const char* name : {"Boot", "ExitRoom"}) platform::SceneRegistry::Register(name, [](platform::Scene&) {});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Emptied after the engine has gone down, so that a command left pending during the
        // teardown does not reach the next test.
        CallerProxy::_method.clear();
    }

    // A scene of that name with the router at the lobby's or the game scenes' path, every event
    // recorded as "name" or "name:argument".
    CallerProxy* Load(const std::string& sceneName) {
        const bool lobby = sceneName == "Lobby";
        LoadScene(
            [this, lobby](platform::Scene&) {
                // The object names have to spell out kLobbyPath or kGamePath, since a command
                // finds its router by object path: Game with the child CallerProxy gives
                // "/Game/CallerProxy".
                platform::SceneObject* parent =
                    lobby ? platform::SceneObject::Create("Game")
                          : platform::SceneObject::Create("MGModuleManager")->CreateChild("MGProxy");
                router_ = parent->CreateChild("CallerProxy")->AddComponent<CallerProxy>();
                auto table = std::make_shared<GameNameParameter>();
                // Only 555 and 777 have a listed kind; an id missing here, such as 9001, is
                // expected at the slots event.
                table->_GameNameParameterInformation.push_back({.GameId = "555", .gameType = GameType::FishGame});
                table->_GameNameParameterInformation.push_back({.GameId = "777", .gameType = GameType::BetGame});
                router_->_GameNameParameter = table;
                auto tickets = std::make_shared<TicketGameParameter>();
                // "/ticketGame/luckywheel" is expected to raise the third text of this row; a name
                // without a row, such as nosuch, raises nothing.
                tickets->_TicketGameParameterInformations.push_back(
                    {"luckywheel", "wheel", "LuckyWheelBundle", "LuckyWheelInGame", nullptr});
                router_->_TicketGameParameter = tickets;
                Record(*router_);
            },
            sceneName);
        Step();
        return router_;
    }

    void Record(CallerProxy& r) {
        // The name is captured by value because the listeners run after Record has returned.
        auto plain = [this](Event<>& e, std::string name) { e.AddListener([this, name] { log_.push_back(name); }); };
        auto text = [this](StringEvent& e, std::string name) {
            e.AddListener([this, name](const std::string& v) { log_.push_back(name + ":" + v); });
        };
        plain(r._OnOpenLuckyWheel, "luckyWheel");
        text(r._OnOpenTicketGame, "ticketGame");
        text(r._OnOpenBuySpecial, "buySpecial");
        plain(r._OnOpenPiggyBank, "piggyBank");
        plain(r._OnOpenChatRoom, "chatRoom");
        text(r._OnBackLobbyOpenEvent, "backLobby");
        plain(r._OnOpenLobby, "openLobby");
        r._OnChangeHallType.AddListener([this](int32_t n) { log_.push_back("hall:" + std::to_string(n)); });
        r._OnAdOpen.AddListener(
            [this](const std::string& id, const std::string& os) { log_.push_back("ad:" + id + "," + os); });
        plain(r._OnOpenBox, "box");
        plain(r._OnOpenCompetition, "competition");
        plain(r._OnOpenLoudPublic, "loudPublic");
        text(r._OnGoToSlotsGame, "slots");
        text(r._OnGoToBetGame, "bet");
        text(r._OnGoToFishGame, "fish");
        plain(r._OnOpenMonopoly, "monopoly");
    }

    // Joins the entries with one space in the order they were raised, so a wrong order or a
    // repeated event shows up: "hall:2" then "box" reads "hall:2 box", and no event reads "".
    std::string Log() const {
        std::string all;
        for (const auto& e : log_) all += (all.empty() ? "" : " ") + e;
        return all;
    }
    static std::string ActiveScene() {
        platform::Scene* s = platform::SceneManager::GetActiveScene();
        return s ? s->name() : "";
    }

    CallerProxy* router_ = nullptr;
    std::vector<std::string> log_;
};

// Without a second "/" the whole path is the key, so "/adosType=x&id=1" does not shrink to "/ad".
// In "//x" the second slash is at index 1, which leaves "/".
TEST_F(CallerProxyTest, TheKeyOfAPathEndsBeforeItsSecondSlash) {
    struct Case {
        const char* path;
        const char* key;
    } cases[] = {{"/buyChip/vip", "/buyChip"}, {"/lobby", "/lobby"},
                 {"/lobby/2", "/lobby"},       {"/adosType=x&id=1", "/adosType=x&id=1"},
                 {"/game/1001/2", "/game"},    {"", ""},
                 {"noslash", "noslash"},       {"//x", "/"}};
    for (const auto& c : cases) EXPECT_EQ(CallerProxy::PathKey(c.path), c.key) << c.path;
}

// From a game scene a lobby action splits in two: openLobby is raised at once, and the action
// itself waits as a command text for the lobby's router. So "/lobby/2" gives "hall:2" in the
// lobby, but "openLobby" and a pending OnChangeHallType(2) in SampleMainGame. A room that is no
// whole number ("2x", " 2") or an argument holding characters of the command syntax, such as ")",
// leaves neither an event nor a pending command.
TEST_F(CallerProxyTest, EachKeyRaisesItsEventInTheLobbyAndDefersLobbyActionsFromAGame) {
    const std::string lobbyRouter = "/Game/CallerProxy/CallerProxy.";
    struct Case {
        const char* scene;
        const char* path;
        const char* events;
        std::string pending;
    };
    const std::vector<Case> cases = {
        {"Lobby", "/buyChip/gem", "buySpecial:gem", ""},
        {"Lobby", "/buyChip/anything", "buySpecial:event", ""},
        {"Lobby", "/buyChip/limit", "buySpecial:limit", ""},
        {"Lobby", "/package", "buySpecial:limit", ""},
        {"Lobby", "/lobby", "openLobby", ""},
        {"Lobby", "/lobby/2", "hall:2", ""},
        {"Lobby", "/lobby/2x", "", ""},
        {"Lobby", "/lobby/ 2", "", ""},
        {"SampleMainGame", "/lobby/2", "openLobby", lobbyRouter + "OnChangeHallType(2)"},
        {"SampleMainGame", "/lobby/2)&/Game/CallerProxy/CallerProxy.OpenBox(", "", ""},
        {"SampleMainGame", "/lobby/alert", "openLobby", lobbyRouter + "WindowAlert(a0511)"},
        {"Lobby", "/bingo", "backLobby:mission", ""},
        {"SampleMainGame", "/bingo", "openLobby", lobbyRouter + "BackLobbyOpenEvent(backlobbymission)"},
        {"Lobby", "/backlobby/property", "backLobby:property", ""},
        {"Lobby", "/backlobby/other", "backLobby:event", ""},
        {"Lobby", "/chatroom", "chatRoom", ""},
        {"Lobby", "/piggyBank", "piggyBank", ""},
        {"Lobby", "/box", "box", ""},
        {"Lobby", "/competition", "competition", ""},
        {"SampleMainGame", "/competition", "openLobby", lobbyRouter + "OpenCompetition()"},
        {"Lobby", "/loudPublic", "loudPublic", ""},
        {"SampleMainGame", "/loudPublic", "openLobby", lobbyRouter + "OnOpenLoudPublic()"},
        {"Lobby", "/monopoly", "monopoly", ""},
        {"SampleMainGame", "/monopoly", "openLobby", lobbyRouter + "OpenMonopoly()"},
        {"Lobby", "/ad/osType=android&id=77", "ad:77,android", ""},
        {"Lobby", "/ad/osType=and)roid&id=77", "", ""},
        {"Lobby", "/ad/osType=android&id=7/7", "", ""},
        {"Lobby", "/game/9001", "slots:9001", ""},
        {"Lobby", "/game/4242/3", "slots:4242/3", ""},
        {"Lobby", "/game/555/2/t9", "fish:555/2/t9", ""},
        {"SampleMainGame", "/game/777", "bet:777", ""},
        {"Lobby", "/luckywheel", "luckyWheel", ""},
        {"LuckyWheel", "/ticketGame/luckywheel", "ticketGame:LuckyWheelBundle", ""},
        {"Lobby", "/ticketGame/nosuch", "", ""},
        {"Lobby", "/buy/", "", ""},
        {"Lobby", "/buy/pack-only", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.path);
        // Each row starts without a pending command, because new text is added to what already
        // waits and the static outlives the load below.
        CallerProxy::_method.clear();
        log_.clear();
        Load(c.scene)->Analysis(c.path);
        EXPECT_EQ(Log(), c.events);
        EXPECT_EQ(CallerProxy::_method, c.pending);
        EXPECT_EQ(ActiveScene(), c.scene);
    }
}

// Keys match by exact case, so "/Lobby" is as unknown as "/nosuch". The scene load takes effect
// with the step after Analysis, so the active scene is read only then.
TEST_F(CallerProxyTest, UnknownKeysTheRootAndTheEmptyPathRestartAtBootAndExitroomLoadsTheErrorScene) {
    for (const char* path : {"", "/", "/nosuch", "/adosType=android&id=77", "/Lobby"}) {
        SCOPED_TRACE(path);
        Load("Lobby")->Analysis(path);
        Step();
        EXPECT_EQ(ActiveScene(), "Boot");
    }
    Load("Lobby")->Analysis("/exitroom");
    Step();
    EXPECT_EQ(ActiveScene(), "ExitRoom");
}

TEST_F(CallerProxyTest, ARestartReleasesTheRealtimeDatabaseServicesFirst) {
    CallerProxy* r = Load("Lobby");
    platform::SceneObject::Create("ChatRoomDataBaseProxy")->AddComponent<ChatRoomDataBaseProxy>();
    platform::SceneObject::Create("FirebaseDatabaseProxy")->AddComponent<FirebaseDatabaseProxy>();
    Step();
    // Both services must exist before the restart, or the checks after it would pass without
    // anything having been released.
    ASSERT_TRUE(ChatRoomDataBaseProxy::IsExist());
    ASSERT_TRUE(FirebaseDatabaseProxy::IsExist());
    r->Analysis("/");
    Step();
    EXPECT_EQ(ActiveScene(), "Boot");
    // the database connection outlives scene loads: only its release ends it
    EXPECT_FALSE(FirebaseDatabaseProxy::IsExist());
    EXPECT_FALSE(ChatRoomDataBaseProxy::IsExist());
}

// A wrong number of arguments logs the length error; the right number with one that does not
// convert, such as "three", is dropped without it. The other rows without events fail on the
// operation's name, the component, the object path or the missing parentheses. The game scenes'
// path finds nothing here, as this scene has only the lobby's router.
TEST_F(CallerProxyTest, CommandsReachOnlyTheRoutersOperationsWithArgumentsOfTheirKind) {
    CallerProxy* r = Load("Lobby");
    struct Case {
        const char* command;
        const char* events;
        bool lengthError;
    } cases[] = {
        {"/Game/CallerProxy/CallerProxy.OnChangeHallType(3)", "hall:3", false},
        {"/Game/CallerProxy/CallerProxy.OnChangeHallType(3,4)", "", true},
        {"/Game/CallerProxy/CallerProxy.OnChangeHallType()", "", true},
        {"/Game/CallerProxy/CallerProxy.OnChangeHallType(three)", "", false},
        {"/Game/CallerProxy/CallerProxy.OnAdOpen(9,ios)", "ad:9,ios", false},
        {"/Game/CallerProxy/CallerProxy.OpenBox()", "box", false},
        {"/Game/CallerProxy/CallerProxy.IAPClick(gold.a,pack)", "", false},
        {"/Game/CallerProxy/CallerProxy.GoToIAPFlow(gold.a)", "", false},
        {"/Game/CallerProxy/CallerProxy.IAPIsReconsumeState(1)", "", false},
        {"/Game/CallerProxy/CallerProxy.Destroy()", "", false},
        {"/Game/CallerProxy/Transform.OpenBox()", "", false},
        {"/Game/Nobody/CallerProxy.OpenBox()", "", false},
        {"/MGModuleManager/MGProxy/CallerProxy/CallerProxy.OpenBox()", "", false},
        {"CallerProxy.OpenBox()", "", false},
        {"/Game/CallerProxy/CallerProxy.OpenBox", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        log_.clear();
        // This empties the engine's log, which LoggedError reads, while log_ holds the events;
        // both are reset so that no row is judged by an earlier row's output.
        ClearLog();
        r->DoCommand(c.command);
        EXPECT_EQ(Log(), c.events);
        EXPECT_EQ(LoggedError("Param Length Error !"), c.lengthError);
    }
    // The fixture records no purchase event, so an empty log alone would not show that the
    // purchase operations stay out of reach; the table of names is checked as well.
    const std::vector<std::string> operations = CallerProxy::CommandOperations();
    for (const char* purchase : {"IAPClick", "GoToIAPFlow", "IAPDelayShow", "IAPIsReconsumeState"})
        EXPECT_EQ(std::count(operations.begin(), operations.end(), purchase), 0) << purchase;
}

TEST_F(CallerProxyTest, ThePendingCommandOutlivesTheSceneChangeAndRunsOnceInTheLobby) {
    Load("SampleMainGame")->Analysis("/lobby/4");
    EXPECT_EQ(Log(), "openLobby");
    log_.clear();
    CallerProxy* lobby = Load("Lobby");
    EXPECT_TRUE(lobby->Callee());
    lobby->Initialize();
    EXPECT_EQ(Log(), "hall:4");
    EXPECT_FALSE(lobby->Callee());
    // The first run emptied the pending command; if it had not, the log would now read "hall:4
    // hall:4".
    lobby->Initialize();
    EXPECT_EQ(Log(), "hall:4");

    // Two commands joined: the first now, the second waits.
    log_.clear();
    lobby->ReceiveCommand("/Game/CallerProxy/CallerProxy.OpenBox()&/Game/CallerProxy/CallerProxy.OpenChatRoom()");
    EXPECT_EQ(Log(), "box");
    EXPECT_EQ(CallerProxy::_method, "/Game/CallerProxy/CallerProxy.OpenChatRoom()");
    // Dropping the waiting command leaves Initialize nothing to run, so "chatRoom" does not join
    // "box" in the log.
    lobby->ClearMethod();
    lobby->Initialize();
    EXPECT_EQ(Log(), "box");
}

}  // namespace
