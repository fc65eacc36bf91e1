// RoleControl: a seat's character figure, spawned from the role table's template, and its poses while a
// special weapon plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform
class FishMachineRoleParameter;

class RoleControl : public platform::Component {
  public:
    std::shared_ptr<const FishMachineRoleParameter> _parameter;
    platform::Ref<platform::Transform> _RoleRoot;
    platform::Ref<platform::SceneObject> _originRole;
    std::vector<Event<>> _OnRoleSet;     // by role number
    std::vector<BoolEvent> _OnRoleShow;  // by role number

    void SetRole(int32_t index);
    void SetRole(const std::string& name);
    void RemoveRole();
    void SpecailWeaponRoleSet(const std::string& name);
    void SpecailWeaponRoleShow(const std::string& name, bool enabled);

  private:
    // The role text as an index; -1 when it is not a decimal number.
    static int32_t RoleIndex(const std::string& name);
};
