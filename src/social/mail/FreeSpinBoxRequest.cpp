/*
 * Fetches the free-spin list with a GET request and replaces the box's entries with the answer.
 * Both requests raise their start event first, even when no requester is set, and share one refill
 * step. The end event follows only if that step found a "data" array; a failed request raises
 * nothing more.
 */
#include "social/mail/FreeSpinBoxRequest.h"

#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "social/mail/FreeSpinBoxProxy.h"

bool FreeSpinBoxRequest::Refill(const platform::Json& answer) {
    if (!FreeSpinBoxProxy::IsExist()) return false;
    FreeSpinBoxProxy* box = FreeSpinBoxProxy::Instance();
    // Emptied before the answer is examined, so an answer without a "data" array leaves no old
    // entries behind.
    box->ResetData();
    auto data = answer.find("data");
    if (data == answer.end() || !data->is_array()) return false;
    box->SetFreeSpinBoxDataList(*data);
    return true;
}

void FreeSpinBoxRequest::InitFreeSpinBoxListRequest() {
    _OnInitStart.Invoke();
    if (!_RpcRequester) return;
    platform::Ref<FreeSpinBoxRequest> self = this;
    _RpcRequester->Request(
        kListPath, "GET", platform::Json::object(), platform::Json::object(),
        [self](const platform::Json& answer) {
            // Refill is static and runs before self is tested, so the box is updated even if this
            // component is gone by then.
            if (Refill(answer) && self) self->_OnInitEnd.Invoke();
        },
        [](const ErrorInfo&) {});
}

void FreeSpinBoxRequest::GetFreeSpinBoxListRequest(int32_t startPage) {
    _OnStart.Invoke();
    if (!_RpcRequester) return;
    platform::Ref<FreeSpinBoxRequest> self = this;
    _RpcRequester->Request(
        kListPath, "GET", platform::Json::object(), platform::Json::object(),
        [self, startPage](const platform::Json& answer) {
            // The page is not sent to the server; it only travels through the callback to the
            // listener.
            if (Refill(answer) && self) self->_OnEnd.Invoke(startPage);
        },
        [](const ErrorInfo&) {});
}

void FreeSpinBoxRequest::SetFakeData() {
    if (!FreeSpinBoxProxy::IsExist()) return;
    FreeSpinBoxProxy* box = FreeSpinBoxProxy::Instance();
    struct Sample {
        int32_t room;
        const char* game;
        const char* bet;
        int32_t remaining;
    };
    const Sample samples[] = {{-1, "1001", "min", 6}, {-1, "all", "min", 1},  {-1, "all", "max", 3},
                              {-1, "1001", "max", 8}, {0, "1001", "min", 19}, {1, "1004", "min", 2},
                              {2, "1001", "min", 6},  {2, "1004", "min", 11}, {2, "all", "min", 13},
                              {3, "1008", "min", 3}};
    // AddPlay appends, so entries already in the box stay.
    for (const Sample& s : samples) box->AddPlay(FreeSpinPlayInfo{s.room, 0, s.game, s.bet, s.remaining, 20});
    _OnEnd.Invoke(0);
}
