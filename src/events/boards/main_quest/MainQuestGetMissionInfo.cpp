/*
 * Asks the server for the quest's state and turns the answer into events for the entry icon, the
 * time left, the red point and the task tracker. Awake loads a small saved record; a pause or
 * destruction writes it back. RpcGetMainQuestInfo announces an owed completion panel before it
 * sends the request, so that event carries the bundle known before the answer.
 */
#include "events/boards/main_quest/MainQuestGetMissionInfo.h"

#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"

using platform::Json;

namespace {

// Puts a comma wherever the digits still to come are a multiple of three: 1234567 gets one at 6
// and at 3, giving 1,234,567. The sign is set aside so that -100000 does not become "-,100,000".
std::string MainQuestGrouped(int64_t n) {
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -(n + 1) + 1 : n);
    if (negative && digits == "0") digits = std::to_string(n).substr(1);
    std::string out;
    const size_t count = digits.size();
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace

void MainQuestGetMissionInfo::Awake() {
    MonoSingleton::Awake();
    LoadData();
}

void MainQuestGetMissionInfo::OnDestroy() {
    SaveData();
    MonoSingleton::OnDestroy();
}

void MainQuestGetMissionInfo::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void MainQuestGetMissionInfo::SaveData() {
    PlayerPrefsUtility::SaveData(_MainQuestSaveData, kSaveName);
}

void MainQuestGetMissionInfo::LoadData() {
    // With nothing stored the record keeps its present values, at first an empty bundle and no
    // panel owed.
    if (auto stored = PlayerPrefsUtility::LoadData<MainQuestSaveData>(kSaveName)) _MainQuestSaveData = *stored;
}

void MainQuestGetMissionInfo::RpcGetMainQuestInfo() {
    if (NeedShowMainQuestCompletePanel() && !Bundle().empty()) _OnOpenMainQuestCompletePanelEvent.Invoke(Bundle());
    // One request at a time: a call made while another is under way is dropped, not queued.
    if (!_RpcRequester || _busy) return;
    _busy = true;
    // The callbacks test this Ref before use, since the object may be gone when the answer comes.
    platform::Ref<MainQuestGetMissionInfo> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), "/api/mainQuest/info", "GET", Json::object(), Json::object(),
        [self](const Json& answer) {
            if (!self) return;
            // Cleared before the answer is read, so a listener that asks again from one of its
            // events is not turned away.
            self->_busy = false;
            self->ReadAnswer(answer);
        },
        [self](const ErrorInfo&) {
            if (!self) return;
            self->_busy = false;
            self->_GameIconActiveEvent.Invoke(false);
        },
        // refused or settled without an answer: the next ask goes out
        [self] {
            if (self) self->_busy = false;
        });
}

void MainQuestGetMissionInfo::ReadAnswer(const Json& answer) {
    using namespace SafeJsonRead;
    if (!answer.is_object()) {
        _GameIconActiveEvent.Invoke(false);
        return;
    }
    const Json* config = SafeJsonRead::Object(answer, "config");
    if (config) {
        Bundle(Text(*config, "bundle"));
        // no time left, or -1: no end; one that is present but does not read is not shown
        const std::optional<int32_t> remain = AnswerValue::Read<int32_t>(*config, "remainTime");
        // -1 has to be taken out here, or it would reach the last branch and count as run out, as
        // 0 does.
        if (!HasValue(*config, "remainTime") || remain == -1) {
            _OnNoLimitTimeEvent.Invoke();
        } else if (!remain) {
            Debug::LogError("MainQuestGetMissionInfo: a time left that does not read");
        } else if (*remain >= 1) {
            _OnRemainingEvent.Invoke(*remain);
        } else {
            _OnNoRemainingEvent.Invoke(*remain);
        }
    }
    // The icon depends on config alone; the returns below leave out only the tracker and the red
    // point.
    _GameIconActiveEvent.Invoke(config != nullptr);
    const Json* p = SafeJsonRead::Object(answer, "playerMainQuest");
    if (!p) return;
    const std::optional<MainQuestPlayerMainQuestStruct> read = MainQuestPlayerMainQuestStruct::FromJson(*p);
    if (!read) return;
    const MainQuestPlayerMainQuestStruct& route = *read;
    const MainQuestMapStruct* stage = route.CurrentStage();
    if (!stage) return;
    if (stage->type == "task") {
        if (!PlayerProxy::IsExist()) return;
        PlayerProxy* player = PlayerProxy::Instance();
        const std::string& gameId = player->GetPlayerMachineInfo().GameId;
        // An empty id is ruled out first, because two empty ids would count as the same game.
        if (!gameId.empty() && gameId == stage->gameId && player->BetLevel() == route.room) ShowQuestTitle(route);
    } else if (stage->type == "reward") {
        _OnOpenRedPointEvent.Invoke();
    }
}

void MainQuestGetMissionInfo::OpenMainQuestPanel() {
    if (!Bundle().empty()) _OpenMainQuestPanelEvent.Invoke(Bundle());
}

std::string MainQuestGetMissionInfo::ProgressText(int64_t value, int64_t threshold) {
    return MainQuestGrouped(value) + " / " + MainQuestGrouped(threshold);
}

void MainQuestGetMissionInfo::ShowQuestTitle(const MainQuestPlayerMainQuestStruct& data) {
    _OnQuestInitialEvent.Invoke();
    for (size_t i = 0; i < data.taskList.size(); ++i) {
        const MainQuestTaskStruct& task = data.taskList[i];
        // The three lists may differ in length: with two titles, a third task still shows its
        // progress if that list has a slot.
        if (i < _QuestTitles.size()) _QuestTitles[i].Invoke(task.title);
        if (i < _QuestThresholds.size()) _QuestThresholds[i].Invoke(ProgressText(task.value, task.threshold));
        if (i < _QuestCompletes.size()) _QuestCompletes[i].Invoke(task.value >= task.threshold);
    }
}
