/*
 * Picks a stop position for a result and walks the light picture there in a coroutine. _lastIndex
 * carries over between turns: it sets the start and length of the next one and is updated here
 * only when a turn completes. The dark wheel and the reward picture change only at the stop.
 */
#include "titles/pick_wheel/ZarezudOR/OuterWheelRollByPic.h"

#include "foundation/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"

void OuterWheelRollByPic::Play(int32_t result) {
    if (result < 0 || static_cast<size_t>(result) >= _indexesAndWheelRewardSprites.size()) return;
    const auto& indexes = _indexesAndWheelRewardSprites[static_cast<size_t>(result)].Indexes;
    const int32_t positions = static_cast<int32_t>(_lightSprites.size());
    // With nowhere to stop, start and stop are still raised, so a listener that waits for the stop
    // goes on.
    if (indexes.empty() || positions == 0) {
        Debug::LogError("OuterWheelRollByPic: no wheel position shows result " + std::to_string(result));
        _OnStart.Invoke();
        _OnStop.Invoke();
        return;
    }
    const int32_t stop = indexes[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(indexes.size())))];
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(Turn(result, stop));
}

platform::Routine OuterWheelRollByPic::Turn(int32_t result, int32_t stop) {
    _OnStart.Invoke();
    const int32_t positions = static_cast<int32_t>(_lightSprites.size());
    // Stop 3, 5 rounds, 12 positions and last index 7 give 3 + 60 - 7 = 56 steps, and (7 + 56) %
    // 12 = 3 lands on the stop.
    int32_t steps = Steps(stop, _roundTimes, positions, _lastIndex);
    int32_t position = ((_lastIndex % positions) + positions) % positions;
    if (_targetImage) _targetImage->sceneObject()->SetActive(false);
    while (steps > 0) {
        if (_lightWheelImage) _lightWheelImage->setSprite(_lightSprites[static_cast<size_t>(position)]);
        co_await platform::EndOfFrame{};
        position = (position + 1) % positions;
        --steps;
    }
    _lastIndex = position;
    _result = result;
    if (_lightWheelImage) _lightWheelImage->setSprite(_lightSprites[static_cast<size_t>(position)]);
    if (_darkWheelImage && static_cast<size_t>(position) < _darkSprites.size())
        _darkWheelImage->setSprite(_darkSprites[static_cast<size_t>(position)]);
    if (_targetImage) _targetImage->setSprite(_indexesAndWheelRewardSprites[static_cast<size_t>(result)].RewardSprite);
    // Cleared before the event, so a listener finds IsTurning false and can start the next turn.
    routine_ = {};
    _OnStop.Invoke();
}
