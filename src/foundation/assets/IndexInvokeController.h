// IndexInvokeController: turns an index into events, from a table of entries or from named groups of
// them. One call with a value raises the start event, then the event of the first entry whose Index
// matches (if any), then the default event, all with the value; a group name that no group has raises
// nothing at all. Scenes bind the value sources and the reactions; slot titles call Init and Play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

struct IndexAndInvoke {
    int32_t Index = 0;
    IntEvent Invoke;
    IntEvent Invoke2;  // Init with a count of 2
};

struct IndexInvokeGroup {
    std::string GroupName;
    std::vector<IndexAndInvoke> IndexAndInvokes;
    IntEvent GroupStartEvent;
    IntEvent GroupDefaultEvent;
    IntEvent PreSelect;
};

class IndexInvokeController : public platform::Component {
  public:
    // ---- scene data ----
    std::vector<IndexAndInvoke> _indexAndInvokes;
    std::vector<IndexInvokeGroup> _indexInvokeGroups;
    IntEvent _OnStartEvent;
    IntEvent _defaultEvent;
    IntEvent _OnPreSelect;
    int32_t _selectIndex = -1;  // the pre-selected index
    std::string _groupName;     // the current group

    // ---- the table ----
    void Play(int32_t index);
    // Rounded to the nearest whole number, halves to the even one; a value outside 32 bits logs an
    // error and raises nothing.
    void Play(double index);
    // The entry's Invoke for a count of 1, its Invoke2 for 2, neither for any other count.
    void Init(int32_t index, int32_t count);
    // Every entry's Invoke with its position, between the start and default events with the count.
    void PlayAll();

    // ---- groups ----
    void SetGroupName(std::string groupName) { _groupName = std::move(groupName); }
    void PlayGroup(int32_t index, const std::string& groupName);
    void PlayGroup(int32_t index) { PlayGroup(index, _groupName); }
    void PlayGroupAll();

    // ---- pre-selection ----
    void PreSelectIndex(int32_t index);
    void PlayPreSelectIndex() { Play(_selectIndex); }
    // Only when a group named _groupName exists.
    void GroupPreSelectIndex(int32_t index);
    void GroupPlayPreSelectIndex() { PlayGroup(_selectIndex, _groupName); }

  private:
    IndexInvokeGroup* FindGroup(const std::string& groupName);
};
