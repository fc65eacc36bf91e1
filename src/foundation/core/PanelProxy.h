// PanelProxy: the base of the panels that open on their own (an announcement, a rating request, a hint to
// connect a social account) and must not cover each other. Such a panel sets PanelStatus to Open, queues
// itself with EnqueueToPanelOrderManager, shows itself on _OnOpenPanel, and on closing sets PanelStatus to
// Close and raises _OnClosePanel; the scene's PanelOrderManager opens the queued panels one at a time.
#pragma once

#include <cstdint>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

enum class PanelStatus : int32_t { Open = 0, Close = 1 };

class PanelProxy : public platform::Component {
  public:
    // ---- fields ----
    ::PanelStatus _PanelStatus = ::PanelStatus::Close;
    Event<> _OnOpenPanel;
    Event<> _OnClosePanel;

    // ---- properties ----
    ::PanelStatus PanelStatus() const { return _PanelStatus; }
    void PanelStatus(::PanelStatus value) { _PanelStatus = value; }
    Event<>& OnOpenPanel() { return _OnOpenPanel; }
    Event<>& OnClosePanel() { return _OnClosePanel; }

    // Appends this panel to the queue of the scene's PanelOrderManager (nothing when the scene has none).
    void EnqueueToPanelOrderManager();
};
