// The scene-start holds of downloadable assets.
//
// AssetLoadManager registers the scene-start asset loads with the scene's trigger barrier under one
// trigger ("_AssetLoadManagerWait") and sets it when they are done. It counts the loads under way, so the
// trigger is set when the last of them ends, not at the first end after the latest start.
//
// SpriteAtlasLoadManager loads the scene's sprite atlases at scene start and sets its own trigger
// ("SpriteAtlasLoad") once every atlas load has ended; an atlas that loads empty is logged and counts as
// ended, so a failed atlas cannot hold the scene's start for good.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Object.h"

class Barrier;

namespace platform {
class Image;
}

class AssetLoadManager : public MonoSingleton<AssetLoadManager> {
  public:
    platform::Ref<::Barrier> _BarrierData;  // the wait service's barrier when left empty
    Event<> _FinshAllAssetLoad;
    std::string _waitName = "_AssetLoadManagerWait";

    void RegisterAssetLoad();
    void FinishAssetLoad();
    int32_t pendingLoads() const { return pending_; }

  protected:
    void Awake() override;

  private:
    int32_t pending_ = 0;
};

// A reference to a sprite atlas by its address.
struct AssetReferenceAtlas {
    std::string AssetGUID;
};

class SpriteAtlasLoadManager : public MonoSingleton<SpriteAtlasLoadManager> {
  public:
    static constexpr const char* kTitleSprite = "Title_0000_GLIX";

    platform::Ref<::Barrier> _BarrierData;
    std::string _loadTriggerName = "SpriteAtlasLoad";
    platform::Ref<platform::Image> imageToChange;
    std::vector<AssetReferenceAtlas> spriteAtlasReferenceArray;
    int32_t _curFinishCount = 0;
    BoolEvent _OnStartDownload;
    BoolEvent _OnFinishDownload;
    bool _finishAtlasLoad = false;

    bool FinishAtlasLoad() const { return _finishAtlasLoad; }

    void LoadSpriteAtlasList();
    void AtlasDone(const platform::AsyncOperationHandle<std::shared_ptr<platform::SpriteAtlas>>& operation);

  protected:
    void Awake() override;
    void Start() override;
};
