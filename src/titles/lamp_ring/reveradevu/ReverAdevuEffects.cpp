/*
 * Runs the title's count-down, prize and hit effects, scene-change choice and symbol change as
 * components started by a call and reporting through events. Work that lasts longer than a frame
 * goes to a coroutine; the count-down's stop and pass calls merely change _time and IsPass, which
 * that coroutine reads later. Prizes and symbol changes are written into the shared game responses
 * before the event goes out, so listeners see the changed data. Where the pool, proxy or machine
 * does not exist, that part is left out and the events are still raised.
 */
#include "titles/lamp_ring/reveradevu/ReverAdevuEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

namespace {

// Must stay equal to the default of _format in the header, as Display compares the whole string.
// Otherwise 65 seconds would take the one-value branch and show as "65:{1:D2}:{2:D2}".
constexpr const char* kReverAdevuDefaultFormat = "{0:D2}:{1:D2}:{2:D2}";
constexpr float kReverAdevuGlideDrop = 40.0f;

}  // namespace

// ---- ReverAdevu_CountDownTimer ----

std::string ReverAdevu_CountDownTimer::Display(const std::string& format, int32_t remaining) {
    char text[32];
    if (format == kReverAdevuDefaultFormat) {
        // 3725 seconds give 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, shown as
        // "01:02:05".
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", remaining / 3600, remaining / 60 % 60, remaining % 60);
        return text;
    }
    // one value: the remaining seconds in place of "{0}" or "{0:D2}"
    std::string out = format;
    for (const char* token : {"{0:D2}", "{0}"}) {
        const size_t at = out.find(token);
        if (at == std::string::npos) continue;
        // Index 3 is 'D' in the longer token and the terminating zero in "{0}", so 7 becomes "07"
        // or "7". Only the first token found is replaced.
        std::snprintf(text, sizeof text, token[3] == 'D' ? "%02d" : "%d", remaining);
        out.replace(at, std::char_traits<char>::length(token), text);
        return out;
    }
    return std::to_string(remaining);
}

void ReverAdevu_CountDownTimer::Play() {
    // handle_ marks a count in progress, so a second Play neither restarts it nor raises _OnPlay
    // again. A start value of zero or less raises no event at all.
    if (handle_ || _countDownTime <= 0) return;
    IsPass = false;
    handle_ = true;
    count_ = StartCoroutine(_Play());
}

platform::Routine ReverAdevu_CountDownTimer::_Play() {
    // Raised before _countDownTime is read, so a listener can still change the length of this
    // count.
    _OnPlay.Invoke();
    _time = _countDownTime;
    const double start = platform::Time::unscaledTime();
    int32_t last = 0;
    int32_t previous = 0;
    bool first = true;
    while (true) {
        // Worked out from the start time rather than summed per frame, so slow frames add no
        // drift. _time is read anew each pass, which is how TimerStop and TimerPass cut the count
        // short.
        const int32_t remaining = _time - static_cast<int32_t>(platform::Time::unscaledTime() - start);
        // The end is taken on the frame after the value falls below zero, so 0 stays on display
        // for its full second: a count from 10 ends just after 11 seconds.
        if (!first && previous < 0) {
            handle_ = false;
            if (!IsPass) _OnStop.Invoke();
            co_return;
        }
        first = false;
        if (remaining >= 0) {
            if (_timerText) _timerText->setText(Display(_format, remaining));
            const int32_t sec = remaining % 60;
            if (std::abs(sec - last) >= 1) {
                _OnTimer.Invoke();
                last = sec < last ? 0 : sec;
            }
        }
        previous = remaining;
        co_await platform::NextFrame{};
    }
}

void ReverAdevu_CountDownTimer::TimerStop() {
    // The coroutine ends itself: 4 seconds in, the next value is 0 - 4 = -4 and the frame after
    // that finishes. _OnStop is still raised unless IsPass is set.
    _time = 0;
    if (_timerText && _timerText->transform()->parent())
        _timerText->transform()->parent()->sceneObject()->SetActive(false);
}

void ReverAdevu_CountDownTimer::TimerPass() {
    _time = 0;
    // Keeps _OnStop from being raised at the end; in the scene that event opens a random door,
    // which must not follow a tap.
    IsPass = true;
}

void ReverAdevu_CountDownTimer::TimerKill() {
    if (!handle_) return;
    // The stopped coroutine never reaches its own end, so handle_ is cleared here and no _OnStop
    // follows.
    StopCoroutine(count_);
    handle_ = false;
    _time = 0;
    IsPass = true;
}

void ReverAdevu_CountDownTimer::TimeReset(int32_t sec) {
    handle_ = false;
    _countDownTime = sec;
}

void ReverAdevu_CountDownTimer::TimeStart() {
    // Play would return at once if handle_ were still set. A running count has to be ended with
    // TimerKill beforehand, as the scene does, because TimerKill does nothing once handle_ is
    // false.
    handle_ = false;
    Play();
}

// ---- ReverAdevu_BonusDynamicEffectPlayer ----

DynamicEffect* ReverAdevu_BonusDynamicEffectPlayer::GetEffect(const std::string& effectName,
                                                              platform::Transform* transform, bool attachChild) {
    if (!EffectPool::IsExist() || effectName.empty()) return nullptr;
    Effect* e = attachChild ? EffectPool::Instance()->GetEffect(effectName, {0, 0, 0}, {}, transform)
                            : EffectPool::Instance()->GetEffect(effectName, transform, nullptr);
    if (e && attachChild) e->transform()->setLocalPosition({0, 0, 0});
    // Null also when the pooled effect is of another type, so callers must check the result.
    return dynamic_cast<DynamicEffect*>(e);
}

void ReverAdevu_BonusDynamicEffectPlayer::Play(double value) {
    DynamicEffect* e = GetEffect(_EffectName, _transform ? _transform.get() : transform(), _AttachChild);
    if (e) e->setBoost(_Speed);
    if (GameProxy::IsExist())
        if (const auto& bonus = GameProxy::Instance()->SlotModule_BonusGameResponse())
            // the round's win counts in whole units; one that is not finite adds nothing
            if (std::isfinite(value))
                AnswerValue::Add<double>(bonus->CurrentScore, std::nearbyint(value), "a round's win");
    // Listeners get the value unrounded, and get it even when no effect was found.
    _Play.Invoke(value);
    if (!e) return;
    e->Play(value);
    // Done after e->Play because the scene's _OnDouble listener enables the number and disables
    // the zero text, the opposite of what a prize of 0 needs.
    if (value == 0) {
        if (auto* own = e->GetComponent<platform::Text>()) own->setEnabled(false);
        if (e->sceneObject()->childCount() > 0)
            if (auto* zero = e->sceneObject()->child(0)->GetComponent<platform::Text>()) zero->setEnabled(true);
    }
}

// ---- ReverAdevu_BonusEffectStop ----

void ReverAdevu_BonusEffectStop::PlayEffectStop() {
    if (!dynamicEffect || sceneObject()->childCount() == 0) return;
    auto* zero = sceneObject()->child(0)->GetComponent<platform::Text>();
    // An enabled text on the first child is the mark ReverAdevu_BonusDynamicEffectPlayer::Play
    // leaves for a prize of 0; for other prizes nothing is stopped here.
    if (zero && zero->enabled()) dynamicEffect->Stop();
}

// ---- ReverAdevu_BonusSpecialEffect ----

void ReverAdevu_BonusSpecialEffect::Play(Effect* effect) {
    if (!effect) return;
    _SpecialEffect = effect->sceneObject();
    // The coroutine gets its own reference, so a later Play that replaces _SpecialEffect does not
    // redirect a glide already under way.
    StartCoroutine(_Play(_SpecialEffect));
}

platform::Routine ReverAdevu_BonusSpecialEffect::_Play(platform::Ref<platform::SceneObject> effect) {
    co_await platform::WaitForSeconds{_DelayTime};
    auto* moved = effect ? platform::EnsureRectTransform(*effect) : nullptr;
    auto* target = _SpecialEffectRoot ? platform::EnsureRectTransform(*_SpecialEffectRoot) : nullptr;
    if (moved && target) {
        auto p = moved->anchoredPosition();
        moved->setAnchoredPosition({p.x, p.y - kReverAdevuGlideDrop});
        target->setAnchoredPosition({0, 0});
        float elapsed = 0;
        // The share of the remaining gap covered each frame: at 0.2 a gap of 100 shrinks to 80,
        // 64, then 51.2. The clamp prevents overshooting, and since the gap may never close fully,
        // the loop ends by time.
        const float step = std::clamp(_Speed, 0.0f, 1.0f);
        while (elapsed < _RunEffectTime && effect) {
            elapsed += platform::Time::deltaTime();
            const auto at = moved->anchoredPosition();
            const auto to = target->anchoredPosition();
            moved->setAnchoredPosition({at.x + (to.x - at.x) * step, at.y + (to.y - at.y) * step});
            co_await platform::NextFrame{};
        }
    }
    _SpecialEffect = nullptr;
}

// ---- ReverAdevuFeatureGameTrigger ----

void ReverAdevuFeatureGameTrigger::ShowChangeSceneEffect() {
    const auto spin = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    // Without a spin the list is empty, so the range check below fails and the free-game effect is
    // chosen. The reference keeps the temporary list alive.
    const auto& results = spin ? spin->FeatureGameResult : std::vector<SlotModule_FeatureGameResult>{};
    const int32_t at = spin ? spin->FeatureGameResultIndex : 0;
    const bool bonus =
        at >= 0 && static_cast<size_t>(at) < results.size() && results[static_cast<size_t>(at)].FeatureID > 1;
    (bonus ? _ShowBonusGameChangeEffect : _ShowFreeGameChangeEffect).Invoke();
}

// ---- ReverAdevu_KindOfKindPlayAudio ----

void ReverAdevu_KindOfKindPlayAudio::Play(Response response) {
    const int32_t kind = response ? response->KindOfKindResult.KindID : 0;
    // A missing response counts as kind 0. Either OnPass is raised at once, or OnStart and later
    // OnStop, never both ways.
    if (kind < 1 || kind > 254) {
        OnPass.Invoke(response);
        return;
    }
    routine_ = StartCoroutine(HitEffects(std::move(response)));
}

Effect* ReverAdevu_KindOfKindPlayAudio::PlayEffect(SlotModule_Symbol* symbol) {
    if (!symbol || !EffectPool::IsExist()) return nullptr;
    if (_EffectRoot)
        return EffectPool::Instance()->GetEffect(symbol->HitEffectName(), symbol->transform(), _EffectRoot.get());
    Effect* e = EffectPool::Instance()->GetEffect(symbol->HitEffectName(), {0, 0, 0}, {}, symbol->transform());
    if (e) e->transform()->setLocalPosition({0, 0, 0});
    return e;
}

platform::Routine ReverAdevu_KindOfKindPlayAudio::HitEffects(Response response) {
    OnStart.Invoke(response);
    // Shared with the listeners, so an effect that stops after the wait has given up still finds
    // the counter alive.
    auto count = std::make_shared<int32_t>(0);
    if (SlotsMachine::IsExist())
        for (SlotModule_Symbol* symbol : SlotsMachine::Instance()->SlotModule_GetWindowSymbols()) {
            Effect* e = PlayEffect(symbol);
            if (!e) continue;
            // Counted and listened to before Play, so an effect that stops during Play is not left
            // waiting until the limit.
            ++*count;
            e->OnStop().AddListener([count] { *count = std::max(0, *count - 1); });
            e->setDelaySecend(_DespawnDelayTime);
            e->Play();
        }
    // With no effects the count is already 0 and OnStop follows without waiting a frame.
    const double until = platform::Time::time() + _EffectWaitLimit;
    while (*count > 0 && platform::Time::time() < until) co_await platform::NextFrame{};
    OnStop.Invoke(response);
}

void ReverAdevu_KindOfKindPlayAudio::CheckReelAudioEnable(bool check) {
    if (!SlotsMachine::IsExist()) return;
    for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels)
        if (reel)
            if (auto* a = reel->GetComponent<platform::AudioSource>()) a->setEnabled(check);
}

// ---- ReverAdevu_ResetRank ----

void ReverAdevu_ResetRank::Play() {
    const auto free = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_FreeGameResponse() : nullptr;
    const SCRIPT_DATA_ST* entry = free ? free->GetCurSCRIPT_DATA_ST() : nullptr;
    if (entry && entry->scheme) {
        auto& window = free->WindowSymbolAndAttachementRanks;
        // The two lists may differ in length; only cells present in both are changed. A cell's
        // value is a set of flags, hence the bit test instead of a comparison.
        for (size_t j = 0; j < entry->scheme->size() && j < window.size(); ++j)
            if ((*entry->scheme)[j] & static_cast<int32_t>(Scheme::Symbol_Change))
                window[j].Rank = SlotModule_SymbolRank::WildAll;
    }
    // Raised even without a free-game response, then with null, so listeners must allow for that.
    _OnStop.Invoke(free);
}

}  // namespace SlotModule
