/*
 * Shows the feature games a spin has won and ends by naming the scene to load or by reporting a
 * stop. Play picks a response and OpensFeature sorts out the ones that pass; the rest go to
 * FeatureRoutine, a coroutine that serves one feature after another and waits on effects and on
 * flags that the Stop methods set. The shared response carries the progress in
 * FeatureGameResultIndex, which listeners can read during the events. The router at the end is
 * separate and turns a result id into one slot type's play event.
 */
#include "slot/flow/features/FeatureGamePlayer.h"

#include <algorithm>
#include <cctype>

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/SlotModule_EffectScaleManager.h"

namespace {

// Without a RandEngineProxy the main game counts as the running kind.
SlotModule::SlotType FeatureGamePlayerSlotType() {
    return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotModule::SlotType::MainGame;
}

// An empty text is blank too, because all_of holds on an empty range. The unsigned char parameter
// matters: isspace is undefined for negative char values.
bool FeatureGamePlayerBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

bool FeatureGamePlayer::OpensFeature(const SlotModule::SlotModule_SlotsResponse& response) {
    const auto& features = response.FeatureGameResult;
    // The clamp comes before the cast, as a negative index would turn into a huge size_t and skip
    // the whole list.
    const size_t from = static_cast<size_t>(std::max(0, response.FeatureGameResultIndex));
    // With play times {0, 0, 5}, index 1 finds the third entry and gives true, while index 3 is
    // past the end and gives false.
    for (size_t i = from; i < features.size(); ++i)
        if (features[i].PlayTimes > 0) return true;
    return false;
}

std::string FeatureGamePlayer::FeatureScene(int32_t featureId) {
    if (featureId == static_cast<int32_t>(FeatureGamePlayerSlotType()) || !PayTable::IsExist()) return {};
    // The first row with the id decides, and its scene may itself be empty, which the routine
    // treats like no row.
    for (const auto& row : PayTable::Instance()->SlotModule_FeatureGameSceneTable())
        if (row.KindID == featureId) return row.FeatureGameScene;
    return {};
}

Effect* FeatureGamePlayer::TakeTriggerEffect(const std::string& name, SlotModule_Symbol& symbol,
                                             platform::Transform* root) {
    if (!EffectPool::IsExist() || name.empty()) return nullptr;
    return root ? EffectPool::Instance()->GetEffect(name, symbol.transform(), root)
                : EffectPool::Instance()->GetEffect(name, symbol.transform(), symbol.transform());
}

void FeatureGamePlayer::Play() {
    if (!GameProxy::IsExist()) return;
    const bool main = FeatureGamePlayerSlotType() == SlotModule::SlotType::MainGame;
    Play(main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse());
}

// A null response is dropped without an event; one that opens nothing raises _OnPass and starts no
// routine.
void FeatureGamePlayer::Play(Response response) {
    if (!response) return;
    if (!OpensFeature(*response)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(FeatureRoutine(std::move(response)));
}

// Takes the response by value, so the coroutine holds its own share of it across the waits.
platform::Routine FeatureGamePlayer::FeatureRoutine(Response response) {
    if (_DelayPlayEffect > 0) co_await platform::WaitForSeconds{_DelayPlayEffect};
    std::vector<SlotModule_Symbol*> symbols;
    if (SlotsMachine::IsExist()) symbols = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    std::string scene;
    size_t i = static_cast<size_t>(std::max(0, response->FeatureGameResultIndex));
    // Moves the response's index along with i but stops at the last entry, so it keeps naming a
    // real one. With three entries, i runs to 3 and ends the loop while the index stays at 2.
    auto advance = [&response] {
        if (static_cast<size_t>(response->FeatureGameResultIndex) + 1 < response->FeatureGameResult.size())
            ++response->FeatureGameResultIndex;
    };
    while (i < response->FeatureGameResult.size()) {
        if (response->FeatureGameResult[i].PlayTimes <= 0) {
            advance();
            ++i;
            continue;
        }
        // a copy: listeners of the effects may change the response
        const SlotModule::SlotModule_FeatureGameResult feature = response->FeatureGameResult[i];
        _OnStart.Invoke(feature.FeatureID);
        _OnStartResponse.Invoke(response);
        // Ranks of {255, 255} raise nothing here; one other value, as in {255, 3}, is enough for
        // the event.
        if (std::any_of(feature.LineSymbolRanks.begin(), feature.LineSymbolRanks.end(),
                        [](SlotModule::SlotModule_SymbolRank r) { return static_cast<int32_t>(r) != 255; }))
            _OnFeatureID.Invoke(feature.FeatureID);
        for (int32_t pass = 0; pass < _playTimes; ++pass) {
            for (size_t j = 0; j < feature.LineSymbolRanks.size(); ++j) {
                // Ranks and positions are matched by place. A rank with no position gets -1 and is
                // skipped below like a cell outside the window.
                const int32_t cell = j < feature.Position.size() ? feature.Position[j] : -1;
                if (cell < 0 || static_cast<size_t>(cell) >= symbols.size() || !symbols[static_cast<size_t>(cell)]) {
                    Debug::LogError("FeatureGamePlayer: a triggering cell outside the window is skipped");
                    continue;
                }
                SlotModule_Symbol* symbol = symbols[static_cast<size_t>(cell)];
                const std::string name = FeatureGamePlayerBlank(symbol->FeatureEffectName())
                                             ? symbol->WinEffectName()
                                             : symbol->FeatureEffectName();
                Effect* effect = TakeTriggerEffect(name, *symbol, _EffectRoot.get());
                // A missing effect only skips the playing and the counting; the symbol changes and
                // _OnFeatureEffect still follow for this cell.
                if (effect) {
                    if (_ChangeScaleWithSymbol && _EffectScaleManager)
                        effect->transform()->setLocalScale(_EffectScaleManager->GetScaleSize(cell));
                    // Counted before PlayEffect, so a stop raised during that call still finds its
                    // own count. The listener holds the shared counter, not the component's
                    // member, and so can run without touching the component.
                    ++*running_;
                    auto running = running_;
                    effect->OnStop().AddListener(this, [running] { --*running; });
                    EffectPool::Instance()->PlayEffect(effect, 0, 0);
                }
                symbol->Black(false);
                if (_isSymbolImageEnable && SlotsMachine::IsExist())
                    SlotsMachine::Instance()->SlotModule_SymbolTransparent(cell, true);
                _OnFeatureEffect.Invoke(cell);
            }
            bool held = false;
            auto running = running_;
            // Each pass waits for its own effects before the next begins. If no effect was found,
            // the count is 0 and the condition already holds.
            co_await SlotBoundedWait([running] { return *running <= 0; }, _MaxWaitSeconds, &held);
            if (!held) {
                Debug::LogError("FeatureGamePlayer: the trigger effects did not stop in time");
                *running_ = 0;
            }
        }
        if (_isSymbolImageEnable && SlotsMachine::IsExist())
            SlotsMachine::Instance()->SlotModule_AllSymbolTransparent(false);

        // Set before the event, so that a listener calling StopOtherEffect at once is not
        // overwritten. Without another effect the flag starts true and the wait has nothing to
        // hold it.
        _otherEffectEnd = !_hasOtherEffect;
        _OnOtherEffect.Invoke(response);
        bool held = false;
        co_await SlotBoundedWait([this] { return _otherEffectEnd; }, _MaxWaitSeconds, &held);
        if (!held) Debug::LogError("FeatureGamePlayer: nothing called StopOtherEffect");

        // Same order as above: the flag is prepared first, then the event may release it through
        // StopTheFeatureGameEffect.
        _FeatureEffectIsStop = !HasChangeSceneEffect;
        _OnFeatureGameEffect.Invoke();
        co_await SlotBoundedWait([this] { return _FeatureEffectIsStop; }, _MaxWaitSeconds, &held);
        if (!held) Debug::LogError("FeatureGamePlayer: nothing called StopTheFeatureGameEffect");

        scene = FeatureScene(feature.FeatureID);
        // Leaves before advance, so FeatureGameResultIndex still names the feature whose scene is
        // about to open.
        if (!scene.empty()) break;
        advance();
        ++i;
    }
    // Cleared before the closing events; a listener that calls Play again would otherwise have its
    // new handle wiped.
    _Coroutine = {};
    if (scene.empty()) {
        _OnStop.Invoke(response);
        co_return;
    }
    // Set ahead of the events, so their listeners already see the state.
    response->IsInFeatureGamePlayerState = true;
    if (HasGoFeatureGameSet) {
        OnHasGoFeatureGameSet.Invoke(response);
        _OnStop.Invoke(response);
    } else {
        _GoToFeatureScene.Invoke(scene);
    }
}

// ---- the router ----

void FeatureGameRouterPlayer::Play(const std::string& featureName) {
    const auto running =
        RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotModule::SlotType::MainGame;
    // An id equal to the running slot type needs no change of scene, so nothing is raised and the
    // id is kept.
    if (_resultID == static_cast<int32_t>(running)) return;
    if (featureRouters.empty() || featureInfos.empty()) return;
    SlotModule::SlotType type = SlotModule::SlotType::MainGame;
    // The first router with the id wins; when none has it, type stays MainGame and the main game's
    // entry is looked up.
    for (const auto& router : featureRouters)
        if (router._resultID == _resultID) {
            type = router.type;
            break;
        }
    auto info =
        std::find_if(featureInfos.begin(), featureInfos.end(), [type](const FeatureInfo& f) { return f.type == type; });
    // Without an entry for the type, neither event is raised and _resultID keeps its value.
    if (info == featureInfos.end()) return;
    // Both events run before the reset, so listeners can still read the id. One they set
    // themselves is replaced by 0, and the next Play needs ResultID set anew.
    info->_OnPlay.Invoke(featureName);
    _OnStop.Invoke(featureName);
    _resultID = 0;
}
