/*
 * Keeps prefabs in one process-wide list, searched from the front by name or address. Registering
 * a known name replaces that entry in place, so the order of the list is kept.
 */
#include "platform/core/Prefab.h"

namespace platform {

namespace {
std::vector<std::shared_ptr<const Prefab>>& Entries() {
    static std::vector<std::shared_ptr<const Prefab>> entries;
    return entries;
}
}  // namespace

std::shared_ptr<const Prefab> PrefabRegistry::Register(std::string name, Prefab::Builder build, std::string address) {
    // The name is copied, not moved, because the loop below still compares against it.
    std::shared_ptr<const Prefab> made = Prefab::Make(name, std::move(build), std::move(address));
    for (auto& p : Entries()) {
        if (p->name() == name) {
            p = made;
            return made;
        }
    }
    Entries().push_back(made);
    return made;
}

void PrefabRegistry::Unregister(std::string_view name) {
    std::erase_if(Entries(), [&](const auto& p) { return p->name() == name; });
}

std::shared_ptr<const Prefab> PrefabRegistry::Find(std::string_view name) {
    for (auto& p : Entries())
        if (p->name() == name) return p;
    return nullptr;
}

std::shared_ptr<const Prefab> PrefabRegistry::FindByAddress(std::string_view address) {
    // Prefabs registered without an address hold an empty one, so an empty query would otherwise
    // match the first of them.
    if (address.empty()) return nullptr;
    for (auto& p : Entries())
        if (p->address() == address) return p;
    return nullptr;
}

std::vector<std::string> PrefabRegistry::Names() {
    std::vector<std::string> out;
    for (auto& p : Entries()) out.push_back(p->name());
    return out;
}

std::vector<std::shared_ptr<const Prefab>> PrefabRegistry::Save() {
    // Copies the pointers, so later registrations leave the saved list unchanged.
    return Entries();
}

void PrefabRegistry::Restore(std::vector<std::shared_ptr<const Prefab>> prefabs) {
    Entries() = std::move(prefabs);
}

}  // namespace platform
