#include "lobby/LobbyPanelOrderManager.h"

#include <memory>

#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/data/Record.h"
#include "social/championship/ChampionshipProxy.h"
#include "social/championship/ChampionshipRankShowManager.h"

using platform::Json;

namespace {

// The "awardIdList" texts of the answer's first "competition" element of "list"; empty without one.
std::vector<std::string> LobbyPanelOrderAwardIds(const Json& answer) {
    std::vector<std::string> ids;
    auto list = answer.find("list");
    if (list == answer.end() || !list->is_array()) return ids;
    for (const Json& element : *list) {
        if (!element.is_object() || element.value("type", Json()) != "competition") continue;
        auto data = element.find("data");
        if (data == element.end() || !data->is_object()) break;
        auto awards = data->find("awardIdList");
        if (awards == data->end() || !awards->is_array()) break;
        for (const Json& id : *awards)
            if (id.is_string()) ids.push_back(id.get<std::string>());
        break;
    }
    return ids;
}

}  // namespace

void LobbyPanelOrderManager::Start() {
    SendPanelWaitRpcs();
    CheckLobbyPanelOrderManager();
}

LobbyPanelOrderManager::PanelWaitRpc* LobbyPanelOrderManager::Row(const std::string& method) {
    for (PanelWaitRpc& row : _PanelWaitRpcs)
        if (row.method == method) return &row;
    return nullptr;
}

void LobbyPanelOrderManager::SendPanelWaitRpcs() {
    // Only a player who has logged in has events to ask for: every row counts as back with no answer.
    if (!PlayerProxy::IsExist() || PlayerProxy::Instance()->Id().empty()) {
        for (PanelWaitRpc& row : _PanelWaitRpcs) row.isReqBack = true;
        return;
    }
    const int32_t room = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    platform::Ref<LobbyPanelOrderManager> self(this);
    for (size_t i = 0; i < _PanelWaitRpcs.size(); ++i) {
        PanelWaitRpc& row = _PanelWaitRpcs[i];
        const Json query = row.method == "/api/publication" ? Json{{"status", "1"}} : Json{{"room", room}};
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

void LobbyPanelOrderManager::CheckLobbyPanelOrderManager() {
    StartCoroutine(ChainRoutine());
}

platform::Routine LobbyPanelOrderManager::ChainRoutine() {
    // Competition rank changes.
    if (Row(kLobbyEventPath)) {
        co_await platform::WaitUntil{[this] { return Row(kLobbyEventPath)->isReqBack; }};
        awardIdList.clear();
        if (const auto& answer = Row(kLobbyEventPath)->apiBackStr) awardIdList = LobbyPanelOrderAwardIds(*answer);
        if (ChampionshipRankShowManager* manager = _ChampionshipRankShowManager.get()) {
            auto ended = std::make_shared<bool>(false);
            const int listener =
                manager->_OnChampionshipRankShowManagerEndEvent.AddListener(this, [ended] { *ended = true; });
            manager->StartChampionshipRankShowManager(awardIdList);
            platform::Ref<ChampionshipRankShowManager> keep(manager);
            co_await platform::WaitUntil{[ended, keep] { return *ended || !keep; }};
            if (keep) keep->_OnChampionshipRankShowManagerEndEvent.RemoveListener(listener);
        }
    }
    // Competition rewards: each waiting championship in turn, the next once the view has closed.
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
    _chainEnd = true;
    LobbyPanelOrderManagerEnd();
}

void LobbyPanelOrderManager::EndLobbyPanelOrderStatusData(const std::string& key) {
    auto it = _stepEnded.find(key);
    if (it != _stepEnded.end()) it->second = true;
}

bool LobbyPanelOrderManager::IsStepOpen(const std::string& key) const {
    auto it = _stepEnded.find(key);
    return it != _stepEnded.end() && !it->second;
}
