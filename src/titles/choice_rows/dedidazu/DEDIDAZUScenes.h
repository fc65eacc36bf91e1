// The DEDIDAZU title's scenes "DEDIDAZU", "DEDIDAZU_Select" and "DEDIDAZU_FreeGame" (game 9201; see
// ChoiceTitleScenes.h): the choice reaches the free game's first spin request as "selectItem".
#pragma once

namespace scenes {

void RegisterDEDIDAZUScenes();

}  // namespace scenes
