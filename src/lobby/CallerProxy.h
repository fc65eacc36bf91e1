// CallerProxy: the in-app path-command router of the lobby and the game scenes. It holds the table of
// games by id that tells slot, bet and fish games apart, and moves the player by path commands.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/MonoSingleton.h"

class CallerProxy : public MonoSingleton<CallerProxy> {
  public:
    std::shared_ptr<const GameNameParameter> _GameNameParameter;  // editor data

    // Runs a path command (empty counts as "/"): "/exitroom" loads the error scene "ExitRoom" unless it
    // is the active scene; "/" loads the boot scene "Boot" in place of all loaded scenes.
    void Analysis(std::string_view command);
};
