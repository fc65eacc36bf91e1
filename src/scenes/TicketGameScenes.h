// The two diamond ticket games' scenes and their lobby buttons.
//
//   "JackAdventure" (bundle JackAdventure, parameter assets SlotModule_SlotsMachineParameter,
//   SlotModule_SymbolRankParameter, JackAdventureWheelGameParameter and the animators of the reels, lamps,
//   Jack, the banner, the reward table and the win effect):
//     Canvas/Stakes/Stake{i}          the stakes of the info answer (JackAdventureBetItem)
//     Canvas/PlayButton               spends the stake and plays a series
//     Canvas/Reels/Reel{i}            the inner reels; Canvas/Ring/Grid{g} the outer ring's 24 grids
//     Canvas/RewardTable/Redeem{k}    the reward of each inner symbol at the chosen stake
//     Canvas/GoldText, DiamondText    the balances; Canvas/WinText the series' last win
//     Canvas/FreeGames                the free games left; Canvas/ExitButton back to the lobby
//   "SambaTicket" (bundle SambaTicket, parameter asset SambaTicketParameter):
//     Canvas/Tiers/Tier{i}            the price tiers with their star bonus
//     Canvas/Board/Button{0..4}       the current row's buttons; Canvas/Board/GateText, MultiText
//     Canvas/Stars/Star{0..4}         the stars; Canvas/Result (its OkButton) the end-of-game win
//     Canvas/GoldText, DiamondText, ExitButton
//   Lobby: LobbyCanvas/JackAdventureButton and LobbyCanvas/FiveStarButton run "/ticketGame/JackAdventure"
//   and "/ticketGame/SambaTicket" through the router.
#pragma once

#include <memory>

class TicketGameParameter;
namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr const char* kJackAdventureButton = "JackAdventureButton";
inline constexpr const char* kFiveStarButton = "FiveStarButton";

// The router's ticket-game table (packaged "parameters/TicketGameParameter.json").
std::shared_ptr<const TicketGameParameter> TicketGameTable();
// The two lobby buttons under the lobby's canvas.
void BuildLobbyTicketGames(platform::SceneObject& canvas);
void RegisterTicketGameScenes();

}  // namespace scenes
