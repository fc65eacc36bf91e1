// InAppUpdateProxy: asks the store whether a newer version of the app is published and, when there is
// one, runs the store's flexible update (downloads while the player plays; the install button completes
// it) or its immediate one (the store's own screen). The path command "/updateApp" starts a flexible
// check. It survives scene loads, so a flexible flow's events reach the listeners of the scene where the
// request ends. An update that the player declined or that failed lets later checks run again.
#pragma once

#include <memory>
#include <vector>

#include "foundation/core/EventFields.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingletonDontDestroy.h"
#include "platform/core/Routine.h"
#include "platform/services/StoreUpdate.h"

class InAppUpdateProxy : public MonoSingletonDontDestroy<InAppUpdateProxy> {
  public:
    enum class eUpdateOptions { eFlexibleAppUpdate = 0, eImmediateUpdate = 1 };

    // ---- fields ----
    bool _runInAppUpdate = false;  // an update flow runs in this run
    platform::services::AppUpdateService* _appUpdateManager = nullptr;
    Event<> _OnStartFlexibleUpdateEvent;
    Event<> _OnCompleteFlexibleUpdateEvent;
    Event<> _OnErrorEvent;

    static std::vector<EventField<InAppUpdateProxy>> EventFields() {
        return {MakeEventField("_OnStartFlexibleUpdateEvent", &InAppUpdateProxy::_OnStartFlexibleUpdateEvent),
                MakeEventField("_OnCompleteFlexibleUpdateEvent", &InAppUpdateProxy::_OnCompleteFlexibleUpdateEvent),
                MakeEventField("_OnErrorEvent", &InAppUpdateProxy::_OnErrorEvent)};
    }

    platform::services::AppUpdateService* AppUpdateManager() const { return _appUpdateManager; }

    // ---- checks ----
    void CheckFlexibleAppUpdate();
    void CheckImmediateUpdate();
    // A flexible check whether or not a flow runs.
    void CheckUpdate();
    void FlexibleUpdateInstall();

  private:
    bool _checking = false;  // a check waits for the store's answer
    void Check(eUpdateOptions option);
    platform::Routine CheckForUpdate(eUpdateOptions option);
    platform::Routine StartImmediateUpdate(platform::services::AppUpdateInfo info);
    platform::Routine StartFlexibleUpdate(platform::services::AppUpdateInfo info);
    // Ends a flow that did not update: later checks may run again.
    void UpdateEnded(const platform::services::StoreOperation<platform::services::AppUpdateStatus>& request);
};
