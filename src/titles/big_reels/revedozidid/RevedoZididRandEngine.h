// RevedoZidid_CustomizedRandEngine: sets the local engine up for RevedoZidid ("Rand_InitRandomEngine"):
// the line count of the chosen index, the bet per line, the highest sub-bet and the bet level in; the
// prize and reel tables out, into the engine's initialisation record. A change of the line count plays
// its sound.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class RevedoZidid_CustomizedRandEngine : public platform::Component {
  public:
    struct IndexAndSound {
        int32_t CurrentIndex = 0;
        int32_t NextIndex = 0;
        Event<> OnChange;
    };
    int32_t _currentIndex = -1;
    std::vector<IndexAndSound> _indexAndSounds;
    Event<> _OnDefaultChange;
    std::vector<int32_t> _betLines;
    DictionaryEvent _OnInit;

    // False (logged) when the call was refused or its answer not taken; the engine's tables stay as
    // they were then.
    bool InitRandEngine(int32_t betLinesIndex);
    void SoundCheck(int32_t index);
    // The engine's input for these lines, bet level and sub-bets; nothing when the lines are not above 0
    // or the bet is not finite.
    static std::optional<platform::Json> Input(int32_t lines, int32_t betLevel, double bet, double maxBet);
};
