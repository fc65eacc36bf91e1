/*
 * Switches and flashes the lights of pay lines. Enabling a line object lights it and enters it in
 * its manager's list, and the manager then acts on the listed lines until CloseAllLineLight
 * empties that list.
 */
#include "classic_slot/results/WinLines.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace Classic {

void LineLightController::LightSwitch(bool on) {
    for (const auto& light : _lights)
        if (light) light->SetActive(on);
}

void LineLightController::PlayLightAnimation() {
    for (const auto& light : _lights) {
        if (!light) continue;
        if (auto* animator = light->GetComponent<platform::Animator>()) animator->SetTrigger("Flash");
    }
}

void LineLightController::OnEnable() {
    LightSwitch(true);
    if (_winLineManager)
        if (auto* line = GetComponent<Linelegacy>()) _winLineManager->AddWinLineInList(line);
}

// The line stays in the manager's list when it is hidden, so a later flash switches its lights on
// again.
void LineLightController::OnDisable() {
    LightSwitch(false);
}

void WinLineManager::PlayWinLineFlashAnimtion() {
    for (const auto& line : _winLines) {
        if (!line) continue;
        if (auto* lights = line->GetComponent<LineLightController>()) {
            lights->LightSwitch(true);
            lights->PlayLightAnimation();
        }
    }
}

void WinLineManager::CloseAllLineLight() {
    for (const auto& line : _winLines) {
        if (!line) continue;
        if (auto* lights = line->GetComponent<LineLightController>()) lights->LightSwitch(false);
    }
    // Only the list is emptied; the line objects themselves stay as they are.
    _winLines.clear();
}

}  // namespace Classic
