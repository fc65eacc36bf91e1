// GuideFingerProxy: the lobby's guide. It waits, among others, for the free-spin data to arrive, and keeps
// in its stored record (per player) the two flags of the store's pack check: a check is due (set after a
// pack purchase and by the check's own answer), and the lobby was entered straight from the boot scene.
#pragma once

#include <tuple>

#include "foundation/core/MonoSingleton.h"
#include "platform/data/Record.h"

struct GuideFingerData {
    bool NeedToCallPackCheck = false;
    bool GoFromBoot = false;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("NeedToCallPackCheck", &GuideFingerData::NeedToCallPackCheck),
                          platform::Field("GoFromBoot", &GuideFingerData::GoFromBoot)};
    }
};

class GuideFingerProxy : public MonoSingleton<GuideFingerProxy> {
  public:
    static constexpr const char* kRecordName = "GuideFingerData";

    bool _isFreeSpinAPIFinish = false;  // the free-spin book has its data

    // ---- the stored flags (read and written through the store, so that any scene sees them) ----
    static bool NeedToCallPackCheck();
    static void NeedToCallPackCheck(bool value);
    static bool GoFromBoot();
    static void GoFromBoot(bool value);
    // The record is loaded once the service has started.
    bool IsStartUpDone() const { return _startUpDone; }

  protected:
    void Start() override { _startUpDone = true; }

  private:
    bool _startUpDone = false;
};
