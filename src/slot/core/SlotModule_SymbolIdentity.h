// SlotModule_SymbolIdentity: the looks of one symbol rank in a machine's identity table: its pictures
// (normal, dimmed, in motion) and the names of its effect templates in the effect pool.
#pragma once

#include <memory>
#include <string>

#include "platform/data/Json.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
// A forward declaration is enough here, since a shared_ptr may be held and copied while its type
// is incomplete. Code that looks inside a picture needs the full Sprite header.
class Sprite;
}

namespace SlotModule {

// A plain value type: a copy has its own rank and names but shares the pictures. Accessors come as
// overloads, where a call without arguments reads and a call with one writes.
class SlotModule_SymbolIdentity {
  public:
    // Starts as 0, the blank, so an unfilled identity equals no member of the enum.
    SlotModule_SymbolRank _Rank{};
    // The platform:: prefix must stay: within this class the bare name Sprite means the accessor
    // below. The three pictures are null until set.
    std::shared_ptr<platform::Sprite> _Sprite;
    std::shared_ptr<platform::Sprite> _BlackSprite;
    std::shared_ptr<platform::Sprite> _RollSprite;
    std::string _HitEffectName;
    std::string _WinEffectName;
    std::string _HintEffectName;
    std::string _SkipEffectName;
    std::string _FeatureEffectName;
    std::string _AllKindEffectName;
    std::string _OtherEffectName;

    SlotModule_SymbolRank Rank() const { return _Rank; }
    void Rank(SlotModule_SymbolRank v) { _Rank = v; }
    // Returns a reference to the field, so a later set shows through it; copy the pointer to keep
    // the old picture alive.
    const std::shared_ptr<platform::Sprite>& Sprite() const { return _Sprite; }
    void Sprite(std::shared_ptr<platform::Sprite> v) { _Sprite = std::move(v); }
    const std::shared_ptr<platform::Sprite>& BlackSprite() const { return _BlackSprite; }
    void BlackSprite(std::shared_ptr<platform::Sprite> v) { _BlackSprite = std::move(v); }
    const std::shared_ptr<platform::Sprite>& RollSprite() const { return _RollSprite; }
    void RollSprite(std::shared_ptr<platform::Sprite> v) { _RollSprite = std::move(v); }
    const std::string& HitEffectName() const { return _HitEffectName; }
    void HitEffectName(std::string v) { _HitEffectName = std::move(v); }
    const std::string& WinEffectName() const { return _WinEffectName; }
    void WinEffectName(std::string v) { _WinEffectName = std::move(v); }
    const std::string& HintEffectName() const { return _HintEffectName; }
    void HintEffectName(std::string v) { _HintEffectName = std::move(v); }
    // From here on the names have no setter and are written through the public fields.
    const std::string& SkipEffectName() const { return _SkipEffectName; }
    const std::string& FeatureEffectName() const { return _FeatureEffectName; }
    const std::string& AllKindEffectName() const { return _AllKindEffectName; }
    const std::string& OtherEffectName() const { return _OtherEffectName; }

    // The asset's JSON form: one member per field; pictures by name.
    static SlotModule_SymbolIdentity FromJson(const platform::Json& item);
};

}  // namespace SlotModule
