#include "lobby/PlayerTutorialInfoProxy.h"

#include <algorithm>
#include <cctype>

namespace {

std::vector<PlayerTutorialInfoData>& TutorialList() {
    static std::vector<PlayerTutorialInfoData> list;
    return list;
}

bool TutorialFlagOf(const platform::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0.0;
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text == "true";
    }
    return false;
}

}  // namespace

void PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(const platform::Json& datas) {
    auto& list = TutorialList();
    list.clear();
    if (!datas.is_object()) return;
    for (auto it = datas.begin(); it != datas.end(); ++it) list.push_back({it.key(), TutorialFlagOf(it.value())});
}

const std::vector<PlayerTutorialInfoData>& PlayerTutorialInfoProxy::PlayerTutorialInfoDatas() {
    return TutorialList();
}

std::optional<PlayerTutorialInfoData> PlayerTutorialInfoProxy::GetEventStatus(const std::string& tId) {
    for (const auto& data : TutorialList()) {
        if (data.tId == tId) return data;
    }
    return std::nullopt;
}

bool PlayerTutorialInfoProxy::GetEventIsStatus(const std::string& tId) {
    auto data = GetEventStatus(tId);
    return !data || data->status;
}

void PlayerTutorialInfoProxy::CurrentTId(std::string tId) {
    _CurrentTId = std::move(tId);
    _SetCurrentTIdEvent.Invoke(_CurrentTId);
}

void PlayerTutorialInfoProxy::OpenTutorialVideo(const std::string& tId) {
    _isPlayerTutorialInfoProxyOpen = true;
    OpenTutorialVideo(tId, nullptr);
}

void PlayerTutorialInfoProxy::OpenTutorialVideo(const std::string& tId, RunEvent func) {
    if (_step.isRunning()) return;
    if (func) _endRunFunc = std::move(func);
    CurrentTId(tId);
    loadVideoErrorCount = 0;
    getRewardErrorCount = 0;
    OpenStep();
}

void PlayerTutorialInfoProxy::OpenStep() {
    std::string key = _BasicSpriteParameter.GetDescriptionKey(_CurrentTId).value_or(std::string());
    _step = {};
    _OpenPanelEvent.Invoke(key);
}
