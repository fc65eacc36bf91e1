// The debug tool's shell: its download gate DebugToolDownloadCtrl (the lobby's "DebugToolButton" opens
// the panel through it), DebugIntermediaryAssemble (the panel's link back to its gate),
// DebugToolMonoSingleton (relays the tool's show and hide), DebugToolCtrl, and the local-engine switch of
// the sample machine (its next entries spin on the client's own engine). Built into tester builds only.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

class DebugIntermediaryAssemble;

class DebugToolDownloadCtrl : public SystemDownloadCtrl {
  public:
    Event<> OnFishToolEvent;
    platform::Ref<platform::SceneObject> systamProxy;  // the panel's "ToolBtn"

    void InitializeLuckyWheel(const platform::Json& dicData);
    void InitializeDailyBonus();
    void OpenFishTool() { OnFishToolEvent.Invoke(); }
    void Initialize() override;
};

class DebugIntermediaryAssemble : public platform::Component {
  public:
    platform::Ref<DebugToolDownloadCtrl> debugToolDownloadCtrl;
    BoolEvent ToolVisableTrueEvent, ToolVisableFalseEvent;

    void Initialize(DebugToolDownloadCtrl* ctrl) { debugToolDownloadCtrl = platform::Ref<DebugToolDownloadCtrl>(ctrl); }
    void OpenFishTool() {
        if (debugToolDownloadCtrl) debugToolDownloadCtrl->OnFishToolEvent.Invoke();
    }
    void ControlToolVisable(bool visable);
};

class DebugToolMonoSingleton : public MonoSingleton<DebugToolMonoSingleton> {
  public:
    BoolEvent ToolVisableTrueEvent, ToolVisableFalseEvent;
    void ControlToolVisable(bool visable);
};

class DebugToolCtrl : public platform::Component {
  public:
    Event<> OnHackerEvent, OnProdEvent;

  protected:
    void Start() override;
};

// The sample machine's entry on the local engine: while on, the sample machine's scene is built with the
// local-engine backend instead of the game server's.
class DebugToolLocalEngine {
  public:
    static bool On() { return on_; }
    static void On(bool on) { on_ = on; }

  private:
    inline static bool on_ = false;
};

#endif  // GLIX_TESTER_TOOLS
