/*
 * Passes the tier activity's state from TierSystemProxy to the scene as events, for the main
 * panel, the collect result, the rank rows and the bonus rows. A tap calls the proxy, which sends
 * the request, stores the answer and then calls back into the main panel. The continuation and the
 * search for the player's own rank work on the copy in _tierInfo, so ShowMainTierInfo has to run
 * before them. The rows fetch their data from the proxy by index.
 */
#include "hall/TierPanels.h"

#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/BackGroundMusicController.h"
#include "hall/TierSystemProxy.h"

// ---- the main panel ----

void TierMainPanelController::ShowMainTierInfo() {
    if (!TierSystemProxy::IsExist()) return;
    _tierInfo = TierSystemProxy::Instance()->GetMainTierInfoData();
    _OnMainStart.Invoke();
    _OnScore.Invoke(_tierInfo.Score);
    _OnMulti.Invoke(_tierInfo.Multi);
    // State keeps its default 0 here, which does not mean that this threshold is reached; only
    // Tier and Reward are filled.
    BonusList next;
    next.Tier = _tierInfo.NextTier;
    next.Reward = _tierInfo.NextBonus;
    _OnNextTierBonus.Invoke(next);
    _OnRank.Invoke(_tierInfo.Rank);
    _OnFinish.Invoke(_tierInfo.Finish);
    _OnMainEnd.Invoke();
    RouteActivityAudio(*sceneObject(), _AudioSourceDatas);
    if (BackGroundMusicController::IsExist()) {
        BackGroundMusicController::Instance()->CloseMusic();
        BackGroundMusicController::Instance()->CloseFestival();
    }
}

void TierMainPanelController::Close() {
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->SetAudioMixer();
}

void TierMainPanelController::SetRemainingTime() {
    // The time comes from the machine's controller because TierInfo carries none; without that
    // controller the panel gets 0.
    const int32_t seconds = TierSlotMacController::IsExist() ? TierSlotMacController::Instance()->RemainingTime() : 0;
    _OnRemaining.Invoke(static_cast<double>(seconds));
}

void TierMainPanelController::OpenRankList() {
    if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->GetTierRank();
}

float TierMainPanelController::RankPosY(int32_t rank, size_t rows) {
    // An empty list would divide by zero. Otherwise rank 3 of 10 rows gives 0.7 and rank 10 of 10
    // gives 0.
    if (rows == 0) return 1.0f;
    return 1.0f - static_cast<float>(rank) / static_cast<float>(rows);
}

void TierMainPanelController::ShowRankList() {
    if (!TierSystemProxy::IsExist()) return;
    const auto& ranks = TierSystemProxy::Instance()->GetTierRankData();
    _OnRankList.Invoke(static_cast<int32_t>(ranks.size()));
    // The own row is found by the rank of the last main answer, not by uid, and the first match
    // ends the search. When no row has that rank, no position event is raised.
    for (const TierRank& row : ranks)
        if (row.Rank == _tierInfo.Rank) {
            _OnRankPosY.Invoke(RankPosY(_tierInfo.Rank, ranks.size()));
            break;
        }
}

void TierMainPanelController::ShowContinue() {
    const TierContinue& more = _tierInfo.Continue;
    _OnContinueStart.Invoke();
    _OnStatus.Invoke(more.Status);
    // With a limit of 3, two used continuations still allow one more and three do not.
    _OnCanContinue.Invoke(more.Use < more.Limit);
    _OnType.Invoke(more.Type);
    _OnValue.Invoke(more.Value);
    _OnContinueEnd.Invoke();
}

void TierMainPanelController::ClickContinue() {
    const TierContinue& more = _tierInfo.Continue;
    const PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    const double price = static_cast<double>(more.Value);
    // A balance equal to the price is enough: 50 diamonds pay a price of 50. Without a PlayerProxy
    // both currencies count as short, so no request goes out.
    const bool short_ = (more.Type == "diamond" && (!player || player->Ticket() < price)) ||
                        (more.Type == "gold" && (!player || player->Gold() < price));
    if (short_) {
        _OnValueNotEnough.Invoke();
        return;
    }
    if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->TierContinue();
}

void TierMainPanelController::ClickCollect() {
    if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->GetTierCollect();
}

void TierMainPanelController::OpenStore() {
    if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->OpenStore();
}

void TierMainPanelController::ReloadSlotMacTierInfo() {
    if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->GetSlotMachineTierInfo();
}

// ---- the collect result ----

void TierCollectPanelController::ShowCollectPanel() {
    if (!TierSystemProxy::IsExist()) return;
    _tierCollect = TierSystemProxy::Instance()->GetTierCollectData();
    _OnStart.Invoke();
    _OnScore.Invoke(_tierCollect.Score);
    _OnMulti.Invoke(_tierCollect.Multi);
    _OnTotalScore.Invoke(_tierCollect.TotalScore);
    _OnCollectNumber.Invoke(_tierCollect.CollectionNumber);
    _OnEnd.Invoke();
}

// ---- rows ----

void TierRankItem::SetRankData(int32_t index) {
    if (!TierSystemProxy::IsExist()) return;
    const auto& ranks = TierSystemProxy::Instance()->GetTierRankData();
    // The check comes before _OnStart, so a row with a bad index raises no event and keeps the
    // data it had.
    if (index < 0 || static_cast<size_t>(index) >= ranks.size()) return;
    _OnStart.Invoke();
    _tierRank = ranks[static_cast<size_t>(index)];
    _OnRank.Invoke(_tierRank.Rank);
    _OnUid.Invoke(_tierRank.Uid);
    _OnNickName.Invoke(_tierRank.NickName);
    _OnTier.Invoke(_tierRank.Tier);
    _OnTime.Invoke(_tierRank.Time);
    // Kept as a field because OpenProfile reads it later: a tap on the player's own row opens
    // nothing.
    _mySelf = PlayerProxy::IsExist() && _tierRank.Uid == PlayerProxy::Instance()->Id();
    _OnPlayerSelf.Invoke(_mySelf);
    _OnAvatar.Invoke(_tierRank.Avatar);
    _OnEnd.Invoke();
}

void TierRankItem::OpenProfile() {
    if (_mySelf) return;
    if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->OpenProfile(_tierRank.Uid);
    _OnOpenProfile.Invoke(_tierRank.Uid);
}

void TierBonusRewardItem::SetIndex(int32_t index) {
    if (!TierSystemProxy::IsExist()) return;
    const auto& bonuses = TierSystemProxy::Instance()->GetMainTierInfoData().BonusLists;
    if (index < 0 || static_cast<size_t>(index) >= bonuses.size()) return;
    SetBonusList(bonuses[static_cast<size_t>(index)]);
}

void TierBonusRewardItem::SetBonusList(const BonusList& bonus) {
    _OnStart.Invoke();
    _bonusList = bonus;
    _OnNextTier.Invoke(bonus.Tier);
    _OnState.Invoke(bonus.State);
    // Listeners get an empty reward object instead of a null pointer when the threshold has none.
    _OnCollectRewardDataEvent.Invoke(bonus.Reward ? bonus.Reward : std::make_shared<CollectRewardData>());
    _OnEnd.Invoke();
}
