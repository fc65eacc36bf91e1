// IconInLineController: one seat's line of won special weapons, in the order they were won. It draws an
// icon per queued weapon into fixed slots (a weapon beyond the slots waits undrawn) and mounts the first
// weapon once it is ready; the seat goes back to its cannon when the line empties. InLineIcon is one
// drawn icon.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fish/net/FishMachineEvents.h"
#include "fish/net/FishMachineRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class RectTransform;
class SceneObject;
}  // namespace platform
class BasicPrefabParameter;

class InLineIcon : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> _imageObj;  // shown while the weapon is ready
    platform::Ref<platform::Animator> animator;
    bool isReady = false;

    bool IsReady() const { return isReady; }
    void IsReady(bool value);
    void FadeIn();
    void FadeOut();
    void OnDespawnObject();
};

class IconInLineController : public platform::Component {
  public:
    // ---- scene data ----
    std::shared_ptr<const BasicPrefabParameter> _parameter;  // special-weapon id to icon template
    std::vector<platform::Ref<platform::RectTransform>> _trans;
    ShootingResponseEvent _OnSpecWeaponTurnOn;
    DoubleEvent _OnSpecWeaponTmpScoreInitDouble;
    Event<> _OnSpecWeaponTurnOff;

    // ---- state ----
    std::vector<std::shared_ptr<ShotResultResponse>> _IconResponseWaitingList;
    std::vector<platform::Ref<InLineIcon>> _IconObjectList;
    std::shared_ptr<ShotResultResponse> _currentResponse;

    void AddIconInList(const ShotResultResponse& response);
    void PopIconInList();
    void FinishPlay() { PopIconInList(); }
    void ClearAllIcon();
    // Marks the first waiting entry of that weapon (its uk, else its id) ready.
    void IconIsReady(const ShotResultResponse& response);
    int32_t WaitIconCount() const { return static_cast<int32_t>(_IconResponseWaitingList.size()); }
    void UpdateIcon();
    void PopIcon() {}
};
