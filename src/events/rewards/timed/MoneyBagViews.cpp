/*
 * Shows what MoneyBagProxy holds and passes taps back to it. The panel and the icon keep no link
 * to the proxy: they look up the singleton on each call and push its figures out through their own
 * events. The sprite table is separate from both and answers lookups by key and set name.
 */
#include "events/rewards/timed/MoneyBagViews.h"

#include "events/rewards/timed/MoneyBagProxy.h"
#include "platform/core/SceneObject.h"

// ---- the sprite table ----

std::shared_ptr<platform::Sprite> MoneyBagParameter::GetSprite(const std::string& key,
                                                               const std::string& dataName) const {
    if (key.empty()) return nullptr;
    for (const auto& row : _configData) {
        if (row.key != key) continue;
        // The exact set name is searched through the whole row before "Default", so the order of
        // the entries does not matter. The first row with the key decides: a later row with the
        // same key is not looked at.
        for (const auto& d : row.data)
            if (d._name == dataName) return d._sprite;
        for (const auto& d : row.data)
            if (d._name == "Default") return d._sprite;
        return nullptr;
    }
    return nullptr;
}

// ---- the panel ----

void MoneyBagManager::ShowGroup(const std::string& key, bool on) {
    for (auto& group : _MoneyBagButtonGroup) {
        if (group.key != key) continue;
        if (group.button) group.button->SetActive(on);
        if (group.propertyButton) group.propertyButton->SetActive(on);
    }
}

void MoneyBagManager::SetValue() {
    if (!MoneyBagProxy::IsExist()) return;
    const MoneyBagProxy* proxy = MoneyBagProxy::Instance();
    const MoneyBagPlayerData& data = proxy->PlayerData;
    const MoneyBagPlayerNeedData& need = data.playerNeedData;
    // ShowGroup touches only the groups of its key, so the buttons of an earlier cost type have to
    // be hidden here first.
    for (auto& group : _MoneyBagButtonGroup) {
        if (group.button) group.button->SetActive(false);
        if (group.propertyButton) group.propertyButton->SetActive(false);
    }
    _OnOpenPanel.Invoke();
    int64_t cost = 0;
    if (need.type == "diamond") cost = need.playerNeedTicket;
    if (need.type == "gold") cost = need.playerNeedGold;
    if (need.type == "gem") cost = need.playerNeedGem;
    if (need.type == "ePoint") cost = need.playerNeedEpoint;
    if (need.type == "prop") cost = need.playerNeedPropCount;
    _OnClickPanel.Invoke(true);
    if (data.playerTotalGold == 0) _OnClickPanel.Invoke(false);
    if (!data.detail.empty()) _OnMsg.Invoke(data.detail);
    if (need.type == "prop") {
        auto it = proxy->_PropIconParameter.find(need.propId);
        if (it != proxy->_PropIconParameter.end() && it->second) _OnProp.Invoke(it->second);
    }
    ShowGroup("ad", data.canUseAd);
    ShowGroup(need.type, true);
    _OnGold.Invoke(static_cast<double>(data.playerTotalGold));
    _OnAmount.Invoke(static_cast<double>(data.playerTotalAmount));
    // Carries the cost whatever its type: a price of 5000 gold arrives here as 5000 too. A type
    // not listed above gives 0.
    _OnDiamond.Invoke(static_cast<double>(cost));
}

void MoneyBagManager::CollectClick(const std::string& type) {
    // The false goes out before the request; a true comes again with the next SetValue that finds
    // gold in the player's bag.
    _OnClickPanel.Invoke(false);
    if (MoneyBagProxy::IsExist()) MoneyBagProxy::Instance()->GetCollectRequest(type);
}

// ---- the icon ----

void MoneyBagIconInfo::Initialized() {
    CurrentSecond = 0;
    SetCurrentAmount(0);
    SetCurrentGold(0);
    SetPlayerAmount(0);
    SetPlayerGold(0);
    CurrentSecond = MoneyBagProxy::IsExist() ? MoneyBagProxy::Instance()->CurrentData.countDown : 0;
    _OnCurrentSecond.Invoke(CurrentSecond);
}

void MoneyBagIconInfo::SetValue() {
    if (!sceneObject()->activeInHierarchy() || !MoneyBagProxy::IsExist()) return;
    const MoneyBagCurrentData& data = MoneyBagProxy::Instance()->CurrentData;
    CurrentSecond = data.countDown;
    // Time up goes through the proxy, which clears its running flag and turns the icon off; the
    // figures below are still sent.
    if (CurrentSecond < 1) {
        TimeOut();
    } else {
        CheckTimes(data.countDown);
    }
    SetCurrentGold(static_cast<double>(data.currentGold));
    SetCurrentAmount(static_cast<double>(data.currentAmount));
    SetPlayerGold(static_cast<double>(data.currenTotalGold));
    SetPlayerAmount(static_cast<double>(data.currenTotalAmount));
}

void MoneyBagIconInfo::TimeOut() {
    if (MoneyBagProxy::IsExist()) MoneyBagProxy::Instance()->TimeOut();
}

void MoneyBagIconInfo::CheckTimes(int64_t countdown) {
    // Picks the last match in list order, not the smallest time, so the stages should be listed
    // from the longest time to the shortest. A count-down above all of them raises no stage.
    ExpiredTimeEvent* last = nullptr;
    for (auto& e : _expiredTimeEvents)
        if (e.ExpiredTime >= countdown) last = &e;
    if (last) last->OnLayout.Invoke();
}
