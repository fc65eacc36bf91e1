/*
 * Presents a spin's pay result on screen as a chain of steps joined by events. The steps share one
 * response object and change it on the way: GlixCheckAllWordOrMix moves line wins into the kind
 * prize, and GlixPayResultPlayer adds the remaining line wins to CurrentScore. The fold therefore
 * has to run before GlixKindOfKindChangeResponse and the line step read the response. Both players
 * run as coroutines that spawn effects and wait for the first of them to stop, under a time limit,
 * before their _OnStop lets the next step begin. GlixScoreAudioPlayer stands apart and reads the
 * response from GameProxy.
 */
#include "titles/glix/GlixPayResults.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/Effect.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"

namespace {

using SlotModule::SlotModule_SymbolRank;

// A wait that gives up after `seconds` (logged), so a scene callback that never comes ends the step.
platform::WaitUntil GlixBoundedWait(std::function<bool()> done, float seconds, const char* what) {
    // The limit counts from the building of the wait, not from its first poll. The text behind
    // `what` is kept as a bare pointer, so it must outlive the wait; the callers pass string
    // literals.
    const double limit = platform::Time::time() + seconds;
    return platform::WaitUntil{[done = std::move(done), limit, what] {
        // The condition is asked before the clock, so a callback that arrives on the very poll
        // that passes the limit still counts as done and logs nothing.
        if (done()) return true;
        if (platform::Time::time() < limit) return false;
        Debug::LogError(std::string("[GlixPayResults] gave up waiting for ") + what);
        return true;
    }};
}

// Asked afresh at several points of a running routine, because the player can switch the machine
// to skip halfway through. Without a machine the answer is no skip.
bool GlixMachineSkips() { return SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip(); }

template <class T>
void GlixAddOnce(std::vector<T>& list, const T& v) {
    if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

}  // namespace

// ---- GlixPayResultPlayer ----

void GlixPayResultPlayer::Awake() {
    if (!_chipPoolFrame) Debug::LogError("請在LinePayResultsPlayer掛上ChipPoolFrame");
}

std::vector<GlixPayResultPlayer::GenerateLines> GlixPayResultPlayer::Group(
    const std::vector<SlotModule::SlotModule_LinePayResult>& lines) {
    std::vector<GenerateLines> groups;
    for (const auto& line : lines) {
        if (std::any_of(groups.begin(), groups.end(), [&](const GenerateLines& g) { return g.Rank == line.Rank; })) continue;
        GenerateLines g;
        g.Rank = line.Rank;
        for (const auto& same : lines) {
            if (same.Rank != line.Rank) continue;
            g.LineIndexes.push_back(same.LineIndex);
            // Lines of one rank often cross in a cell; adding it once gives that cell a single
            // effect within the group.
            for (int32_t p : same.Position) GlixAddOnce(g.Positions, p);
            for (auto r : same.LineSymbolRanks) GlixAddOnce(g.LineSymbolRanks, r);
            AnswerValue::Add<double>(g.Prize, same.Prize, "a round's win");
        }
        groups.push_back(std::move(g));
    }
    return groups;
}

void GlixPayResultPlayer::Play(Response response) {
    _OnInitial.Invoke();
    _skipAnimation = GlixMachineSkips();
    // Nothing to show, or a show still running, hands the response straight on through _OnPass, so
    // the flow continues without a second routine working on the same wild and group lists.
    if (!response || response->LinePayResults.empty() || _busy) {
        _OnPass.Invoke(response);
        return;
    }
    _busy = true;
    StartCoroutine(PlayRoutine(std::move(response)));
}

void GlixPayResultPlayer::ShowLines(const std::vector<int32_t>& lines, bool on) {
    for (int32_t k : lines)
        if (k >= 0 && static_cast<size_t>(k) < _lineRenderers.size() && _lineRenderers[static_cast<size_t>(k)])
            _lineRenderers[static_cast<size_t>(k)]->SetActive(on);
}

// Returns null when the cell has no symbol, the symbol names no effect or the spawn fails. The
// effect is not started here: callers attach their OnStop listener first and then call PlayEffect,
// so that even an immediate stop is heard.
Effect* GlixPayResultPlayer::SpawnOn(int32_t cell, bool skipEffect) {
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    SlotModule_Symbol* symbol = SlotModule::SchemeSteps::SymbolAt(window, cell);
    if (!symbol) return nullptr;
    const std::string& name = skipEffect ? symbol->SkipEffectName() : symbol->WinEffectName();
    if (name.empty()) return nullptr;
    Effect* e = SlotModule::SchemeSteps::SpawnAt(name, symbol, _effectRoot.get());
    if (!e) return nullptr;
    // Remembered so that StopAllEffect can reach it when there is no effect root to search.
    _running.push_back(e);
    // the win and skip effects play at the player's speed
    if (auto* animated = e->GetComponent<AnimationEffect>()) animated->setBoost(_speed);
    return e;
}

platform::Routine GlixPayResultPlayer::PlayRoutine(Response response) {
    // Kept in the member because AllLinesShow builds its combined show from the same groups.
    _generateLines = Group(response->LinePayResults);
    // The loop walks a copy that lives as long as the loop, so `group` stays valid across the
    // suspensions, including inside WildChange, which takes it by reference.
    for (const GenerateLines& group : std::vector<GenerateLines>(_generateLines)) {
        if (_skipAnimation) break;
        if (group.Prize <= 0) continue;
        // A true left over from the previous group would end this group's wait on its first poll.
        NextResult = false;
        const bool hasWild = std::find(group.LineSymbolRanks.begin(), group.LineSymbolRanks.end(),
                                       SlotModule_SymbolRank::WildAll) != group.LineSymbolRanks.end();
        if (hasWild && !GlixMachineSkips()) {
            _wildChagning.Invoke();
            co_await StartCoroutine(WildChange(group));
        }
        if (!GlixMachineSkips()) {
            const std::vector<int32_t> lines = group.LineIndexes;
            for (int32_t cell : group.Positions) {
                if (Effect* e = SpawnOn(cell, false)) {
                    platform::Ref<GlixPayResultPlayer> self = this;
                    // The first effect to stop hides the lines of the whole group. The line
                    // indexes are copied in and the player is held by Ref, since an effect may
                    // stop after the routine has moved on.
                    e->OnStop().AddListener(this, [self, lines] {
                        if (!self) return;
                        self->_OnEndDespawnPointEvent.Invoke();
                        self->ShowLines(lines, false);
                    });
                    SlotModule::SchemeSteps::PlayEffect(e, _effectDelayTime, cell);
                }
            }
            ShowLines(group.LineIndexes, true);
            _PlayingRank.Invoke(group.Rank);
            _OnLineWinPrize.Invoke(group.Prize);
            const auto window = SlotModule::SchemeSteps::WindowSymbols();
            for (int32_t cell : group.Positions)
                if (auto* s = SlotModule::SchemeSteps::SymbolAt(window, cell)) s->Black(false);
            const double shownAt = platform::Time::time();
            const float showFor = _groupShowTime;
            // With a show time of 1 the first poll at least 1 second after shownAt ends the group.
            // With 0 it lasts until NextResult is set from outside, a skip comes or the 8 second
            // limit runs out.
            co_await GlixBoundedWait(
                [this, shownAt, showFor] {
                    if (showFor > 0 && platform::Time::time() - shownAt >= showFor) NextResult = true;
                    return NextResult || _skipAnimation;
                },
                kGlixWaitLimit, "a group's next result");
        }
        // The machine began to skip during this group. StopAllEffect also sets _skipAnimation,
        // which breaks the loop before the next group.
        if (GlixMachineSkips()) {
            ShowLines(group.LineIndexes, false);
            StopAllEffect();
        }
    }
    // Summed from the response and not from the groups shown, so a skip loses no win: prizes 5, 2
    // and 3 add 10 to CurrentScore even if one group was seen.
    double lineWin = 0;
    for (const auto& line : response->LinePayResults) AnswerValue::Add<double>(lineWin, line.Prize, "a round's win");
    AnswerValue::Add<double>(response->CurrentScore, lineWin, "a round's win");
    // The skipped ending puts the wilds back without an effect before AllLinesShow reads the
    // symbols, and empties _wildPosition so that ChangeBack does not run as well.
    if (GlixMachineSkips()) {
        const auto window = SlotModule::SchemeSteps::WindowSymbols();
        for (int32_t cell : _wildPosition)
            if (auto* s = SlotModule::SchemeSteps::SymbolAt(window, cell)) s->Rank(SlotModule_SymbolRank::WildAll);
        _wildPosition.clear();
        if (_chipPoolFrame && GameProxy::IsExist())
            if (auto* counter = _chipPoolFrame->GetComponentInChildren<DoubleCounter>(true)) {
                auto* game = GameProxy::Instance();
                // Outside free games the counter gets the jackpot score plus TotalScore. In a free
                // game CurrentScore and the free-game total come on top: jackpot 0, total 20,
                // current 10 and free-game total 100 give 130.
                double value = response->JackpotPayResult.Score;
                AnswerValue::Add<double>(value,
                                         game->SlotModule_Response() ? game->SlotModule_Response()->TotalScore : 0.0,
                                         "a round's win");
                if (RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::FreeGame) {
                    AnswerValue::Add<double>(
                        value, game->SlotModule_Response() ? game->SlotModule_Response()->CurrentScore : 0.0,
                        "a round's win");
                    AnswerValue::Add<double>(
                        value,
                        game->SlotModule_FreeGameResponse() ? game->SlotModule_FreeGameResponse()->TotalScore : 0.0,
                        "a round's win");
                }
                counter->Value(value);
            }
        // Listeners get the score without its jackpot share: a CurrentScore of 110 with a jackpot
        // score of 100 reports 10.
        if (const auto won = AnswerValue::Difference(response->CurrentScore, response->JackpotPayResult.Score))
            _OnSkip.Invoke(*won);
        co_await StartCoroutine(AllLinesShow());
    }
    if (!_wildPosition.empty()) {
        _wildReturn.Invoke();
        co_await StartCoroutine(ChangeBack());
    }
    // Both flags are reset before _OnStop, so a listener may call Play again at once without being
    // turned away as busy.
    _skipAnimation = false;
    _busy = false;
    _OnStop.Invoke(response);
}

platform::Routine GlixPayResultPlayer::WildChange(const GenerateLines& group) {
    // Shared with the listeners, because an effect may stop after the wait has timed out and this
    // routine's frame is gone.
    auto finished = std::make_shared<bool>(false);
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    std::vector<SlotModule_Symbol*> changed;
    for (int32_t cell : group.Positions) {
        SlotModule_Symbol* s = SlotModule::SchemeSteps::SymbolAt(window, cell);
        // A wild changed for an earlier group no longer has the rank WildAll and is recognised by
        // its cell. If cell 7 was turned into A and the next group is B, it is found here and
        // turned into B.
        const bool known = std::find(_wildPosition.begin(), _wildPosition.end(), cell) != _wildPosition.end();
        if (!s || (s->Rank() != SlotModule_SymbolRank::WildAll && !known)) continue;
        GlixAddOnce(_wildPosition, cell);
        changed.push_back(s);
        if (!_changeEffect.empty())
            if (Effect* e = SlotModule::SchemeSteps::SpawnAt(_changeEffect, s, _effectRoot.get())) {
                e->OnStop().AddListener(this, [finished] { *finished = true; });
                SlotModule::SchemeSteps::PlayEffect(e, 0, cell);
            }
    }
    // With no effect named or no wild in the group, no callback will come, so the wait must not
    // start.
    if (_changeEffect.empty() || changed.empty()) *finished = true;
    // The effect gets a short head start, and the symbol changes its rank beneath it.
    co_await platform::WaitForSeconds{0.1f};
    for (auto* s : changed) {
        s->Rank(group.Rank);
        s->Black(false);
    }
    // A skip cuts this wait short; the ranks are already set by then, so the window stays
    // consistent.
    co_await GlixBoundedWait([this, finished] { return *finished || _skipAnimation; }, kGlixWaitLimit, "the wild change");
}

platform::Routine GlixPayResultPlayer::ChangeBack() {
    // Already true when no change effect is named, as nothing would then report a stop.
    auto finished = std::make_shared<bool>(_changeEffect.empty());
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    for (int32_t cell : _wildPosition)
        if (SlotModule_Symbol* s = SlotModule::SchemeSteps::SymbolAt(window, cell); s && !_changeEffect.empty())
            if (Effect* e = SlotModule::SchemeSteps::SpawnAt(_changeEffect, s, _effectRoot.get())) {
                e->OnStop().AddListener(this, [finished] { *finished = true; });
                SlotModule::SchemeSteps::PlayEffect(e, 0, cell);
            }
    co_await platform::WaitForSeconds{0.1f};
    for (int32_t cell : _wildPosition)
        if (SlotModule_Symbol* s = SlotModule::SchemeSteps::SymbolAt(window, cell)) {
            s->Rank(SlotModule_SymbolRank::WildAll);
            s->Black(false);
        }
    const bool any = !_wildPosition.empty();
    // Emptied only after the ranks are back, since these cells are the sole record of which
    // symbols were wild.
    _wildPosition.clear();
    if (!any) *finished = true;
    co_await GlixBoundedWait([finished] { return *finished; }, kGlixWaitLimit, "the change back");
}

// Groups are joined without removing repeats, so a cell shared by two groups gets an effect for
// each. Groups with no prize, which the one-by-one show leaves out, are included.
platform::Routine GlixPayResultPlayer::AllLinesShow() {
    std::vector<int32_t> cells, lines;
    for (const auto& g : _generateLines) {
        cells.insert(cells.end(), g.Positions.begin(), g.Positions.end());
        lines.insert(lines.end(), g.LineIndexes.begin(), g.LineIndexes.end());
    }
    ShowLines(lines, true);
    auto finished = std::make_shared<bool>(false);
    bool started = false;
    for (int32_t cell : cells)
        if (Effect* e = SpawnOn(cell, true)) {
            started = true;
            platform::Ref<GlixPayResultPlayer> self = this;
            e->OnStop().AddListener(this, [self, finished, lines] {
                *finished = true;
                if (!self) return;
                self->_OnEndDespawnPointEvent.Invoke();
                self->ShowLines(lines, false);
            });
            SlotModule::SchemeSteps::PlayEffect(e, _effectDelayTime, cell);
        }
    // The lines are hidden by an effect's stop; without any effect they have to be hidden here.
    if (!started) {
        ShowLines(lines, false);
        co_return;
    }
    co_await GlixBoundedWait([finished] { return *finished; }, kGlixWaitLimit, "the all-lines show");
}

namespace {

// Ends every playing animation effect under `root` (at once, when `now`: a start still delayed goes).
void GlixEndEffectsUnder(platform::SceneObject* root, bool now) {
    if (!root) return;
    for (AnimationEffect* effect : root->GetComponentsInChildren<AnimationEffect>()) {
        // The delay goes first, so that an effect still waiting to start is ended too.
        if (now) effect->setDelaySecend(0);
        effect->End();
    }
}

}  // namespace

void GlixPayResultPlayer::StopAllEffect() {
    // A repeated call does nothing until Play or the end of the routine resets the flag. Setting
    // it also releases the group wait and the wild-change wait.
    if (_skipAnimation) return;
    _skipAnimation = true;
    GlixEndEffectsUnder(_chipPoolFrame.get(), false);
    if (_effectRoot) {
        GlixEndEffectsUnder(_effectRoot->sceneObject(), true);
    } else {
        // without an effect root each effect stands on its symbol: the player's own are ended
        for (auto& e : _running)
            if (auto* animated = e ? e->GetComponent<AnimationEffect>() : nullptr) {
                animated->setDelaySecend(0);
                animated->End();
            }
    }
    _running.clear();
}

// ---- GlixPayResultSpecialPlayer ----

void GlixPayResultSpecialPlayer::Play(SlotModule_SymbolRank rank) { StartCoroutine(PlayRoutine(rank)); }

// The index counts in the left table and serves only to find a rank; the right side is then looked
// up by that rank, so the two tables need not match in order. An index out of range plays nothing
// and raises no event.
void GlixPayResultSpecialPlayer::PlayByArrayIndex(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _leftEffects.size()) return;
    Play(_leftEffects[static_cast<size_t>(index)].Rank);
}

platform::Routine GlixPayResultSpecialPlayer::PlayRoutine(SlotModule_SymbolRank rank) {
    _OnPlay.Invoke();
    auto finished = std::make_shared<bool>(false);
    bool any = false;
    for (auto [table, root] : {std::pair{&_leftEffects, _leftRoot.get()}, std::pair{&_rightEffects, _rightRoot.get()}}) {
        auto entry = std::find_if(table->begin(), table->end(), [rank](const RankAndEffect& r) { return r.Rank == rank; });
        // A side without an entry for the rank or without a root is left out, and the other side
        // still plays.
        if (entry == table->end() || !root) continue;
        if (Effect* e = SlotModule::SchemeSteps::SpawnAt(entry->Effect, root, root)) {
            any = true;
            e->OnStop().AddListener(this, [finished] { *finished = true; });
            SlotModule::SchemeSteps::PlayEffect(e, 0, 0);
        }
    }
    auto sound = std::find_if(_shootSounds.begin(), _shootSounds.end(), [rank](const RankByAudio& r) { return r.Rank == rank; });
    if (sound != _shootSounds.end() && _audioSource && sound->Sound) _audioSource->PlayOneShot(sound->Sound);
    // The first side to stop ends the wait. The sound is not waited for: with no effect spawned,
    // _OnStop follows directly.
    if (any) co_await GlixBoundedWait([finished] { return *finished; }, kGlixSpecialWaitLimit, "the rank's effects");
    _OnStop.Invoke();
}

void GlixPayResultSpecialPlayer::DespawnEffect() {
    if (_audioSource) _audioSource->Stop();
    for (const auto& root : {_leftRoot, _rightRoot})
        if (root) GlixEndEffectsUnder(root->sceneObject(), false);
}

// ---- the kind checks ----

namespace SlotModule {

// 1 and 13 both count as all-word, 14 and 15 as all-mix; 0 and anything above 15 are neither.
bool GlixIsAllWord(int32_t kindId) { return kindId >= 1 && kindId <= 13; }
bool GlixIsAllMix(int32_t kindId) { return kindId == 14 || kindId == 15; }

bool GlixCheckAllWordOrMix::Fold(SlotModule_SlotsResponse& response) {
    if (!GlixIsAllWord(response.KindOfKindResult.KindID)) return false;
    for (const auto& line : response.LinePayResults)
        AnswerValue::Add<double>(response.KindOfKindResult.Prize, line.Prize, "a round's win");
    // Clearing keeps the wins from being paid twice: a prize of 100 with lines of 5 and 3 becomes
    // 108, and the line player later finds no lines and passes the response on.
    response.LinePayResults.clear();
    return true;
}

void GlixCheckAllWordOrMix::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (response) Fold(*response);
    _OnStop.Invoke(response);
}

void GlixKindOfKindChangeResponse::Awake() {
    if (!_kindOFKindPayResultPlayer) _kindOFKindPayResultPlayer = GetComponent<KindOfKindPayResultPlayer>();
}

std::vector<SlotModule_SymbolRank> GlixKindOfKindChangeResponse::Ranks(const std::vector<SlotModule_SymbolRank>& window,
                                                                        const SlotModule_SymbolRank* drop) {
    std::vector<SlotModule_SymbolRank> out;
    for (auto r : window)
        if (!drop || r != *drop) GlixAddOnce(out, r);
    return out;
}

std::vector<SlotModule_SymbolRank> GlixKindOfKindChangeResponse::WindowRanks() const {
    // A source set here takes precedence, even when a machine exists.
    if (_windowRanks) return _windowRanks();
    std::vector<SlotModule_SymbolRank> out;
    if (SlotsMachine::IsExist())
        for (SlotModule_Symbol* s : SlotsMachine::Instance()->SlotModule_GetWindowSymbols())
            if (s) out.push_back(s->Rank());
    return out;
}

void GlixKindOfKindChangeResponse::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    // A missing response counts as kind 0 and so leaves through _OnStop in the last branch.
    const int32_t k = response ? response->KindOfKindResult.KindID : 0;
    if (GlixIsAllWord(k)) {
        // Kind 1 keeps the wild as a candidate; kinds 2 to 13 drop it. A window of wild, A, A
        // presents the wild for kind 1 and A for kind 5. The flow goes on through _OnRank here,
        // not _OnStop.
        const auto ranks = Ranks(WindowRanks(), k == 1 ? nullptr : &_wildRank);
        if (!ranks.empty()) {
            _Rank = ranks.front();
            _OnRank.Invoke(_Rank);
        }
        if (_kindOFKindPayResultPlayer) _kindOFKindPayResultPlayer->KindOfKindClip = _AllWord;
    } else if (GlixIsAllMix(k)) {
        const auto ranks = Ranks(WindowRanks(), &_wildRank);
        if (!ranks.empty()) {
            // Drawn from the distinct ranks, so a symbol seen five times is no likelier than one
            // seen once.
            _Rank = ranks[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(ranks.size())))];
            _OnRank.Invoke(_Rank);
        }
        if (_kindOFKindPayResultPlayer) _kindOFKindPayResultPlayer->KindOfKindClip = _AllMix;
    } else {
        _OnStop.Invoke(response);
    }
}

// Searches from the end, so the table must be sorted by rising Times. With 10, 25 and 50, a score
// of 300 at bet 10 is 30 times the bet and gives index 1; 9 times gives -1, as does a bet of 0 or
// less.
int32_t GlixScoreAudioPlayer::BigWinIndex(const std::vector<Glix_BigWinEvent>& table, double score, double bet) {
    if (bet <= 0) return -1;
    const double m = score / bet;
    for (int32_t i = static_cast<int32_t>(table.size()) - 1; i >= 0; --i)
        if (static_cast<double>(table[static_cast<size_t>(i)].Times) <= m) return i;
    return -1;
}

void GlixScoreAudioPlayer::Play(double score, bool) {
    const auto response = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    if (!response) return;
    if (GlixIsAllWord(response->KindOfKindResult.KindID)) {
        if (_allWordSource && _allWord) _allWordSource->PlayOneShot(_allWord);
        // An all-word spin ends here even when its sound is not set, so it raises no big-win
        // event.
        return;
    }
    const int32_t i = BigWinIndex(_BigWin, score, response->Bet);
    if (i >= 0 && _BigWin[static_cast<size_t>(i)].Event) _BigWin[static_cast<size_t>(i)].Event->Invoke(score);
}

}  // namespace SlotModule
