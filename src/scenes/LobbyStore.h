// The lobby's store button and the store's deposit tab it opens
// ("LobbyCanvas/MainStoreUI_Despoit/ProductLayout/<row template>" per product, each with its "BuyButton").
#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr const char* kLobbyStoreButton = "StoreButton";
inline constexpr const char* kDepositTab = "MainStoreUI_Despoit";
inline constexpr const char* kDepositProductLayout = "ProductLayout";
inline constexpr const char* kDepositBuyButton = "BuyButton";

void BuildLobbyStore(platform::SceneObject& canvas);

}  // namespace scenes
