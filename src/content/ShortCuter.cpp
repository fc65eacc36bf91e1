#include "content/ShortCuter.h"

void ShortCuter::CheckOrientation(bool isVertical) {
    (void)isVertical;
    _isRotation = false;
    platform::ScreenOrientation now = platform::Screen::orientation();
    for (auto& entry : _OrientationEvents) {
        if (entry.orientation == platform::ScreenOrientation::LandscapeLeft || entry.orientation == now) {
            entry.event.Invoke();
            return;
        }
    }
}
