/*
 * Rolls a row of picture slots in one coroutine: the rolling objects are shown, the result
 * pictures are set after a wait, then the rolling objects are hidden one by one.
 */
#include "titles/pick_wheel/ZarezudOR/InnerSlotByPic.h"

#include <algorithm>
#include <string>

#include "foundation/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

void InnerSlotByPic::Play(const std::vector<int32_t>& results) {
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(Roll(results));
}

void InnerSlotByPic::ShowResult(const std::vector<int32_t>& result) {
    for (size_t i = 0; i < result.size(); ++i) {
        const int32_t n = result[i];
        // Each number is an index into _numberSprites; one out of range is logged and its slot
        // keeps the old picture.
        if (n < 0 || static_cast<size_t>(n) >= _numberSprites.size()) {
            Debug::LogError("InnerSlotByPic: no picture for the number " + std::to_string(n));
            continue;
        }
        const auto at = static_cast<size_t>(n);
        if (i < _slotImages.size() && _slotImages[i]) _slotImages[i]->setSprite(_numberSprites[at]);
        if (i < _slotLightImages.size() && _slotLightImages[i] && at < _numberLightSprites.size())
            _slotLightImages[i]->setSprite(_numberLightSprites[at]);
    }
}

// Takes the numbers by value, since the caller's vector may be gone after a wait.
platform::Routine InnerSlotByPic::Roll(std::vector<int32_t> results) {
    _OnStart.Invoke();
    _results = results;
    for (auto& o : _rollObjects)
        if (o) o->SetActive(true);
    if (_rollWait > 0) co_await platform::WaitForSeconds{_rollWait};
    ShowResult(_results);
    for (size_t i = 0; i < _rollObjects.size(); ++i) {
        if (_rollObjects[i]) _rollObjects[i]->SetActive(false);
        _OnRollStop.Invoke();
        if (i + 1 < _rollObjects.size() && _stopDelay > 0) co_await platform::WaitForSeconds{_stopDelay};
    }
    // all_of is true for an empty range, hence the first check; 7,7,7 fires, and so would a lone
    // 7.
    if (!_results.empty() &&
        std::all_of(_results.begin(), _results.end(), [this](int32_t n) { return n == _results.front(); }))
        _OnThreeSame.Invoke();
    // Cleared before _OnStop so that a listener can call Play without stopping this coroutine or
    // losing the new handle.
    routine_ = {};
    _OnStop.Invoke();
}
