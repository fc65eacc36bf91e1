/*
 * Counts a score up frame by frame: Play chooses between the CountUp routine and an immediate
 * jump, and both write through the value setter, so texts and listeners change together.
 */
#include "fish/draw/DestinationScorePlayer.h"

#include "foundation/core/AnswerValue.h"
#include "platform/core/Time.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"

void DestinationScorePlayer::value(double v) {
    _value = v;
    std::string shown = platform::FormatDouble(v, "N0", platform::CultureInfo::CurrentCulture());
    for (auto& text : texts)
        if (text) text->setText(shown);
    _OnValueEvent.Invoke(v);
}

void DestinationScorePlayer::OnEnable() {
    value(initialScore);
    Play(desticationScore);
}

void DestinationScorePlayer::Play(double destination) {
    if (_countUp.isRunning()) StopCoroutine(_countUp);
    _countUp = {};
    if (destination > _value && sceneObject()->activeInHierarchy())
        _countUp = StartCoroutine(CountUp(destination));
    else
        value(destination);
}

void DestinationScorePlayer::AddContinue(double targetScore) {
    // Play counts from the value shown, so the moved start takes effect only at the next OnEnable.
    initialScore = desticationScore;
    desticationScore = targetScore;
    Play(targetScore);
}

platform::Routine DestinationScorePlayer::CountUp(double destination) {
    double origin = _value;
    float elapsed = 0;
    while (origin != destination && elapsed < Duration) {
        value(AnswerValue::Between(origin, destination, elapsed / Duration).value_or(destination));
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
    }
    // With a Duration of 0 the loop is skipped, so nothing divides by zero and this line alone
    // shows the destination.
    value(destination);
}
