// GameIdleProxy: the idle watch. The request layer hands it the path of every successful answer; an answer
// whose path is not on the ignore lists counts as activity and restarts the idle stretch. After _promtSec
// seconds without activity it shows the idle notice (the text of "sleep10Mins") once; after _kickSec it
// raises _OnKickEvent once, which the scene wires to leaving the game. Both limits count from the same
// last activity; nothing happens before the first counted answer of the scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"

class GameIdleProxy : public MonoSingleton<GameIdleProxy> {
  public:
    // ---- fields ----
    int64_t _idelTime = 0;     // Unix second of the last counted activity; 0 before the first one
    bool _checkPromt = false;  // the notice has been shown for this idle stretch
    bool _checkKick = false;   // the kick has been raised for this idle stretch
    Event<> _OnKickEvent;
    std::vector<std::string> _methods;           // request paths that do not count as activity
    std::vector<std::string> _webSocketMethods;  // socket names that do not count as activity
    int32_t _promtSec = 600;
    int32_t _kickSec = 900;

    // ---- answers ----
    void UpdateIdelTime(const std::string& path);
    // Clears both flags (bound in scene data).
    void ResetIdelInfo();

    // ---- properties ----
    int64_t IdelTime() const { return _idelTime; }
    void setIdelTime(int64_t value) { _idelTime = value; }

  protected:
    void Update() override;
};
