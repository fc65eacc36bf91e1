/*
 * Turns the values set on scene components into app events and hands them to
 * FacebookProxy::FBEvent. SendLogEvent gathers the parameters afresh on each send, so it picks up
 * whatever the controls hold at that moment.
 */
#include "services/analytics/FBLogEventElement.h"

#include "foundation/state/PlayerProxy.h"
#include "platform/core/Time.h"
#include "platform/text/Format.h"
#include "services/analytics/AnalyticsElement.h"
#include "services/social_network/FacebookProxy.h"

void FBLogEventParameterCtrl::SetValue(double value) { _value = platform::Format("{0}", value); }
void FBLogEventParameterCtrl::SetValue(float value) { _value = platform::Format("{0}", value); }

// Returns a reference to the member, which the next call rebuilds and OnDestroy empties; copy it
// to keep it.
const platform::Json& FBLogEventParameterCtrl::GetParameter() {
    detailEventDic = platform::Json{{_parameterName, _value}};
    return detailEventDic;
}

void FBLogEventChecker::checkerValueEqual(const std::string& text) {
    if (text == _value) _OnAnalyticsEvent.Invoke(_value);
}

void FBLogEventChecker::checkerValueEqual(int64_t value) {
    // Listeners receive the configured text, not the integer that matched it.
    if (AnalyticsIntegerEquals(_value, value)) _OnAnalyticsEvent.Invoke(_value);
}

void FBLogEventElement::OnEnable() {
    if (_ControlType == ControlType::TypeStart) SendLogEvent();
}

void FBLogEventElement::SendLogEvent() {
    FacebookProxy::ParameterSet parameters;
    // The size of the list decides, so even a list of nothing but null references leaves the
    // constant parameters out and sends "player_uid" alone.
    if (!_analyticsParameterCtrl.empty()) {
        for (const auto& control : _analyticsParameterCtrl)
            if (control) parameters.set[control->ParameterName()] = control->Value();
        parameters.set["player_uid"] = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Id() : std::string();
    } else {
        // The reference is not const because Value() stores "None" in an entry whose text is
        // empty.
        for (EventParameter& entry : _EventParameters) parameters.set[entry.ParameterName] = entry.Value();
    }
    FacebookProxy::FBEvent(_LogName, _valueToSum, parameters);
}

void StaySceneTimeProxy::SetSceneName(const std::string& name) {
    _sceneName = name;
    _OnSceneNameEvent.Invoke(name);
}

void StaySceneTimeProxy::UpdateSceneStartTime() {
    _startTime = static_cast<float>(platform::Time::realtimeSinceStartup());
    _OnUpdateStartTimeEvent.Invoke();
}

void StaySceneTimeProxy::CalculateStaySceneTime() {
    _OnStaySceneTimeEvent.Invoke(static_cast<float>(platform::Time::realtimeSinceStartup()) - _startTime);
}
