/*
 * Shows the triggering symbols of each feature result, then decides whether the game moves to
 * another scene. Play hands a response without spins or with a bad index straight to _OnPass;
 * otherwise FeatureRoutine plays the effects feature by feature and ends in _OnStop or
 * _GoToFeatureScene. Its waits are bounded, so an effect that never reports its end delays the
 * game but does not hold it.
 */
#include "titles/choice_rows/dedidazu/DEDIDAZUFeatureGamePlayer.h"

#include <algorithm>
#include <cctype>

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/FeatureGamePlayer.h"
#include "titles/choice_rows/dedidazu/ChoicePendingParts.h"

namespace SlotModule {

namespace {

// An empty string counts as blank too. The unsigned char matters because isspace is undefined for
// negative char values.
bool DEDIDAZUFeatureBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void DEDIDAZUFeatureGamePlayer::Play(Response response) {
    // A null response ends here without any event, not even _OnPass.
    if (!response) return;
    const auto& features = response->FeatureGameResult;
    const bool anySpins = std::any_of(features.begin(), features.end(), [](const auto& f) { return f.PlayTimes >= 1; });
    // FeatureRoutine uses the index without checking it again, so it must be in range before the
    // routine starts.
    if (features.empty() || !anySpins || response->FeatureGameResultIndex < 0 ||
        static_cast<size_t>(response->FeatureGameResultIndex) >= features.size()) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(FeatureRoutine(std::move(response)));
}

platform::Routine DEDIDAZUFeatureGamePlayer::FeatureRoutine(Response response) {
    std::vector<SlotModule_Symbol*> symbols;
    if (SlotsMachine::IsExist()) symbols = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    _OnStart.Invoke(response->FeatureGameResult[static_cast<size_t>(response->FeatureGameResultIndex)].FeatureID);
    const SlotType type = RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotType::None;
    std::string scene;
    // the list is copied: listeners of the effects may change the response
    const auto features = response->FeatureGameResult;
    for (const auto& feature : features) {
        // Shared with the listeners because an effect may stop after the wait has timed out. A new
        // counter per feature keeps such a late stop from lowering the next feature's count.
        auto playing = std::make_shared<int>(0);
        for (size_t j = 0; j < feature.LineSymbolRanks.size(); ++j) {
            if (j >= feature.Position.size() || feature.Position[j] < 0 ||
                static_cast<size_t>(feature.Position[j]) >= symbols.size() ||
                !symbols[static_cast<size_t>(feature.Position[j])]) {
                Debug::LogError("DEDIDAZUFeatureGamePlayer: a triggering cell outside the window is skipped");
                continue;
            }
            SlotModule_Symbol* symbol = symbols[static_cast<size_t>(feature.Position[j])];
            const std::string name =
                DEDIDAZUFeatureBlank(_costumEffectName) ? symbol->WinEffectName() : _costumEffectName;
            Effect* effect = FeatureGamePlayer::TakeTriggerEffect(name, *symbol, _EffectRoot.get());
            if (effect) {
                ++*playing;
                // Attached before Play, so a stop raised during Play itself is not missed.
                effect->OnStop().AddListener(this, [playing] { --*playing; });
                effect->Play();
            }
            symbol->Black(false);
        }
        bool held = false;
        // With no effect taken the count is already 0 and there is nothing to wait for.
        co_await SlotBoundedWait([playing] { return *playing <= 0; }, _MaxWaitSeconds, &held);
        if (!held) Debug::LogError("DEDIDAZUFeatureGamePlayer: the feature effects did not stop in time");
        const bool furtherChoiceInFreeGame = type == SlotType::FreeGame && feature.FeatureID == 3;
        // A feature whose id equals the current game type needs no scene change, nor does feature
        // 3 during a free game.
        if (!furtherChoiceInFreeGame && feature.FeatureID != static_cast<int32_t>(type)) {
            scene = FeatureGamePlayer::FeatureScene(feature.FeatureID);
            // The first feature with a scene wins, and the effects of the features after it are
            // not played.
            if (!scene.empty()) break;
        }
    }
    if (scene.empty()) {
        // Cleared before the event, so a listener that calls Play again does not have its new
        // handle wiped.
        _Coroutine = {};
        _OnStop.Invoke(response);
        co_return;
    }
    // Set before the event, so a listener that ends the effect at once is not overwritten. Without
    // a scene-change effect it starts true and the wait has nothing to hold it.
    _FeatureEffectIsStop = !HasChangeSceneEffect;
    _OnFeatureGameEffect.Invoke();
    bool held = false;
    co_await SlotBoundedWait([this] { return _FeatureEffectIsStop; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("DEDIDAZUFeatureGamePlayer: the scene-change effect did not end in time");
    // Marked before the scene event, so its listeners already see the flag on the response.
    response->IsInFeatureGamePlayerState = true;
    _Coroutine = {};
    _GoToFeatureScene.Invoke(scene);
}

}  // namespace SlotModule
