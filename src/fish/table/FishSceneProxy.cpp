/*
 * Keeps the table's current background shown and swaps it in step with a timeline.
 * SetSceneDataInit shows a background at once; SceneChange stores the next name and plays the
 * target's director, and ChangeBackgroundScene then makes the swap, on its message or directly
 * when the start time is already past the signal. They share _sceneBackgroundData, whose current
 * name also picks the animator told of a boss and the boss type that is accepted.
 */
#include "fish/table/FishSceneProxy.h"

#include "foundation/core/Debug.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/Timeline.h"

namespace {

struct FishSceneProxyBoss {
    const char* sceneName;
    const char* bossType;
};
// The boss of each background ("ti003" has the fourth boss: the third swims nowhere here).
constexpr FishSceneProxyBoss kFishSceneProxyBosses[] = {
    {"ti001", "BOSS_001"}, {"ti002", "BOSS_002"}, {"ti003", "BOSS_004"}, {"ti004", "BOSS_005"}, {"ti005", "BOSS_006"}};

}  // namespace

FishSceneProxy::FishSceneProxy() {
    // SceneChange compares the timeline signals with this same constant, so the name must stay
    // equal to the one stored in the timelines.
    RegisterMessage(kChangeBackgroundScene, [this] { ChangeBackgroundScene(); });
}

// Gives a pointer into the list itself, not a copy, and null for an unknown name; of two equal
// names the first wins.
FishSceneProxy::SingleBackgroundData* FishSceneProxy::FindBackground(std::string_view sceneName) {
    for (SingleBackgroundData& data : _sceneBackgroundData._sceneDataList)
        if (data.sceneName == sceneName) return &data;
    return nullptr;
}

FishSceneProxy::SingleBackgroundData* FishSceneProxy::CurrentSceneBGData() {
    return FindBackground(_sceneBackgroundData.currentSceneName);
}

std::string_view FishSceneProxy::BossTypeOf(std::string_view sceneName) {
    for (const FishSceneProxyBoss& row : kFishSceneProxyBosses)
        if (sceneName == row.sceneName) return row.bossType;
    return {};
}

void FishSceneProxy::SetSceneDataInit(const std::string& sceneName) {
    if (sceneName.empty()) return;
    // All backgrounds are hidden before one is shown, so at most the named one stays active. An
    // unknown name leaves them all hidden and is logged.
    for (SingleBackgroundData& data : _sceneBackgroundData._sceneDataList)
        if (data._sceneObject) data._sceneObject->SetActive(false);
    _sceneBackgroundData.currentSceneName = sceneName;
    if (SingleBackgroundData* current = CurrentSceneBGData(); current && current->_sceneObject)
        current->_sceneObject->SetActive(true);
    else
        Debug::LogErrorFormat("[LOG_ERROR] Init Scene {0} Fail, no such background", sceneName);
}

void FishSceneProxy::SceneChange(double time, const std::string& sceneName) {
    _sceneBackgroundData.nextSceneName = sceneName;
    // Only the target's transition object stays active; the others are switched off even if they
    // were left on by an earlier change.
    for (SingleBackgroundData& data : _sceneBackgroundData._sceneDataList)
        if (data._scenePlayBG) data._scenePlayBG->SetActive(data.sceneName == sceneName);
    SingleBackgroundData* target = FindBackground(sceneName);
    if (!target) {
        Debug::LogErrorFormat("[LOG_ERROR] Change Scene to {0} Fail, _dataScene is null", sceneName);
        return;
    }
    platform::PlayableDirector* director = target->_sceneDirector.get();
    if (!director) return;
    director->Play();
    director->setTime(time);
    // Moving the time skips the signals on the way: a client that joins after the swap point of the
    // transition swaps at once, so that it shows the background the others see.
    const platform::TimelineAsset* timeline = director->playableAsset().get();
    if (!timeline) return;
    // With a swap signal at 3 seconds, a start at 5 swaps here, while a start at 1 or exactly 3
    // does not. The return after the first match keeps this to one swap.
    for (int i = 0; i < timeline->trackCount(); ++i)
        for (const platform::TimelineSignal& signal : timeline->GetTrack(i)->signals)
            if (signal.message == kChangeBackgroundScene && signal.time < director->time()) {
                ChangeBackgroundScene();
                return;
            }
}

void FishSceneProxy::ChangeBackgroundScene() {
    if (_sceneBackgroundData.IsNullNextScene()) return;
    // The old object must be hidden before UpdateNewScene, while its name is still the current
    // one; the lookup is then repeated for the new name.
    if (SingleBackgroundData* current = CurrentSceneBGData(); current && current->_sceneObject)
        current->_sceneObject->SetActive(false);
    _sceneBackgroundData.UpdateNewScene();
    if (SingleBackgroundData* current = CurrentSceneBGData(); current && current->_sceneObject)
        current->_sceneObject->SetActive(true);
    CheckCorrectScene(_sceneBackgroundData.currentSceneName);
}

// Compares object names and only logs a difference. A missing background or object counts as an
// empty name, so two missing ones match.
void FishSceneProxy::CheckCorrectScene(const std::string& sceneName) {
    SingleBackgroundData* named = FindBackground(sceneName);
    SingleBackgroundData* current = CurrentSceneBGData();
    std::string namedObject = named && named->_sceneObject ? named->_sceneObject->name() : std::string();
    std::string currentObject = current && current->_sceneObject ? current->_sceneObject->name() : std::string();
    if (namedObject != currentObject)
        Debug::LogErrorFormat("[LOG] Scene ERROR, curSceneObj:{0}, activeSceneObj:{1}", namedObject, currentObject);
}

void FishSceneProxy::SceneBossComing(bool isInit) {
    SingleBackgroundData* current = CurrentSceneBGData();
    if (current && current->sceneAnimator) current->sceneAnimator->SetInteger("BossTime", isInit ? 2 : 1);
}

void FishSceneProxy::CheckSceneAndBoss(const FishData& fishData) {
    const std::string& sceneName = _sceneBackgroundData.currentSceneName;
    // A background without a row in the table gives an empty type, so a boss of any named type is
    // a mismatch there.
    std::string expected(BossTypeOf(sceneName));
    std::string message = platform::Format(
        "[LOG] Change Scene : SceneName:<color=yellow>{0}</color>, BossType:<color=white>{1}</color>, "
        "SceneBossName:<color=white>{2}</color>",
        sceneName, fishData.type, expected);
    // On "ti003" a "BOSS_004" passes, while a "BOSS_003" is logged and, if the socket manager
    // exists, sends the player out of the room with the message.
    if (fishData.type == expected) return;
    Debug::LogError(message);
    if (SocketIOManager::IsExist()) SocketIOManager::Instance()->GotoExitRoom(message);
}

// Reaches the hidden backgrounds too, so the setting does not depend on which one is current.
void FishSceneProxy::ControlAllBackGroundMusic(bool enabled) {
    for (SingleBackgroundData& data : _sceneBackgroundData._sceneDataList)
        for (auto& music : data._BackGroundMusic)
            if (music) music->setEnabled(enabled);
}
