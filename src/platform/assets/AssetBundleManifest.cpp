/*
 * Reads the manifest of a build and answers questions about its bundles' hashes and dependencies.
 * FromJson rejects a manifest as a whole on the first bad entry, so the queries can rely on every
 * dependency being listed. Cycles are let through there and handled by GetAllDependencies.
 */
#include "platform/assets/AssetBundleManifest.h"

#include <functional>
#include <set>

#include "platform/assets/BundleCache.h"

namespace platform {

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const Json& data, std::string& error) {
    auto bundles = data.find("bundles");
    if (bundles == data.end() || !bundles->is_object()) {
        error = "a manifest needs an object \"bundles\"";
        return nullptr;
    }
    auto manifest = std::make_shared<AssetBundleManifest>();
    for (auto it = bundles->begin(); it != bundles->end(); ++it) {
        const std::string& name = it.key();
        if (!IsSafeBundleName(name)) {
            error = "the manifest names a bundle that cannot be a file name: \"" + name + "\"";
            return nullptr;
        }
        const Json& info = it.value();
        // The tests run in order, so get is not reached on a value of another type. A missing hash
        // and a malformed one both end up as nullopt and give the same error.
        auto hash = info.is_object() && info.contains("hash") && info["hash"].is_string()
                        ? Hash128::Parse(info["hash"].get<std::string>())
                        : std::nullopt;
        if (!hash) {
            error = "the bundle \"" + name + "\" of the manifest has no valid \"hash\"";
            return nullptr;
        }
        Entry entry{name, *hash, {}};
        // The hash check above has already proved that info is an object.
        if (auto deps = info.find("dependencies"); deps != info.end()) {
            if (!deps->is_array()) {
                error = "the dependencies of \"" + name + "\" must be a list";
                return nullptr;
            }
            for (const auto& d : *deps) {
                if (!d.is_string()) {
                    error = "the dependencies of \"" + name + "\" must be names";
                    return nullptr;
                }
                entry.dependencies.push_back(d.get<std::string>());
            }
        }
        manifest->entries_.push_back(std::move(entry));
    }
    // This needs a second pass, because a bundle may depend on one that comes later in the
    // manifest.
    for (const auto& e : manifest->entries_) {
        for (const auto& d : e.dependencies) {
            if (!manifest->Find(d)) {
                error = "the bundle \"" + e.name + "\" depends on \"" + d + "\", which the manifest does not list";
                return nullptr;
            }
        }
    }
    return manifest;
}

const AssetBundleManifest::Entry* AssetBundleManifest::Find(std::string_view bundle) const {
    for (const auto& e : entries_)
        if (e.name == bundle) return &e;
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& e : entries_) names.push_back(e.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
    const Entry* e = Find(bundle);
    // An unlisted bundle gives the same empty list as one without dependencies.
    return e ? e->dependencies : std::vector<std::string>{};
}

// Walks depth first and adds a name after its own dependencies. If a needs b and c, and b needs c,
// the walk goes a, b, c and gives c, b; the second c is skipped.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    std::vector<std::string> out;
    // The bundle itself counts as seen from the start, so a cycle leading back to it does not put
    // it in its own list.
    std::set<std::string, std::less<>> seen{std::string(bundle)};
    std::function<void(const Entry&)> visit = [&](const Entry& e) {
        for (const auto& d : e.dependencies) {
            // Names are marked before the walk goes deeper; marking them afterwards would make a
            // cycle recurse without end.
            if (!seen.insert(d).second) continue;
            if (const Entry* de = Find(d)) visit(*de);
            out.push_back(d);
        }
    };
    if (const Entry* e = Find(bundle)) visit(*e);
    return out;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view bundle) const {
    const Entry* e = Find(bundle);
    return e ? e->hash : Hash128{};
}

}  // namespace platform
