/*
 * Raises one of two events for a flag, either the component's own pair or the pair of the group
 * found by name.
 */
#include "foundation/assets/BoolInvokeController.h"

void BoolInvokeController::Play(bool value) {
    if (value) {
        _OnTrue.Invoke(true);
    } else {
        _OnFalse.Invoke(false);
    }
}

void BoolInvokeController::PlayGroup(bool value, const std::string& groupName) {
    for (auto& group : _indexInvokeGroups) {
        if (group.GroupName != groupName) continue;
        group.GroupStartEvent.Invoke(value);
        if (value) {
            group.IndexAndInvokes._OnTrue.Invoke(true);
        } else {
            group.IndexAndInvokes._OnFalse.Invoke(false);
        }
        // Comes last, whichever branch ran. The return then ends the search, so of several groups
        // with one name only the first is played.
        group.GroupDefaultEvent.Invoke(value);
        return;
    }
}
