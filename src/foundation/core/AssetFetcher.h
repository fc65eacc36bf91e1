// AssetFetcher<AssetType>: a scene component that takes assets out of one loaded bundle, by name or by
// position in the bundle's list of names, and announces each new current asset through the typed event
// of its subclass (_AssetEvent). Writing the asset it already holds raises nothing.
//
//   fetcher->setAssetBundle(bundle);        // refreshes _AssetNames
//   for (int32_t i = 0; i < fetcher->AssetCount(); ++i) fetcher->FetchAsset(i);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Component.h"

template <class AssetType>
class AssetFetcher : public platform::Component {
  public:
    // ---- the asset ----
    const std::shared_ptr<AssetType>& Asset() const { return _Asset; }
    void setAsset(std::shared_ptr<AssetType> asset) {
        if (asset == _Asset) return;
        _Asset = std::move(asset);
        _AssetEvent().Invoke(_Asset);
    }

    // ---- the bundle ----
    const std::shared_ptr<platform::AssetBundle>& AssetBundle() const { return _AssetBundle; }
    // Stores the bundle and lists its asset names (none without a bundle).
    void setAssetBundle(std::shared_ptr<platform::AssetBundle> bundle) {
        _AssetBundle = std::move(bundle);
        _AssetNames = _AssetBundle ? _AssetBundle->GetAllAssetNames() : std::vector<std::string>{};
    }
    const std::vector<std::string>& AssetNames() const { return _AssetNames; }
    int32_t AssetCount() const { return static_cast<int32_t>(_AssetNames.size()); }

    // ---- fetching ----
    // Makes the named asset current; a name the bundle does not hold gives an empty asset, announced
    // like any other change. Without a bundle it logs and changes nothing.
    void FetchAsset(const std::string& assetName) {
        if (!_AssetBundle) {
            Debug::LogErrorFormat("[LogError] {0} has no asset bundle to fetch \"{1}\" from", name(), assetName);
            return;
        }
        setAsset(_AssetBundle->LoadAsset<AssetType>(assetName));
    }
    // The same for the name at that position of _AssetNames; a position outside the list logs and
    // changes nothing.
    void FetchAsset(int32_t index) {
        if (index < 0 || index >= AssetCount()) {
            Debug::LogErrorFormat("[LogError] {0} has no asset at index {1} of {2}", name(), index, AssetCount());
            return;
        }
        FetchAsset(_AssetNames[static_cast<size_t>(index)]);
    }

  protected:
    // The subclass's event for its asset kind.
    virtual Event<std::shared_ptr<AssetType>>& _AssetEvent() = 0;

    std::shared_ptr<AssetType> _Asset;                    // the current asset
    std::shared_ptr<platform::AssetBundle> _AssetBundle;  // where assets are taken from
    std::vector<std::string> _AssetNames;                 // every asset name of that bundle
};
