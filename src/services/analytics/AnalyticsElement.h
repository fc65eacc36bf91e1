// The analytics components of the scenes. AnalyticsElement sends its configured event to the analytics
// service (and, when set, as a social-network app event) when it is enabled (TypeStart) or when the scene
// calls SendLogEvent (TypeClick). Its parameters come either from AnalyticsParameterCtrl components that
// the scene fills, followed by "player_uid", or from EventParameter entries that read a property of
// another component by its name, or are constants.
//
// A property is read only through the fixed table of readable properties (AnalyticsProperties): each
// entry names a component's property and reads it as an enumeration's member name, a flag or text (as
// text), a signed integer (64-bit) or a floating-point number (double). A name the table lacks for that
// component fails the event: nothing is sent.
//
//   AnalyticsProperties::Integer<CannedMsgCDTimeCtrl>("_countDownTime", [](auto& c) { return c._countDownTime; });
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

// One read value: text (enumerations by member name, flags as "True"/"False"), a 64-bit integer or a double.
using AnalyticsValue = std::variant<std::string, int64_t, double>;

namespace AnalyticsProperties {

using Reader = std::function<std::optional<AnalyticsValue>(const platform::Component&)>;
void Add(std::string property, Reader reader);
// The property `name` of `component`; nothing when the table has no such property for its kind.
std::optional<AnalyticsValue> Read(const platform::Component& component, const std::string& name);
std::string TextOf(const AnalyticsValue& value);
platform::Json JsonOf(const AnalyticsValue& value);

template <class C, class F>
void Add(std::string property, F read) {
    Add(std::move(property), [read](const platform::Component& c) -> std::optional<AnalyticsValue> {
        const C* typed = dynamic_cast<const C*>(&c);
        if (!typed) return std::nullopt;
        return AnalyticsValue(read(*typed));
    });
}
template <class C, class F>
void Text(std::string p, F f) { Add<C>(std::move(p), [f](const C& c) { return std::string(f(c)); }); }
template <class C, class F>
void Flag(std::string p, F f) { Add<C>(std::move(p), [f](const C& c) { return std::string(f(c) ? "True" : "False"); }); }
template <class C, class F>
void Integer(std::string p, F f) { Add<C>(std::move(p), [f](const C& c) { return static_cast<int64_t>(f(c)); }); }
template <class C, class F>
void Float(std::string p, F f) { Add<C>(std::move(p), [f](const C& c) { return static_cast<double>(f(c)); }); }
// `f` gives the enumeration's member name.
template <class C, class F>
void Enum(std::string p, F f) { Text<C>(std::move(p), std::move(f)); }

// The properties of the system's own components (the picture, share, chat and canned-message parts).
void RegisterBuiltIn();

}  // namespace AnalyticsProperties

// A parameter read from a component's property, or a constant when no component is given.
class EventParameter {
  public:
    std::string ParameterName;
    platform::Ref<platform::Component> _ValueObject;
    std::string _ValueProperty = "None";
    // Nothing when the component lacks the property (the event then fails).
    std::optional<AnalyticsValue> Value();
};

class AnalyticsParameterCtrl : public platform::Component {
  public:
    std::string _parameterName;
    std::string _value = "None";
    std::string _format = "{0}";

    const std::string& ParameterName() const { return _parameterName; }
    const std::string& Value() const { return _value; }
    void SetValue(int64_t value) { _value = std::to_string(value); }
    void SetValue(int32_t value) { _value = std::to_string(value); }
    void SetValue(bool value) { _value = value ? "True" : "False"; }
    void SetValue(const std::string& value) { _value = value; }
    void SetValue(const char* value) { _value = value; }
    void SetValue(double value);
    void SetValue(float value);
    const std::vector<std::pair<std::string, std::string>>& GetEventDictionary();

  protected:
    void OnDestroy() override { _dictionary.clear(); }

  private:
    std::vector<std::pair<std::string, std::string>> _dictionary;
};

class AnalyticsChecker : public platform::Component {
  public:
    std::string _value;
    StringEvent _OnAnalyticsEvent;
    void checkerValueEqual(const std::string& text);
    void checkerValueEqual(int64_t value);
};

class AppsFlyerAnalyticsElement : public platform::Component {};

class AnalyticsElement : public platform::Component {
  public:
    enum class ControlType { TypeStart = 0, TypeClick = 1 };
    bool _firebaseLog = true;
    bool _fbLog = false;
    ControlType _ControlType = ControlType::TypeClick;
    std::string _LogName;
    std::vector<EventParameter> _EventParameters;
    std::vector<platform::Ref<AnalyticsParameterCtrl>> _analyticsParameterCtrl;

    // False when the event was abandoned (a parameter that cannot be read, a name given twice).
    bool SendLogEvent();
    void DoHackerEventLog() {}

  protected:
    void OnEnable() override;
};

// Shared by the two checkers: `value` equals the decimal integer `expected` (false when it is none).
bool AnalyticsIntegerEquals(const std::string& expected, int64_t value);
