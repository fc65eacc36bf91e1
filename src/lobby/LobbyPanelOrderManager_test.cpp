// The lobby's pop-up chain: the gate of the first tutorial and of a pending command, the steps in their
// order each waiting for its panel to close, and the steps skipped (nothing to collect, no bundle, a panel
// that cannot open, a failed request).
#include "lobby/LobbyPanelOrderManager.h"

#include <gtest/gtest.h>

#include "content/SystemDownloadCtrl.h"
#include "events/boards/mission_pass/MissionPassGetMissionInfo.h"
#include "events/rewards/timed/BulletinBoard.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "lobby/PlayerTutorialInfoProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "scenes/RpcRequesterPrefab.h"

namespace {

using platform::Json;
using platform::SceneObject;

// A feature's gate whose bundle is there: an opening shows its panel at once and logs what it was opened
// with.
template <typename Base>
class ChainTestGateOf : public Base {
  public:
    // Set by Gate() before a step can open anything, as Open() writes through it unchecked. The
    // gates of a test share the fixture's one log, so its order is the order in which the panels
    // opened.
    std::vector<std::string>* log = nullptr;
    platform::Ref<SceneObject> panel;

  protected:
    // Both overloads end in Open(), but the logged text differs: a plain opening of the bingo gate
    // logs "BingoQuest", one with an event text adds a colon and that text. A comparison with the
    // log therefore also tells which overload the chain used.
    void Initialize() override { Open(Opened()); }
    void Initialize(const std::string& eventString) override { Open(this->_systemBundleName + ":" + eventString); }
    virtual std::string Opened() { return this->_systemBundleName; }
    void Open(const std::string& what) {
        log->push_back(what);
        if (panel) panel->SetActive(true);
    }
};
using ChainTestGate = ChainTestGateOf<SystemDownloadCtrl>;

// The mission pass opened on the bundle its answer names (a bundle name passed as an event text is no
// opening of that bundle).
class MissionTestGate : public ChainTestGateOf<MissionPassDownloadCtrl> {
  protected:
    // The name is read at the moment of opening. Gate() builds this gate with "MissionPass", so a
    // logged "MissionPass:MP" proves that the bundle of the answer had replaced it before the gate
    // opened.
    std::string Opened() override { return "MissionPass:" + _systemBundleName; }
    void Initialize(const std::string& eventString) override { Open("MissionPass event " + eventString); }
};

// The banner bonus opened with the publication answer and its tab (a tab alone makes the board ask again).
class BannerTestGate : public ChainTestGateOf<BannerBonusDownloadCtrl> {
  protected:
    std::string Opened() override {
        // Only an answer that holds "rewardInfo" counts, so openData and openStatus must both be
        // set before the gate opens. With status "1" the log reads "BannerBonus:1"; a missing
        // answer adds a suffix that makes the comparison fail.
        const bool withAnswer = openData && openData->contains("rewardInfo");
        return "BannerBonus:" + openStatus + (withAnswer ? "" : " without the answer");
    }
    void Initialize(const std::string& eventString) override {
        Open("BannerBonus:" + eventString + " without the answer");
    }
};

class LobbyPanelOrderManagerTest : public rpc_test::RpcFixture {
  protected:
    // Puts the player past the chain's gate: tutorial "1" is watched and no command is pending.
    // The command and the tutorial table are static and outlive a test, so they are set here and
    // reset in TearDown().
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        PlayerProxy::Instance()->Id("p-1");
        PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json{{"1", true}, {"2", false}});
        SceneObject::Create("Tutorial")->AddComponent<PlayerTutorialInfoProxy>();
        // The object path and component name match the command
        // "/Game/CallerProxy/CallerProxy.OpenCompetition()" used below, which has to find this
        // router to reach the listener.
        router = SceneObject::Create("Game")->CreateChild("CallerProxy")->AddComponent<CallerProxy>();
        router->_OnOpenCompetition.AddListener([this] { log.push_back("competition"); });
        CallerProxy::_method.clear();
    }
    void TearDown() override {
        CallerProxy::_method.clear();
        PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json::object());
        RpcFixture::TearDown();
    }
    // A gate of the chain with its panel (hidden), whose item ends the step of `key`.
    template <typename GateType = ChainTestGate>
    platform::Ref<GateType> Gate(const std::string& bundle, const std::string& key) {
        SceneObject* object = SceneObject::Create("Gate_" + key);
        auto* gate = object->AddComponent<GateType>();
        gate->_systemBundleName = bundle;
        // The bundle counts as downloaded, so the chain has no download to wait for.
        gate->_downloadStatus = SystemDownloadCtrl::eDownloadStatus::Success;
        gate->log = &log;
        SceneObject* panel = object->CreateChild("Panel");
        panel->AddComponent<LobbyPanelOrderItem>()->key = key;
        // Hidden until its gate opens it. Hiding it again, as Close() does, is what ends the step.
        panel->SetActive(false);
        gate->panel = platform::Ref<SceneObject>(panel);
        // A later gate of the same key replaces this entry. The gates are objects of their own and
        // not children of the chain, so destroying a chain leaves these pointers valid.
        panels[key] = panel;
        return platform::Ref<GateType>(gate);
    }
    // Builds a chain with two request rows and at most three gates; the other features stay unset,
    // so their steps are passed over. Rows and gates must be in place before the Step() at the
    // end, in which the chain starts and sends its requests.
    LobbyPanelOrderManager* Chain(bool withGates = true) {
        auto* chain = SceneObject::Create("LobbyPanelOrderManager")->AddComponent<LobbyPanelOrderManager>();
        // This order fixes the request indexes the tests rely on: the mission request goes out
        // first, the publication request second.
        for (const char* path : {LobbyPanelOrderManager::kLobbyMissionPath, LobbyPanelOrderManager::kPublicationPath}) {
            LobbyPanelOrderManager::PanelWaitRpc row;
            row.method = path;
            // a requester per row: one requester carries one request at a time
            SceneObject* requester = chain->sceneObject()->CreateChild(path);
            scenes::BuildRpcRequester(*requester);
            row._RpcRequester = platform::Ref<RpcRequester>(requester->GetComponent<RpcRequester>());
            chain->_PanelWaitRpcs.push_back(std::move(row));
        }
        if (withGates) {
            chain->_MissionPassDownloadCtrl = Gate<MissionTestGate>("MissionPass", "missionPass");
            chain->_BingoQuestDownloadCtrl = Gate("BingoQuest", "bingo");
            chain->_BannerBonusDownloadCtrl = Gate<BannerTestGate>("BannerBonus", "bannerBonus");
        }
        Step();
        return chain;
    }
    // The index counts all requests sent in the test, not just those of the current chain. The
    // answer echoes the "d" value of the request it belongs to, and the Step() lets the chain take
    // it in.
    void AnswerRow(size_t index, const std::string& path, Json members) {
        const int d = std::stoi(rpc_test::Query(http_.sent().at(index).url, "d"));
        http_.Answer(200, rpc_test::Envelope("200", d, path, std::move(members)), {}, static_cast<int>(index));
        Step();
    }
    // The mainQuest element has no "data" on purpose, so each answer built here also covers a list
    // element with missing keys.
    static Json Missions(bool missionPass, const char* bundle, bool bingo) {
        return {
            {"list", Json::array({{{"type", "missionPass"}, {"data", {{"awardable", missionPass}, {"bundle", bundle}}}},
                                  {{"type", "mainQuest"}},
                                  {{"type", "bingo"}, {"data", {{"awardable", bingo}}}}})}};
    }
    // Throws for a key that never had a gate. The Step() after the hiding gives the chain its turn
    // to open the next panel.
    void Close(const std::string& key) {
        panels.at(key)->SetActive(false);
        Step();
    }

    CallerProxy* router = nullptr;
    std::vector<std::string> log;
    std::map<std::string, SceneObject*> panels;
};

// The publication request is still open when the mission pass opens, so that step waits for the
// mission answer alone. The publication answer then comes while the panel is shown and must not
// let the chain move on.
TEST_F(LobbyPanelOrderManagerTest, TheStepsOpenInTurnEachAfterThePanelBeforeHasClosed) {
    LobbyPanelOrderManager* chain = Chain();
    ASSERT_EQ(http_.count(), 2u);
    EXPECT_EQ(rpc_test::Query(http_.sent()[1].url, "status"), "1");
    AnswerRow(0, LobbyPanelOrderManager::kLobbyMissionPath, Missions(true, "MP", true));
    EXPECT_EQ(log, std::vector<std::string>{"MissionPass:MP"});
    AnswerRow(1, LobbyPanelOrderManager::kPublicationPath, {{"rewardInfo", {{"isCollect", true}}}});
    Step(5);
    EXPECT_EQ(log.size(), 1u);  // the open panel holds the chain
    Close("missionPass");
    EXPECT_EQ(log, (std::vector<std::string>{"MissionPass:MP", "BingoQuest"}));
    Close("bingo");
    EXPECT_EQ(log, (std::vector<std::string>{"MissionPass:MP", "BingoQuest", "BannerBonus:1"}));
    // The last opened panel holds the end of the chain as well: it ends only after the banner
    // bonus has closed, and by then each step has removed its status entry.
    EXPECT_FALSE(chain->IsChainEnd());
    Close("bannerBonus");
    EXPECT_TRUE(chain->IsChainEnd());
    EXPECT_TRUE(chain->_LobbyPanelOrderStatusDatas.empty());
}

TEST_F(LobbyPanelOrderManagerTest, StepsWithoutBundleOrGateOrAnswerAreSkipped) {
    struct Case {
        const char* name;
        bool gates;
        Json missions;
        bool publicationFails;
        std::vector<std::string> opened;
    };
    // The cases in turn: awardable with an empty bundle opens nothing; a bundle without awardable
    // opens nothing while bingo still does, and the failed publication skips the banner; with
    // everything awardable but no gates the chain still runs to its end.
    for (const Case& c : std::vector<Case>{
             {"an awardable mission pass without bundle", true, Missions(true, "", false), false, {}},
             {"a list element without data, a failed publication",
              true,
              Missions(false, "MP", true),
              true,
              {"BingoQuest"}},
             {"no gates: nothing can open", false, Missions(true, "MP", true), false, {}},
         }) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Requests of earlier cases stay in the list. With two per chain, the second case starts
        // at index 2 and the third at index 4.
        const size_t first = http_.count();
        LobbyPanelOrderManager* chain = Chain(c.gates);
        AnswerRow(first, LobbyPanelOrderManager::kLobbyMissionPath, c.missions);
        if (c.publicationFails)
            AnswerRow(first + 1, LobbyPanelOrderManager::kPublicationPath, {{"code", "999.001"}});
        else
            AnswerRow(first + 1, LobbyPanelOrderManager::kPublicationPath, {{"rewardInfo", {{"isCollect", false}}}});
        Step(2);
        // Closes what this case opened, since an open panel would keep the chain from ending.
        // Panels left from earlier cases are hidden already and are passed over.
        for (auto& [key, panel] : panels)
            if (panel->activeSelf()) Close(key);
        Step(2);
        EXPECT_EQ(log, c.opened);
        EXPECT_TRUE(chain->IsChainEnd());
        // The manager is a singleton, so the old one has to be gone before the next case creates
        // its own.
        platform::Object::Destroy(chain->sceneObject());
        Step();
    }
}

// The mission row has to count as ended although neither callback ran; otherwise the chain would
// wait for it forever. Mission pass and bingo then have nothing to read and are skipped, while the
// publication answer still opens the banner.
TEST_F(LobbyPanelOrderManagerTest, ARowThatTheRequestLayerSettlesWithoutACallbackLetsTheChainGoOn) {
    LobbyPanelOrderManager* chain = Chain();
    ASSERT_EQ(http_.count(), 2u);
    // the mission answer does not decode: the layer reports it and calls neither callback
    http_.Answer(200, std::string("\xc1\xc1 not an answer"), {}, 0);
    Step();
    AnswerRow(1, LobbyPanelOrderManager::kPublicationPath, {{"rewardInfo", {{"isCollect", true}}}});
    Step(3);
    EXPECT_EQ(log, std::vector<std::string>{"BannerBonus:1"});
    Close("bannerBonus");
    EXPECT_TRUE(chain->IsChainEnd());
}

TEST_F(LobbyPanelOrderManagerTest, APendingCommandRunsInsteadOfThePopUpsUnlessTheFirstTutorialIsDue) {
    CallerProxy::_method = "/Game/CallerProxy/CallerProxy.OpenCompetition()";
    LobbyPanelOrderManager* chain = Chain();
    // No request has been answered yet, so the command ends the chain without waiting for the
    // server.
    EXPECT_TRUE(chain->IsChainEnd());
    EXPECT_EQ(log, std::vector<std::string>{"competition"});
    EXPECT_TRUE(CallerProxy::_method.empty());
    platform::Object::Destroy(chain->sceneObject());
    Step();

    // The first tutorial not yet watched: the command is dropped and nothing opens.
    log.clear();
    PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json{{"1", false}});
    CallerProxy::_method = "/Game/CallerProxy/CallerProxy.OpenCompetition()";
    chain = Chain();
    // Counting back two from the end finds the mission row of the second chain, whatever the first
    // one sent. An answer that comes after the chain ended at its gate must open nothing.
    AnswerRow(http_.count() - 2, LobbyPanelOrderManager::kLobbyMissionPath, Missions(true, "MP", true));
    EXPECT_TRUE(chain->IsChainEnd());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(CallerProxy::_method.empty());
}

// "junk" is passed over as it is no object, null data reads as not awardable, and the first
// missionPass element wins over the second, which says false. A type not in the list gives an
// empty bundle, and an answer that is an array gives false.
TEST_F(LobbyPanelOrderManagerTest, TheMissionAnswerIsReadByTypeAndMissingKeysReadAsNothing) {
    const Json answer = {
        {"list", Json::array({"junk",
                              {{"type", "bingo"}, {"data", nullptr}},
                              {{"type", "missionPass"}, {"data", {{"awardable", true}, {"bundle", "B"}}}},
                              {{"type", "missionPass"}, {"data", {{"awardable", false}}}}})}};
    EXPECT_TRUE(LobbyPanelOrderManager::GetMissionTypeAwardable(answer, "missionPass"));
    EXPECT_EQ(LobbyPanelOrderManager::GetMissionTypeBundle(answer, "missionPass"), "B");
    EXPECT_FALSE(LobbyPanelOrderManager::GetMissionTypeAwardable(answer, "bingo"));
    EXPECT_EQ(LobbyPanelOrderManager::GetMissionTypeBundle(answer, "mainQuest"), "");
    EXPECT_FALSE(LobbyPanelOrderManager::GetMissionTypeAwardable(Json::array(), "bingo"));
}

}  // namespace
