/*
 * Presents a round's wins in effects and sounds. The line player and the win player each take a
 * response, spawn effects on the window symbols, wait until those stop or a time limit passes, and
 * hand the same response on through _OnStop. The line player also adds the line prizes to the
 * response's CurrentScore. Two signals cut a show short: the machine's Skip, asked again at
 * several points, and each player's own _skipAnimation, set by StopAllEffect. The high-score
 * player only switches sounds as its panel starts and stops.
 */
#include "titles/choice_rows/dedidazu/DEDIDAZUPayPlayers.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/Line.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/SchemeSteps.h"
#include "titles/choice_rows/ChoiceRowsWinSteps.h"

namespace SlotModule {

namespace {

// Without a machine the answer is false, so the show runs in full.
bool DEDIDAZUPaySkipped() {
    return SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
}

}  // namespace

// ---- DEDIDAZULinePayResultsPlayer ----

void DEDIDAZULinePayResultsPlayer::Awake() {
    // Gathered once: WaitLinesOff watches this list, so a line added to the object later is not
    // waited for.
    for (Line* line : sceneObject()->GetComponentsInChildren<Line>(true)) _Lines.emplace_back(line);
}

void DEDIDAZULinePayResultsPlayer::Play(Response response) {
    // Starts out true when the machine is already skipping; LineDisplay then passes over each line
    // and goes straight to the combined display.
    _skipAnimation = DEDIDAZUPaySkipped();
    if (!response || response->LinePayResults.empty()) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(Show(std::move(response)));
}

void DEDIDAZULinePayResultsPlayer::StopAllEffect() {
    // Show sets the flag when it ends, so a call after the show, or a second one during it,
    // changes nothing.
    if (_skipAnimation) return;
    // Keeps LineDisplay from starting further lines. The line now playing is released by the
    // machine's Skip, not by this flag.
    _skipAnimation = true;
    if (_chipPoolFrame)
        for (auto* e : _chipPoolFrame->GetComponentsInChildren<AnimationEffect>()) e->End();
    if (_EffectRoot)
        for (auto* e : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>()) e->setDelaySecend(0);
}

// Only spawns and sizes the effect; the caller sets the delay and starts it. The result may be
// null and has to be checked.
Effect* DEDIDAZULinePayResultsPlayer::PlayEffect(SlotModule_Symbol* symbol) {
    if (!symbol) return nullptr;
    Effect* effect = SchemeSteps::SpawnAt(symbol->HitEffectName(), symbol, _EffectRoot.get());
    // A size of (0, 0) keeps the effect's own size. One non-zero part is enough to apply both, so
    // (120, 0) also sets the height to 0.
    if (effect && (_effectSize.x != 0 || _effectSize.y != 0))
        if (auto* rect = dynamic_cast<platform::RectTransform*>(effect->transform())) rect->setSizeDelta(_effectSize);
    return effect;
}

// Compares the symbol objects themselves, not their ranks: two symbols of equal rank are lit
// separately.
bool DEDIDAZULinePayResultsPlayer::Lit(SlotModule_Symbol* symbol) const {
    return std::any_of(_symbolsList.begin(), _symbolsList.end(),
                       [symbol](const platform::Ref<SlotModule_Symbol>& s) { return s.get() == symbol; });
}

platform::Routine DEDIDAZULinePayResultsPlayer::Show(Response response) {
    // Has to come before LineDisplay, which works out the unshown rest from CurrentScore. Showing
    // the same response twice would add its line prizes twice.
    for (const auto& line : response->LinePayResults)
        AnswerValue::Add<double>(response->CurrentScore, line.Prize, "a round's win");
    co_await LineDisplay(response);
    // Set before the event, so a listener that calls StopAllEffect finds nothing left to cut
    // short.
    _skipAnimation = true;
    _OnStop.Invoke(response);
}

platform::Routine DEDIDAZULinePayResultsPlayer::LineDisplay(Response r) {
    double shown = 0;
    for (const auto& result : r->LinePayResults) {
        if (result.Prize <= 0 || _skipAnimation) continue;
        AnswerValue::Add<double>(shown, result.Prize, "a round's win");
        const auto window = choice_rows::WindowSymbols();
        // Shared with the stop listeners, because effects left running after a skip or a timeout
        // can still call them when this loop has moved on.
        auto running = std::make_shared<int32_t>(0);
        for (size_t i = 0; i < result.LineSymbolRanks.size() && i < result.Position.size(); ++i) {
            Effect* effect = PlayEffect(choice_rows::WindowSymbol(window, result.Position[i]));
            if (!effect) continue;
            *running += 1;
            // Counted and listened to before Play, so an effect that stops at once still brings
            // the count back down.
            effect->OnStop().AddListener(effect, [running] { *running -= 1; });
            if (auto* animated = dynamic_cast<AnimationEffect*>(effect)) animated->setBoost(_Speed);
            effect->setDelaySecend(_effectDelayTime);
            effect->Play();
        }
        if (DEDIDAZUPaySkipped()) continue;
        _OnLineWinPrize.Invoke(result.Prize);
        // a skip leaves the line's effects to finish on their own
        bool held = false;
        // Ends when the line's effects have stopped, on a skip, or after _MaxWaitSeconds; the last
        // case is logged and the show goes on.
        co_await SlotBoundedWait([running] { return *running <= 0 || DEDIDAZUPaySkipped(); }, _MaxWaitSeconds, &held);
        if (!held) Debug::LogError("DEDIDAZULinePayResultsPlayer: a line effect never stopped");
    }
    if (DEDIDAZUPaySkipped()) {
        for (const auto& f : r->FeatureGameResult) AnswerValue::Add<double>(shown, f.Prize, "a round's win");
        // Announces in one event what the lines did not. With CurrentScore 100, no features and
        // line prizes 30 and 70, a skip that also set _skipAnimation during the first line leaves
        // shown at 30, so 70 is raised here.
        if (const auto rest = AnswerValue::Difference(r->CurrentScore, shown); rest && *rest > 0)
            _OnLineWinPrize.Invoke(*rest);
        // Emptied before ScatterDisplay fills it: AllLinesDisplay passes over listed symbols, so
        // entries from an earlier round would keep theirs dark.
        _symbolsList.clear();
        if (!r->FeatureGameResult.empty()) ScatterDisplay(*r);
        co_await AllLinesDisplay(r);
    }
    co_await WaitLinesOff();
}

void DEDIDAZULinePayResultsPlayer::ScatterDisplay(const SlotModule_SlotsResponse& r) {
    const auto window = choice_rows::WindowSymbols();
    for (const auto& f : r.FeatureGameResult)
        for (size_t j = 0; j < f.LineSymbolRanks.size() && j < f.Position.size(); ++j) {
            SlotModule_Symbol* symbol = choice_rows::WindowSymbol(window, f.Position[j]);
            // Ranks are compared as bit sets: one bit in common with _ScatterSymbolRank is enough.
            if (!symbol || (static_cast<int64_t>(symbol->Rank()) & static_cast<int64_t>(_ScatterSymbolRank)) == 0)
                continue;
            // Listed so that a pay line through the same cell does not put a second effect on it.
            _symbolsList.emplace_back(symbol);
            SchemeSteps::PlayEffect(SchemeSteps::SpawnAt(symbol->HitEffectName(), symbol, _EffectRoot.get()),
                                    _effectDelayTime, f.Position[j]);
        }
}

platform::Routine DEDIDAZULinePayResultsPlayer::AllLinesDisplay(Response r) {
    const auto window = choice_rows::WindowSymbols();
    auto ended = std::make_shared<bool>(true);  // nothing newly lit: the display ends at once
    for (const auto& result : r->LinePayResults) {
        if (result.Prize <= 0) continue;
        Effect* last = nullptr;
        for (size_t c = 0; c < result.LineSymbolRanks.size() && c < result.Position.size(); ++c) {
            SlotModule_Symbol* symbol = choice_rows::WindowSymbol(window, result.Position[c]);
            // Each symbol is lit once. Where two lines cross, the first one lights the shared
            // cell, and a line whose symbols are all lit adds no effect and no listener.
            if (!symbol || Lit(symbol)) continue;
            Effect* effect = PlayEffect(symbol);
            // Listed even when no effect could be spawned, so later lines do not try the symbol
            // again.
            _symbolsList.emplace_back(symbol);
            if (!effect) continue;
            SchemeSteps::PlayEffect(effect, _effectDelayTime, result.Position[c]);
            last = effect;
        }
        if (last) {
            *ended = false;
            last->OnStop().AddListener(last, [ended] { *ended = true; });
        }
    }
    // Raised once all effects of the display exist, so listeners that order them find the full
    // set.
    _OnSiblingIndex.Invoke();
    bool held = false;
    co_await SlotBoundedWait([ended] { return *ended; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("DEDIDAZULinePayResultsPlayer: the all-lines display never ended");
}

platform::Routine DEDIDAZULinePayResultsPlayer::WaitLinesOff() {
    // Reads the lines afresh at each check; references that have become empty count as off.
    auto anyOn = [this] {
        return std::any_of(_Lines.begin(), _Lines.end(),
                           [](const platform::Ref<Line>& l) { return l && l->sceneObject()->activeInHierarchy(); });
    };
    bool held = false;
    co_await SlotBoundedWait([anyOn] { return !anyOn(); }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("DEDIDAZULinePayResultsPlayer: a pay line stayed on");
}

// ---- DEDIDAZUWinPlayer ----

bool DEDIDAZUWinPlayer::SharesScatter(SlotModule_SymbolRank rank) const {
    // Any shared bit counts, so a rank that combines several symbols matches if one of them is a
    // scatter.
    return (static_cast<int64_t>(rank) & static_cast<int64_t>(_ScatterSymbolRank)) != 0;
}

DEDIDAZUWinPlayer::Clip DEDIDAZUWinPlayer::PairOf(SlotModule_SymbolRank rank) const {
    // Needs the exact rank, unlike SharesScatter: a rank with one more bit set does not match. The
    // first matching row wins, and null means the table has none.
    for (const auto& pair : _SortDescends._SymbolAudios)
        if (pair.SymbolRank == rank) return pair.AudioClip;
    return nullptr;
}

void DEDIDAZUWinPlayer::Play(Response response) {
    choice_rows::PlayByRoute(*this, std::move(response), &DEDIDAZUWinPlayer::AllPlate, &DEDIDAZUWinPlayer::ScatterLine);
}

void DEDIDAZUWinPlayer::StopAllEffect() {
    if (_skipAnimation) return;
    _skipAnimation = true;
    SchemeSteps::EndAllEffects(_EffectRoot.get());
}

Effect* DEDIDAZUWinPlayer::PlayEffect(SlotModule_Symbol* symbol) {
    return symbol ? SchemeSteps::SpawnAt(symbol->WinEffectName(), symbol, _EffectRoot.get()) : nullptr;
}

// Each kind set in _WinPlayType adds one entry, in the order rank, bet, line length, so a response
// can yield up to three sounds. A kind that finds no clip adds the default one.
std::vector<DEDIDAZUWinPlayer::Clip> DEDIDAZUWinPlayer::AllPlateSounds(const SlotModule_SlotsResponse& r) const {
    std::vector<Clip> out;
    auto raise = [this, &out](const Clip& c) { out.push_back(c ? c : _DefaultAudioClip); };
    if ((_WinPlayType & SortDescend) != 0) {
        const auto rank = choice_rows::WindowRank();
        // No common rank in the window selects the mixed-kind sound; a rank without a table row
        // falls back to the default.
        raise(rank ? PairOf(*rank) : _MixedKindAudioClip);
    }
    if ((_WinPlayType & WinBet) != 0) {
        const double m = choice_rows::WinMultiple(r);
        Clip clip;
        // Relies on gates in ascending order, since the search ends at the first gate above m.
        // With gates 1, 5 and 10 a multiple of 7 takes the clip of gate 5, and 0.5 takes none.
        for (const auto& gate : _WinBetAudios) {
            if (m < gate.BetGate) break;
            clip = gate.AudioClip;
        }
        raise(clip);
    }
    if ((_WinPlayType & LineType) != 0 && !r.LinePayResults.empty()) {
        size_t n = 0;
        for (const auto& l : r.LinePayResults) n = std::max(n, l.LineSymbolRanks.size());
        Clip clip;
        // A negative WinCount is ruled out before the cast, which would turn it into a huge
        // length. Among rows with the same count the last one wins.
        for (const auto& row : _WinCountAudios)
            if (row.WinCount >= 0 && static_cast<size_t>(row.WinCount) == n) clip = row.AudioClip;
        raise(clip);
    }
    return out;
}

std::vector<DEDIDAZUWinPlayer::Clip> DEDIDAZUWinPlayer::ScatterLineSounds(const SlotModule_SlotsResponse& r) const {
    std::vector<Clip> out;
    auto raise = [this, &out](const Clip& c) { out.push_back(c ? c : _DefaultAudioClip); };
    // A negative setting is raised to 0 first; cast directly it would become a huge minimum that
    // no win could reach.
    const auto least = static_cast<size_t>(std::max(0, _SortDescends._theSmallestPrizeCount));
    auto featureQualifies = [this, least](const SlotModule_FeatureGameResult& f) {
        // The test for empty ranks is needed even with a minimum of 0, because the first rank is
        // read next.
        return f.LineSymbolRanks.size() >= least && !f.LineSymbolRanks.empty() && SharesScatter(f.LineSymbolRanks[0]);
    };
    auto lineQualifies = [least](const SlotModule_LinePayResult& l) { return l.LineSymbolRanks.size() >= least; };
    const bool featuresTakePart = _SortDescends._addScatterOrderByDescend;
    const bool anyFeature =
        featuresTakePart && std::any_of(r.FeatureGameResult.begin(), r.FeatureGameResult.end(), featureQualifies);
    if ((_WinPlayType & SortDescend) != 0) {
        Clip clip;
        // Rank and Prize can both be set. Prize runs second, so whatever it finds replaces the
        // choice made by Rank.
        if ((_SortDescends._DescendType & Rank) != 0) {
            if (anyFeature)
                for (const auto& f : r.FeatureGameResult)
                    if (featureQualifies(f)) {
                        clip = PairOf(f.LineSymbolRanks[0]);
                        break;
                    }
            // The highest-ranked line replaces a feature's clip chosen above, even when its own
            // rank has no sound. The comparison is strict, so the first of equal lines is kept.
            const SlotModule_LinePayResult* top = nullptr;
            for (const auto& l : r.LinePayResults)
                if (lineQualifies(l) && (!top || static_cast<int64_t>(l.Rank) > static_cast<int64_t>(top->Rank)))
                    top = &l;
            if (top) clip = PairOf(top->Rank);
        }
        if ((_SortDescends._DescendType & Prize) != 0) {
            const SlotModule_LinePayResult* top = nullptr;
            for (const auto& l : r.LinePayResults)
                if (lineQualifies(l) && (!top || l.Prize > top->Prize)) top = &l;
            if (top) clip = PairOf(top->Rank);
            if (anyFeature) {
                const SlotModule_FeatureGameResult* best = nullptr;
                for (const auto& f : r.FeatureGameResult)
                    if (featureQualifies(f) && (!best || f.Prize > best->Prize)) best = &f;
                // Here the feature goes ahead of the line, but only if its rank has a sound;
                // otherwise the line's clip stays.
                if (best)
                    if (Clip c = PairOf(best->LineSymbolRanks[0])) clip = c;
            }
        }
        raise(clip);
    }
    if ((_WinPlayType & WinBet) != 0) {
        const double m = choice_rows::WinMultiple(r);
        Clip clip;
        // A scatter win still has to reach the first gate: below it no clip is chosen and the
        // default plays.
        for (const auto& gate : _WinBetAudios) {
            if (m < gate.BetGate) break;
            // a scatter win takes the second pair's sound (none when the table has no second pair)
            clip = anyFeature ? (_WinBetAudios.size() > 1 ? _WinBetAudios[1].AudioClip : nullptr) : gate.AudioClip;
        }
        raise(clip);
    }
    if ((_WinPlayType & LineType) != 0) {
        size_t n = 0;
        for (const auto& l : r.LinePayResults) n = std::max(n, l.LineSymbolRanks.size());
        // Feature results count as well here, so a scatter of 5 beside a line of 3 selects the row
        // for 5.
        for (const auto& f : r.FeatureGameResult) n = std::max(n, f.LineSymbolRanks.size());
        Clip clip;
        for (const auto& row : _WinCountAudios)
            if (row.WinCount >= 0 && static_cast<size_t>(row.WinCount) == n) clip = row.AudioClip;
        raise(clip);
    }
    return out;
}

std::vector<int32_t> DEDIDAZUWinPlayer::WinCells(const SlotModule_SlotsResponse& r) const {
    return choice_rows::WinCells(r, _ScatterSymbolRank, true);
}

platform::Routine DEDIDAZUWinPlayer::AllPlate(Response r) {
    _OnStart.Invoke(r);
    auto running = std::make_shared<int32_t>(0);
    choice_rows::PlayWindowWinEffects(_EffectRoot.get(), running);
    for (const auto& clip : AllPlateSounds(*r)) _OnAudio.Invoke(clip);
    co_await choice_rows::WaitEffects(running, _MaxWaitSeconds, "DEDIDAZUWinPlayer");
    _skipAnimation = true;
    _OnStop.Invoke(r);
}

platform::Routine DEDIDAZUWinPlayer::ScatterLine(Response r) {
    // A skipped or too small win raises _OnStop without _OnStart, so listeners must not count on
    // the two coming in pairs.
    if (DEDIDAZUPaySkipped() || choice_rows::WinMultiple(*r) < _theSmallestWinBet) {
        _skipAnimation = true;
        _OnStop.Invoke(r);
        co_return;
    }
    _OnStart.Invoke(r);
    for (const auto& clip : ScatterLineSounds(*r)) _OnAudio.Invoke(clip);
    const auto window = choice_rows::WindowSymbols();
    auto running = std::make_shared<int32_t>(0);
    for (int32_t cell : WinCells(*r)) {
        SlotModule_Symbol* symbol = choice_rows::WindowSymbol(window, cell);
        if (!symbol) continue;
        // Done for each winning symbol, whether or not an effect can be spawned for it.
        symbol->Black(false);
        Effect* effect = PlayEffect(symbol);
        choice_rows::CountAndPlay(effect, running);
        // The cell number is the drawing order, so the effect on cell 7 gets a higher value than
        // the one on cell 2.
        if (effect) effect->setZorder(cell);
    }
    _OnSiblingIndex.Invoke();
    co_await choice_rows::WaitEffects(running, _MaxWaitSeconds, "DEDIDAZUWinPlayer");
    _skipAnimation = true;
    _OnStop.Invoke(r);
}

// ---- DEDIDAZUHighScoreEffectPlayer ----

void DEDIDAZUHighScoreEffectPlayer::OnPanelStart() {
    if (!ScoreAudioSource) return;
    // Set even when clip 0 is missing, so the source does not keep the clip of an earlier use;
    // playing starts only with a clip.
    ScoreAudioSource->setClip(ScoreClip(0));
    if (ScoreClip(0)) ScoreAudioSource->Play();
}

void DEDIDAZUHighScoreEffectPlayer::OnPanelEffectStop() {
    // The source is stopped before clip 1 is requested, so the running sound does not go on
    // beneath it. The request is made without a source too.
    if (ScoreAudioSource) ScoreAudioSource->Stop();
    PlayScoreClipOnce(1);
}

}  // namespace SlotModule
