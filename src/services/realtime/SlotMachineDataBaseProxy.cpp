#include "services/realtime/SlotMachineDataBaseProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/services/CrashReporter.h"

void SlotMachineDataBaseProxy::Initialize(const platform::services::DatabaseReference& reference) {
    _database = reference;
    if (!_pendingPath.empty()) Subscribe(std::exchange(_pendingPath, std::string()));
}

void SlotMachineDataBaseProxy::InitSlotMachineTopic(const std::string& gameId, const std::string& roomId) {
    const std::string templ = PlayerProxy::IsExist() ? PlayerProxy::Instance()->SlotMac() : std::string();
    if (templ.empty()) return;
    const std::string path = RealtimeTopic::Fill(templ, {{":gameId", gameId}, {":roomId", roomId}});
    platform::services::CrashReporter::Current().SetCustomKey(kCrashKey, path);
    if (!_database) {
        _pendingPath = path;
        return;
    }
    Subscribe(path);
}

void SlotMachineDataBaseProxy::Subscribe(const std::string& path) {
    platform::Ref<SlotMachineDataBaseProxy> self = this;
    _macDB.Subscribe(_database, path, RealtimeTopic::Kind::ChildChanged,
                     RealtimeTopic::ObjectListener(kCrashKey, [self](const platform::Json& child) {
                         if (!self) return;
                         if (auto record = ReadChild(child)) self->_OnSlotMachineDataEvent.Invoke(*record);
                     }));
}

std::optional<SlotMachines> SlotMachineDataBaseProxy::ReadChild(const platform::Json& child) {
    if (!child.is_object()) return std::nullopt;
    SlotMachines record;
    AnswerValue::Keep(child, "action", record.Action);
    auto mac = child.find("slotMac");
    if (mac == child.end() || !mac->is_object()) return std::nullopt;
    auto number = AnswerValue::Read<int32_t>(*mac, "number");
    if (!number) return std::nullopt;
    record.Number = *number;
    AnswerValue::Keep(*mac, "status", record.Status);
    if (auto info = mac->find("playerInfo"); info != mac->end() && info->is_object()) {
        AnswerValue::Keep(*info, "uid", record.Uid);
        AnswerValue::Keep(*info, "avatar", record.Avatar);
    }
    return record;
}

void SlotMachineDataBaseProxy::OnDestroy() {
    _macDB.Unsubscribe();
    _database = {};
    MonoSingleton::OnDestroy();
}
