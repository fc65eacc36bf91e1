/*
 * Draws one row of the shown free-spin page and reports the box's state, all through events.
 * SetData gives a row its index and pulls the entry from FreeSpinBoxProxy, which holds the lists;
 * the row keeps the index, not the entry. Clicks work from that index again, so they depend on the
 * page still being in the same order. The panel's checks read shared state and fire one of two
 * opposite events.
 */
#include "social/mail/FreeSpinBoxItem.h"

#include "content/MultilanguageManager.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "slot/core/GameProxy.h"
#include "social/mail/FreeSpinBoxProxy.h"

namespace {

// The current scene's game id: "Lobby", "MachineHall" or a slot title's id.
std::string FreeSpinItemSceneGame() {
    return GameProxy::IsExist() ? GameProxy::Instance()->GameId() : std::string("Lobby");
}

bool FreeSpinItemInHall() {
    const std::string game = FreeSpinItemSceneGame();
    return game == "Lobby" || game == "MachineHall";
}

}  // namespace

FreeSpinBoxItem::FreeSpinType FreeSpinBoxItem::TypeOf(const FreeSpinPlayInfo& info) {
    if (info.bet == "max") {
        return info.gameType == FreeSpinBoxProxy::kAllGames ? FreeSpinType::MaxBet_AllGame_SingleRoom
                                                            : FreeSpinType::MaxBet_SingleGame_SingleRoom;
    }
    // The last return also takes any bet text that is neither "max" nor "min", whatever its game.
    if (info.bet == "min" && info.gameType == FreeSpinBoxProxy::kAllGames)
        return FreeSpinType::MinBet_AllGame_SingleRoom;
    return FreeSpinType::MinBet_SingleGame_SingleRoom;
}

std::string FreeSpinBoxItem::RoomName(int32_t room) {
    static const char* const kRoomKeys[] = {"02013", "02014", "02015", "02016"};
    // Tested before the range check, so the any-room value gets its name whatever number it has.
    // Room 2 gives key "02015"; room 4 gives "".
    if (room == FreeSpinBoxProxy::kAnyRoom) return MultilanguageManager::GetMultiLanguageData("05019");
    if (room < 0 || room > 3) return {};
    return MultilanguageManager::GetMultiLanguageData(kRoomKeys[room]);
}

void FreeSpinBoxItem::SetData(int32_t index) {
    // Stored ahead of the early returns, because ClickUse and ClickInfo send or look up this index
    // even when no entry was drawn.
    _itemIndex = index;
    if (!FreeSpinBoxProxy::IsExist()) return;
    auto entry = FreeSpinBoxProxy::Instance()->GetShowTypeInfo(index);
    if (!entry) return;
    // Must fire before the type's own event, or the reset's listeners would run last and could
    // undo it. The enum value is the array index, so the enumerators have to stay within 0 to 3.
    _OnFreeSpinTypeReset.Invoke();
    _OnFreeSpinType[static_cast<size_t>(TypeOf(*entry))].Invoke();
    _OnGameIcon.Invoke(_spriteParameter ? _spriteParameter->GetSpriteFromSpriteList(entry->gameType) : nullptr);
    _OnRemainCount.Invoke(entry->remaining);
    _OnMAxCount.Invoke(entry->total);
    if (CheckCanUse(*entry)) {
        _OnUse.Invoke();
    } else {
        _OnNoUse.Invoke();
    }
}

bool FreeSpinBoxItem::CheckCanUse(const FreeSpinPlayInfo& data) {
    if (FreeSpinItemInHall()) return false;
    const int32_t betLevel = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    const std::string game = FreeSpinItemSceneGame();
    // With bet level 2, an all-games entry of room 2 passes in each slot title, while one of room
    // 1 fails.
    return data.roomType == betLevel && (data.gameType == game || data.gameType == FreeSpinBoxProxy::kAllGames);
}

void FreeSpinBoxItem::ClickInfo() {
    if (!FreeSpinBoxProxy::IsExist() || !WindowManager::IsExist()) return;
    // Looked up afresh, so the alert tells the page's present entry, and an index past a shortened
    // page shows nothing.
    auto entry = FreeSpinBoxProxy::Instance()->GetShowTypeInfo(_itemIndex);
    if (!entry) return;
    std::string text = platform::Format(MultilanguageManager::GetMultiLanguageData("05021"), RoomName(entry->roomType),
                                        MultilanguageManager::GetMultiLanguageData("game" + entry->gameType));
    WindowManager::Instance()->Alert(text);
}

void FreeSpinBoxPanel::CheckCanUse() {
    if (FreeSpinItemInHall()) {
        _OnCanNotUse.Invoke();
    } else {
        _OnCanUse.Invoke();
    }
}

void FreeSpinBoxPanel::CheckListIsEmpty() {
    // Looks at the shown page, not the full list; without a proxy the page counts as empty.
    bool empty = !FreeSpinBoxProxy::IsExist() || FreeSpinBoxProxy::Instance()->FreeSpinPlayShowInfoDic().empty();
    if (empty) {
        _OnListEmpty.Invoke();
    } else {
        _OnListNotEmpty.Invoke();
    }
}

void FreeSpinBoxPanel::CheckVipLevel() {
    if (FreeSpinBoxProxy::IsExist() && FreeSpinBoxProxy::Instance()->CheckRoomTypeCanUse()) {
        _OnVipLevelOk.Invoke();
    } else {
        _OnVipLevelNotOk.Invoke();
    }
}

void FreeSpinLeftControl::IconGroupInterable(bool interable) {
    for (auto& button : _FreeSpinIconButton)
        if (button) button->setInteractable(interable);
}

void FreeSpinLeftControl::OpenBoxActivityPage() {
    if (FreeSpinBoxProxy::IsExist()) FreeSpinBoxProxy::Instance()->OpenBoxActivityPage();
}

void FreeSpinLeftControl::OpenBoxCurPage() {
    if (FreeSpinBoxProxy::IsExist()) FreeSpinBoxProxy::Instance()->OpenBoxCurPage();
}
