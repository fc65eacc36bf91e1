/*
 * Turns the changed children of one realtime topic into typed events for the scene. A path and a
 * database root are both needed before anything is subscribed, and they may arrive in either
 * order: a path that comes first waits in _pendingPath until Initialize brings the root. From then
 * on each child goes through Dispatch, which picks the event by the child's kind and fills its
 * data from the fields it can read. Dart board pokes take a longer way through PlayerPoke, which
 * also reads the score list and can report a finished round to DartBoardProxy.
 */
#include "services/realtime/GameGroupDataBaseProxy.h"

#include <exception>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/DartBoardProxy.h"
#include "platform/services/CrashReporter.h"

namespace {

using platform::Json;

// Returns a pointer into the given JSON, valid only while that JSON lives; null stands for a
// missing key and for a value that is not an object.
const Json* GameGroupObject(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() || !it->is_object() ? nullptr : &*it;
}

// A missing or unreadable field becomes an empty text, so callers cannot tell it from a field that
// was sent empty.
std::string GameGroupText(const Json& object, const char* key) {
    return AnswerValue::Read<std::string>(object, key).value_or("");
}

}  // namespace

// ---- subscriptions ----

void GameGroupDataBaseProxy::Initialize(const platform::services::DatabaseReference& reference) {
    // A refused root does not end the call: the steps below go on with the root already held.
    if (_database) {
        Debug::LogError("[GameGroupDataBaseProxy] already holds a database root; the new one is refused");
    } else {
        _database = reference;
    }
    // The waiting path is emptied as it is taken, so a later Initialize does not subscribe it a
    // second time. For game type 2, a table path built below then takes its place.
    if (!_pendingPath.empty()) Subscribe(std::exchange(_pendingPath, std::string()));
    PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    if (!player || player->GetGameType() != 2) return;
    const auto& seat = player->GetPlayerMachineInfo();
    InitGameGroupTopic(RealtimeTopic::Fill(
        player->FishTable(),
        {{":gameId", seat.GameId}, {":roomId", std::to_string(player->BetLevel())}, {":tableId", seat.TableId}}));
}

void GameGroupDataBaseProxy::InitGameGroupTopic(const std::string& path) {
    if (path.empty()) return;
    platform::services::CrashReporter::Current().SetCustomKey(kCrashKey, path);
    // Only the latest path waits; asking for A and then B before the root arrives subscribes B
    // alone.
    if (!_database) {
        _pendingPath = path;
        return;
    }
    Subscribe(path);
}

void GameGroupDataBaseProxy::Subscribe(const std::string& path) {
    // The callback tests this reference before use, so a child delivered after the object is gone
    // is ignored.
    platform::Ref<GameGroupDataBaseProxy> self = this;
    _group.Subscribe(_database, path, RealtimeTopic::Kind::ChildChanged,
                     RealtimeTopic::ObjectListener(kCrashKey, [self](const Json& child) {
                         if (!self) return;
                         try {
                             self->Dispatch(child);
                         } catch (const std::exception&) {
                             // a child that cannot be read is kept for the crash report and dropped
                             platform::services::CrashReporter::Current().SetCustomKey(kCrashKey, child.dump());
                         }
                     }));
}

// The database root stays held, so InitGameGroupTopic can subscribe again without another
// Initialize.
void GameGroupDataBaseProxy::DestroyGameGroupTopic() {
    _group.Unsubscribe();
    platform::services::CrashReporter::Current().SetCustomKey(kCrashKey, "Unsubscribe");
}

void GameGroupDataBaseProxy::OnDestroy() {
    _group.Unsubscribe();
    _database = {};
    MonoSingleton::OnDestroy();
}

// ---- one child ----

void GameGroupDataBaseProxy::Dispatch(const Json& child) {
    if (!child.is_object()) return;
    std::string kind;
    // "action" wins when both keys are present. If its value cannot be read, the kind stays empty
    // and "type" is not tried, so the child is dropped.
    if (child.contains("action"))
        kind = GameGroupText(child, "action");
    else if (child.contains("type"))
        kind = GameGroupText(child, "type");
    const Json* data = GameGroupObject(child, "data");
    if (!data) return;
    if (kind == "emoji" || kind == "chat") {
        SimpleChatEmojiPlayerData emoji;
        emoji.uid = GameGroupText(*data, "uid");
        // The presence of the key decides, not its content: an empty slotMacId is kept and the
        // table id is not used in its place.
        emoji.slotMacId =
            data->contains("slotMacId") ? GameGroupText(*data, "slotMacId") : GameGroupText(*data, "fishMacTableId");
        const std::string message = GameGroupText(*data, "message");
        // The message is split at underscores: "3_12_x" gives Index "3" and Key "12", and the rest
        // is ignored. Without an underscore the whole message becomes Index and Key is left
        // untouched.
        const size_t first = message.find('_');
        emoji.emojiKeyInfo.Index = message.substr(0, first);
        if (first != std::string::npos) {
            const size_t next = message.find('_', first + 1);
            emoji.emojiKeyInfo.Key =
                message.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
        }
        // A message from a fish table raises two events, the canned message first and then the
        // emoji; one without a table id raises only the second.
        PlayCannedMsgData(*data);
        _OnSimpleChatEmojiPlayerDataEvent.Invoke(emoji);
    } else if (kind == "player") {
        SimpleChatPlayerStatus status;
        status.status = GameGroupText(*data, "status");
        status.slotMacId = GameGroupText(*data, "slotMacId");
        // This uid goes to fromUID, apart from the uid inside playerInfo, which describes the
        // player shown at the seat.
        AnswerValue::Keep(*data, "uid", status.fromUID);
        if (const Json* info = GameGroupObject(*data, "playerInfo")) {
            SimpleChatPlayerData& p = status.simpleChatPlayerData;
            AnswerValue::Keep(*info, "uid", p.uid);
            AnswerValue::Keep(*info, "avatar", p.avatar);
            AnswerValue::Keep(*info, "nickname", p.nickname);
            AnswerValue::Keep(*info, "score", p.score);
            AnswerValue::Keep(*info, "winTimes", p.winTimes);
        }
        // A freed seat is reported with score 0 even when playerInfo still carries one; its other
        // fields are passed on as read.
        if (status.status == "free") {
            status.simpleChatPlayerData.score = 0;
            _OnSimpleChatPlayerStatusEvent.Invoke(status);
        } else if (status.status == "in") {
            _OnSimpleChatPlayerStatusEvent.Invoke(status);
        } else {
            // Every status other than "free" and "in" is taken as a win, an empty one included.
            _OnSimpleWinPlayerEvent.Invoke(status);
        }
    } else if (kind == "playerTeam") {
        const Json* info = GameGroupObject(*data, "playerInfo");
        // The hint is raised even without playerInfo, with an empty object number.
        _OnTeamHintEvent.Invoke(GameGroupText(*data, "slotMacId"), info ? GameGroupText(*info, "objNo") : "");
    } else if (kind == "playerPoke") {
        PlayerPoke(*data);
    } else if (kind == "playerMoneyBag") {
        SimpleChatPlayerStatus status;
        status.status = GameGroupText(*data, "status");
        status.slotMacId = GameGroupText(*data, "slotMacId");
        if (const Json* info = GameGroupObject(*data, "playerInfo")) {
            AnswerValue::Keep(*info, "uid", status.simpleChatPlayerData.uid);
            AnswerValue::Keep(*info, "amount", status.simpleChatPlayerData.amount);
        }
        if (status.status == "getMoneyBag") _OnSimpleMoneyBagPlayerEvent.Invoke(status);
    }
    // other kinds (the team hints among them) have no listener in these scenes
}

// Reads one poke, then walks the score list once to pick out two players: the one who poked and
// the player of this device. A finished round and a win are reported separately, so one poke can
// cause both, either or neither.
void GameGroupDataBaseProxy::PlayerPoke(const Json& data) {
    DartBoardPlayerRealTimeData poke;
    poke.status = GameGroupText(data, "status");
    poke.dartBoardPlayerData.slotMacId = GameGroupText(data, "slotMacId");
    const bool finish = AnswerValue::Read<bool>(data, "finish").value_or(false);
    std::string poker;
    if (const Json* info = GameGroupObject(data, "playerInfo")) {
        AnswerValue::Keep(*info, "uid", poker);
        // a poke whose cell is no whole number names no cell
        if (!AnswerValue::Keep(*info, "pokeIndex", poke.dartBoardPlayerData.index)) poke.dartBoardPlayerData.index = -1;
        AnswerValue::Keep(*info, "score", poke.dartBoardPlayerData.score);
    }
    // Without playerInfo this uid is empty, and the match below is then against an empty uid.
    poke.dartBoardPlayerData.uid = poker;
    const std::string own = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Id() : std::string();
    bool ownFound = false;
    int64_t ownGold = 0;
    if (auto scores = data.find("playerScore"); scores != data.end() && scores->is_array()) {
        for (const Json& entry : *scores) {
            if (!entry.is_object()) continue;
            const std::string uid = GameGroupText(entry, "uid");
            const double total = AnswerValue::Read<double>(entry, "totalScore").value_or(0);
            const int64_t gold = AnswerValue::Read<int64_t>(entry, "gold").value_or(0);
            // The two tests are independent, so when the player's own poke arrives a single entry
            // fills both sets of fields. If a uid is listed twice, the later entry overwrites the
            // earlier one.
            if (uid == poker) {
                poke.dartBoardPlayerData.totalScore = total;
                poke.dartBoardPlayerData.gold = gold;
            }
            if (!own.empty() && uid == own) {
                ownFound = true;
                ownGold = gold;
                poke.myScore = total;
                poke.myGold = static_cast<double>(gold);
            }
        }
    }
    // With own uid "7" listed at gold 50, a finishing poke by "9" passes 50 on, while one by "7"
    // passes nothing because it is the player's own. If "7" is not in the list, the call is made
    // with 0.
    if (finish && DartBoardProxy::IsExist() && (!ownFound || poker != own))
        DartBoardProxy::Instance()->OtherFinishPlaySet(ownFound ? ownGold : 0);
    // Pokes with another status update no board, though their finish flag has already been handled
    // above.
    if (poke.status == "win") _OnDartBoardInfoUpdateEvent.Invoke(poke);
}

void GameGroupDataBaseProxy::PlayCannedMsgData(const Json& data) {
    // Only data that carries a fish table id becomes a canned message; the id may still be read as
    // empty text.
    if (!data.contains("fishMacTableId")) return;
    CannedMsgData message;
    message.tableId = GameGroupText(data, "fishMacTableId");
    message.uid = GameGroupText(data, "uid");
    message.message = GameGroupText(data, "message");
    _OnCannedMsgDataEvent.Invoke(message);
}
