#include "foundation/effects/OrderPlayer.h"

#include "foundation/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Text.h"

void OrderPlayer::SetValue(const std::string& text) {
    if (_order < 0 || static_cast<size_t>(_order) >= _testList.size()) {
        Debug::LogError("[ERROR] _testList count is Error.");
        return;
    }
    _OnStringEvent.Invoke(text);
    // A listener may have changed the list or the place in it.
    if (_order < 0 || static_cast<size_t>(_order) >= _testList.size()) return;
    if (platform::Text* label = _testList[static_cast<size_t>(_order)].get()) label->setText(text);
    ++_order;
    if (static_cast<size_t>(_order) >= _testList.size()) _order = 0;
}

void OrderPlayer::SetValue(double value) {
    SetValue(platform::Format("{0}", value));
}

void OrderPlayer::SetValue(int32_t value) {
    SetValue(platform::Format("{0}", value));
}

void OrderPlayer::Reset() {
    _order = 0;
}
