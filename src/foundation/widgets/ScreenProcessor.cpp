/*
 * Answers an orientation request either at once, when the screen already stands that way, or
 * through a routine that may wait before it turns. The detector, the navigator and the wait proxy
 * are all optional: each is asked for with IsExist before use. Resolution changes take a separate
 * path that never sets the orientation.
 */
#include "foundation/widgets/ScreenProcessor.h"

#include "content/ShortCuter.h"
#include "foundation/state/WaitRpcProxy.h"
#include "foundation/widgets/RectTransformDetector.h"
#include "platform/app/Screen.h"
#include "platform/text/Numbers.h"

using platform::Mathf;
using platform::Screen;
using platform::ScreenOrientation;

namespace {

bool ScreenProcessorIsPortraitNow() {
    ScreenOrientation o = Screen::orientation();
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

void ScreenProcessor::Screenorientation(bool isVertical) {
    // Stored before the routine starts, so listeners of _OnVertical already read the new value.
    _isVertical = isVertical;
    StartCoroutine(_Screenorientation(isVertical));
}

platform::Routine ScreenProcessor::_Screenorientation(bool isVertical) {
    if (isVertical == ScreenProcessorIsPortraitNow()) {
        _OnVertical.Invoke(true);
        if (ShortCuter::IsExist()) ShortCuter::Instance()->IsRotation(true);
        co_return;
    }
    // Set ahead of the wait, so the detector is ready before any size change the turn brings.
    if (RectTransformDetector::IsExist()) RectTransformDetector::Instance()->setIsRotation(true);
    if (WaitRpcProxy::IsExist()) {
        // A proxy that goes away with its scene no longer holds the turn back.
        co_await platform::WaitUntil{[] { return !WaitRpcProxy::IsExist() || WaitRpcProxy::Instance()->IsWaitEnd(); }};
    }
    // Announced before the cover shows and before the orientation changes, so listeners run while
    // the old orientation stands.
    _OnVertical.Invoke(false);
    if (isVertical) {
        RotationNecessary();
        Screen::setOrientation(ScreenOrientation::Portrait);
    } else {
        ScreenLandscapeLeft();
    }
}

void ScreenProcessor::RotationNecessary() {
    if (ShortCuter::IsExist() && ShortCuter::Instance()->RotationMask()) {
        ShortCuter::Instance()->RotationMask()->SetActive(true);
    }
}

void ScreenProcessor::ScreenLandscapeLeft() {
    RotationNecessary();
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    ScreenLandscapeLeftRight();
}

void ScreenProcessor::ScreenLandscapeLeftRight() {
    Screen::setAutorotateToLandscapeLeft(true);
    Screen::setAutorotateToLandscapeRight(true);
    // Both portrait flags are cleared before AutoRotation goes on; otherwise a phone held upright
    // could swing the screen back to portrait.
    Screen::setAutorotateToPortrait(false);
    Screen::setAutorotateToPortraitUpsideDown(false);
    Screen::setOrientation(ScreenOrientation::AutoRotation);
}

void ScreenProcessor::TestScreenOrientation() {
    if (Screen::orientation() != ScreenOrientation::Portrait) {
        Screen::setOrientation(ScreenOrientation::Portrait);
    } else {
        Screen::setOrientation(ScreenOrientation::LandscapeLeft);
        ScreenLandscapeLeftRight();
    }
}

float ScreenProcessor::ConvertAndRound(float current, float reference) {
    return static_cast<float>(platform::RoundHalfEven(static_cast<double>(current / reference), 1));
}

void ScreenProcessor::ConvertSuitableScreen(bool isVertical) {
    RotationNecessary();
    platform::Resolution now = Screen::currentResolution();
    int width = 0, height = 0;
    if (isVertical) {
        float f = 1;
        if (_DefaultVertical.y > static_cast<float>(now.height)) {
            // A height of 960 against 1280 gives 0.75, rounded to 0.8, times 0.9 is 0.72: the
            // result is 518 by 922.
            f = ConvertAndRound(static_cast<float>(now.height), _DefaultVertical.y) * _SafeProportion;
        }
        width = Mathf::RoundToInt(f * _DefaultVertical.x);
        height = Mathf::RoundToInt(f * _DefaultVertical.y);
    } else {
        float f1 = 1;
        if (_DefaultHorizontal.x > static_cast<float>(now.width)) {
            f1 = ConvertAndRound(static_cast<float>(now.width), _DefaultHorizontal.x);
        }
        int w1 = Mathf::RoundToInt(f1 * _DefaultHorizontal.x);
        int h1 = Mathf::RoundToInt(f1 * _DefaultHorizontal.y);
        // The second factor works on the size left by the first. A 1024 wide screen gives 0.8, so
        // 1024 by 576; 576 / 720 is 0.8 again, times 0.9 is 0.72, which ends at 737 by 415.
        float f2 = 1;
        if (_DefaultHorizontal.y > static_cast<float>(h1)) {
            f2 = ConvertAndRound(static_cast<float>(h1), _DefaultHorizontal.y) * _SafeProportion;
        }
        width = Mathf::RoundToInt(f2 * static_cast<float>(w1));
        height = Mathf::RoundToInt(f2 * static_cast<float>(h1));
    }
    Screen::SetResolution(width, height, false);
    if (ShortCuter::IsExist()) {
        // CheckOrientation goes first because it can leave IsRotation false; a flag raised before
        // it would be lost.
        ShortCuter::Instance()->CheckOrientation(isVertical);
        ShortCuter::Instance()->IsRotation(true);
    }
}
