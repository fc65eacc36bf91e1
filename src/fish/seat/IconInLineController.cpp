/*
 * Keeps a queue of won weapons and redraws the whole line of icons from it after a change, so
 * single icons are not patched. Adding, popping, clearing and marking ready edit the queue and
 * then call UpdateIcon, which gives back the old icons, builds new ones and then decides whether
 * the first entry is mounted or the weapon is turned off.
 */
#include "fish/seat/IconInLineController.h"

#include "fish/table/FishTableParameters.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

// ---- an icon ----

void InLineIcon::IsReady(bool value) {
    isReady = value;
    if (_imageObj) _imageObj->SetActive(value);
}

void InLineIcon::FadeIn() {
    if (animator) animator->SetTrigger("FadeIn");
}

void InLineIcon::FadeOut() {
    if (animator) animator->SetTrigger("FadeOut");
}

void InLineIcon::OnDespawnObject() {
    if (GameObjectPool::IsExist())
        GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
    else
        platform::Object::Destroy(sceneObject());
}

// ---- the line ----

void IconInLineController::AddIconInList(const ShotResultResponse& response) {
    _IconResponseWaitingList.push_back(std::make_shared<ShotResultResponse>(response));
    UpdateIcon();
}

void IconInLineController::PopIconInList() {
    // An empty line returns here, before UpdateIcon, so a surplus pop does not raise the turn-off
    // event again.
    if (_IconResponseWaitingList.empty()) return;
    _IconResponseWaitingList.erase(_IconResponseWaitingList.begin());
    UpdateIcon();
}

void IconInLineController::ClearAllIcon() {
    _IconResponseWaitingList.clear();
    UpdateIcon();
}

void IconInLineController::IconIsReady(const ShotResultResponse& response) {
    for (auto& entry : _IconResponseWaitingList) {
        bool same =
            !response.getWPuk.empty() ? entry->getWPuk == response.getWPuk : entry->actSpecId == response.actSpecId;
        // Entries already marked are passed over, so equal weapons become ready one per call: with
        // two waiting under one id, the first call marks the first and the second call the second.
        if (same && !entry->isSpecialWeaponReady) {
            entry->isSpecialWeaponReady = true;
            break;
        }
    }
    UpdateIcon();
}

void IconInLineController::UpdateIcon() {
    for (auto& icon : _IconObjectList) {
        if (!icon) continue;
        icon->FadeOut();
        icon->OnDespawnObject();
    }
    _IconObjectList.clear();
    // With three slots and five weapons, entries 0 to 2 are drawn; after a pop the former entry 3
    // is at index 2 and gets the last slot.
    for (size_t i = 0; i < _IconResponseWaitingList.size() && i < _trans.size(); ++i) {
        const ShotResultResponse& entry = *_IconResponseWaitingList[i];
        std::string name = _parameter ? _parameter->GetPrefabNameByName(entry.actSpecId) : std::string();
        platform::RectTransform* slot = _trans[i].get();
        // A weapon without an icon template draws none; it still waits in the line.
        platform::SceneObject* object = name.empty() || !slot || !GameObjectPool::IsExist()
                                            ? nullptr
                                            : GameObjectPool::Instance()->GetGameObject(name, slot, slot);
        InLineIcon* icon = object ? object->GetComponent<InLineIcon>() : nullptr;
        if (!icon) continue;
        object->transform()->setLocalScale({1, 1, 1});
        if (auto* rect = dynamic_cast<platform::RectTransform*>(object->transform())) {
            rect->setAnchorMin({0, 0});
            rect->setAnchorMax({1, 1});
            rect->setOffsetMin({0, 0});
            rect->setOffsetMax({0, 0});
        }
        icon->IsReady(entry.isSpecialWeaponReady);
        _IconObjectList.emplace_back(icon);
    }
    if (_IconResponseWaitingList.empty()) {
        _OnSpecWeaponTurnOff.Invoke();
        return;
    }
    const auto& head = _IconResponseWaitingList.front();
    // Redraws repeat, so a head that was already mounted is skipped and its events are raised
    // once. Comparing pointers is enough: _currentResponse keeps its entry alive, so no later
    // entry can share its address.
    if (head == _currentResponse || !head->isSpecialWeaponReady) return;
    _currentResponse = head;
    _OnSpecWeaponTurnOn.Invoke(*head);
    _OnSpecWeaponTmpScoreInitDouble.Invoke(static_cast<double>(head->fishCoins));
}
