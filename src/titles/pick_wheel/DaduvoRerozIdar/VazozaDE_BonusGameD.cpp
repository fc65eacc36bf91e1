/*
 * Runs a two-pick bonus as coroutines that share the picked road, the parsed answer and two sets
 * of counters, one of which is shown per road. The first pick requests the answer and waits for
 * it; the second plays on from the same data. Coins report each catch through an event that raises
 * the shown counter of their road, and the routines go on once the counters reach the expected
 * sums. One routine runs at a time: its handle blocks further picks and is cleared just before the
 * closing events.
 */
#include "titles/pick_wheel/DaduvoRerozIdar/VazozaDE_BonusGameD.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "foundation/assets/TextFormator.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/flow/BoundedWait.h"

namespace {

// A road list: numbers in T (others 0). One that T cannot hold (a prize of 1e300) refuses the list, logged:
// it reads as empty, and as short.
template <class T>
std::vector<T> VazozaDEList(const SlotModule::SlotSpDictionary& sp, const char* key, bool* present) {
    // A key that is absent or holds no array leaves *present false, which ReadData doesn't count
    // as a short list. A refused list keeps it true, so it does count as one.
    auto it = sp.find(key);
    *present = it != sp.end() && it->second.is_array();
    if (!*present) return {};
    std::optional<std::vector<T>> read = AnswerValue::Numbers<T>(it->second, 0);
    if (!read) {
        Debug::LogError(std::string("VazozaDE_BonusGameD: \"") + key + "\" holds a number beyond its range; none read");
        return {};
    }
    return std::move(*read);
}

std::vector<int32_t> VazozaDEIntList(const SlotModule::SlotSpDictionary& sp, const char* key, bool* present) {
    return VazozaDEList<int32_t>(sp, key, present);
}

std::vector<int64_t> VazozaDEMoneyList(const SlotModule::SlotSpDictionary& sp, const char* key, bool* present) {
    return VazozaDEList<int64_t>(sp, key, present);
}

template <class T>
T VazozaDEAt(const std::vector<T>& list, size_t k) {
    // An index past the end gives 0, so a short list needs no padding and the callers can ask for
    // all three roads.
    return k < list.size() ? list[k] : T{};
}

bool VazozaDECounterShown(const DoubleCounter* counter) {
    if (!counter) return false;
    const auto* label = counter->GetComponent<platform::Text>();
    // A counter is shown only with a Text that is enabled and a scene object active up through its
    // parents. Coin counting and the sums rely on this test to take one counter per road.
    return label && label->enabled() && counter->sceneObject()->activeInHierarchy();
}

void VazozaDEShowCounter(DoubleCounter* counter, bool shown) {
    if (!counter) return;
    // Only the label is switched. The counter's object stays as it is and keeps its value while
    // hidden.
    if (auto* label = counter->GetComponent<platform::Text>()) label->setEnabled(shown);
}

}  // namespace

// ---- coins and the jack ----

bool VazozaDE_ColliderPlayer::IsJack() const {
    // The role comes from the scene object's name, so renaming the object changes how it moves and
    // what its collisions do.
    return sceneObject()->name().find("Jack") != std::string::npos;
}

void VazozaDE_ColliderPlayer::Update() {
    if (IsJack()) return;
    auto* t = transform();
    // The start is kept in world space, as the physics cast needs it, while the step below is made
    // in local space. A scaled or turned parent makes the two moves differ.
    const platform::Vector3 from = t->position();
    auto p = t->localPosition();
    p.y += _GoldFlySpeed;
    t->setLocalPosition(p);
    // A caught coin goes on flying but no longer looks for hits.
    if (_caught) return;
    // the sweep of this frame's move: the physics steps see the coin only where it stands at each step
    auto* own = GetComponent<platform::Collider2D>();
    if (!own || !own->enabled()) return;
    const platform::Vector3 to = t->position();
    const platform::Vector2 move{to.x - from.x, to.y - from.y};
    const float distance = std::sqrt(move.x * move.x + move.y * move.y);
    // Without movement there is no direction, and the division by distance below would be by zero.
    if (distance <= 0) return;
    const float radius = own->WorldShape().radius;
    for (const auto& hit : platform::Physics2D::CircleCastAll({from.x, from.y}, radius,
                                                              {move.x / distance, move.y / distance}, distance)) {
        // The cast starts where the coin stands, so it can report the coin's own collider.
        if (!hit.collider || hit.collider == own) continue;
        Catch(hit.collider);
        if (_caught) return;
    }
}

void VazozaDE_ColliderPlayer::OnTriggerEnter2D(platform::Collider2D* other) {
    if (IsJack()) {
        // The jack reacts to touching coins by name and shows the value divided by 10: 25 gives
        // 2.5. It never calls Catch, so the coin's own count stays separate.
        if (other && other->sceneObject()->name().find("Coin") != std::string::npos &&
            VazozaDE_BonusGameDPlayer::IsExist())
            ShowWin(VazozaDE_BonusGameDPlayer::Instance()->GameDataInfo()._path_obj_value / 10.0);
        return;
    }
    Catch(other);
}

void VazozaDE_ColliderPlayer::Catch(platform::Collider2D* other) {
    // The trigger and the sweep can both report the same arrival; the flag lets only the first one
    // through.
    if (_caught || !other) return;
    // another coin on the way is no place to arrive at
    if (auto* flyer = other->GetComponent<VazozaDE_ColliderPlayer>(); flyer && !flyer->IsJack()) return;
    // Set before the event, so that a listener causing another collision can't count this coin
    // twice.
    _caught = true;
    _OnCollider.Invoke(_roadIndex);
}

void VazozaDE_ColliderPlayer::ShowWin(double value) {
    // Without a pool or an effect name the picture is skipped, yet both events below still fire.
    if (EffectPool::IsExist() && !_effectName.empty()) {
        if (Effect* effect = EffectPool::Instance()->GetEffect(_effectName, transform(), transform())) {
            if (auto* format = effect->GetComponentInChildren<TextFormator>(true))
                format->Float(static_cast<float>(value));
            effect->Play();
        }
    }
    _OnFloat.Invoke(static_cast<float>(value));
    // The double event carries the whole part only: for 2.5 the float event gives 2.5 and this one
    // 2.
    _OnDouble.Invoke(std::trunc(value));
}

void VazozaDE_BonusGameDEggItem::SetView(int32_t item) {
    // The first entry with the index decides. If it has no image, the old picture stays and
    // nothing is logged; the error is for an index with no entry.
    for (const auto& info : _itemInfos)
        if (info.index == item) {
            if (info.image) _OnSprite.Invoke(info.image);
            return;
        }
    Debug::LogError("VazozaDE_BonusGameDEggItem: no egg picture for the multiplier " + std::to_string(item));
}

// ---- the game ----

std::array<int32_t, VazozaDE_BonusGameDPlayer::kRoads> VazozaDE_BonusGameDPlayer::RoadOrder(int32_t picked) {
    std::array<int32_t, kRoads> order{};
    // The clamp also protects the array: with a number outside 0 to 2 the loop would skip no road
    // and write a fourth entry.
    picked = std::clamp(picked, 0, kRoads - 1);
    order[0] = picked;
    // Slot 0 is taken by the picked road, so the others fill from 1. Picking 1 gives {1, 0, 2}.
    size_t k = 1;
    for (int32_t road = 0; road < kRoads; ++road)
        if (road != picked) order[k++] = road;
    return order;
}

VazozaDEBGDPlayerDataInfo VazozaDE_BonusGameDPlayer::ReadData(const SlotModule::SlotSpDictionary& sp, bool* shortList) {
    VazozaDEBGDPlayerDataInfo data;
    bool anyShort = false;
    auto it = sp.find("path_obj_value");
    // A missing, null or unconvertible value counts as 0.
    if (it != sp.end() && !it->second.is_null())
        data._path_obj_value = DimensionalArrayTool::ToInt32(it->second).value_or(0);
    // An absent list is accepted silently; only one that is there with fewer than three values
    // sets the flag.
    auto check = [&anyShort](bool present, size_t size) {
        if (present && size < static_cast<size_t>(kRoads)) anyShort = true;
    };
    // One variable serves all the lists, so each check has to follow its own read before the next
    // read overwrites it.
    bool present = false;
    data._path_multi = VazozaDEIntList(sp, "path_multi", &present);
    check(present, data._path_multi.size());
    data._path_real_win = VazozaDEMoneyList(sp, "path_real_win", &present);
    check(present, data._path_real_win.size());
    data._path_win = VazozaDEMoneyList(sp, "path_win", &present);
    check(present, data._path_win.size());
    data._path_step_1_count = VazozaDEIntList(sp, "path_step_1_count", &present);
    check(present, data._path_step_1_count.size());
    data._path_step_2_count = VazozaDEIntList(sp, "path_step_2_count", &present);
    check(present, data._path_step_2_count.size());
    data._path_total_count = VazozaDEIntList(sp, "path_total_count", &present);
    check(present, data._path_total_count.size());
    if (shortList) *shortList = anyShort;
    return data;
}

double VazozaDE_BonusGameDPlayer::WinPrize(double spinTotal, double spinCurrent, double bonusTotal) {
    // a sum past the whole amounts a double counts shows the spin's total alone
    const std::optional<double> spin = AnswerValue::Sum(std::trunc(spinTotal), std::trunc(spinCurrent));
    if (!spin) return std::trunc(spinTotal);
    // If only the bonus total makes the sum too large, the spin's two parts are returned without
    // it.
    return AnswerValue::Sum(*spin, std::trunc(bonusTotal)).value_or(*spin);
}

void VazozaDE_BonusGameDPlayer::Awake() {
    MonoSingleton::Awake();
    // The lists are rebuilt from the scene, so entries set beforehand are dropped.
    _playerSelectWins.clear();
    _playerNoSelectWins.clear();
    _eggItems.clear();
    if (_PlayerWinRoot) {
        // Direct children give the counters for a picked road, their children those for a road not
        // picked. Only counters found are added, so a position equals its road number only if
        // every road has its counter and the children stand in road order.
        for (int c = 0; c < _PlayerWinRoot->childCount(); ++c) {
            platform::Transform* road = _PlayerWinRoot->GetChild(c);
            if (auto* counter = road->sceneObject()->GetComponent<DoubleCounter>())
                _playerSelectWins.emplace_back(counter);
            for (int g = 0; g < road->childCount(); ++g)
                if (auto* counter = road->GetChild(g)->sceneObject()->GetComponent<DoubleCounter>())
                    _playerNoSelectWins.emplace_back(counter);
        }
    }
    // SetView is called by position in this list, while ShowGoldEgg goes by the egg's RoadIndex,
    // so the two numberings have to agree.
    if (_GoldEggRoot)
        for (auto* egg : _GoldEggRoot->sceneObject()->GetComponentsInChildren<VazozaDE_BonusGameDEggItem>(true))
            _eggItems.emplace_back(egg);
}

void VazozaDE_BonusGameDPlayer::OnInit(const BonusResponse& response) {
    bonusResponse = response;
    _OnInit.Invoke();
    // Makes the next Select a first pick again. The golden flag is cleared here and not in the
    // second step, so it has to be raised anew in each bonus.
    _isSelected = false;
    IsGoldMulti(false);
    IsScoreFin(false);
    _OnTimeStart.Invoke();
}

void VazozaDE_BonusGameDPlayer::SlotModule_BonusGameResponse(const BonusResponse& response) {
    bonusResponse = response;
    bool shortList = false;
    // This has to run before IsApiDone(true), because _FirstSelect reads the data as soon as that
    // gate opens. A null response resets everything to 0 and empty lists.
    _GameDataInfo = response ? ReadData(response->BonusChooseData.sp, &shortList) : VazozaDEBGDPlayerDataInfo{};
    if (shortList)
        Debug::LogError(
            "VazozaDE_BonusGameDPlayer: a road list of the result holds fewer than three roads; "
            "the missing roads count 0");
}

void VazozaDE_BonusGameDPlayer::ClickIndex(int32_t road) {
    // the running step keeps its road: a tap while it flies would change the road under it
    if (IsPicking()) {
        Debug::LogError("VazozaDE_BonusGameDPlayer: a road was picked while a pick routine is still running; ignored");
        return;
    }
    if (road < 0 || road >= kRoads) {
        Debug::LogError("VazozaDE_BonusGameDPlayer: no road " + std::to_string(road));
        return;
    }
    _clickIndex = road;
    Select();
}

void VazozaDE_BonusGameDPlayer::Select() {
    if (IsPicking()) {
        Debug::LogError("VazozaDE_BonusGameDPlayer: a pick routine is still running; the pick is ignored");
        return;
    }
    // _isSelected is set by the first routine, so the same call leads to the second step from then
    // on.
    platform::Coroutine started = StartCoroutine(_isSelected ? _SecondSelect() : _FirstSelect());
    // A routine that has already ended inside StartCoroutine has cleared _pick itself, and a
    // listener of its last event may have stored a newer one; its finished handle must not replace
    // that.
    if (started.isRunning()) _pick = started;
}

void VazozaDE_BonusGameDPlayer::RandomClick() {
    // Goes through ClickIndex, so a random pick meets the same guards as a tap.
    ClickIndex(platform::Random::Range(0, kRoads));
}

void VazozaDE_BonusGameDPlayer::RandomJackAction() {
    if (_JackAnimator && platform::Random::Range(0, 3) == 0) _JackAnimator->SetTrigger("Rand");
}

platform::Routine VazozaDE_BonusGameDPlayer::Gate(std::function<bool()> done, const char* what) {
    bool held = false;
    // On a timeout this logs and returns as usual, so the calling routine goes on with whatever
    // has arrived. The text is kept as a bare pointer across the wait and has to outlive it; the
    // callers pass literals.
    co_await SlotBoundedWait(done, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError(std::string("VazozaDE_BonusGameDPlayer: ") + what + " did not come in time");
}

void VazozaDE_BonusGameDPlayer::MoveJack() {
    if (!_JackMoveController || static_cast<size_t>(_clickIndex) >= _playerSelectWins.size() ||
        !_playerSelectWins[static_cast<size_t>(_clickIndex)])
        return;
    auto* jack = _JackMoveController->transform();
    auto p = jack->position();
    // Only x is taken from the road's counter; the jack keeps its height and depth.
    p.x = _playerSelectWins[static_cast<size_t>(_clickIndex)]->transform()->position().x;
    jack->setPosition(p);
}

void VazozaDE_BonusGameDPlayer::OpenSelectWinPoint() {
    // With road 1 picked, the select counter of 1 and the no-select counters of 0 and 2 are shown.
    for (int32_t road = 0; road < kRoads; ++road) {
        const auto r = static_cast<size_t>(road);
        if (r < _playerSelectWins.size()) VazozaDEShowCounter(_playerSelectWins[r].get(), road == _clickIndex);
        if (r < _playerNoSelectWins.size()) VazozaDEShowCounter(_playerNoSelectWins[r].get(), road != _clickIndex);
    }
}

double VazozaDE_BonusGameDPlayer::CountersValue(bool current) {
    double sum = 0;
    // the shown counters alone: a counter hidden since the road changed keeps the first step's coins
    for (auto* list : {&_playerSelectWins, &_playerNoSelectWins})
        for (auto& c : *list)
            if (VazozaDECounterShown(c.get()))
                AnswerValue::Add<double>(sum, current ? c->GetCurrentValue() : c->Value(), "a sum of wins");
    return sum;
}

platform::Routine VazozaDE_BonusGameDPlayer::_FirstSelect() {
    _OnTimeStop.Invoke();
    _isSelected = true;
    // Cleared before the request goes out: a listener may answer at once, and clearing later would
    // wipe that answer.
    IsApiDone(false);
    _OnCallAPI.Invoke(bonusResponse);
    co_await Gate([this] { return _isApiDone; }, "the bonus result");
    MoveJack();
    _OnStart.Invoke();
    if (_StartDelaySecond > 0) co_await platform::WaitForSeconds{_StartDelaySecond};
    OpenSelectWinPoint();
    _OnFlyStartBefore.Invoke();
    const auto& counts = _GameDataInfo._path_step_1_count;
    // The goal for all roads together: counts of 5, 3 and 4 make 12 coins to arrive.
    const double target = std::accumulate(counts.begin(), counts.end(), 0.0);
    co_await _CoinShot(1);
    co_await Gate([this, target] { return CountersValue(false) >= target; }, "the first coins");
    if (CountersValue(false) < target)
        Debug::LogError("VazozaDE_BonusGameDPlayer: " + std::to_string(CountersValue(false)) + " of " +
                        std::to_string(target) + " coins counted");
    if (_StopDelaySecond > 0) co_await platform::WaitForSeconds{_StopDelaySecond};
    if (_JackMoveController) _JackMoveController->SetTrigger("Return");
    if (_StopDelaySecond > 0) co_await platform::WaitForSeconds{_StopDelaySecond};
    _OnFirstStop.Invoke();
    // Freed before the event, so that a listener can pick again at once without being turned away.
    _pick = {};
    _OnTimeStart.Invoke();
}

platform::Routine VazozaDE_BonusGameDPlayer::_SecondSelect() {
    _OnTimeStop.Invoke();
    MoveJack();
    _OnStart.Invoke();
    if (_StartDelaySecond > 0) co_await platform::WaitForSeconds{_StartDelaySecond};
    _OnSecondFlyBefore.Invoke();
    OpenSelectWinPoint();
    // Entry k of each list belongs to order[k]. With road 2 picked now, road 2 takes entry 0, road
    // 0 entry 1 and road 1 entry 2.
    const auto order = RoadOrder(_clickIndex);
    for (size_t k = 0; k < order.size(); ++k) {
        const auto road = static_cast<size_t>(order[k]);
        // The shown counters are set to the first step's coins, because a second pick on another
        // road brings up counters that were hidden while those coins arrived.
        const double first = VazozaDEAt(_GameDataInfo._path_step_1_count, k);
        for (auto* list : {&_playerSelectWins, &_playerNoSelectWins})
            if (road < list->size() && VazozaDECounterShown((*list)[road].get())) (*list)[road]->Value(first);
        if (road < _eggItems.size() && _eggItems[road])
            _eggItems[road]->SetView(VazozaDEAt(_GameDataInfo._path_multi, k));
    }
    const auto& totals = _GameDataInfo._path_total_count;
    // The totals cover both steps: counters starting at 12 reach a goal of 15 with three more
    // coins.
    const double target = std::accumulate(totals.begin(), totals.end(), 0.0);
    co_await _CoinShot(2);
    co_await Gate([this, target] { return CountersValue(false) >= target; }, "the second coins");
    _OnSecondStop.Invoke();
    if (_StopSecondDelayTime > 0) co_await platform::WaitForSeconds{_StopSecondDelayTime};
    _OnPlayEggEffect.Invoke();
    ShowGoldEgg();
    if (_ToDownDelaySecond > 0) co_await platform::WaitForSeconds{_ToDownDelaySecond};
    ScoreGoldEgg();
    co_await Gate([this] { return _isGoldMulti; }, "IsGoldMulti");
    ShowWinPoint();
    const auto& wins = _GameDataInfo._path_real_win;
    // The int64_t start value keeps the sum in 64 bits; a plain 0 would add the money up in int.
    const double winTarget = static_cast<double>(std::accumulate(wins.begin(), wins.end(), int64_t{0}));
    // Polls the running numbers, so the prize waits until the count-up started by ShowWinPoint has
    // been seen to its end.
    co_await Gate([this, winTarget] { return CountersValue(true) >= winTarget; }, "the road wins' count");
    const int64_t bonusWin = VazozaDEAt(wins, 0);
    double prize = 0;
    if (bonusResponse) {
        // Booked before the prize is worked out, since WinPrize takes the bonus total with this
        // win in it.
        bonusResponse->TotalScore += static_cast<double>(bonusWin);
        auto spin = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
        prize = WinPrize(spin ? spin->TotalScore : 0, spin ? spin->CurrentScore : 0, bonusResponse->TotalScore);
    }
    _pick = {};
    _OnWinPrize.Invoke(prize);
    _OnStop.Invoke(bonusResponse);
}

platform::Routine VazozaDE_BonusGameDPlayer::_CoinShot(int32_t step) {
    const auto& counts = step == 1 ? _GameDataInfo._path_step_1_count : _GameDataInfo._path_step_2_count;
    const auto order = RoadOrder(_clickIndex);
    std::array<int32_t, kRoads> launched{};
    const int32_t total = std::accumulate(counts.begin(), counts.end(), 0);
    int32_t sent = 0;
    int32_t ticks = 0;
    // Launches are random, so the number of rounds is capped: 40 coins with a range of 3 get 2400
    // rounds, while 12 coins get the minimum of 1000.
    const int32_t maxTicks = std::max(1000, total * std::max(1, _RandRange) * 20);
    while (sent < total && ticks++ < maxTicks) {
        for (size_t k = 0; k < order.size(); ++k) {
            const int32_t road = order[k];
            // Each road launches with a chance of one in _RandRange per round, which staggers the
            // coins. A range of 1 or less launches whenever the road has coins left.
            if (platform::Random::Range(0, std::max(1, _RandRange)) != 0) continue;
            if (launched[k] >= VazozaDEAt(counts, k)) continue;
            ++launched[k];
            // Counted before the effect is fetched, so a missing pool, root or coin can't keep the
            // loop going. Such a coin never arrives, and the caller's gate then runs to its limit.
            ++sent;
            if (!EffectPool::IsExist() || static_cast<size_t>(road) >= _EfffectRoots.size()) continue;
            // the coin starts at its road's node: a position of its own would be one in the world
            platform::Transform* root = _EfffectRoots[static_cast<size_t>(road)].get();
            Effect* coin = root ? EffectPool::Instance()->GetEffect(_EffectName, root, root) : nullptr;
            auto* collider = coin ? coin->GetComponent<VazozaDE_ColliderPlayer>() : nullptr;
            if (!collider) continue;
            collider->RoadIndex(road);
            platform::Ref<VazozaDE_BonusGameDPlayer> self = this;
            // Attached before Play, so no catch is missed. The player is tested on each call
            // because it may be gone while a coin still flies.
            const int32_t id = collider->_OnCollider.AddListener([self](int32_t r) {
                if (self) self->ColliderObject(r);
            });
            platform::Ref<VazozaDE_ColliderPlayer> colliderRef = collider;
            // Takes the listener off when the coin stops; if the pool hands out the same coin
            // again, a leftover one would add a second point per catch.
            coin->_OnStop.AddListener([colliderRef, id] {
                if (colliderRef) colliderRef->_OnCollider.RemoveListener(id);
            });
            coin->Play();
        }
        // Both branches give up control once per round; without that, all the coins would start in
        // a single frame.
        if (_GoldFlyDelaySecond > 0)
            co_await platform::WaitForSeconds{_GoldFlyDelaySecond};
        else
            co_await platform::NextFrame{};
    }
    if (sent < total) Debug::LogError("VazozaDE_BonusGameDPlayer: not every coin was launched");
}

void VazozaDE_BonusGameDPlayer::ColliderObject(int32_t road) {
    const auto r = static_cast<size_t>(road);
    // Both lists are tried, but only the shown counter of the road takes the point, so a coin
    // isn't added twice.
    for (auto* list : {&_playerSelectWins, &_playerNoSelectWins})
        if (r < list->size() && VazozaDECounterShown((*list)[r].get())) (*list)[r]->Value((*list)[r]->Value() + 1);
}

void VazozaDE_BonusGameDPlayer::ShowGoldEgg() {
    for (auto& egg : _eggItems)
        if (egg) egg->AnimatorSetTrigger(egg->RoadIndex() == _clickIndex ? "Select" : "NoSelect");
}

void VazozaDE_BonusGameDPlayer::ScoreGoldEgg() {
    for (auto& egg : _eggItems)
        if (egg) egg->AnimatorSetTrigger("Score");
}

void VazozaDE_BonusGameDPlayer::ShowWinPoint() {
    const auto order = RoadOrder(_clickIndex);
    for (size_t k = 0; k < order.size(); ++k) {
        const auto road = static_cast<size_t>(order[k]);
        // With road 1 picked and wins {500, 0, 20}, the select counter of 1 runs to 500 and the
        // no-select counters of 0 and 2 to 0 and 20.
        auto& list = order[k] == _clickIndex ? _playerSelectWins : _playerNoSelectWins;
        if (road >= list.size() || !list[road]) continue;
        if (auto* a = list[road]->GetComponent<platform::Animator>()) a->SetTrigger("Score");
        list[road]->Play(static_cast<double>(VazozaDEAt(_GameDataInfo._path_real_win, k)));
    }
}
