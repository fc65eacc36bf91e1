/*
 * Turns the table's JSON messages into scenario events and playing path directors. Each message
 * first moves the scenario state on, which can end its handling early; then its scripts go either
 * to CreateDirector or into _waitDirectorDic, which Update checks again each frame.
 * FishMachineProxy holds the state, the clock offset and the register of directors, and
 * GameObjectPool supplies the director objects. The initial data has to come first, because
 * updates before it are dropped.
 */
#include "fish/table/PathProxy.h"

#include "fish/net/FishMachineProxy.h"
#include "fish/table/DirectorControl.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace {

using J = JsonValueCheck;

// A key that is missing, a JSON null and a dic that is no object all give null. The pointer leads
// into dic, so it lasts only as long as dic stays unchanged.
const platform::Json* PathProxyField(const platform::Json& dic, const char* key) {
    if (!dic.is_object()) return nullptr;
    auto it = dic.find(key);
    if (it == dic.end() || it->is_null()) return nullptr;
    return &*it;
}

// The value of a decimal integer text; none for anything else.
std::optional<int32_t> PathProxyDecimal(const std::string& text) {
    // Nine digits at most keep the sum within int32_t: 999999999 fits, while a ten-digit text such
    // as 2147483648 would overflow. A sign or a space is refused below, so the result is never
    // negative.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int32_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The fish of a script: each number it names must read (one that is missing keeps the record's own
// value); a fish with one that does not is left out.
bool PathProxyFishNumbers(const platform::Json& entry, FishData& fish) {
    // The chain stops at the first number that does not read, with the earlier fields already
    // written, so the caller must drop the fish on false.
    return AnswerValue::ReadOr(entry, "growthMulti", fish.growthMulti, fish.growthMulti) &&
           AnswerValue::ReadOr(entry, "fishStage", fish.fishStage, fish.fishStage) &&
           AnswerValue::ReadOr(entry, "order", fish.orderInGroup, fish.orderInGroup) &&
           AnswerValue::ReadOr(entry, "exitTs", fish.ExitTs, fish.ExitTs) &&
           AnswerValue::ReadOr(entry, "exitSec", fish.exitSec, fish.exitSec) &&
           AnswerValue::ReadOr(entry, "hitTs", fish.hitTs, fish.hitTs) &&
           AnswerValue::ReadOr(entry, "frontTypes", fish.frontTypes, fish.frontTypes) &&
           AnswerValue::ReadOr(entry, "fishJp", fish.fishJp, fish.fishJp) &&
           AnswerValue::ReadOr(entry, "crackStage", fish.crackStage, fish.crackStage);
}

}  // namespace

// Without a FishMachineProxy the offset counts as 0. With ts 100, offset 2 and a local clock of
// 112 the result is 112 - 102 = 10.
std::optional<double> PathProxy::Elapsed(double ts) {
    double offset = FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->TimeStampDiffWithServer() : 0;
    return FishMachineProxy::ElapsedSince(ts, offset);
}

std::optional<double> PathProxy::ScriptElapsed(const platform::Json& script) {
    const std::optional<double> startTs = AnswerValue::Read<double>(script, "startTs");
    return startTs ? Elapsed(*startTs) : std::nullopt;
}

// The flag is set last, so on the first initial data a listener of _OnFinishPathInit that passes
// on an update has it dropped. It is set even when resultDic is no object, since that only ends
// the inner call.
void PathProxy::ReceiveFishDirectorDataInit(const platform::Json& resultDic) {
    ReceiveFishDirectorUpdateData(resultDic, true);
    _OnFinishPathInit.Invoke();
    isReceivePathInit = true;
}

// An update that comes too early is not kept for later.
void PathProxy::ReceiveFishDirectorData(const platform::Json& resultDic) {
    if (isReceivePathInit) ReceiveFishDirectorUpdateData(resultDic, false);
}

void PathProxy::ReceiveFishDirectorUpdateData(const platform::Json& resultDic, bool isInit) {
    if (!resultDic.is_object()) return;
    bool isActivity = J::GetBool(resultDic, "isActivity");
    // The table event's end: an update without a readable one leaves the event's count-down as it is.
    const std::optional<double> activityExitTs = AnswerValue::Read<double>(resultDic, "activityExitTs");
    // The seconds already spent in the scenario's step; a transition without them starts at its beginning.
    const int32_t scenarioSec = AnswerValue::Read<int32_t>(resultDic, "scenarioSec").value_or(0);
    std::string config, transitionKey;
    FishMachineProxy* proxy = FishMachineProxy::IsExist() ? FishMachineProxy::Instance() : nullptr;
    if (const platform::Json* scenario = PathProxyField(resultDic, "currentScenario");
        scenario && scenario->is_object() && !scenario->empty()) {
        config = J::GetString(*scenario, "config");
        std::string bgKey = J::GetString(*scenario, "bgKey");
        // This has to run before CurrentState is overwritten below, or "UNINIT" would no longer be
        // seen.
        if (proxy && proxy->CurrentState() == "UNINIT") _OnSecenInit.Invoke(bgKey);
    }
    if (const platform::Json* transition = PathProxyField(resultDic, "transitionInfo"))
        transitionKey = J::GetString(*transition, "bgKey");
    // Only a change of state raises the events. A repeated "TRANSITION" skips this block and goes
    // on to its scripts; an empty config leaves the state alone.
    if (proxy && proxy->CurrentState() != config && !config.empty()) {
        proxy->_FishMachineInfoDetail().CurrentState = config;
        if (config == "BOSS") {
            _OnBossArrive.Invoke(isInit);
        } else if (config == "EXIT") {
            _OnPrepareSceneChange.Invoke(std::string());
            // The scripts that came with this message are neither created nor put on the waiting
            // list.
            return;
        } else if (config == "TRANSITION") {
            if (activityExitTs) _OnActivityEvent.Invoke(*activityExitTs);
            _OnSceneChange.Invoke(scenarioSec, transitionKey);
            return;
        }
    }
    // Not reached when this message enters "EXIT" or "TRANSITION"; the latter raises
    // _OnActivityEvent instead.
    if (isInit && isActivity && activityExitTs) _OnActivityInitEvent.Invoke(*activityExitTs);
    const platform::Json* scripts = PathProxyField(resultDic, "scripts");
    if (!scripts || !scripts->is_object()) return;
    for (auto it = scripts->begin(); it != scripts->end(); ++it) {
        if (!it->is_object()) continue;
        const std::optional<double> elapsed = ScriptElapsed(*it);
        if (!elapsed) {
            platform::Log::Error("[PathProxy] script " + it.key() + " has no start time that reads");
            continue;
        }
        // A script that starts exactly now (elapsed 0) waits too, and Update takes it at its next
        // run because it accepts 0.
        if (*elapsed > 0)
            CreateDirector(it.key(), *it);
        else
            _waitDirectorDic.emplace(it.key(), *it);  // the first copy of a waiting id stays
    }
}

void PathProxy::Update() {
    if (_waitDirectorDic.empty()) return;
    // The loop runs over a copy because it erases from _waitDirectorDic as it goes.
    auto waiting = _waitDirectorDic;
    for (auto& [id, script] : waiting) {
        const std::optional<double> elapsed = ScriptElapsed(script);
        if (elapsed && *elapsed < 0) continue;
        // Erased before the creation is tried, so a script that CreateDirector refuses is not
        // tried again every frame. One whose time no longer reads is dropped here as well.
        _waitDirectorDic.erase(id);
        if (elapsed) CreateDirector(id, script);
    }
}

// All checks of the script's own times and type come before an object is taken from the pool, so a
// refused script puts nothing on the table.
void PathProxy::CreateDirector(const std::string& id, const platform::Json& script) {
    // An update may name a script that already plays: a second director would put a second copy of each
    // of its fish on the table, and its end would drop the first one's registration.
    if (FishMachineProxy::IsExist()) {
        const auto& playing = FishMachineProxy::Instance()->_DirectorDic;
        // An entry counts as playing only while its director still carries this id and is active.
        // A pooled director that now serves another script has another _groupId and does not block
        // this one.
        auto it = playing.find(id);
        if (it != playing.end() && it->second._directorControl && it->second._directorControl->_groupId == id &&
            it->second._directorControl->sceneObject()->activeInHierarchy())
            return;
    }
    DirectorInfo info;
    info.id = id;
    info.ScriptIndex = J::GetString(script, "directorId");
    info.type = J::GetString(script, "type");
    info.name = J::GetString(script, "name");
    // A script is placed whole or not at all: its start time must read, and so must every other time it
    // names (one it leaves out keeps the record's own).
    const std::optional<double> startTs = AnswerValue::Read<double>(script, "startTs");
    if (!startTs || !AnswerValue::ReadOr(script, "startSec", info.StartSec, info.StartSec) ||
        !AnswerValue::ReadOr(script, "endSec", info.EndSec, info.EndSec) ||
        !AnswerValue::ReadOr(script, "currentSec", info.CurrentSec, info.CurrentSec) ||
        !AnswerValue::ReadOr(script, "endTs", info.EndTS, info.EndTS)) {
        platform::Log::Error("[PathProxy] script " + id + " has a time that does not read");
        return;
    }
    info.StartTS = *startTs;
    std::optional<int32_t> type = PathProxyDecimal(info.type);
    if (!type) {
        platform::Log::Error("[PathProxy] script " + id + " has no decimal type: \"" + info.type + "\"");
        return;
    }
    // A boss starts from the script's currentSec, others from the elapsed time. With currentSec 3
    // and a start 12 s ago, type "5" begins at 3 and type "1" at 12.
    const bool isBoss = info.type == "5";
    if (!isBoss) {
        const std::optional<double> elapsed = Elapsed(info.StartTS);
        if (!elapsed) return;
        info.CurrentSec = *elapsed;
    }
    // The type is also an index: "1" takes the second entry of _ListDirectorRoot. Past the end of
    // the list, or on an empty entry, _DirectorRoot serves.
    platform::Transform* parent = _DirectorRoot.get();
    if (static_cast<size_t>(*type) < _ListDirectorRoot.size() && _ListDirectorRoot[static_cast<size_t>(*type)])
        parent = _ListDirectorRoot[static_cast<size_t>(*type)].get();
    GameObjectPool* pool = GameObjectPool::IsExist() ? GameObjectPool::Instance() : nullptr;
    platform::SceneObject* object = pool ? pool->GetGameObject(kPathDirectorTemplate, parent, parent) : nullptr;
    DirectorControl* control = object ? object->GetComponent<DirectorControl>() : nullptr;
    if (!control) return;
    control->_groupId = id;
    control->isBossDirector = isBoss;
    // Filled in before the registration, because the check for a playing script reads this
    // reference from the registered record.
    info._directorControl = platform::Ref<DirectorControl>(control);
    FishMachineProxy* proxy = FishMachineProxy::IsExist() ? FishMachineProxy::Instance() : nullptr;
    if (proxy) proxy->AddDirectorData(info);

    std::vector<FishData> fishList;
    // Filtering needs both the setting and a map from SetShowFIsh. Once it is on, a type the map
    // does not name is hidden just like one marked false.
    bool filter = proxy && proxy->FishMachineToolSettingShowFishUsing() && _fishShowDic.has_value();
    if (const platform::Json* list = PathProxyField(script, "fishList"); list && list->is_object()) {
        for (const platform::Json& entry : *list) {
            if (!entry.is_object()) continue;
            FishData fish;
            fish.id = J::GetString(entry, "id");
            fish.name = J::GetString(entry, "name");
            fish.type = fish.subType = J::GetString(entry, "type");
            fish.size = J::GetString(entry, "size");
            fish.status = J::GetString(entry, "status");
            fish.display = J::GetString(entry, "display");
            if (!PathProxyFishNumbers(entry, fish)) {
                platform::Log::Error("[PathProxy] fish " + fish.id + " of script " + id +
                                     " has a number that does not read");
                // Only this fish is lost; the rest of the script goes on.
                continue;
            }
            fish.groupId = id;
            fish.directorId = info.ScriptIndex;
            if (filter) {
                auto shown = _fishShowDic->find(fish.type);
                if (shown == _fishShowDic->end() || !shown->second) continue;
            }
            fishList.push_back(std::move(fish));
        }
    }
    // Reached with an empty list too, so a script whose fish were all left out still gets its
    // director.
    control->InitSecSet(info.CurrentSec);
    control->SetBindData(id, info.ScriptIndex, std::move(fishList), parent);
}

// Without a _DeadPlayRoot the object keeps its present parent.
void PathProxy::DeadPlay(platform::Transform* trans) {
    if (_DeadPlayRoot && trans) trans->SetParent(_DeadPlayRoot.get(), true);
}
