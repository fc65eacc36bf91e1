// The lobby's news: "LobbyCanvas/LobbyNewsPanel" holds the news list (NewsListProxy), fetched when the
// lobby starts for a player who has logged in, and the news carousel ("Carousel": the pages in
// "Viewport/PageRoot", one light per page); a tap on the carousel follows the link of the page on show.
// The store window's banner takes its pictures from the same list.
#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr const char* kLobbyNewsPanel = "LobbyNewsPanel";

void BuildLobbyNews(platform::SceneObject& canvas);

}  // namespace scenes
