/*
 * Turns the room's bet list into panel items and keeps the chosen index in the player record, with
 * the amount looked up from the list. Level changes go through the SubBetLevel setter, which
 * clamps the index, stores it and reports the bet. Initialize applies the remembered index, and
 * CreateBetItem calls it first if that has not happened yet. Choosing an item, going to the lowest
 * or highest bet and reconnecting differ only in how they find the index.
 */
#include "slot/present/BetLevelAPI.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/DartBoardProxy.h"
#include "hall/MechActivityItem.h"
#include "hall/MechActivityProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/PayTable.h"
#include "slot/core/ServerPlatformBackend.h"

// ---- SubBetSample ----

void SubBetSample::SetBetValue(double bet) {
    _bet = bet;
    _OnBet.Invoke(bet);
}

void SubBetSample::Click() {
    SubBetLevel.Invoke(_SubLevel);
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->ChangeBet();
}

void SubBetSample::BetShowMechInfo(double bet) {
    // Only bets that take part in the current activity have their marks set.
    if (!MechActivityProxy::IsExist() || !MechActivityProxy::Instance()->CheckSubBetMechActive(bet)) return;
    for (MechActivityItem* item : sceneObject()->GetComponentsInChildren<MechActivityItem>(true))
        item->SetMechActive(static_cast<int32_t>(MechActivityProxy::Instance()->currentType()));
}

// ---- BetLevelAPI ----

int32_t BetLevelAPI::BetLevel() const {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
}

int32_t BetLevelAPI::SubBetLevel() const {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
}

int32_t BetLevelAPI::MemoryChildBetLevel() const {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->MemoryChildBetLevel() : 0;
}

void BetLevelAPI::MemoryChildBetLevel(int32_t value) {
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->MemoryChildBetLevel(value);
}

const std::vector<double>& BetLevelAPI::RoomBets() const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<double> kBetLevelAPINoBets;
    const auto& bets = PayTable::IsExist() ? PayTable::Instance()->SlotModule_Bets() : _Bets;
    const int32_t room = BetLevel();
    if (room < 0 || static_cast<size_t>(room) >= bets.size()) return kBetLevelAPINoBets;
    return bets[static_cast<size_t>(room)].SubBet;
}

int32_t BetLevelAPI::LastIndex() const {
    if (!PayTable::IsExist()) return _maxSubBetLevel;
    const size_t n = RoomBets().size();
    // An empty list gives 0, because subtracting 1 from an unsigned size of 0 would wrap round.
    // The clamps that use this value therefore have a valid range.
    return n == 0 ? 0 : static_cast<int32_t>(n - 1);
}

double BetLevelAPI::GetCurrentSlotBet() const {
    if (!PayTable::IsExist()) return -1;
    const auto& bets = RoomBets();
    const int32_t sub = SubBetLevel();
    if (sub < 0 || static_cast<size_t>(sub) >= bets.size()) return -1;
    return bets[static_cast<size_t>(sub)];
}

void BetLevelAPI::SubBetLevel(int32_t value) {
    if (!PlayerProxy::IsExist()) return;
    if (value == SubBetLevel() && !forceUpdateChildLevel) return;
    const bool table = PayTable::IsExist();
    // With five bets, an index of 9 is stored as 4. Without a table the value is stored as given
    // and no bet is reported.
    if (table) value = std::clamp(value, 0, LastIndex());
    PlayerProxy::Instance()->ChildBetLevel(value);
    if (!table) return;
    const auto& bets = RoomBets();
    // The index can still lie outside the list when the room has no bets: the clamp then gives 0
    // and there is no amount to report.
    if (static_cast<size_t>(value) < bets.size()) _OnBet.Invoke(bets[static_cast<size_t>(value)]);
}

void BetLevelAPI::Initialize() {
    _IsInitialize = true;
    if (!PayTable::IsExist()) return;
    _Bets = PayTable::Instance()->SlotModule_Bets();
    const int32_t remembered = std::clamp(MemoryChildBetLevel(), 0, LastIndex());
    // the stored index is applied even when it equals the current one, so the bet is reported
    const bool force = forceUpdateChildLevel;
    forceUpdateChildLevel = true;
    SubBetLevel(remembered);
    // The scene's own setting comes back, so later unchanged indices are skipped again unless the
    // scene asks otherwise.
    forceUpdateChildLevel = force;
}

void BetLevelAPI::CreateBetItem() {
    if (isCreateBet) return;
    if (!_IsInitialize) Initialize();
    // Set before the template is checked, so a panel without a template or layout is not tried
    // again.
    isCreateBet = true;
    if (!BetSample || !Layout) return;
    const auto bets = RoomBets();
    const bool dart =
        MechActivityProxy::IsExist() && MechActivityProxy::Instance()->currentType() == MechTypeEnum::dart;
    // Testing before the decrement lets the unsigned counter stop cleanly at 0. Three bets give k
    // = 2, 1, 0, so the highest bet is spawned first.
    for (size_t k = bets.size(); k-- > 0;) {
        auto* item = PrefabPool::Spawn(BetSample->GetComponent<SubBetSample>(), Layout->position(),
                                       platform::Quaternion::identity(), Layout.get());
        if (!item) continue;
        if (!dart)
            item->BetShowMechInfo(bets[k]);
        else if (DartBoardProxy::IsExist() && DartBoardProxy::Instance()->OpenBetValue() >= 1)
            // the dart board's marker on the bets that take part in it
            item->BetShowDart(bets[k] >= static_cast<double>(DartBoardProxy::Instance()->OpenBetValue()));
        // The item's index is its place in the bet list, not its place in the spawn order, and
        // Click reports it.
        item->_SubLevel = static_cast<int32_t>(k);
        item->SetBetValue(bets[k]);
        // The listener holds a reference it can test, and does nothing once the panel is gone.
        platform::Ref<BetLevelAPI> self = this;
        item->SubBetLevel.AddListener(this, [self](int32_t index) {
            if (self) self->ChangeSubBetLevel(index);
        });
    }
}

void BetLevelAPI::ChangeSubBetLevel(int32_t index) {
    // The index is remembered as well as applied, because Initialize starts from the remembered
    // one.
    MemoryChildBetLevel(index);
    SubBetLevel(index);
    SwitchSubLevelActivie();
}

void BetLevelAPI::SwitchSubLevelActivie() {
    // This is a toggle: a choice made in the open panel closes it, and the next call opens it.
    active = !active;
    if (BetPanel) BetPanel->SetActive(active);
}

void BetLevelAPI::BetMax() {
    const int32_t last = LastIndex();
    MemoryChildBetLevel(last);
    SubBetLevel(last);
}

void BetLevelAPI::BetMin() {
    MemoryChildBetLevel(0);
    SubBetLevel(0);
}

void BetLevelAPI::FreeSpinMinBet() {
    // Kept before BetMin overwrites the index. ResetOriginalBet reads it back when the voucher
    // ends.
    _tmpSubBetLevel = SubBetLevel();
    BetMin();
}

void BetLevelAPI::FreeSpinMaxBet() {
    _tmpSubBetLevel = SubBetLevel();
    BetMax();
}

void BetLevelAPI::ResetOriginalBet() {
    SubBetLevel(_tmpSubBetLevel);
    _tmpSubBetLevel = 0;
}

void BetLevelAPI::SetPlayerBetLevel(const platform::Json& result) {
    if (!PayTable::IsExist() || !result.is_object() || (!result.contains("bet") && !result.contains("exp"))) return;
    if (!ServerPlatformBackend || !ServerPlatformBackend->IsReconnect()) return;
    double x = AnswerValue::Read<double>(result, "bet").value_or(0);
    // A "bet" that is missing, unreadable or not above 0 falls back to "exp".
    if (!(x > 0)) x = AnswerValue::Read<double>(result, "exp").value_or(0);
    // The negated test also catches a value that is not a number, which every comparison reports
    // as false.
    if (!(x > 0)) x = 0;
    const auto& bets = RoomBets();
    // The match is exact: with bets 1, 2 and 5, a record of 5 selects index 2, while 4 changes
    // nothing.
    const auto found = std::find(bets.begin(), bets.end(), x);
    if (found == bets.end()) return;
    const int32_t index = static_cast<int32_t>(found - bets.begin());
    // A remembered index other than 0 is left alone, and only the current one follows the record.
    if (MemoryChildBetLevel() == 0) MemoryChildBetLevel(index);
    SubBetLevel(index);
}
