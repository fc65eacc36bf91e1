// ShortCuter: the one front through which features change scene (GoTo("lobby")). It records the scene
// pair for the loading screens, raises the leave screen, refuses a second change while one runs and
// hands the scene name to the scene loading (through _AddressableLoadSceneEvent, wired to
// SceneLoad::StartSceneLoad). It can preload a scene and switch to it later, and in slot scenes it
// holds the title's loading-info pictures for the free and bonus games.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/AddressableDownloadCtrl.h"
#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/app/Screen.h"

class SceneLoad;
class LoadingControl;
namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

struct OrientationEvent {
    platform::ScreenOrientation orientations = platform::ScreenOrientation::LandscapeLeft;
    Event<> orientationEvent;
};

class ShortCuter : public MonoSingleton<ShortCuter> {
  public:
    // ---- fields ----
    bool _isRunningShortCuter = false;
    bool _GoToSceneImmediately = true;
    platform::Ref<SceneLoad> _SceneLoad;
    platform::Ref<LoadingControl> _loadingControl;
    platform::Ref<platform::SceneObject> _LoadingPanel;
    StringEvent _AddressableLoadSceneEvent;
    std::shared_ptr<::SpriteParameter> _SpriteParameter;
    AddressableDownloadCtrl<::SpriteParameter>::Handle _spriteParameterHandle;
    std::shared_ptr<platform::Sprite> tmpGameSprite;
    SpriteEvent _SetGameInfoSprite;
    Event<> _SetNormalGameInfoSprite;
    Event<> _CheckLoadingPassingStatus;
    std::vector<OrientationEvent> orientationEvents;
    platform::Ref<platform::SceneObject> _rotationMask;
    bool isRotation = false;

    bool IsRunningShortCuter() const { return _isRunningShortCuter; }
    bool GoToSceneImmediately() const { return _GoToSceneImmediately; }
    void GoToSceneImmediately(bool value) { _GoToSceneImmediately = value; }
    platform::SceneObject* RotationMask() const { return _rotationMask.get(); }
    bool IsRotation() const { return isRotation; }
    void IsRotation(bool value) { isRotation = value; }

    // ---- scene changes ----
    void GoTo(const std::string& sceneName);
    void BootGoToLobby(const std::string& sceneName) { GoTo(sceneName); }
    void MachineHallGoToGame(const std::string& sceneName) { GoTo(sceneName); }
    void PreLoadScene(const std::string& sceneName);
    void GoToPreLoadScene();
    void Load(const std::string& sceneName);
    void ShowLoadingUI();
    // The text between the last "/" and the last ".".
    static std::string GetSceneNameFromScenePath(const std::string& scenePath);
    void CheckOrientation(bool isVertical);

    // ---- loading-info pictures ----
    void SetSpriteParameter(std::shared_ptr<::SpriteParameter> data) { _SpriteParameter = std::move(data); }
    void SetBonusGameInfoSprite(int32_t index);
    void SetFreeGameInfoSprite(int32_t index);
    void SetGameInfoSprite() { SetBonusGameInfoSprite(0); }
    void SetLoadingType(int32_t type);
    void ResetSetLoadingType();
    void SetPassingDataSprite();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ShowInfoSprite(std::shared_ptr<platform::Sprite> (::SpriteParameter::*pick)(int32_t) const, int32_t index);
};
