/*
 * Turns child changes of up to three realtime database topics (all players, one player, one room)
 * into typed events and calls on other proxies. Initialize subscribes the topics, HandleChild
 * decodes an event, Dispatch reads the action's name and hands the child to the function of its
 * topic. Actions meant for the marquee go on to BuildNotice, which raises a single event with the
 * finished record. Unknown actions have no effect, and a payload lacking what its action requires
 * ends that branch early. OnDestroy drops the subscriptions.
 */
#include "services/realtime/ActionAllDataBaseProxy.h"

#include <exception>
#include <optional>
#include <vector>

#include "content/MultilanguageManager.h"
#include "events/boards/monthly/MonthlyTaskProxy.h"
#include "events/rewards/ActivityEventLockProxy.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/core/UTC.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "foundation/state/SystemProxy.h"
#include "hall/MechActivityProxy.h"
#include "lobby/BingoQuestIntermediary.h"
#include "lobby/CallerProxy.h"
#include "platform/services/CrashReporter.h"
#include "platform/text/Format.h"
#include "slot/core/GameProxy.h"
#include "social/friends/FriendBlackProxy.h"
#include "store/MoneyFlow.h"

namespace {

using platform::Json;
using JV = JsonValueCheck;

// The payload of a child; null when "data" is missing or null.
const Json* ActionData(const Json& child) {
    auto it = child.find("data");
    // The pointer looks into the child itself, so it must not be used after the child is gone; the
    // dispatchers keep it only for their own call.
    return it == child.end() || it->is_null() ? nullptr : &*it;
}

// A nested object of the payload; null when it is missing or no object.
const Json* ActionObject(const Json* data, const char* key) {
    // A null payload is accepted, so callers can pass the result of ActionData straight in and
    // test only the final pointer.
    if (!data || !data->is_object()) return nullptr;
    auto it = data->find(key);
    return it == data->end() || !it->is_object() ? nullptr : &*it;
}

// The entry of a language-keyed object for the player's language, "en" when that is missing or null.
const Json* ActionLanguageEntry(const Json& byLanguage) {
    if (!byLanguage.is_object()) return nullptr;
    std::string code = SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : std::string("en");
    auto it = byLanguage.find(code);
    if (it == byLanguage.end() || it->is_null()) it = byLanguage.find("en");
    return it == byLanguage.end() || it->is_null() ? nullptr : &*it;
}

// Gives the player's text from a language-keyed object. An entry that is no string comes back as
// its JSON text, so the number 5 gives "5". With no usable entry, or when the value is no object
// at all, the result is empty.
std::string ActionLanguageText(const Json& byLanguage) {
    const Json* entry = ActionLanguageEntry(byLanguage);
    if (!entry) return {};
    return entry->is_string() ? entry->get<std::string>() : entry->dump();
}

std::string ActionText(const Json& object, const char* key) {
    return JV::GetString(object, key);
}

}  // namespace

// ---- life cycle ----

void ActionAllDataBaseProxy::Initialize(const platform::services::DatabaseReference& database) {
    if (!database) return;
    // One root per life of the object: subscribing again would replace or double the topics below,
    // so a second root is logged and ignored until OnDestroy clears the first.
    if (_database) {
        Debug::LogError("[ActionAllDataBaseProxy] already holds a database root; the new one is refused");
        return;
    }
    _database = database;
    PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    if (!player) return;
    auto& crash = platform::services::CrashReporter::Current();
    platform::Ref<ActionAllDataBaseProxy> self = this;
    // Builds one callback per topic. The topic is captured by value because the callback outlives
    // this function, and the Ref is tested because an event may arrive after the proxy is gone.
    auto handler = [self](Topic topic) {
        return [self, topic](const platform::services::DatabaseEvent& e) {
            if (self) self->HandleChild(topic, e);
        };
    };
    using Kind = RealtimeTopic::Kind;
    if (!player->ActionAll().empty()) {
        // The topic's path is attached to crash reports before subscribing, so a crash during the
        // subscription already carries it.
        crash.SetCustomKey(kAllTopicKey, player->ActionAll());
        _all.Subscribe(_database, player->ActionAll(), Kind::ChildChanged, handler(Topic::All));
    }
    if (!player->ActionPlayer().empty()) {
        crash.SetCustomKey(kPlayerTopicKey, player->ActionPlayer());
        _player.Subscribe(_database, player->ActionPlayer(), Kind::ChildChanged, handler(Topic::Player));
    }
    // The room topic exists only inside a slot game. Its path is a pattern: with room 3, the part
    // ":roomId" is replaced by "3" before subscribing.
    if (SceneCheck::CheckInSlotGame() && !player->ActionRoom().empty()) {
        std::string path = RealtimeTopic::Fill(player->ActionRoom(), {{":roomId", std::to_string(player->Room())}});
        crash.SetCustomKey(kRoomTopicKey, path);
        _room.Subscribe(_database, path, Kind::ChildChanged, handler(Topic::Room));
        // Tells OnDestroy that there is a room subscription to drop; outside a slot game it is not
        // set here.
        isActionRoomInitialed = true;
    }
}

void ActionAllDataBaseProxy::OnDestroy() {
    _database = {};
    DestroyActionPlayerTopicCallBack();
    DestroyActionAllTopicCallBack();
    if (isActionRoomInitialed) DestroyActionRoomTopicCallBack();
    MonoSingleton::OnDestroy();
}

// ---- one child ----

void ActionAllDataBaseProxy::HandleChild(Topic topic, const platform::services::DatabaseEvent& event) {
    // A failed event carries an error in place of a child. It is logged and left, and the
    // subscription is not touched.
    if (event.failed()) {
        Debug::LogError("[ActionAllDataBaseProxy] database error: " + event.error);
        return;
    }
    Json child;
    if (!RealtimeTopic::DecodeObject(event, child)) return;
    Dispatch(topic, child);
}

void ActionAllDataBaseProxy::Dispatch(Topic topic, const Json& child) {
    if (!child.is_object()) return;
    // The player topic names its action under "action", the other two under "type". A player child
    // that has only "type" is therefore ignored.
    const char* field = topic == Topic::Player ? "action" : "type";
    auto it = child.find(field);
    if (it == child.end() || !it->is_string()) return;
    const std::string action = it->get<std::string>();
    // A payload that does not read as the action expects drops the child, never the listener.
    try {
        switch (topic) {
            case Topic::All:
                DispatchAll(action, child);
                break;
            case Topic::Player:
                DispatchPlayer(action, child);
                break;
            case Topic::Room:
                DispatchRoom(action, child);
                break;
        }
    } catch (const std::exception& e) {
        Debug::LogError("[ActionAllDataBaseProxy] " + action + " dropped: " + e.what());
    }
}

// Handles the actions sent to all players. The payload may be null here, so each branch that needs
// it tests it, while the plain signals such as "gmonline" work without one.
void ActionAllDataBaseProxy::DispatchAll(const std::string& action, const Json& child) {
    const Json* data = ActionData(child);
    if (action == "kickPlayer") {
        KickPlayer(data ? *data : Json());
    } else if (action == "alert") {
        const Json* pack = ActionObject(data, "languagePack");
        // A pack that was found also proves that data is a non-null object, which is what makes
        // reading "remaining" from *data below valid.
        if (!pack) return;
        const Json* entry = ActionLanguageEntry(*pack);
        if (!entry || !entry->is_object()) return;
        // an alert without a count-down that reads shows none
        const int32_t remaining = AnswerValue::Read<int32_t>(*data, "remaining").value_or(0);
        if (WindowManager::IsExist())
            WindowManager::Instance()->CDTimeAlert(ActionText(*entry, "message"), remaining,
                                                   ActionText(*entry, "title"));
    } else if (action == "bindBox") {
        if (!data) return;
        // Only a missing or null payload stops the event. A payload of another kind, such as a
        // list, is replaced by an empty object so that listeners receive an object in every case.
        _OnShowBindBoxEvent.Invoke(data->is_object() ? *data : Json::object());
    } else if (action == "heartTimeStart") {
        const Json* info = ActionObject(data, "heartTimeInfo");
        if (!info) return;
        // The heart time is read whole or not at all: its length must read, and each other number it
        // names too (one it leaves out keeps the record's own).
        HeartTimeList heart;
        // For example, a payload with only a totalSecond of 60 raises the event with the record's
        // defaults, while one that adds a room that is no number raises nothing.
        const std::optional<int32_t> total = AnswerValue::Read<int32_t>(*info, "totalSecond");
        if (!total || !AnswerValue::ReadOr(*info, "room", heart.room, heart.room) ||
            !AnswerValue::ReadOr(*info, "remaining", heart.remaining, heart.remaining) ||
            !AnswerValue::ReadOr(*info, "maxDiamond", heart.maxDiamond, heart.maxDiamond))
            return;
        heart.totalSecond = *total;
        heart.gameId = ActionText(*info, "gameId");
        _OnHeartTimeDataEvent.Invoke(heart);
    } else if (action == "mechStart" || action == "mechBegin") {
        if (!data || !data->is_object()) return;
        auto games = JV::GetArray<std::string>(*data, "gameList");
        if (!games) return;
        std::vector<std::string> gameList(games->begin(), games->end());
        int32_t remaining = 0;
        // A missing "remaining" counts as 0, but one that is there and does not read drops the
        // whole action.
        if (!AnswerValue::ReadOr(*data, "remaining", 0, remaining)) return;
        std::string type = ActionText(*data, "type");
        std::string bundleType = ActionText(*data, "bundleType");
        if (!MechActivityProxy::IsExist()) return;
        // Both actions carry the same payload and differ only in the proxy method they reach, so a
        // change to the reading above affects both.
        if (action == "mechStart")
            MechActivityProxy::Instance()->MechInfoStart(gameList, type, bundleType, remaining);
        else
            MechActivityProxy::Instance()->MechInfoBegin(gameList, type, bundleType, remaining);
    } else if (action == "publicationReset") {
        _OnShowNewsRedDotEvent.Invoke();
    } else if (action == "gmonline") {
        _OnGMOnlineEvent.Invoke();
    } else if (action == "newBox") {
        _OnBoxNoticeEvent.Invoke();
    } else if (action == "syncActivityList") {
        _OnActivityListEvent.Invoke();
    } else if (action == "invitedSession") {
        _OnShowReferLinkRedDotEvent.Invoke();
    } else if (action == "competition" || action == "competitionAttion" || action == "bigWin" ||
               action == "premiumJP" || action == "gameJP") {
        // BuildNotice dereferences the payload without a test, so the null check has to stay in
        // front of this call.
        if (data) BuildNotice(action, child);
    }
}

void ActionAllDataBaseProxy::DispatchPlayer(const std::string& action, const Json& child) {
    const Json* data = ActionData(child);
    if (action == "kickPlayer") {
        KickPlayer(data ? *data : Json());
    } else if (action == "giftSent" || action == "giftAccept" || action == "giftCancel") {
        _OnGiftProgressStatusChangeEvent.Invoke();
    } else if (action == "giftReceived") {
        // The notice is raised only in a game with no spin running. Otherwise the message is
        // dropped here, not kept for later.
        if (GameProxy::IsExist() && !SceneCheck::IsSlotSpinRunning(true)) _OnGiftNoticeEvent.Invoke();
    } else if (action == "missionPassComplete") {
        // A message without a payload counts as awardable; with a payload, its own "awardable"
        // value decides.
        bool awardable = data ? JV::GetBool(*data, "awardable") : true;
        _OnMissionPassRealTimeDataEvent.Invoke(awardable, true);
    } else if (action == "bingoTask") {
        if (!data) return;
        auto tasks = JV::GetArray<std::string>(*data, "tasksList");
        if (!tasks) return;
        // When the lock proxy is missing the event is treated as locked, so tasks are counted only
        // when it is known to be open.
        if (!ActivityEventLockProxy::IsExist() || ActivityEventLockProxy::Instance()->GetEventIsLock("bingo")) return;
        // Only the length of the list matters: three tasks lead to three calls that add 1 each,
        // whatever the texts say.
        for (size_t i = 0; i < tasks->size(); ++i)
            if (BingoQuestIntermediary::IsExist()) BingoQuestIntermediary::Instance()->NormalTaskCount(1);
    } else if (action == "collectionTask") {
        if (!data) return;
        auto tasks = JV::GetArray<JsonMap>(*data, "tasksList");
        if (!tasks) return;
        // As with the bingo tasks, the elements' contents are not used; each one triggers the icon
        // tip once.
        for (size_t i = 0; i < tasks->size(); ++i)
            if (MonthlyTaskProxy::IsExist()) MonthlyTaskProxy::Instance()->MonthlyIconTip(true);
    } else if (action == "newFlash") {
        if (!data) return;
        // a flash mission without an end that reads is not shown
        const std::optional<int32_t> expireTime = AnswerValue::Read<int32_t>(*data, "expireTime");
        if (!expireTime) return;
        FlashMissionRealTimeData flash;
        flash.action = "newFlash";
        flash.flashMissionEntranceData.id = ActionText(*data, "id");
        // The payload's "expireTime" is passed on as the remaining time without conversion.
        flash.flashMissionEntranceData.remaining = *expireTime;
        flash.flashMissionEntranceData.status = "online";
        _OnFlashMissionRealTimeDataEvent.Invoke(flash);
    } else if (action == "finFlash") {
        // Here "id" is an object that holds the real id, as in {"id": {"id": "7"}}, unlike
        // "newFlash", whose id sits directly in the payload.
        const Json* id = ActionObject(data, "id");
        if (!id) return;
        FlashMissionRealTimeData flash;
        flash.action = "finFlash";
        flash.flashMissionEntranceData.id = ActionText(*id, "id");
        _OnFlashMissionRealTimeDataEvent.Invoke(flash);
    } else if (action == "slotMacEntryByOther") {
        _CloseMachineReserved.Invoke();
    } else if (action == "activityEventLock") {
        if (!data) return;
        ActivityEventLockData lock;
        lock.type = ActionText(*data, "type");
        lock.name = ActionText(*data, "name");
        lock.islock = JV::GetBool(*data, "islock");
        lock.restrict = ActionText(*data, "restrict");
        lock.redirect = ActionText(*data, "redirect");
        // The lock is applied before the notice is raised, so listeners of the marquee event find
        // the new state already in place. The notice goes out even when there is no lock proxy.
        if (ActivityEventLockProxy::IsExist()) ActivityEventLockProxy::Instance()->ChangeActivityEventStatus(lock);
        BuildNotice(action, child);
    } else if (action == "newAchievement") {
        _OnAchievementEvent.Invoke();
    } else if (action == "interactive") {
        _OnInteractiveEvent.Invoke();
    } else if (action == "newCollectBox") {
        _OnCollectBoxNoticeEvent.Invoke();
    } else if (action == "mainQuestComplete") {
        _OnMainQuestCompleteRealTimeDataEvent.Invoke(data ? ActionText(*data, "bundle") : std::string());
    } else if (action == "medalGet" || action == "roomUnlock") {
        if (data) BuildNotice(action, child);
    } else if (action == "privateMessage") {
        // Without "regType" the sender's kind is unknown and the message is ignored. "GM" messages
        // skip the blacklist; others are announced only when the blacklist proxy exists and does
        // not list the sender.
        if (!data || !data->is_object() || !data->contains("regType")) return;
        if (ActionText(*data, "regType") == "GM") {
            _OnNewGMMessageEvent.Invoke();
        } else if (FriendBlackProxy::IsExist() &&
                   !FriendBlackProxy::Instance()->IsBlackList(ActionText(*data, "uid"))) {
            _OnNewPrivateMessageEvent.Invoke();
        }
    } else if (action == "buyInfo") {
        if (!data || !data->is_object()) return;
        _OnBuyInfo.Invoke(*data);
        // The push only announces the purchase: the success step re-reads the balances from the servers.
        if (MoneyFlow::IsExist()) MoneyFlow::Instance()->ShowSuccessValue(*data);
    } else if (action == "newBox") {
        _OnBoxNoticeEvent.Invoke();
    }
}

void ActionAllDataBaseProxy::DispatchRoom(const std::string& action, const Json& child) {
    const Json* data = ActionData(child);
    if (action == "moneyBagStart") {
        _OnMoneyBagStartEvent.Invoke();
    } else if (action == "moneyBagRemain") {
        // The remaining amount is the content of this event, so it needs an object; the start and
        // end signals are raised with no payload at all.
        if (data && data->is_object()) _OnMoneyBagRemainEvent.Invoke(*data);
    } else if (action == "moneyBagNoRemain") {
        _OnMoneyBagNoRemainEvent.Invoke();
    }
}

// Shared by the all and player topics. It shows the "info" text in the player's language and
// leaves the rest to the alert's callback, which reports to CallerProxy and raises the maintain
// event. Without "info" or a window manager nothing happens, and the maintain event is not raised
// either.
void ActionAllDataBaseProxy::KickPlayer(const Json& data) {
    const Json* info = ActionObject(data.is_null() ? nullptr : &data, "info");
    if (!info) return;
    std::string text = ActionLanguageText(*info);
    if (!WindowManager::IsExist()) return;
    platform::Ref<ActionAllDataBaseProxy> self = this;
    WindowManager::Instance()->Alert(text, [self] {
        if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis("/");
        if (self) self->_OnMaintainEvent.Invoke();
    });
}

// ---- notices ----

void ActionAllDataBaseProxy::BuildNotice(const std::string& action, const Json& child) {
    // Callers must have checked that the payload is not null, since the result is dereferenced at
    // once. The check below covers only payloads that are no object.
    const Json& data = *ActionData(child);
    if (!data.is_object()) return;
    MarqueeData marquee;
    NoticeObjectData& notice = marquee.noticeObjectData;
    marquee.action = action;
    // Read before the branches because a lock notice for an event or a game replaces the priority
    // with its own.
    AnswerValue::Keep(data, "priority", marquee.priority);

    if (action == "competition" || action == "competitionAttion") {
        auto message = data.find("message");
        // The message must be an object keyed by language; a plain string here gives an empty
        // text.
        if (message != data.end()) notice.message = ActionLanguageText(*message);
        // the marquee's line of the notice; a colour ("red", "green", "yellow") runs it in the urgent frame
        marquee.message = notice.message;
        if (data.contains("type")) marquee.type = ActionText(data, "type");
    } else if (action == "bigWin" || action == "gameJP" || action == "premiumJP") {
        const Json* player = ActionObject(&data, "playerInfo");
        const Json* win = ActionObject(&data, "winInfo");
        // Both parts are required, so a win without its player, or a player without a win, raises
        // no marquee event.
        if (!player || !win) return;
        marquee.uid = ActionText(*player, "uid");
        notice.nickname = ActionText(*player, "nickname");
        if (player->contains("avatar")) notice.avatar = ActionText(*player, "avatar");
        // a number the win leaves out, or that does not read, is the notice's own none
        AnswerValue::Keep(*win, "score", notice.score);
        AnswerValue::Keep(*win, "room", notice.room);
        notice.gameId = ActionText(*win, "gameId");
        // Only "bigWin" takes the multiple; for the two jackpot actions the field keeps the
        // record's default.
        if (action == "bigWin") AnswerValue::Keep(*win, "multiple", notice.times);
        // the marquee's line of the win; the nickname is the player's own text, shown as it is
        marquee.message = platform::Format(MultilanguageManager::GetMultiLanguageData("marqueeBigWin"), notice.nickname,
                                           AnswerValue::Whole(notice.score).value_or(0), notice.gameId);
    } else if (action == "medalGet") {
        const Json* medal = ActionObject(&data, "medalInfo");
        if (!medal) return;
        notice.medelIndex = ActionText(*medal, "iconId");
        AnswerValue::Keep(*medal, "room", notice.room);
        notice.gameId = ActionText(*medal, "gameId");
    } else if (action == "roomUnlock") {
        const Json* room = ActionObject(&data, "roomInfo");
        if (!room) return;
        // a room's unlock names the room, or it is no notice
        const std::optional<int32_t> roomId = AnswerValue::Read<int32_t>(*room, "roomId");
        if (!roomId) return;
        notice.message = ActionText(data, "message");
        notice.room = *roomId;
    } else if (action == "activityEventLock") {
        notice.type = ActionText(data, "type");
        notice.message = ActionText(data, "restrict");
        notice.redirect = ActionText(data, "redirect");
        const std::string name = ActionText(data, "name");
        // The type decides where the name goes. An "event" keeps it as the name with priority 0. A
        // "game" uses it as the game id with priority 1, and its redirect is rebuilt: the name
        // "1006" gives "/game/1006" in place of the payload's redirect. Other types keep the
        // payload's priority and redirect, and their name is not stored.
        if (notice.type == "event") {
            marquee.priority = 0;
            notice.name = name;
            notice.gameId.clear();
        } else if (notice.type == "game") {
            marquee.priority = 1;
            notice.gameId = name;
            notice.name.clear();
            notice.redirect = platform::Format("/game/{0}", name);
        }
    }

    // a notice without a time that reads happened now
    int64_t timeMs = AnswerValue::Read<int64_t>(child, "time").value_or(0);
    // Zero and negative times count as missing too. The clock is read in milliseconds to match the
    // child's "time", because the division below applies to both.
    if (timeMs <= 0) timeMs = UTC::GetUtcTimeStamp(1);
    // The records hold whole seconds: 1700000000123 becomes 1700000000. The notice and the marquee
    // share the same value.
    marquee.timeStamp = timeMs / 1000;
    notice.timeStamp = marquee.timeStamp;
    _OnMarqueeDataEvent.Invoke(marquee);
}

// ---- developer operations ----

void ActionAllDataBaseProxy::NoticeProcessTest() {
    // Fills a sample record by hand and raises the marquee event directly, so it exercises the
    // listeners but none of the reading done in BuildNotice.
    MarqueeData marquee;
    marquee.action = "medalGet";
    marquee.priority = 1;
    marquee.uid = "1234567890";
    marquee.noticeObjectData.type = "white";
    marquee.noticeObjectData.room = 1;
    marquee.noticeObjectData.gameId = "1006";
    marquee.noticeObjectData.score = 8888888;
    marquee.noticeObjectData.times = 1000;
    marquee.noticeObjectData.message = "This is test!";
    marquee.noticeObjectData.medelIndex = "Medal_PremiumJP";
    marquee.timeStamp = UTC::GetUtcTimeStamp(0);
    marquee.noticeObjectData.timeStamp = marquee.timeStamp;
    _OnMarqueeDataEvent.Invoke(marquee);
}

void ActionAllDataBaseProxy::TestCDWindow() {
    if (WindowManager::IsExist()) WindowManager::Instance()->CDTimeAlert("Count-down test", 20);
}
