// The board event's scene ("monopoly01", from the bundle "Monopoly01") and its lobby parts: the board
// list behind "LobbyCanvas/MonopolyButton" and the quest list behind "LobbyCanvas/QuestButton".
#pragma once

#include <functional>

#include "platform/core/Math.h"

class CallerProxy;
namespace platform {
class SceneObject;
}

namespace scenes {

// Where the two lobby buttons stand: the free column at the screen's left edge, left of the activity
// button and the news carousel.
inline constexpr platform::Vector2 kLobbyMonopolyButtonAt{-600.0f, 40.0f};
inline constexpr platform::Vector2 kLobbyQuestButtonAt{-600.0f, -10.0f};
inline constexpr platform::Vector2 kLobbyBoardButtonSize{70.0f, 40.0f};

// The board list and the quest list in the lobby; the router's "/monopoly" opens the board list.
// The board list (its "MapButton" calls `openRewardMap`, the board event's reward map) and the quest list.
void BuildLobbyBoardEvents(platform::SceneObject& canvas, CallerProxy* router, std::function<void()> openRewardMap);
// Registers the board's scene and its grid and reward templates.
void RegisterBoardEventScenes();

}  // namespace scenes
