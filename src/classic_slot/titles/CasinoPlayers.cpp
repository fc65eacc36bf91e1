/*
 * Plays the pay step, the win step and a rank-changing step of a slot round. Each Play passes the
 * response on at once when there is nothing to do, or else starts a coroutine that spawns effects
 * on window symbols, waits with a limit and raises _OnStop. The pay and win steps share the
 * helpers for cells, sums and line drawings. They also divide the scoring: under the machine's
 * skip the pay step adds the prizes, otherwise the win step does so at its end.
 */
#include "classic_slot/titles/CasinoPlayers.h"

#include <algorithm>
#include <map>

#include "classic_slot/bonus/ClickGameControl.h"
#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/Linelegacy.h"
#include "classic_slot/core/Symbol.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"

namespace {

double CasinoLineSum(const std::vector<LinePayResult>& lines) {
    double sum = 0;
    for (const auto& l : lines) AnswerValue::Add<double>(sum, l.PayPrize.Prize, "a round's win");
    return sum;
}

double CasinoScatterSum(const std::vector<ScatterPayResult>& scatters) {
    double sum = 0;
    for (const auto& s : scatters) AnswerValue::Add<double>(sum, s.PayPrize.Prize, "a round's win");
    return sum;
}

// The places on a line of its paying cells, ascending: the first Count from the left, else the last Count.
std::vector<int32_t> CasinoLinePlaces(const LinePayResult& line) {
    const int32_t n = static_cast<int32_t>(line.PayLine.Indices.size());
    // The clamp keeps every returned place inside the line, and the win step indexes Indices with
    // these places unchecked. A negative Count gives no places, one above the length gives the
    // whole line.
    const int32_t count = std::clamp(line.PayPrize.Count, 0, n);
    std::vector<int32_t> out;
    // With five cells and a count of 3, a line paying from the left gives 0, 1, 2 and one paying
    // from the right gives 2, 3, 4.
    for (int32_t k = 0; k < count; ++k) out.push_back(line.IsLeftStart ? k : n - count + k);
    return out;
}

// The argument true includes inactive objects, which is needed because the drawings are hidden
// between shows.
std::vector<platform::Ref<Linelegacy>> CasinoLinesUnder(const platform::Component& c) {
    std::vector<platform::Ref<Linelegacy>> out;
    for (Linelegacy* l : c.GetComponentsInChildren<Linelegacy>(true)) out.emplace_back(l);
    return out;
}

// Returns null for an index outside the list and for a line that is gone, so callers test the
// result before they use it.
platform::SceneObject* CasinoDrawing(const std::vector<platform::Ref<Linelegacy>>& lines, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= lines.size() || !lines[static_cast<size_t>(index)]) return nullptr;
    return lines[static_cast<size_t>(index)]->sceneObject();
}

}  // namespace

// Lists the paying cells, scatters first, without removing repeats: a cell on two lines appears
// twice. Both callers remove the repeats themselves. Cells are not checked against the window
// here.
std::vector<int32_t> CasinoCollectWinIdices(const std::vector<ScatterPayResult>& scatters,
                                            const std::vector<LinePayResult>& lines) {
    std::vector<int32_t> cells;
    for (const auto& s : scatters)
        for (int32_t k = 0; k < s.PayPrize.Count && static_cast<size_t>(k) < s.ScatterSymbolIndices.size(); ++k)
            cells.push_back(s.ScatterSymbolIndices[static_cast<size_t>(k)]);
    for (const auto& l : lines) {
        const int32_t n = static_cast<int32_t>(l.PayLine.Indices.size());
        for (int32_t k = 0; k < l.PayPrize.Count && k < n; ++k)
            cells.push_back(l.PayLine.Indices[static_cast<size_t>(l.IsLeftStart ? k : n - 1 - k)]);
    }
    return cells;
}

// ---- CasinoPayResultsPlayer ----

void CasinoPayResultsPlayer::Start() { _line = CasinoLinesUnder(*this); }

void CasinoPayResultsPlayer::Play(Response response) {
    if (!response || !response->HasState(ProcessState::LinePayResults)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(PlayRoutine(std::move(response)));
}

// Fills out with each winning symbol once, at its first place. A cell for which ClassicCell gives
// no symbol is left out.
void CasinoPayResultsPlayer::SetSymbolsList(const SlotsResponse& response, std::vector<Symbol*>& out) const {
    const auto window = ClassicWindowSymbols();
    out.clear();
    for (int32_t cell : CasinoCollectWinIdices(response.ScatterPayResults.value_or(std::vector<ScatterPayResult>{}),
                                               response.LinePayResults.value_or(std::vector<LinePayResult>{})))
        if (Symbol* s = ClassicCell(window, cell); s && std::find(out.begin(), out.end(), s) == out.end())
            out.push_back(s);
}

// First plays one hit effect per winning symbol and waits for the effects or the skip. If the skip
// is set by then and something was won, it shows all winning lines together, reports the total and
// adds it to the score.
platform::Routine CasinoPayResultsPlayer::PlayRoutine(Response response) {
    const auto lines = response->LinePayResults.value_or(std::vector<LinePayResult>{});
    const auto scatters = response->ScatterPayResults.value_or(std::vector<ScatterPayResult>{});
    std::vector<Symbol*> hits;
    SetSymbolsList(*response, hits);
    ClassicLiveEffects live;
    // The effects are kept in a member beside the live tracking, because the skip branch has to
    // reach them one by one.
    _effects.clear();
    for (Symbol* symbol : hits) {
        Effect* effect = ClassicSpawnAt(symbol->HitEffectName(), symbol, _EffectRoot.get());
        if (!effect) continue;
        live.Track(effect, this);
        effect->Play();
        _effects.emplace_back(effect);
    }
    const double ratio = response->Bet != 0 ? response->ServerTotalScore / response->Bet : 0;
    auto clip = CasinoClipByTimes(_audios, ratio, _defaultAudioClip);
    // A spin with scatter wins alone raises no sound in this step.
    if (!lines.empty()) _OnAudio.Invoke(clip);
    co_await ClickBoundedWait([live] { return live.Empty() || ClassicMachineSkip(); }, _waitLimit,
                              "the Casino pay step's hit effects");
    const double total = CasinoLineSum(lines) + CasinoScatterSum(scatters);
    // The skip is read again after the wait, so it counts whether it was set before the step or
    // during it.
    if (ClassicMachineSkip() && total > 0) {
        for (auto& e : _effects)
            if (auto* animated = dynamic_cast<AnimationEffect*>(e.get()); animated && animated->Animator())
                animated->Animator()->Update(-99.0f);
        // The drawings switched on below are hidden by the stop of the first effect alone. The
        // listener holds its own copy of the list.
        if (!_effects.empty() && _effects.front()) {
            auto drawings = _line;
            _effects.front()->OnStop().AddListener(this, [drawings] {
                for (const auto& l : drawings)
                    if (l) l->sceneObject()->SetActive(false);
            });
        }
        for (const auto& l : lines)
            if (platform::SceneObject* d = CasinoDrawing(_line, l.LineIndex)) d->SetActive(true);
        _OnSkip.Invoke(total);
        // The score is raised only in this branch. CasinoWinPlayer returns early under the skip
        // without adding anything, and without the skip it adds the same prizes itself.
        response->CurrentScore += total;
        // This wait leaves the skip out of its condition: the skip is already set and would end
        // the wait at once.
        co_await ClickBoundedWait([live] { return live.Empty(); }, _waitLimit, "the Casino pay step's skip");
    }
    _effects.clear();
    _Coroutine = {};
    response->RemoveState(ProcessState::LinePayResults);
    _OnStop.Invoke(response);
}

// ---- CasinoWinPlayer ----

void CasinoWinPlayer::Start() { _line = CasinoLinesUnder(*this); }

void CasinoWinPlayer::Play(Response response) {
    if (!response || !response->HasState(ProcessState::Win)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(PlayRoutine(std::move(response)));
}

// Hides the drawings still shown; it serves both the end of the routine and the _OnStop listener,
// so it may run twice for one show.
void CasinoWinPlayer::HideLines() {
    for (const auto& l : _line)
        if (l && l->sceneObject()->activeSelf()) l->sceneObject()->SetActive(false);
}

// Lines that are gone count as hidden, and an empty list is hidden too, so a wait on this ends at
// once without drawings.
bool CasinoWinPlayer::AllHidden() const {
    return std::none_of(_line.begin(), _line.end(), [](const auto& l) { return l && l->sceneObject()->activeSelf(); });
}

// Plays one effect on the cell indices[i]; i is a place in the list, not a cell number. The result
// is null when the place or the cell does not exist, or when no AnimationEffect was spawned, so
// callers must test it.
AnimationEffect* CasinoWinPlayer::PlayEffect(bool isWinEffect, int32_t symbolCount, const std::vector<Symbol*>& symbols,
                                             const std::vector<int32_t>& indices, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= indices.size()) return nullptr;
    Symbol* symbol = ClassicCell(symbols, indices[static_cast<size_t>(i)]);
    if (!symbol) return nullptr;
    // A frame uses the _frame effect; with no _frame set it falls back to the symbol's own win
    // effect.
    const std::string& name = isWinEffect || _frame.empty() ? symbol->WinEffectName() : _frame;
    auto* effect = dynamic_cast<AnimationEffect*>(ClassicSpawnAt(name, symbol, _effectRoot.get()));
    if (!effect) return nullptr;
    // The size is an addition, not a replacement: an effect of 100 by 80 with an _effectSize of 20
    // and 10 becomes 120 by 90. The offset below is added to the local position in the same way.
    if (_effectSize.x != 0 || _effectSize.y != 0)
        if (auto* rect = effect->sceneObject()->GetComponent<platform::RectTransform>())
            rect->setSizeDelta({rect->sizeDelta().x + _effectSize.x, rect->sizeDelta().y + _effectSize.y});
    if (_effectPos.x != 0 || _effectPos.y != 0 || _effectPos.z != 0) {
        const platform::Vector3 at = effect->transform()->localPosition();
        effect->transform()->setLocalPosition({at.x + _effectPos.x, at.y + _effectPos.y, at.z + _effectPos.z});
    }
    // The count and the delay are set before Play, so that the effect starts with them.
    ClassicSetEffectInt(effect, "WinCount", symbolCount);
    effect->setDelaySecend(_effectDelayTime);
    effect->Play();
    return effect;
}

void CasinoWinPlayer::PlayAudio(double bet, double winPrize) {
    const double ratio = bet != 0 ? winPrize / bet : 0;
    _gettingPrizeAudio.Invoke(CasinoClipByTimes(_audioWithBet, ratio, nullptr));
}

// Runs in stages: win effects on all cells, frames on the first scatter result, each line in turn,
// and a joint display if the skip cut the show short. Every path that passes the first skip check
// adds the full prizes near the end.
platform::Routine CasinoWinPlayer::PlayRoutine(Response response) {
    // the drawings go when the step stops (one listener for the component's life)
    if (!hideOnStop_) {
        hideOnStop_ = true;
        _OnStop.AddPersistentListener(this, [](CasinoWinPlayer& w, const Response&) { w.HideLines(); });
    }
    // Both exits share these steps; the flag and the handle are cleared before listeners hear of
    // the stop. The copy of response keeps it alive for the call.
    auto finish = [this, response] {
        _Coroutine = {};
        response->RemoveState(ProcessState::Win);
        _OnStop.Invoke(response);
    };
    if (ClassicMachineSkip()) {
        finish();
        co_return;
    }
    const auto S = response->ScatterPayResults.value_or(std::vector<ScatterPayResult>{});
    const auto L = response->LinePayResults.value_or(std::vector<LinePayResult>{});
    const auto symbols = ClassicWindowSymbols();
    std::vector<int32_t> cells = CasinoCollectWinIdices(S, L);
    // unique removes only neighbouring repeats, so the cells must be sorted first: 6, 0, 3, 0
    // becomes 0, 3, 6.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    std::vector<platform::Ref<AnimationEffect>> effects;
    // Finds a cell's win effect again, so that the line stage can bring it in front of the line's
    // drawing.
    std::map<int32_t, platform::Ref<AnimationEffect>> byCell;
    for (int32_t k = 0; k < static_cast<int32_t>(cells.size()); ++k)
        if (AnimationEffect* e = PlayEffect(true, 0, symbols, cells, k)) {
            effects.emplace_back(e);
            byCell[cells[static_cast<size_t>(k)]] = e;
        }
    // Collects prizes that the skip kept from being raised one by one. Below it serves only as a
    // test for more than 0; the amount reported on a skip is the full sum in prizes.
    double remain = 0;
    const double prizes = CasinoLineSum(L) + CasinoScatterSum(S);
    if (!L.empty()) PlayAudio(response->Bet, prizes);

    if (!S.empty()) {
        const ScatterPayResult& first = S.front();
        // The flag is shared because the listener that sets it runs later, when the last frame
        // stops. Without a frame it is set directly, or the wait would last until its limit.
        auto scatterDone = std::make_shared<bool>(first.PayPrize.Count <= 0);
        AnimationEffect* last = nullptr;
        for (int32_t j = 0; j < first.PayPrize.Count; ++j)
            if (AnimationEffect* e = PlayEffect(false, first.PayPrize.Count, symbols, first.ScatterSymbolIndices, j)) {
                effects.emplace_back(e);
                last = e;
            }
        if (last)
            last->OnStop().AddListener(this, [scatterDone] { *scatterDone = true; });
        else
            *scatterDone = true;
        if (first.PayPrize.Prize > 0 && !ClassicMachineSkip())
            _gettingPrize.Invoke(first.PayPrize.Prize);
        else
            AnswerValue::Add<double>(remain, first.PayPrize.Prize, "a round's win");
        co_await ClickBoundedWait([scatterDone] { return *scatterDone || ClassicMachineSkip(); }, _waitLimit,
                                  "the Casino win step's scatter frames");
    }

    for (const LinePayResult& l : L) {
        platform::SceneObject* d = CasinoDrawing(_line, l.LineIndex);
        platform::Ref<platform::SceneObject> drawing = d;
        if (d) d->transform()->SetAsLastSibling();
        std::vector<platform::Ref<AnimationEffect>> frames;
        // The drawing was moved last among its siblings first; now each cell's win effect follows,
        // so that it comes after the drawing.
        for (int32_t place : CasinoLinePlaces(l)) {
            auto it = byCell.find(l.PayLine.Indices[static_cast<size_t>(place)]);
            if (it != byCell.end() && it->second) it->second->transform()->SetAsLastSibling();
            AnimationEffect* e = PlayEffect(false, l.PayPrize.Count, symbols, l.PayLine.Indices, place);
            if (!e) continue;
            // One frame is enough to hide the drawing, so only the first gets the listener. The
            // wait below watches the drawing, not the frames.
            if (frames.empty())
                e->OnStop().AddListener(this, [drawing] {
                    if (drawing) drawing->SetActive(false);
                });
            frames.emplace_back(e);
        }
        if (d) d->SetActive(true);
        // a line that got no frame of its own has nothing that would hide its drawing
        if (frames.empty() && d) d->SetActive(false);
        // The loop ends at the first line reached under the skip. Its prize alone goes into
        // remain, which is enough to start the joint display.
        if (ClassicMachineSkip()) {
            AnswerValue::Add<double>(remain, l.PayPrize.Prize, "a round's win");
            break;
        }
        _gettingPrize.Invoke(l.PayPrize.Prize);
        co_await ClickBoundedWait([drawing] { return !drawing || !drawing->activeSelf() || ClassicMachineSkip(); },
                                  _waitLimit, "the Casino win step's line frames");
        // A skip during the wait ends this line's frames and hides its drawing. The prize was
        // raised already; the next line, if there is one, then meets the skip check above.
        if (ClassicMachineSkip())
            for (auto& f : frames)
                if (f) f->End();
        if (drawing && drawing->activeSelf()) drawing->SetActive(false);
    }

    if (ClassicMachineSkip() && remain > 0) {
        // The event gets the score held by the GameProxy's response, or 0 when there is no proxy.
        _settingSkipPrize.Invoke(GameProxy::IsExist() ? GameProxy::Instance()->Response().CurrentScore : 0);
        std::vector<platform::Ref<platform::SceneObject>> drawings;
        for (const auto& l : L)
            if (platform::SceneObject* d = CasinoDrawing(_line, l.LineIndex)) {
                d->SetActive(true);
                drawings.emplace_back(d);
            }
        for (auto& e : effects)
            if (e) e->transform()->SetAsLastSibling();
        bool any = false;
        // Every winning cell gets a frame with a count of 0, and whichever frame stops first hides
        // all the drawings.
        for (int32_t k = 0; k < static_cast<int32_t>(cells.size()); ++k)
            if (AnimationEffect* e = PlayEffect(false, 0, symbols, cells, k)) {
                any = true;
                e->OnStop().AddListener(this, [drawings] {
                    for (const auto& d : drawings)
                        if (d) d->SetActive(false);
                });
            }
        // With no frame there is no stop to hide the drawings, and the wait below would run to its
        // limit.
        if (!any)
            for (const auto& d : drawings)
                if (d) d->SetActive(false);
        _OnSkip.Invoke(prizes);
    }
    co_await ClickBoundedWait([this] { return AllHidden(); }, _waitLimit, "the Casino win step's line drawings");
    HideLines();
    for (auto& e : effects)
        if (e) e->Despawn();
    _stopPreparing.Invoke(response);
    // The half second of pause follows _stopPreparing and comes before the score changes; a spin
    // without prizes goes on at once.
    if (prizes > 0) co_await platform::WaitForSeconds{0.5f};
    response->CurrentScore += CasinoScatterSum(S);
    response->CurrentScore += CasinoLineSum(L);
    finish();
}

// ---- ChangeRankToOthers ----

const ChangeRankToOtherRank* ChangeRankToOthers::Entry(SymbolRank rank) const {
    // The first entry for a rank wins over later ones. The returned pointer leads into the member
    // list, so it holds only while that list is unchanged.
    for (const auto& e : _changeRankToOtherRank)
        if (e.BeforeRank == rank) return &e;
    return nullptr;
}

// This step has no flag: the window's symbols alone decide whether it runs, and the response is
// handed on without being read.
void ChangeRankToOthers::Play(Response response) {
    const auto window = ClassicWindowSymbols();
    const bool any = std::any_of(window.begin(), window.end(), [this](Symbol* s) { return s && Entry(s->Rank()); });
    if (!any) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(PlayRoutine(std::move(response)));
}

platform::Routine ChangeRankToOthers::PlayRoutine(Response response) {
    ClassicLiveEffects live;
    auto effects = std::make_shared<std::vector<platform::Ref<Effect>>>();
    for (Symbol* symbol : ClassicWindowSymbols()) {
        if (!symbol || !Entry(symbol->Rank())) continue;
        symbol->Black(false);
        Effect* effect = ClassicSpawnAt(symbol->HitEffectName(), symbol, _effectRoot.get());
        if (!effect) {
            // no effect to wait for: the symbol changes at once
            symbol->Rank(Entry(symbol->Rank())->AfterRank);
            continue;
        }
        live.Track(effect, this);
        platform::Ref<Symbol> ref = symbol;
        // the symbol changes when its effect begins playing, to the pair of the rank it shows then
        effect->OnPlay().AddListener(this, [this, ref] {
            // The symbol may be gone by the time the effect begins. One whose rank no longer has
            // an entry is left as it is.
            if (!ref) return;
            if (const ChangeRankToOtherRank* e = Entry(ref->Rank())) ref->Rank(e->AfterRank);
        });
        effects->emplace_back(effect);
        // Play comes after the listener is added, or a start within this call would go unheard and
        // the rank would not change.
        effect->Play();
    }
    // Raised once for the whole step, however many symbols change.
    _playingChangeAudio.Invoke(_audioClip);
    co_await ClickBoundedWait(
        [live, effects] {
            // The condition also acts: when it finds the skip set, it despawns the remaining
            // effects and ends the wait. The pause that follows is kept in both cases.
            if (!ClassicMachineSkip()) return live.Empty();
            for (auto& e : *effects)
                if (e) e->Despawn();
            return true;
        },
        _waitLimit, "the rank change's effects");
    co_await platform::WaitForSeconds{0.5f};
    _Coroutine = {};
    _OnStop.Invoke(response);
}
