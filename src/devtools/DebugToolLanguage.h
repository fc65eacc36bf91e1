// DebugToolLanguage: the tester panel's switch of where the text table comes from: the development file
// server ("Debug S3") or the downloaded content ("Bundle"). Switching drops the table and restarts the
// app at its boot scene, which loads the table from the chosen source. Built into tester builds only.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class DebugToolLanguage : public platform::Component {
  public:
    StringEvent OnStatusEvent;

    void SettingLanguageStatus(bool debug);

  protected:
    void Start() override;
};

#endif  // GLIX_TESTER_TOOLS
