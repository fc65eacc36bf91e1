/*
 * Shows the current room's label and runs the opening and closing of the bet chooser. A room
 * change starts a short delayed close, while the open flag keeps both animators and the events
 * from being triggered twice.
 */
#include "slot/present/hud/MainGameControl.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/core/PayTable.h"

void MainGameControl::BetLevel(int32_t value) {
    if (value != _BetLevel) {
        if (_Animator1) _Animator1->SetTrigger("Change");
        _BetLevel = value;
        MainBetLevelEvent.Invoke(value);
        // A second change within the delay cancels the first close, so the 0.05 seconds count from
        // the latest change.
        if (_closing.isRunning()) StopCoroutine(_closing);
        platform::Coroutine started = StartCoroutine(CloseLater());
        // Just a routine still running is kept, so _closing does not end up holding a finished
        // one.
        if (started.isRunning()) _closing = started;
    }
    RefreshLabel();
}

// Unlike the room, this index is stored without an event or a close.
void MainGameControl::ChildBetLevel(int32_t value) {
    _ChildBetLevel = value;
    RefreshLabel();
}

void MainGameControl::RefreshLabel() {
    // a room past the labels shows none
    if (!PayTable::IsExist() || !FrameText) return;
    if (_BetLevel < 0 || static_cast<size_t>(_BetLevel) >= MainBet.size()) return;
    FrameText->setText(MainBet[static_cast<size_t>(_BetLevel)]);
}

platform::Routine MainGameControl::CloseLater() {
    co_await platform::WaitForSeconds{0.05f};
    CloseBetChooseUI();
    _closing = {};
}

void MainGameControl::OpenBetChooseUI() {
    if (_isOpen) return;
    for (auto* animator : {_Animator1.get(), _Animator2.get()})
        if (animator) animator->SetInteger("BetUI", 1);
    OpenBetChoose.Invoke();
    // The flag is set after the event, so a listener of OpenBetChoose still reads isOpen() as
    // false.
    _isOpen = true;
}

void MainGameControl::CloseBetChooseUI() {
    if (!_isOpen) return;
    for (auto* animator : {_Animator1.get(), _Animator2.get()})
        if (animator) animator->SetInteger("BetUI", 0);
    CloseBetChoose.Invoke();
    _isOpen = false;
}

void MainGameControl::ButtonActive(bool active) {
    // The tint is the same in both cases; inactive frames are drawn at about half opacity (128 of
    // 255).
    const platform::Color colour{1, 1, 225.0f / 255, active ? 1.0f : 128.0f / 255};
    for (const auto& image : _BetFrameAlpha)
        if (image) image->setColor(colour);
}
