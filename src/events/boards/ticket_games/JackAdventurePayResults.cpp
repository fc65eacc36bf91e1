/*
 * Plays the win presentation of one round, chosen by index from the stored play answer, and
 * decides whether its total earns a big-win tier. Three entry points (the common win, the ring win
 * and the train win) share one running flag and each start a coroutine that fires effects, marks
 * the winning symbols, sends out the amounts and then waits for the effects to finish. Control
 * moves on by events: a stop event at the end of a coroutine, or a pass event when the ring, train
 * or score step has nothing to show. The score part works apart from that flag, turning the
 * round's totals into a multiple of the stake and comparing it with the tier gates.
 */
#include "events/boards/ticket_games/JackAdventurePayResults.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "events/boards/ticket_games/JackAdventureGamePlayer.h"
#include "events/boards/ticket_games/JackAdventureReels.h"
#include "events/boards/ticket_games/JackAdventureUI.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace {

// The pointer leads into the shared record, which the next answer refills, so the coroutines copy
// the round before their first wait.
const JackAdventureTicketData* JackAdventurePayResultsRound(int32_t round) {
    return JackAdventureServerData::IsExist() ? JackAdventureServerData::Instance()->Round(round) : nullptr;
}

// Borrowed from the proxy's shared pointer. Wheel and Train use it, and the identities found
// through it, only before they first suspend.
const JackAdventureWheelGameParameter* JackAdventurePayResultsParameter() {
    return JackAdventureGameProxy::IsExist() ? JackAdventureGameProxy::Instance()->_WheelGameParameter.get() : nullptr;
}

bool JackAdventurePayResultsAnyOne(const std::vector<int32_t>& v) {
    return std::find(v.begin(), v.end(), 1) != v.end();
}

// Each coroutine sends "Win" before its wait and "End" with the same ranks after it, so the two
// calls must stay paired.
void JackAdventurePayResultsMark(const std::vector<JackRank>& ranks, const char* key) {
    if (JackAdventureUIController::IsExist())
        JackAdventureUIController::Instance()->SetRedeemAnimatorTrigger(ranks, key);
}

}  // namespace

// ---- the pay-result player ----

platform::SceneObject* JackAdventurePayResultPlayer::ReelImage(size_t k) const {
    if (!JackAdventureGamePlayer::IsExist()) return nullptr;
    const auto& reels = JackAdventureGamePlayer::Instance()->_JackAdventure_Reel;
    if (k >= reels.size() || !reels[k]) return nullptr;
    const auto window = reels[k]->GetWindowSymbols();
    // The effect sits on the first symbol of the reel's window, or on the reel itself when the
    // window has none.
    return window.empty() || !window[0] ? reels[k]->sceneObject() : window[0]->sceneObject();
}

// Wraps a ring index by one lap at most, which covers the few grids Train steps back. With 24
// grids, -2 becomes 22 and 24 becomes 0; with no parameter n is 0 and the index comes back
// unchanged.
int32_t JackAdventurePayResultPlayer::CheckSpPos(int32_t spIndex) const {
    const auto* p = JackAdventurePayResultsParameter();
    const int32_t n = p ? static_cast<int32_t>(p->IndexAndPosition().size()) : 0;
    if (spIndex < 0) spIndex += n;
    if (spIndex >= n) spIndex -= n;
    return spIndex;
}

// Null is a normal result (no name, no target, no pool), so callers test it and start the effect
// themselves. The root handed over here is the one WaitEffects searches.
Effect* JackAdventurePayResultPlayer::PlayEffect(const std::string& _effectName, platform::SceneObject* gameObject) {
    if (_effectName.empty() || !gameObject || !EffectPool::IsExist()) return nullptr;
    return EffectPool::Instance()->GetEffect(_effectName, gameObject->transform(),
                                             _EffectRoot ? _EffectRoot.get() : transform());
}

void JackAdventurePayResultPlayer::SetScore(double gold, double diamond) {
    _OnGold.Invoke(gold);
    _OnTicket.Invoke(diamond);
}

// A call during a running presentation is dropped without any event. There is no pass branch here,
// unlike in Play and TrainPlay.
void JackAdventurePayResultPlayer::CommonPlay(int32_t round) {
    if (_running) return;
    _running = true;
    StartCoroutine(Common(round));
}

void JackAdventurePayResultPlayer::Play(int32_t round) {
    const JackAdventureTicketData* r = JackAdventurePayResultsRound(round);
    // Only the value 1 marks a winning reel; without one the step is passed and no coroutine
    // starts.
    if (!r || !JackAdventurePayResultsAnyOne(r->outerPos)) {
        _OnPass.Invoke();
        return;
    }
    if (_running) return;
    _running = true;
    StartCoroutine(Wheel(round));
}

void JackAdventurePayResultPlayer::TrainPlay(int32_t round) {
    const JackAdventureTicketData* r = JackAdventurePayResultsRound(round);
    if (!r || !JackAdventurePayResultsAnyOne(r->spPos)) {
        _OnPass.Invoke();
        return;
    }
    if (_running) return;
    _running = true;
    StartCoroutine(Train(round));
}

// Polls once a frame until no AnimationEffect is left under the root. _EffectLimit caps the wait
// in game time, so a looping or stuck effect can't hold up the round for good.
platform::Routine JackAdventurePayResultPlayer::WaitEffects() {
    platform::Transform* root = _EffectRoot ? _EffectRoot.get() : transform();
    float waited = 0;
    while (!root->sceneObject()->GetComponentsInChildren<AnimationEffect>().empty() && waited < _EffectLimit) {
        co_await platform::NextFrame{};
        waited += platform::Time::deltaTime();
    }
}

platform::Routine JackAdventurePayResultPlayer::Common(int32_t round) {
    const JackAdventureTicketData r = *JackAdventurePayResultsRound(round);
    _OnCommonStart.Invoke();
    const double gold = r.innerWinGold, diamond = r.innerWinDiamond;
    const size_t n =
        JackAdventureGamePlayer::IsExist() ? JackAdventureGamePlayer::Instance()->_JackAdventure_Reel.size() : 0;
    for (size_t k = 0; k < n; ++k)
        if (Effect* e = PlayEffect(_frameEffectName, ReelImage(k))) e->Play();
    const JackRank symbol = r.innerObj.empty() ? JackRank{} : r.innerObj[0];
    JackAdventurePayResultsMark({symbol}, "Win");
    // The win is split evenly over the reels: 300 gold on 3 reels sends 100 with each frame
    // effect. Listeners of SetScore thus get shares here, but the whole amount from Wheel and
    // Train.
    const double share = n > 0 ? 1.0 / static_cast<double>(n) : 0;
    for (size_t k = 0; k < n; ++k) {
        if (Effect* e = PlayEffect(_frameWinEffectName, ReelImage(k))) {
            if (auto* item = e->GetComponent<JackAdventureWinItem>()) item->SetView(gold * share, diamond * share);
            e->Play();
        }
        SetScore(gold * share, diamond * share);
        co_await platform::WaitForSeconds{_frameWinEffectDelayTime};
    }
    co_await WaitEffects();
    JackAdventurePayResultsMark({symbol}, "End");
    // Cleared before the stop event, so a listener that starts the next presentation from inside
    // it isn't turned away by the running check.
    _running = false;
    _OnCommonStop.Invoke();
}

platform::Routine JackAdventurePayResultPlayer::Wheel(int32_t round) {
    const JackAdventureTicketData r = *JackAdventurePayResultsRound(round);
    _OnStart.Invoke();
    const auto* p = JackAdventurePayResultsParameter();
    // The winning symbol comes from the ring grid where the light stopped, not from the reels;
    // outerPos only tells which reels show the effect.
    const JackAdventureSymbolIdentities* id = p ? p->IdentityOfGrid(r.outerIndex) : nullptr;
    const JackRank symbol = id ? id->_rank : JackRank{};
    if (JackAdventureUIController::IsExist()) JackAdventureUIController::Instance()->JackWin(symbol);
    JackAdventurePayResultsMark({symbol}, "Win");
    for (size_t k = 0; k < r.outerPos.size(); ++k)
        if (r.outerPos[k] == 1 && id)
            if (Effect* e = PlayEffect(id->_SymbolEffectName, ReelImage(k))) e->Play();
    SetScore(r.outerWinGold, r.outerWinDiamond);
    co_await WaitEffects();
    JackAdventurePayResultsMark({symbol}, "End");
    _running = false;
    _OnStop.Invoke();
}

// Returns positions in the car list, not grids or ranks. Cars 5, 7, 5, 2 with 5 winning give 0 and
// 2.
std::vector<int32_t> JackAdventurePayResultPlayer::MatchedCars(const std::vector<JackRank>& cars,
                                                               const std::vector<JackRank>& winning) {
    std::vector<int32_t> matched;
    for (size_t k = 0; k < cars.size(); ++k)
        if (std::find(winning.begin(), winning.end(), cars[k]) != winning.end())
            matched.push_back(static_cast<int32_t>(k));
    return matched;
}

// Compares the ranks' numeric values and skips both scatters, so a list holding nothing else gives
// no value and Train then leaves out JackWin.
std::optional<JackRank> JackAdventurePayResultPlayer::GreatestSymbol(const std::vector<JackRank>& symbols) {
    std::optional<JackRank> best;
    for (JackRank s : symbols) {
        if (s == JackRank::ScatterA || s == JackRank::ScatterB) continue;
        if (!best || static_cast<int32_t>(s) > static_cast<int32_t>(*best)) best = s;
    }
    return best;
}

platform::Routine JackAdventurePayResultPlayer::Train(int32_t round) {
    const JackAdventureTicketData r = *JackAdventurePayResultsRound(round);
    const auto* p = JackAdventurePayResultsParameter();
    std::vector<JackRank> cars;
    // Collects the symbols of four neighbouring grids, ending with spIndex itself as car 3. On a
    // ring of 24 with spIndex 1 the grids are 22, 23, 0 and 1. A grid without an identity still
    // adds a zero rank, which keeps the car positions aligned.
    for (int32_t back = 3; back >= 0; --back) {
        const JackAdventureSymbolIdentities* id = p ? p->IdentityOfGrid(CheckSpPos(r.spIndex - back)) : nullptr;
        cars.push_back(id ? id->_rank : JackRank{});
    }
    std::vector<JackRank> winning;
    for (size_t k = 0; k < r.spPos.size() && k < r.innerObj.size(); ++k) {
        if (r.spPos[k] != 1) continue;
        const JackRank symbol = r.innerObj[k];
        if (const JackAdventureSymbolIdentities* id = p ? p->IdentityOf(symbol) : nullptr)
            if (Effect* e = PlayEffect(id->_SymbolEffectName, ReelImage(k))) e->Play();
        // Each winning reel gets its own effect, but a symbol enters the list once, so it is
        // marked once however many reels show it.
        if (std::find(winning.begin(), winning.end(), symbol) == winning.end()) winning.push_back(symbol);
    }
    const std::vector<int32_t> matched = MatchedCars(cars, winning);
    if (!winning.empty())
        if (auto best = GreatestSymbol(winning); best && JackAdventureUIController::IsExist())
            JackAdventureUIController::Instance()->JackWin(*best);
    JackAdventurePayResultsMark(winning, "Win");
    _OnTrainStart.Invoke(matched);
    SetScore(r.spWinGold, r.spWinDiamond);
    co_await WaitEffects();
    JackAdventurePayResultsMark(winning, "End");
    _running = false;
    _OnStop.Invoke();
}

// ---- the win item ----

void JackAdventureWinItem::SetView(double gold, double ticket) {
    // Init goes first, then only amounts above zero are announced; a win in gold alone raises no
    // ticket event.
    _OnInit.Invoke();
    if (gold > 0) _OnGold.Invoke(gold);
    if (ticket > 0) _OnTicket.Invoke(ticket);
}

// ---- the score ----

double JackAdventureScorePlayer::Ratio(double gold, double diamond, int64_t stake, int64_t ticketRatio) {
    // in double precision: the products of 32-bit amounts overflow 32 bits; a stake of 0 reaches no tier,
    // nor does a win too large to count in whole units
    if (stake < 1 || ticketRatio < 1) return 0;
    // Both sides are counted in gold, with a diamond worth ticketRatio. For a stake of 10, a ratio
    // of 100, 2000 gold and 5 diamonds: (2000 + 500) / (10 * 100) = 2.5.
    const double ratio = static_cast<double>(ticketRatio);
    const std::optional<double> s = AnswerValue::Product(static_cast<double>(stake), ratio);
    const std::optional<double> worth = AnswerValue::Product(diamond, ratio);
    const std::optional<double> won = worth ? AnswerValue::Sum(gold, *worth) : std::nullopt;
    if (!s || !won) return 0;
    return AnswerValue::Quotient(*won, *s).value_or(0);
}

void JackAdventureScorePlayer::SetData(int32_t index) {
    const JackAdventureTicketData* r =
        JackAdventureServerData::IsExist() ? JackAdventureServerData::Instance()->Round(index) : nullptr;
    const int64_t stake = JackAdventureGameProxy::IsExist() ? JackAdventureGameProxy::Instance()->PlayerDiamond() : 0;
    if (!r || _BigWinEventList.empty() || stake < 1) {
        _OnPass.Invoke();
        return;
    }
    const double gold = r->totalGold, diamond = r->totalDiamond;
    const double ratio = Ratio(gold, diamond, stake, _TicketRatio);
    double entry = _BigWinEventList[0].Gate;
    // Takes the lowest gate by search, whatever the order of the list; a ratio below its rounded
    // value passes the step.
    for (const auto& tier : _BigWinEventList) entry = std::min(entry, tier.Gate);
    if (ratio < std::nearbyint(entry)) {
        _OnPass.Invoke();
        return;
    }
    _PlayEvent.Invoke();
    if (diamond >= 1) _diamondEvent.Invoke(diamond);
    if (gold >= 1) {
        _goldEvent.Invoke(gold);
        _totalWinEvent.Invoke(gold);
    }
    // Walks from the back and stops at the first gate reached, so one tier event at most is
    // raised. The list has to be in ascending order for that to be the highest tier: with gates 5,
    // 10, 20 and a ratio of 12, the tier of 10 is chosen.
    for (auto it = _BigWinEventList.rbegin(); it != _BigWinEventList.rend(); ++it)
        if (it->Gate <= ratio) {
            it->Event.Invoke();
            break;
        }
}
