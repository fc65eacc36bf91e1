// The dialog service of a scene and its templates. Each template is a dialog panel with a Window whose
// events fill its title, content and button labels, and whose buttons call the Window:
//   "Alert", "Alert_v"             title, content, "OkButton" (Confirm)
//   "Confirm", "Confirm_v"         title, content, "ConfirmButton" (Confirm), "CancelButton" (Cancel)
//   "Prompt", "Prompt_v"           content only; closes itself
//   "PromptSuccess", "PromptGift", "PromptQuest"   content, "OkButton" (Confirm); close themselves
//   "Maintenance", "Update"        title, content, "OkButton" (Confirm)
//   "maintenance"                  title, content, "OkButton" (Confirm), and a count-down under
//                                  "TimerGroup/Timer" that starts when the dialog shows
// The "_v" templates are the portrait variants. A button's label is its child "Text"; when a dialog gives
// no text for a button, the label shows the text of "ok" (or "confirm" and "cancel" on a confirmation).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"

namespace scenes {

inline constexpr const char* kWindowManager = "WindowManager";

// The names of the dialog templates, in the order the pool holds them.
const std::vector<std::string>& DialogTemplateNames();
// The builder of one dialog template; an empty builder for an unknown name.
platform::Prefab::Builder DialogTemplateBuilder(const std::string& name);
// Adds the dialog service to `root`: the WindowManager, its WindowPool and one pool template per dialog.
// Place `root` under the scene's canvas: the dialogs open beside it, under its parent.
void BuildWindowManager(platform::SceneObject& root);
// Registers every dialog template under its name and the dialog service under kWindowManager.
void RegisterDialogTemplates();

}  // namespace scenes
