/*
 * Turns one reward record into events for display and, in a separate call, into changes of the
 * player's balances. SetReward and UpdatePlayerValue share no state and do not call each other, so
 * a caller that wants both has to make both calls. Neither remembers a record: crediting the same
 * one twice adds its currencies twice.
 */
#include "social/rewards/AchievementRewardManager.h"

#include <algorithm>
#include <cstdint>

#include "foundation/state/PlayerProxy.h"

namespace {

// The box records keep their amounts in 32 bits; an amount beyond them shows as the largest.
int32_t AchievementRewardBoxAmount(int64_t amount) {
    // The limits are ints, so the type is named to make clamp compare in 64 bits before the cast:
    // 3000000000 becomes 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}

}  // namespace

void AchievementRewardManager::SetReward(const CollectRewardDataRef& reward) {
    // Raised before the null check, so an item used again is reset even when there is nothing to
    // show.
    _OnInitEvent.Invoke();
    if (!reward) return;
    const CollectRewardData& r = *reward;
    if (r.Gold > 0) _OnGoldEvent.Invoke(r.Gold);
    if (r.Gem > 0) _OnGemEvent.Invoke(r.Gem);
    if (r.Ticket > 0) _OnTicketEvent.Invoke(r.Ticket);
    if (r.ePoint > 0) _OnEPointEvent.Invoke(r.ePoint);
    if (r.SpecTextureAmount > 0) _OnSpecTextureAmountEvent.Invoke(r.SpecTextureAmount);
    if (r.PremiumDays > 0) _OnPremiumDayEvent.Invoke(r.PremiumDays);
    if (r.Vip > 0) _OnVipPointEvent.Invoke(r.Vip);
    if (!r.PresentId.empty()) {
        PresentBoxElementData present;
        present.presentId = r.PresentId;
        // Passed on as it is, without the 32-bit limit applied to the stamp, prop and luxury
        // amounts.
        present.amount = r.PresentAmount;
        _OnPresentDataEvent.Invoke(present);
    }
    if (!r.TextureId.empty()) {
        StampAlbumTextureData stamp;
        stamp.id = r.TextureId;
        stamp.amount = AchievementRewardBoxAmount(r.TextureAmount);
        _OnTextureDataEvent.Invoke(stamp);
    }
    if (!r.PropId.empty()) {
        PropBoxElementData prop;
        prop.propId = r.PropId;
        prop.amount = AchievementRewardBoxAmount(r.PropAmount);
        _OnPropDataEvent.Invoke(prop);
    }
    if (!r.LuxuryId.empty()) {
        LuxuryBoxElementData luxury;
        luxury.luxuryId = r.LuxuryId;
        luxury.amount = AchievementRewardBoxAmount(r.LuxuryAmount);
        _OnLuxuryDataEvent.Invoke(luxury);
    }
    if (!r.MedalId.empty()) {
        // The medal picture table is keyed by icon, so the shown medal carries the icon as its id too.
        MedalItemData medal;
        medal.id = r.MedalIconId;
        medal.iconId = r.MedalIconId;
        medal.gameId = r.GameId;
        medal.room = r.Room;
        _OnMedalItemDataEvent.Invoke(medal);
    }
    // The type only decides whether a chest is shown. Level and display are then raised even when
    // they are 0.
    if (!r.TreasureType.empty()) {
        _OnTreasureLevelEvent.Invoke(r.TreasureLevel);
        _OnTreasureDisplayEvent.Invoke(r.display);
    }
}

void AchievementRewardManager::UpdatePlayerValue(const CollectRewardDataRef& reward) {
    // The player state is checked for existence before Instance is used; without it the credit is
    // dropped silently.
    if (!reward || !PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    if (reward->Gold > 0) player->AddGold(reward->Gold);
    if (reward->Gem > 0) player->AddGem(reward->Gem);
    if (reward->Ticket > 0) player->AddTicket(reward->Ticket);
    if (reward->ePoint > 0) player->AddEPoint(reward->ePoint);
    if (reward->PremiumDays > 0) player->UpdatePlayerPremiumStatus();
    if (reward->Vip > 0) player->Vip(reward->Vip);
}
