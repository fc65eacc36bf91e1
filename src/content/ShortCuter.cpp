/*
 * Moves the game from one scene to the next and picks the picture shown while loading. GoTo and
 * PreLoadScene record the pair of scenes, set whether the new scene may activate, and end in Load,
 * which raises the event that asks for the loading. GoToPreLoadScene starts no load; it shows the
 * leave screen and lets the held scene activate. The pictures come from a table downloaded in
 * Start, looked up by the type and index kept in GameProxy.
 */
#include "content/ShortCuter.h"

#include "content/LoadingScreens.h"
#include "content/MultiLanguageParameters.h"
#include "content/MultilanguageManager.h"
#include "content/SceneLoad.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"

namespace {
std::string ShortCuterActiveSceneName() {
    platform::Scene* scene = platform::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}
}  // namespace

void ShortCuter::Awake() {
    MonoSingleton::Awake();
    _isRunningShortCuter = false;
    CheckOrientation(false);
    if (_LoadingPanel) _LoadingPanel->SetActive(true);
}

void ShortCuter::Start() {
    // The table's name begins with the player's game id, so without a player there is no table to
    // ask for.
    if (!SceneCheck::CheckInSlotGame() || !PlayerProxy::IsExist()) return;
    const std::string gameId = PlayerProxy::Instance()->GetPlayerMachineInfo().GameId;
    const std::string serverKey = MultilanguageManager::GetLanguageServerKey(CurrentPlayerLanguage()).value_or("");
    platform::Ref<ShortCuter> self(this);
    _spriteParameterHandle = AddressableDownloadCtrl<::SpriteParameter>().DownloadObject(
        gameId + "_" + serverKey,
        [self](std::shared_ptr<::SpriteParameter> table) {
            // The download may end after Start has returned, so self is tested before the member
            // is written.
            if (self) self->_SpriteParameter = std::move(table);
        },
        false);
}

void ShortCuter::OnDestroy() {
    // Start can return before it asks for a table, which leaves the handle unassigned.
    if (_spriteParameterHandle.IsValid() && _spriteParameterHandle.Result()) _spriteParameterHandle.Release();
    MonoSingleton::OnDestroy();
}

void ShortCuter::GoTo(const std::string& sceneName) {
    // The pair is recorded before DoLeaveEvent, so the leave screen is raised with the new names
    // in place.
    if (_loadingControl) _loadingControl->SetSceneData(ShortCuterActiveSceneName(), sceneName);
    if (_SceneLoad) _SceneLoad->allowSceneActivation(_GoToSceneImmediately);
    if (_loadingControl) _loadingControl->DoLeaveEvent();
    Load(sceneName);
}

void ShortCuter::PreLoadScene(const std::string& sceneName) {
    _GoToSceneImmediately = false;
    if (_loadingControl) _loadingControl->SetSceneData(ShortCuterActiveSceneName(), sceneName);
    if (_SceneLoad) _SceneLoad->allowSceneActivation(false);
    Load(sceneName);
}

void ShortCuter::GoToPreLoadScene() {
    if (_loadingControl) _loadingControl->DoLeaveEvent();
    _GoToSceneImmediately = true;
    if (_SceneLoad) _SceneLoad->allowSceneActivation(true);
}

void ShortCuter::Load(const std::string& sceneName) {
    // Nothing here but Awake clears the flag, so a second GoTo shows the leave screen again but
    // raises no second load event.
    if (_isRunningShortCuter) return;
    _isRunningShortCuter = true;
    _AddressableLoadSceneEvent.Invoke(sceneName);
}

void ShortCuter::ShowLoadingUI() {
    if (LoadingSpriteProxy::IsExist()) LoadingSpriteProxy::Instance()->ShowLoadingSprite();
}

std::string ShortCuter::GetSceneNameFromScenePath(const std::string& scenePath) {
    const size_t slash = scenePath.rfind('/');
    const size_t begin = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = scenePath.rfind('.');
    // A dot counts only inside the last part: "a.b/Lobby" has begin 4 and dot 1, so the rest from
    // 4, "Lobby", is kept whole.
    if (dot == std::string::npos || dot < begin) return scenePath.substr(begin);
    return scenePath.substr(begin, dot - begin);
}

void ShortCuter::CheckOrientation(bool isVertical) {
    (void)isVertical;
    isRotation = false;
    const platform::ScreenOrientation current = platform::Screen::orientation();
    for (OrientationEvent& entry : orientationEvents) {
        // List order decides: a landscape-left entry matches on any screen, so a portrait entry
        // listed after it is never reached.
        if (entry.orientations == current || entry.orientations == platform::ScreenOrientation::LandscapeLeft) {
            entry.orientationEvent.Invoke();
            return;
        }
    }
}

void ShortCuter::ShowInfoSprite(std::shared_ptr<platform::Sprite> (::SpriteParameter::*pick)(int32_t) const,
                                int32_t index) {
    // Stored even when no picture is found, because SetLoadingType and ResetSetLoadingType pass
    // this index on.
    GameProxy::selectIndex = index;
    if (!_SpriteParameter) {
        _SetNormalGameInfoSprite.Invoke();
        return;
    }
    tmpGameSprite = ((*_SpriteParameter).*pick)(index);
    if (tmpGameSprite) _SetGameInfoSprite.Invoke(tmpGameSprite);
}

void ShortCuter::SetBonusGameInfoSprite(int32_t index) {
    ShowInfoSprite(&::SpriteParameter::GetGameBonusGameInfoSprite, index);
}

void ShortCuter::SetFreeGameInfoSprite(int32_t index) {
    ShowInfoSprite(&::SpriteParameter::GetGameFreeGameInfoSprite, index);
}

void ShortCuter::SetLoadingType(int32_t type) {
    GameProxy::SetLoadingData(type, GameProxy::selectIndex);
}

void ShortCuter::ResetSetLoadingType() {
    GameProxy::SetLoadingData(0, GameProxy::selectIndex);
}

void ShortCuter::SetPassingDataSprite() {
    switch (GameProxy::PassingTypeInLoading) {
        case 0:
            return;
        case 1:
            SetBonusGameInfoSprite(GameProxy::selectIndex);
            break;
        case 2:
            SetFreeGameInfoSprite(GameProxy::selectIndex);
            break;
        // An unknown type sets no picture but still raises the status event below; type 0 raises
        // nothing.
        default:
            break;
    }
    _CheckLoadingPassingStatus.Invoke();
}
