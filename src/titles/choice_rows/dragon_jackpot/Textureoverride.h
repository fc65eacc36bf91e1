// The dragon overlays of the Rideru Zezedov title: Textureoverride lays an animated overlay over every
// dragon cell (King, Queen, Jack: dragons A, B and C), keeps the overlays in three lists by how they are
// anchored, greys, lights, fades and stops them on scene events, and hides the overlays of dragons on a
// winning dragon line so that the win effect shows through. Each overlay's DJP_Symbols records its cell.
//
//   dragon change _OnTexture → OverrideInitialize      reel start → OverrideStart(reel) / ClearStart
//   win presentation → CheckDragonWinEffect(response) … DragonEffectEnable; spin start → Clear
//
// The cell mappings fit a window of five reels of three rows (reel-major cells).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class Effect;
class SlotModule_Reel;
class SlotModule_Symbol;
class ChangeWildPlayer;
namespace platform {
class Transform;
}

// The window cell an overlay covers.
class DJP_Symbols : public platform::Component {
  public:
    int32_t _Order = 0;
    int32_t Order() const { return _Order; }
    void Order(int32_t v) { _Order = v; }
};

class Textureoverride : public platform::Component {
  public:
    // ---- lists and scene data ----
    std::vector<platform::Ref<Effect>> effectPoint;                   // at cell anchors or on window symbols' places
    std::vector<platform::Ref<Effect>> effectSymbolPoint;             // on the final window symbols
    std::vector<platform::Ref<Effect>> effectReelStartPoint;          // on the symbols of a starting reel
    std::vector<platform::Ref<SlotModule_Symbol>> FinalSymbolScript;  // scratch, empty between calls
    platform::Ref<ChangeWildPlayer> ChangeWildPlayer;                 // its ChangeWildPos anchors the cells
    platform::Ref<platform::Transform> _EffectRoot;                   // parent of effectPoint's overlays
    float _effectDelayTime = 0.056f;
    std::array<std::string, 3> _TextureName;  // pool names for King, Queen, Jack
    std::vector<platform::Ref<SlotModule_Reel>> _reels;

    // ---- laying ----
    void Override();
    void OverrideInitialize();
    void OverrideReel(int32_t index);
    void OverrideStart(int32_t index);
    void OverrideSymbol();
    // ---- removing ----
    void Clear();
    void ClearStart();
    void ClearSymbol();
    // ---- colour ----
    void TextureDark();
    void TextureLight();
    void TextureAlphaMax();
    void TextureAlphaMin();
    // ---- wins ----
    void CheckDragonWinEffect(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    void DragonEffectEnable();

    // The template name of a dragon rank; empty for any other rank.
    const std::string& TemplateOf(SlotModule::SlotModule_SymbolRank rank) const;

  protected:
    void Awake() override;

  private:
    void Lay(SlotModule_Symbol* symbol, const platform::Transform* anchor, platform::Transform* parent, int32_t order,
             std::vector<platform::Ref<Effect>>& list);
    void Colour(float rgb, float alpha, int black);
};
