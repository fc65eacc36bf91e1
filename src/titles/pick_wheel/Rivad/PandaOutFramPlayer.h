// PandaOutFramPlayer: Rivad's out-frame layer over the reels, one place per window cell. A cell whose
// rank is the wild rank shows in this layer the symbol attached to it, with a drop-in animation; around
// wins the layer's pictures are dimmed, hidden and shown again (a line win clears the frame pictures of
// its cells for 1.4 s, an N-of-a-kind win all of them for 3.8 s). Its parts are found among its own
// children when it is created: a symbol view (optional), an animation and a mask per cell, and the
// pictures in child order (two per cell with symbol views, the first its frame picture, else one).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class SlotModule_Symbol;
namespace platform {
class Animator;
class Image;
class RectMask2D;
}  // namespace platform

namespace Rivad {

class PandaOutFramPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    using Ranks = std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>;

    std::vector<platform::Ref<SlotModule_Symbol>> _Symbols;
    std::vector<platform::Ref<platform::Animator>> _anim;
    std::vector<platform::Ref<platform::RectMask2D>> _mask;
    std::vector<platform::Ref<platform::Image>> _images;

    // ---- drop-in of wild cells ----
    void PlayInEffect(int32_t i);
    void PlaySkipInEffect(int32_t i);
    void PlayInEffect();
    void PlayOutEffect();

    // ---- the layer between spins ----
    void OdleEffect(const Ranks& windowSymbolRanks);
    void OdleEffect(Response response);

    // ---- masks ----
    void OpenMask();
    void HideMask();
    void CheckHideMask(int32_t orderIndex);

    // ---- colours and visibility ----
    void HideOutFrame();
    void ShowOutFrame();
    void NormalOutFrame();
    void BlackOutFrame();
    void ShowOutFrame(int32_t i);
    void HideFrame(Response response);
    void HideFrame(int32_t i);
    void HideHitOutFrame(Response response);
    void HideHitOutFrameOnKindOfKind();

    // The frame picture of cell i in the current game (null past the pictures).
    platform::Image* FramePicture(int32_t i) const;

  protected:
    void Awake() override;

  private:
    void DropIn(int32_t i, float boost);
    void Idle(const Ranks& ranks, bool jumpToEnd);
    void Colour(const std::vector<platform::Image*>& pictures, float r, float g, float b, float a);
    std::vector<platform::Image*> AllPictures() const;
    platform::Image* IdlePicture(int32_t i) const;
    platform::Routine HideFrameLater(int32_t i);
    platform::Routine ShowHitOutFrame(std::vector<platform::Ref<platform::Image>> pictures);
    platform::Routine ShowHitOutFrameOnKindOfKind();
};

}  // namespace Rivad
