#include "titles/lamp_ring/LampRingPlayers.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

namespace {

constexpr int32_t kLampRingPlayersNoPos = 255;
constexpr size_t kLampRingPlayersLineClips = 4;
constexpr size_t kLampRingPlayersFeatureClips = 4;

const SlotModule_SlotsResponse* LampRingPlayersResponse() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response().get() : nullptr;
}

}  // namespace

// ---- line sounds ----

void RandomLineAudios::RandomLineAudiosPlay() {
    if (AudioSource) AudioSource->Stop();
    const SlotModule_SlotsResponse* response = LampRingPlayersResponse();
    // the result keeps no difference between an absent and an empty line list: either has no lines
    if (!response || response->LinePayResults.empty()) return;
    const bool last = static_cast<int64_t>(response->LinePayResults.size()) == static_cast<int64_t>(LineCount) + 1;
    const int32_t r = random_.Range(0, last ? 3 : 4);
    if (AudioSource && LineAudioClip.size() >= kLampRingPlayersLineClips && LineAudioClip[static_cast<size_t>(r)])
        AudioSource->PlayOneShot(LineAudioClip[static_cast<size_t>(r)]);
    ++LineCount;
}

// ---- feature sounds ----

void WaterPlayEffectAudio::PlayAudio(int32_t) {
    const SlotModule_SlotsResponse* response = LampRingPlayersResponse();
    if (!response || response->FeatureGameResult.empty() || !Audio) return;
    if (AudioClip.size() < kLampRingPlayersFeatureClips) return;
    const size_t n = response->FeatureGameResult.front().Position.size();
    if (n >= 3 && n <= 5 && AudioClip[n - 2]) Audio->PlayOneShot(AudioClip[n - 2]);
    if (AudioClip[0]) Audio->PlayOneShot(AudioClip[0]);
}

// ---- DodirAdad's inner win ----

void DodirAdad_JpPayResult::Start() {
    if (RandEngineProxy::IsExist())
        _slotsMachineParameter = RandEngineProxy::Instance()->_SlotModule_SlotsMachineParameter;
}

void DodirAdad_JpPayResult::Play(const std::shared_ptr<SlotModule_BonusResponse>& response) {
    StartCoroutine(PayResult(response));
}

void DodirAdad_JpPayResult::PlayAudio(int32_t round) {
    if (round < 0 || static_cast<size_t>(round) >= _SpecialJpAudio.size() || !_SpecialAudioSource) return;
    if (const auto& clip = _SpecialJpAudio[static_cast<size_t>(round)]) _SpecialAudioSource->PlayOneShot(clip);
}

std::vector<SlotModule_Symbol*> DodirAdad_JpPayResult::WindowSymbols() const {
    if (_WindowSymbols.empty())
        return SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                       : std::vector<SlotModule_Symbol*>{};
    std::vector<SlotModule_Symbol*> out;
    out.reserve(_WindowSymbols.size());
    for (const auto& s : _WindowSymbols) out.push_back(s.get());
    return out;
}

Effect* DodirAdad_JpPayResult::PlayInnerEffect(const WheelResult& data,
                                               const std::vector<SlotModule_Symbol*>& windowSymbol, int32_t round) {
    Effect* last = nullptr;
    for (int32_t p : data.InnerPos) {
        if (p == kLampRingPlayersNoPos) continue;
        if (p < 0 || static_cast<size_t>(p) >= data.InnerObj.size() || static_cast<size_t>(p) >= windowSymbol.size() ||
            !windowSymbol[static_cast<size_t>(p)]) {
            Debug::LogError("DodirAdad_JpPayResult: inner position " + std::to_string(p) + " names no symbol");
            continue;
        }
        const SlotModule_SymbolRank rank = data.InnerObj[static_cast<size_t>(p)];
        const SlotModule_SymbolIdentity* identity = nullptr;
        if (_slotsMachineParameter)
            for (const auto& id : _slotsMachineParameter->SymbolIdentities())
                if (id.Rank() == rank) {
                    identity = &id;
                    break;
                }
        if (!identity || !EffectPool::IsExist()) {
            Debug::LogError("DodirAdad_JpPayResult: no win effect for rank " +
                            std::to_string(static_cast<int32_t>(rank)));
            continue;
        }
        const platform::Transform* at = windowSymbol[static_cast<size_t>(p)]->sceneObject()->transform();
        platform::Transform* parent = _EffectRoot ? _EffectRoot.get() : sceneObject()->transform();
        Effect* effect = EffectPool::Instance()->GetEffect(identity->WinEffectName(), at, parent);
        if (!effect) continue;  // the pool has logged the name
        effect->setDelaySecend(round + 1 == _PlayEffectTime ? 0.0f : _DelayTime);
        effect->Play();
        last = effect;
    }
    return last;
}

platform::Routine DodirAdad_JpPayResult::PayResult(std::shared_ptr<SlotModule_BonusResponse> response) {
    _OnStart.Invoke(response);
    const WheelResult data = response ? response->WheelResultData : WheelResult{};
    const std::vector<SlotModule_Symbol*> window = WindowSymbols();
    for (int32_t r = 0; r < _PlayEffectTime; ++r) {
        _OnEffectStart.Invoke(response);
        PlayAudio(r);
        // the pass waits for its last effect only; one that starts none has nothing to wait for
        Effect* last = PlayInnerEffect(data, window, r);
        if (!last) continue;
        ++effectCount;
        platform::Ref<DodirAdad_JpPayResult> self = this;
        platform::Ref<Effect> waited = last;
        const int listener = last->OnStop().AddListener([self] {
            if (self && self->effectCount > 0) --self->effectCount;
        });
        const double deadline = platform::Time::time() + _EffectWaitLimit;
        co_await platform::WaitUntil{
            [this, deadline] { return effectCount == 0 || platform::Time::time() >= deadline; }};
        effectCount = 0;
        // the pooled effect plays for others later
        if (waited) waited->OnStop().RemoveListener(listener);
    }
    if (_specailEffect) {
        _OnEffectStop.Invoke(static_cast<double>(data.InnerWin));
        co_await platform::WaitForSeconds{_SpecialDelayTime};
    }
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
