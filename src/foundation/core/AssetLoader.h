// AssetLoader<AssetType>: a scene component that takes the asset named _AssetName out of a loaded bundle
// and announces it: a subclass names the typed event of its asset kind (_AssetEvent), raised with each
// new current asset, and _OnNext follows it. Writing the asset it already holds raises nothing.
//
//   class SpriteLoader : public AssetLoader<platform::Sprite> {
//     public:
//       SpriteEvent _OnSpriteEvent;
//     protected:
//       Event<std::shared_ptr<platform::Sprite>>& _AssetEvent() override { return _OnSpriteEvent; }
//   };
//   // scene data: bundleEvent.AddPersistentListener(loader, &SpriteLoader::HandleAsset);
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Component.h"

template <class AssetType>
class AssetLoader : public platform::Component {
  public:
    // ---- fields ----
    Event<> _OnNext;         // raised after the asset event of every new asset
    std::string _AssetName;  // the asset's name in the bundle

    // ---- the asset ----
    const std::shared_ptr<AssetType>& Asset() const { return _Asset; }
    // A different asset is stored and announced; the same one again changes nothing.
    void setAsset(std::shared_ptr<AssetType> asset) {
        if (asset == _Asset) return;
        _Asset = std::move(asset);
        _AssetEvent().Invoke(_Asset);
        _OnNext.Invoke();
    }

    // Takes the asset named _AssetName out of the bundle and makes it current: a name the bundle does
    // not hold gives an empty asset, announced like any other change. Without a bundle nothing changes.
    void HandleAsset(const std::shared_ptr<platform::AssetBundle>& assetBundle) {
        if (!assetBundle) {
            Debug::LogErrorFormat("[LogError] {0} has no asset bundle to take \"{1}\" from", name(), _AssetName);
            return;
        }
        setAsset(assetBundle->LoadAsset<AssetType>(_AssetName));
    }

  protected:
    // The subclass's event for its asset kind.
    virtual Event<std::shared_ptr<AssetType>>& _AssetEvent() = 0;

    std::shared_ptr<AssetType> _Asset;  // the current asset
};
