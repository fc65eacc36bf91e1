// DadirOruved_HideWindowSymbol: hides the symbols of a reel that turned wild behind the big picture (a
// hidden symbol has scale zero, a shown one scale one), hides and shows the cells of the rank change, and
// brings the hidden symbols back one per turn on the next spin. Every operation acts on the machine's reel
// and on the same reel of each out-of-frame machine, so that layered copies of the window stay in step.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class SlotModule_Reel;
class SlotModule_Symbol;
class SpinPlayer;
struct SlotsMachineOutFrameInfo;
class SlotsMachineOutFrame;

class DadirOruved_HideWindowSymbol : public platform::Component {
  public:
    // ---- scene data ----
    float StartHideWindowTopSymbol = 0.2f;
    float StartHideForntSymbol = 0.3f;
    float HideSymbolSec = 0.1f;
    float ContinuousStartHideWindowTopSymbol = 0.1f;
    float ContinuousStartHideForntSymbol = 0.1f;
    float ContinuousHideSymbolSec = 0.05f;
    float GiveWildStartHideWindowTopSymbol = 0.1f;
    float GiveWildStartHideForntSymbol = 0.1f;
    float GiveWildHideSymbolSec = 0.05f;
    platform::Ref<SpinPlayer> _SpinPlayer;
    std::vector<platform::Ref<SlotsMachineOutFrame>> OutFrameSlotMachineInfo;
    // ---- run-time state ----
    std::vector<int32_t> ReelIndexList;
    std::vector<int32_t> ScaleZeroSymbolNums;

    void Play(int32_t ReelIndex);
    void GiveWildPlay(int32_t ReelIndex);
    void ResetSymbol(int32_t ReelIndex);
    void ClearData();
    void ScaleZeroSymbolNum();
    void TurnSymbolSetSymbolToScaleOne(int32_t ReelIndex);
    void OnSpinStopSetSymbolScaleOne(int32_t ReelIndex);
    void SetSymbolScaleOne(int32_t SymbolIndex);
    void SetSymbolScaleZero(int32_t SymbolIndex);
    void SetSymboScale(int32_t SetScaleSize);
    void SetWindowSymbolScale(int32_t SetScaleSize);
    void WinPlayerSetWindowSymbolScale(int32_t SetScaleSize);

    static bool IsHidden(const SlotModule_Symbol* symbol);

  protected:
    void Awake() override;

  private:
    platform::Routine HideSequence(int32_t reel, float t1, float t2, float t3);
    platform::Routine AdjacentSequence();
    // Reel `index` of the machine and of each out-of-frame machine.
    std::vector<SlotModule_Reel*> ReelsAt(int32_t index) const;
    // The window symbols of the machine and of each out-of-frame machine.
    std::vector<std::vector<SlotModule_Symbol*>> Windows() const;
    void ScaleWindowCell(int32_t cell, bool shown, bool image = false);
};
