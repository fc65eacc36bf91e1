// Symbol: one slot of an older-layer reel, or the attachment layer drawn over a slot. Writing a rank shows
// the face that the machine parameter's identity of that rank gives (its sprites and effect names); rank 0
// hides the picture and clears exactly these.
#pragma once

#include <memory>
#include <string>

#include "classic_slot/core/SymbolRank.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Sprite;
class Transform;
}  // namespace platform
class SlotsMachineParameter;

class Symbol : public platform::Component {
  public:
    // ---- scene data and state ----
    platform::Ref<platform::Transform> _effectRoot;  // where effects move once they play; none: they stay here
    platform::Ref<platform::Image> _Image;           // found when the component is created
    std::string _HitEffectName, _WinEffectName, _HintEffectName, _SkipEffectName;
    std::shared_ptr<platform::Sprite> _BlackSprite;
    SymbolRank _Rank{};
    std::shared_ptr<platform::Sprite> _rollSprite;
    platform::Ref<Symbol> _Attachement;
    // The machine whose identities give the faces; none shows every non-zero rank without a face.
    std::shared_ptr<const SlotsMachineParameter> _Parameter;

    // ---- rank ----
    SymbolRank Rank() const { return _Rank; }
    void Rank(SymbolRank rank);
    SymbolAndAttachementRank GetSymbolAndAttachementRank() const;
    void SetSymbolAndAttachementRank(const SymbolAndAttachementRank& pair);

    // ---- look ----
    bool Black() const { return overrideShown_; }
    // The darkened face (or none) on this symbol and then on each symbol of its attachment chain.
    void Black(bool black);
    bool Rolling() const { return overrideShown_; }
    void Rolling(bool);
    bool Roll() const { return roll_; }
    void Roll(bool roll) { roll_ = roll; }
    Symbol* Attachement() const { return _Attachement.get(); }
    const std::string& HitEffectName() const { return _HitEffectName; }
    const std::string& WinEffectName() const { return _WinEffectName; }
    const std::string& HintEffectName() const { return _HintEffectName; }
    const std::string& SkipEffectName() const { return _SkipEffectName; }
    void PlayHintEffect();

  protected:
    void Awake() override;

  private:
    void Override(std::shared_ptr<platform::Sprite> sprite);
    bool roll_ = false;
    bool overrideShown_ = false;
};
