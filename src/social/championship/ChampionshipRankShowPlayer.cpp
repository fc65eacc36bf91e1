/*
 * Takes one standings answer apart and raises the events that start its animation.
 * CheckShowRankOrPayToShow stores the ranks, prize and balances, then PlayStartRank picks the
 * prize or the rank change. PayToShowBegin and PayToShowEnd work later from those stored copies,
 * so the check has to run first.
 */
#include "social/championship/ChampionshipRankShowPlayer.h"

#include <cstdlib>
#include <optional>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"
#include "social/rewards/ChestShowProxy.h"

using platform::Json;

void ChampionshipRankShowPlayer::CheckShowRankOrPayToShow(const Json& result, int32_t oldRank, int32_t newRank) {
    const Json* self = SafeJsonRead::Object(result, "playerData");
    // a player entry without a rank that reads shows no rank, as one without the entry
    NowRank = self ? AnswerValue::Read<int32_t>(*self, "rank").value_or(0) : 0;
    OldRank = oldRank;
    NewRank = newRank;
    const Json* info = SafeJsonRead::Object(result, "playerInfo");
    _playerInfo = info ? *info : Json::object();
    // A prize is an object; anything else in its place is no prize.
    const Json* prize = SafeJsonRead::Object(result, "paytoshow");
    isNeedToPayToShow = prize != nullptr;
    _paytoshow = prize ? *prize : Json::object();
    PlayStartRank();
}

// A smaller number is the better rank: 50 to 30 raises the up event with a distance of 20, and 30
// to 50 the down event with the same distance. Equal ranks raise neither, only a distance of 0.
void ChampionshipRankShowPlayer::PlayStartRank() {
    if (isNeedToPayToShow) {
        _RankEvent.Invoke(NowRank);
        _RankNotChangeShowEvent.Invoke();
        return;
    }
    _RankEvent.Invoke(OldRank);
    if (NewRank < OldRank) {
        _RankUpShowEvent.Invoke();
    } else if (NewRank > OldRank) {
        _RankDownShowEvent.Invoke();
    }
    // The distance in 64 bits, where any two ranks fit.
    const std::optional<int64_t> difference =
        AnswerValue::Difference(static_cast<int64_t>(NewRank), static_cast<int64_t>(OldRank));
    _DifferentValueEvent.Invoke(AnswerValueHeld<int32_t>(difference ? std::llabs(*difference) : int64_t{0}));
}

void ChampionshipRankShowPlayer::PayToShowBegin() {
    // Without a reward display the end step runs at once, so the balances are still written.
    if (!ChestShowProxy::IsExist()) {
        PayToShowEnd();
        return;
    }
    platform::Ref<ChampionshipRankShowPlayer> self(this);
    ChestShowProxy::Instance()->OpenNormalWithText(_paytoshow, MultilanguageManager::GetMultiLanguageData(kCaptionKey),
                                                   [self] {
                                                       // The display may close after this component is
                                                       // gone, hence the test.
                                                       if (self) self->PayToShowEnd();
                                                   });
}

void ChampionshipRankShowPlayer::PayToShowEnd() {
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->SetPlayerAssets(_playerInfo);
}
