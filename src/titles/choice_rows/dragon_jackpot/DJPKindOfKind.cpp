/*
 * Plays an all-plate win in two linked routines. The player's Show runs the cell effects, raises
 * the kind's events and waits on _IsEffectStop, while the control's Show takes a banner from the
 * pool, fills it in and gives it back after a time set by the kind. The control reads GetScore
 * from the player, so the prize has to be summed before the banner starts. It joins the response's
 * CurrentScore only after the player's wait, just before _OnStop.
 */
#include "titles/choice_rows/dragon_jackpot/DJPKindOfKind.h"

#include <cmath>
#include <cstdio>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/SchemeSteps.h"
#include "titles/choice_rows/ChoiceRowsWinSteps.h"
#include "titles/choice_rows/dragon_jackpot/DJPAnimationEffect.h"

std::string DJPPlainNumber(double value) {
    // The bound keeps the value inside the int64_t range before conversion, and NaN and infinities
    // fail the first test. 350 leaves here as "350".
    if (std::isfinite(value) && std::fabs(value) < 9.0e18 && value == std::trunc(value))
        if (const std::optional<int64_t> whole = AnswerValue::Whole(value)) return std::to_string(*whole);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    // Two decimals lose their trailing zeros and then a bare point: 12.5 goes "12.50" to "12.5",
    // and 0.001 goes "0.00" to "0." to "0".
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// ---- DJPKindOfKindPayResultPlayer ----

void DJPKindOfKindPayResultPlayer::Play(Response response) {
    if (!response) return;
    const int32_t kind = response->KindOfKindResult.KindID;
    // Kinds such as 0 and 255 raise _OnPass alone, without _OnStart or _OnStop; a null response
    // raises nothing.
    if (kind < 1 || kind > 254) {
        _OnPass.Invoke(response);
        return;
    }
    // Assigned, not added, so the last round's sum is dropped. A kind prize of 100 with lines of
    // 20 and 5 gives 125.
    GetScore = response->KindOfKindResult.Prize;
    for (const auto& line : response->LinePayResults) AnswerValue::Add<double>(GetScore, line.Prize, "a round's win");
    _OnStart.Invoke(response);
    StartCoroutine(Show(std::move(response)));
}

void DJPKindOfKindPayResultPlayer::PlayKindOfKindEffect(Response response) {
    const int32_t kind = response ? response->KindOfKindResult.KindID : 0;
    if (_PayTableParameter)
        for (const auto& row : _PayTableParameter->KindOfKindTable())
            if (row.KindID == kind) {
                if (!row.ShowText.empty()) _KindStringEvent.Invoke(row.ShowText);
                break;
            }
    Clip clip;
    // This table numbers its kinds one lower than the pay table: kind 4 takes the row whose KindID
    // is 3. A missing row or an empty clip falls back to DefaultClip.
    for (const auto& row : _SymbolAudios)
        if (row.KindID == kind - 1) {
            clip = row.AudioClip;
            break;
        }
    _AudioEvent.Invoke(clip ? clip : DefaultClip);
    _OnKindOfKindEffect.Invoke(response);
}

platform::Routine DJPKindOfKindPayResultPlayer::Show(Response response) {
    // Set before the banner is asked for, so its later StopEffect is not overwritten. Without a
    // banner the flag is already true and the wait below has nothing to wait for.
    _IsEffectStop = !HasKindOfKindEffect;
    for (int32_t round = 0; round < PlayEffectTime; ++round) {
        auto running = std::make_shared<int32_t>(0);
        choice_rows::PlayWindowWinEffects(_EffectRoot.get(), running, _effectDelayTime);
        _OnAudio.Invoke(response);
        co_await choice_rows::WaitEffects(running, _MaxWaitSeconds, "DJPKindOfKindPayResultPlayer");
    }
    if (GetScore > 0) _OnWinPrize.Invoke(GetScore);
    PlayKindOfKindEffect(response);
    _OnEnd.Invoke(response);
    bool gone = false;
    // The default limit of 30 s leaves room for the longest banner, 2.4 + 14.22 = 16.62 s.
    co_await SlotBoundedWait([this] { return _IsEffectStop; }, _MaxWaitSeconds, &gone);
    if (!gone) Debug::LogError("DJPKindOfKindPayResultPlayer: the banner never reported its end");
    _IsEffectStop = true;
    // Booked even when the wait timed out, and before _OnStop so that its listeners find the new
    // total.
    AnswerValue::Add<double>(response->CurrentScore, GetScore, "a round's win");
    _OnStop.Invoke(response);
}

// ---- DJPKindOfKindEffect ----

void DJPKindOfKindEffect::Play() {
    _Skip = false;
    if (_AudioSource) _AudioSource->Play();
}

void DJPKindOfKindEffect::End() {
    if (_AudioSource) _AudioSource->Stop();
    _OnEffectStop.Invoke();
}

// ---- DJPKindOfKindEffectControl ----

void DJPKindOfKindEffectControl::Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    if (response) StartCoroutine(Show(std::move(response)));
}

platform::Routine DJPKindOfKindEffectControl::Show(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    co_await platform::WaitForSeconds{kDelaySeconds};
    platform::SceneObject* banner = GameObjectPool::IsExist() ? GameObjectPool::Instance()->GetGameObject(
                                                                    _EffectName, _effectRoot.get(), _effectRoot.get())
                                                              : nullptr;
    auto* effect = banner ? banner->GetComponent<DJPKindOfKindEffect>() : nullptr;
    // _OnEffectDespawn is raised on this path too, since the player's wait depends on it to end
    // before its limit. An object that lacks the effect component goes back to the pool first.
    if (!effect) {
        // no banner to show: the pay goes on
        Debug::LogError("DJPKindOfKindEffectControl: no banner " + _EffectName);
        if (banner) GameObjectPool::Instance()->DesGameObject(banner, 0);
        _OnEffectDespawn.Invoke();
        co_return;
    }
    platform::Ref<platform::SceneObject> held = banner;
    const double score = DJPKindOfKindPayResultPlayer ? DJPKindOfKindPayResultPlayer->GetScore : 0.0;
    if (effect->SourceText) effect->SourceText->setText(DJPPlainNumber(score));
    if (effect->_AudioSource) effect->_AudioSource->setClip(_Clip);
    if (banner->transform()->childCount() > 0 && !_SpriteTexture.empty())
        if (auto* image = banner->transform()->GetChild(0)->sceneObject()->GetComponent<platform::Image>())
            image->setSprite(_SpriteTexture[0]);
    // Shown and started only once text, clip and picture are in place, as a pooled banner may
    // still carry those of an earlier win.
    banner->SetActive(true);
    effect->Play();
    const int32_t kind = response->KindOfKindResult.KindID;
    if (DJPKindOfKindPayResultPlayer) {
        // The same range as in ShowSeconds: the long banner goes with _OnAudio2, so change both
        // together.
        if (kind >= 4 && kind <= 6) {
            DJPKindOfKindPayResultPlayer->_OnAudio2.Invoke(nullptr);
        } else {
            DJPKindOfKindPayResultPlayer->_OnAudio1.Invoke(nullptr);
        }
    }
    co_await platform::WaitForSeconds{ShowSeconds(kind)};
    // The banner may have been destroyed during the wait, hence the held reference instead of the
    // raw pointer. Its effects are ended before the pool takes it back.
    if (held) {
        if (auto* animation = held->GetComponent<DJPAnimationEffect>()) animation->End();
        if (auto* own = held->GetComponent<DJPKindOfKindEffect>()) own->End();
        if (GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(held.get(), 0);
    }
    _OnEffectDespawn.Invoke();
}
