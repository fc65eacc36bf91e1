// The lobby's department store (the mall): "LobbyCanvas/MallButton" and the router's "/buyChip/..." paths
// open "LobbyCanvas/DepartmentStore", which loads its categories and lists them ("Viewport/Content": a
// label per category, then a card per product, each with its "BuyButton"), with its header of balances,
// the category buttons ("Labels/<type>"), the VIP panel and the premium promotion.
#pragma once

namespace platform {
class SceneObject;
}
class CallerProxy;

namespace scenes {

inline constexpr const char* kLobbyMallButton = "MallButton";
inline constexpr const char* kDepartmentStore = "DepartmentStore";

// Built after the store (its success display shows the trades); the router's "/buyChip/" paths open it.
void BuildLobbyMall(platform::SceneObject& canvas, CallerProxy& router);

}  // namespace scenes
