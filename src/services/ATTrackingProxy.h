// ATTrackingProxy: the step of a scene's flow that asks for the ad-tracking consent. This build shows no
// consent dialog: the step closes at once (_OnCloseEvent), so a flow waiting for it goes on in the same
// frame. The per-player record says whether the step is still to be shown; it is loaded when the
// component is created and stored when it is destroyed.
#pragma once

#include <tuple>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/data/Record.h"

struct ATTrackingData {
    bool IsShowATTracking = true;  // the consent step is still to be shown
    static constexpr auto Fields() {
        return std::tuple{platform::Field("IsShowATTracking", &ATTrackingData::IsShowATTracking)};
    }
};

class ATTrackingProxy : public platform::Component {
  public:
    static constexpr const char* kRecordName = "ATTrackingData";

    // ---- fields ----
    ATTrackingData _ATTrackingData;
    Event<> _OnShowEvent;  // never raised in this build
    Event<> _OnCloseEvent;

    ATTrackingData& ATTrackingDataValue() { return _ATTrackingData; }

    // ---- the consent step ----
    void ShowIOSATTracking() { _OnCloseEvent.Invoke(); }
    void CloseATTrackingUI() { _OnCloseEvent.Invoke(); }
    void ShowATTrackingUI() {}
    platform::Routine CheckATTStatus();

    void _LoadData();
    void _SaveData() const;

  protected:
    void Awake() override { _LoadData(); }
    void OnDestroy() override { _SaveData(); }
};
