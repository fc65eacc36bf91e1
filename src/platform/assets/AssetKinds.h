// The kinds of assets a bundle can hold, each with the loader that makes its object from the asset's
// entry in the bundle document. A bundle names the kind of each asset by text ("sprite", "text", ...);
// only kinds registered here can be loaded, so nothing in downloaded data decides what code runs. Kinds
// whose classes belong to other facilities register here too (see RegisterBuiltInKinds in the source).
//
//   AssetKinds::Register<MyClip>("clip", [](const AssetSource& src, std::string& error) {
//       return std::make_shared<MyClip>(src.name, src.data.value("length", 0.0f));
//   });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/data/Json.h"

namespace platform {

// One asset's entry in a bundle document, handed to its kind's loader.
struct AssetSource {
    const std::string& bundle;  // the bundle's name
    const std::string& name;    // the asset's name in the bundle
    const Json& data;           // the whole entry (an object with at least "name" and "kind")
};

class AssetKinds {
  public:
    // Makes the asset, or answers null with a reason in `error`.
    using Loader = std::function<std::shared_ptr<void>(const AssetSource&, std::string& error)>;
    struct Kind {
        std::string name;
        std::type_index type;
        Loader load;
    };

    // Registers (or replaces) a kind whose assets are of class T.
    template <class T>
    static void Register(std::string kind, std::function<std::shared_ptr<T>(const AssetSource&, std::string&)> load) {
        RegisterErased(std::move(kind), typeid(T),
                       [load = std::move(load)](const AssetSource& src, std::string& error) -> std::shared_ptr<void> {
                           return load(src, error);
                       });
    }
    static void RegisterErased(std::string kind, std::type_index type, Loader load);

    // The kind of that name; null when none is registered.
    static const Kind* Find(std::string_view kind);
    // The first kind whose assets are of that class; null when none.
    static const Kind* FindByType(std::type_index type);
    // A readable name for a class: its kind's name, or the class's own.
    static std::string NameOf(std::type_index type);
    static std::vector<std::string> Names();
};

}  // namespace platform
