/*
 * Presents a round's wins: Play() starts a routine that adds up the prizes, chooses the sounds,
 * plays an effect on each winning symbol, waits for the effects to stop and reports through
 * _OnStop. A round with no line or feature result goes to _OnPass instead. _skipAnimation links
 * the routine with StopAllEffect(): Play() clears it, and a skip or the routine's end sets it. Two
 * small components at the end play a sound by number and bind an animation message.
 */
#include "titles/pick_wheel/Vadavirav/VadaviravWinPlayer.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"

using SlotModule::SlotModule_SymbolRank;

void VadaviravWinPlayer::Awake() {
    if (!SymbolRankParameter) Debug::LogError("Win Player SymbolRankParameter is null");
}

bool VadaviravWinPlayer::SharesScatter(SlotModule_SymbolRank rank) const {
    // Ranks are compared as bit masks: 6 and 4 match through the bit 4, and a scatter mask of 0
    // matches nothing.
    return (static_cast<int64_t>(rank) & static_cast<int64_t>(_ScatterSymbolRank)) != 0;
}

void VadaviravWinPlayer::Play(Response response) {
    _skipAnimation = false;
    if (!response || (response->LinePayResults.empty() && response->FeatureGameResult.empty())) {
        _OnPass.Invoke(response);
        return;
    }
    running_ = StartCoroutine(_PlayScatterLine(std::move(response)));
}

void VadaviravWinPlayer::StopAllEffect() {
    // The flag is also set once the routine has ended, so a late or repeated call does nothing. It
    // is set before the root is checked, so the routine's waits end even when there is no root to
    // search.
    if (_skipAnimation) return;
    _skipAnimation = true;
    if (!_EffectRoot) return;
    for (auto* effect : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>()) effect->End();
}

Effect* VadaviravWinPlayer::PlayEffect(SlotModule_Symbol& symbol) {
    if (!EffectPool::IsExist() || symbol.WinEffectName().empty()) return nullptr;
    if (_EffectRoot)
        return EffectPool::Instance()->GetEffect(symbol.WinEffectName(), symbol.transform(), _EffectRoot.get());
    // Without a common root the effect is requested on the symbol and its local offset and
    // rotation are cleared. StopAllEffect() searches only below _EffectRoot, so it doesn't end
    // such an effect.
    Effect* effect = EffectPool::Instance()->GetEffect(symbol.WinEffectName(), symbol.transform(), symbol.transform());
    if (effect) {
        effect->transform()->setLocalPosition({});
        effect->transform()->setLocalRotation({});
    }
    return effect;
}

VadaviravWinPlayer::SoundChoice VadaviravWinPlayer::ChooseSounds(const SlotModule::SlotModule_SlotsResponse& r,
                                                                 double totalPrize) const {
    // The flags are tested one by one. When both Rank and Prize are set, the Prize pass runs
    // second and may replace the clip; WinBet adds a clip of its own, so at most two come out.
    SoundChoice out;
    const auto& lines = r.LinePayResults;
    const auto& features = r.FeatureGameResult;
    const auto& audios = _SortDescends._SymbolAudios;
    const auto minCount = static_cast<size_t>(std::max(0, _SortDescends._theSmallestPrizeCount));
    // The first matching table row wins, so the order of _SymbolAudios matters when rows repeat.
    // Scatters pass anyCount and ignore HitCount.
    auto firstOfRank = [&audios](SlotModule_SymbolRank rank, size_t hitCount, bool anyCount) -> Clip {
        for (const auto& a : audios)
            if (a.SymbolRank == rank && (anyCount || static_cast<size_t>(a.HitCount) == hitCount)) return a.AudioClip;
        return nullptr;
    };
    Clip chosen;
    if ((_WinPlayType & SortDescend) != 0) {
        if ((_SortDescends._DescendType & Rank) != 0) {
            // The hit count looked up is the longest of all results, not that of the top line: a
            // top-ranked line of 3 beside a line of 5 looks for a row with count 5.
            size_t longest = 0;
            for (const auto& l : lines) longest = std::max(longest, l.LineSymbolRanks.size());
            for (const auto& f : features) longest = std::max(longest, f.LineSymbolRanks.size());
            if (!lines.empty()) {
                const SlotModule::SlotModule_LinePayResult* top = nullptr;
                // Lines shorter than minCount can't be chosen, and the strict comparison keeps the
                // first of equal ranks.
                for (const auto& l : lines)
                    if (l.LineSymbolRanks.size() >= minCount &&
                        (!top || static_cast<int64_t>(l.Rank) > static_cast<int64_t>(top->Rank)))
                        top = &l;
                chosen = top ? firstOfRank(top->Rank, longest, false) : nullptr;
            }
            if (!features.empty() && _SortDescends._addScatterOrderByDescend) {
                for (const auto& f : features) {
                    if (f.LineSymbolRanks.empty() || !SharesScatter(f.LineSymbolRanks[0])) continue;
                    if (Clip clip = firstOfRank(f.LineSymbolRanks[0], 0, true)) {
                        out.scatterHit = true;
                        chosen = clip;
                    }
                    // Only the first scatter feature is tried; if it has no clip, the line's
                    // choice stands.
                    break;
                }
            }
        }
        if ((_SortDescends._DescendType & Prize) != 0) {
            double linePrize = 0;
            if (!lines.empty()) {
                size_t longest = 0;
                for (const auto& l : lines) longest = std::max(longest, l.LineSymbolRanks.size());
                const SlotModule::SlotModule_LinePayResult* top = nullptr;
                for (const auto& l : lines)
                    if (l.LineSymbolRanks.size() >= minCount && (!top || l.Prize > top->Prize)) top = &l;
                if (top) {
                    linePrize = top->Prize;
                    chosen = firstOfRank(top->Rank, longest, false);
                }
            }
            if (!features.empty() && _SortDescends._addScatterOrderByDescend) {
                const SlotModule::SlotModule_FeatureGameResult* top = nullptr;
                for (const auto& f : features)
                    if (!f.LineSymbolRanks.empty() && SharesScatter(f.LineSymbolRanks[0]) &&
                        (!top || f.Prize > top->Prize))
                        top = &f;
                // The scatter has to pay more than the best line: against a line of 50, a scatter
                // of 50 leaves the line's sound and one of 60 replaces it. With no qualifying
                // line, linePrize is 0.
                if (top && linePrize < top->Prize) {
                    if (Clip clip = firstOfRank(top->LineSymbolRanks[0], 0, true)) {
                        out.scatterHit = true;
                        chosen = clip;
                    }
                }
            }
        }
        if (totalPrize > 0 && chosen) {
            out.clips.push_back(chosen);
            // Five wilds are recognised by the clip itself. As chosen isn't null here, a table
            // without such a row can't match.
            if (chosen == firstOfRank(SlotModule_SymbolRank::WildAll, 5, false)) out.fiveWild = true;
        }
    }
    if ((_WinPlayType & WinBet) != 0) {
        const double ratio = r.Bet > 0 ? r.CurrentScore / r.Bet : 0;
        Clip kept;
        // The gates must be in ascending order, as the loop stops at the first one above the
        // ratio. With gates 1, 5 and 10, a win of 7 bets keeps the clip of gate 5; a win below the
        // first gate keeps none.
        for (const auto& gate : _WinBetAudios) {
            if (ratio < gate.BetGate) break;
            kept = gate.AudioClip;
        }
        if (totalPrize > 0 && kept) out.clips.push_back(kept);
    }
    return out;
}

std::vector<int32_t> VadaviravWinPlayer::WinCells(const SlotModule::SlotModule_SlotsResponse& r) const {
    std::vector<int32_t> cells;
    // A cell shared by several wins is listed once, so its symbol gets one effect and not several
    // on top of each other.
    auto add = [&cells](int32_t c) {
        if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
    };
    for (const auto& f : r.FeatureGameResult) {
        if (f.Prize <= 0) continue;
        // Positions and ranks are read in pairs, so the shorter list sets the end.
        for (size_t k = 0; k < f.Position.size() && k < f.LineSymbolRanks.size(); ++k)
            if (SharesScatter(f.LineSymbolRanks[k])) add(f.Position[k]);
    }
    for (const auto& l : r.LinePayResults)
        for (int32_t c : l.Position) add(c);
    return cells;
}

platform::Routine VadaviravWinPlayer::_PlayScatterLine(Response response) {
    const auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                : std::vector<SlotModule_Symbol*>{};
    double total = 0;
    for (const auto& l : response->LinePayResults) AnswerValue::Add<double>(total, l.Prize, "a round's win");
    for (const auto& f : response->FeatureGameResult) AnswerValue::Add<double>(total, f.Prize, "a round's win");
    const bool machineSkip = SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
    // A skipped or small win ends here with _OnStop and without _OnStart. With a least ratio of 1,
    // a score of 50 on a bet of 100 gives 0.5 and ends. A bet of 0 leaves out the ratio test,
    // which would divide by it.
    if (machineSkip || (response->Bet > 0 && response->CurrentScore / response->Bet < _theSmallestWinBet)) {
        _skipAnimation = true;
        _OnStop.Invoke(response);
        co_return;
    }
    _OnStart.Invoke(response);
    const SoundChoice sounds = ChooseSounds(*response, total);
    for (const auto& clip : sounds.clips) _OnAudio.Invoke(clip);

    // Shared with the stop listeners, which may fire after a skip or timeout has let the routine
    // finish.
    auto count = std::make_shared<int32_t>(0);
    size_t collected = 0;
    for (int32_t cell : WinCells(*response)) {
        if (cell < 0 || static_cast<size_t>(cell) >= window.size() || !window[static_cast<size_t>(cell)]) continue;
        SlotModule_Symbol* symbol = window[static_cast<size_t>(cell)];
        // Counted before the effect is requested, so a symbol without an effect still allows the
        // hold below.
        ++collected;
        symbol->Black(false);
        Effect* effect = PlayEffect(*symbol);
        if (!effect) continue;
        *count += 1;
        effect->OnStop().AddListener(effect, [count] { *count -= 1; });
        effect->Play();
        effect->setZorder(cell);
    }
    _OnSiblingIndex.Invoke();
    if (total > 0) _OnWinPrize.Invoke(total);
    bool held = false;
    // Three things end this wait: the last effect stopping, a skip, or the time limit, which is
    // logged before the routine carries on.
    co_await SlotBoundedWait([this, count] { return *count <= 0 || _skipAnimation; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("VadaviravWinPlayer: a win effect never stopped");

    float hold = 0;
    if (!_skipAnimation && collected > 0 && (sounds.scatterHit || sounds.fiveWild)) {
        _OnBlackSymbolTrue.Invoke();
        // A scatter sound takes precedence over five wilds, so when both are set the hold is 1 s
        // and not 3.5 s.
        hold = sounds.scatterHit ? 1.0f : 3.5f;
    }
    float elapsed = 0;
    // The hold is counted frame by frame so that a skip can cut it short.
    while (elapsed < hold && !_skipAnimation) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
    }
    // Set before _OnStop, so a listener that calls StopAllEffect() finds nothing left to do.
    _skipAnimation = true;
    _OnStop.Invoke(response);
}

// ---- VadaviravPlayEffectAudio, VadaviravGameInvoke ----

void VadaviravPlayEffectAudio::PlayAudio(int32_t index) {
    // Sounds are numbered from 1: index 1 plays the first clip, while 0 and numbers past the list
    // are logged and play nothing.
    if (index < 1 || static_cast<size_t>(index) > _audionClip.size()) {
        Debug::LogError("VadaviravPlayEffectAudio: no sound " + std::to_string(index));
        return;
    }
    StartCoroutine(PlayNow(_audionClip[static_cast<size_t>(index - 1)]));
}

platform::Routine VadaviravPlayEffectAudio::PlayNow(std::shared_ptr<platform::AudioClip> clip) {
    if (_audio && clip) _audio->PlayOneShot(clip);
    co_return;
}

VadaviravGameInvoke::VadaviravGameInvoke() {
    // The string has to equal the message name that the animation event sends, so renaming the
    // method alone doesn't change the binding.
    RegisterMessage("CallInvoke", [this] { CallInvoke(); });
}
