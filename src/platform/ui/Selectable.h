// Selectable: the base of the UI's controls (buttons, toggles, sliders, ...). It can be used when it is
// interactable and every canvas group above it allows it. Its visual state follows the pointer (normal,
// highlighted while a pointer is over it, pressed while one is down on it, selected after a press,
// disabled when it cannot be used) and is shown on its target graphic by a colour tint, a sprite swap or
// a trigger of the animator on its object.
#pragma once

#include <memory>
#include <string>

#include "platform/input/PointerEvents.h"
#include "platform/text/Color.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class Graphic;
class Image;

// The tints of the states, multiplied by colorMultiplier.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color selectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    static ColorBlock defaultColorBlock() { return {}; }
    bool operator==(const ColorBlock&) const = default;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    // ---- use ----
    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    // Interactable, enabled on an active object, and allowed by the canvas groups above it.
    bool IsInteractable() const;

    // ---- looks ----
    Transition transition() const { return transition_; }
    void setTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return spriteState_; }
    void setSpriteState(const SpriteState& s);
    const AnimationTriggers& animationTriggers() const { return animationTriggers_; }
    void setAnimationTriggers(const AnimationTriggers& t) { animationTriggers_ = t; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* graphic);
    // The target graphic as an image (null when it is not one).
    Image* image() const;

    // ---- state ----
    SelectionState currentSelectionState() const;
    // The trigger last fired for the Animation transition ("" before any).
    const std::string& lastTrigger() const { return lastTrigger_; }
    // Makes it the event system's selected object.
    void Select();

    // ---- pointer ----
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(PointerEventData* eventData) override;
    void OnDeselect(PointerEventData* eventData) override;

    std::string DebugState() const override;

  protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;

    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return selected_; }
    // Shows the current state on the target graphic.
    void ApplyState();

  private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    AnimationTriggers animationTriggers_;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    std::string lastTrigger_;
};

}  // namespace platform
