#include "slot/present/BetLevelAPI.h"

#include "foundation/state/PlayerProxy.h"

void BetLevelAPI::FreeSpinMaxBet() {
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    _originalSubBetLevel = player->ChildBetLevel();
    player->ChildBetLevel(_maxSubBetLevel);
}

void BetLevelAPI::FreeSpinMinBet() {
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    _originalSubBetLevel = player->ChildBetLevel();
    player->ChildBetLevel(0);
    player->MemoryChildBetLevel(0);
}

void BetLevelAPI::ResetOriginalBet() {
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->ChildBetLevel(_originalSubBetLevel);
    _originalSubBetLevel = 0;
}
