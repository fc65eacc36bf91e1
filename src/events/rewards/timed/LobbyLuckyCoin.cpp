#include "events/rewards/timed/LobbyLuckyCoin.h"

#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/SafeJsonRead.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using platform::Json;
namespace S = SafeJsonRead;

// ---- the collection ----

void LobbyLuckyCoinRequest::Request() {
    if (!_rpcRequester || _requesting) return;
    _requesting = true;
    platform::Ref<LobbyLuckyCoinRequest> self = this;
    RpcExchange::SendReleasing(
        _rpcRequester.get(), kCollectPath, "POST", Json::object(), Json::object(),
        [self](const Json& answer) {
            if (!self) return;
            self->_requesting = false;
            self->SetCollect(answer);
        },
        [self](const ErrorInfo&) {
            if (!self) return;
            self->_requesting = false;
            self->_requestFail.Invoke();
        },
        [self] {
            // refused (a request under way) or settled without an answer: taken as a failed collect, so
            // that the collect button the scene hid comes back for the next tap
            if (!self) return;
            Debug::LogError("LobbyLuckyCoinRequest: the collect ended without an answer; it may be tried again");
            self->_requesting = false;
            self->_requestFail.Invoke();
        });
}

void LobbyLuckyCoinRequest::SetCollect(const Json& answer) {
    // a count the answer leaves out, or gives as no number that fits, is not raised: what shows stays
    AnswerValue::Take<int64_t>(answer, "getChipTotal", [this](int64_t total) { _maxChipTotalEvent.Invoke(total); });
    // no seconds: the next free chips are due at once; seconds that are no number or that no float holds
    // (1e300) leave the count-down running
    if (S::Text(answer, "getChipSec").empty())
        _chipSecEvent.Invoke(0.0f);
    else
        AnswerValue::Take<float>(answer, "getChipSec", [this](float seconds) { _chipSecEvent.Invoke(seconds); });
    AnswerValue::Take<int32_t>(answer, "getChipTimes", [this](int32_t times) { _chipTimesEvent.Invoke(times); });
    const platform::Vector3 from = _CollectStartPos ? _CollectStartPos->transform()->position() : platform::Vector3{};
    // the chips' flight shows the chips collected: none known, no flight
    AnswerValue::Take<double>(answer, "chipTotal", [&](double chips) { _chipTotalEvent.Invoke(from, chips); });
    AnswerValue::Take<int32_t>(answer, "vip", [this](int32_t vip) { _vip.Invoke(vip); });
    // the chips after the collect, when the answer carries them; else the player keeps the held ones
    AnswerValue::Take<double>(answer, "chip", [&](double chip) { _chip.Invoke(std::trunc(chip)); });
    _requestSuccess.Invoke();
}

// ---- the points row ----

void LobbyLuckyCoinManager::CurrentPoint(int32_t value) {
    _luckyCoinData.CurrentPoint = value;
    _OnCurrentPoint.Invoke(value);
}

void LobbyLuckyCoinManager::Initialize() {
    if (auto stored = PlayerPrefsUtility::LoadData<LuckyCoinData>(kDataName)) _luckyCoinData = *stored;
    _OnCurrentPoint.Invoke(_luckyCoinData.CurrentPoint);
    if (_luckyCoinData.Prize > 0) {
        _OnPrize.Invoke(_luckyCoinData.Prize);
        _luckyCoinData.Prize = 0;  // the lobby shows the pick's win once
    }
    _OnInitialize.Invoke();
}

void LobbyLuckyCoinManager::PointCheck() {
    if (_luckyCoinData.CurrentPoint + 1 < _limitPoint) {
        _OnNotFull.Invoke();
        return;
    }
    CurrentPoint(_limitPoint - 1);
    _OnPointFull.Invoke();
}

void LobbyLuckyCoinManager::OnDestroy() {
    PlayerPrefsUtility::SaveData(_luckyCoinData, kDataName);
    Component::OnDestroy();
}
