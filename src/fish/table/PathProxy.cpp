#include "fish/table/PathProxy.h"

#include "fish/net/FishMachineProxy.h"
#include "fish/table/DirectorControl.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace {

using J = JsonValueCheck;

const platform::Json* PathProxyField(const platform::Json& dic, const char* key) {
    if (!dic.is_object()) return nullptr;
    auto it = dic.find(key);
    if (it == dic.end() || it->is_null()) return nullptr;
    return &*it;
}

// The value of a decimal integer text; none for anything else.
std::optional<int32_t> PathProxyDecimal(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int32_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

double PathProxy::Elapsed(double ts) {
    double offset = FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->TimeStampDiffWithServer() : 0;
    return SocketIOManager::NowUnixSeconds() - (ts + offset);
}

void PathProxy::ReceiveFishDirectorDataInit(const platform::Json& resultDic) {
    ReceiveFishDirectorUpdateData(resultDic, true);
    _OnFinishPathInit.Invoke();
    isReceivePathInit = true;
}

void PathProxy::ReceiveFishDirectorData(const platform::Json& resultDic) {
    if (isReceivePathInit) ReceiveFishDirectorUpdateData(resultDic, false);
}

void PathProxy::ReceiveFishDirectorUpdateData(const platform::Json& resultDic, bool isInit) {
    if (!resultDic.is_object()) return;
    bool isActivity = J::GetBool(resultDic, "isActivity");
    double activityExitTs = J::Getdouble(resultDic, "activityExitTs");
    int32_t scenarioSec = J::GetInt(resultDic, "scenarioSec");
    std::string config, transitionKey;
    FishMachineProxy* proxy = FishMachineProxy::IsExist() ? FishMachineProxy::Instance() : nullptr;
    if (const platform::Json* scenario = PathProxyField(resultDic, "currentScenario");
        scenario && scenario->is_object() && !scenario->empty()) {
        config = J::GetString(*scenario, "config");
        std::string bgKey = J::GetString(*scenario, "bgKey");
        if (proxy && proxy->CurrentState() == "UNINIT") _OnSecenInit.Invoke(bgKey);
    }
    if (const platform::Json* transition = PathProxyField(resultDic, "transitionInfo"))
        transitionKey = J::GetString(*transition, "bgKey");
    if (proxy && proxy->CurrentState() != config && !config.empty()) {
        proxy->_FishMachineInfoDetail().CurrentState = config;
        if (config == "BOSS") {
            _OnBossArrive.Invoke(isInit);
        } else if (config == "EXIT") {
            _OnPrepareSceneChange.Invoke(std::string());
            return;
        } else if (config == "TRANSITION") {
            _OnActivityEvent.Invoke(activityExitTs);
            _OnSceneChange.Invoke(scenarioSec, transitionKey);
            return;
        }
    }
    if (isInit && isActivity) _OnActivityInitEvent.Invoke(activityExitTs);
    const platform::Json* scripts = PathProxyField(resultDic, "scripts");
    if (!scripts || !scripts->is_object()) return;
    for (auto it = scripts->begin(); it != scripts->end(); ++it) {
        if (!it->is_object()) continue;
        if (Elapsed(J::Getdouble(*it, "startTs")) > 0)
            CreateDirector(it.key(), *it);
        else
            _waitDirectorDic.emplace(it.key(), *it);  // the first copy of a waiting id stays
    }
}

void PathProxy::Update() {
    if (_waitDirectorDic.empty()) return;
    auto waiting = _waitDirectorDic;
    for (auto& [id, script] : waiting) {
        if (Elapsed(J::Getdouble(script, "startTs")) < 0) continue;
        _waitDirectorDic.erase(id);
        CreateDirector(id, script);
    }
}

void PathProxy::CreateDirector(const std::string& id, const platform::Json& script) {
    // An update may name a script that already plays: a second director would put a second copy of each
    // of its fish on the table, and its end would drop the first one's registration.
    if (FishMachineProxy::IsExist()) {
        const auto& playing = FishMachineProxy::Instance()->_DirectorDic;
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
    info.StartSec = J::GetInt(script, "startSec");
    info.EndSec = J::GetInt(script, "endSec");
    info.CurrentSec = J::Getdouble(script, "currentSec");
    info.StartTS = J::Getdouble(script, "startTs");
    info.EndTS = J::Getdouble(script, "endTs");
    std::optional<int32_t> type = PathProxyDecimal(info.type);
    if (!type) {
        platform::Log::Error("[PathProxy] script " + id + " has no decimal type: \"" + info.type + "\"");
        return;
    }
    platform::Transform* parent = _DirectorRoot.get();
    if (static_cast<size_t>(*type) < _ListDirectorRoot.size() && _ListDirectorRoot[static_cast<size_t>(*type)])
        parent = _ListDirectorRoot[static_cast<size_t>(*type)].get();
    GameObjectPool* pool = GameObjectPool::IsExist() ? GameObjectPool::Instance() : nullptr;
    platform::SceneObject* object = pool ? pool->GetGameObject(kPathDirectorTemplate, parent, parent) : nullptr;
    DirectorControl* control = object ? object->GetComponent<DirectorControl>() : nullptr;
    if (!control) return;
    control->_groupId = id;
    control->isBossDirector = info.type == "5";
    if (!control->isBossDirector) info.CurrentSec = Elapsed(info.StartTS);
    info._directorControl = platform::Ref<DirectorControl>(control);
    FishMachineProxy* proxy = FishMachineProxy::IsExist() ? FishMachineProxy::Instance() : nullptr;
    if (proxy) proxy->AddDirectorData(info);

    std::vector<FishData> fishList;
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
            fish.growthMulti = J::GetInt(entry, "growthMulti");
            fish.fishStage = J::GetInt(entry, "fishStage");
            fish.display = J::GetString(entry, "display");
            fish.orderInGroup = J::GetInt(entry, "order");
            fish.ExitTs = J::GetLong(entry, "exitTs");
            fish.exitSec = static_cast<float>(J::GetInt(entry, "exitSec"));
            fish.hitTs = J::GetLong(entry, "hitTs");
            fish.frontTypes = J::GetInt(entry, "frontTypes");
            fish.fishJp = J::Getdouble(entry, "fishJp");
            fish.crackStage = J::GetInt(entry, "crackStage");
            fish.groupId = id;
            fish.directorId = info.ScriptIndex;
            if (filter) {
                auto shown = _fishShowDic->find(fish.type);
                if (shown == _fishShowDic->end() || !shown->second) continue;
            }
            fishList.push_back(std::move(fish));
        }
    }
    control->InitSecSet(info.CurrentSec);
    control->SetBindData(id, info.ScriptIndex, std::move(fishList), parent);
}

void PathProxy::DeadPlay(platform::Transform* trans) {
    if (_DeadPlayRoot && trans) trans->SetParent(_DeadPlayRoot.get(), true);
}
