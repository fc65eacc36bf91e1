/*
 * Runs the steps that hold a classic spin while a won feature game is announced, each as one
 * coroutine started by its Play. The scatter and line steps pass the response straight on when
 * they have no results or their flag is down; otherwise they decorate the winning cells, drop the
 * flag and ask the scene for the transition. The third step has no such gate. Each routine then
 * waits for _IsStop, which a transition callback raises, and reports through _OnStop. _IsStop is
 * lowered when a routine begins, so a callback that comes earlier is lost.
 */
#include "classic_slot/titles/FeatureGamePlayers.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/Symbol.h"
#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"

namespace {

// Text made of whitespace alone comes back empty, which the routines read as no custom name.
std::string FeatureGameTrim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Empty entries are skipped and an empty list gives false, so a scene without lines never holds
// the waits that use this.
bool FeatureGameAnyLineShown(const std::vector<platform::Ref<Linelegacy>>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l && l->sceneObject()->activeSelf(); });
}

// Null both for an index outside the list and for an empty entry, so callers need a single check.
Linelegacy* FeatureGameLineAt(const std::vector<platform::Ref<Linelegacy>>& lines, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= lines.size()) return nullptr;
    return lines[static_cast<size_t>(index)].get();
}

}  // namespace

std::string SymbolRankName(SymbolRank rank) {
    static const std::pair<SymbolRank, const char*> kNames[] = {
        {SymbolRank::Zero, "Zero"},         {SymbolRank::One, "One"},           {SymbolRank::Two, "Two"},
        {SymbolRank::Three, "Three"},       {SymbolRank::Four, "Four"},         {SymbolRank::Five, "Five"},
        {SymbolRank::Six, "Six"},           {SymbolRank::Seven, "Seven"},       {SymbolRank::Eight, "Eight"},
        {SymbolRank::Nine, "Nine"},         {SymbolRank::Ten, "Ten"},           {SymbolRank::Jack, "Jack"},
        {SymbolRank::Queen, "Queen"},       {SymbolRank::King, "King"},         {SymbolRank::ScatterA, "ScatterA"},
        {SymbolRank::ScatterB, "ScatterB"}, {SymbolRank::ScatterC, "ScatterC"}, {SymbolRank::ScatterD, "ScatterD"},
        {SymbolRank::Jackpot, "Jackpot"},   {SymbolRank::Exit, "Exit"},         {SymbolRank::Lucky, "Lucky"},
        {SymbolRank::Nothing, "Nothing"},   {SymbolRank::Nothing2, "Nothing2"}, {SymbolRank::WildAll, "WildAll"},
        {SymbolRank::WildAll2, "WildAll2"}, {SymbolRank::WildAll3, "WildAll3"}};
    for (const auto& [value, name] : kNames)
        if (value == rank) return name;
    return {};
}

// Places come in counting order from the starting end: with 5 line ranks and a count of 3, a left
// start gives 0, 1, 2 and a right start 4, 3, 2. A count of 0 gives none.
std::vector<int32_t> LineFeatureTriggerPlaces(const LineFeatureGameResult& result, const Linelegacy& line) {
    std::vector<int32_t> places;
    const int32_t n = result.FeatureGame.SymbolCount;
    const int32_t m = static_cast<int32_t>(result.LineSymbolRanks.size());
    const int32_t cells = static_cast<int32_t>(line.Symbols().size());
    for (int32_t k = 0; k < n; ++k) {
        const int32_t place = result.IsLeftStart ? k : m - 1 - k;
        if (place < 0 || place >= cells || (!result.IsLeftStart && place >= m)) break;
        places.push_back(place);
    }
    return places;
}

// ---- ScatterFeatureGamePlayer ----

void ScatterFeatureGamePlayer::Play(Response response) {
    if (!response) return;
    // Without results the flag is dropped here, as no routine will run to do it. With results but
    // no flag the response goes on unchanged.
    if (response->ScatterFeatureGameResults.empty()) {
        response->RemoveState(ProcessState::ScatterFeatureGameResults);
        _OnPass.Invoke(response);
        return;
    }
    if (!response->HasState(ProcessState::ScatterFeatureGameResults)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(FeatureRoutine(std::move(response)));
}

// Each result plays the first entry with its rank, so two results of one rank invoke _OnAudio
// twice; a rank without an entry stays silent.
void ScatterFeatureGamePlayer::PlayAudio(const SlotsResponse& response) {
    for (const auto& result : response.ScatterFeatureGameResults) {
        for (const auto& entry : _SymbolAudios) {
            if (entry.SymbolRank != result.FeatureGame.SymbolRank) continue;
            _OnAudio.Invoke(entry.AudioClip);
            break;
        }
    }
}

platform::Routine ScatterFeatureGamePlayer::FeatureRoutine(Response response) {
    _IsStop = false;
    PlayAudio(*response);
    _OnPlay.Invoke(response);
    // A copy, so what is read after the waits does not depend on the list staying as it is. This
    // first result alone picks the cells and the transition, while PlayAudio covers them all.
    const ScatterFeatureGameResult first = response->ScatterFeatureGameResults.front();
    ClassicLiveEffects live;
    const auto window = ClassicWindowSymbols();
    const std::string custom = FeatureGameTrim(_costumEffectName);
    const auto& cells = first.ScatterSymbolIndices;
    // Bounded by both numbers: a count of 3 with 5 indices takes the first 3, a count of 5 with 3
    // indices ends after the third.
    for (int32_t i = 0; i < first.FeatureGame.SymbolCount && static_cast<size_t>(i) < cells.size(); ++i) {
        Symbol* symbol = ClassicCell(window, cells[static_cast<size_t>(i)]);
        if (!symbol) continue;
        Effect* effect = ClassicSpawnAt(custom.empty() ? symbol->WinEffectName() : custom, symbol, _EffectRoot.get());
        if (effect) {
            live.Track(effect, this);
            effect->Play();
        }
        // Outside the effect check, so a winning cell whose effect could not be spawned still gets
        // this call.
        symbol->Black(false);
    }
    co_await platform::WaitUntil{[live] { return live.Empty(); }};
    response->RemoveState(ProcessState::ScatterFeatureGameResults);
    if (first.FeatureGame.Type == FeatureGameType::BonusGame)
        _OnPlayBonusGameEffect.Invoke();
    else
        _OnPlayFreeGameEffect.Invoke();
    // A handler of the event above may already have raised the flag; then the wait ends without
    // holding the spin.
    co_await platform::WaitUntil{[this] { return _IsStop; }};
    // Cleared before _OnStop: a handler that calls Play stores a new handle here, which a later
    // reset would wipe.
    _Coroutine = {};
    _OnStop.Invoke(response);
}

// ---- LineFeatureGamePlayer ----

void LineFeatureGamePlayer::Play(Response response) {
    if (!response) return;
    if (response->LineFeatureGameResults.empty()) {
        response->RemoveState(ProcessState::LineFeatureGameResults);
        _OnPass.Invoke(response);
        return;
    }
    if (!response->HasState(ProcessState::LineFeatureGameResults)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(FeatureRoutine(std::move(response)));
}

platform::Routine LineFeatureGamePlayer::FeatureRoutine(Response response) {
    _IsStop = false;
    _OnPlay.Invoke(response);
    const std::string custom = FeatureGameTrim(_costumEffectName);
    for (const auto& result : response->LineFeatureGameResults) {
        Linelegacy* line = FeatureGameLineAt(_Lines, result.LineIndex);
        if (!line) continue;
        for (int32_t place : LineFeatureTriggerPlaces(result, *line)) {
            Symbol* symbol = line->SymbolAt(place);
            if (!symbol) continue;
            // _playWhichEffecName picks one of the symbol's own effects, but a custom name
            // overrides either.
            std::string name = _playWhichEffecName == PlayWhichEffecName::HitEffect ? symbol->HitEffectName()
                                                                                    : symbol->WinEffectName();
            if (!custom.empty()) name = custom;
            Effect* effect = ClassicSpawnAt(name, symbol, _EffectRoot.get());
            if (!effect) continue;
            effect->Play();
            ClassicSetEffectInt(effect, "WinCount", result.FeatureGame.SymbolCount);
        }
    }
    // Play starts this routine only when there are results, so front() has an element. The first
    // result alone names the animation, however many lines won.
    _OnWinSpecialAnimation.Invoke(SymbolRankName(response->LineFeatureGameResults.front().FeatureGame.SymbolRank));
    if (_duration > 0) co_await platform::WaitForSeconds{_duration};
    // After the fixed pause the scene sets the pace: the transition is asked for once no line
    // object is active any more.
    co_await platform::WaitWhile{[this] { return FeatureGameAnyLineShown(_Lines); }};
    response->RemoveState(ProcessState::LineFeatureGameResults);
    _OnPlayFreeGameEffect.Invoke();
    co_await platform::WaitUntil{[this] { return _IsStop; }};
    _Coroutine = {};
    _OnStop.Invoke(response);
}

// ---- SpecificFeatureGamePlayer ----

void SpecificFeatureGamePlayer::Play(Response response) {
    // No flag or result check, so _OnPass is not used here and an empty result list still plays
    // the transition.
    if (!response) return;
    _Coroutine = StartCoroutine(FeatureRoutine(std::move(response)));
}

platform::Routine SpecificFeatureGamePlayer::FeatureRoutine(Response response) {
    _IsStop = false;
    _OnPlay.Invoke(response);
    if (_duration > 0) co_await platform::WaitForSeconds{_duration};
    _OnPlayFreeBonusGameEffect.Invoke();
    co_await platform::WaitUntil{[this] { return _IsStop; }};
    const std::string after = FeatureGameTrim(_costumAfterEffectName);
    const std::string index = FeatureGameTrim(_costumAfterEffectIndex);
    int16_t at = -1;
    // from_chars reads a 16-bit number from the front of the text: "2" and "2x" both give 2, while
    // "x" and "70000" fail and turn the after effect off. It skips no leading blanks, hence the
    // trim.
    const bool hasIndex =
        !index.empty() && std::from_chars(index.data(), index.data() + index.size(), at).ec == std::errc{};
    if (!after.empty() && hasIndex) {
        for (const auto& result : response->LineFeatureGameResults) {
            Linelegacy* line = FeatureGameLineAt(_Lines, result.LineIndex);
            if (!line) continue;
            for (int32_t place : LineFeatureTriggerPlaces(result, *line)) {
                // The index is a position along the line, so a result gets at most one after
                // effect, and only when that position is among its trigger places.
                if (place != at) continue;
                Effect* effect = ClassicSpawnAt(after, line->SymbolAt(place), _EffectRoot.get());
                if (!effect) continue;
                effect->Play();
                ClassicSetEffectInt(effect, "WinCount", result.FeatureGame.SymbolCount);
            }
        }
    }
    // The same _duration is waited a second time, whether or not an after effect was spawned.
    if (_duration > 0) co_await platform::WaitForSeconds{_duration};
    co_await platform::WaitWhile{[this] { return FeatureGameAnyLineShown(_Lines); }};
    _Coroutine = {};
    _OnStop.Invoke(response);
}
