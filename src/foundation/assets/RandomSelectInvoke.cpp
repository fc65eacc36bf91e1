#include "foundation/assets/RandomSelectInvoke.h"

#include <algorithm>

#include "platform/core/Random.h"

void RandomSelectInvoke::Select() {
    auto n = static_cast<int32_t>(_intEvents.size());
    if (n == 0 && _canRepeat) return;  // no position to draw from
    // Without events only the used-list check below remains, which raises _OnOutOfRange.
    int32_t i = n > 0 ? platform::Random::Range(0, n) : 0;

    if (!_canRepeat) {
        std::vector<int32_t> distinct;
        for (int32_t used : _usedIndexList) {
            if (std::find(distinct.begin(), distinct.end(), used) == distinct.end()) distinct.push_back(used);
        }
        _usedIndexList = std::move(distinct);
        if (static_cast<int64_t>(_usedIndexList.size()) >= n) {
            _OnOutOfRange.Invoke();
            return;
        }
        // Ends: fewer distinct positions are used than there are events, so one in range is free.
        while (std::find(_usedIndexList.begin(), _usedIndexList.end(), i) != _usedIndexList.end()) {
            i = platform::Random::Range(0, n);
        }
        _usedIndexList.push_back(i);
    }
    _intEvents[static_cast<size_t>(i)].Invoke(i);
}
