// PanelOrderManager: opens the self-opening panels of a scene one after another. Every frame, while the
// current panel is closed (its status reads Close, or its object is gone), the next queued panel becomes
// the current one and its _OnOpenPanel is raised. The queue lives with the scene.
#pragma once

#include <deque>

#include "foundation/core/MonoSingleton.h"
#include "foundation/core/PanelProxy.h"
#include "platform/core/Object.h"

class PanelOrderManager : public MonoSingleton<PanelOrderManager> {
  public:
    // ---- fields ----
    std::deque<platform::Ref<PanelProxy>> _Panels;
    platform::Ref<PanelProxy> _PanelProxy;  // the current panel, or none

    // ---- the queue ----
    void Enqueue(PanelProxy* Panel) { _Panels.emplace_back(Panel); }
    // The next panel, or none when the queue is empty.
    platform::Ref<PanelProxy> Dequeue();
    // No current panel, the current panel no longer exists, or it reads Close.
    bool _IsClose() const { return !_PanelProxy || _PanelProxy->PanelStatus() == PanelStatus::Close; }

  protected:
    void Update() override;
};
