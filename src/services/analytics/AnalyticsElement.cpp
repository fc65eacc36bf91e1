/*
 * Collects the parameters of an event into one ordered list of typed values, then hands that list
 * out as text to Firebase and as JSON to the social app event. Properties of other components are
 * found by name in a table of readers shared by the whole program. The list is completed before
 * either service is called, so an event that is given up leaves no trace in them.
 */
#include "services/analytics/AnalyticsElement.h"

#include <charconv>
#include <map>

#include "foundation/state/PlayerProxy.h"
#include "platform/services/Analytics.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/SocialAppEvents.h"
#include "platform/text/Format.h"
#include "services/FirebaseAnalyticsManager.h"

namespace {

// The table is built at its first use, so entries can be added even while other static objects are
// still being set up.
std::vector<std::pair<std::string, AnalyticsProperties::Reader>>& AnalyticsPropertyTable() {
    static std::vector<std::pair<std::string, AnalyticsProperties::Reader>> table;
    return table;
}

std::string AnalyticsPlayerId() { return PlayerProxy::IsExist() ? PlayerProxy::Instance()->Id() : std::string(); }

}  // namespace

namespace AnalyticsProperties {

void Add(std::string property, Reader reader) { AnalyticsPropertyTable().emplace_back(std::move(property), std::move(reader)); }

std::optional<AnalyticsValue> Read(const platform::Component& component, const std::string& name) {
    RegisterBuiltIn();
    // Several component types may register the same name. A reader that returns nothing, as for
    // another type, does not end the search; the first one with a value does.
    for (const auto& [property, reader] : AnalyticsPropertyTable())
        if (property == name)
            if (auto value = reader(component)) return value;
    return std::nullopt;
}

std::string TextOf(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    return platform::Format("{0}", std::get<double>(value));
}

platform::Json JsonOf(const AnalyticsValue& value) {
    // Numbers stay numbers here: an integer 5 becomes the JSON number 5, where TextOf gives "5".
    return std::visit([](const auto& v) { return platform::Json(v); }, value);
}

}  // namespace AnalyticsProperties

// ---- parameters ----

std::optional<AnalyticsValue> EventParameter::Value() {
    if (_ValueObject) return AnalyticsProperties::Read(*_ValueObject, _ValueProperty);
    // An empty constant is replaced in the entry itself, so it stays "None" for later events.
    if (_ValueProperty.empty()) _ValueProperty = "None";
    return AnalyticsValue(_ValueProperty);
}

void AnalyticsParameterCtrl::SetValue(double value) { _value = platform::Format("{0}", value); }
void AnalyticsParameterCtrl::SetValue(float value) { _value = platform::Format("{0}", value); }

const std::vector<std::pair<std::string, std::string>>& AnalyticsParameterCtrl::GetEventDictionary() {
    // Rebuilt at each call; the returned reference shows the new pair after the next call and
    // nothing once the component is destroyed.
    _dictionary = {{_parameterName, _value}};
    return _dictionary;
}

bool AnalyticsIntegerEquals(const std::string& expected, int64_t value) {
    int64_t parsed = 0;
    const char* end = expected.data() + expected.size();
    auto [at, error] = std::from_chars(expected.data(), end, parsed);
    // The whole text has to be the number: "42" and "042" match 42, while "42x", " 42", "+42", an
    // empty text or one beyond 64 bits match nothing.
    return error == std::errc() && at == end && !expected.empty() && parsed == value;
}

void AnalyticsChecker::checkerValueEqual(const std::string& text) {
    if (text == _value) _OnAnalyticsEvent.Invoke(_value);
}

void AnalyticsChecker::checkerValueEqual(int64_t value) {
    // Listeners get the configured text, not the number: with "007" set, a 7 sends "007".
    if (AnalyticsIntegerEquals(_value, value)) _OnAnalyticsEvent.Invoke(_value);
}

// ---- the element ----

void AnalyticsElement::OnEnable() {
    // Runs at every enabling, so an object that is switched off and on sends its event again.
    if (_ControlType == ControlType::TypeStart) SendLogEvent();
}

bool AnalyticsElement::SendLogEvent() {
    std::vector<std::pair<std::string, AnalyticsValue>> parameters;
    // One entry in the control list is enough for _EventParameters to be ignored, even if that
    // entry refers to no component.
    if (!_analyticsParameterCtrl.empty()) {
        for (const auto& control : _analyticsParameterCtrl)
            if (control) parameters.emplace_back(control->ParameterName(), control->Value());
        if (PlayerProxy::IsExist()) parameters.emplace_back("player_uid", AnalyticsPlayerId());
    } else {
        for (EventParameter& entry : _EventParameters) {
            std::optional<AnalyticsValue> value = entry.Value();
            if (!value) return false;  // a property the table does not know for that component
            for (const auto& [name, kept] : parameters)
                if (name == entry.ParameterName) return false;  // a name given twice
            parameters.emplace_back(entry.ParameterName, std::move(*value));
        }
    }
    if (_firebaseLog) {
        const std::string id = AnalyticsPlayerId();
        // Both ids are set before the event goes out, so it is sent under the current player;
        // without a player proxy they are set to empty text.
        platform::services::CrashReporter::Current().SetUserId(id);
        platform::services::Analytics::Current().SetUserId(id);
        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto& [name, value] : parameters) texts.emplace_back(name, AnalyticsProperties::TextOf(value));
        FirebaseAnalyticsManager::SendOrderedLogEvent(_LogName, texts);
    }
    if (_fbLog) {
        platform::Json set = platform::Json::object();
        // A name used by two controls keeps its last value here, whereas the text list above
        // carries both.
        for (const auto& [name, value] : parameters) set[name] = AnalyticsProperties::JsonOf(value);
        platform::services::SocialAppEvents::Current().LogAppEvent(_LogName, 0, set);
    }
    return true;
}
