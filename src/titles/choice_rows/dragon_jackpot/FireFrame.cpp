/*
 * Switches three frame objects on and off from either a local counter or a level in a server
 * record. The counting methods change FireValue and then call FireValueChange, which picks the
 * frame to show. The server path runs from the two Set...FireFrame methods through SetLevelFrom to
 * SetFrameLevel and leaves FireValue alone.
 */
#include "titles/choice_rows/dragon_jackpot/FireFrame.h"

#include <algorithm>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "platform/core/SceneObject.h"

namespace {

void FireFrameShow(const platform::Ref<platform::SceneObject>& frame, bool active) {
    if (frame) frame->SetActive(active);
}

}  // namespace

void FireFrame::FrameLevelUp() {
    if (IsGetServerValue) return;
    FireValue = std::min(FireValue + 1, _FireCount[2]);
    FireValueChange();
}

void FireFrame::SettingFrameLevelUp() {
    if (IsGetServerValue) return;
    // No cap here, unlike FrameLevelUp: FireValueChange treats a value past _FireCount[2] as the
    // highest stage.
    FireValue += _FireUp;
    FireValueChange();
}

void FireFrame::FrameLevelMax() {
    if (IsGetServerValue) return;
    FireValue = _FireCount[2];
    FireValueChange();
}

void FireFrame::SettingFrameLevelMax() {
    FrameLevelMax();
}

void FireFrame::FrameLevelZero() {
    if (IsGetServerValue) return;
    FireValue = 0;
    FireValueChange();
}

void FireFrame::SettingFrameLevelZero() {
    FrameLevelZero();
}

void FireFrame::FireValueChange() {
    // The thresholds are tested from the highest down, because a high value passes the lower ones
    // too. A branch switches on a single frame and hides none.
    if (FireValue == 0) {
        FireFrameShow(FrameA, false);
        FireFrameShow(FrameB, false);
        FireFrameShow(FrameC, false);
    } else if (FireValue >= _FireCount[2]) {
        FireFrameShow(FrameC, true);
    } else if (FireValue >= _FireCount[1]) {
        FireFrameShow(FrameB, true);
    } else if (FireValue >= _FireCount[0]) {
        FireFrameShow(FrameA, true);
    }
}

void FireFrame::SetFrameLevel(int32_t level) {
    switch (level) {
        case 0:
            FireFrameShow(FrameA, false);
            FireFrameShow(FrameB, false);
            FireFrameShow(FrameC, false);
            break;
        case 1:
            FireFrameShow(FrameA, true);
            break;
        case 2:
            FireFrameShow(FrameB, true);
            break;
        case 3:
            FireFrameShow(FrameC, true);
            break;
        default:
            break;  // an unreadable or unknown level leaves the frames as they are
    }
}

void FireFrame::SetLevelFrom(const platform::Json* record) {
    if (record && record->is_object()) {
        auto it = record->find("gameSpecial");
        if (it != record->end() && !it->is_null()) {
            // a value that is no number changes nothing
            if (const std::optional<int32_t> level = AnswerValue::Read<int32_t>(*record, "gameSpecial"))
                SetFrameLevel(*level);
            // Leaving here keeps a present but unreadable value from reaching level 0, which
            // stands for a missing or null one.
            return;
        }
    }
    SetFrameLevel(0);
}

void FireFrame::SpinDataSetFireFrame(const platform::Json& result) {
    // An answer without spinData keeps this null, and SetLevelFrom then hides the frames.
    const platform::Json* spinData = nullptr;
    if (result.is_object()) {
        auto it = result.find("spinData");
        if (it != result.end()) spinData = &*it;
    }
    SetLevelFrom(spinData);
}

void FireFrame::ReconnectSetFireFrame(const platform::Json& result) {
    SetLevelFrom(&result);
}
