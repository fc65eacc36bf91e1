// GameProxyStorage: the bonus-game results a feature brought with it, replayed one step at a time. A scene
// component of the feature scenes; the step that stores the results fills _BonusGameData, and each
// CallBonusGameData hands the next one to the engine service, which raises the step's choose result and
// its raw data.
//
//   storage->_BonusGameData = {step0, step1};     // "bg_script" objects
//   storage->CallBonusGameData();                 // step0 → RandEngineProxy::SetBonusGameResult
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

class GameProxyStorage : public MonoSingleton<GameProxyStorage> {
  public:
    // ---- state ----
    std::vector<platform::Json> _BonusGameData;  // the stored steps, in play order
    int32_t _BonusGameIndex = 0;                 // the next step to hand out

    // ---- replay ----
    // Hands the next stored step to the engine service and moves the index on (also past a step that
    // does not parse, so that it is not handed out again). False (an error in the log) when none is left,
    // there is no engine service, or the step does not parse.
    bool CallBonusGameData();
};
