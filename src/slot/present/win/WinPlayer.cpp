/*
 * Plays the effects and sounds of a round's winning cells, either all together for a number of
 * cycles or one result at a time. Play picks one of two coroutines; both build a Showing, let
 * Prepare fill it or end the round early, and launch cells through LaunchEffect, which counts
 * effects up while their stop listeners count them down. The coroutine moves on when that count
 * drops below one, and at the end waits for the companion players and calls Finish. StopAll works
 * from outside: it raises _skipAnimation and ends effects, and the waiting coroutine then runs to
 * its normal end.
 */
#include "slot/present/win/WinPlayer.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SlotModule_EffectScaleManager.h"
#include "slot/present/win/ArrangementWinPlayer.h"
#include "slot/present/win/BigSymbolWinPlayer.h"

namespace SlotModule {

// State of one Play, held by shared_ptr because the stop listeners of the effects write
// effectCount and may outlive the coroutine.
struct WinPlayer::Showing {
    int32_t maxWinCount = 0;
    std::vector<platform::Ref<SlotModule_Symbol>> symbols;  // the window, read once at the start
    // CurrentScore divided by Bet: 50 on a bet of 10 is 5.
    double WinBet = 0;                                      // the win multiple
    std::vector<int32_t> _SingleItemLinePos;
    std::vector<AudioClipRef> audioClips;
    AudioClipRef lineTypeAudio;
    int32_t effectCount = 0;  // effects of the cycle still playing

    SlotModule_Symbol* SymbolAt(int32_t pos) const {
        if (pos < 0 || static_cast<size_t>(pos) >= symbols.size()) return nullptr;
        return symbols[static_cast<size_t>(pos)].get();
    }
};

namespace {

bool WinPlayerHasFlag(WinPlayer::WinPlayType set, WinPlayer::WinPlayType flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

bool WinPlayerHasFlag(WinPlayer::DescendType set, WinPlayer::DescendType flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

void WinPlayerAppendOnce(std::vector<int32_t>& list, int32_t pos) {
    if (std::find(list.begin(), list.end(), pos) == list.end()) list.push_back(pos);
}

}  // namespace

// ---- playing ----

void WinPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    _skipAnimation = false;
    if (!response || (response->LinePayResults.empty() && response->FeatureGameResult.empty())) {
        _OnPass.Invoke(response);
        return;
    }
    platform::Coroutine started =
        StartCoroutine(_IsWinPlayAlone ? _PlayScatterLineAlone(response) : _PlayScatterLine(response));
    // A showing that ended at once has already forgotten itself.
    if (started.isRunning()) routine_ = started;
}

// Features count by their number of ranks. A line of 5 cells with LineCountType 3 is compared as 5
// but sets the maximum to 3; with no results it stays 0.
int32_t WinPlayer::CheckPrizeMaxCount(const std::vector<SlotModule_LinePayResult>& linePayResults,
                                      const std::vector<SlotModule_FeatureGameResult>& FeatureGameResult) const {
    int32_t max = 0;
    for (const auto& f : FeatureGameResult) {
        const auto count = static_cast<int32_t>(f.LineSymbolRanks.size());
        if (count > max) max = count;
    }
    // A line with more cells than its count (several winning cells on one reel) is compared by its cells
    // but counts its count.
    for (const auto& l : linePayResults) {
        if (static_cast<int32_t>(l.LineSymbolRanks.size()) > max) max = l.LineCountType;
    }
    return max;
}

// Ranks are bit sets here, so one shared bit with _ScatterSymbolRank is enough. The default rank
// used for a position without a rank has no bits and never passes.
bool WinPlayer::HasScatterBit(SlotModule_SymbolRank rank) const {
    return (static_cast<int32_t>(rank) & static_cast<int32_t>(_ScatterSymbolRank)) > 0;
}

// Fills the showing and returns whether to go on. On false it has already cleared the state and
// invoked _OnStop, so the caller must leave without calling Finish, or the round would stop twice.
bool WinPlayer::Prepare(const std::shared_ptr<SlotModule_SlotsResponse>& response, Showing& s) {
    s.maxWinCount = CheckPrizeMaxCount(response->LinePayResults, response->FeatureGameResult);
    if (SlotsMachine::IsExist()) {
        for (SlotModule_Symbol* symbol : SlotsMachine::Instance()->SlotModule_GetWindowSymbols())
            s.symbols.emplace_back(symbol);
    }
    // A bet of 0 makes a multiple of 0, not a division by zero.
    s.WinBet = response->Bet > 0 ? response->CurrentScore / response->Bet : 0.0;
    for (const auto& line : response->LinePayResults) {
        for (const WildLineRankData& data : _WildLineData._RankData) {
            // Exact matches of the wild rank are counted. With RankCount 2, a line of two such
            // wilds and one other rank qualifies, and all of its positions are marked, not just
            // the wild ones.
            const auto count = std::count(line.LineSymbolRanks.begin(), line.LineSymbolRanks.end(), data._RankType);
            if (count >= data.RankCount)
                s._SingleItemLinePos.insert(s._SingleItemLinePos.end(), line.Position.begin(), line.Position.end());
        }
    }
    s.audioClips.clear();
    s.lineTypeAudio.reset();
    const bool skip = SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
    // The smallest multiple is inclusive: with a setting of 2, a multiple of 1.5 ends here and 2
    // plays. routine_ is cleared before _OnStop, so a listener finds the player idle.
    if (skip || s.WinBet < _theSmallestWinBet) {
        routine_ = {};
        _skipAnimation = true;
        _OnStop.Invoke(response);
        return false;
    }
    return true;
}

// Matches the whole rank value, not shared bits, and returns the first entry; an unlisted rank
// gives null, which callers treat as no clip.
AudioClipRef WinPlayer::ClipOfRank(SlotModule_SymbolRank rank) const {
    for (const auto& pair : _SortDescends._SymbolAudios) {
        if (pair.SymbolRank == rank) return pair.AudioClip;
    }
    return nullptr;
}

// Works through the enabled types in a fixed order: sort descend, win multiple, line count, rank
// with line count. With _partPlay the first clip found blocks the rest, so the order decides which
// one plays.
void WinPlayer::ChooseSounds(const SlotModule_SlotsResponse& response, Showing& s) const {
    auto add = [&](const AudioClipRef& clip) {
        if (!clip) return false;
        if (!s.audioClips.empty() && _partPlay) return false;
        s.audioClips.push_back(clip);
        return true;
    };
    const auto& lines = response.LinePayResults;
    const auto& features = response.FeatureGameResult;
    // Clamped before the cast, since a negative setting would turn into a huge size and no result
    // would qualify.
    const auto smallest = static_cast<size_t>(std::max(0, _SortDescends._theSmallestPrizeCount));
    auto qualifies = [&](const auto& result) { return result.LineSymbolRanks.size() >= smallest; };

    if (WinPlayerHasFlag(_WinPlayType, WinPlayType::SortDescend)) {
        AudioClipRef candidate;
        if (WinPlayerHasFlag(_SortDescends._DescendType, DescendType::Rank)) {
            const SlotModule_LinePayResult* top = nullptr;
            for (const auto& l : lines) {
                if (qualifies(l) && (!top || static_cast<int32_t>(l.Rank) > static_cast<int32_t>(top->Rank))) top = &l;
            }
            if (top) candidate = ClipOfRank(top->Rank);
            // A scatter clip replaces the line's, unless _isFeatureRankAudioNone is set and lines
            // exist. Only the first qualifying scatter feature is looked at; if its rank has no
            // clip, the line's clip stays.
            if (!features.empty() && _SortDescends._addScatterOrderByDescend &&
                !(_isFeatureRankAudioNone && !lines.empty())) {
                for (const auto& f : features) {
                    if (qualifies(f) && !f.LineSymbolRanks.empty() && HasScatterBit(f.LineSymbolRanks.front())) {
                        if (AudioClipRef clip = ClipOfRank(f.LineSymbolRanks.front())) candidate = clip;
                        break;
                    }
                }
            }
        }
        // Runs after the rank choice and writes the same candidate, so with both bits set the
        // best-paid line decides whenever one qualifies.
        if (WinPlayerHasFlag(_SortDescends._DescendType, DescendType::Prize)) {
            double benchmark = 0;
            const SlotModule_LinePayResult* top = nullptr;
            for (const auto& l : lines) {
                if (qualifies(l) && (!top || l.Prize > top->Prize)) top = &l;
            }
            if (top) {
                benchmark = top->Prize;
                candidate = ClipOfRank(top->Rank);
            }
            if (!features.empty() && _SortDescends._addScatterOrderByDescend) {
                const SlotModule_FeatureGameResult* topFeat = nullptr;
                for (const auto& f : features) {
                    if (!qualifies(f) || f.LineSymbolRanks.empty() || !HasScatterBit(f.LineSymbolRanks.front()))
                        continue;
                    if (!topFeat || f.Prize > topFeat->Prize) topFeat = &f;
                }
                // The feature must pay more than the best line: 20 against 20 keeps the line's
                // clip, 30 goes for the scatter's. Without a qualifying line it has to beat 0.
                if (topFeat && topFeat->Prize > benchmark) {
                    if (AudioClipRef clip = ClipOfRank(topFeat->LineSymbolRanks.front())) candidate = clip;
                }
            }
        }
        add(candidate);
    }
    if (WinPlayerHasFlag(_WinPlayType, WinPlayType::WinBet)) {
        AudioClipRef passed;
        // Needs the gates in ascending order, because the first gate above the multiple ends the
        // search. With gates 1, 5 and 10, a multiple of 7 takes the clip of 5; below 1 there is
        // none.
        for (const auto& gate : _WinBetAudios) {
            if (gate.BetGate > s.WinBet) break;
            passed = gate.AudioClip;
        }
        add(passed);
    }
    if (WinPlayerHasFlag(_WinPlayType, WinPlayType::LineType)) {
        AudioClipRef clip;
        for (const auto& entry : _WinCountAudios) {
            if (entry.WinCount == s.maxWinCount) clip = entry.AudioClip;
        }
        // Remembered only when the clip is in the list, because the play-once rule later searches
        // the list for it.
        if (add(clip)) s.lineTypeAudio = clip;
    }
    if (WinPlayerHasFlag(_WinPlayType, WinPlayType::RankLineType) && !lines.empty() && !_rankAndLineTypes.empty()) {
        const SlotModule_LinePayResult* payLine = nullptr;
        for (const auto& l : lines) {
            if (!payLine || static_cast<int32_t>(l.Rank) > static_cast<int32_t>(payLine->Rank)) payLine = &l;
        }
        // The first entry that shares a bit with the highest line rank settles the search. If it
        // holds no clip for the line's count, later entries are not tried.
        for (const auto& entry : _rankAndLineTypes) {
            if ((static_cast<int32_t>(entry.Rank) & static_cast<int32_t>(payLine->Rank)) == 0) continue;
            for (const auto& count : entry.WinCountAudios) {
                if (count.WinCount == payLine->LineCountType) {
                    add(count.AudioClip);
                    break;
                }
            }
            break;
        }
    }
    if (s.audioClips.empty() && _DefaultClip) s.audioClips.push_back(_DefaultClip);
}

// ---- effects ----

Effect* WinPlayer::ScaledForReel(Effect* effect, int32_t symbolPos) const {
    if (effect && _ChangeScaleWithSymbol && _EffectScaleManager)
        effect->transform()->setLocalScale(_EffectScaleManager->GetScaleSize(symbolPos));
    return effect;
}

// Fetches the symbol's own win effect without starting it; LaunchEffect does that once its
// listeners are attached. Without _EffectRoot the effect hangs under the symbol.
Effect* WinPlayer::PlayEffect(SlotModule_Symbol* symbol, int32_t symbolPos) {
    if (!symbol || !EffectPool::IsExist() || symbol->WinEffectName().empty()) return nullptr;
    platform::Transform* parent = _EffectRoot ? _EffectRoot.get() : symbol->transform();
    return ScaledForReel(EffectPool::Instance()->GetEffect(symbol->WinEffectName(), symbol->transform(), parent),
                         symbolPos);
}

// Takes the effect name from the identity of the recorded rank; the window symbol only gives the
// place. On a wild line the other effect name is used if it is set, and the normal one remains the
// fallback.
Effect* WinPlayer::PlayEffect(SlotModule_Symbol* symbol, SlotModule_SymbolRank rank, int32_t symbolPos,
                              bool _HasWildLine) {
    if (!symbol || !EffectPool::IsExist() || !SlotsMachine::IsExist()) return nullptr;
    const SlotModule_SymbolIdentity* identity = SlotsMachine::Instance()->FindIdentity(rank);
    // A rank without identity has no effect to show.
    if (!identity) return nullptr;
    std::string name = identity->WinEffectName();
    if (_HasWildPlayOtherEffect && _HasWildLine && !identity->OtherEffectName().empty())
        name = identity->OtherEffectName();
    if (name.empty()) return nullptr;
    platform::Transform* parent = _EffectRoot ? _EffectRoot.get() : symbol->transform();
    return ScaledForReel(EffectPool::Instance()->GetEffect(name, symbol->transform(), parent), symbolPos);
}

// Returns true only when an effect was started, so a caller may correct effectCount for it. A cell
// without an effect can still lose its black state, and the showing does not wait for it.
bool WinPlayer::LaunchEffect(SlotModule_Symbol* symbol, int32_t pos, SlotModule_SymbolRank rank, bool allPlate,
                             const std::shared_ptr<Showing>& s) {
    if (!symbol) return false;
    if (_IsBlackSymobl) symbol->Black(false);
    const bool wildLine =
        std::find(s->_SingleItemLinePos.begin(), s->_SingleItemLinePos.end(), pos) != s->_SingleItemLinePos.end();
    Effect* effect = allPlate ? PlayEffect(symbol, pos) : PlayEffect(symbol, rank, pos, wildLine);
    if (!effect) return false;
    // Counted before PlayEffect, so a stop raised during that call still balances. The stop
    // listener holds s by value and keeps the count alive as long as the effect may call back.
    ++s->effectCount;
    platform::Ref<Effect> handle = effect;
    effect->OnPlay().AddListener(this, [this, handle] {
        if (handle) _OnPlayEffectIndex.Invoke(handle->Zorder());
    });
    effect->OnStop().AddListener(this, [this, handle, s] {
        --s->effectCount;
        if (handle) _OnEffectIndex.Invoke(handle->Zorder());
    });
    if (auto* animator = effect->GetComponent<platform::Animator>()) {
        // For a whole-window showing the count is the number of reels; otherwise it is
        // maxWinCount, or 0 when the machine's parameter does not ask for it.
        int32_t winCount = 0;
        if (allPlate) {
            winCount = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelCount());
        } else {
            const auto& parameter = SlotsMachine::Instance()->SlotModule_SlotMachineParameter();
            if (parameter && parameter->IsWinCountTrigger()) winCount = s->maxWinCount;
        }
        animator->SetInteger("WinCount", winCount);
        animator->SetFloat("Boost", _Speed);
    }
    // The position goes in as the effect's order, which is the value the index events read back
    // from Zorder.
    EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, pos);
    return true;
}

void WinPlayer::SetTransparent(const std::vector<int32_t>& positions, bool enable) const {
    if (!SlotsMachine::IsExist()) return;
    const auto size = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_GetWindowSymbols().size());
    for (int32_t pos : positions) {
        if (pos >= 0 && pos < size) SlotsMachine::Instance()->SlotModule_SymbolTransparent(pos, enable);
    }
}

// ---- together ----

platform::Routine WinPlayer::_PlayScatterLine(std::shared_ptr<SlotModule_SlotsResponse> response) {
    auto s = std::make_shared<Showing>();
    if (!Prepare(response, *s)) co_return;
    if (_BeforeStartWaitForSec > 0) co_await platform::WaitForSeconds{_BeforeStartWaitForSec};
    _OnStart.Invoke(response);
    ChooseSounds(*response, *s);

    // StopAll raises the flag from outside; the running cycle still finishes its wait, and no new
    // one starts.
    for (int32_t t = 0; t < _PlayEffectTimes && !_skipAnimation; ++t) {
        auto symbolPossList = std::make_shared<std::vector<int32_t>>();
        std::vector<WinRankandPos> entries;
        s->effectCount = 0;

        for (const auto& f : response->FeatureGameResult) {
            if (!(_regardlessFeaturePlay || f.Prize > 0)) continue;
            for (size_t k = 0; k < f.Position.size(); ++k) {
                const SlotModule_SymbolRank rank =
                    k < f.LineSymbolRanks.size() ? f.LineSymbolRanks[k] : SlotModule_SymbolRank{};
                if (!(_disregardRank || HasScatterBit(rank))) continue;
                symbolPossList->push_back(f.Position[k]);
                entries.push_back({f.Position[k], rank});
            }
        }
        for (const auto& l : response->LinePayResults) {
            for (size_t k = 0; k < l.Position.size(); ++k) {
                const SlotModule_SymbolRank rank = k < l.LineSymbolRanks.size() ? l.LineSymbolRanks[k] : l.Rank;
                symbolPossList->push_back(l.Position[k]);
                // A cell held by a feature or an earlier line is not entered again. If position 4
                // is in a scatter result and in two lines, its single entry carries the scatter's
                // rank, because features were gathered first.
                const bool held = std::any_of(entries.begin(), entries.end(),
                                              [&](const WinRankandPos& e) { return e.pos == l.Position[k]; });
                if (!held) entries.push_back({l.Position[k], rank});
            }
        }
        {
            std::vector<int32_t> once;
            for (int32_t pos : *symbolPossList) WinPlayerAppendOnce(once, pos);
            *symbolPossList = std::move(once);
        }
        if (_isSymbolImageEnable) SetTransparent(*symbolPossList, true);

        if (!symbolPossList->empty()) {
            bool wild = false;
            if (_HasWildPlayOtherClip) {
                for (const auto& l : response->LinePayResults) {
                    if (std::find(l.LineSymbolRanks.begin(), l.LineSymbolRanks.end(), _HasWildClipData.SymbolRank) !=
                        l.LineSymbolRanks.end())
                        wild = true;
                }
            }
            if (wild) {
                _OnAudio.Invoke(_HasWildClipData.AudioClip);
            } else {
                for (const auto& clip : s->audioClips) _OnAudio.Invoke(clip);
            }
            // The clip leaves the list in its first cycle: cycle 0 can play it, cycle 1 finds the
            // remaining clips only.
            if (_lineTypeAudioPlayOnce && s->lineTypeAudio) {
                auto it = std::find(s->audioClips.begin(), s->audioClips.end(), s->lineTypeAudio);
                if (it != s->audioClips.end()) s->audioClips.erase(it);
            }
        }

        // The big-symbol player goes first and the arrangement player sees only what it left.
        // Reading the list back afterwards keeps the cells they play from being launched again
        // here.
        if (hasBigSymbolState && _BigSymbolStruct._BigSymbolWinPlayer) {
            _BigSymbolStruct._BigSymbolWinPlayer->Play(response, symbolPossList);
            symbolPossList = _BigSymbolStruct._BigSymbolWinPlayer->OutputSymbolsList();
        }
        if (hasArrangementSymbolState && _ArrangementStruct._ArrangementWinPlayer) {
            _ArrangementStruct._ArrangementWinPlayer->Play(response, symbolPossList, _IsBlackSymobl);
            symbolPossList = _ArrangementStruct._ArrangementWinPlayer->SymbolsList();
        }

        std::vector<WinRankandPos> newPossList;
        for (const WinRankandPos& e : entries) {
            if (std::find(symbolPossList->begin(), symbolPossList->end(), e.pos) == symbolPossList->end()) continue;
            if (std::find(newPossList.begin(), newPossList.end(), e) == newPossList.end()) newPossList.push_back(e);
        }
        if (_OrderBySymbolPos) {
            std::stable_sort(newPossList.begin(), newPossList.end(),
                             [](const WinRankandPos& a, const WinRankandPos& b) { return a.pos < b.pos; });
        }

        auto launch = [&](SlotModule_Symbol* symbol, int32_t pos, SlotModule_SymbolRank rank, bool allPlate) {
            if (!symbol) return;  // a position outside the window
            bool special = false;
            if (!_specialEffectAndTimes.empty()) {
                // A listed rank plays only in the cycles named by PlayIndex: with {0, 2} it is
                // launched in cycles 0 and 2 and left out in cycle 1. Ranks without an entry play
                // in every cycle.
                for (const auto& entry : _specialEffectAndTimes) {
                    if (entry.SymbolRank != rank) continue;
                    if (std::find(entry.PlayIndex.begin(), entry.PlayIndex.end(), t) == entry.PlayIndex.end()) return;
                    special = true;
                    break;
                }
            }
            // The effect of a special cycle is not waited for.
            if (LaunchEffect(symbol, pos, rank, allPlate, s) && special) --s->effectCount;
        };
        if (_showAllPlate) {
            for (size_t i = 0; i < s->symbols.size(); ++i) {
                SlotModule_Symbol* symbol = s->symbols[i].get();
                if (symbol) launch(symbol, static_cast<int32_t>(i), symbol->Rank(), true);
            }
            _showAllPlate = false;
        } else {
            for (const WinRankandPos& e : newPossList) launch(s->SymbolAt(e.pos), e.pos, e.rank, false);
        }
        _OnSiblingIndex.Invoke();

        Debug::LogFormat("[WinPlayer] PlayScatterLine Line Effect Before , SkipAnimation : {0}", _skipAnimation);
        // A special effect takes the count from 1 back to 0 at launch and to -1 at its stop, so
        // the test is below one rather than equal to zero. A cycle that launched nothing passes at
        // once.
        co_await platform::WaitUntil{[s] { return s->effectCount < 1; }};
        Debug::LogFormat("[WinPlayer] PlayScatterLine Line Effect After , SkipAnimation : {0}", _skipAnimation);
        if (_isSymbolImageEnable) SetTransparent(*symbolPossList, false);
    }
    Debug::LogFormat("[WinPlayer] PlayScatterLine After , SkipAnimation : {0}", _skipAnimation);
    co_await WaitForCompanions();
    Finish(response);
}

// ---- one by one ----

platform::Routine WinPlayer::_PlayScatterLineAlone(std::shared_ptr<SlotModule_SlotsResponse> response) {
    auto s = std::make_shared<Showing>();
    if (!Prepare(response, *s)) co_return;
    _OnAloneStart.Invoke(response);

    const bool sortDescend = WinPlayerHasFlag(_WinPlayType, WinPlayType::SortDescend);
    auto machineSkip = [] { return SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip(); };
    // A skip among the features also drops the lines; the end of the coroutine still runs, so
    // _OnStop is invoked.
    bool dropped = false;

    // One cycle: the cells with their ranks, each effect led by its clip.
    auto cycle = [this, s](const std::vector<WinRankandPos>& cells, const AudioClipRef& clip) {
        // The returned positions go back to SetTransparent after the wait. The clip is invoked
        // once per cell found in the window, so three winning cells raise _OnAudio three times.
        std::vector<int32_t> positions;
        std::vector<WinRankandPos> newPossList;
        for (const WinRankandPos& e : cells) {
            WinPlayerAppendOnce(positions, e.pos);
            if (std::find(newPossList.begin(), newPossList.end(), e) == newPossList.end()) newPossList.push_back(e);
        }
        if (_isSymbolImageEnable) SetTransparent(positions, true);
        auto launch = [&](SlotModule_Symbol* symbol, int32_t pos, SlotModule_SymbolRank rank, bool allPlate) {
            if (!symbol) return;
            if (clip) _OnAudio.Invoke(clip);
            LaunchEffect(symbol, pos, rank, allPlate, s);
        };
        if (_showAllPlate) {
            for (size_t i = 0; i < s->symbols.size(); ++i) {
                SlotModule_Symbol* symbol = s->symbols[i].get();
                if (symbol) launch(symbol, static_cast<int32_t>(i), symbol->Rank(), true);
            }
            _showAllPlate = false;
        } else {
            for (const WinRankandPos& e : newPossList) launch(s->SymbolAt(e.pos), e.pos, e.rank, false);
        }
        return positions;
    };

    const auto& features = response->FeatureGameResult;
    for (size_t i = 0; i < features.size(); ++i) {
        if (machineSkip()) {
            dropped = true;
            break;
        }
        _OnAloneWinEffectStart.Invoke(static_cast<int32_t>(i));
        s->effectCount = 0;
        const auto& f = features[i];
        std::vector<WinRankandPos> cells;
        AudioClipRef clip;
        for (size_t k = 0; k < f.Position.size(); ++k) {
            const SlotModule_SymbolRank rank =
                k < f.LineSymbolRanks.size() ? f.LineSymbolRanks[k] : SlotModule_SymbolRank{};
            // An unpaid feature contributes no cells, so unless the whole window is due its cycle
            // launches nothing and the wait ends at once; the start event has still been raised.
            if (!((_disregardRank || HasScatterBit(rank)) && f.Prize > 0)) continue;
            cells.push_back({f.Position[k], rank});
            // The feature's first rank picks the clip for all of its cells, and _DefaultClip steps
            // in when that rank has none.
            clip = sortDescend && !f.LineSymbolRanks.empty() ? ClipOfRank(f.LineSymbolRanks.front()) : nullptr;
            if (!clip) clip = _DefaultClip;
        }
        std::vector<int32_t> positions = cycle(cells, clip);
        Debug::LogFormat("[WinPlayer] PlayScatterLineAlone Scatter Effect Before , SkipAnimation : {0}",
                         _skipAnimation);
        co_await platform::WaitUntil{[s] { return s->effectCount < 1; }};
        Debug::LogFormat("[WinPlayer] PlayScatterLineAlone Scatter Effect After , SkipAnimation : {0}", _skipAnimation);
        if (_isSymbolImageEnable) SetTransparent(positions, false);
    }

    const auto& lines = response->LinePayResults;
    for (size_t i = 0; i < lines.size() && !dropped; ++i) {
        if (machineSkip()) break;
        _OnAloneWinEffectStart.Invoke(static_cast<int32_t>(i));
        s->effectCount = 0;
        const auto& l = lines[i];
        AudioClipRef clip = sortDescend ? ClipOfRank(l.Rank) : nullptr;
        if (!clip) clip = _DefaultClip;
        std::vector<WinRankandPos> cells;
        for (size_t k = 0; k < l.Position.size(); ++k) {
            const SlotModule_SymbolRank rank = k < l.LineSymbolRanks.size() ? l.LineSymbolRanks[k] : l.Rank;
            // One entry per position within a line; the list starts empty for every line, so a
            // cell on two lines plays once in each.
            const bool held =
                std::any_of(cells.begin(), cells.end(), [&](const WinRankandPos& e) { return e.pos == l.Position[k]; });
            if (!held) cells.push_back({l.Position[k], rank});
        }
        std::vector<int32_t> positions = cycle(cells, clip);
        Debug::LogFormat("[WinPlayer] PlayScatterLineAlone Line Effect Before , SkipAnimation : {0}", _skipAnimation);
        co_await platform::WaitUntil{[s] { return s->effectCount < 1; }};
        Debug::LogFormat("[WinPlayer] PlayScatterLineAlone Line Effect After , SkipAnimation : {0}", _skipAnimation);
        if (_isSymbolImageEnable) SetTransparent(positions, false);
        _OnAloneWinEffectStop.Invoke(static_cast<int32_t>(i));
    }
    Debug::LogFormat("[WinPlayer] PlayScatterLineAlone After , SkipAnimation : {0}", _skipAnimation);
    co_await WaitForCompanions();
    Finish(response);
}

// ---- the end ----

platform::Routine WinPlayer::WaitForCompanions() {
    if (hasBigSymbolState && _BigSymbolStruct._BigSymbolWinPlayer) {
        // Held as a Ref so that a companion destroyed during the wait ends it instead of being
        // read. The two waits run one after the other and together last as long as the longer
        // showing.
        platform::Ref<BigSymbolWinPlayer> big = _BigSymbolStruct._BigSymbolWinPlayer;
        co_await platform::WaitUntil{[big] { return !big || !big->isInState(); }};
    }
    if (hasArrangementSymbolState && _ArrangementStruct._ArrangementWinPlayer) {
        platform::Ref<ArrangementWinPlayer> arrangement = _ArrangementStruct._ArrangementWinPlayer;
        co_await platform::WaitUntil{[arrangement] { return !arrangement || !arrangement->isInState(); }};
    }
}

void WinPlayer::Finish(const std::shared_ptr<SlotModule_SlotsResponse>& response) {
    // State is cleared before the event, since a listener may call Play from within _OnStop.
    // Clearing afterwards would wipe the routine_ and the flag of that new showing.
    _skipAnimation = true;
    routine_ = {};
    _OnStop.Invoke(response);
}

void WinPlayer::StopAll(bool byTrigger) {
    if (_skipAnimation) return;
    if (!byTrigger) Debug::LogFormat("[WinPlayer] StopAllEffect , SkipAnimation : {0}", _skipAnimation);
    // Raised before the effects end, so that a coroutine released by their stops does not begin
    // another cycle.
    _skipAnimation = true;
    if (_EffectRoot) {
        for (AnimationEffect* e : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>()) {
            // End stops the effect directly, while the trigger leaves the ending to its animator.
            // The reset clears a pending Exit first; effects without an animator are left running.
            if (!byTrigger) {
                e->End();
            } else if (platform::Animator* animator = e->Animator()) {
                animator->ResetTrigger("Exit");
                animator->SetTrigger("Exit");
            }
        }
    }
    // The cells the companions took from the list are theirs to end, and WaitForCompanions holds
    // the showing until they have.
    if (hasBigSymbolState && _BigSymbolStruct._BigSymbolWinPlayer)
        _BigSymbolStruct._BigSymbolWinPlayer->StopAllEffect();
    if (hasArrangementSymbolState && _ArrangementStruct._ArrangementWinPlayer)
        _ArrangementStruct._ArrangementWinPlayer->StopAllEffect();
}

void WinPlayer::StopAllEffect() {
    StopAll(false);
}

void WinPlayer::StopAllEffectByTrigger() {
    StopAll(true);
}

}  // namespace SlotModule
