// The lobby's store: the store button and the store window it opens ("LobbyCanvas/MainStoreUI": the tab
// buttons "Tabs/Deposit", "Tabs/Novice", "Tabs/PremiumSale", "Tabs/PiggyBank", the four tab panels named by
// their components, each with its "BuyButton", the store banner, the pack list, the recommended pack and
// the premium information), and the purchase success display ("LobbyCanvas/MainStoreUI_BuySucceed" with
// its "OkButton", the pack's "NewBanner" and the VIP level-up), which the purchase pipeline raises.
#pragma once

namespace platform {
class SceneObject;
}
class CallerProxy;
class MoneyFlow;

namespace scenes {

inline constexpr const char* kLobbyStoreButton = "StoreButton";
inline constexpr const char* kStoreWindow = "MainStoreUI";
inline constexpr const char* kDepositTab = "MainStoreUI_Despoit";
inline constexpr const char* kDepositProductLayout = "ProductLayout";
inline constexpr const char* kDepositBuyButton = "BuyButton";
inline constexpr const char* kStoreBuySucceed = "MainStoreUI_BuySucceed";

// The router's piggy bank path opens the window's piggy bank tab; `flow` (may be null) raises the success.
void BuildLobbyStore(platform::SceneObject& canvas, CallerProxy& router, MoneyFlow* flow);

}  // namespace scenes
