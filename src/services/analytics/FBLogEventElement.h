// The social network's app-event components of the scenes: FBLogEventElement sends its configured event
// (on enable with TypeStart, on the scene's call with TypeClick) with the parameters of its
// FBLogEventParameterCtrl components plus "player_uid", or with its constant parameters, or with none;
// FBLogEventChecker passes on only one value of a changing quantity; StaySceneTimeProxy measures the
// seconds the player stayed (real time, not scaled).
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class FBLogEventParameterCtrl : public platform::Component {
  public:
    std::string _parameterName;
    std::string _value = "None";
    platform::Json detailEventDic = platform::Json::object();

    const std::string& ParameterName() const { return _parameterName; }
    const std::string& Value() const { return _value; }
    void Value(const std::string& value) { _value = value; }
    void SetValue(int64_t value) { _value = std::to_string(value); }
    void SetValue(int32_t value) { _value = std::to_string(value); }
    void SetValue(bool value) { _value = value ? "True" : "False"; }
    void SetValue(const std::string& value) { _value = value; }
    void SetValue(double value);
    void SetValue(float value);
    const platform::Json& GetParameter();

  protected:
    void OnDestroy() override { detailEventDic = platform::Json::object(); }
};

class FBLogEventChecker : public platform::Component {
  public:
    std::string _value;
    StringEvent _OnAnalyticsEvent;
    void checkerValueEqual(const std::string& text);
    void checkerValueEqual(int64_t value);
};

class FBLogEventElement : public platform::Component {
  public:
    enum class ControlType { TypeStart = 0, TypeClick = 1 };
    struct EventParameter {
        std::string ParameterName;
        std::string _ValueProperty = "None";
        const std::string& Value() {
            if (_ValueProperty.empty()) _ValueProperty = "None";
            return _ValueProperty;
        }
    };
    ControlType _ControlType = ControlType::TypeClick;
    std::string _LogName;
    float _valueToSum = 0;
    std::vector<EventParameter> _EventParameters;
    std::vector<platform::Ref<FBLogEventParameterCtrl>> _analyticsParameterCtrl;

    void SendLogEvent();
    void DoHackerEventLog() {}

  protected:
    void OnEnable() override;
};

class StaySceneTimeProxy : public platform::Component {
  public:
    float _startTime = 0;
    std::string _sceneName;
    Event<> _OnUpdateStartTimeEvent;
    FloatEvent _OnStaySceneTimeEvent;
    StringEvent _OnSceneNameEvent;

    void SetSceneName(const std::string& name);
    void UpdateSceneStartTime();
    void CalculateStaySceneTime();
};
