/*
 * Finds a group by name and plays its events in a fixed order: start, then the entries, then end.
 * One method plays the first entry with a given key, the other plays them all; an unknown group
 * name does nothing.
 */
#include "foundation/assets/StringInvokeController.h"

StringInvokeController::IndexInvokeGroup* StringInvokeController::FindGroup(const std::string& groupName) {
    for (auto& group : _stringAndInvokes) {
        if (group.GroupName == groupName) return &group;
    }
    return nullptr;
}

void StringInvokeController::PlayGroup(const std::string& key, const std::string& groupName) {
    IndexInvokeGroup* group = FindGroup(groupName);
    if (!group) return;
    // The key is copied: a listener may change what the caller passed (the pre-selected key).
    const std::string value = key;
    group->StartDefaultEvent.Invoke(value);
    StringAndInvoke* match = nullptr;
    for (auto& entry : group->StringAndInvokes) {
        if (entry.Key == value) {
            match = &entry;
            break;
        }
    }
    if (match) {
        match->Invoke.Invoke(value);
    } else {
        // Raised in place of an entry when no key matches; the end event still follows.
        group->NotComfirm.Invoke(value);
    }
    group->EndDefaultEvent.Invoke(value);
}

void StringInvokeController::PlayGroupAll() {
    IndexInvokeGroup* group = FindGroup(_groupName);
    if (!group) return;
    group->StartDefaultEvent.Invoke(std::string());
    for (size_t i = 0; i < group->StringAndInvokes.size(); ++i) {
        // Listeners receive the entry's position as text, not its key: the third entry gets "2".
        group->StringAndInvokes[i].Invoke.Invoke(std::to_string(i));
    }
    group->EndDefaultEvent.Invoke(std::string());
}
