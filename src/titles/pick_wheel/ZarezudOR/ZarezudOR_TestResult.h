// ZarezudOR_TestResult: the tester's aid of the card bonus (tester builds only): forces the next round
// step of the local engine to deal the two cards typed into its fields.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <string>

#include "platform/core/Component.h"

class ZarezudOR_TestResult : public platform::Component {
  public:
    static constexpr const char* kCheckMethod = "Rand_CheckBG3RoundResult";

    std::string _playerResult = "0";
    std::string _goldenResult = "0";

    const std::string& PlayerResult() const { return _playerResult; }
    void PlayerResult(std::string v) { _playerResult = std::move(v); }
    const std::string& GoldenResult() const { return _goldenResult; }
    void GoldenResult(std::string v) { _goldenResult = std::move(v); }

    // Bound to the controller's _OnTestResult.
    void CheckBG3RoundResult();
};

#endif
