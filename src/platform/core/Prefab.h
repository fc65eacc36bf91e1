// Prefab: a registered builder of a scene object tree. Object::Instantiate(prefab) makes a root object
// named "<prefab name>(Clone)" and hands it to the builder, which adds components and children; the
// instance remembers its prefab, so that cloning it runs the same builder again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SceneObject;

class Prefab : public std::enable_shared_from_this<Prefab> {
  public:
    using Builder = std::function<void(SceneObject& root)>;

    static std::shared_ptr<Prefab> Make(std::string name, Builder build, std::string address = {}) {
        return std::shared_ptr<Prefab>(new Prefab(std::move(name), std::move(build), std::move(address)));
    }

    const std::string& name() const { return name_; }
    const std::string& address() const { return address_; }
    const Builder& builder() const { return build_; }

  private:
    Prefab(std::string name, Builder build, std::string address)
        : name_(std::move(name)), address_(std::move(address)), build_(std::move(build)) {}

    std::string name_;
    std::string address_;
    Builder build_;
};

// Prefabs by name and address, process-wide (restored by the test harness after each test).
class PrefabRegistry {
  public:
    static std::shared_ptr<const Prefab> Register(std::string name, Prefab::Builder build, std::string address = {});
    static void Unregister(std::string_view name);
    static std::shared_ptr<const Prefab> Find(std::string_view name);
    static std::shared_ptr<const Prefab> FindByAddress(std::string_view address);
    static std::vector<std::string> Names();

    static std::vector<std::shared_ptr<const Prefab>> Save();
    static void Restore(std::vector<std::shared_ptr<const Prefab>> prefabs);
};

}  // namespace platform
