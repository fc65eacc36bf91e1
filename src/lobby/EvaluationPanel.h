// EvaluationPanel: asks the player to rate the app. Its rate-now button starts the store's in-app review;
// its later button puts the question off. The question's state is the guide's rating state (0 not due or
// put off, 1 due, 2 done), which the panel writes and whose event reaches Open: 1 starts the review flow.
// ReportPanel sends the social network's app event of a player's report.
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "foundation/core/PanelProxy.h"
#include "platform/core/Routine.h"

class EvaluationPanel : public PanelProxy {
  public:
    // ---- fields ----
    Event<> _OnLater;
    Event<> _OnRateNow;
    Event<> _OnClickAudio;
    Event<> _OnCloseAudio;

    // ---- opening ----
    // 1 starts the review flow; any other value does nothing.
    void Open(int32_t OpenOrNot);
    // Starts the review flow unless one runs.
    void OpenGoogleReview();
    bool ReviewRuns() const { return _reviewRuns; }

    // ---- the buttons ----
    void ClickRateNow();
    void ClickLater();
    void Close();
    void ClickAudio() { _OnClickAudio.Invoke(); }
    void CloseAudio() { _OnCloseAudio.Invoke(); }

  private:
    platform::Routine ReviewFlow();
    bool _reviewRuns = false;
};

class ReportPanel : public platform::Component {
  public:
    // Sends "fb_report".
    void AddReportEvent();
};
