/*
 * Builds the championship objects and connects them through events, so the functions here only
 * wire things up and the work happens later in the listeners. A standings model from the proxy
 * fills the panel's labels and opens it. A rank show event goes to the rank player on that panel,
 * which writes the rank and change labels through its events and gets its later steps called back
 * by the delay controller. Closing runs through the proxy too: the button asks it, and its close
 * event hides the panel. The pop-up chain borrows the proxy from the view's manager, so the view
 * has to be built first.
 */
#include "scenes/ChampionshipScene.h"

#include <string>

#include "foundation/assets/ActiveEvent.h"
#include "foundation/assets/DelayInvokeController.h"
#include "lobby/LobbyPanelOrderManager.h"
#include "net/http/RpcRequester.h"
#include "platform/data/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/RpcRequesterPrefab.h"
#include "social/championship/ChampionshipProxy.h"
#include "social/championship/ChampionshipRankShowManager.h"
#include "social/championship/ChampionshipRankShowPlayer.h"

namespace scenes {

namespace {

using platform::Json;
using platform::SceneObject;
using platform::Text;

// The text starts without a caption; the caller or a later event fills it. The position is the
// offset from the parent's anchor, so on the panel a positive y lies above the middle.
Text* ChampionshipLabel(SceneObject& parent, const char* name, platform::Vector2 position) {
    SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setAnchoredPosition(position);
    rect->setSizeDelta({700, 60});
    return object->AddComponent<Text>();
}

// Appends a step with no listener yet. The steps are later reached by their index in the list, so
// the order of these calls matters as much as the key.
void ChampionshipDelayStep(DelayInvokeController& delay, const char* key, float seconds) {
    KeyAndInvoke entry;
    entry.Key = key;
    entry.DelayTime = seconds;
    delay._keyAndInvokes.push_back(std::move(entry));
}

}  // namespace

ChampionshipRankShowManager* BuildChampionshipView(SceneObject& canvas) {
    SceneObject* managerObject = SceneObject::Create(kChampionshipRankShowManager);
    auto* manager = managerObject->AddComponent<ChampionshipRankShowManager>();
    // The lobby log-in's ranks reach this scene through the stored record (the Boot scene merged them);
    // without any, the show waits for an answer that brings them.
    managerObject->AddComponent<ActiveEvent>()->_OnEnable.AddPersistentListener(
        manager, [](ChampionshipRankShowManager& m) {
            if (m.NewPlayerCompetitionRanks().empty()) return;
            // The stored ranks are packed into the shape of a server answer, an object with a
            // "playerCompetitionRank" array, so they enter the manager by the method that takes
            // such data. The array is complete before that call, so the loop is no longer reading
            // the manager's own list.
            Json ranks = Json::array();
            for (const auto& entry : m.NewPlayerCompetitionRanks()) ranks.push_back(platform::ToJson(entry));
            m.SetChampionshipRankData(Json{{"playerCompetitionRank", ranks}});
        });

    // The proxy stays on an active object: its request runs as a routine while the panel is hidden.
    SceneObject* proxyObject = canvas.CreateChild(kChampionshipProxy);
    platform::EnsureRectTransform(*proxyObject);
    auto* proxy = proxyObject->AddComponent<ChampionshipProxy>();
    // BuildLobbyPanelOrder reads this field to give the chain the same proxy.
    manager->_ChampionshipProxy = proxy;
    SceneObject* requester = proxyObject->CreateChild("RpcRequester");
    BuildRpcRequester(*requester);
    proxy->_rpcRequester = requester->GetComponent<RpcRequester>();
    SceneObject* loading = proxyObject->CreateChild("Loading");
    platform::EnsureRectTransform(*loading)->setSizeDelta({200, 200});
    loading->AddComponent<platform::Image>();
    loading->SetActive(false);
    proxy->_LoadingWaitPanel = loading;
    auto* steps = proxyObject->AddComponent<DelayInvokeController>();
    // Both "final" and "end" are started by the same event, so their delays count from the same
    // moment: with a step of 1 second they fire at 1 and 2 seconds. Giving "end" a single step
    // would make the two fall together.
    ChampionshipDelayStep(*steps, "final", kChampionshipRankStepSeconds);
    ChampionshipDelayStep(*steps, "end", 2 * kChampionshipRankStepSeconds);
    ChampionshipDelayStep(*steps, "prize", kChampionshipRankStepSeconds);

    SceneObject* panel = canvas.CreateChild(kChampionshipPanel);
    platform::EnsureRectTransform(*panel)->setSizeDelta({900, 600});
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 40, 80));
    Text* slogan = ChampionshipLabel(*panel, "Slogan", {0, 240});
    Text* own = ChampionshipLabel(*panel, "OwnRank", {0, 160});
    Text* rank = ChampionshipLabel(*panel, "Rank", {0, 40});
    Text* change = ChampionshipLabel(*panel, "RankChange", {0, -40});
    auto* show = panel->AddComponent<ChampionshipRankShowPlayer>();

    // The standings: the panel opens on any of the three models.
    auto standings = [slogan, own](SceneObject& o, const ChampionshipMainData& main) {
        slogan->setText(main.slogan);
        // A model without the player's own data blanks the line, so a rank from an earlier model
        // doesn't stay on screen. With rank 12 it reads "your rank 12".
        own->setText(main.selfData ? "your rank " + std::to_string(main.selfData->rank) : std::string());
        o.SetActive(true);
    };
    proxy->_OnSelfChampionshipMainDataEvent.AddPersistentListener(panel, standings);
    proxy->_OnTeamChampionshipMainDataEvent.AddPersistentListener(panel, standings);
    proxy->_OnTeamRankLayoutEvent.AddPersistentListener(panel, standings);
    proxy->_ChampionshipRankShowPlayerEvent.AddPersistentListener(
        show, &ChampionshipRankShowPlayer::CheckShowRankOrPayToShow);
    proxy->_OnCloseChampionshipProxyEvent.AddPersistentListener(panel, [](SceneObject& o) { o.SetActive(false); });

    // The rank change: the old rank, the direction, then the new rank.
    show->_RankEvent.AddPersistentListener(rank, [](Text& t, int32_t r) { t.setText(std::to_string(r)); });
    show->_RankUpShowEvent.AddPersistentListener(change, [](Text& t) { t.setText("up"); });
    show->_RankDownShowEvent.AddPersistentListener(change, [](Text& t) { t.setText("down"); });
    // An unchanged rank clears the label, which may still hold the direction of an earlier show.
    show->_RankNotChangeShowEvent.AddPersistentListener(change, [](Text& t) { t.setText(""); });
    show->_DifferentValueEvent.AddPersistentListener(steps, &DelayInvokeController::PlayDelayInvoke,
                                                     std::string("final"));
    show->_DifferentValueEvent.AddPersistentListener(steps, &DelayInvokeController::PlayDelayInvoke,
                                                     std::string("end"));
    // Adds to the text already there, so the direction must have been written before: "up" and
    // rank 3 become "up to 3". A rank of zero or less leaves the direction alone.
    show->_PlayFinalRankEvent.AddPersistentListener(change, [](Text& t, int32_t r) {
        if (r > 0) t.setText(t.text() + " to " + std::to_string(r));
    });
    // Indexes 0, 1 and 2 are "final", "end" and "prize", in the order they were added above. A
    // step inserted before them would shift these connections to the wrong calls.
    steps->_keyAndInvokes[0].Invoke.AddPersistentListener(show, &ChampionshipRankShowPlayer::PlayFinalRank);
    steps->_keyAndInvokes[1].Invoke.AddPersistentListener(show, &ChampionshipRankShowPlayer::PlayEndRank);
    // A prize: the rank stays, then the reward display shows the prize.
    show->_RankNotChangeShowEvent.AddPersistentListener(steps, &DelayInvokeController::PlayDelayInvoke,
                                                        std::string("prize"));
    steps->_keyAndInvokes[2].Invoke.AddPersistentListener(show, &ChampionshipRankShowPlayer::PayToShowBegin);

    SceneObject* close = panel->CreateChild(kChampionshipCloseButton);
    platform::RectTransform* closeRect = platform::EnsureRectTransform(*close);
    closeRect->setSizeDelta({240, 80});
    closeRect->setAnchoredPosition({0, -240});
    auto* button = close->AddComponent<platform::Button>();
    button->setTargetGraphic(close->AddComponent<platform::Image>());
    ChampionshipLabel(*close, "Label", {0, 0})->setText("Close");
    // The click handler holds a reference it can test, so a click after the proxy is gone does
    // nothing.
    platform::Ref<ChampionshipProxy> proxyRef(proxy);
    button->onClick().AddListener([proxyRef] {
        if (proxyRef) proxyRef->CloseChampionshipProxy();
    });
    // Hidden only once everything is wired; the first standings model turns it on.
    panel->SetActive(false);
    return manager;
}

// Expects the manager returned by BuildChampionshipView, whose proxy field is already set. The
// managers made by BuildChampionshipRankRecord are given no proxy here.
void BuildLobbyPanelOrder(ChampionshipRankShowManager& manager) {
    SceneObject* object = SceneObject::Create(kLobbyPanelOrderManager);
    SceneObject* requester = object->CreateChild("RpcRequester");
    BuildRpcRequester(*requester);
    auto* chain = object->AddComponent<LobbyPanelOrderManager>();
    LobbyPanelOrderManager::PanelWaitRpc row;
    row.method = LobbyPanelOrderManager::kLobbyEventPath;
    // The row carries its own requester, separate from the one the championship proxy uses.
    row._RpcRequester = requester->GetComponent<RpcRequester>();
    chain->_PanelWaitRpcs.push_back(std::move(row));
    chain->_ChampionshipRankShowManager = &manager;
    chain->_ChampionshipProxy = manager._ChampionshipProxy;
}

void BuildChampionshipRankRecord(bool gameScene) {
    SceneObject* object = SceneObject::Create(kChampionshipRankShowManager);
    auto* manager = object->AddComponent<ChampionshipRankShowManager>();
    // Without a game scene the manager stands alone with no enable hook, so the current game id is
    // not touched from here.
    if (gameScene)
        object->AddComponent<ActiveEvent>()->_OnEnable.AddPersistentListener(
            manager, &ChampionshipRankShowManager::SetCurrentGameId);
}

}  // namespace scenes
