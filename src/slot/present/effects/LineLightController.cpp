/*
 * Switches and flashes the lights of winning lines. Enabling a controller lights its pieces and
 * adds its Line to the manager's list; the manager later goes from each Line back to the
 * controller on the same object. Positions in that list are the indexes the single-line methods
 * take, so they follow the order of enabling.
 */
#include "slot/present/effects/LineLightController.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/Line.h"

void LineLightController::LightSwitch(bool value) {
    for (const auto& light : _lights)
        if (light) light->SetActive(value);
}

void LineLightController::PlayLightAnimation() {
    for (const auto& light : _lights)
        if (light)
            if (auto* animator = light->GetComponent<platform::Animator>();
                animator && animator->runtimeAnimatorController())
                animator->SetTrigger("Flash");
}

void LineLightController::OnEnable() {
    LightSwitch(true);
    if (_winLineManager) _winLineManager->AddWinLineInList(GetComponent<Line>());
}

// The line stays registered, so the positions of the others do not move.
void LineLightController::OnDisable() {
    LightSwitch(false);
}

LineLightController* WinLineManager::LightsOf(const platform::Ref<Line>& line) {
    return line ? line->GetComponent<LineLightController>() : nullptr;
}

void WinLineManager::AddWinLineInList(Line* winLine) {
    if (winLine) _winLines.emplace_back(winLine);
}

void WinLineManager::PlayWinLineFlashAnimtion() {
    for (const auto& line : _winLines)
        if (auto* lights = LightsOf(line)) {
            lights->LightSwitch(true);
            lights->PlayLightAnimation();
        }
}

void WinLineManager::PlayWinLineFlashAnimationAlone(int32_t LineIndex) {
    // A position outside the list is ignored.
    if (_winLines.empty() || LineIndex < 0 || static_cast<size_t>(LineIndex) >= _winLines.size()) return;
    if (auto* lights = LightsOf(_winLines[static_cast<size_t>(LineIndex)])) {
        lights->LightSwitch(true);
        lights->PlayLightAnimation();
    }
}

void WinLineManager::CloseLineLightAlone(int32_t LineIndex) {
    if (_winLines.empty() || LineIndex < 0 || static_cast<size_t>(LineIndex) >= _winLines.size()) return;
    if (auto* lights = LightsOf(_winLines[static_cast<size_t>(LineIndex)])) lights->LightSwitch(false);
}

void WinLineManager::CloseAllLineLight() {
    for (const auto& line : _winLines)
        if (auto* lights = LightsOf(line)) lights->LightSwitch(false);
    // Without this, lines of the next win would be numbered after the old ones instead of from 0.
    _winLines.clear();
}
