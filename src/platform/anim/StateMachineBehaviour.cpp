/*
 * Keeps one table from type name to factory, which the registry's static methods all reach through
 * Table().
 */
#include "platform/anim/StateMachineBehaviour.h"

#include <map>

namespace platform {

namespace {
// Built on the first call, so a static initialiser in another file can register safely;
// std::less<> lets string_view keys be looked up without building a string.
std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Table() {
    static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

void StateMachineBehaviourRegistry::Register(std::string type, Factory factory) {
    Table()[std::move(type)] = std::move(factory);
}

void StateMachineBehaviourRegistry::Unregister(std::string_view type) {
    auto it = Table().find(type);
    if (it != Table().end()) Table().erase(it);
}

const StateMachineBehaviourRegistry::Factory* StateMachineBehaviourRegistry::Find(std::string_view type) {
    auto it = Table().find(type);
    // Points into the map node, so it survives changes to other types but not the unregistering of
    // this one.
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> StateMachineBehaviourRegistry::Types() {
    std::vector<std::string> out;
    for (auto& [name, factory] : Table()) out.push_back(name);
    return out;
}

}  // namespace platform
