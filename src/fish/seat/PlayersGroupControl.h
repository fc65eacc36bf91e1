// PlayersGroupControl: the seats group of a fish table. Each seat has a line of special-weapon icons that
// wait to be used.
#pragma once

#include <cstdint>
#include <map>

#include "platform/core/Component.h"

class PlayersGroupControl : public platform::Component {
  public:
    // The number of icons waiting in each seat's line.
    std::map<int32_t, int32_t> _waitSpecIconCount;

    int32_t GetWaitSpecIconCount(int32_t seat) const {
        auto it = _waitSpecIconCount.find(seat);
        return it == _waitSpecIconCount.end() ? 0 : it->second;
    }
    void ResetSpecialIcon(int32_t seat) { _waitSpecIconCount.erase(seat); }
};
