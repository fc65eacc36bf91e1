// CallerProxy: the in-app path-command router of the lobby and the game scenes. Banners, notices, pushes
// and buttons move the player with short paths ("/lobby", "/buyChip/vip", "/game/1001"); the router maps
// each path by its key to an action: one of its typed events (which the scene binds), a service call, a
// scene load, or a command text naming one of its own operations on the router of a scene:
//
//   "/Game/CallerProxy/CallerProxy.OnChangeHallType(2)"      object path / component . operation(args)
//   "/MGModuleManager/MGProxy/CallerProxy/CallerProxy.OnOpenLobby()&/Game/CallerProxy/CallerProxy.OpenBox()"
//
// The first command of a text runs now; what follows the first "&" becomes the pending command, which
// outlives scene changes and is run by the lobby's pop-up chain once the lobby is ready (Initialize).
// Commands reach only the router's own navigation operations, through a fixed table of names and
// parameter kinds; arguments are converted whole (a number must be a whole number) or the command is
// dropped. The router also carries the bridge from the purchase pipeline to the store's purchase button.
//
// The lobby's instance lives at "/Game/CallerProxy", the game scenes' at
// "/MGModuleManager/MGProxy/CallerProxy"; callers use CallerProxy::Instance()->Analysis(path).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "lobby/TicketGameParameter.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
namespace services {
class PurchaseButton;
}
}  // namespace platform

class CallerProxy : public MonoSingleton<CallerProxy> {
  public:
    // ---- scene data ----
    std::string testStr = "/machine/1001/0/a0511";  // the path of the test entry TestAnalysis
    std::shared_ptr<const GameNameParameter> _GameNameParameter;
    std::shared_ptr<const TicketGameParameter> _TicketGameParameter;
    platform::Ref<platform::services::PurchaseButton> iAP;  // the store's purchase button
    Event<> _OnClickIAPBtn;                                 // raised before the purchase button is pressed
    Event<> _OnOpenLuckyWheel;
    StringEvent _OnOpenTicketGame;  // a bundle or path name of the ticket-game table
    StringEvent _OnOpenBuySpecial;  // the store's tab: "event", "limit", "vip", "gem" or "privilege"
    Event<> _OnOpenPiggyBank;
    Event<> _OnOpenChatRoom;
    StringEvent _OnBackLobbyOpenEvent;  // the lobby tab: "event", "mission" or "property"
    Event<> _OnOpenLobby;
    Event<> _OnOpenIsland;
    IntEvent _OnChangeHallType;   // the hall (room) number
    StringStringEvent _OnAdOpen;  // ad id, OS type
    Event<> _OnOpenBox;
    Event<> _OnOpenCompetition;
    Event<> _OnOpenLoudPublic;
    StringEvent _OnGoToSlotsGame, _OnGoToBetGame, _OnGoToFishGame;  // the path after "/game/"
    Event<> _OnOpenMonopoly;

    // The pending command; it outlives scene changes.
    inline static std::string _method;

    // The object paths of the two routers.
    static constexpr const char* kLobbyPath = "/Game/CallerProxy";
    static constexpr const char* kGamePath = "/MGModuleManager/MGProxy/CallerProxy";

    // ---- paths and commands ----
    // The entry of every caller: an empty path counts as "/".
    void Analysis(std::string_view path);
    // Performs the path's action; the command text to run, or "".
    std::string GetPathCommand(std::string_view path);
    // Runs the first command now; what follows the first "&" is added to the pending command.
    void ReceiveCommand(std::string_view command);
    // Runs one command text; one whose object, component or operation is missing is dropped.
    void DoCommand(std::string_view command);
    // Invokes "Operation(arg,...)" on a router; false when it was dropped.
    static bool DoMethod(CallerProxy& component, std::string_view call);
    // Runs the pending command and empties it (the lobby's pop-up chain).
    void Initialize();
    bool Callee() const { return !_method.empty(); }
    void ClearMethod() { _method.clear(); }
    static platform::SceneObject* FindTartget(std::string_view path);
    void TestAnalysis() { Analysis(testStr); }

    // The key of a path: up to its second "/", or the whole path with fewer than two.
    static std::string PathKey(std::string_view path);
    // The operation names that commands reach (a fixed table).
    static std::vector<std::string> CommandOperations();

    // ---- targets of the commands and of the scene's buttons ----
    void OpenLuckyWheel() { _OnOpenLuckyWheel.Invoke(); }
    void OpenTicketGame(const std::string& bundleName) { _OnOpenTicketGame.Invoke(bundleName); }
    void OpenPiggyBank() { _OnOpenPiggyBank.Invoke(); }
    void OpenChatRoom() { _OnOpenChatRoom.Invoke(); }
    void OnOpenLobby() { _OnOpenLobby.Invoke(); }
    void OnOpenIsland() { _OnOpenIsland.Invoke(); }
    void OnChangeHallType(int32_t roomId) { _OnChangeHallType.Invoke(roomId); }
    void OnAdOpen(const std::string& adId, const std::string& osType) { _OnAdOpen.Invoke(adId, osType); }
    void OpenBox() { _OnOpenBox.Invoke(); }
    void OpenCompetition() { _OnOpenCompetition.Invoke(); }
    void OnOpenLoudPublic() { _OnOpenLoudPublic.Invoke(); }
    void OpenMonopoly() { _OnOpenMonopoly.Invoke(); }
    // "/buyChip/<tab>" to the store's tab ("event" for any other path).
    void OpenBuySpecial(const std::string& path);
    // "/backlobby/<tab>" (or "backlobby<tab>") to the lobby tab; from a game scene through the lobby.
    void BackLobbyOpenEvent(const std::string& path);
    // The game id (the root's first part) chooses the event by its kind; the event gets the whole root.
    void OnGoToSlotsGame(const std::string& root);
    // An alert with the translated text of the key.
    void WindowAlert(const std::string& msg);

    // ---- the purchase bridge ----
    // Opens the order of a purchase (MoneyFlowInit), which then starts the store's dialog.
    void IAPClick(const std::string& productId, const std::string& packListId);
    // The order is open: the product id (without its suffix) goes on the purchase button, which is pressed.
    void GoToIAPFlow(const std::string& productId);
    void IAPDelayShow();
    void IAPIsReconsumeState(int32_t state);

  private:
    void LobbyPath(std::string_view path, std::string& command);
    void BuyPath(std::string_view path);
    std::optional<std::string> AdCommand(std::string_view path);
    void TicketGame(std::string_view path);
    static void Restart();
};
