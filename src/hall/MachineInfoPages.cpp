#include "hall/MachineInfoPages.h"

#include <algorithm>
#include <cmath>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Numbers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

std::string MachineInfoGameId() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().GameId : std::string();
}

void MachineInfoPrompt(const std::string& message) {
    if (WindowManager::IsExist() && !message.empty()) WindowManager::Instance()->Prompt(message);
}

// One big-win list of the answer; an entry of the wrong shape is left out.
std::vector<BigWinLog> MachineInfoLogs(const platform::Json& list, const std::string& gameId) {
    std::vector<BigWinLog> logs;
    for (const platform::Json& entry : list) {
        if (!entry.is_object()) continue;
        BigWinLog log;
        log.WinType = MachineBigWinList::WinType(AnswerValue::Read<std::string>(entry, "winType").value_or(""), gameId);
        AnswerValue::Keep(entry, "spinCount", log.SpinCount);
        logs.push_back(std::move(log));
    }
    return logs;
}

}  // namespace

// One page's request for machine `number`; the answer or the error reach `answered` or `failed` once the
// request has ended. Nothing is sent while the page's requester carries another request.
void MachineInfoSend(platform::Component& page, RpcRequester* requester, const char* path, int32_t number,
                     std::function<void(const platform::Json&)> answered,
                     std::function<void(const ErrorInfo&)> failed) {
    auto exchange = RpcExchange::Send(requester, path, "GET", platform::Json::object(), MachineInfoQuery(number));
    if (exchange->end == RpcExchange::End::Refused) return;
    page.StartCoroutine(MachineInfoAwait(std::move(exchange), std::move(answered), std::move(failed)));
}

platform::Routine MachineInfoAwait(std::shared_ptr<RpcExchange> exchange,
                                   std::function<void(const platform::Json&)> answered,
                                   std::function<void(const ErrorInfo&)> failed) {
    co_await exchange->Ended();
    if (exchange->end == RpcExchange::End::Answer)
        answered(exchange->answer);
    else if (exchange->end == RpcExchange::End::Error)
        failed(exchange->error);
}

platform::Json MachineInfoQuery(int32_t number) {
    platform::Json query = platform::Json::object();
    query["gameId"] = MachineInfoGameId();
    query["room"] = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    query["slotMacNumber"] = number;
    return query;
}

// ---- big wins ----

void MachineBigWinItem::SetBigWinLog(const BigWinLog& log) {
    _bigWinLog = log;
    if (log.WinType.find('_') != std::string::npos)
        _settingAllPlateType.Invoke(MultilanguageManager::GetMultiLanguageData(log.WinType));
    else
        _settingType.Invoke(log.WinType);
    _settingSpinCount.Invoke(log.SpinCount);
    sceneObject()->SetActive(true);
}

std::string MachineBigWinList::WinType(const std::string& type, const std::string& gameId) {
    if (type.find("allPlate_") == std::string::npos) return type;
    const size_t first = type.find('_');
    return "game" + gameId + "_" + MultilanguageManager::GetSymbolName(type.substr(first + 1));
}

void MachineBigWinList::GetBigWin(int32_t number) {
    if (number == _currentMachineIndex && !NeedReload) {
        ShowList(_bigWinLog, _machineBigWinItems);
        _OnLayoutEvent.Invoke();
        return;
    }
    NeedReload = false;
    for (auto* rows : {&_machineBigWinItems, &_machineBigWin15TimesItems})
        for (auto& row : *rows)
            if (row) row->sceneObject()->SetActive(false);
    _currentMachineIndex = number;
    MachineInfoSend(
        *this, _rpcRequester.get(), kPath, number, [this](const platform::Json& a) { OnAnswer(a); },
        [](const ErrorInfo& e) { MachineInfoPrompt(e.Message); });
}

void MachineBigWinList::OnAnswer(const platform::Json& answer) {
    if (!answer.is_object()) return;
    const std::string gameId = MachineInfoGameId();
    AnswerValue::Keep(answer, "totalBigWin", _totalBigWinCount);
    AnswerValue::Keep(answer, "noWinSpinCount", _notWinSpinCount);
    if (auto log = answer.find("log"); log != answer.end() && log->is_array())
        _bigWinLog = MachineInfoLogs(*log, gameId);
    _settingTotalBigWinCountEvent.Invoke(_totalBigWinCount);
    _settingNotWinSpinCountEvent.Invoke(_notWinSpinCount);
    ShowList(_bigWinLog, _machineBigWinItems);
    AnswerValue::Keep(answer, "total15TimesBigWin", _total15TimesBigWinCount);
    AnswerValue::Keep(answer, "noWin15TimesSpinCount", _notWin15TimesSpinCount);
    if (auto log = answer.find("15TimesLog"); log != answer.end() && log->is_array())
        _bigWin15TimesLog = MachineInfoLogs(*log, gameId);
    _settingTotalBigWin15TimesCountEvent.Invoke(_total15TimesBigWinCount);
    _settingNotWinSpin15TimesCountEvent.Invoke(_notWin15TimesSpinCount);
    ShowList(_bigWin15TimesLog, _machineBigWin15TimesItems);
    _OnLayoutEvent.Invoke();
}

void MachineBigWinList::ShowList(const std::vector<BigWinLog>& logs,
                                 const std::vector<platform::Ref<MachineBigWinItem>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        rows[i]->sceneObject()->SetActive(false);
        if (i < logs.size()) rows[i]->SetBigWinLog(logs[i]);
    }
}

// ---- win rate ----

void MachineWinRate::GetWinRate(int32_t number) {
    HideGraph();
    if (number == _machineIndex && !NeedReload) {
        Draw();
        _OnLayoutEvent.Invoke();
        return;
    }
    NeedReload = false;
    _machineIndex = number;
    MachineInfoSend(
        *this, _rpcRequester.get(), kPath, number, [this](const platform::Json& a) { OnAnswer(a); },
        [this](const ErrorInfo& e) { OnError(e.Code); });
}

void MachineWinRate::OnAnswer(const platform::Json& answer) {
    auto data = answer.is_object() ? answer.find("data") : answer.end();
    // values of the wrong shape draw nothing and keep the graph as it was
    if (!answer.is_object() || data == answer.end() || !data->is_array()) return;
    std::vector<float> values;
    for (const platform::Json& entry : *data) {
        float v = 0;
        if (entry.is_number()) {
            // a rate beyond a float's range is no rate either
            const std::optional<float> rate = AnswerValue::Of<float>(entry);
            if (!rate) {
                Debug::LogError("[MachineWinRate] a rate value is beyond a float; the graph keeps what it shows");
                return;
            }
            v = *rate;
        } else if (!entry.is_string() || !platform::TryParseFloat(entry.get<std::string>(), v)) {
            Debug::LogError("[MachineWinRate] a rate value is no number; the graph keeps what it shows");
            return;
        }
        if (!std::isfinite(v)) return;
        values.push_back(v);
    }
    _rateData = std::move(values);
    Draw();
    _OnLockEvent.Invoke(false);
    _OnLayoutEvent.Invoke();
}

void MachineWinRate::OnError(const std::string& code) {
    if (code != kLockedCode) {
        Debug::LogError("[MachineWinRate] the win rate request failed: " + code);
        return;
    }
    _OnLockEvent.Invoke(true);
    _OnLayoutEvent.Invoke();
}

float MachineWinRate::BandHeight(float v) const {
    const float n = static_cast<float>(_totalYRangeCount);
    const float s = _startPercent / (n * 10), t = _topPercent / (n * 10), l = _topLimitPercent / (n * 10),
                o = _outOfRangePerent / (n * 10);
    if (v < s) return v / (s * n) - 0.1f;
    if (v <= t) return v - _startPercent / 100;
    if (v <= l) return (t - s) + (v - t) * static_cast<float>(_topToLimitRangeCount) / ((l - t) * n);
    if (v <= o)
        return (t - s) + static_cast<float>(_topToLimitRangeCount) / n +
               (v - l) * static_cast<float>(_outRangeCount) / (o - l) / n;
    return _maxPercent;
}

platform::Vector2 MachineWinRate::ScreenPoint(int32_t i, float v, float width, float height) const {
    const float x = static_cast<float>(i) / static_cast<float>(std::max(1, _totalCounts));
    return {x * width, std::clamp(BandHeight(v), _pointHeightMin, _pointHeightMax) * height};
}

void MachineWinRate::HideGraph() {
    for (auto& label : _rateList)
        if (label) platform::Object::Destroy(label.get());
    _rateList.clear();
    if (_line) _line->SetActive(false);
    if (_redPoint) _redPoint->SetActive(false);
}

void MachineWinRate::Draw() {
    HideGraph();
    _ratePoints.clear();
    const size_t count = std::min(_rateData.size(), static_cast<size_t>(std::max(0, _totalCounts)));
    if (count == 0) return;
    platform::RectTransform* rect = _line ? dynamic_cast<platform::RectTransform*>(_line->transform()) : nullptr;
    const float width = rect ? rect->sizeDelta().x : 0, height = rect ? rect->sizeDelta().y : 0;
    const float limit = _topLimitPercent / (static_cast<float>(_totalYRangeCount) * 10);
    platform::Vector2 last;
    for (size_t i = 0; i < count; ++i) {
        const float v = _rateData[i];
        const float x = static_cast<float>(i) / static_cast<float>(_totalCounts);
        _ratePoints.push_back({x, BandHeight(v)});
        last = ScreenPoint(static_cast<int32_t>(i), v, width, height);
        if (v > limit && _rateTextSample && _line) {
            platform::SceneObject* label = platform::Object::Instantiate(_rateTextSample.get(), _line->transform());
            label->SetActive(true);
            platform::EnsureRectTransform(*label)->setAnchoredPosition(last);
            label->transform()->setLocalScale({1, 1, 1});
            if (auto* text = label->GetComponent<platform::Text>())
                text->setText(std::to_string(AnswerValue::Whole(std::round(v * 100)).value_or(0)));
            _rateList.emplace_back(label);
        }
    }
    if (_line) _line->SetActive(true);
    if (_redPoint) {
        _redPoint->SetActive(true);
        platform::EnsureRectTransform(*_redPoint)->setAnchoredPosition(last);
    }
}

// ---- greetings ----

void MachineGreetingItem::SetItem(const GreetItem& item) {
    _greetItem = item;
    sceneObject()->SetActive(true);
    _settingAvatarPicUrl.Invoke(item.AvatarPicUrl);
    if (_playerNameText) _playerNameText->setText(item.PlayerName);
    _settingScreenShotPicUrl.Invoke(item.ScreenShotPicUrl);
}

void MachineGreetingItem::Hide() {
    sceneObject()->SetActive(false);
    _settingAvatarPicUrl.Invoke("");
    _settingScreenShotPicUrl.Invoke("");
}

void MachineGreetings::GetGreetings(int32_t number) {
    if (_greetingsItemRoot) _greetingsItemRoot->SetActive(false);
    if (_noItemText) _noItemText->SetActive(true);
    for (auto& item : _machineGreetingItems)
        if (item) item->Hide();
    if (_fill.isRunning()) StopCoroutine(_fill);
    if (number == _machineIndex && !NeedReload) {
        Show();
        return;
    }
    NeedReload = false;
    _machineIndex = number;
    MachineInfoSend(
        *this, _rpcRequester.get(), kPath, number, [this](const platform::Json& a) { OnAnswer(a); },
        [](const ErrorInfo& e) { MachineInfoPrompt(e.Message); });
}

void MachineGreetings::OnAnswer(const platform::Json& answer) {
    auto data = answer.is_object() ? answer.find("data") : answer.end();
    _greetItems.clear();
    if (answer.is_object() && data != answer.end() && data->is_array()) {
        for (const platform::Json& entry : *data) {
            if (!entry.is_object()) continue;
            GreetItem item;
            AnswerValue::Keep(entry, "avatar", item.AvatarPicUrl);
            AnswerValue::Keep(entry, "nickname", item.PlayerName);
            AnswerValue::Keep(entry, "snapshotUrl", item.ScreenShotPicUrl);
            _greetItems.push_back(std::move(item));
        }
    }
    Show();
}

void MachineGreetings::Show() {
    if (_greetItems.empty()) return;
    _fill = StartCoroutine(Fill());
}

platform::Routine MachineGreetings::Fill() {
    if (_greetingsItemRoot) _greetingsItemRoot->SetActive(true);
    if (_noItemText) _noItemText->SetActive(false);
    co_await platform::NextFrame{};
    for (size_t i = 0; i < _machineGreetingItems.size(); ++i) {
        if (!_machineGreetingItems[i]) continue;
        if (i < _greetItems.size()) {
            _machineGreetingItems[i]->SetItem(_greetItems[i]);
            co_await platform::NextFrame{};
        } else {
            _machineGreetingItems[i]->Hide();
        }
    }
    _fill = {};
}
