/*
 * Shows one machine on a tile and fills a page view's tiles from a list. SetMachineDatas hands the
 * tiles their machines; SetMachineInfo ends a running coin effect, updates number, images and
 * avatar, stores the machine and raises _winning for a win. PlayBigWinCoinEffect takes an effect
 * from the pool and holds it in _effect until it stops or CheckEffect gives it back.
 */
#include "hall/MachineUI.h"

#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// ---- tile ----

void MachineUI::SetMachineInfo(const SlotMachines& machine) {
    CheckEffect();
    _machineNumber = machine.Number;
    if (_machineNumberText) _machineNumberText->setText(platform::Format("{0:00}", machine.Number));
    CheckMachineStatus(machine.Status);
    _avatarString.Invoke(machine.Avatar);
    // Stored before _winning is raised, so a listener that reads Machine() finds the win and not
    // the former state.
    _machine = machine;
    if (machine.Action == "win") _winning.Invoke();
}

void MachineUI::CheckMachineStatus(const std::string& status) {
    auto show = [](platform::Ref<platform::SceneObject>& image, bool on) {
        if (image) image->SetActive(on);
    };
    if (status == "free") {
        show(_usedImage, false);
        show(_keepImage, false);
        show(_keepSelfImage, false);
    } else if (status == "reserve" || status == "playing" || status == "myReserve") {
        show(_usedImage, status == "playing");
        show(_keepImage, status == "reserve");
        show(_keepSelfImage, status == "myReserve");
    }
    // another state leaves the images as they were
}

void MachineUI::CheckEffect() {
    // a hidden effect goes back to its pool at once, so that the next win plays a new one
    if (_effect) {
        _effect->sceneObject()->SetActive(false);
        PrefabPool::Despawn(_effect->sceneObject(), 0);
        _effect = platform::Ref<Effect>();
        return;
    }
    // With no effect held, the first child still under the root is hidden.
    if (_bigWinEffectRoot && _bigWinEffectRoot->childCount() > 0)
        if (platform::SceneObject* first = _bigWinEffectRoot->GetChild(0)->sceneObject()) first->SetActive(false);
}

void MachineUI::PlayBigWinCoinEffect() {
    if (_effect || !EffectPool::IsExist() || !_bigWinEffectRoot) return;
    Effect* effect = EffectPool::Instance()->GetEffect(_bigWinEffect, _bigWinEffectRoot.get(), _bigWinEffectRoot.get());
    if (!effect) return;
    _effect = effect;
    platform::Ref<MachineUI> self(this);
    platform::Ref<Effect> played(effect);
    effect->OnStop().AddListener([self, played] {
        // Acts only while the tile still exists and still holds this effect, so a late stop cannot
        // clear another effect that has taken its place. The win mark is then removed from the
        // stored machine.
        if (!self || self->_effect.get() != played.get()) return;
        self->_machine.Action.clear();
        self->_effect = platform::Ref<Effect>();
    });
    effect->Play();
}

#ifdef GLIX_TESTER_TOOLS
void MachineUI::Test() {
    SlotMachines machine = _machine;
    machine.Action = "win";
    SetMachineInfo(machine);
}
#endif

// ---- page view ----

void MachineGroup::SetMachineDatas(const std::vector<SlotMachines>& machines) {
    GetMachines();
    for (size_t i = 0; i < _machines.size(); ++i) {
        if (!_machines[i]) continue;
        // With ten tiles and three machines, tiles 0 to 2 are shown and 3 to 9 hidden; machines
        // beyond the last tile are left out.
        if (i < machines.size()) {
            _machines[i]->sceneObject()->SetActive(true);
            _machines[i]->SetMachineInfo(machines[i]);
        } else {
            _machines[i]->sceneObject()->SetActive(false);
        }
    }
    ResetScale();
    sceneObject()->SetActive(true);
}

void MachineGroup::ResetScale() {
    transform()->setLocalScale({1, 1, 1});
}

void MachineGroup::SetPositionZero() {
    transform()->setLocalPosition({0, 0, 0});
    if (auto* rect = dynamic_cast<platform::RectTransform*>(transform())) rect->setAnchoredPosition({0, 0});
    ResetScale();
}

// Reads the direct children anew on each call. The reference is to _machines, which the next call
// clears and refills, so it must not be walked across another call.
const std::vector<platform::Ref<MachineUI>>& MachineGroup::GetMachines() {
    _machines.clear();
    for (int i = 0; i < sceneObject()->childCount(); ++i)
        if (auto* tile = sceneObject()->child(i)->GetComponent<MachineUI>()) _machines.emplace_back(tile);
    return _machines;
}
