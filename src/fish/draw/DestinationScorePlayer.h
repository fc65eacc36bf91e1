// DestinationScorePlayer: a score text that counts up from a start value to a destination in `Duration`
// seconds, shown with grouped thousands and no decimals. Counting down is never animated: a lower
// destination shows at once. A new count-up (Play, AddContinue) replaces the running one from the value
// shown, so that only one routine ever writes the value.
#pragma once

#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

class DestinationScorePlayer : public platform::Component {
  public:
    double initialScore = 1000;
    double desticationScore = 2000;
    float Duration = 3;
    std::vector<platform::Ref<platform::Text>> texts;
    DoubleEvent _OnValueEvent;
    double _value = 0;

    double value() const { return _value; }
    // Shows the value in every text ("{0:N0}") and raises _OnValueEvent with it.
    void value(double v);
    double InitialScoreDouble() const { return initialScore; }
    void InitialScoreDouble(double v) { initialScore = v; }
    double DesticationScoreDouble() const { return desticationScore; }
    void DesticationScoreDouble(double v) { desticationScore = v; }

    void Play(double destination);
    void Reset() { initialScore = 0; }
    // The old destination becomes the start, `targetScore` the destination, and the count-up plays.
    void AddContinue(double targetScore);
    bool IsPlaying() const { return _countUp.isRunning(); }

  protected:
    void OnEnable() override;

  private:
    platform::Routine CountUp(double destination);
    platform::Coroutine _countUp;
};
