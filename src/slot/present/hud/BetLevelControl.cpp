/*
 * Keeps a room index and a sub-bet index inside the bet table and turns each applied change into
 * events, followed by the bet they select. Plus, minus and maximum all end in SubBetLevel, which
 * clamps, stores, announces and then refreshes the buttons. Initialize has to run before the bets
 * can be read, since it fills _Bets from the pay table. The manager changes rooms by writing the
 * player record first and then having the control read it again.
 */
#include "slot/present/hud/BetLevelControl.h"

#include <algorithm>

#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"

namespace SlotModule {

namespace {

// An empty list gives 0, not -1, because std::clamp needs its upper bound to be no lower than its
// lower bound.
int32_t BetLevelControlLastIndex(size_t size) {
    return size == 0 ? 0 : static_cast<int32_t>(size - 1);
}

}  // namespace

// The pointer leads into _Bets, so use it before _Bets is assigned again.
const double* BetLevelControl::CurrentBet() const {
    if (_BetLevel < 0 || static_cast<size_t>(_BetLevel) >= _Bets.size()) return nullptr;
    const auto& sub = _Bets[static_cast<size_t>(_BetLevel)].SubBet;
    if (_SubBetLevel < 0 || static_cast<size_t>(_SubBetLevel) >= sub.size()) return nullptr;
    return &sub[static_cast<size_t>(_SubBetLevel)];
}

void BetLevelControl::ReportBet() {
    if (const double* bet = CurrentBet()) _OnBet.Invoke(*bet);
}

void BetLevelControl::BetLevel(int32_t value) {
    // The comparison uses the value as written, before clamping. With two rooms and room 1
    // current, writing 7 differs from 1, so room 1 is applied and announced again.
    if (value != _BetLevel || forceChange) {
        if (!_Bets.empty()) value = std::clamp(value, 0, BetLevelControlLastIndex(_Bets.size()));
        _BetLevel = value;
        _OnBetLevel.Invoke(value);
        // The sub-bet index is still the one from the previous room here. If the new room has no
        // such entry, no bet is reported.
        ReportBet();
    }
    BetLevelChk(true);
}

void BetLevelControl::SubBetLevel(int32_t value) {
    if (value != _SubBetLevel || forceChange) {
        const bool table = PayTable::IsExist();
        if (table) {
            const auto& bets = PayTable::Instance()->SlotModule_Bets();
            const size_t subs = _BetLevel >= 0 && static_cast<size_t>(_BetLevel) < bets.size()
                                    ? bets[static_cast<size_t>(_BetLevel)].SubBet.size()
                                    : 0;
            // The limit comes from the pay table's own bets, not from _Bets. In a room with three
            // bets, 5 becomes 2.
            value = std::clamp(value, 0, BetLevelControlLastIndex(subs));
        } else {
            value = std::clamp(value, 0, 5);
        }
        _SubBetLevel = value;
        _OnSubBetLevel.Invoke(value);
        if (table) ReportBet();
    }
    BetLevelChk(true);
}

void BetLevelControl::BetMax() {
    if (_BetLevel < 0 || static_cast<size_t>(_BetLevel) >= _Bets.size()) return;
    SubBetLevel(BetLevelControlLastIndex(_Bets[static_cast<size_t>(_BetLevel)].SubBet.size()));
}

void BetLevelControl::BetLevelChk(bool needCheck) {
    if (!needCheck || !PayTable::IsExist()) return;
    const size_t subs = _BetLevel >= 0 && static_cast<size_t>(_BetLevel) < _Bets.size()
                            ? _Bets[static_cast<size_t>(_BetLevel)].SubBet.size()
                            : 0;
    // A room without bets leaves plus and maximum disabled, as does the last index.
    const bool below = subs > 0 && _SubBetLevel < BetLevelControlLastIndex(subs);
    if (PlusButton) PlusButton->setInteractable(below);
    if (MaxBetButton) MaxBetButton->setInteractable(below);
    if (MinusButton) MinusButton->setInteractable(_SubBetLevel > 0);
}

void BetLevelControl::Initialize() {
    if (PayTable::IsExist()) _Bets = PayTable::Instance()->SlotModule_Bets();
    if (PlayerProxy::IsExist()) {
        PlayerProxy* player = PlayerProxy::Instance();
        int32_t a = player->BetLevel();
        int32_t b = player->ChildBetLevel();
        // stored levels from an older table are brought inside this one before they are used
        if (!_Bets.empty()) {
            a = std::clamp(a, 0, BetLevelControlLastIndex(_Bets.size()));
            b = std::clamp(b, 0, BetLevelControlLastIndex(_Bets[static_cast<size_t>(a)].SubBet.size()));
        }
        // Both indices are stored before either event is raised, so a listener reads a matching
        // pair.
        _BetLevel = a;
        _SubBetLevel = b;
        _OnBetLevel.Invoke(a);
        _OnSubBetLevel.Invoke(b);
        // The indices already equal the stored ones, so unless forceChange is set these two calls
        // just refresh the buttons.
        BetLevel(a);
        SubBetLevel(b);
    }
    if (PayTable::IsExist()) ReportBet();
}

void BetLevelControl::ChangeMainBet(int32_t betLevel) {
    // Forcing makes both levels apply and announce themselves even when the new room or index
    // equals the current one.
    forceChange = true;
    if (PlayerProxy::IsExist()) {
        // The player's room must change first, because ChildBetLevel below then gives the index
        // remembered for the new room.
        PlayerProxy::Instance()->BetLevel(betLevel);
        BetLevel(betLevel);
        SubBetLevel(PlayerProxy::Instance()->ChildBetLevel());
    }
    forceChange = false;
}

// ---- BetLevelManager ----

void BetLevelManager::Start() {
    if (!betLevelControl) betLevelControl = platform::Object::FindObjectOfType<BetLevelControl>(true);
    const int32_t room = GameProxy::IsExist() ? GameProxy::Instance()->BetLevel() : 0;
    OnText.Invoke(HallName(room));
}

std::string BetLevelManager::HallName(int32_t room) const {
    if (room < 0 || static_cast<size_t>(room) >= _Types.size()) return "";
    return _Types[static_cast<size_t>(room)];
}

void BetLevelManager::ChangeBetType(int32_t type) {
    OnOpen.Invoke(false);
    OnText.Invoke(HallName(type));
    // The room is written before Initialize, which takes its levels from the player record. OnInit
    // comes last, when the control has settled.
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->BetLevel(type);
    if (betLevelControl) betLevelControl->Initialize();
    OnInit.Invoke();
}

void BetLevelManager::SetType() {
    _Types = {"體驗廳", "星光廳", "銀河廳", "無限廳"};
}

}  // namespace SlotModule
