/*
 * Requests the free spin rewards and the spin itself, and reports each answer through an event. An
 * entry answer runs through SetEntry, which refills the proxy's reward list by way of
 * AddRewardInfo and only then raises _OnReceiveEntry, so listeners find the new list in place.
 */
#include "events/rewards/minigames/FreeSpinLittleMarry.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"

using platform::Json;

namespace {

void FreeSpinLittleMarryPrompt(const ErrorInfo& error) {
    // Without a window manager the message is dropped.
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
}

}  // namespace

void FreeSpinLittleMarryProxy::AddRewardInfo(const Json& dic) {
    FreeSpinRewardInfo info;
    // a reward whose value is there but no number that fits is not listed
    if (!AnswerValue::ReadOr(dic, "value", int32_t(0), info.value)) return;
    info.type = SafeJsonRead::Text(dic, "type");
    info.gameId = SafeJsonRead::Text(dic, "gameId");
    _FreeSpinRewardInfoList.push_back(std::move(info));
}

void FreeSpinRequest::GetFreeSpinLittleMarryRewardRequest() {
    if (!_RpcRequester) return;
    // The answer comes later, so the callback checks this reference before it touches the object.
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
            // Only the arrival counts here; the answer's content is not read.
            if (self) self->_OnReceiveSpin.Invoke();
        },
        FreeSpinLittleMarryPrompt);
}

void FreeSpinRequest::SetEntry(const Json& answer) {
    const Json* roll = SafeJsonRead::List(answer, "roll");
    // Leaving before the clear keeps the earlier list, and no event is raised.
    if (!roll || !FreeSpinLittleMarryProxy::IsExist()) return;
    FreeSpinLittleMarryProxy* proxy = FreeSpinLittleMarryProxy::Instance();
    proxy->_FreeSpinRewardInfoList.clear();
    for (const auto& item : *roll) proxy->AddRewardInfo(item);
    // Raised for an empty roll too, with the list then empty.
    _OnReceiveEntry.Invoke();
}
