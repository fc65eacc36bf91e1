// RuZiz_ReReelPlayer: one animated respin reel of the RuZiz title, an effect template laid over a window
// column. Its animation state machine (states "ReStartSpin", "ReKeepSpin" looping, "ReStopSpin"; triggers
// "StartReSpin", "StopReSpin", "FirstStop", "SecStop", "ThirdStop"; float "ReelSpeed", int "StopNum")
// calls back through RuZizReSpinReelState: one strip step per completed loop, OnStop when it rests.
//
// Symbol rows, with N symbols in _Symbols and R = ReelSymbolCount:
//   FinalSymbols  1 .. R            the window where the reel comes to rest
//   WindoiwTopSymbol R + 1
//   FrontSymbols  N − 1 − R .. N − 2
//   BackSymbols   N − 2 − R .. N − 3
// A row that does not fit the reel's symbols reads the symbols it has and writes no further.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SymbolAndAttachementRank.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace platform
class SlotModule_Symbol;

class RuZiz_ReReelPlayer : public platform::Component {
  public:
    using Pair = SlotModule::SlotModule_SymbolAndAttachementRank;
    static constexpr int32_t kRuZizStripRange = 127;  // strip positions 0 .. 126

    // ---- scene data and state ----
    bool IsKeep = false;
    bool ShouldRevert = false;  // shown upside down: rows reversed, column frame turned
    std::vector<platform::Ref<SlotModule_Symbol>> _Symbols;
    Event<> _OnLoopStart;
    Event<> OnStop;  // its listeners are removed right after each raise
    platform::Ref<platform::AudioSource> _AudioPlayer;
    std::shared_ptr<platform::AudioClip> _FirstStopAudio, _ReReSpinAudio;
    int32_t _ReelIndex = 0;
    int32_t _ReelStartPos = 0;
    int32_t _ReelSymbolCount = 3;
    std::vector<Pair> _NewBackSymbols;

    int32_t ReelIndex() const { return _ReelIndex; }
    void ReelIndex(int32_t v) { _ReelIndex = v; }
    int32_t ReelStartPos() const { return _ReelStartPos; }
    void ReelStartPos(int32_t v) { _ReelStartPos = v; }
    int32_t ReelSymbolCount() const { return _ReelSymbolCount; }
    void ReelSymbolCount(int32_t v) { _ReelSymbolCount = v; }
    platform::Animator* Animator() const { return animator_.get(); }

    // ---- rows ----
    std::vector<Pair> FinalSymbols() const { return Row(1, _ReelSymbolCount); }
    void FinalSymbols(const std::vector<Pair>& v) { SetRow(1, v); }
    Pair WindoiwTopSymbol() const;
    void WindoiwTopSymbol(const Pair& v) { SetRow(_ReelSymbolCount + 1, {v}); }
    std::vector<Pair> FrontSymbols() const { return Row(Count() - 1 - _ReelSymbolCount, _ReelSymbolCount); }
    void FrontSymbols(const std::vector<Pair>& v) { SetRow(Count() - 1 - _ReelSymbolCount, v); }
    std::vector<Pair> BackSymbols() const { return Row(Count() - 2 - _ReelSymbolCount, _ReelSymbolCount); }
    void BackSymbols(const std::vector<Pair>& v) { SetRow(Count() - 2 - _ReelSymbolCount, v); }

    // ---- spinning ----
    void StartSpin();
    void StopSpin();
    void SetTrigger(const std::string& Trigger);
    void TurnSymbol();
    void SymbolRolling(bool isRolling);
    void _InternalOnLoopStart() { _OnLoopStart.Invoke(); }
    static SlotModule::SlotModule_SymbolRank GetNextSymbol();
    static int32_t RandomNum(int32_t min, int32_t max);
    void FirstStopAudio();
    void ReReSpinAudio();
    // Raises OnStop, then drops its listeners.
    void End();
    void GetSymbols();

  protected:
    void Awake() override;

  private:
    int32_t Count() const { return static_cast<int32_t>(_Symbols.size()); }
    std::vector<Pair> Row(int32_t first, int32_t count) const;
    void SetRow(int32_t first, const std::vector<Pair>& pairs);
    platform::Ref<platform::Animator> animator_;
};
