// SlotModule_Symbol: one symbol view of a reel. It shows a symbol rank with the pictures and effect names
// the machine's identity table gives that rank; its attachment view (another symbol view) shows an
// attached symbol above it, and its value attachment (SlotModule_SymbolAttach, on a child object) can
// print a value on it.
//
// Writing a rank: the rank event first; a rank the identity table lacks is shown as a blank, the event
// being raised a second time with 0; last the value attachment plays the rank finally shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

class SlotModule_Reel;

// The value attachment of a symbol view, on a child object of the view. It shows a value through its
// events (a number, a text or a picture) when the machine uses attachments (SlotsMachine::IsSymbolAttachUse
// with an attachment table): while the reel spins, the value travelling along the strip past its view;
// once the reel stops, the answer's value for its cell.
class SlotModule_SymbolAttach : public platform::Component {
  public:
    int32_t _Value = 0;
    int32_t SymbolIndex = 0;         // the view's place in the reel's column
    int32_t ReelIndex = 0;           // the reel's order index
    int32_t _FinalSymbolIndex = -1;  // row-major window index of the view's cell; -1 until the reel sets it
    Event<> _OnInit;
    IntEvent _SetNumber;
    StringEvent _SetString;
    Event<std::shared_ptr<platform::Sprite>> _SetSprite;
    platform::Ref<SlotModule_Reel> _Reel;
    // The values travelling along the strip past the view; shared with the machine's registry.
    std::shared_ptr<std::vector<int32_t>> SymbolAttachStreamerList = std::make_shared<std::vector<int32_t>>();

    int32_t FinalSymbolIndex() const { return _FinalSymbolIndex; }
    void FinalSymbolIndex(int32_t v) { _FinalSymbolIndex = v; }

    void Init() { _OnInit.Invoke(); }
    // A rank that carries a value shows it; any other clears the display.
    void Play(SlotModule::SlotModule_SymbolRank rank);
    void Play();
    // The turn hook of the window-top view: the magnification of the strip position enters the list.
    void SetReelMode(int32_t index, int32_t mode, int32_t startPos, int32_t maxRange);
    void OnReelStop(int32_t index);
    // Shows the game data's value at the row-major `index` (isValue) or the own value.
    void SetView(bool isValue, int32_t index);

  protected:
    void Awake() override;
    void Start() override;
};

class SlotModule_Symbol : public platform::Component {
  public:
    static constexpr float kBlackTint = 140.0f / 255.0f;

    // ---- scene data and state ----
    platform::Ref<platform::Image> _Image;
    std::string _HitEffectName, _WinEffectName, _HintEffectName, _SkipEffectName, _FeatureEffectName,
        _AllKindEffectName, _OtherEffectName;
    SlotModule::SlotModule_SymbolRank _Rank{};
    platform::Ref<SlotModule_Symbol> _Attachement;  // the view drawn over this one
    std::shared_ptr<platform::Sprite> _ImageSprite;
    std::shared_ptr<platform::Sprite> _BlackSprite;
    std::shared_ptr<platform::Sprite> _rollSprite;
    SlotModule::SlotModule_SymbolRankEvent _OnSetRank;
    platform::Ref<SlotModule_SymbolAttach> _SymbolAttach;
    platform::Ref<platform::Transform> _effectRoot;  // where the view's effects play, above the reels
    bool IsSymbolCanOutFrame = true;

    // ---- rank ----
    SlotModule::SlotModule_SymbolRank Rank() const { return _Rank; }
    void Rank(SlotModule::SlotModule_SymbolRank value);
    SlotModule::SlotModule_SymbolAndAttachementRank SymbolAndAttachementRank() const;
    void SymbolAndAttachementRank(const SlotModule::SlotModule_SymbolAndAttachementRank& pair);
    SlotModule_Symbol* Attachement() const { return _Attachement.get(); }
    SlotModule_SymbolAttach* SymbolAttach();
    platform::Image* RankImage() const { return _Image.get(); }

    // ---- look ----
    bool Black() const { return overrideShown_; }
    void Black(bool black);
    bool Roll() const { return roll_; }
    void Roll(bool roll) { roll_ = roll; }
    bool Rolling() const { return overrideShown_; }
    void Rolling(bool);
    bool Transparent() const;
    void Transparent(bool enable);
    // Sizes the view for its rank when the machine has out-of-frame sets: an out-of-frame rank takes its
    // entry's size (and the attachment its position), any other the machine's original ones; the
    // attachment ranks change nothing.
    void SetOutFrame(SlotModule::SlotModule_SymbolRank rank);

    const std::string& HitEffectName() const { return _HitEffectName; }
    const std::string& WinEffectName() const { return _WinEffectName; }
    const std::string& HintEffectName() const { return _HintEffectName; }
    const std::string& SkipEffectName() const { return _SkipEffectName; }
    const std::string& FeatureEffectName() const { return _FeatureEffectName; }
    const std::string& AllKindEffectName() const { return _AllKindEffectName; }
    const std::string& OtherEffectName() const { return _OtherEffectName; }
    platform::Transform* effectRoot() const { return _effectRoot.get(); }
    void effectRoot(platform::Transform* root) { _effectRoot = root; }

    // Takes the hint effect from the scene's effect pool onto this view and plays it at once; nothing
    // without a hint effect name or a pool. With an effect root, the effect moves there once it plays
    // and the machine shows the view again when it stops.
    void PlayHintEffect();

  protected:
    void Awake() override;

  private:
    void ShowOverride(std::shared_ptr<platform::Sprite> sprite);
    void ClearOverride();
    bool roll_ = false;
    bool overrideShown_ = false;
};
