#include "events/rewards/minigames/FreeSpinLittleMarry.h"

#include "events/rewards/RewardJson.h"
#include "foundation/dialogs/WindowManager.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"

using platform::Json;

namespace {

void FreeSpinLittleMarryPrompt(const ErrorInfo& error) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
}

}  // namespace

void FreeSpinLittleMarryProxy::AddRewardInfo(const Json& dic) {
    FreeSpinRewardInfo info;
    info.type = SafeJsonRead::Text(dic, "type");
    info.gameId = SafeJsonRead::Text(dic, "gameId");
    info.value = RewardJson::Number<int32_t>(dic, "value");
    _FreeSpinRewardInfoList.push_back(std::move(info));
}

void FreeSpinRequest::GetFreeSpinLittleMarryRewardRequest() {
    if (!_RpcRequester) return;
    platform::Ref<FreeSpinRequest> self = this;
    _RpcRequester->Request(
        kEntryPath, "POST", Json::object(), Json(),
        [self](const Json& answer) {
            if (self) self->SetEntry(answer);
        },
        FreeSpinLittleMarryPrompt);
}

void FreeSpinRequest::FreeSpinLittleMarrySpinRequest() {
    if (!_RpcRequester) return;
    platform::Ref<FreeSpinRequest> self = this;
    _RpcRequester->Request(
        kSpinPath, "POST", Json::object(), Json(),
        [self](const Json&) {
            if (self) self->_OnReceiveSpin.Invoke();
        },
        FreeSpinLittleMarryPrompt);
}

void FreeSpinRequest::SetEntry(const Json& answer) {
    const Json* roll = SafeJsonRead::List(answer, "roll");
    if (!roll || !FreeSpinLittleMarryProxy::IsExist()) return;
    FreeSpinLittleMarryProxy* proxy = FreeSpinLittleMarryProxy::Instance();
    proxy->_FreeSpinRewardInfoList.clear();
    for (const auto& item : *roll) proxy->AddRewardInfo(item);
    _OnReceiveEntry.Invoke();
}
