/*
 * Disabling a panel marks its key's status entry ended, which WaitPanel polls.
 */
#include "lobby/LobbyPanelOrderItem.h"

#include "lobby/LobbyPanelOrderManager.h"

void LobbyPanelOrderItem::OnDisable() {
    if (LobbyPanelOrderManager::IsExist()) LobbyPanelOrderManager::Instance()->EndLobbyPanelOrderStatusData(key);
}
