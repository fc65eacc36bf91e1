// AssetBundle: a loaded bundle, a JSON document that lists its assets and scenes:
//   {"name": "lobby",
//    "assets": [{"name": "coin", "kind": "sprite", "width": 64, "height": 64},
//               {"name": "Tips", "kind": "text", "text": "..."},
//               {"name": "Panel", "kind": "prefab", "builder": "LobbyPanel"}],
//    "scenes": [{"path": "Lobby", "builder": "Lobby"}]}
// An asset's kind says which registered loader makes it (AssetKinds); a prefab or a scene names a
// builder compiled into the client. Each asset is made once, at its first load, and handed out as shared:
// unloading the bundle keeps the assets already taken out with their holders.
//
// LoadFromCacheOrDownload fetches a bundle by address for the bundle pipelines: from the device cache
// when that version is there, else over HTTP, checked against the version hash and cached.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/assets/AsyncOperationHandle.h"
#include "platform/assets/Hash128.h"
#include "platform/data/Json.h"

namespace platform {

class AssetBundle {
  public:
    // Reads a bundle document; null (and the reason in `error`) when it is not a valid one.
    static std::shared_ptr<AssetBundle> Parse(std::string_view text, std::string& error);

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }

    // ---- contents ----
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(std::string_view assetName) const;
    // The kind an asset is listed with; "" when the bundle does not list it.
    std::string KindOf(std::string_view assetName) const;
    // The registered scene builder named by a scene path; "" when the bundle has no such scene.
    std::string SceneBuilderOf(std::string_view scenePath) const;

    // ---- loading ----
    // The asset of that name as a T; null when the bundle does not hold it, holds something else, or
    // cannot make it (the reason in `error`), and after the bundle was unloaded.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        std::string error;
        return std::static_pointer_cast<T>(LoadAsset(assetName, typeid(T), error));
    }
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName, std::string& error) {
        return std::static_pointer_cast<T>(LoadAsset(assetName, typeid(T), error));
    }
    std::shared_ptr<void> LoadAsset(std::string_view assetName, std::type_index type, std::string& error);

    // Forgets the assets it made and refuses later loads; the assets already taken out stay usable.
    void Unload();
    // Forgets the assets it made that nothing else holds; a later load makes them again. The count.
    int UnloadUnusedAssets();
    // The same for every bundle that is still open (see Resources::UnloadUnusedAssets).
    static int UnloadUnusedAssetsOfOpenBundles();

    // ---- fetching ----
    // The bundle at `url`, from the cache when that version is there, else downloaded, checked against
    // `hash` and cached. With the zero hash (a manifest bundle, whose version nobody knows beforehand)
    // it is downloaded, not checked and not cached.
    static AsyncOperationHandle<std::shared_ptr<AssetBundle>> LoadFromCacheOrDownload(std::string url, Hash128 hash);

  private:
    struct Entry {
        std::string name;
        std::string kind;
        Json data;
        std::shared_ptr<void> made;
        std::type_index type = typeid(void);
    };
    struct SceneEntry {
        std::string path;
        std::string builder;
    };
    Entry* Find(std::string_view assetName);
    const Entry* Find(std::string_view assetName) const;

    std::string name_;
    std::vector<Entry> assets_;
    std::vector<SceneEntry> scenes_;
    bool loaded_ = true;
};

}  // namespace platform
