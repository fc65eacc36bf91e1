/*
 * Plays a slot title's jackpot and hint shows and the effects on its cells. The two players share
 * one pattern: Play either raises _OnPass at once or starts a routine that raises _wait, fires
 * events, waits for EndWait or a deadline, and ends with _OnStop, so a chain joined to both events
 * goes on either way. The jackpot is read from an answer by CheckGsJP before Play uses it. The
 * cell components work from the symbol's current rank: the stop stores the count, the hint
 * effect's end starts the loop, and the loop is held until it is despawned.
 */
#include "titles/big_reels/vudozivezovu/VudoziVezovu.h"

#include <optional>

#include "foundation/assets/TextFormator.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

namespace {

constexpr int32_t kVudoziVezovuNoPos = 255;

// A number of a JSON object's key; −1 when missing, null, of no number kind or past what T holds (the
// last two logged).
template <class T>
T VudoziVezovuRead(const platform::Json& object, std::string_view key, const char* who) {
    if (const std::optional<T> value = AnswerValue::Read<T>(object, key)) return *value;
    if (AnswerValue::Has(object, key))
        Debug::LogError(std::string(who) + ": \"" + std::string(key) + "\" holds no number that fits");
    return T(-1);
}

// Whether a routine's bounded wait has reached its deadline (an effect or a release that never came).
bool VudoziVezovuPast(double deadline) {
    return platform::Time::time() >= deadline;
}

}  // namespace

int32_t VudoziVezovuSpInt(const SlotSpDictionary& sp, const std::string& key) {
    const auto it = sp.find(key);
    if (it == sp.end()) return -1;
    // The value is wrapped in an object with one key so that the range and kind checks of
    // VudoziVezovuRead serve here too.
    return VudoziVezovuRead<int32_t>(platform::Json{{key, it->second}}, key, "VudoziVezovu");
}

// ---- the Mari jackpot ----

void VudoziVezovu_MariJackpotPlayer::Awake() {
    // A parameter set is kept; the engine's own is taken only when none has been given yet.
    if (!_slotsMachineParameter && RandEngineProxy::IsExist())
        _slotsMachineParameter = RandEngineProxy::Instance()->_SlotModule_SlotsMachineParameter;
}

void VudoziVezovu_MariJackpotPlayer::CheckGsJP(const platform::Json& spinData) {
    const platform::Json* read = &spinData;
    if (spinData.is_object()) {
        const auto it = spinData.find("spinData");
        if (it != spinData.end()) {
            // an answer whose "spinData" is no object holds no jackpot
            if (!it->is_object()) {
                // Both fields are reset, not left alone, so a jackpot from an earlier answer
                // cannot be paid on the strength of this one.
                _jPType = -1;
                _jPScore = -1;
                return;
            }
            read = &*it;
        }
    }
    // Each answer overwrites the pair, so an answer without the keys also clears a jackpot that
    // has not been played yet.
    _jPType = VudoziVezovuRead<int32_t>(*read, "gsPrizeType", "VudoziVezovu_MariJackpotPlayer");
    _jPScore = VudoziVezovuRead<double>(*read, "gsWin", "VudoziVezovu_MariJackpotPlayer");
    // The event carries the amount, not the type.
    if (_jPScore > 0) _OnJPType.Invoke(_jPScore);
}

void VudoziVezovu_MariJackpotPlayer::Play(std::shared_ptr<SlotModule_BonusResponse> response) {
    // Type and amount must both be positive. A call during a running show passes as well, so the
    // round that made it is not held up.
    if (!(_jPType > 0 && _jPScore > 0) || running_.isRunning()) {
        _OnPass.Invoke(response);
        return;
    }
    running_ = StartCoroutine(JackpotRoutine(std::move(response)));
}

Effect* VudoziVezovu_MariJackpotPlayer::PlayPass(const WheelResult& result,
                                                 const std::vector<SlotModule_Symbol*>& window, int32_t round) {
    // Only the last started effect is returned, and the routine waits for that one alone.
    Effect* last = nullptr;
    for (int32_t p : result.InnerPos) {
        // The filler value is skipped silently, while another position outside the lists is logged
        // as an error.
        if (p == kVudoziVezovuNoPos) continue;
        const auto at = static_cast<size_t>(p);
        if (p < 0 || at >= result.InnerObj.size() || at >= window.size() || !window[at]) {
            Debug::LogError("VudoziVezovu_MariJackpotPlayer: inner position " + std::to_string(p) + " names no cell");
            continue;
        }
        const SlotModule_SymbolIdentity* identity = nullptr;
        // The search has no early exit, so with two identities of one rank the later one gives the
        // effect name.
        if (_slotsMachineParameter)
            for (const auto& id : _slotsMachineParameter->SymbolIdentities())
                if (id.Rank() == result.InnerObj[at]) identity = &id;
        if (!identity || !EffectPool::IsExist()) {
            Debug::LogError("VudoziVezovu_MariJackpotPlayer: no win effect for rank " +
                            std::to_string(static_cast<int32_t>(result.InnerObj[at])));
            continue;
        }
        platform::Transform* parent = _EffectRoot ? _EffectRoot.get() : sceneObject()->transform();
        Effect* effect = EffectPool::Instance()->GetEffect(identity->WinEffectName(), window[at]->transform(), parent);
        if (!effect) continue;  // the pool has logged the name
        // The last pass gets no delay: with _PlayEffectTime 2 and _DelayTime 0.2, round 0 is given
        // 0.2 and round 1 is given 0.
        effect->setDelaySecend(round + 1 == _PlayEffectTime ? 0.0f : _DelayTime);
        effect->Play();
        last = effect;
    }
    return last;
}

platform::Routine VudoziVezovu_MariJackpotPlayer::JackpotRoutine(std::shared_ptr<SlotModule_BonusResponse> response) {
    // Raised before _OnPlay, so that a listener may call EndWait at any time from here on without
    // its release being overwritten.
    _wait = true;
    _OnPlay.Invoke(response);
    const WheelResult result = response ? response->WheelResultData : WheelResult{};
    std::vector<SlotModule_Symbol*> window;
    // Null references are pushed too, because the inner positions index this list; PlayPass
    // rejects the null entries itself.
    for (const auto& s : _windowSymbols) window.push_back(s.get());
    if (window.empty() && SlotsMachine::IsExist()) window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    for (int32_t r = 0; r < _PlayEffectTime; ++r) {
        Effect* last = PlayPass(result, window, r);
        if (!last) continue;  // a pass that spawns nothing has nothing to wait for
        // The flag is shared with the listener, so an effect that stops after the deadline still
        // writes to live memory.
        auto done = std::make_shared<bool>(false);
        // Effects are pooled, so an instance may still carry the listener of an earlier pass.
        last->OnStop().RemoveAllListeners();
        last->OnStop().AddListener([done] { *done = true; });
        // The deadline is an absolute time: a wait that starts at 12 with _MaxWaitSeconds 10 gives
        // up at 22.
        const double deadline = platform::Time::time() + _MaxWaitSeconds;
        co_await platform::WaitUntil{[done, deadline] { return *done || VudoziVezovuPast(deadline); }};
        if (!*done) Debug::LogError("VudoziVezovu_MariJackpotPlayer: pass " + std::to_string(r) + " never ended");
    }
    // Read once into a local, so the amount shown by _OnEffectStop and the amount booked below
    // agree even if CheckGsJP replaces _jPScore during the waits.
    const double score = _jPScore;
    // Without this flag _OnEffectStop is not raised, so a scene that calls EndWait from that event
    // would leave the wait below to run to its deadline.
    if (_specailEffect) {
        _OnEffectStop.Invoke(score);
        co_await platform::WaitForSeconds{_SpecialDelayTime};
    }
    const double deadline = platform::Time::time() + _MaxWaitSeconds;
    co_await platform::WaitUntil{[this, deadline] { return !_wait || VudoziVezovuPast(deadline); }};
    if (_wait) Debug::LogError("VudoziVezovu_MariJackpotPlayer: the scene never released the jackpot show");
    _wait = false;
    // booked once: the answer's jackpot is forgotten as it is added
    if (response) response->CurrentScore += score;
    _jPType = -1;
    _jPScore = -1;
    // The handle is cleared before _OnStop, so that a listener which calls Play again is not
    // turned away as still running.
    running_ = {};
    _OnStop.Invoke(response);
}

// ---- the hint object ----

void VudoziVezovu_SpPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    // The current entry's data goes before the response's own. A null response leaves sp null and
    // passes.
    const SCRIPT_DATA_ST* entry = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    const SlotSpDictionary* sp = entry ? &entry->sp : response ? &response->sp : nullptr;
    if (!sp || VudoziVezovuSpInt(*sp, "hint") != 1 || running_.isRunning()) {
        _OnPass.Invoke(response);
        return;
    }
    running_ = StartCoroutine(HintRoutine(std::move(response)));
}

platform::Routine VudoziVezovu_SpPlayer::HintRoutine(std::shared_ptr<SlotModule_SlotsResponse> response) {
    _wait = true;
    _OnPlay.Invoke(response);
    // The response needs no null check here, since Play passes a null one on without starting the
    // routine.
    const SCRIPT_DATA_ST* entry = response->GetCurSCRIPT_DATA_ST();
    _OnObj.Invoke(VudoziVezovuSpInt(entry ? entry->sp : response->sp, "obj"));
    const double deadline = platform::Time::time() + _MaxWaitSeconds;
    co_await platform::WaitUntil{[this, deadline] { return !_wait || VudoziVezovuPast(deadline); }};
    if (_wait) Debug::LogError("VudoziVezovu_SpPlayer: the scene never released the hint");
    _wait = false;
    running_ = {};
    _OnStop.Invoke(response);
}

// ---- the free-game count on a bonus symbol ----

int32_t VudoziVezovu_ReelBonusController::TimesOf(const SlotModule_SlotsResponse* response) {
    if (!response || response->SCRIPT_DATA_ST.empty()) return 1;
    const auto& features = response->SCRIPT_DATA_ST.front().prize.featureGame;
    if (!features || features->empty()) return 1;
    return features->front().times;
}

bool VudoziVezovu_ReelBonusController::HoldsTarget() const {
    // The rank is read live at each call, so effects requested after the symbol has changed are
    // refused.
    return _reelSymbol && _reelSymbol->Rank() == _targetSymbol;
}

void VudoziVezovu_ReelBonusController::CheckSymbol() {
    if (_reelSymbol) SpinStopBonus(_reelSymbol->Rank());
}

void VudoziVezovu_ReelBonusController::ShowTimes() {
    for (const auto& text : {_symbolTimesText, _symbolTimesDarkText})
        if (text) text->setText(std::to_string(_times));
}

void VudoziVezovu_ReelBonusController::SpinStopBonus(SlotModule_SymbolRank symbol) {
    if (symbol != _targetSymbol) {
        if (_reelSymbolObject) _reelSymbolObject->SetActive(false);
        return;
    }
    const auto& response = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    // _times has to be stored before ShowTimes and before a later Hint, Loop or Win, because Spawn
    // writes the stored count into the effect.
    _times = TimesOf(response.get());
    ShowTimes();
    if (_reelSymbolObject) _reelSymbolObject->SetActive(true);
}

// The dark count stands in the lit one's place: one of the two shows (drawn together they ran over each
// other).
void VudoziVezovu_ReelBonusController::Dark() {
    if (_symbolTimesDarkText) _symbolTimesDarkText->sceneObject()->SetActive(true);
    // The lit count is hidden only when a dark one can replace it; a plate without a dark text
    // keeps its number.
    if (_symbolTimesText && _symbolTimesDarkText) _symbolTimesText->sceneObject()->SetActive(false);
    if (auto* image = GetComponent<platform::Image>()) image->setSprite(_darkImage);
}

void VudoziVezovu_ReelBonusController::White() {
    if (_symbolTimesDarkText) _symbolTimesDarkText->sceneObject()->SetActive(false);
    if (_symbolTimesText) _symbolTimesText->sceneObject()->SetActive(true);
    if (auto* image = GetComponent<platform::Image>()) image->setSprite(_normalImage);
}

Effect* VudoziVezovu_ReelBonusController::Spawn(const std::string& name, platform::Transform* parent) {
    // An empty name means that no effect is wanted. The effect is returned unstarted, which lets
    // the caller attach listeners before Play.
    if (name.empty() || !EffectPool::IsExist() || !_reelSymbol) return nullptr;
    Effect* effect =
        EffectPool::Instance()->GetEffect(name, _reelSymbol->transform(), parent ? parent : sceneObject()->transform());
    if (!effect) return nullptr;
    if (auto* number = effect->GetComponentInChildren<TextFormator>(true)) number->Int(_times);
    return effect;
}

void VudoziVezovu_ReelBonusController::Hint() {
    if (!HoldsTarget()) return;
    Effect* effect = Spawn(_timesBonusHintEffectName, _hintEffectRoot.get());
    if (!effect) return;
    platform::Ref<VudoziVezovu_ReelBonusController> self = this;
    // Without this a reused instance would also call Loop on the controller that showed it before.
    effect->OnStop().RemoveAllListeners();
    effect->OnStop().AddListener([self] {
        if (self) self->Loop();
    });
    effect->Play();
}

void VudoziVezovu_ReelBonusController::Loop() {
    // Checked again because the hint may end after the reel has begun another turn. An early
    // return leaves a loop already showing in place; DespawnLoopEffect is what removes it.
    if (!HoldsTarget() || (_reel && _reel->IsSpin())) return;
    DespawnLoopEffect();
    Effect* effect = Spawn(_timesBonusLoopEffectName, _effectRoot.get());
    if (!effect) return;
    _loopEffect = effect;
    effect->Play();
    _OnStartLoop.Invoke();
}

void VudoziVezovu_ReelBonusController::DespawnLoopEffect() {
    if (!_loopEffect) return;
    Effect* effect = _loopEffect.get();
    // Cleared before Despawn, so a nested call finds nothing and _OnEndLoop is raised once for
    // each _OnStartLoop.
    _loopEffect = nullptr;
    effect->Despawn();
    _OnEndLoop.Invoke();
}

void VudoziVezovu_ReelBonusController::Win() {
    if (!HoldsTarget()) return;
    // The win effect is not kept, so nothing here can take it back; it has to end by itself.
    if (Effect* effect = Spawn(_timesBonusWinEffectName, _winEffectRoot.get())) effect->Play();
}

// ---- the loop on a symbol ----

void VudoziVezovu_BonusLoopEffect::ShowLoop() {
    // When the rank differs or the reel turns, this returns before DespawnEffect, so the owner
    // must call DespawnEffect at the start of a turn.
    if (!_symbol || _symbol->Rank() != _targetRank || (_reel && _reel->IsSpin())) return;
    DespawnEffect();
    if (_effectName.empty() || !EffectPool::IsExist()) return;
    Effect* effect = EffectPool::Instance()->GetEffect(_effectName, _symbol->transform(),
                                                       _effectRoot ? _effectRoot.get() : sceneObject()->transform());
    if (!effect) return;
    _effect = effect;
    effect->Play();
    _OnStartLoop.Invoke();
}

void VudoziVezovu_BonusLoopEffect::DespawnEffect() {
    if (!_effect) return;
    Effect* effect = _effect.get();
    // The same order as in DespawnLoopEffect, for the same reason.
    _effect = nullptr;
    effect->Despawn();
    _OnEndLoop.Invoke();
}

}  // namespace SlotModule
