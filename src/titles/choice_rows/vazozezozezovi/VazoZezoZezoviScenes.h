// The VazoZezoZezovi title's scenes "VazoZezoZezovi", "VazoZezoZezovi_Select" and
// "VazoZezoZezovi_FreeGame" (game 9202), built as DEDIDAZU's (ChoiceTitleScenes.h) with the title's own
// store, wild, buttons, counter and select-screen start; the choice reaches the free game's first spin
// request as "selectType".
#pragma once

namespace scenes {

void RegisterVazoZezoZezoviScenes();

}  // namespace scenes
