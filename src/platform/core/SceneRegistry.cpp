/*
 * Keeps one process-wide list of scene builders in order of first registration, searched linearly
 * by name or address, which can be copied out and put back whole; it does no locking of its own.
 */
#include "platform/core/SceneRegistry.h"

#include <algorithm>

namespace platform {

namespace {
struct Registry {
    std::vector<SceneEntry> entries;
    int nextIndex = 0;
};
Registry& Instance() {
    static Registry r;
    return r;
}
}  // namespace

void SceneRegistry::Register(std::string name, SceneBuilder build, std::string address) {
    auto& r = Instance();
    // A known name keeps its place and buildIndex; only the builder and address change.
    for (auto& e : r.entries) {
        if (e.name == name) {
            e.build = std::move(build);
            e.address = std::move(address);
            return;
        }
    }
    r.entries.push_back({std::move(name), std::move(address), std::move(build), r.nextIndex++});
}

void SceneRegistry::Unregister(std::string_view name) {
    std::erase_if(Instance().entries, [&](const SceneEntry& e) { return e.name == name; });
}

// The result points into the vector, so a later Register, Unregister or Restore can invalidate it.
const SceneEntry* SceneRegistry::Find(std::string_view name) {
    for (auto& e : Instance().entries)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneEntry* SceneRegistry::FindByAddress(std::string_view address) {
    if (address.empty()) return nullptr;
    for (auto& e : Instance().entries)
        if (e.address == address) return &e;
    return nullptr;
}

const SceneEntry* SceneRegistry::FindByNameOrAddress(std::string_view key) {
    const SceneEntry* e = Find(key);
    return e ? e : FindByAddress(key);
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (auto& e : Instance().entries) out.push_back(e.name);
    return out;
}

std::vector<SceneEntry> SceneRegistry::Save() {
    return Instance().entries;
}

void SceneRegistry::Restore(std::vector<SceneEntry> entries) {
    auto& r = Instance();
    r.entries = std::move(entries);
    // nextIndex only rises: a restored buildIndex of 4 makes it at least 5, so a new scene does
    // not repeat an index from the restored list.
    for (auto& e : r.entries) r.nextIndex = std::max(r.nextIndex, e.buildIndex + 1);
}

}  // namespace platform
