/*
 * Marks the room the player is in and locks or unlocks the bet buttons by player level. Start sets
 * the mark, while SetBets stores the unlock levels and applies them through CheckBetLock.
 * ShowLevelUp opens a single button and plays the unlock animations. Buttons, marks and levels are
 * indexed by room.
 */
#include "slot/present/hud/BetFrame_ChangeUI.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "slot/core/PayTable.h"

void BetFrame_ChangeUI::Start() {
    if (!PayTable::IsExist()) return;
    if (_BetFocus.size() != PayTable::Instance()->SlotModule_Bets().size()) {
        Debug::LogError("_BetFocus.Length 不等於 PayTable.Instance.Bets.Length");
        return;
    }
    FucusBet(PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().Room : 0);
}

void BetFrame_ChangeUI::FucusBet(int32_t room) {
    // All marks go off first, so a room outside the list leaves none lit.
    for (const auto& mark : _BetFocus)
        if (mark) mark->SetActive(false);
    if (room >= 0 && static_cast<size_t>(room) < _BetFocus.size() && _BetFocus[static_cast<size_t>(room)])
        _BetFocus[static_cast<size_t>(room)]->SetActive(true);
}

void BetFrame_ChangeUI::SetBets(std::vector<int32_t> levels) {
    _BetsInfo = std::move(levels);
    CheckBetLock();
}

// Counts rooms from the front and stops at the first level not reached. Room 0 is open without a
// comparison, even for an empty list: levels {0, 10, 20} at player level 15 give 2.
size_t BetFrame_ChangeUI::OpenRooms(const std::vector<int32_t>& unlockLevels, int32_t level) {
    size_t open = 1;
    while (open < unlockLevels.size() && level >= unlockLevels[open]) ++open;
    return open;
}

void BetFrame_ChangeUI::CheckBetLock() {
    const int32_t level = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Level() : 0;
    const size_t open = OpenRooms(_BetsInfo, level);
    for (size_t room = 0; room < BetButton.size(); ++room)
        if (BetButton[room]) BetButton[room]->setInteractable(room < open);
}

void BetFrame_ChangeUI::ShowLevelUp(int32_t room) {
    if (room < 0) return;
    const auto index = static_cast<size_t>(room);
    if (index < BetButton.size() && BetButton[index]) BetButton[index]->setInteractable(true);
    // The frame positions start at room 1, so room 2 uses entry 1, and room 0 has its button
    // enabled but shows no animation.
    if (room < 1 || index - 1 >= BetRectTransform.size() || !GameObjectPool::IsExist()) return;
    platform::Transform* at = BetRectTransform[index - 1].get();
    platform::SceneObject* show = GameObjectPool::Instance()->GetGameObject(UnLockBetFrame, at, at);
    if (MainGameControl) MainGameControl->SetTrigger("Unlock");
    if (!show) return;
    show->SetActive(true);
    if (auto* animator = show->GetComponent<platform::Animator>()) animator->SetTrigger("Show");
    if (auto* own = GetComponent<platform::Animator>()) own->SetTrigger("Unlock");
}
