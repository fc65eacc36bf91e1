// AssetLoad: loads one downloadable asset by address (a sprite, an audio clip, an animator controller, a
// sprite out of an atlas, or a whole object) and puts it into its own screen element. Loads made at scene
// start hold the scene's start through AssetLoadManager. Loaded sprites, clips and controllers are kept in
// caches shared by every loader, keyed by the atlas text, and emptied when any loader goes away.
//
// The audio target is the audio source on the loader's own object: a loaded clip becomes its clip.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/core/Events.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Addressables.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Animator;
class AudioSource;
class Image;
class Transform;
}  // namespace platform

class AssetLoad : public platform::Component {
  public:
    enum class LoadTiming { SceneStart = 0, Dynamic = 1 };
    enum class LoadMethod { None = 0, MultipleLanguage = 1 };
    enum class AssetType { GameObject = 0, Spirte = 1, Audio = 2, Animator = 3, AtlasType1 = 4, AtlasType2 = 5 };

    class AssetUnit {
      public:
        AssetType _assetType = AssetType::Spirte;
        platform::Ref<platform::Image> _targetImageObj;
        platform::Ref<platform::AudioSource> _targetAudioClipEObj;
        platform::Ref<platform::Animator> _targetAnimatorObj;
        Event<> _FinishLoad;
    };

    // ---- fields ----
    LoadTiming _LoadTimingType = LoadTiming::SceneStart;
    std::string _country = "en";
    std::string _assetName = "pic";
    AssetUnit _AssetUnit;
    LoadMethod _LoadMethod = LoadMethod::MultipleLanguage;
    platform::Transform* _root = nullptr;
    std::string spriteAssetReference;  // the address of the sprite of kind AtlasType1
    std::string _atlasLoadInputText;
    std::string _loadAssetName;
    platform::Ref<platform::SceneObject> loadGameObj;
    std::map<std::string, platform::AsyncOperationHandle<platform::Ref<platform::SceneObject>>> _asyncOperationHandles;

    static std::map<std::string, std::shared_ptr<platform::Sprite>> _cacheSpriteData;
    static std::map<std::string, std::shared_ptr<platform::AudioClip>> _cacheAudioData;
    static std::map<std::string, std::shared_ptr<platform::RuntimeAnimatorController>> _cacheAnimatorData;

    const std::string& AtlasLoadInputText() const { return _atlasLoadInputText; }
    void AtlasLoadInputText(const std::string& value) { _atlasLoadInputText = value; }
    AssetType _AssetType() const { return _AssetUnit._assetType; }

    // ---- operations ----
    void SetAtlasLoadInpute(const std::string& atlasObjName, const std::string& atlasSpriteName);
    void StartLoadAsset();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Spawn();
    void LoadSprite(const std::string& address);
    void Register();
    void Finish();
};
