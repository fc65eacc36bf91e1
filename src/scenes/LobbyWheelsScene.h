// The lobby's wheels and timed bonuses, one button each in the row under the machine buttons:
//
//   LobbyCanvas/LuckyCoin/CollectButton        collects the free chips once the count-down is over
//   LobbyCanvas/LuckyCoin/TimeText             the count-down to the next free chips
//   LobbyCanvas/LittleMaryButton               opens Zovavu Vozu: LittleMaryPanel/SpinButton runs the lamp
//                                              ring to the server's cell, LittleMaryPanel/Card shows the award
//   LobbyCanvas/LuckyWheelButton               goes to the scene "LuckyWheel"
//   LobbyCanvas/MoneyBagIcon                   shown while a money bag runs, counting down; opens its panel
//   LobbyCanvas/FlashMissionEntrance           the running flash missions; opens their list
//   LobbyCanvas/BulletinBoardButton            opens the bulletin board with its banner bonus
//   LobbyCanvas/HeartTimeLobby                 opens the list of running heart times
#pragma once

#include <cstdint>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

class BetLevelAPI;
class CountDownDisplay;
class CountDwonTimeCheckControl;

namespace scenes {

// The bundle of the bulletin board, which the board's download gate fetches before the chain opens it.
inline constexpr const char* kBulletinBoardBundle = "BulletinBoard";

// A count-down text of whole seconds that ticks by itself: the money bag's icon, the flash missions'
// items and a machine's tier strip are given their seconds left and show them going down; _OnZero is
// raised when a count that ran reaches 0. With a display the text is the display's, and with a time check
// each tick tells it the seconds left.
class LobbyWheelsCountDown : public platform::Component {
  public:
    platform::Ref<platform::Text> text;
    platform::Ref<CountDownDisplay> display;
    platform::Ref<CountDwonTimeCheckControl> check;
    Event<> _OnZero;

    void Set(int64_t seconds);

  protected:
    void Update() override;

  private:
    void Show();
    double _left = 0;
    bool _running = false;
};

// Builds the services and their buttons and panels under `canvas`; the pushes of the lobby's dispatcher
// (under `lobbyServices`) reach the money bag and the flash missions.
void BuildLobbyWheels(platform::SceneObject& canvas, platform::SceneObject& lobbyServices);
// The heart time of a slot machine, its button at `at` under the machine's `canvas`: the count-down while
// the machine's own heart time runs (its game in the player's room), and the list of the other machines'.
void BuildMachineHeartTime(platform::SceneObject& canvas, platform::Vector2 at);
// The money bag of a slot machine, its icon at `at` under the machine's `canvas`: the room's event with
// its count-down and the player's bag, which the machine's bet panel `bets` is told about.
void BuildMachineMoneyBag(platform::SceneObject& canvas, BetLevelAPI& bets, platform::Vector2 at);
// The scene "LuckyWheel".
void RegisterLuckyWheelScene();

}  // namespace scenes
