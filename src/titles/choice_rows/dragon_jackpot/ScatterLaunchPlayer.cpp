/*
 * Answers a reel's stop with tips and fire balls for the scatters in its window. PlayReel checks
 * the index and starts a coroutine of its own for the call, so reels that stop close together are
 * handled side by side. ScatterRoutine collects the window's symbols once and takes its effects
 * from the shared EffectPool.
 */
#include "titles/choice_rows/dragon_jackpot/ScatterLaunchPlayer.h"

#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/dragon_jackpot/FireBallExplosion.h"

using SlotModule::SlotModule_SymbolRank;

void ScatterLaunchPlayer::Start() {
    // A list filled in by the scene builder is kept; the machine's reels are the fallback.
    if (!_reels.empty() || !SlotsMachine::IsExist()) return;
    for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels) _reels.push_back(reel);
}

void ScatterLaunchPlayer::PlayReel(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _reels.size() || !_reels[static_cast<size_t>(index)]) return;
    StartCoroutine(ScatterRoutine(index));
}

platform::Routine ScatterLaunchPlayer::ScatterRoutine(int32_t index) {
    std::vector<platform::Ref<SlotModule_Symbol>> symbols;
    int32_t rows = 0;
    if (SlotModule_Reel* reel = _reels[static_cast<size_t>(index)].get()) {
        for (SlotModule_Symbol* s : reel->GetWindowSymbols()) symbols.emplace_back(s);
        rows = reel->ReelSymbolCount() > 0 ? reel->ReelSymbolCount() : static_cast<int32_t>(symbols.size());
    }
    for (int32_t i = 0; i < rows && static_cast<size_t>(i) < symbols.size(); ++i) {
        if (!symbols[static_cast<size_t>(i)] ||
            symbols[static_cast<size_t>(i)]->Rank() != SlotModule_SymbolRank::ScatterA)
            continue;
        co_await platform::WaitForSeconds{0.005f};
        // Read again after the wait, because the symbol or the pool may have gone in the meantime.
        SlotModule_Symbol* symbol = symbols[static_cast<size_t>(i)].get();
        if (!symbol || !EffectPool::IsExist()) continue;
        EffectPool* pool = EffectPool::Instance();
        if (Effect* tip = pool->GetEffect(_Tip, symbol->transform(), _EffectRoot.get())) tip->Play();
        if (RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::FreeGame)
            co_return;
        Effect* ball = pool->GetEffect(_FireBall, symbol->transform(), _EffectRoot.get());
        auto* flight = ball ? ball->GetComponent<FireBallExplosion>() : nullptr;
        if (flight) {
            // Target and explosion root are set before Play, and the speed after Initialization.
            // FlyStart comes last, when all of them are in place.
            flight->TargetPoint = _FirePos ? _FirePos->transform() : nullptr;
            flight->EffectRoot = _EffectRoot2;
            ball->Play();
            flight->Initialization();
            flight->Speed = _Speed;
            flight->FlyStart();
        }
        // Stands outside the flight test, so the sound doesn't depend on a ball having been
        // launched.
        if (auto* source = GetComponent<platform::AudioSource>(); source && source->clip())
            source->PlayOneShot(source->clip(), 1.0f);
    }
}
