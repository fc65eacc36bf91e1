/*
 * Turns pointer, selection and interactability changes into one visual state and shows it. The
 * handlers and setters change a flag or a setting and then call ApplyState, which works out the
 * state afresh through currentSelectionState and shows it through the chosen transition. Selection
 * goes through the event system: selected_ changes only in OnSelect and OnDeselect.
 */
#include "platform/ui/Selectable.h"

#include "platform/anim/Animator.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {
// Scales alpha as well as the colour channels and clamps nothing: a multiplier of 2 takes a
// channel of 200/255 to about 1.57.
Color Scaled(Color c, float m) {
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

const char* StateName(Selectable::SelectionState s) {
    switch (s) {
        case Selectable::SelectionState::Normal:
            return "normal";
        case Selectable::SelectionState::Highlighted:
            return "highlighted";
        case Selectable::SelectionState::Pressed:
            return "pressed";
        case Selectable::SelectionState::Selected:
            return "selected";
        case Selectable::SelectionState::Disabled:
            return "disabled";
    }
    return "";
}
}  // namespace

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

// Drops both pointer flags, so that a press or hover from before the disabling does not show again
// when OnEnable applies the state. selected_ is left alone, since it belongs to the event system's
// callbacks.
void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = false;
    ApplyState();
}

void Selectable::setInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // A control that can no longer be used gives up the selection, but only if the event system
    // still holds this very object; otherwise another object's selection would be cleared.
    if (!value && selected_)
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == sceneObject())
            es->SetSelectedGameObject(nullptr);
    ApplyState();
}

// Asks the canvas groups at every call and keeps no copy, so a change in a group counts at the
// next query. The look follows only when ApplyState next runs.
bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectAt(sceneObject()).interactable;
}

void Selectable::setTransition(Transition t) {
    transition_ = t;
    ApplyState();
}

void Selectable::setColors(const ColorBlock& c) {
    colors_ = c;
    ApplyState();
}

void Selectable::setSpriteState(const SpriteState& s) {
    spriteState_ = s;
    ApplyState();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyState();
}

// Null both when no graphic is set and when the graphic is of another kind, so callers have to
// check.
Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic_.get());
}

// The order of the tests is the priority. A control that is selected, hovered and held shows
// Pressed; on release it falls back to Selected, and to Highlighted only once it is deselected
// with the pointer still inside.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    // An inactive or disabled control is drawn as Normal, whatever its flags say.
    SelectionState state = isActiveAndEnabled() ? currentSelectionState() : SelectionState::Normal;
    switch (transition_) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            Color c = colors_.normalColor;
            if (state == SelectionState::Highlighted) c = colors_.highlightedColor;
            if (state == SelectionState::Pressed) c = colors_.pressedColor;
            if (state == SelectionState::Selected) c = colors_.selectedColor;
            if (state == SelectionState::Disabled) c = colors_.disabledColor;
            if (Graphic* g = targetGraphic_.get())
                g->CrossFadeColor(Scaled(c, colors_.colorMultiplier), colors_.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap: {
            // Normal has no sprite of its own: s stays null then, and the override from the
            // earlier state is replaced by null.
            std::shared_ptr<Sprite> s;
            if (state == SelectionState::Highlighted) s = spriteState_.highlightedSprite;
            if (state == SelectionState::Pressed) s = spriteState_.pressedSprite;
            if (state == SelectionState::Selected) s = spriteState_.selectedSprite;
            if (state == SelectionState::Disabled) s = spriteState_.disabledSprite;
            if (Image* img = image()) img->setOverrideSprite(std::move(s));
            break;
        }
        case Transition::Animation: {
            const AnimationTriggers& t = animationTriggers_;
            // The order must match the values of SelectionState, which index this array: Pressed
            // is 2 and picks the pressed trigger.
            const std::string* names[] = {&t.normalTrigger, &t.highlightedTrigger, &t.pressedTrigger,
                                          &t.selectedTrigger, &t.disabledTrigger};
            // Recorded before the animator is looked up, so lastTrigger reports the state even on
            // an object without one.
            lastTrigger_ = *names[static_cast<int>(state)];
            // The animator on the object plays the state: the other triggers are reset, this one set.
            if (auto* animator = GetComponent<Animator>(); animator && animator->isActiveAndEnabled()) {
                // Clears triggers still pending from earlier states, so that a quick change from
                // highlighted to pressed leaves only the latest one set.
                for (const std::string* n : names) animator->ResetTrigger(*n);
                animator->SetTrigger(lastTrigger_);
            }
            break;
        }
    }
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(sceneObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // The selection is requested before pointerDown_ is set. The flag itself is set even on a
    // control that cannot be used, where currentSelectionState still answers Disabled.
    if (IsInteractable())
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(sceneObject(), &eventData);
    pointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

void Selectable::OnSelect(PointerEventData*) {
    selected_ = true;
    ApplyState();
}

void Selectable::OnDeselect(PointerEventData*) {
    selected_ = false;
    ApplyState();
}

std::string Selectable::DebugState() const {
    return StateName(currentSelectionState());
}

}  // namespace platform
