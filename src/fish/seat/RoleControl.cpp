/*
 * Keeps at most one pooled figure under _RoleRoot, held in _originRole, and raises events picked
 * by role number. Callers give a role as a number or as decimal text, which RoleIndex turns into a
 * number; text that yields a negative number is ignored throughout.
 */
#include "fish/seat/RoleControl.h"

#include "fish/net/FishMachineRecords.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/core/SceneObject.h"

int32_t RoleControl::RoleIndex(const std::string& name) {
    return ShotResultResponse::DecimalOf(name);
}

// The old figure goes first, so an index without a prefab name leaves the seat empty, whereas
// unusable text in the other overload keeps the present figure.
void RoleControl::SetRole(int32_t index) {
    RemoveRole();
    if (!_parameter || !GameObjectPool::IsExist()) return;
    std::string name = _parameter->GetPrefabNameByIndex(index);
    if (name.empty()) return;
    platform::SceneObject* role = GameObjectPool::Instance()->GetGameObject(name, _RoleRoot.get(), _RoleRoot.get());
    _originRole = platform::Ref<platform::SceneObject>(role);
}

void RoleControl::SetRole(const std::string& name) {
    int32_t index = RoleIndex(name);
    if (index >= 0) SetRole(index);
}

void RoleControl::RemoveRole() {
    if (_originRole && GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(_originRole.get(), 0);
    // Dropped even when the pool is gone, so that no later call hands the same figure back twice.
    _originRole = platform::Ref<platform::SceneObject>();
}

void RoleControl::SpecailWeaponRoleSet(const std::string& name) {
    int32_t index = RoleIndex(name);
    if (index >= 0 && static_cast<size_t>(index) < _OnRoleSet.size()) _OnRoleSet[static_cast<size_t>(index)].Invoke();
}

void RoleControl::SpecailWeaponRoleShow(const std::string& name, bool enabled) {
    int32_t index = RoleIndex(name);
    if (index >= 0 && static_cast<size_t>(index) < _OnRoleShow.size())
        _OnRoleShow[static_cast<size_t>(index)].Invoke(enabled);
}
