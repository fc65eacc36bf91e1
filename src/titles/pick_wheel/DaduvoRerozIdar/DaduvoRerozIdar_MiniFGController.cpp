/*
 * Decides for each response whether a mini run starts, goes on or ends, by comparing the rolled
 * state with the scene's current floor. A step waits for its effect, adds the response's win to
 * currentScore and then raises _OnSpin; an ending clears the sum and raises _OnStop.
 */
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_MiniFGController.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/ReelTool.h"
#include "slot/flow/BoundedWait.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_SceneController.h"

namespace SlotModule {

namespace {

bool DaduvoMiniPlaysWon(const SlotModule_SlotsResponse& r) {
    for (size_t i = static_cast<size_t>(std::max(0, r.FeatureGameResultIndex)); i < r.FeatureGameResult.size(); ++i)
        if (r.FeatureGameResult[i].PlayTimes > 0) return true;
    return false;
}

}  // namespace

void DaduvoRerozIdar_MiniFGController::End(const Response& response) {
    currentScore = 0;
    _OnStop.Invoke(response);
}

void DaduvoRerozIdar_MiniFGController::Play(const Response& response) {
    if (!response) return;
    if (DaduvoMiniPlaysWon(*response)) {
        End(response);
        return;
    }
    auto it = response->sp.find("roll_state");
    const auto roll = it == response->sp.end() ? std::nullopt : DimensionalArrayTool::ToInt32(it->second);
    if (!roll) {
        End(response);
        return;
    }
    const int32_t floor = _SceneController ? _SceneController->CurrentFloor() : 0;
    // Both cases need a roll above the floor: floor 0 with roll 2 starts a run, floor 2 with roll
    // 3 goes on only if one is running, and floor 2 with roll 2 ends.
    if (floor <= 0 && *roll > floor) {
        IsFreeSpinning(true);
        StartCoroutine(_Play(response));
    } else if (IsFreeSpinning() && *roll > floor) {
        StartCoroutine(_Play(response));
    } else {
        End(response);
    }
}

platform::Routine DaduvoRerozIdar_MiniFGController::_Play(Response response) {
    // Set before _OnEffectStart, so that a listener ending the effect at once is not overwritten;
    // without a special effect the gate is already open.
    _isOtherEffect = !_isSpecialOtherEffect;
    _OnEffectStart.Invoke(response);
    bool held = false;
    co_await SlotBoundedWait([this] { return _isOtherEffect; }, _EffectWaitLimit, &held);
    if (!held) Debug::LogError("DaduvoRerozIdar_MiniFGController: the run step's effect did not end in time");
    AnswerValue::Add<double>(currentScore, response->CurrentScore, "a round's win");
    _OnSpin.Invoke(response);
}

void DaduvoRerozIdar_MiniFGController::SetTotalScore(const Response& response) {
    if (response && IsFreeSpinning()) response->TotalScore = currentScore;
}

}  // namespace SlotModule
