/*
 * Raises events for an index in a fixed order: start, matching entry, default. The single-index
 * calls look an entry up by its Index, while the All calls go by position. Both kinds of
 * pre-selection store into the same _selectIndex, so the later one replaces the earlier.
 */
#include "foundation/assets/IndexInvokeController.h"

#include <cmath>

#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "platform/text/Numbers.h"

namespace {

IndexAndInvoke* IndexInvokeFindEntry(std::vector<IndexAndInvoke>& entries, int32_t index) {
    for (auto& entry : entries) {
        if (entry.Index == index) return &entry;
    }
    return nullptr;
}

}  // namespace

IndexInvokeGroup* IndexInvokeController::FindGroup(const std::string& groupName) {
    for (auto& group : _indexInvokeGroups) {
        if (group.GroupName == groupName) return &group;
    }
    return nullptr;
}

void IndexInvokeController::Play(int32_t index) {
    _OnStartEvent.Invoke(index);
    if (auto* entry = IndexInvokeFindEntry(_indexAndInvokes, index)) entry->Invoke.Invoke(index);
    _defaultEvent.Invoke(index);
}

void IndexInvokeController::Play(double index) {
    // Halves go to the even neighbour: 2.5 plays 2 and 3.5 plays 4.
    double rounded = platform::RoundHalfEven(index);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The test follows the rounding: 2147483647.4 still passes, but 2147483647.5 rounds to
    // 2147483648 and is refused.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        Debug::LogErrorFormat("IndexInvokeController on {0}: {1} is no index", name(), index);
        return;
    }
    Play(AnswerValueHeld<int32_t>(rounded));
}

void IndexInvokeController::Init(int32_t index, int32_t count) {
    _OnStartEvent.Invoke(index);
    if (auto* entry = IndexInvokeFindEntry(_indexAndInvokes, index)) {
        if (count == 1) {
            entry->Invoke.Invoke(index);
        } else if (count == 2) {
            entry->Invoke2.Invoke(index);
        }
    }
    // Raised even when no entry matches or the count is neither 1 nor 2.
    _defaultEvent.Invoke(index);
}

void IndexInvokeController::PlayAll() {
    auto count = static_cast<int32_t>(_indexAndInvokes.size());
    _OnStartEvent.Invoke(count);
    // Entries with Index 5 and 7 receive 0 and 1 here, while the start and default events receive
    // 2.
    for (int32_t i = 0; i < count; ++i) _indexAndInvokes[static_cast<size_t>(i)].Invoke.Invoke(i);
    _defaultEvent.Invoke(count);
}

void IndexInvokeController::PlayGroup(int32_t index, const std::string& groupName) {
    IndexInvokeGroup* group = FindGroup(groupName);
    if (!group) return;
    group->GroupStartEvent.Invoke(index);
    if (auto* entry = IndexInvokeFindEntry(group->IndexAndInvokes, index)) entry->Invoke.Invoke(index);
    group->GroupDefaultEvent.Invoke(index);
}

void IndexInvokeController::PlayGroupAll() {
    IndexInvokeGroup* group = FindGroup(_groupName);
    if (!group) return;
    auto count = static_cast<int32_t>(group->IndexAndInvokes.size());
    group->GroupStartEvent.Invoke(count);
    for (int32_t i = 0; i < count; ++i) group->IndexAndInvokes[static_cast<size_t>(i)].Invoke.Invoke(i);
    group->GroupDefaultEvent.Invoke(count);
}

void IndexInvokeController::PreSelectIndex(int32_t index) {
    // Stored before the event, so a listener that calls PlayPreSelectIndex plays the new index.
    _selectIndex = index;
    _OnPreSelect.Invoke(index);
}

void IndexInvokeController::GroupPreSelectIndex(int32_t index) {
    IndexInvokeGroup* group = FindGroup(_groupName);
    if (!group) return;
    _selectIndex = index;
    group->PreSelect.Invoke(index);
}
