// AssetBundleManifest: the list of a build's bundles with the version hash and the dependencies of each.
// It travels as the asset "AssetBundleManifest" (kind "manifest") of a manifest bundle:
//   {"name": "AssetBundleManifest", "kind": "manifest",
//    "bundles": {"lobby": {"hash": "<32 hex digits>", "dependencies": ["common"]}, "common": {...}}}
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Hash128.h"
#include "platform/data/Json.h"

namespace platform {

class AssetBundleManifest {
  public:
    // Reads the manifest's entry; null (and the reason in `error`) when it is not a valid one: bundle
    // names that could not be file names, hashes that are not 32 hexadecimal digits, dependencies on
    // bundles it does not list.
    static std::shared_ptr<AssetBundleManifest> FromJson(const Json& data, std::string& error);

    // Every bundle, in the manifest's order.
    std::vector<std::string> GetAllAssetBundles() const;
    // The bundles a bundle names itself, in the manifest's order.
    std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
    // Every bundle it needs, directly or through others: each dependency's own dependencies come before
    // it, each bundle once (a cycle is cut where it closes).
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;
    // The version hash; the zero hash for a bundle it does not list.
    Hash128 GetAssetBundleHash(std::string_view bundle) const;

  private:
    struct Entry {
        std::string name;
        Hash128 hash;
        std::vector<std::string> dependencies;
    };
    const Entry* Find(std::string_view bundle) const;
    std::vector<Entry> entries_;
};

}  // namespace platform
