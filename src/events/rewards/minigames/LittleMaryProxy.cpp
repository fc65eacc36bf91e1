/*
 * Turns the board's server answers into state and events, and builds the ring's cells from the
 * prize table. SetEntryData fills the table and gameUri, CreateItem makes pooled cells from the
 * table, and Spin sends its request to gameUri, so an entry has to be accepted before a spin.
 * SetResultToData reads the numbers of a spin's answer before it replaces the stored result, then
 * saves it and raises _OnSpinStored; MarryShow hands that result to the listeners. CheckSpinResult
 * brings a saved result back.
 */
#include "events/rewards/minigames/LittleMaryProxy.h"

#include "events/rewards/RewardJson.h"
#include "events/rewards/minigames/LittleMaryViews.h"
#include "events/rewards/minigames/MiniGameEntry.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "net/http/SafeEndPoint.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using platform::Json;
namespace S = SafeJsonRead;

// ---- properties ----

void LittleMaryProxy::PlateIndex(const std::string& value) {
    // The text is stored before the event, because Spin sends it as it stands while the listeners
    // get a number parsed from it.
    _plateIndex = value;
    _OnPlateSet.Invoke(MiniGameEntry::PlateNumber(value));
}

// ---- requests ----

void LittleMaryProxy::Entry() {
    if (!_RpcRequester) return;
    // The callbacks hold this reference and test it when the answer comes, since the proxy may be
    // gone by then.
    platform::Ref<LittleMaryProxy> self = this;
    _RpcRequester->Request(
        kEntryPath, "POST", Json{{"hacker", false}}, Json(),
        [self](const Json& answer) {
            if (self) self->SetEntryData(answer);
        },
        [self](const ErrorInfo& error) {
            if (self) self->EntryError(error);
        });
}

// An answer that SetResultToData refuses and a request that ends without its result both run
// `unanswered`; an error is shown as an alert instead.
void LittleMaryProxy::Spin(std::function<void()> unanswered) {
    platform::Ref<LittleMaryProxy> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kPlayPath, "POST", Json{{"plate", _plateIndex}, {"hacker", false}},
        Json{{"type", kSpinType}},
        [self, unanswered](const Json& answer) {
            if (!self || self->SetResultToData(answer)) return;
            // an answer without a result that can be shown ends the spin as one without an answer
            Debug::LogError("LittleMaryProxy: the spin's answer carries no result that can be shown");
            if (unanswered) unanswered();
        },
        [](const ErrorInfo& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert("[" + error.Code + "] " + error.Message);
        },
        [unanswered] {
            Debug::LogError("LittleMaryProxy: the spin ended without its result; it may be spun again");
            if (unanswered) unanswered();
        },
        true, gameUri);
}

// Nothing is sent while the list is empty. Both callbacks are empty, so the outcome changes no
// state, and the list stays filled after sending.
void LittleMaryProxy::SendMarqueeSend() {
    if (_marquee.empty() || !_RpcRequester) return;
    _RpcRequester->Request(
        kMarqueePath, "POST", Json{{"marqueeList", _marquee}}, Json(), [](const Json&) {}, [](const ErrorInfo&) {});
}

// ---- answers ----

void LittleMaryProxy::SetEntryData(const Json& answer) {
    // Clearing the flag first keeps MarryShow from raising a result that came before this entry.
    // Without a "roll" list the method stops with an empty table, raises no event and leaves
    // gameUri as it was.
    _isSpin = false;
    _littleMaryAwardData.clear();
    _plateIndex = S::Text(answer, "plate");
    _vip = S::Text(answer, "vip");
    const Json* roll = S::List(answer, "roll");
    if (!roll) return;
    int32_t index = 0;
    for (const auto& item : *roll) {
        LittleMaryAwardData cell;
        // The index advances for every item, even one whose numbers do not fit, so Index always
        // equals the cell's position in the table.
        cell.Index = index++;
        cell.id = S::Text(item, "id");
        cell.type = S::Text(item, "type");
        cell.gameId = S::Text(item, "gameId");
        // a cell whose room or value is there but no number that fits keeps its place on the ring, empty
        if (!AnswerValue::ReadOr(item, "room", int32_t(0), cell.room) ||
            !AnswerValue::ReadOr(item, "value", 0.0, cell.value))
            cell.type.clear();
        cell.bigWin = S::Text(item, "level") == "MAX";
        _littleMaryAwardData.push_back(std::move(cell));
    }
    // The borders and _OnVipSet use the player's own level, or 0 without a PlayerProxy; the
    // answer's "vip" text goes only to _vip. A level outside the sprite list leaves the borders
    // unchanged: with 5 sprites, levels 0 to 4 have one and level 5 has none.
    const int32_t vip = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Vip() : 0;
    if (vip >= 0 && vip < static_cast<int32_t>(_borderSprites.size()))
        for (auto& image : _borderImages)
            if (image) image->setSprite(_borderSprites[vip]);
    // the game token goes only to a game server that the address check lets through
    const std::string endPoint = S::Text(answer, "gameEndPoint");
    // A refused address ends the entry before the panel events. The new prize table is already in
    // place by then, but gameUri keeps its earlier value.
    if (!SafeEndPoint::IsAllowed(endPoint)) {
        EntryError(MiniGameEntry::RefusedEndPoint());
        return;
    }
    // The order matters to listeners: the panel opens before it gets the level and the table, and
    // gameUri is set before _OnPrepareGameEntry passes it on.
    _OnAcceptOpenPanel.Invoke();
    _OnVipSet.Invoke(vip);
    _OnAwardReceive.Invoke();
    gameUri = endPoint;
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->GameEndPoint(gameUri);
    _OnPrepareGameEntry.Invoke(gameUri, kSpinType);
}

void LittleMaryProxy::EntryError(const ErrorInfo& error) {
    platform::Ref<LittleMaryProxy> self = this;
    MiniGameEntry::ShowEntryError(error, "LittleMary010", "go", [self] {
        if (self) self->_OnGoAction.Invoke();
    });
}

bool LittleMaryProxy::SetResultToData(const Json& result) {
    // The raw answer is kept even when the result is refused below. A refusal leaves
    // _littleMarySpinData, the saved copy, the marquee, the balances and _isSpin untouched.
    _spinResult = result;
    const Json* data = S::Object(result, "data");
    if (!data) return false;
    LittleMarySpinResponse spin;
    spin.id = S::Text(*data, "id");
    // a number that is there but none that fits refuses the result, as one without "data"
    if (!AnswerValue::ReadOr(*data, "chip", 0.0, spin.chip)) return false;
    if (const Json* free = S::Object(*data, "freeSpin")) {
        spin.freeSpinGameId = S::Text(*free, "gameId");
        spin.freeSpinBet = S::Text(*free, "bet");
        if (!AnswerValue::ReadOr(*free, "room", int32_t(0), spin.freeSpinRoomType) ||
            !AnswerValue::ReadOr(*free, "spinCount", int32_t(0), spin.freeSpinCount) ||
            !AnswerValue::ReadOr(*free, "value", int32_t(0), spin.value))
            return false;
    } else {
        // A result without free spins carries "0" as game and bet rather than empty text.
        spin.freeSpinGameId = "0";
        spin.freeSpinBet = "0";
    }
    // the marquee list sits at the top of the answer or inside "data"
    const Json* marquee = S::List(result, "marqueeList");
    if (!marquee) marquee = S::List(*data, "marqueeList");
    if (marquee) {
        // The old list is dropped only when the answer brings a new one; otherwise the earlier
        // marquee stays.
        _marquee.clear();
        for (const auto& m : *marquee) _marquee.push_back(RewardJson::Text(m));
    }
    if (const Json* player = S::Object(result, "playerData"); player && PlayerProxy::IsExist()) {
        // the server has paid: the balances take its figures
        PlayerProxy::Instance()->SetPlayerAssets(*player);
    }
    // The result is stored, saved and flagged before _OnSpinStored, so that a listener which calls
    // MarryShow at once finds it there.
    _littleMarySpinData = spin;
    PlayerPrefsUtility::SaveData(_littleMarySpinData, kSpinDataName);
    _isSpin = true;
    _OnSpinStored.Invoke();
    return true;
}

// ---- the ring and the result ----

void LittleMaryProxy::CreateItem() {
    GameObjectPool* pool = GameObjectPool::IsExist() ? GameObjectPool::Instance() : nullptr;
    if (_root) {
        // The old cells are gathered first and removed in a second pass, so that pooling or
        // destroying one does not disturb the walk over the children.
        std::vector<platform::SceneObject*> cells;
        for (auto* item : _root->sceneObject()->GetComponentsInChildren<LittleMaryAwardItem>(true))
            cells.push_back(item->sceneObject());
        for (auto* cell : cells) {
            if (pool) {
                pool->DesGameObject(cell, 0);
            } else {
                platform::Object::Destroy(cell);
            }
        }
    }
    _littleMaryAwardItems.clear();
    // Stops at the shorter of the two lists: 24 awards on a ring of 20 places fill 20 cells.
    for (size_t i = 0; i < _littleMaryAwardData.size() && i < _rootItem.size(); ++i) {
        const LittleMaryAwardData& cell = _littleMaryAwardData[i];
        const bool chip = cell.type == "chip";
        // A cell of another type, such as one whose type was cleared for a bad number, leaves its
        // place empty and adds no entry to _littleMaryAwardItems.
        if (!chip && cell.type != "freeSpin") continue;
        const char* name =
            chip ? (cell.bigWin ? "BigAwardChip" : "AwardChip") : (cell.bigWin ? "BigAwardFreeSpin" : "AwardFreeSpin");
        platform::Transform* under = _rootItem[i].Obj ? _rootItem[i].Obj->transform() : nullptr;
        if (!pool || !under) continue;
        platform::SceneObject* made = pool->GetGameObject(name, under, under);
        auto* item = made ? made->GetComponent<LittleMaryAwardItem>() : nullptr;
        if (!item) continue;
        item->SetValue(cell.value);
        item->SetGameId(cell.gameId);
        // A pooled cell may still hold a trigger set during its last use, which would play on the
        // new ring.
        item->ResetTrigger();
        _littleMaryAwardItems.emplace_back(item);
    }
    _OnInitFinish.Invoke();
}

// The index counts the cells that were made, not the places on the ring. If the award at place 1
// was skipped, GetItem(1) returns the cell standing at place 2.
LittleMaryAwardItem* LittleMaryProxy::GetItem(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_littleMaryAwardItems.size())) return nullptr;
    return _littleMaryAwardItems[index].get();
}

// Looks the cell up in the scene, under the ring place itself, so skipped places do not shift the
// index.
LittleMaryAwardItem* LittleMaryProxy::GetRootItem(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_littleMaryAwardItems.size())) return nullptr;
    if (index >= static_cast<int32_t>(_rootItem.size()) || !_rootItem[index].Obj) return nullptr;
    return _rootItem[index].Obj->sceneObject()->GetComponentInChildren<LittleMaryAwardItem>(true);
}

// Silent until a result has arrived since the last entry. The flag is not cleared here, so a
// repeated call raises the same result again.
void LittleMaryProxy::MarryShow() {
    if (_isSpin) _OnSpinResponse.Invoke(_littleMarySpinData);
}

// A loaded result goes out through _ShowReconnectInfo and does not set _isSpin, so MarryShow stays
// silent about it.
void LittleMaryProxy::CheckSpinResult() {
    if (MiniGameEntry::LoadResult(kSpinDataName, _littleMarySpinData)) _ShowReconnectInfo.Invoke(_littleMarySpinData);
}

void LittleMaryProxy::RemoveLittleMarySpinData() {
    MiniGameEntry::RemoveResult(kSpinDataName, _littleMarySpinData);
}

// Chips take precedence: chip 5000 gives type "chip" with value 5000. With chip 0, freeSpinCount
// 10 and value 200, the award is "freeSpin" with value 10 and freeSpinValue 200. Index stays 0 and
// bigWin false, as the response has neither.
LittleMaryAwardData LittleMaryProxy::AwardOf(const LittleMarySpinResponse& response) {
    LittleMaryAwardData award;
    award.id = response.id;
    if (response.chip != 0) {
        award.type = "chip";
        award.value = response.chip;
    } else {
        award.type = "freeSpin";
        award.value = response.freeSpinCount;
        award.room = response.freeSpinRoomType;
        award.gameId = response.freeSpinGameId;
        award.freeSpinValue = response.value;
    }
    return award;
}
