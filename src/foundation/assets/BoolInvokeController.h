// BoolInvokeController: turns a flag into its true or false event, directly or within a named group (the
// group's start event, its true or false event, then its default event). A group name that no group has
// raises nothing.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

struct BoolInvoke {
    BoolEvent _OnTrue;
    BoolEvent _OnFalse;
};

struct BoolInvokeGroup {
    std::string GroupName;
    BoolInvoke IndexAndInvokes;
    BoolEvent GroupStartEvent;
    BoolEvent GroupDefaultEvent;
};

class BoolInvokeController : public platform::Component {
  public:
    // ---- scene data ----
    std::vector<BoolInvokeGroup> _indexInvokeGroups;
    BoolEvent _OnTrue;
    BoolEvent _OnFalse;
    std::string _groupName;

    // ---- operations ----
    void Play(bool value);
    void PlayGroup(bool value, const std::string& groupName);
    void PlayGroup(bool value) { PlayGroup(value, _groupName); }
    void SetGroupName(std::string groupName) { _groupName = std::move(groupName); }
};
