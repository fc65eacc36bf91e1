/*
 * Chooses one unit by threshold, then raises that unit's event, hands the formatter the unit's
 * text and raises _OnTimeSet, in that order, so a formatter bound to _OnTimeSet already holds the
 * new format when the number arrives.
 */
#include "foundation/core/TextRemainTime.h"

#include "content/MultilanguageManager.h"

void TextRemainTime::Awake() {
    if (!_TextFormator) _TextFormator = GetComponent<TextFormator>();
}

void TextRemainTime::SetRemainTime(int64_t sec) {
    TextFormator* formator = _TextFormator.get();
    if (!formator) return;
    // These are totals, not remainders: 90061 seconds give 1 day, 25 hours and 1501 minutes.
    const int64_t days = sec / 86400;
    const int64_t hours = sec / 3600;
    const int64_t minutes = sec / 60;

    std::string unit;
    int64_t number = 0;
    if (sec >= 86400) {
        unit = MultilanguageManager::GetMultiLanguageData(_dayIndex);
        _OnDayEvent.Invoke(days);
        number = days;
    } else if (sec >= 3600) {
        unit = MultilanguageManager::GetMultiLanguageData(_hourIndex);
        _OnHourEvent.Invoke(hours);
        number = hours;
    } else {
        // Anything under an hour lands here, negative values included; 30 gives 0.
        unit = MultilanguageManager::GetMultiLanguageData(_minIndex);
        _OnMinEvent.Invoke(minutes);
        number = minutes;
    }
    // A listener of the unit's event may have destroyed the formatter.
    if (TextFormator* f = _TextFormator.get()) f->SetStringFormat(unit);
    _OnTimeSet.Invoke(std::to_string(number));
}
