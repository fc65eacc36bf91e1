/*
 * Shows what a spin result brought besides its line wins and then passes the chain on. Play picks
 * one road in a fixed order: jackpot, dart, the player's own team object, tier objects. Each road
 * ends by invoking _OnStop, and a result that fits none invokes _OnPass. The jackpot road, and the
 * tier road when its show holds the chain, run as routines with a limited wait, while the dart and
 * team roads finish within the call. Old effects are told to exit before the chain is passed on,
 * whichever road was taken.
 */
#include "slot/flow/attach/SlotModule_AttachPlayer.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/MonoAttachRectTransform.h"
#include "hall/DartBoardControl.h"
#include "hall/DartBoardProxy.h"
#include "hall/DartBoardReportProxy.h"
#include "hall/TeamInfoProxy.h"
#include "hall/TierSystemProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/present/pay/KindOfKindEffect.h"
#include "slot/present/pay/PayCells.h"

namespace SlotModule {

namespace {

// Sets "Exit" on the animators under `root` (inactive ones too when asked).
void AttachPlayerExit(platform::Transform* root, bool includeInactive) {
    // A missing root is an ordinary case, since jackpotHintRoot gives null when there is no
    // machine or no window, so callers pass their roots unchecked.
    if (!root) return;
    for (auto* animator : root->sceneObject()->GetComponentsInChildren<platform::Animator>(includeInactive))
        animator->SetTrigger("Exit");
}

}  // namespace

// ---- queries ----

std::vector<int32_t> SlotModule_AttachPlayer::ServerTransformToClinet(const std::vector<int32_t>& array, int32_t tag) {
    // Collects the places that hold `tag`, in rising order: {0, 2, 2} with tag 2 gives {1, 2}. The
    // jackpot road uses it to turn its markers into cell numbers.
    std::vector<int32_t> out;
    for (size_t i = 0; i < array.size(); ++i)
        if (array[i] == tag) out.push_back(static_cast<int32_t>(i));
    return out;
}

int32_t SlotModule_AttachPlayer::GetRankIndex(const std::vector<SlotModule_SymbolAndAttachementRank>& dataArray,
                                              SlotModule_SymbolRank checkRank) {
    // The empty rank has to be refused before the search, or it would match the first cell that
    // carries no attachment.
    if (checkRank == SlotModule_SymbolRank{}) return -1;
    for (size_t i = 0; i < dataArray.size(); ++i)
        if (dataArray[i].AttachementRank == checkRank) return static_cast<int32_t>(i);
    return -1;
}

std::vector<int32_t> SlotModule_AttachPlayer::GetRanksIndex(
    const std::vector<SlotModule_SymbolAndAttachementRank>& dataArray,
    const std::vector<SlotModule_SymbolRank>& checkRank) {
    // Cells come out in rising order. A rank listed twice in `checkRank` would report its cell
    // twice, so the ranks given should differ.
    std::vector<int32_t> out;
    for (size_t i = 0; i < dataArray.size(); ++i)
        for (SlotModule_SymbolRank rank : checkRank)
            if (dataArray[i].AttachementRank == rank) out.push_back(static_cast<int32_t>(i));
    return out;
}

int32_t SlotModule_AttachPlayer::ServedIndex(const SlotModule_SlotsResponse& response) const {
    // With two or more script entries this player serves only the result of its own _dllIndex.
    // With one entry or none there is nothing to divide, and it serves index 0 whatever its own
    // index is.
    return response.SCRIPT_DATA_ST.size() >= 2 ? _dllIndex : 0;
}

bool SlotModule_AttachPlayer::IsJackpotRoad(const SlotModule_SlotsResponse& response) const {
    // _onlyCheckSchemeAndScore lifts only this index check; the score and the scheme flag below
    // are still required.
    if (response.DllIndex != ServedIndex(response) && !_onlyCheckSchemeAndScore) return false;
    if (response.JackpotPayResult.Score <= 0) return false;
    const auto* entry = response.GetCurSCRIPT_DATA_ST();
    if (!entry || !entry->scheme) return false;
    // One cell with the score bit is enough. The bit is masked out, so other flags set on the same
    // cell do not matter.
    for (int32_t flags : *entry->scheme)
        if ((flags & kSchemeScore) != 0) return true;
    return false;
}

int32_t SlotModule_AttachPlayer::DartCell(const SlotModule_SlotsResponse& response) const {
    // A dart visible in the window goes first, and the lowest cell wins if there are several. Only
    // without one is the board asked for a poke; a negative result means no dart road.
    const auto& window = response.WindowSymbolAndAttachementRanks;
    for (size_t i = 0; i < window.size(); ++i)
        if (window[i].AttachementRank == SlotModule_SymbolRank::Dart) return static_cast<int32_t>(i);
    if (DartBoardProxy::IsExist() && DartBoardProxy::Instance()->TakeSpinPoke() && _ServerPlatformBackend)
        return _ServerPlatformBackend->DartPokeIndex();
    return -1;
}

// Looks the root up on first use and keeps it. A failed lookup stores nothing, so the next call
// tries again once the machine and its window exist.
platform::Transform* SlotModule_AttachPlayer::jackpotHintRoot() {
    if (_jackpotHintRoot) return _jackpotHintRoot.get();
    if (!SlotsMachine::IsExist()) return nullptr;
    const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    if (window.empty() || !window.front() || !window.front()->Attachement()) return nullptr;
    _jackpotHintRoot = window.front()->Attachement()->effectRoot();
    return _jackpotHintRoot.get();
}

// Only the hint root is searched with its inactive animators; under the other two roots the
// trigger goes to active ones alone.
void SlotModule_AttachPlayer::CleanJackpotEffect() {
    AttachPlayerExit(_EffectRoot.get(), false);
    AttachPlayerExit(jackpotHintRoot(), true);
    AttachPlayerExit(_attachEffectRoot.get(), false);
}

// ---- choosing the road ----

void SlotModule_AttachPlayer::Play(Response response) {
    // Without a result no event is raised at all, neither _OnStart nor _OnStop nor _OnPass.
    if (!response) return;
    const int32_t index = ServedIndex(*response);
    const bool served = response->DllIndex == index;
    // A player that neither serves this result nor ignores the index stays quiet here, fits no
    // road below and ends at _OnPass.
    if (served || _onlyCheckSchemeAndScore) _OnStart.Invoke(response);
    if (IsJackpotRoad(*response)) {
        CleanJackpotEffect();
        routine_ = StartCoroutine(JackpotRoutine(std::move(response)));
        return;
    }
    // DartCell may take the board's poke, so it is asked only for a served result; otherwise a
    // result meant for another index could use the poke up.
    const int32_t cell = served ? DartCell(*response) : -1;
    // DartRoad uses the board and the backend without testing them, so both must exist here. If
    // one is missing, a dart in the window is passed over and the team and tier roads still get
    // their turn.
    if (cell >= 0 && DartBoardProxy::IsExist() && _ServerPlatformBackend) {
        DartRoad(response, cell);
        return;
    }
    const auto& window = response->WindowSymbolAndAttachementRanks;
    // The team road comes before the tier road and returns, so a window holding both kinds of
    // object shows the team's only.
    if (served && TeamInfoSlotGameGroupUI::IsExist()) {
        const int32_t own = GetRankIndex(window, TeamInfoSlotGameGroupUI::Instance()->selfSymbolRank());
        if (own >= 0) {
            TeamRoad(response, own);
            return;
        }
    }
    if (served && TierSlotMacController::IsExist() && TierBundlePool::IsExist()) {
        std::vector<int32_t> cells = GetRanksIndex(window, TierBundlePool::Instance()->Ranks());
        if (!cells.empty()) {
            TierSlotMacController* tier = TierSlotMacController::Instance();
            tier->PlayGetObj(*response, cells);
            // a tier show that does not hold the chain (or one that ended at once) waits on nothing
            if (tier->IsSkipProcess() || !tier->WaitGetObj()) {
                CleanJackpotEffect();
                _OnStop.Invoke(response);
            } else {
                routine_ = StartCoroutine(TierRoutine(std::move(response), std::move(cells)));
            }
            return;
        }
    }
    CleanJackpotEffect();
    _OnPass.Invoke(response);
}

// ---- the jackpot road ----

bool SlotModule_AttachPlayer::PlayJackpotCard(const std::string& name, double score) {
    platform::SceneObject* object =
        GameObjectPool::IsExist() && _EffectRoot
            ? GameObjectPool::Instance()->GetGameObject(name, _EffectRoot.get(), _EffectRoot.get())
            : nullptr;
    auto* card = object ? object->GetComponent<KindOfKindEffect>() : nullptr;
    if (!card) {
        Debug::LogError("SlotModule_AttachPlayer: no jackpot card \"" + name + "\"");
        // An object without the card component goes back to the pool at once. The pool needs no
        // test here, because the object can only have come from it.
        if (object) GameObjectPool::Instance()->DesGameObject(object, 0);
        return false;
    }
    // The card reports its end some time after this call, when it may already be gone, so both are
    // kept as references that the listener can test.
    platform::Ref<platform::SceneObject> held(object);
    platform::Ref<KindOfKindEffect> cardRef(card);
    // Ends the wait in JackpotRoutine and returns the card to the pool. The listeners are removed
    // because a pooled card is used again, and an old one would otherwise fire at the end of a
    // later jackpot.
    card->OnEffectStop().AddListener(this, [this, held, cardRef] {
        _IsStop = true;
        if (held && GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(held.get(), 0);
        if (cardRef) cardRef->OnEffectStop().RemoveAllListeners();
    });
    card->CanSkip(false);
    card->Score = score;
    card->Play();
    return true;
}

platform::Routine SlotModule_AttachPlayer::JackpotRoutine(Response response) {
    const auto window = PayWindowSymbols();
    const double score = response->JackpotPayResult.Score;
    const int32_t type = _ServerPlatformBackend ? _ServerPlatformBackend->JpType() : 0;
    if (response->JackpotPayResult.Position.size() < window.size())
        Debug::LogError("SlotModule_AttachPlayer: the jackpot markers cover " +
                        std::to_string(response->JackpotPayResult.Position.size()) + " of " +
                        std::to_string(window.size()) + " cells; the others show nothing");
    // Only as many cells as there are markers can be found, so a short marker list leaves the last
    // cells without an effect and does no other harm.
    const std::vector<int32_t> cells = ServerTransformToClinet(response->JackpotPayResult.Position, type);
    for (int32_t c : cells) {
        SlotModule_Symbol* symbol = PaySymbolAt(window, c);
        SlotModule_Symbol* attach = symbol ? symbol->Attachement() : nullptr;
        if (!attach || !EffectPool::IsExist()) continue;
        Effect* effect = nullptr;
        // With an attachment root, its child number c is the anchor for cell c, and a cell beyond
        // its children is skipped while the others still play. Without that root the effect is
        // placed by the symbol and goes under _EffectRoot.
        if (_attachEffectRoot) {
            if (c >= _attachEffectRoot->childCount()) continue;
            platform::Transform* anchor = _attachEffectRoot->GetChild(c);
            effect = EffectPool::Instance()->GetEffect(attach->HitEffectName(), anchor, anchor);
        } else if (_EffectRoot) {
            effect = EffectPool::Instance()->GetEffect(attach->HitEffectName(), symbol->transform(), _EffectRoot.get());
        }
        if (!effect) continue;
        // Each effect is given the number of marked cells, counting those skipped for lack of an
        // anchor or symbol: three markers give 3 on every effect that plays.
        PaySetInteger(effect, "Daimond", static_cast<int32_t>(cells.size()));
        EffectPool::Instance()->PlayEffect(effect, 0, c);
    }

    // Stays at its defaults when the type is neither of the two known jackpots, and is still sent
    // with _JackpotScoreEvent at the end.
    Jackpot record;
    const bool game = type == kGameJackpot;
    const bool premium = type == kPremiumJackpot;
    if (game || premium) {
        // The jackpot is added to the round's win before its card is shown, so the total does not
        // depend on how the card ends.
        AnswerValue::Add<double>(response->CurrentScore, score, "a round's win");
        record.gameId = game ? (SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string())
                             : std::string("premiumJp");
        record.room = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
        // a card that could not start leaves nothing to wait for
        if (PlayJackpotCard(game ? _NormalEffectName : _PremiumEffectName, score)) _IsStop = false;
        (game ? _NormalJackpotPlay : _PremiumJackpotPlay).Invoke(score);
        bool held = false;
        // Ends when the card's listener sets _IsStop or when the time limit is reached, so a card
        // that never reports its end can only delay the chain.
        co_await SlotBoundedWait([this] { return _IsStop; }, kJackpotCardWaitSeconds, &held);
        if (!held) {
            Debug::LogError("SlotModule_AttachPlayer: the jackpot card reported no end; the chain goes on");
            _IsStop = true;
        }
    } else {
        // any other type shows nothing and waits on no card
        co_await platform::NextFrame{};
    }
    _JackpotScoreEvent.Invoke(record);
    // Cleared before _OnStop: a listener may call Play again at once, and clearing afterwards
    // would drop the routine that call had just stored.
    routine_ = {};
    CleanJackpotEffect();
    _OnStop.Invoke(response);
}

// ---- the dart road ----

void SlotModule_AttachPlayer::DartRoad(const Response& response, int32_t cell) {
    DartBoardProxy* board = DartBoardProxy::Instance();
    const bool win = _ServerPlatformBackend->DartStatusWin();
    const std::string& name = win ? board->DartSuccessGetEffectName() : board->DartMissedGetEffectName();
    // Marks the dart's show as running until DartFinish sets it back. The chain does not wait for
    // the dart, so _OnStop below may go out while the effect is still in flight.
    board->DartGetPlayFinish(false);
    Effect* taken = nullptr;
    if (EffectPool::IsExist()) {
        if (MonoAttachRectTransform::IsExist()) {
            // over the attachment layer: its child `cell` is the cell's anchor
            platform::Transform* layer = MonoAttachRectTransform::Instance()->transform();
            platform::Transform* anchor = cell >= 0 && cell < layer->childCount() ? layer->GetChild(cell) : layer;
            taken = EffectPool::Instance()->GetEffect(name, anchor, layer);
        } else {
            const auto window = PayWindowSymbols();
            SlotModule_Symbol* symbol = PaySymbolAt(window, cell);
            // The board's own root stands in as the place when the cell has no symbol.
            platform::Transform* root = board->EffectPlayRoot();
            taken = EffectPool::Instance()->GetEffect(name, symbol ? symbol->transform() : root, root);
        }
    }
    // The score is handed over through Play(score), so only a DynamicEffect will do. Any other
    // effect is given back and the road goes on as if none had been found.
    auto* effect = dynamic_cast<DynamicEffect*>(taken);
    if (taken && !effect) {
        Debug::LogError("SlotModule_AttachPlayer: the dart effect \"" + name + "\" carries no value");
        taken->Despawn();
    }
    const double score = static_cast<double>(_ServerPlatformBackend->DartWinScore());
    // The label gets its cell and score before the effect plays, because DartFinish later calls
    // SelfWinIndexWin on this same label. It is searched for among inactive children too.
    if (effect && win)
        if (auto* label = effect->GetComponentInChildren<DartBoardGetItem>(true)) {
            label->DartIndex(_ServerPlatformBackend->DartPokeIndex());
            label->SetScore(score);
        }
    if (effect) {
        // the dart's effect ends its flight: the board then shows what it took
        platform::Ref<DynamicEffect> held = effect;
        effect->OnStop().AddListener(this, [this, held, win] { DartFinish(held.get(), win); });
        effect->Play(score);
    } else {
        // With no effect there is no stop to wait for, so the finish runs at once and the board is
        // not left marked as playing.
        DartFinish(nullptr, win);
    }
    routine_ = {};
    CleanJackpotEffect();
    _OnStop.Invoke(response);
}

// ---- the team and tier roads ----

void SlotModule_AttachPlayer::TeamRoad(const Response& response, int32_t cell) {
    TeamInfoSlotGameGroupUI* group = TeamInfoSlotGameGroupUI::Instance();
    group->PlayGetTeamInfoObject(*response, cell);
    // The hint plays only if the call above left the group with an object to show.
    if (group->getTeamInfoObject) group->PlaySelfHint();
    routine_ = {};
    CleanJackpotEffect();
    _OnStop.Invoke(response);
}

platform::Routine SlotModule_AttachPlayer::TierRoutine(Response response, std::vector<int32_t> cells) {
    bool held = false;
    // The wait also ends when the tier controller itself disappears, since nothing could release
    // it after that.
    co_await SlotBoundedWait(
        [] { return !TierSlotMacController::IsExist() || !TierSlotMacController::Instance()->WaitGetObj(); },
        kTierShowWaitSeconds, &held);
    if (!held)
        Debug::LogError("SlotModule_AttachPlayer: the tier show of " + std::to_string(cells.size()) +
                        " objects released no wait; the chain goes on");
    CleanJackpotEffect();
    routine_ = {};
    _OnStop.Invoke(response);
}

void SlotModule_AttachPlayer::DartFinish(DynamicEffect* effect, bool win) {
    // Usually runs from the effect's stop, after the road has returned, so the board is tested
    // again here.
    if (DartBoardProxy::IsExist()) DartBoardProxy::Instance()->DartGetPlayFinish(true);
    // Null when the effect never existed or is gone by now. A win is then reported to the board
    // directly, with the cell and score read from the backend.
    DartBoardGetItem* label = effect ? effect->GetComponentInChildren<DartBoardGetItem>(true) : nullptr;
    // the end of the hit's effect tells the board which cell the dart took and what it won
    if (win && label)
        label->SelfWinIndexWin();
    else if (win && DartBoardProxy::IsExist() && _ServerPlatformBackend)
        DartBoardProxy::Instance()->SelfPlayWin(_ServerPlatformBackend->DartPokeIndex(),
                                                static_cast<double>(_ServerPlatformBackend->DartWinScore()));
    else
        _OnDartMiss.Invoke();
}

}  // namespace SlotModule
