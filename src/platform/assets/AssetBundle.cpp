/*
 * Turns the JSON text of a bundle into lists of assets and scenes, and makes the assets on
 * request. Parse checks the document and returns a bundle that is already open; LoadAsset then
 * runs the loader registered for the asset's kind and keeps the result in the entry, so the next
 * load gets the same object. Unload closes the bundle: the content queries then answer as if it
 * were empty, and loads fail. A list of weak pointers lets UnloadUnusedAssetsOfOpenBundles reach
 * the bundles without keeping them alive.
 */
#include "platform/assets/AssetBundle.h"

#include "platform/assets/AssetKinds.h"

namespace platform {

namespace {

// Every bundle made and not yet gone, for the release of unused assets. Main thread only.
std::vector<std::weak_ptr<AssetBundle>>& LiveAssetBundles() {
    // Weak pointers, so being listed here does not delay the end of a bundle; expired entries stay
    // until the next Parse or sweep erases them.
    static std::vector<std::weak_ptr<AssetBundle>> bundles;
    return bundles;
}

bool NonEmptyText(const Json& object, const char* key) {
    auto it = object.find(key);
    // The type test comes before get, which would throw on a number or an object.
    return it != object.end() && it->is_string() && !it->get<std::string>().empty();
}
}  // namespace

// Kinds and builders are not looked up here, so a bundle naming an unknown kind still parses and
// fails at LoadAsset.
std::shared_ptr<AssetBundle> AssetBundle::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // tests.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the bundle is not a JSON object";
        return nullptr;
    }
    if (!NonEmptyText(doc, "name")) {
        error = "the bundle has no \"name\"";
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = doc["name"].get<std::string>();
    if (auto assets = doc.find("assets"); assets != doc.end()) {
        if (!assets->is_array()) {
            error = "the \"assets\" of a bundle must be a list";
            return nullptr;
        }
        for (auto& a : *assets) {
            if (!a.is_object() || !NonEmptyText(a, "name") || !NonEmptyText(a, "kind")) {
                error = "every asset of a bundle needs a \"name\" and a \"kind\"";
                return nullptr;
            }
            std::string name = a["name"].get<std::string>();
            if (bundle->Find(name)) {
                error = "the bundle lists \"" + name + "\" twice";
                return nullptr;
            }
            // Braces evaluate from left to right, so the kind is read before the asset's JSON is
            // moved into the entry. The whole object is kept because the loader reads its own
            // fields from it later.
            bundle->assets_.push_back({name, a["kind"].get<std::string>(), std::move(a), nullptr});
        }
    }
    if (auto scenes = doc.find("scenes"); scenes != doc.end()) {
        if (!scenes->is_array()) {
            error = "the \"scenes\" of a bundle must be a list";
            return nullptr;
        }
        for (const auto& s : *scenes) {
            if (!s.is_object() || !NonEmptyText(s, "builder")) {
                error = "every scene of a bundle needs the name of its \"builder\"";
                return nullptr;
            }
            std::string builder = s["builder"].get<std::string>();
            // Without a "path" the scene goes by its builder's name: {"builder": "Lobby"} is found
            // under "Lobby".
            std::string path = NonEmptyText(s, "path") ? s["path"].get<std::string>() : builder;
            bundle->scenes_.push_back({std::move(path), std::move(builder)});
        }
    }
    auto& live = LiveAssetBundles();
    // Clearing out dead entries at each Parse keeps the list from growing with bundles long gone.
    std::erase_if(live, [](const std::weak_ptr<AssetBundle>& b) { return b.expired(); });
    live.push_back(bundle);
    return bundle;
}

AssetBundle::Entry* AssetBundle::Find(std::string_view assetName) {
    for (auto& e : assets_)
        if (e.name == assetName) return &e;
    return nullptr;
}

const AssetBundle::Entry* AssetBundle::Find(std::string_view assetName) const {
    for (const auto& e : assets_)
        if (e.name == assetName) return &e;
    return nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!loaded_) return names;
    for (const auto& e : assets_) names.push_back(e.name);
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> paths;
    if (!loaded_) return paths;
    for (const auto& s : scenes_) paths.push_back(s.path);
    return paths;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return loaded_ && Find(assetName) != nullptr;
}

std::string AssetBundle::KindOf(std::string_view assetName) const {
    const Entry* e = loaded_ ? Find(assetName) : nullptr;
    return e ? e->kind : std::string();
}

std::string AssetBundle::SceneBuilderOf(std::string_view scenePath) const {
    if (!loaded_) return {};
    for (const auto& s : scenes_)
        if (s.path == scenePath) return s.builder;
    return {};
}

std::shared_ptr<void> AssetBundle::LoadAsset(std::string_view assetName, std::type_index type, std::string& error) {
    if (!loaded_) {
        error = "the bundle \"" + name_ + "\" has been unloaded";
        return nullptr;
    }
    Entry* e = Find(assetName);
    if (!e) {
        error = "the bundle \"" + name_ + "\" has no asset \"" + std::string(assetName) + "\"";
        return nullptr;
    }
    const AssetKinds::Kind* kind = AssetKinds::Find(e->kind);
    if (!kind) {
        error = "the asset \"" + e->name + "\" is of the kind \"" + e->kind + "\", which this client cannot load";
        return nullptr;
    }
    // The types must match exactly, not merely be related: the templates in the header cast the
    // untyped pointer without a check of their own, so this test is what makes that cast valid.
    if (kind->type != type) {
        error = "the asset \"" + e->name + "\" is a " + e->kind + ", not a " + AssetKinds::NameOf(type);
        return nullptr;
    }
    if (!e->made) {
        AssetSource source{name_, e->name, e->data};
        std::string why;
        // A failed load leaves the entry empty, so the next call runs the loader again instead of
        // repeating an old error.
        e->made = kind->load(source, why);
        if (!e->made) {
            error = "the asset \"" + e->name + "\" of \"" + name_ + "\" cannot be made: " + why;
            return nullptr;
        }
        e->type = kind->type;
    }
    return e->made;
}

void AssetBundle::Unload() {
    loaded_ = false;
    // This drops the bundle's own references; an asset that someone else holds lives on until that
    // holder lets go.
    for (auto& e : assets_) e.made.reset();
}

int AssetBundle::UnloadUnusedAssets() {
    int count = 0;
    for (auto& e : assets_) {
        // The entry's own reference is the only one: nothing outside the bundle uses the asset.
        if (e.made && e.made.use_count() == 1) {
            // An asset held by one user besides the entry has a count of 2 and stays; at 1, this
            // reset destroys it.
            e.made.reset();
            ++count;
        }
    }
    return count;
}

int AssetBundle::UnloadUnusedAssetsOfOpenBundles() {
    auto& live = LiveAssetBundles();
    std::erase_if(live, [](const std::weak_ptr<AssetBundle>& b) { return b.expired(); });
    int count = 0;
    for (const auto& weak : live) {
        // The locked pointer keeps the bundle alive while its assets are released.
        if (auto bundle = weak.lock(); bundle && bundle->loaded_) count += bundle->UnloadUnusedAssets();
    }
    return count;
}

}  // namespace platform
