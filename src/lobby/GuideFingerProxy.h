// GuideFingerProxy: the lobby's guide; it waits, among others, for the free-spin data to arrive.
#pragma once

#include "foundation/core/MonoSingleton.h"

class GuideFingerProxy : public MonoSingleton<GuideFingerProxy> {
  public:
    bool _isFreeSpinAPIFinish = false;  // the free-spin book has its data
    // A pack was bought: the guide checks the packs again when it next runs.
    inline static bool NeedToCallPackCheck = false;
};
