#include "lobby/LobbyPanelOrderManager.h"

#include <algorithm>
#include <memory>

#include "content/SystemDownloadCtrl.h"
#include "events/boards/main_quest/MainQuestDownloadCtrl.h"
#include "events/boards/mission_pass/MissionPassGetMissionInfo.h"
#include "events/rewards/timed/BulletinBoard.h"
#include "events/rewards/timed/FlashMissionProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "lobby/PlayerTutorialInfoProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "social/championship/ChampionshipProxy.h"
#include "social/championship/ChampionshipRankShowManager.h"
#include "store/PopPackProxy.h"

using platform::Json;

namespace {

// The "data" object of the first element of that "type" in the answer's "list"; null without one.
const Json* LobbyPanelOrderDataOf(const Json& answer, const std::string& type) {
    if (!answer.is_object()) return nullptr;
    auto list = answer.find("list");
    if (list == answer.end() || !list->is_array()) return nullptr;
    for (const Json& element : *list) {
        if (!element.is_object()) continue;
        auto found = element.find("type");
        if (found == element.end() || !found->is_string() || found->get<std::string>() != type) continue;
        auto data = element.find("data");
        return data != element.end() && data->is_object() ? &*data : nullptr;
    }
    return nullptr;
}

// The shown chain panels' items, by key.
std::vector<LobbyPanelOrderItem*>& LobbyPanelOrderShownItems() {
    static std::vector<LobbyPanelOrderItem*> items;
    return items;
}

}  // namespace

// ---- reading the answers ----

std::vector<std::string> LobbyPanelOrderManager::AwardIdListOf(const Json& answer) {
    std::vector<std::string> ids;
    const Json* data = LobbyPanelOrderDataOf(answer, "competition");
    if (!data) return ids;
    auto awards = data->find("awardIdList");
    if (awards == data->end() || !awards->is_array()) return ids;
    for (const Json& id : *awards)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

bool LobbyPanelOrderManager::GetMissionTypeAwardable(const Json& answer, const std::string& type) {
    const Json* data = LobbyPanelOrderDataOf(answer, type);
    if (!data) return false;
    auto awardable = data->find("awardable");
    return awardable != data->end() && awardable->is_boolean() && awardable->get<bool>();
}

std::string LobbyPanelOrderManager::GetMissionTypeBundle(const Json& answer, const std::string& type) {
    const Json* data = LobbyPanelOrderDataOf(answer, type);
    if (!data) return "";
    auto bundle = data->find("bundle");
    return bundle != data->end() && bundle->is_string() ? bundle->get<std::string>() : "";
}

// ---- the open panels ----

void LobbyPanelOrderManager::EndLobbyPanelOrderStatusData(const std::string& key) {
    auto it = std::find_if(_LobbyPanelOrderStatusDatas.begin(), _LobbyPanelOrderStatusDatas.end(),
                           [&](const LobbyPanelOrderStatusData& s) { return s.key == key; });
    if (it != _LobbyPanelOrderStatusDatas.end()) it->panelStatus = true;
}

void LobbyPanelOrderManager::AddLobbyPanelOrderStatusData(const std::string& key) {
    auto it = std::find_if(_LobbyPanelOrderStatusDatas.begin(), _LobbyPanelOrderStatusDatas.end(),
                           [&](const LobbyPanelOrderStatusData& s) { return s.key == key; });
    if (it == _LobbyPanelOrderStatusDatas.end()) _LobbyPanelOrderStatusDatas.push_back({key, false});
}

bool LobbyPanelOrderManager::GetLobbyPanelOrderStatusData(const std::string& key) const {
    auto it = std::find_if(_LobbyPanelOrderStatusDatas.begin(), _LobbyPanelOrderStatusDatas.end(),
                           [&](const LobbyPanelOrderStatusData& s) { return s.key == key; });
    return it != _LobbyPanelOrderStatusDatas.end() && it->panelStatus;
}

void LobbyPanelOrderManager::RemoveLobbyPanelOrderStatusData(const std::string& key) {
    auto it = std::find_if(_LobbyPanelOrderStatusDatas.begin(), _LobbyPanelOrderStatusDatas.end(),
                           [&](const LobbyPanelOrderStatusData& s) { return s.key == key; });
    if (it != _LobbyPanelOrderStatusDatas.end()) _LobbyPanelOrderStatusDatas.erase(it);
}

bool LobbyPanelOrderItem::AnyShown(const std::string& key) {
    const auto& items = LobbyPanelOrderShownItems();
    return std::any_of(items.begin(), items.end(), [&](const LobbyPanelOrderItem* item) { return item->key == key; });
}

void LobbyPanelOrderItem::OnEnable() {
    LobbyPanelOrderShownItems().push_back(this);
}

void LobbyPanelOrderItem::OnDestroy() {
    // an engine torn down without the disabling pass leaves no item behind
    std::erase(LobbyPanelOrderShownItems(), this);
}

void LobbyPanelOrderItem::OnDisable() {
    std::erase(LobbyPanelOrderShownItems(), this);
    if (LobbyPanelOrderManager::IsExist()) LobbyPanelOrderManager::Instance()->EndLobbyPanelOrderStatusData(key);
}

// ---- the start-up requests ----

void LobbyPanelOrderManager::Start() {
    SendPanelWaitRpcs();
    CheckLobbyPanelOrderManager();
}

LobbyPanelOrderManager::PanelWaitRpc* LobbyPanelOrderManager::Row(const std::string& method) {
    for (PanelWaitRpc& row : _PanelWaitRpcs)
        if (row.method == method) return &row;
    return nullptr;
}

bool LobbyPanelOrderManager::RowSettled(const std::string& method) {
    PanelWaitRpc* row = Row(method);
    if (!row || row->isReqBack) return true;
    // The request layer settles some requests without a callback (an answer that does not decode, a code
    // it shows itself): once the row's requester carries nothing, the row is back with no answer.
    if (!row->_RpcRequester || !row->_RpcRequester->IsCarryingRequest()) row->isReqBack = true;
    return row->isReqBack;
}

void LobbyPanelOrderManager::SendPanelWaitRpcs() {
    // Only a player who has logged in has events to ask for: every row counts as back with no answer.
    if (!PlayerProxy::IsExist() || PlayerProxy::Instance()->Id().empty()) {
        for (PanelWaitRpc& row : _PanelWaitRpcs) row.isReqBack = true;
        return;
    }
    const int32_t room = PlayerProxy::Instance()->BetLevel();
    platform::Ref<LobbyPanelOrderManager> self(this);
    for (size_t i = 0; i < _PanelWaitRpcs.size(); ++i) {
        PanelWaitRpc& row = _PanelWaitRpcs[i];
        const Json query = row.method == kPublicationPath ? Json{{"status", "1"}} : Json{{"room", room}};
        auto back = [self, i](std::optional<Json> answer) {
            if (!self || i >= self->_PanelWaitRpcs.size()) return;
            self->_PanelWaitRpcs[i].apiBackStr = std::move(answer);
            self->_PanelWaitRpcs[i].isReqBack = true;
        };
        const bool sent =
            row._RpcRequester && row._RpcRequester->Request(
                                     row.method, row.apiType, Json(), query, [back](const Json& a) { back(a); },
                                     [back](const ErrorInfo&) { back(std::nullopt); });
        // A row that could not go out counts as back with no answer, so that no step waits on it.
        if (!sent) row.isReqBack = true;
    }
}

// ---- the chain ----

void LobbyPanelOrderManager::CheckLobbyPanelOrderManager() {
    if (_chainStarted) return;
    _chainStarted = true;
    StartCoroutine(ChainRoutine());
}

platform::Routine LobbyPanelOrderManager::WaitPanel(std::string key, platform::Ref<SystemDownloadCtrl> gate,
                                                    std::function<void()> open) {
    AddLobbyPanelOrderStatusData(key);
    open();
    // The panel holds the chain until it has ended; one that did not open (its gate gone, or done
    // downloading without a shown panel of the key) ends the step at once.
    co_await platform::WaitUntil{[this, key, gate] {
        if (GetLobbyPanelOrderStatusData(key)) return true;
        if (LobbyPanelOrderItem::AnyShown(key)) return false;
        return !gate || gate->_downloadStatus != SystemDownloadCtrl::eDownloadStatus::Downloading;
    }};
    RemoveLobbyPanelOrderStatusData(key);
}

platform::Routine LobbyPanelOrderManager::ChainRoutine() {
    // 1. The gate: the first tutorial video comes first, then a command the router left pending.
    co_await platform::WaitUntil{[] { return PlayerTutorialInfoProxy::IsExist(); }};
    if (!PlayerTutorialInfoProxy::GetEventIsStatus("1") ||
        PlayerTutorialInfoProxy::Instance()->isPlayerTutorialInfoProxyOpen()) {
        CallerProxy::_method.clear();
        _chainEnd = true;
        co_return;
    }
    if (!CallerProxy::_method.empty()) {
        if (CallerProxy::IsExist())
            CallerProxy::Instance()->Initialize();
        else
            CallerProxy::_method.clear();
        _chainEnd = true;
        co_return;
    }

    // 2. Pop-up packs.
    if (platform::Ref<PopPackProxy> packs = _PopPackProxy) {
        auto ended = std::make_shared<bool>(false);
        const int listener = packs->_OnPopPackProxyEndEvent.AddListener(this, [ended] { *ended = true; });
        packs->EnterLobby();
        co_await platform::WaitUntil{[ended, packs] { return *ended || !packs; }};
        if (packs) packs->_OnPopPackProxyEndEvent.RemoveListener(listener);
    }

    // 3. Competition rank changes.
    if (Row(kLobbyEventPath)) {
        co_await platform::WaitUntil{[this] { return RowSettled(kLobbyEventPath); }};
        awardIdList.clear();
        if (const auto& answer = Row(kLobbyEventPath)->apiBackStr) awardIdList = AwardIdListOf(*answer);
        if (platform::Ref<ChampionshipRankShowManager> manager = _ChampionshipRankShowManager) {
            auto ended = std::make_shared<bool>(false);
            const int listener =
                manager->_OnChampionshipRankShowManagerEndEvent.AddListener(this, [ended] { *ended = true; });
            manager->StartChampionshipRankShowManager(awardIdList);
            co_await platform::WaitUntil{[ended, manager] { return *ended || !manager; }};
            if (manager) manager->_OnChampionshipRankShowManagerEndEvent.RemoveListener(listener);
        }
    }
    // 4. Competition rewards: each waiting championship in turn, the next once the view has closed.
    if (!awardIdList.empty() && _ChampionshipProxy) {
        platform::Ref<ChampionshipProxy> proxy = _ChampionshipProxy;
        auto next = std::make_shared<bool>(false);
        const int listener = proxy->_OnCloseChampionshipProxyEvent.AddListener(this, [next] { *next = true; });
        for (const std::string& id : awardIdList) {
            if (!proxy) break;
            *next = false;
            ChampionshipRpcData data;
            data.eventId = id;
            proxy->Initialize(data);
            co_await platform::WaitUntil{[next, proxy] { return *next || !proxy; }};
        }
        if (proxy) proxy->_OnCloseChampionshipProxyEvent.RemoveListener(listener);
    }

    // 5. and 6. Mission pass and main quest: awardable with a bundle to open.
    if (Row(kLobbyMissionPath)) {
        co_await platform::WaitUntil{[this] { return RowSettled(kLobbyMissionPath); }};
        const std::optional<Json> missions = Row(kLobbyMissionPath)->apiBackStr;
        if (missions && GetMissionTypeAwardable(*missions, _MissionPassKey)) {
            const std::string bundle = GetMissionTypeBundle(*missions, _MissionPassKey);
            if (!bundle.empty()) {
                platform::Ref<MissionPassDownloadCtrl> gate = _MissionPassDownloadCtrl;
                co_await WaitPanel(_MissionPassKey, platform::Ref<SystemDownloadCtrl>(gate.get()), [gate, bundle] {
                    if (gate) gate->OpenPanel(bundle);
                });
            }
        }
        if (missions && GetMissionTypeAwardable(*missions, _MainQuestKey)) {
            const std::string bundle = GetMissionTypeBundle(*missions, _MainQuestKey);
            if (!bundle.empty()) {
                platform::Ref<MainQuestDownloadCtrl> quest = _MainQuestDownloadCtrl;
                co_await WaitPanel(_MainQuestKey, platform::Ref<SystemDownloadCtrl>(quest.get()), [quest, bundle] {
                    if (quest) quest->OpenPanel(bundle);
                });
            }
        }
        // 7. Flash missions: once the entrance has come back, a mission ready to collect opens their list.
        //    The step lasts while the list is shown; a list that fails or has no missions ends it, and so
        //    does a list request that is no longer under way without a shown list.
        if (_FlashMissionProxy) {
            platform::Ref<FlashMissionProxy> flash = _FlashMissionProxy;
            co_await platform::WaitUntil{[flash] { return !flash || flash->isGetFlashEntranceBack; }};
            const auto& entries = flash ? flash->flashMissionEntranceStatus.listFlashMissionInfo
                                        : std::vector<FlashMissionEntranceData>{};
            if (std::any_of(entries.begin(), entries.end(),
                            [](const FlashMissionEntranceData& e) { return e.status == "collect"; })) {
                const std::string key = _FlashMissionKey;
                AddLobbyPanelOrderStatusData(key);
                flash->GetFlashInfo();
                co_await platform::WaitUntil{[this, key, flash] {
                    if (GetLobbyPanelOrderStatusData(key)) return true;
                    if (LobbyPanelOrderItem::AnyShown(key)) return false;
                    return !flash || !flash->_rpcRequester || !flash->_rpcRequester->IsCarryingRequest();
                }};
                RemoveLobbyPanelOrderStatusData(key);
            }
        }
        // 8. Bingo: awardable is enough (the bundle is the gate's own).
        if (missions && GetMissionTypeAwardable(*missions, _BingoKey)) {
            platform::Ref<SystemDownloadCtrl> gate = _BingoQuestDownloadCtrl;
            co_await WaitPanel(_BingoKey, gate, [gate] {
                if (gate) gate->OpenSystem();
            });
        }
    }

    // 9. Banner bonus: a reward to collect.
    if (Row(kPublicationPath)) {
        co_await platform::WaitUntil{[this] { return RowSettled(kPublicationPath); }};
        const std::optional<Json> publication = Row(kPublicationPath)->apiBackStr;
        const Json* reward = nullptr;
        if (publication && publication->is_object()) {
            auto found = publication->find("rewardInfo");
            if (found != publication->end() && found->is_object()) reward = &*found;
        }
        bool collect = false;
        if (reward) {
            auto found = reward->find("isCollect");
            collect = found != reward->end() && found->is_boolean() && found->get<bool>();
        }
        if (collect) {
            // the board opens on the on-going tab with the chain's answer: it does not ask again
            platform::Ref<BannerBonusDownloadCtrl> gate = _BannerBonusDownloadCtrl;
            const Json answer = *publication;
            co_await WaitPanel(_BannerBonusKey, platform::Ref<SystemDownloadCtrl>(gate.get()), [gate, answer] {
                if (gate) gate->ProxyInit(answer, "1");
            });
        }
    }
    _chainEnd = true;
    LobbyPanelOrderManagerEnd();
}
