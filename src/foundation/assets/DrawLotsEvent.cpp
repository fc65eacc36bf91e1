/*
 * Turns the weights into running totals on enable, picks a key by comparing a random number with
 * them, and hands the key out in a separate step. Weights changed while the component is enabled
 * count only after it is enabled again.
 */
#include "foundation/assets/DrawLotsEvent.h"

#include <algorithm>
#include <limits>

#include "platform/core/Random.h"

void DrawLotsEvent::OnEnable() {
    _drawlotRange.clear();
    // Summed in 64 bits and held to the 32-bit range, so that huge weights cannot wrap the totals.
    int64_t total = 0;
    for (const auto& entry : _probabilitiesDrawLot) {
        total = std::clamp<int64_t>(total + entry.probability, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max());
        _drawlotRange.push_back(static_cast<int32_t>(total));
    }
    _totalProbability = static_cast<int32_t>(total);
}

void DrawLotsEvent::DrawLot() {
    _tmpProbabilityKey = -1;
    if (_totalProbability <= 0) return;  // nothing to draw from
    int32_t r = platform::Random::Range(0, _totalProbability);
    // The entry list may have changed length since the totals were built, so only positions
    // present in both are read.
    size_t n = std::min(_drawlotRange.size(), _probabilitiesDrawLot.size());
    for (size_t i = 0; i < n; ++i) {
        // Weights 2, 0, 3 give totals 2, 2, 5: r of 0 or 1 takes the first entry, 2 to 4 the
        // third, and the second never wins because its total equals the one before.
        if (_drawlotRange[i] > r) {
            _tmpProbabilityKey = _probabilitiesDrawLot[i].key;
            return;
        }
    }
}

void DrawLotsEvent::SetKey() {
    // Keys must be 0 or more, since a negative one reads as nothing drawn.
    if (_tmpProbabilityKey < 0) return;
    int32_t key = _tmpProbabilityKey;
    // Cleared before raising, so a listener may call DrawLot and its new key is kept.
    _tmpProbabilityKey = -1;
    _OnKey.Invoke(key);
}
