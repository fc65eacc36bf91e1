/*
 * Runs a bonus in which the player opens doors floor by floor until the response says there is no
 * next pick. Init, or InitState after a reconnect, readies a pick and sets _CanOpenDoor; OpenDoor
 * uses up that flag, raises _OnCallNext and waits for _IsApiFinish; SetSymbol then shows the
 * result, adds the win and sees to _OnStop. The coroutines share the proxy's bonus response,
 * floorIndex and the count of running effects. The next player turns a response into a further
 * pick or the finish, and the remaining two classes fill the opening texts and time the closing
 * event.
 */
#include "titles/lamp_ring/reveradevu/ReverAdevuBonus.h"

#include <algorithm>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "titles/TitleAmounts.h"

namespace SlotModule {

namespace {

constexpr int32_t kReverAdevuCloseSymbol = 4;
constexpr int32_t kReverAdevuTopStep = 7;
constexpr float kReverAdevuCloseDelay = 1.5f;

int32_t ReverAdevuJsonInt(const platform::Json& o, const char* key, int32_t fallback) {
    // An absent key and a value that is not a number give the fallback too.
    auto it = o.find(key);
    // a number beyond 32 bits reads as a missing one
    return it != o.end() && it->is_number() ? AnswerValue::Of<int32_t>(*it).value_or(fallback) : fallback;
}
double ReverAdevuJsonNumber(const platform::Json& o, const char* key, double fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? AnswerValue::Of<double>(*it).value_or(fallback) : fallback;
}

}  // namespace

// ---- tables ----

int32_t ReverAdevu_BonusPlayer::CheckFloor(int32_t state) {
    // Two steps share a floor, so step 4 is on floor 1. Any number outside 1 to 6, including 0,
    // means the top floor.
    if (state == 1 || state == 2) return 0;
    if (state == 3 || state == 4) return 1;
    if (state == 5 || state == 6) return 2;
    return kTopFloor;
}

std::vector<int32_t> ReverAdevu_BonusPlayer::FloorSymbols(int32_t v) {
    // The steps pair up as in CheckFloor. Each higher floor has one symbol fewer, but 0 and the
    // closing symbol 4 are on all of them.
    if (v == 1 || v == 2) return {0, 1, 2, 3, 4};
    if (v == 3 || v == 4) return {0, 1, 2, 4};
    if (v == 5 || v == 6) return {0, 1, 4};
    return {0, 4};
}

ReverAdevu_BonusPlayer::BonusResponse ReverAdevu_BonusPlayer::Bonus() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr;
}

const ReverAdevu_SymbolIdentity* ReverAdevu_BonusPlayer::Identity(int32_t symbol) const {
    for (const auto& s : _BonusParameters._symbols)
        if (s._ResultID == symbol) return &s;
    return nullptr;
}

int32_t ReverAdevu_BonusPlayer::Revealed(const SlotModule_BonusResponse& r) const {
    // ReverAdevu_BonusNextPlayer makes the same choice by a flag of its own; the two flags must
    // agree for both classes to see the same symbol.
    return isIdOrResult ? r.BonusChooseData.Id : r.BonusChooseData.Result;
}

void ReverAdevu_BonusPlayer::EndEarly(const std::string& why) {
    Debug::LogWarning("ReverAdevu_BonusPlayer: " + why + "; the bonus ends with its total so far");
    BonusResponse bonus = Bonus();
    // Next is cleared before _OnStop, so a listener that hands this response to
    // ReverAdevu_BonusNextPlayer::Play reaches the finish. The event is raised even with a null
    // response.
    if (bonus) bonus->BonusChooseData.Next = 0;
    _CanOpenDoor = false;
    isSceneInitializing = false;
    _OnStop.Invoke(bonus);
}

void ReverAdevu_BonusPlayer::SetFloorSymbolID(BonusResponse response) {
    if (!response) return;
    // With _WasCallApi set, State is the step already answered and the coming one is one higher:
    // State 2 gives step 3 and {0, 1, 2, 4}. A reveal takes symbols out of this list, so it has to
    // be refilled for each pick.
    symbolID = FloorSymbols(response->BonusChooseData.State + (_WasCallApi ? 1 : 0));
}

void ReverAdevu_BonusPlayer::TimesTextInit(BonusResponse response) {
    if (!response) return;
    // _times is indexed from 0 by the coming step: State 2 with _WasCallApi set reads entry 2,
    // without it entry 1. An index outside the table leaves the texts as they are.
    const int32_t k = response->BonusChooseData.State + (_WasCallApi ? 1 : 0) - 1;
    if (k < 0 || static_cast<size_t>(k) >= _BonusParameters._times.size()) return;
    const auto& times = _BonusParameters._times[static_cast<size_t>(k)].times;
    for (size_t i = 0; i < times.size() && i < _TimesText.size(); ++i)
        if (_TimesText[i]) _TimesText[i]->setText("X" + std::to_string(times[i]));
}

void ReverAdevu_BonusPlayer::CloseSymbolWinAni() {
    for (auto& light : _symbolWinLight) {
        if (!light) continue;
        light->Play("Img_InterfaceA_h", 0, 0);
        // The zero-length update applies the first frame before the animator is disabled, so the
        // light does not stay in its last pose.
        light->Update(0);
        light->setEnabled(false);
    }
}

// ---- the init of a pick ----

void ReverAdevu_BonusPlayer::Init(BonusResponse response) {
    // A second call during the opening delay is dropped, so a pick is not readied twice.
    if (isSceneInitializing || !response) return;
    StartCoroutine(_Init(std::move(response)));
}

platform::Routine ReverAdevu_BonusPlayer::_Init(BonusResponse response) {
    isSceneInitializing = true;
    co_await platform::WaitForSeconds{_OpenDoorDelayTime};
    const int32_t state = response->BonusChooseData.State;
    const int32_t floor = _WasCallApi ? CheckFloor(state + 1) : CheckFloor(state);
    if (static_cast<size_t>(floor) >= _Floor.size()) {
        EndEarly("no floor " + std::to_string(floor));
        co_return;
    }
    // The flag is set before the events so that a listener may open a door at once.
    _CanOpenDoor = true;
    // This holds the step before the coming one, whereas _InitState stores the coming step itself;
    // _OpenDoor allows for the difference through _IsReconnect.
    floorIndex = state;
    _OnPlay.Invoke(response);
    _Floor[static_cast<size_t>(floor)]._OnStart.Invoke(response);
    isSceneInitializing = false;
}

// ---- the reconnect ----

void ReverAdevu_BonusPlayer::InitState(const platform::Json& lastRoll) {
    // Without a stored bonus the game starts at step 1. A stored state is the last step done, so 3
    // resumes at 4. A state that can't be read becomes -1, then 0, which _InitState turns into an
    // early end.
    int32_t state = 1;
    if (lastRoll.is_object()) {
        auto bg = lastRoll.find("bg_script");
        if (bg != lastRoll.end() && !bg->is_null()) {
            if (!bg->is_object()) {
                // reconnect data of the wrong shape rebuilds nothing
                Debug::LogWarning("ReverAdevu_BonusPlayer: the stored bonus is not an object");
                return;
            }
            state = ReverAdevuJsonInt(*bg, "state", -1);
            const double total = ReverAdevuJsonNumber(*bg, "total_win", -1);
            // State 0 without a win means no pick was made, so this is a plain start and
            // _IsReconnect is not set here.
            if (state == 0 && total <= 0) {
                InitState(1);
                return;
            }
            state += 1;
        }
    } else if (!lastRoll.is_null()) {
        Debug::LogWarning("ReverAdevu_BonusPlayer: the last roll is not an object");
        return;
    }
    _IsReconnect = true;
    InitState(state);
}

void ReverAdevu_BonusPlayer::InitState(int32_t state) {
    if (isSceneInitializing) return;
    StartCoroutine(_InitState(state));
}

platform::Routine ReverAdevu_BonusPlayer::_InitState(int32_t state) {
    isSceneInitializing = true;
    co_await platform::WaitForSeconds{_OpenDoorDelayTime};
    BonusResponse bonus = Bonus();
    // The stand-alone response lets the events carry a state when the proxy holds none; it is not
    // put into the proxy here.
    if (!bonus) bonus = std::make_shared<SlotModule_BonusResponse>();
    // An empty scene list still admits step 1, as the scene animation below has its own bounds
    // check. With seven names, steps 1 to 7 pass.
    if (state < 1 || static_cast<size_t>(state - 1) >= std::max<size_t>(_BonusParameters._sceneName.size(), 1) ||
        static_cast<size_t>(CheckFloor(state)) >= _Floor.size()) {
        EndEarly("no step " + std::to_string(state));
        co_return;
    }
    _CanOpenDoor = true;
    bonus->_ResponseType = BackendType::Server;
    bonus->BonusChooseData.State = state;
    floorIndex = state;
    if (_SceneAni && static_cast<size_t>(state - 1) < _BonusParameters._sceneName.size())
        _SceneAni->Play(_BonusParameters._sceneName[static_cast<size_t>(state - 1)]);
    _OnPlay.Invoke(bonus);
    // A resumed game has to start the lower floors as well: step 5 starts floors 0, 1 and 2 in
    // turn, where Init starts one floor.
    for (int32_t i = 0; i <= CheckFloor(state); ++i) _Floor[static_cast<size_t>(i)]._OnStart.Invoke(bonus);
    isSceneInitializing = false;
}

// ---- opening a door ----

void ReverAdevu_BonusPlayer::RandomOpenDoor() {
    BonusResponse bonus = Bonus();
    // After a reconnect State already is the coming step, because _InitState wrote it, so nothing
    // is added.
    const int32_t step = (bonus ? bonus->BonusChooseData.State : 0) + (_WasCallApi && !_IsReconnect ? 1 : 0);
    const int32_t floor = CheckFloor(step);
    const int32_t doors = static_cast<size_t>(floor) < _Door.size()
                              ? static_cast<int32_t>(_Door[static_cast<size_t>(floor)]._button.size())
                              : 0;
    if (doors <= 0) return;
    _buttonIndex = random_.Range(0, doors);
    OpenDoor();
}

void ReverAdevu_BonusPlayer::OpenDoor() {
    if (!_CanOpenDoor) return;
    // Both flags are cleared before the routine raises _OnCallNext. An answer given within that
    // event would otherwise be wiped out, and a second press would open another door.
    _IsApiFinish = false;
    _CanOpenDoor = false;
    if (_doorAudio) _doorAudio->Play();
    StartCoroutine(_OpenDoor());
}

platform::Routine ReverAdevu_BonusPlayer::_OpenDoor() {
    _OnCallNext.Invoke(Bonus());
    const double until = platform::Time::time() + _AnswerWaitLimit;
    while (!_IsApiFinish && platform::Time::time() < until) co_await platform::NextFrame{};
    // The response is fetched again after the wait, so the reveal uses the one the proxy holds
    // now.
    BonusResponse bonus = Bonus();
    if (!_IsApiFinish || !bonus) {
        EndEarly("no answer to the pick");
        co_return;
    }
    _OnOpenDoor.Invoke();
    const int32_t s = Revealed(*bonus);
    const int32_t state = bonus->BonusChooseData.State;
    int32_t f = CheckFloor(state);
    // State 7 would point to the top floor even when a lower door closed the bonus, so the floor
    // comes from the step kept at the init. A floorIndex of 2 gives step 3 and floor 1; after a
    // reconnect floorIndex 3 gives floor 1 directly.
    if (s == kReverAdevuCloseSymbol && state == kReverAdevuTopStep)
        f = _IsReconnect ? CheckFloor(floorIndex) : CheckFloor(floorIndex + 1);
    if (static_cast<size_t>(f) >= _Door.size()) {
        EndEarly("no doors on floor " + std::to_string(f));
        co_return;
    }
    // The revealed symbol leaves the list first, so the other doors draw from the rest: on floor 0
    // a result of 2 leaves {0, 1, 3, 4}.
    if (auto it = std::find(symbolID.begin(), symbolID.end(), s); it != symbolID.end()) symbolID.erase(it);
    const auto& buttons = _Door[static_cast<size_t>(f)]._button;
    for (size_t d = 0; d < buttons.size(); ++d) {
        if (!buttons[d]) continue;
        if (static_cast<int32_t>(d) == _buttonIndex) {
            buttons[d]->SetTrigger("Select");
            selectDoor = buttons[d]->sceneObject();
        } else {
            buttons[d]->SetTrigger("NoSelect");
            // SetNoSelectSymbol spawns its effect at noSelectDoor, so the door has to be set
            // before the call.
            noSelectDoor = buttons[d]->sceneObject();
            SetNoSelectSymbol(f);
        }
    }
    StartCoroutine(SetSymbol(f));
}

Effect* ReverAdevu_BonusPlayer::Spawn(const std::string& name, platform::Transform* parent, platform::SceneObject* at) {
    // Null is an ordinary result that callers check. The effect comes back unplayed, which leaves
    // time to add listeners before Play.
    if (name.empty() || !EffectPool::IsExist() || !at) return nullptr;
    Effect* e = EffectPool::Instance()->GetEffect(name, at->transform(), parent);
    if (e) e->setDelaySecend(_DespawnDelayTime);
    return e;
}

void ReverAdevu_BonusPlayer::SetNoSelectSymbol(int32_t floor) {
    // a floor with more doors than symbols left leaves the rest shut
    if (symbolID.empty()) return;
    const size_t drawn = static_cast<size_t>(random_.Range(0, static_cast<int32_t>(symbolID.size())));
    const int32_t symbol = symbolID[drawn];
    symbolID.erase(symbolID.begin() + static_cast<std::ptrdiff_t>(drawn));
    const ReverAdevu_SymbolIdentity* id = Identity(symbol);
    if (!id) return;  // a symbol without an identity shows nothing
    Effect* e = Spawn(floor == kTopFloor ? id->_TopFloorLoseEffect : id->_BlackEffect,
                      _EffectRoot ? _EffectRoot.get() : nullptr, noSelectDoor.get());
    if (!e) return;
    effect = e;
    // SetSymbol waits until this count is back to 0. It is raised before Play, so an effect that
    // stops at once is still counted correctly.
    ++_effectCount;
    platform::Ref<ReverAdevu_BonusPlayer> self = this;
    e->OnStop().AddListener([self] {
        // The floor of 0 matters when SetSymbol has given up waiting and cleared the count: an
        // effect that stops later would push it below.
        if (self) self->_effectCount = std::max(0, self->_effectCount - 1);
    });
    e->Play();
}

platform::Routine ReverAdevu_BonusPlayer::SetSymbol(int32_t f) {
    BonusResponse bonus = Bonus();
    if (!bonus) co_return;
    const int32_t s = Revealed(*bonus);
    const ReverAdevu_SymbolIdentity* id = Identity(s);
    platform::Ref<ReverAdevu_BonusPlayer> self = this;
    auto stopOnEnd = [self, bonus](Effect* e) {
        if (!e) return;
        e->OnAnimationEnd().AddListener([self, bonus] {
            if (self) self->_OnStop.Invoke(bonus);
        });
    };
    platform::Transform* root = _EffectRoot ? _EffectRoot.get() : nullptr;
    bool ownStop = false;  // _OnStop comes from an effect's end or the doors' closing
    // A win on floors 0 to 2 is the one case here whose effect is counted and waited for. The
    // other two branches get their _OnStop from an animation's end or from _CloseDoorAni.
    if (s != kReverAdevuCloseSymbol && f <= 2) {
        if (Effect* e = id ? Spawn(id->_WinEffect, root, selectDoor.get()) : nullptr) {
            ++_effectCount;
            e->OnStop().AddListener([self] {
                if (self) self->_effectCount = std::max(0, self->_effectCount - 1);
            });
            e->Play();
        }
    } else if (s == 0 && f == kTopFloor) {
        ownStop = true;
        Effect* win = id ? Spawn(id->_TopFloorWinEffect, root, selectDoor.get()) : nullptr;
        Effect* special =
            id ? Spawn(id->_SpecialEffect, _SpecialEffectRoot ? _SpecialEffectRoot.get() : nullptr, selectDoor.get())
               : nullptr;
        stopOnEnd(win);
        stopOnEnd(special);
        if (win) win->Play();
        if (special) special->Play();
        // With neither effect there is no animation end to wait for, so the pick is ended here.
        if (!win && !special) _OnStop.Invoke(bonus);
    } else {
        ownStop = true;
        Effect* e = id ? Spawn(id->_TopFloorWinEffect, root, selectDoor.get()) : nullptr;
        stopOnEnd(e);
        if (e) e->Play();
        StartCoroutine(_CloseDoorAni(f));
    }
    if (s >= 0 && static_cast<size_t>(s) < _symbolWinLight.size() && _symbolWinLight[static_cast<size_t>(s)])
        _symbolWinLight[static_cast<size_t>(s)]->setEnabled(true);
    if (_ScoreRoot && selectDoor) _ScoreRoot->setPosition(selectDoor->transform()->position());
    const double win = static_cast<double>(bonus->BonusChooseData.Win);
    // The event comes before the win is added, so a listener that reads TotalScore still finds the
    // sum without it.
    _OnWinPrize.Invoke(win);
    AnswerValue::Add<double>(bonus->TotalScore, win, "a round's win");
    const double until = platform::Time::time() + _EffectWaitLimit;
    while (_effectCount > 0 && platform::Time::time() < until) co_await platform::NextFrame{};
    // Clearing the count keeps an effect that outlasted the limit from holding up the next pick.
    _effectCount = 0;
    if (f <= 2 && s >= 0 && s <= 3) {
        _OnStop.Invoke(bonus);
        // From here on steps are counted as after Init, with one added for the coming pick. The
        // flag is cleared after _OnStop, so listeners still see it set for the resumed pick.
        _IsReconnect = false;
    } else if (!ownStop) {
        // a symbol outside the table: the pick ends here
        _OnStop.Invoke(bonus);
    }
}

platform::Routine ReverAdevu_BonusPlayer::_CloseDoorAni(int32_t floor) {
    co_await platform::WaitForSeconds{kReverAdevuCloseDelay};
    if (static_cast<size_t>(floor) < _Door.size())
        for (auto& b : _Door[static_cast<size_t>(floor)]._button)
            if (b) b->setEnabled(false);
    // The broadcast stops effects under the root before _OnStop reports the end.
    if (_EffectRoot) _EffectRoot->sceneObject()->BroadcastMessage("Stop", {}, false);
    _OnStop.Invoke(Bonus());
}

// ---- tester hooks ----

void ReverAdevu_BonusPlayer::CallDllCheat(BonusResponse response) {
    if (_UseCheat && response) {
        auto& d = response->BonusChooseData;
        d.Id = 0;
        d.Win = 1000;
        d.TotalWin = 1000;
        d.Exit = 1;
        d.State = dllstate;
        // The pick made at dllstate 6 is the last, as its Next is 0.
        d.Next = dllstate == 6 ? 0 : 1;
    }
    // The counter advances on each call, even with the cheat off or a null response.
    ++dllstate;
}

void ReverAdevu_BonusPlayer::PlayTestData() {
    InitState(random_.Range(1, 7));
}

// ---- ReverAdevu_BonusNextPlayer ----

void ReverAdevu_BonusNextPlayer::Play(BonusResponse response) {
    if (!response) return;
    const ChooseResult& d = response->BonusChooseData;
    // A Next below 1 ends the bonus. The "End" animation is kept for symbol 0 at step 7; other
    // endings raise only _OnFinish.
    if (d.Next < 1) {
        _OnFinish.Invoke(response);
        const int32_t symbol = isIdOrResult ? d.Id : d.Result;
        if (d.State == kReverAdevuTopStep && symbol == 0 && _sceneAni) _sceneAni->SetTrigger("End");
        return;
    }
    _OnNext.Invoke(response);
    StartCoroutine(NextRoutine(std::move(response)));
}

platform::Routine ReverAdevu_BonusNextPlayer::NextRoutine(BonusResponse response) {
    const int32_t state = response->BonusChooseData.State;
    // States 3 to 6 become 1 to 4 for the animator; other states leave the integer as it was.
    if (state >= 3 && state <= 6 && _sceneAni) _sceneAni->SetInteger("Int", state - 2);
    co_await platform::WaitForSeconds{_DelayTime};
    // Resetting after the delay drops a "Next" trigger not yet consumed, which could otherwise
    // fire a later transition.
    if (_sceneAni) _sceneAni->ResetTrigger("Next");
}

// ---- ReverAdevu_BonusGameInit ----

void ReverAdevu_BonusGameInit::Init(std::shared_ptr<SlotModule_BonusResponse>) {
    if (!GameProxy::IsExist()) return;
    // The amounts come from the proxy, not from the argument, and a missing spin counts as 0.
    const auto& spin = GameProxy::Instance()->SlotModule_Response();
    const auto& bonus = GameProxy::Instance()->SlotModule_BonusGameResponse();
    const double bet = spin ? spin->Bet : 0;
    if (std::optional<std::string> shown = TitleAmount(bet)) _OnBetText.Invoke(*shown);
    {
        // a sum that does not fit shows the total held
        const double held =
            spin ? AnswerValue::Sum(spin->TotalScore, spin->CurrentScore).value_or(spin->TotalScore) : 0;
        // With TotalScore 100, CurrentScore 20 and a bonus total of 30, held is 120 and the text
        // gets 150.
        _OnTotalText.Invoke(AnswerValue::Sum(held, bonus ? bonus->TotalScore : 0.0).value_or(held));
    }
}

// ---- ReverAdevu_BonusFeatureGameFinish ----

void ReverAdevu_BonusFeatureGameFinish::DespawnTotalWinText() {
    StartCoroutine(Finish());
}

platform::Routine ReverAdevu_BonusFeatureGameFinish::Finish() {
    const auto bonus = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr;
    const int32_t state = bonus ? bonus->BonusChooseData.State : 0;
    // A missing response counts as state 0 and takes the first delay. State 7 takes neither and
    // finishes at once.
    if (state < 6)
        co_await platform::WaitForSeconds{_FaHaiDelayTime};
    else if (state == 6)
        co_await platform::WaitForSeconds{_XuXianDelayTime};
    _OnFinish.Invoke();
}

}  // namespace SlotModule
