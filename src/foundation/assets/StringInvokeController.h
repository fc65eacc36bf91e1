// StringInvokeController: turns a key text into events, within named groups: the group's start event,
// the event of the first entry with the key (or the group's NotComfirm when none has it), then its end
// event, all with the key. A group name that no group has raises nothing.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

struct StringAndInvoke {
    std::string Key;
    StringEvent Invoke;
};

class StringInvokeController : public platform::Component {
  public:
    // The controller's own group record (the index controller has another of the same name).
    struct IndexInvokeGroup {
        std::string GroupName;
        std::vector<StringAndInvoke> StringAndInvokes;
        StringEvent StartDefaultEvent;
        StringEvent EndDefaultEvent;
        StringEvent PreSelect;   // never raised
        StringEvent NotComfirm;  // no entry has the key
    };

    // ---- scene data ----
    std::string _groupName;
    std::string _preSelectKey;
    std::vector<IndexInvokeGroup> _stringAndInvokes;

    // ---- operations ----
    void PlayGroup(const std::string& key, const std::string& groupName);
    void PlayGroup(const std::string& key) { PlayGroup(key, _groupName); }
    // Each entry's Invoke with its position as decimal text, between start and end events with "".
    void PlayGroupAll();
    void SetPreSelectKey(std::string key) { _preSelectKey = std::move(key); }
    void PlayPreSelectKey() { PlayGroup(_preSelectKey, _groupName); }
    void SetGroupName(std::string groupName) { _groupName = std::move(groupName); }

  private:
    IndexInvokeGroup* FindGroup(const std::string& groupName);
};
