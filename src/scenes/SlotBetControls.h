// The bet and pay-table controls of a slot title's screen: the control panel's bet chooser (its plus,
// minus and maximum-bet buttons and the bet text, "Canvas/ControlPanel/..."), the hall switch, the bet
// panel of one item per bet of the room (opened from the bet text), the pay-table pages opened from
// "Canvas/PayTableButton", and the guard that keeps the bet and exit buttons still while a spin runs.
#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr const char* kSlotBetText = "ControlPanel/Bet";  // under "Canvas"
inline constexpr const char* kSlotBetPlus = "ControlPanel/BetPlus";
inline constexpr const char* kSlotBetMinus = "ControlPanel/BetMinus";
inline constexpr const char* kSlotMaxBet = "ControlPanel/MaxBet";
inline constexpr const char* kSlotBetPanel = "BetPanel";
inline constexpr const char* kSlotPayTableButton = "PayTableButton";
inline constexpr const char* kSlotPayTable = "PayTableUIControl";

// Builds the bet chooser and the bet panel, kept still while a spin runs, on the title's canvas (which
// holds "ControlPanel"); every main game's scene has them.
void BuildSlotBetControls(platform::SceneObject& canvas);
// The sample machines' room money bag beside the bet controls (its bet panel is told of it), their exit
// button kept still while a spin runs, and their pay-table pages.
void BuildSlotSampleControls(platform::SceneObject& canvas);

}  // namespace scenes
