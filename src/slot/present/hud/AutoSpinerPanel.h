// AutoSpinerPanel: the auto-spin settings panel. It switches the skip type (normal or fast) and, the first
// time it opens, builds one choice button (AutoSampleBtn) per offered count under its layout, from the
// last count to the first. AutoSampleBtn: one choice button; −1 stands for an unlimited run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PrefabObjectPool;

class AutoSpinerPanel : public platform::Component {
  public:
    // ---- fields ----
    Event<> SkipTypeFast;
    Event<> SkipTypeNormal;
    Event<> _OpenAutoSpinerPanel;
    Event<> _CloseAutoSpinerPanel;
    std::vector<int32_t> AutoCountParameter;  // the offered counts, −1 unlimited
    platform::Ref<PrefabObjectPool> _Pool;    // the panel's own pool, when it has one
    std::string AutoSample;                   // the template name of one choice button
    platform::Ref<platform::Transform> Layout;
    bool isInitial = false;

    // ---- skip type ----
    int32_t SkipType() const;
    // 1 raises SkipTypeFast, 0 SkipTypeNormal; any value is then stored in the controller.
    void SkipType(int32_t value);
    void SwitchSkipType();
    void OnInitial();

    // ---- panel ----
    void OpenSettingPanel();
    void CloseSettingPanel() { _CloseAutoSpinerPanel.Invoke(); }
    void InitialObject();
};

class AutoSampleBtn : public platform::Component {
  public:
    int32_t _AutoCount = 0;  // −1 unlimited
    IntEvent _StartLimitAutoSpin;
    IntEvent _StartUnLimitAutoSpin;
    IntEvent _IntCount;
    IntEvent _MaxCount;

    void SetAutoCount(int32_t count);
    void Click();
};
