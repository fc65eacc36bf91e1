// The scenes that can be loaded: each is a builder function registered under its name and, where the
// content system loads it by address, an address. Registration is process-wide; registering a name again
// replaces its builder (the test harness restores the registry after each test).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

struct SceneEntry {
    std::string name;
    std::string address;  // "" when it is loaded by name only
    SceneBuilder build;
    int buildIndex = -1;  // order of first registration
};

class SceneRegistry {
  public:
    static void Register(std::string name, SceneBuilder build, std::string address = {});
    static void Unregister(std::string_view name);
    static const SceneEntry* Find(std::string_view name);
    static const SceneEntry* FindByAddress(std::string_view address);
    // By name first, then by address.
    static const SceneEntry* FindByNameOrAddress(std::string_view key);
    static std::vector<std::string> Names();

    // The whole registry, to put back later.
    static std::vector<SceneEntry> Save();
    static void Restore(std::vector<SceneEntry> entries);
};

}  // namespace platform
