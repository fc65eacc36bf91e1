// LockTargetManager: the table's target-lock state. What the table state needs of it so far: its
// start-up once the seats arrive and each seat's chosen target list.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/core/MonoSingleton.h"

class LockTargetManager : public MonoSingleton<LockTargetManager> {
  public:
    bool _isInit = false;
    std::map<int32_t, std::vector<int32_t>> _selectOrder;  // the chosen target groups of each seat

    void Init() { _isInit = true; }
    std::vector<int32_t> GetSelectOrderList(int32_t seat) const {
        auto it = _selectOrder.find(seat);
        return it == _selectOrder.end() ? std::vector<int32_t>{} : it->second;
    }
};
