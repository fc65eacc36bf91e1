// The places of the lobby's own buttons and texts above its game list: the top bar (the profile, the
// balance, the social and store buttons), the rows of the halls and rankings and of the bonuses and
// events, the tab row, the marquee and the big entries, each in a place of its own. The game list and
// the column of rewards beside it keep theirs (see LobbyGameList.h).
#pragma once

#include "platform/text/Color.h"

namespace platform {
class Image;
class SceneObject;
}  // namespace platform

namespace scenes {

// Moves the objects named in the layout (children of the lobby's canvas, built before) to their places;
// names the canvas lacks are passed over. The lobby's own buttons take their captions from the text table.
void LayOutLobby(platform::SceneObject& canvas);
// Makes each window of the lobby (a picture of its own, hidden until it opens, or one of the menus'
// parts that open) come to the front of the canvas when it opens, on an opaque backdrop over the whole
// screen (drawn only: it takes no taps).
void LayOutLobbyWindows(platform::SceneObject& canvas);
// The same for one window placed under the canvas later (a window loaded when its feature first opens).
void LayOutLobbyWindow(platform::SceneObject& window);
// The same for a dialog that asks before the window under it goes on (a confirmation): its backdrop also
// takes the taps around it, so that none reaches the hidden buttons under it while it is open.
void LayOutLobbyDialog(platform::SceneObject& dialog);
// An opaque backdrop `name` of `colour` over the whole screen, the first child of `panel` (drawn before
// the panel's own parts, out of its layout group): nothing under the panel shows through while it shows.
// It is drawn only unless `takesTaps`.
platform::Image* BuildScreenBackdrop(platform::SceneObject& panel, const char* name, platform::Color colour,
                                     bool takesTaps);

}  // namespace scenes
