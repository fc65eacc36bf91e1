// ContentCatalog: a catalog of addressable content, as a JSON document:
//   {"id": "main", "version": "2024.06.01",
//    "remote": "prod/bundles/catalog_{platform}",           (packaged catalog only: where updates live)
//    "bundles": {"ui_shared": {"hash": "<32 hex>", "size": 1234, "dependencies": [], "packaged": false}},
//    "entries": {"title": {"bundle": "ui_shared", "kind": "atlas", "name": "title", "labels": ["ui"]}}}
// An entry maps an address to an asset (or a scene, kind "scene") in a bundle; a bundle has a version
// hash (the content hash of its file), a size in bytes and the bundles it needs. Packaged bundles ship
// inside the app; the others are downloaded next to the remote catalog. The keys of a catalog are its
// addresses, its labels and its bundle names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Hash128.h"

namespace platform {

struct BundleInfo {
    std::string name;
    Hash128 hash;
    int64_t size = 0;
    std::vector<std::string> dependencies;
    bool packaged = false;
};

struct CatalogEntry {
    std::string address;
    std::string bundle;
    std::string kind;  // an asset kind (AssetKinds) or "scene"
    std::string name;  // the asset's name or the scene's path in the bundle
    std::vector<std::string> labels;
};

class ContentCatalog {
  public:
    // Reads a catalog; null (and the reason in `error`) when it is not a valid one: not JSON, an id or a
    // bundle name that could not be a file name, a hash that is not 32 hexadecimal digits, a size that is
    // not a whole number of bytes, an entry or a dependency naming a bundle it does not list.
    static std::shared_ptr<ContentCatalog> Parse(std::string_view text, std::string& error);

    const std::string& id() const { return id_; }
    const std::string& version() const { return version_; }
    // The remote catalog's path without extension ("" when none), "{platform}" left in.
    const std::string& remote() const { return remote_; }
    // The content hash of the text it was read from.
    const Hash128& hash() const { return hash_; }

    // ---- keys ----
    std::vector<std::string> Keys() const;
    bool HasKey(std::string_view key) const;
    // The entry of an address, else the first entry with that label; null when neither.
    const CatalogEntry* FindEntry(std::string_view key) const;
    const BundleInfo* FindBundle(std::string_view name) const;
    const std::vector<CatalogEntry>& entries() const { return entries_; }
    const std::vector<BundleInfo>& bundles() const { return bundles_; }

    // The bundles a key needs (an address's bundle, every bundle of a label's entries, a bundle itself),
    // each bundle's dependencies before it, each once; false for a key the catalog does not have.
    bool BundlesFor(std::string_view key, std::vector<const BundleInfo*>& out) const;

  private:
    void AddWithDependencies(const BundleInfo& bundle, std::vector<const BundleInfo*>& out,
                             std::vector<const BundleInfo*>& path) const;

    std::string id_;
    std::string version_;
    std::string remote_;
    Hash128 hash_;
    std::vector<BundleInfo> bundles_;
    std::vector<CatalogEntry> entries_;
};

}  // namespace platform
