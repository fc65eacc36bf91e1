/*
 * Keeps the table that maps a kind's name to a C++ type and the loader that makes it.
 * AssetBundle::LoadAsset finds the kind by name, compares its type with the one asked for and runs
 * the loader on the asset's JSON; a built-in loader that rejects its data returns null and gives
 * the reason in the error text. The built-in kinds are filled in at the first use of the table,
 * before a registration through RegisterErased takes effect, so a client can replace them.
 */
#include "platform/assets/AssetKinds.h"

#include <deque>
#include <mutex>

#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/video/VideoClip.h"

namespace platform {

namespace {

// The order of registration matters: FindByType returns the first kind that has the type.
struct Registry {
    std::deque<AssetKinds::Kind> kinds;  // a deque: the kinds handed out stay where they are
};

// Sizes in pixels: numbers from 0 to 65536.
bool ReadSize(const Json& data, const char* key, float& out, std::string& error) {
    auto it = data.find(key);
    if (it == data.end()) {
        // An absent size is written as 0, whereas ReadNumber leaves its output alone.
        out = 0;
        return true;
    }
    // is_number has to come first, since get would throw on a text.
    if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 65536) {
        error = std::string("\"") + key + "\" must be a number of pixels from 0 to 65536";
        return false;
    }
    out = it->get<float>();
    return true;
}

// A number in a range, or the default when absent.
bool ReadNumber(const Json& data, const char* key, double low, double high, double& out, std::string& error) {
    auto it = data.find(key);
    // The caller sets the default in advance: MakeSprite starts pixelsPerUnit at 100, and it stays
    // 100 when the field is absent.
    if (it == data.end()) return true;
    if (!it->is_number() || it->get<double>() < low || it->get<double>() > high) {
        error =
            std::string("\"") + key + "\" must be a number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    out = it->get<double>();
    return true;
}

// Shared by the "sprite" kind and the entries of an atlas, so both accept the same fields.
std::shared_ptr<Sprite> MakeSprite(const std::string& name, const Json& data, std::string& error) {
    float width = 0, height = 0;
    double pixelsPerUnit = 100;
    // The chain stops at the first bad field, so the error names that one.
    if (!ReadSize(data, "width", width, error) || !ReadSize(data, "height", height, error) ||
        !ReadNumber(data, "pixelsPerUnit", 0.01, 100000, pixelsPerUnit, error))
        return nullptr;
    std::shared_ptr<Texture> texture;
    if (auto it = data.find("texture"); it != data.end()) {
        if (!it->is_string()) {
            error = "\"texture\" must be a text";
            return nullptr;
        }
        // The texture takes the sprite's size cut to whole pixels: a width of 64.5 gives a texture
        // 64 wide, while the sprite keeps 64.5. Without a "texture" the sprite is created with a
        // null one.
        texture = Texture::Create(it->get<std::string>(), static_cast<int>(width), static_cast<int>(height));
    }
    return Sprite::Create(name, width, height, static_cast<float>(pixelsPerUnit), std::move(texture));
}

// Appends to the registry it is given. Going through RegisterErased instead would call TheRegistry
// again from inside its own call_once, which would never return.
void RegisterBuiltInKinds(Registry& r) {
    auto add = [&r](std::string name, std::type_index type, AssetKinds::Loader load) {
        r.kinds.push_back({std::move(name), type, std::move(load)});
    };
    add("sprite", typeid(Sprite), [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
        return MakeSprite(src.name, src.data, error);
    });
    add("texture", typeid(Texture), [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
        float width = 0, height = 0;
        if (!ReadSize(src.data, "width", width, error) || !ReadSize(src.data, "height", height, error)) return {};
        return Texture::Create(src.name, static_cast<int>(width), static_cast<int>(height));
    });
    add("atlas", typeid(SpriteAtlas), [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
        auto it = src.data.find("sprites");
        if (it == src.data.end() || !it->is_array()) {
            error = "an atlas needs a list \"sprites\"";
            return {};
        }
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (const auto& entry : *it) {
            auto name = entry.is_object() ? entry.find("name") : entry.end();
            // The object test is repeated ahead of the iterator tests, so name is not dereferenced
            // for an entry that is not an object.
            if (!entry.is_object() || name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
                error = "every sprite of an atlas needs a \"name\"";
                return {};
            }
            auto sprite = MakeSprite(name->get<std::string>(), entry, error);
            // One bad sprite fails the whole atlas; no partial atlas is handed out.
            if (!sprite) return {};
            sprites.push_back(std::move(sprite));
        }
        return std::make_shared<SpriteAtlas>(src.name, std::move(sprites));
    });
    add("text", typeid(TextAsset), [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
        // Plain text in "text", or a JSON document in "json" (kept as its text).
        if (auto it = src.data.find("text"); it != src.data.end()) {
            // "text" takes precedence: if it is present but not a string, the load fails even when
            // "json" is there too.
            if (!it->is_string()) {
                error = "\"text\" must be a text";
                return {};
            }
            return std::make_shared<TextAsset>(src.name, it->get<std::string>());
        }
        // The value is written out again without spacing, so {"a": 1} becomes {"a":1}, and a JSON
        // string keeps its quotes.
        if (auto it = src.data.find("json"); it != src.data.end())
            return std::make_shared<TextAsset>(src.name, it->dump());
        error = "a text asset needs \"text\" or \"json\"";
        return {};
    });
    // This loader reports no error: any JSON value is accepted as "data", and a missing one
    // becomes an empty object.
    add("parameter", typeid(ParameterAsset), [](const AssetSource& src, std::string&) -> std::shared_ptr<void> {
        auto it = src.data.find("data");
        return std::make_shared<ParameterAsset>(src.name, it == src.data.end() ? Json::object() : *it);
    });
    add("prefab", typeid(Prefab), [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
        // A prefab in data only names a builder compiled into the client.
        auto it = src.data.find("builder");
        if (it == src.data.end() || !it->is_string()) {
            error = "a prefab needs the name of its \"builder\"";
            return {};
        }
        // The builder must be registered by the time of the load, not when the bundle is parsed.
        // As LoadAsset does not remember failures, a load after a late registration can succeed.
        auto prefab = PrefabRegistry::Find(it->get<std::string>());
        if (!prefab) {
            error = "no prefab builder is registered as \"" + it->get<std::string>() + "\"";
            return {};
        }
        // The registry's prefab is const, and a pointer to const does not convert to
        // shared_ptr<void>, hence the cast. It shares ownership and makes no copy.
        return std::const_pointer_cast<Prefab>(prefab);
    });
    // The kinds of the presentation facilities: sounds, videos and animator controllers.
    add("audio", typeid(AudioClip), [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
        double length = 0, frequency = 44100, channels = 2;
        if (!ReadNumber(src.data, "length", 0, 86400, length, error) ||
            !ReadNumber(src.data, "frequency", 1, 384000, frequency, error) ||
            !ReadNumber(src.data, "channels", 1, 8, channels, error))
            return {};
        // Frequency and channels are cut to whole numbers, so 2.9 channels become 2; the lower
        // limit of 1 keeps both from becoming 0.
        return AudioClip::Create(src.name, static_cast<float>(length), static_cast<int>(frequency),
                                 static_cast<int>(channels));
    });
    add("video", typeid(VideoClip), [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
        double length = 0, frameRate = 30, width = 1280, height = 720;
        if (!ReadNumber(src.data, "length", 0, 86400, length, error) ||
            !ReadNumber(src.data, "frameRate", 1, 240, frameRate, error) ||
            !ReadNumber(src.data, "width", 0, 16384, width, error) ||
            !ReadNumber(src.data, "height", 0, 16384, height, error))
            return {};
        // Length and frame rate keep their fractions, so a rate such as 29.97 survives; the width
        // and height are cut to whole pixels.
        return VideoClip::Create(src.name, length, frameRate, static_cast<int>(width), static_cast<int>(height));
    });
    // Registered under the base class, so a load must ask for RuntimeAnimatorController; asking
    // for AnimatorController is refused by the exact type test in LoadAsset.
    add("animator", typeid(RuntimeAnimatorController),
        [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
            // The controller's JSON in "controller"; loaded as the class animators play.
            auto it = src.data.find("controller");
            if (it == src.data.end() || !it->is_object()) {
                error = "an animator controller needs an object \"controller\"";
                return {};
            }
            // The conversion to the base class must come before the type is erased. LoadAsset
            // later casts the void pointer straight back to RuntimeAnimatorController, so it has
            // to hold the address of that base.
            std::shared_ptr<RuntimeAnimatorController> controller = AnimatorController::FromJson(*it, &error);
            return controller;
        });
    add("manifest", typeid(AssetBundleManifest),
        [](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
            // The manifest sits beside the entry's "name" and "kind", so the entry's whole object
            // is passed on.
            return AssetBundleManifest::FromJson(src.data, error);
        });
}

Registry& TheRegistry() {
    static Registry registry;
    static std::once_flag once;
    // Filling the table here rather than from a static initializer means a registration made
    // during startup still finds the built-in kinds in place.
    std::call_once(once, [] { RegisterBuiltInKinds(registry); });
    return registry;
}

}  // namespace

// A known name is replaced in place and keeps its position. Pointers that Find returned earlier
// stay valid and then show the new type and loader.
void AssetKinds::RegisterErased(std::string kind, std::type_index type, Loader load) {
    auto& r = TheRegistry();
    for (auto& k : r.kinds) {
        if (k.name == kind) {
            k.type = type;
            k.load = std::move(load);
            return;
        }
    }
    r.kinds.push_back({std::move(kind), type, std::move(load)});
}

const AssetKinds::Kind* AssetKinds::Find(std::string_view kind) {
    for (const auto& k : TheRegistry().kinds)
        if (k.name == kind) return &k;
    return nullptr;
}

const AssetKinds::Kind* AssetKinds::FindByType(std::type_index type) {
    // When several kinds share a type, the one registered first wins, so NameOf reports that name
    // even for an asset listed under another.
    for (const auto& k : TheRegistry().kinds)
        if (k.type == type) return &k;
    return nullptr;
}

std::string AssetKinds::NameOf(std::type_index type) {
    if (const Kind* k = FindByType(type)) return k->name;
    // The fallback text depends on the compiler, so it suits messages but not comparison or
    // storage.
    return type.name();
}

std::vector<std::string> AssetKinds::Names() {
    std::vector<std::string> names;
    // Names come out in order of registration, beginning with the built-in kinds.
    for (const auto& k : TheRegistry().kinds) names.push_back(k.name);
    return names;
}

}  // namespace platform
