// The scenes of DidedoRidud: "DidedoRidud" (the main game; a won free game sounds its scatter count and
// opens the choice), "DidedoRidud_Select" (four buttons whose free games follow the scatter count of the
// winning spin, picked by the scene's timer when untouched) and "DidedoRidud_FreeGame" (the series).
#pragma once

namespace scenes {

void RegisterDidedoRidudScenes();

}  // namespace scenes
