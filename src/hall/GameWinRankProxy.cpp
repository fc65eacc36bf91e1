/*
 * Asks the server for a game's weekly win rank and spreads a valid answer over the panel's row
 * slots. The proxy holds one key, the game and room; opening and changing the room store the key
 * and then send the request. An answer is built completely in a local object and raised as an
 * event only when every part could be read, so a bad one never leaves the panel half filled. The
 * layout then fills or resets its slots, and the download gate keeps a key until the panel's proxy
 * can be found.
 */
#include "hall/GameWinRankProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotMachineProxy.h"

namespace {

// One week's rows: absent or null is none; anything but a list of objects is a fault of the answer.
bool GameWinRankRows(const platform::Json& answer, const char* key, const GameWinRankData& forKey,
                     std::vector<GameWinRankPlayerData>& rows) {
    auto it = answer.find(key);
    // Success with no rows added, so the week is empty and its slots are reset rather than the
    // answer refused.
    if (it == answer.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    for (const platform::Json& entry : *it) {
        // Rows read before the bad entry are already in the list. That does no harm, as the caller
        // gives up its whole local result on false.
        if (!entry.is_object()) return false;
        GameWinRankPlayerData row;
        const bool ok = AnswerValue::ReadOr<int32_t>(entry, "lv", 0, row.lv) &&
                        AnswerValue::ReadOr<int32_t>(entry, "rank", 0, row.rank) &&
                        AnswerValue::ReadOr<double>(entry, "score", 0, row.score) &&
                        AnswerValue::ReadOr<std::string>(entry, "nickname", "", row.nickname) &&
                        AnswerValue::ReadOr<std::string>(entry, "uid", "", row.uid) &&
                        AnswerValue::ReadOr<std::string>(entry, "countryCode", "", row.locate) &&
                        AnswerValue::ReadOr<std::string>(entry, "avatar", "", row.avatar);
        if (!ok) return false;
        // The game and room come from the key, not from the entry, so the row's title can be built
        // without the server repeating them.
        row.gameId = forKey.gameId;
        row.room = forKey.room;
        rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace

void GameWinRankProxy::Initialize(const GameWinRankData& key) {
    _gameWinRankData = key;
    Send();
}

void GameWinRankProxy::Initialize() {
    // Without a machine the stored key stays as it is, and the request still goes out with it.
    if (SlotMachineProxy::IsExist()) {
        const SlotMachineData& machine = SlotMachineProxy::Instance()->SlotMachineData();
        _gameWinRankData.room = machine.room;
        _gameWinRankData.gameId = machine.gameId;
    }
    Send();
}

void GameWinRankProxy::changeRoom(int32_t room) {
    // The game of the key is kept, so a room can be chosen only after an Initialize has set it.
    _gameWinRankData.room = room;
    Send();
}

void GameWinRankProxy::Send() {
    if (!_RpcRequester) {
        Debug::LogError("GameWinRankProxy: no requester for the weekly rank");
        return;
    }
    // The answer may come after this component is gone; the callback tests the reference before it
    // uses it. A failed request raises nothing, so the panel stays as it was.
    platform::Ref<GameWinRankProxy> self = this;
    _RpcRequester->Request(
        kRoutineRankPath, "POST", platform::Json{{"gameId", _gameWinRankData.gameId}, {"room", _gameWinRankData.room}},
        platform::Json(),
        [self](const platform::Json& answer) {
            if (self) self->OnAnswer(answer);
        },
        [](const ErrorInfo&) {});
}

bool GameWinRankProxy::OnAnswer(const platform::Json& answer) {
    if (!answer.is_object()) return false;
    auto code = answer.find("code");
    // A missing code passes, as do the text "200" and the number 200. Another number or text, or a
    // value of another type such as null, refuses the answer.
    if (code != answer.end() && !(code->is_string() ? *code == "200" : (code->is_number() && *code == 200)))
        return false;
    GameWinRankMainData data;
    data.gameId = _gameWinRankData.gameId;
    data.room = _gameWinRankData.room;
    // The chain stops at the first part that fails; nothing has been raised by then.
    const bool ok = AnswerValue::ReadOr<int32_t>(answer, "remaining", 0, data.timeSec) &&
                    GameWinRankRows(answer, "data", _gameWinRankData, data.thisWeekData) &&
                    GameWinRankRows(answer, "lastWeekData", _gameWinRankData, data.lastWeekData) &&
                    AnswerValue::ReadOr<double>(answer, "top1Bonus", 0, data.top1Bonus);
    if (!ok) {
        Debug::LogError("GameWinRankProxy: a weekly rank answer of the wrong shape; the panel keeps its rows");
        return false;
    }
    _OnGameWinRankMainDataEvent.Invoke(data);
    return true;
}

// The row is stored first, because a later click sends the uid of the stored row.
void GameWinRankPlayerElement::Initialize(const GameWinRankPlayerData& row) {
    _gameWinRankPlayerData = row;
    _OnTitleEvent.Invoke(TitleItemData{"gameWin", row.gameId, row.room, row.rank});
    _OnCountryEvent.Invoke(row.locate);
    _OnNickNameEvent.Invoke(row.nickname);
    _OnAvatarEvent.Invoke(row.avatar);
    _OnScoreEvent.Invoke(row.score);
    _OnNotRankEvent.Invoke(false);
}

void GameWinRankPlayerElement::Reset() {
    _OnNotRankEvent.Invoke(true);
    _OnAvatarEvent.Invoke("");
}

void GameWinRankLayout::Initialize(const GameWinRankMainData& data) {
    _OnLayoutEvent.Invoke(true);
    _OnLayoutAnimatorEvent.Invoke(AnimatorCtrlInfo{"HallID", data.room, false});
    _OnGameIconEvent.Invoke(_gameIconSpriteParameter ? _gameIconSpriteParameter->GetSpite(data.gameId) : nullptr);
    _OnTimeEvent.Invoke(data.timeSec);
    _OnTopBonusEvent.Invoke(data.top1Bonus);
    // The loop runs over the slots, not the rows. With 3 slots and 1 row, slot 0 is filled and
    // slots 1 and 2 are reset, while rows beyond the slots are ignored. The reset list may be
    // shorter, hence its own bound check.
    for (size_t i = 0; i < _OnLastWeekRanksEvent.size(); ++i) {
        if (i < data.lastWeekData.size())
            _OnLastWeekRanksEvent[i].Invoke(data.lastWeekData[i]);
        else if (i < _OnLastWeekRankResetEvent.size())
            _OnLastWeekRankResetEvent[i].Invoke();
    }
    for (size_t i = 0; i < _OnThisWeekRanksEvent.size(); ++i) {
        if (i < data.thisWeekData.size())
            _OnThisWeekRanksEvent[i].Invoke(data.thisWeekData[i]);
        else if (i < _OnThisWeekRankResetEvent.size())
            _OnThisWeekRankResetEvent[i].Invoke();
    }
}

void GameWeeklyRankDownloadCtrl::OpenSystem(const GameWinRankData& key) {
    // Stored before the base class opens the system, so that Initialize finds the new key whenever
    // it runs.
    _gameWinRankData = key;
    SystemDownloadCtrl::OpenSystem();
}

void GameWeeklyRankDownloadCtrl::Initialize() {
    // The search runs only until a proxy is found. Without one nothing is sent, and the key stays
    // for a later call.
    if (!_systamProxy && _object) {
        auto found = _object->GetComponentsInChildren<GameWinRankProxy>(true);
        if (!found.empty()) _systamProxy = platform::Ref<GameWinRankProxy>(found.front());
    }
    if (_systamProxy) _systamProxy->Initialize(_gameWinRankData);
}
