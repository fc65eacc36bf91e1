// AnimatorParameterSetter: sets the parameter named _parameterName on one state machine or on a group of
// them, from values (or texts) that features raise and the scene binds. Machines missing from the group
// are skipped; a text that does not read leaves the parameter as it was (see AnimatorTextValues).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

class AnimatorParameterSetter : public platform::Component {
  public:
    // ---- fields ----
    platform::Ref<platform::Animator> _animator;                // one machine; its own object's by default
    std::vector<platform::Ref<platform::Animator>> _animators;  // the group
    std::string _parameterName;

    void SetParameterName(const std::string& parameterName);

    // ---- one machine ----
    void SetInt(int32_t value);
    void SetStringToInt(const std::string& text);
    void SetFloat(float value);
    void SetStringToFloat(const std::string& text);
    void SetBool(bool flag);

    // ---- the group, in array order ----
    void SetIntGroup(int32_t value);
    void SetStringToIntGroup(const std::string& text);
    void SetFloatGroup(float value);
    void SetStringToFloatGroup(const std::string& text);
    void SetBoolGroup(bool flag);
    void SetTriggerGroup(const std::string& triggerName);

    // ---- every machine on this object and its active descendants, in hierarchy order ----
    void SetChildrenTrigger(const std::string& triggerName);

  protected:
    void Start() override;
};
