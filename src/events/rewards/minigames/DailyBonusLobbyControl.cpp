/*
 * Turns daily bonus records into events for the lobby's display and connects the lobby to
 * DailyBonusProxy. The prize table is pushed out row by row, and the button opens or closes
 * according to the cool-down. The download gate opens the panel through the proxy and hands it the
 * mini-game result of a purchase. A proxy that is not there is tolerated: the call then does
 * nothing.
 */
#include "events/rewards/minigames/DailyBonusLobbyControl.h"

#include <charconv>
#include <limits>

#include "events/rewards/minigames/DailyBonusProxy.h"
#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "store/VipLevelUpData.h"

int32_t DailyBonusLobbyControl::AwardFigure(const std::string& goldType) {
    if (goldType == "JACKPOT") return 0;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(goldType.data(), goldType.data() + goldType.size(), value);
    if (ec != std::errc() || goldType.empty()) return 0;  // a prize that is no whole number shows 0
    // Integer division drops the remainder: "1234567" shows 1234 and "999" shows 0.
    int64_t thousands = value / 1000;
    // The quotient can still exceed int32_t, so it is held at the limit instead of wrapping:
    // 3000000000000 gives 3000000000 thousands and shows 2147483647.
    if (thousands > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (thousands < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(thousands);
}

void DailyBonusLobbyControl::SetReelData(const DailyBonusData& bonusData,
                                         const std::vector<DailyBonusAwardData>& listAwardData) {
    // Listeners receive the opposite of isPremium, so true means that the player has no premium.
    _OnPremium.Invoke(!bonusData.isPremium);
    // The multiplier becomes the extra percentage: 1 gives "0" and 3 gives "200". Widening before
    // the multiplication keeps a large multiplier from overflowing.
    _OnPremiumBet.Invoke(std::to_string(static_cast<int64_t>(bonusData._vipBonus) * 100 - 100));
    if (!bonusData.jp.empty()) _OnJPData.Invoke(bonusData.jp);
    // The sprite and figure lists are bounded separately, so a table longer than either of them is
    // cut off there.
    for (size_t i = 0; i < listAwardData.size(); ++i) {
        const auto& row = listAwardData[i];
        if (i < _OnAwardSprite.size()) {
            // a row without reel symbols has no picture
            const std::string first = row.rollList.empty() ? std::string() : row.rollList[0];
            _OnAwardSprite[i].Invoke(_awardSpriteParameter && !first.empty() ? _awardSpriteParameter->GetSprite(first)
                                                                             : nullptr);
        }
        if (i < _OnAwardData.size()) _OnAwardData[i].Invoke(AwardFigure(row.goldType));
    }
}

bool DailyBonusLobbyUI::IsPremium() const {
    return PlayerProxy::IsExist() && PlayerProxy::Instance()->Premium();
}

void DailyBonusLobbyUI::CheckDailyBonusStart(int32_t cdTime) {
    if (cdTime != 0) {
        Close();
        return;
    }
    _OnDailyBonusTime.Invoke(0);
    Open();
}

void DailyBonusLobbyUI::Open() {
    _OnDailyBonusOn.Invoke();
}

void DailyBonusLobbyUI::Close() {
    _OnLDailyBonusOff.Invoke();
}

DailyBonusProxy* DailyBonusDownloadCtrl::Proxy() {
    // Looked up on first use and then kept. The result is null when the object has no such
    // component, so callers test it.
    if (!_systamProxy) _systamProxy = GetComponent<DailyBonusProxy>();
    return _systamProxy.get();
}

void DailyBonusDownloadCtrl::Initialize() {
    if (auto* proxy = Proxy()) proxy->OpenPanel();
}

void DailyBonusDownloadCtrl::RollTheGoldMiniGame(const VipLevelUpData& data) {
    // most purchases carry no mini-game: their record's map stays empty
    if (!data.miniGameResult.is_object() || data.miniGameResult.empty() || !DailyBonusProxy::IsExist()) return;
    const auto result = data.miniGameResult.find("data");
    if (result == data.miniGameResult.end() || !result->is_object()) {
        Debug::LogError("DailyBonusDownloadCtrl: the purchase's mini-game result has no roll; nothing rolls");
        return;
    }
    // The whole record is passed on, not just its "data", because SetResultToData also looks for
    // the player's balances and the marquee list beside it.
    DailyBonusProxy::Instance()->RollTheGoldMiniGame(data.miniGameResult);
}
