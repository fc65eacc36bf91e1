// GlixPlusModuleProxy: the slot scene's meeting point between the slot module (machine, spin and pay
// players, score count-up, feature changes) and the platform around it (top bar, win display, buttons,
// loading screen, notices). Each side calls one of its operations, which raises one named event that the
// other side's components listen to in the scene data; neither side knows the other's components. It
// also owns the slot module's two requesters: one for spins and gambles (to the game server), one for
// the marquee and realtime messages of the spin's platform data. Each carries one request at a time.
#pragma once

#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class RpcRequester;
class DoubleCounter;
class DynamicEffectPlayer;

class GlixPlusModuleProxy : public MonoSingleton<GlixPlusModuleProxy> {
  public:
    // ---- scene data ----
    platform::Ref<::RpcRequester> _RpcRequester;         // spins and gambles
    platform::Ref<::RpcRequester> _MarqueeRpcRequester;  // marquee and realtime messages
    platform::Ref<platform::RectTransform> _JackpotHintRoot;
    SlotModule::SlotModule_SymbolAndAttachementRanksEvent _WindowSymbolInitial;
    SlotModule::SlotModule_SlotsResponseEvent _ResponseInitial;
    SlotModule::SlotModule_BonusResponseEvent _BonusResponseInitial;
    platform::Ref<platform::RectTransform> _FiveKindEffectRoot;
    Event<> OnSlotsMachineSpin;
    DictionaryEvent OnServerSlotBackendAPIResult;
    Event<> _OnOutOfCoins;
    BoolEvent OnSlotsMachineSkip;
    bool _SlotsMachineSkip = false;
    BoolEvent OnSpinPlayerSkip;
    bool _SpinPlayerSkip = false;
    Event<> _OnSkipAnimation;
    FloatEvent OnPayResultSpeed;
    StringEvent _ButtonSwitcherState;
    Event<> _RefreshButtonSwitcherState;
    std::string _state;  // the spin button's last state
    Event<> _ClickGetScoreBtn;
    platform::Ref<platform::SceneObject> _ChipPoolFrame;          // the win display
    platform::Ref<platform::SceneObject> _FreeSpinChipPoolFrame;  // ... while a free-spin voucher is in use
    GameObjectEvent _SetChipPoolFrame;
    // the flying-coin player of each win display, found on first use
    platform::Ref<::DynamicEffectPlayer> _ChipPoolDynamic, _FreeSpinChipPoolDynamic;
    StringEvent _GoToLoadingScene;
    Event<> _ChangeFreeGameSceneType, _ChangeBonusGameSceneType;
    StringEvent _SaveFreeOrBonusGame;
    Event<> _OnFeatureGameLoading;
    SlotModule::SlotModule_SlotsResponseEvent _OnScorePlayerStart;
    DoubleEvent _OnScorePlayerStop, _OnScorePlayerOnScoreTimes;
    Event<> _OnScorePlayerHighScoreEvent;
    StringEvent _OnHighScoreEffectName;
    HighScoreAutoEvent _OnHighScorePlay;
    Event<> _OnAttachPlayer;
    StringEvent _OnHudCanvasSetTrigger;

    // ---- accessors ----
    ::RpcRequester* RpcRequester() const { return _RpcRequester.get(); }
    ::RpcRequester* MarqueeRpcRequester() const { return _MarqueeRpcRequester.get(); }
    platform::RectTransform* JackpotHintRoot() const { return _JackpotHintRoot.get(); }
    void JackpotHintRoot(platform::RectTransform* root) { _JackpotHintRoot = root; }
    platform::RectTransform* FiveKindEffectRoot() const { return _FiveKindEffectRoot.get(); }
    void FiveKindEffectRoot(platform::RectTransform* root) { _FiveKindEffectRoot = root; }
    bool SlotsMachineSkip() const { return _SlotsMachineSkip; }
    // Stores the flag and raises its event on every set, changed or not.
    void SlotsMachineSkip(bool skip) {
        _SlotsMachineSkip = skip;
        OnSlotsMachineSkip.Invoke(skip);
    }
    bool SpinPlayerSkip() const { return _SpinPlayerSkip; }
    void SpinPlayerSkip(bool skip) {
        _SpinPlayerSkip = skip;
        OnSpinPlayerSkip.Invoke(skip);
    }

    // ---- forwarding: each raises its event with its arguments ----
    void WindowSymbolInitial(const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks) {
        _WindowSymbolInitial.Invoke(ranks);
    }
    void ResponseInitial(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
        _ResponseInitial.Invoke(response);
    }
    void ResponseInitial(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response) {
        _BonusResponseInitial.Invoke(response);
    }
    void SlotsMachineSpin() { OnSlotsMachineSpin.Invoke(); }
    void ServerSlotBackendAPIResult(const platform::Json& answer) { OnServerSlotBackendAPIResult.Invoke(answer); }
    void OnOutOfCoins() { _OnOutOfCoins.Invoke(); }
    void SetPayResultSpeed(float speed) { OnPayResultSpeed.Invoke(speed); }
    void ClickGetScoreBtn() { _ClickGetScoreBtn.Invoke(); }
    // Raises _SetChipPoolFrame with the current win display.
    void SetChipPoolFrame();
    void GoToLoadingScene(const std::string& sceneName) { _GoToLoadingScene.Invoke(sceneName); }
    void ChangeFreeGameSceneType() { _ChangeFreeGameSceneType.Invoke(); }
    void ChangeBonusGameSceneType() { _ChangeBonusGameSceneType.Invoke(); }
    void SaveFreeOrBonusGame(const std::string& type) { _SaveFreeOrBonusGame.Invoke(type); }
    void OnFeatureGameLoading() { _OnFeatureGameLoading.Invoke(); }
    void OnScorePlayerStart(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
        _OnScorePlayerStart.Invoke(response);
    }
    void OnScorePlayerStop(double score) { _OnScorePlayerStop.Invoke(score); }
    void OnScorePlayerHighScoreEvent() { _OnScorePlayerHighScoreEvent.Invoke(); }
    void OnScorePlayerOnScoreTimes(double multiple) { _OnScorePlayerOnScoreTimes.Invoke(multiple); }
    void OnHighScoreEffectName(const std::string& key) { _OnHighScoreEffectName.Invoke(key); }
    void OnHighScorePlay(double value, bool autoSkip) { _OnHighScorePlay.Invoke(value, autoSkip); }
    void OnAttachPlayer() { _OnAttachPlayer.Invoke(); }
    void OnHudCanvasSetTrigger(const std::string& trigger) { _OnHudCanvasSetTrigger.Invoke(trigger); }

    // ---- operations with their own steps ----
    // Raises _ButtonSwitcherState; the same state as the last one also raises _RefreshButtonSwitcherState.
    void SetButtonSwitcherState(const std::string& state);
    // Ends the win displays' flying coins, then raises _OnSkipAnimation.
    void SkipAnimation();
    // Each set win display's flying-coin player, found once, despawns all its running effects.
    void SkipEffectPosDespawn();
    // The current win display's flying-coin player plays `score`.
    void DynamicEffectPlayerPlay(double score);
    // The current win display's number counter adds `score` to what it shows, or counts to `score`.
    void DoubleCounterPlayAdd(double score);
    void DoubleCounterPlay(double score);

    // The win display in use: the free-spin one while the free-spin box uses a voucher, else the normal.
    platform::SceneObject* CurrentChipPoolFrame() const;

  private:
    ::DoubleCounter* CurrentCounter() const;
    // The flying-coin player of a win display, kept in `slot` once found.
    static ::DynamicEffectPlayer* FlyingCoins(platform::SceneObject* frame, platform::Ref<::DynamicEffectPlayer>& slot);
};
