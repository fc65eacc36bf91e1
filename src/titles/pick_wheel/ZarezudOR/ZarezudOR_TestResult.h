// ZarezudOR_TestResult: the tester's aid of the card and wheel bonuses (tester builds only): it forces the
// next round step of the local engine, the card bonus's to deal the two cards typed into its fields, the
// wheel bonus's to roll inner numbers of a kind (all the same, an adjacent or a parted pair, all
// different; each number drawn from 0 to 9) or to stop the outer wheel on a number.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class ZarezudOR_TestResult : public platform::Component {
  public:
    static constexpr const char* kCheckMethod = "Rand_CheckBG3RoundResult";
    static constexpr const char* kInnerMethod = "Rand_CheckBG1InnerResult";
    static constexpr const char* kOuterMethod = "Rand_CheckBG1OuterResult";

    std::string _playerResult = "0";
    std::string _goldenResult = "0";

    const std::string& PlayerResult() const { return _playerResult; }
    void PlayerResult(std::string v) { _playerResult = std::move(v); }
    const std::string& GoldenResult() const { return _goldenResult; }
    void GoldenResult(std::string v) { _goldenResult = std::move(v); }

    // Bound to the controller's _OnTestResult.
    void CheckBG3RoundResult();

    // The wheel bonus: three inner numbers of a kind.
    void BG1InnerAllSame();
    void BG1InnerTwoSameAdjacent();
    void BG1InnerTwoSameNotAdjacent();
    void BG1InnerAllDifferent();
    void CheckBG1InnerResult(const std::vector<int32_t>& innerResults);
    void CheckBG1OuterResult(int32_t outerResults);
    // Numbers of each kind from draws of 0 to 9 (`draw` gives one); a second number differs from the
    // first, and all three differ for AllDifferent (drawn again until they do).
    template <class Draw>
    static std::vector<int32_t> InnerOfKind(int32_t kind, Draw&& draw);
};

template <class Draw>
std::vector<int32_t> ZarezudOR_TestResult::InnerOfKind(int32_t kind, Draw&& draw) {
    const int32_t a = draw();
    auto other = [&](std::initializer_list<int32_t> not_) {
        for (;;) {
            const int32_t v = draw();
            bool taken = false;
            for (int32_t n : not_) taken = taken || n == v;
            if (!taken) return v;
        }
    };
    switch (kind) {
        case 0:
            return {a, a, a};
        case 1: {
            const int32_t b = other({a});
            return {a, a, b};
        }
        case 2: {
            const int32_t b = other({a});
            return {a, b, a};
        }
        default: {
            const int32_t b = other({a});
            return {a, b, other({a, b})};
        }
    }
}

#endif
