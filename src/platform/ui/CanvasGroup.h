// CanvasGroup: controls a part of the UI together: the opacity of everything under its object, whether
// its elements can be used, and whether they catch pointer events at all. Groups multiply down the
// hierarchy until one that ignores its parents' groups.
#pragma once

#include "platform/core/ShownChanges.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class CanvasGroup : public UIBehaviour {
  public:
    CanvasGroup() = default;

    float alpha() const { return alpha_; }
    void setAlpha(float value) {
        alpha_ = value < 0 ? 0 : (value > 1 ? 1 : value);
        detail::NoteShownChange();
    }
    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool value) {
        ignoreParentGroups_ = value;
        detail::NoteShownChange();
    }

    // What the enabled groups on `object` and above it allow: their alpha multiplied, and whether every one
    // is interactable and blocks raycasts.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectAt(const SceneObject* object);

    std::string TypeName() const override { return "CanvasGroup"; }
    std::string DebugState() const override;

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform
