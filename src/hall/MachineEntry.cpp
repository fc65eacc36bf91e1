#include "hall/MachineEntry.h"

#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace {

std::string MachineEntryText(const platform::Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

platform::Json MachineEntry::EntryQuery(int32_t machineIndex, const std::string& gameId, int32_t betLevel,
                                        const std::string& groupId) const {
    platform::Json query = platform::Json::object();
    if (!groupId.empty()) {
        query["group"] = groupId;
        return query;
    }
    std::string game = gameId;
    if (game.empty() && PlayerProxy::IsExist()) game = PlayerProxy::Instance()->GetPlayerMachineInfo().GameId;
    query["gameId"] = game;
    query["room"] = betLevel;
    if (machineIndex > 0) query["slotMacNumber"] = machineIndex;
    return query;
}

platform::Json MachineEntry::EntryBody() const {
    std::string status = PlayerProxy::IsExist() ? PlayerProxy::Instance()->onlineStatus() : "";
    platform::Json body = platform::Json::object();
    body["reconnect"] = !(status.empty() || status == "lobby" || status == "offline");
    return body;
}

bool MachineEntry::Entry(int32_t machineIndex, const std::string& gameId, int32_t betLevel,
                         const std::string& groupId) {
    if (_isEntering) return false;
    if (!_RpcRequester) {
        Debug::LogError("MachineEntry: no requester; the entry is refused");
        return false;
    }
    OnEntry.Invoke();
    platform::Json query = EntryQuery(machineIndex, gameId, betLevel, groupId);
    enteringGameId_ = query.contains("gameId") ? query["gameId"].get<std::string>() : "";
    _isEntering = true;
    platform::Ref<MachineEntry> self = this;
    bool sent = _RpcRequester->Request(
        kEntryPath, "POST", EntryBody(), query,
        [self](const platform::Json& answer) {
            if (self) self->OnEntryAnswer(answer);
        },
        [self](const ErrorInfo& error) {
            if (self) self->OnEntryError(error);
        });
    // a requester that still carries another request calls neither callback
    if (!sent) _isEntering = false;
    return sent;
}

void MachineEntry::OnEntryAnswer(const platform::Json& answer) {
    _isEntering = false;
    auto dataIt = answer.find("data");
    if (dataIt == answer.end() || !dataIt->is_object()) {
        Debug::LogError("MachineEntry: the entry answer holds no data");
        return;
    }
    const platform::Json& data = *dataIt;
    std::string gameId = enteringGameId_;
    if (PlayerProxy::IsExist()) {
        PlayerProxy* player = PlayerProxy::Instance();
        auto slotMac = data.find("slotMac");
        if (slotMac != data.end() && slotMac->is_object()) {
            player->SetPlayerSlotData(*slotMac);
            // the room through its setter, so that its listeners hear of it
            if (auto room = slotMac->find("room"); room != slotMac->end() && room->is_number_integer())
                player->BetLevel(room->get<int32_t>());
            std::string answered = MachineEntryText(*slotMac, "gameId");
            if (!answered.empty()) gameId = answered;
        }
        player->GameEndPoint(MachineEntryText(data, "gameEndPoint"));
        if (auto book = data.find("showFreeSpinBook"); book != data.end() && book->is_boolean())
            player->ShowFreeSpinBook(book->get<bool>());
        if (auto payTable = data.find("payTable"); payTable != data.end() && payTable->is_array()) {
            std::vector<std::string> addresses;
            for (const auto& a : *payTable) {
                if (a.is_string()) addresses.push_back(a.get<std::string>());
            }
            player->GetPlayerMachineInfo().paytableUrl = std::move(addresses);
        }
        player->SaveDataImmediate();
    }

    std::string scene = _GameNameParameter ? _GameNameParameter->GetGameBundle(gameId) : "";
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    const std::string activeName = active ? active->name() : "";
    if (activeName == "Lobby") {
        _OnLobbyEntering.Invoke(scene);
    } else if (activeName == "LuckyWheel") {
        _OnLuckyWheelEntering.Invoke(scene);
    } else if (activeName == "Boot") {
        _OnBootEntering.Invoke(scene);
    } else {
        EnteringFromGame(gameId);
    }
}

void MachineEntry::OnEntryError(const ErrorInfo& error) {
    _isEntering = false;
    Debug::LogError("MachineEntry: the entry failed with " + error.Code);
}

void MachineEntry::EnteringFromGame(const std::string& gameId) {
    enteringFromGame.Invoke(_GameNameParameter ? _GameNameParameter->GetGameBundle(gameId) : "");
}
