/*
 * Turns the server's answers about the bingo quest into the records that the panels and the lobby
 * read. A request sends its path, body and chatroom query; its callback hands the answer to an
 * Analyze method, which reads it through the helpers at the top. Cards, tasks and summaries are
 * built as local values and moved into the members after they have read, so a half-read one does
 * not reach a panel. The two lists of uncollected task ids are shared state: the Analyze methods
 * for the detail, the ad and the collect clear them first, SetBingoTask then refills them and
 * passes their sizes to the bridge.
 */
#include "events/boards/bingo/BingoQuestProxy.h"

#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/BingoQuestIntermediary.h"
#include "slot/core/GameProxy.h"

using platform::Json;

namespace {

const Json* BingoProxyObject(const Json& dic, const char* key) {
    return dic.is_object() ? SafeJsonRead::Object(dic, key) : nullptr;
}

// A missing key and a value of another type both give null, so callers handle a single case. The
// pointer refers into dic, so it must not be kept after the answer is gone.
const Json* BingoProxyArray(const Json& dic, const char* key) {
    if (!dic.is_object()) return nullptr;
    auto found = dic.find(key);
    return found != dic.end() && found->is_array() ? &*found : nullptr;
}

// A number of a record into `out`, a missing one as 0; false when it is present but no number or beyond
// the field's type, so that the record is not taken.
template <class T>
bool BingoProxyNumber(const Json& o, const char* key, T& out) {
    return AnswerValue::ReadOr<T>(o, key, T(0), out);
}

// The drawn cells; nothing when a cell's number or state does not read (the cells stand by their places).
std::optional<std::vector<bingo::RollObject>> BingoProxyRolls(const Json* list) {
    std::vector<bingo::RollObject> out;
    // An absent list is a valid, empty result, while nullopt means a cell did not read. Callers
    // depend on the difference: AnalyzeBingoCollect still reads the keys after the first and drops
    // them after the second.
    if (!list) return out;
    for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        bingo::RollObject roll;
        if (!BingoProxyNumber(entry, "key", roll.Key) || !BingoProxyNumber(entry, "status", roll.Status))
            return std::nullopt;
        roll.Ready = JsonValueCheck::GetBool(entry, "ready");
        out.push_back(roll);
    }
    return out;
}

// Nothing when the line is present but no number.
std::shared_ptr<bingo::ExtraAward> BingoProxyExtra(const Json& entry) {
    auto extra = std::make_shared<bingo::ExtraAward>();
    if (!AnswerValue::ReadOr<int32_t>(entry, "line", -1, extra->Line)) return nullptr;
    const Json* award = BingoProxyObject(entry, "award");
    if (award) extra->Award = *award;
    return extra;
}

// One Award per key of the object, in the object's order.
std::vector<bingo::Award> BingoProxyAwards(const Json* award) {
    std::vector<bingo::Award> out;
    if (!award) return out;
    // For example {"line1": {"gold": 3000}} gives one Award titled "line1" that holds {"gold":
    // 3000}. A value that is no object still gets its entry, with a null list, so the count of
    // awards equals the count of keys.
    for (auto it = award->begin(); it != award->end(); ++it)
        out.push_back({it.key(), it.value().is_object() ? it.value() : Json()});
    return out;
}

std::vector<bingo::AwardTexture> BingoProxyTextures(const Json* list) {
    std::vector<bingo::AwardTexture> out;
    if (!list) return out;
    for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        bingo::AwardTexture t;
        t.Id = JsonValueCheck::GetString(entry, "id");
        // The optional stays unset when the key is absent, so a reader can tell a missing category
        // or bundle from an empty text.
        if (entry.contains("categoryId")) t.CategoryId = JsonValueCheck::GetString(entry, "categoryId");
        if (entry.contains("bundleKey")) t.BundleKey = JsonValueCheck::GetString(entry, "bundleKey");
        t.Url = JsonValueCheck::GetString(entry, "url");
        t.IsNew = JsonValueCheck::GetBool(entry, "isNew");
        // Leaves out this texture and goes on with the next. Unlike the cells, one bad entry does
        // not spoil the list.
        if (!BingoProxyNumber(entry, "stars", t.Stars)) continue;
        t.Type = JsonValueCheck::GetString(entry, "type");
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace

// These are exact matches, not ranges: level 6 gives 0 just as level 1 or -1 does. The result
// stays within 0 to 2, and a new level with its own layout needs its own line here.
int32_t bingo::CardLayoutIndex(int32_t level) {
    if (level == 7) return 2;
    if (level == 5) return 1;
    return 0;
}

std::string BingoQuestProxy::Location() const {
    return GameProxy::IsExist() ? GameProxy::Instance()->GameId() : std::string();
}

Json BingoQuestProxy::ChatroomQuery() const {
    // The key is part of the query even when there is no player proxy; its text is then empty.
    return Json{{"chatroom", PlayerProxy::IsExist() ? PlayerProxy::Instance()->CurrentChannels() : std::string()}};
}

// ---- requests ----

void BingoQuestProxy::GetLobbyBingo() {
    // The answer may come after this component is gone. The callback therefore holds a Ref and
    // tests it, and an answer that finds no proxy is dropped. The other requests that read their
    // answer do the same.
    platform::Ref<BingoQuestProxy> self(this);
    GetRequest(kLobbyPath, "GET", nullptr, nullptr, [self](const Json& answer) {
        if (self) self->AnalyzeLobbyBingoApiData(answer);
    });
}

void BingoQuestProxy::GetBingoDetail() {
    platform::Ref<BingoQuestProxy> self(this);
    GetRequest(kInfoPath, "GET", nullptr, ChatroomQuery(), [self](const Json& answer) {
        if (self) self->AnalyzeBingoDetail(answer);
    });
}

void BingoQuestProxy::SendBingoAd(int32_t taskId) {
    platform::Ref<BingoQuestProxy> self(this);
    GetRequest(kAdPath, "POST", Json{{"taskId", taskId}}, ChatroomQuery(), [self](const Json& answer) {
        if (self) self->AnalyzeBingoAd(answer);
    });
}

void BingoQuestProxy::BingoReset(const std::string& type) {
    // No callback is given, so the answer is not read and the records stay as they are until
    // another request refreshes them.
    GetRequest(kResetPath, "POST", Json{{"type", type}}, ChatroomQuery(), nullptr);
}

void BingoQuestProxy::BingoCollect(int32_t id) {
    platform::Ref<BingoQuestProxy> self(this);
    GetRequest(kCollectPath, "POST", Json{{"taskId", id}}, ChatroomQuery(), [self](const Json& answer) {
        if (self) self->AnalyzeBingoCollect(answer);
    });
}

// ---- answers ----

void BingoQuestProxy::AnalyzeLobbyBingoApiData(const Json& result) {
    const bool firstDetailPending = !_IsFirstGetBingoInfo;
    bingo::LobbyBingoInfo info;
    bool read = true;
    if (const Json* data = BingoProxyObject(result, "bingoInfo")) {
        // The numbers go into the local info, and the chain stops at the first one that does not
        // read. A level of 7 followed by a bad expiration therefore does not reach the lobby.
        read = BingoProxyNumber(*data, "level", info.Level) && BingoProxyNumber(*data, "remaining", info.Remaining) &&
               BingoProxyNumber(*data, "expiration", info.Expiration);
        info.Line = JsonValueCheck::GetString(*data, "line");
        if (const Json* next = BingoProxyObject(*data, "nextAward")) info.NextAward = *next;
        info.Status = JsonValueCheck::GetString(*data, "status");
    }
    // a summary whose numbers do not read keeps the one the lobby shows
    if (read) _lobbyBingoInfo = info;
    // This runs even when the summary was refused. The flag turns true when a detail answer is
    // analyzed, not when it is requested, so a second lobby answer that comes in between asks for
    // the detail again.
    if (firstDetailPending && AutoGetBingoInfo) GetBingoDetail();
}

bool BingoQuestProxy::ReadTaskList(const Json& answer, bingo::BingoTaskList& into) {
    const Json* lists = BingoProxyObject(answer, "bingoTaskList");
    if (!lists) return false;
    // The lists are filled here and moved over the old ones as a whole, so tasks of an earlier
    // answer do not linger. If "bingoTaskList" is there but has no readable premium task, the
    // premium one becomes a default task with Id 0. Reading also books uncollected ids, so callers
    // clear those first.
    bingo::BingoTaskList read;
    if (const Json* normal = BingoProxyArray(*lists, "taskList"))
        for (const Json& task : *normal)
            if (task.is_object())
                if (std::optional<bingo::BingoTask> t = SetBingoTask(task, true))
                    read.NormalTaskLists.push_back(std::move(*t));
    if (const Json* premium = BingoProxyObject(*lists, "premiumTaskList"))
        if (std::optional<bingo::BingoTask> t = SetBingoTask(*premium, true)) read.PremiumTaskList = std::move(*t);
    into = std::move(read);
    return true;
}

void BingoQuestProxy::AnalyzeBingoDetail(const Json& result) {
    // Must come before the tasks are read, because SetBingoTask appends. Without it, a second
    // answer with the same three uncollected tasks would bring the count to 6 instead of 3.
    TaskListClear();
    if (const Json* card = BingoProxyObject(result, "bingoInfo"))
        if (std::optional<bingo::Info> info = SetBingoInfo(*card)) _bingoDetail.Info = std::move(*info);
    ReadTaskList(result, _bingoDetail.BingoTaskList);
    // Set whatever the answer held, so a refused card does not make the next lobby answer ask for
    // the detail once more.
    _IsFirstGetBingoInfo = true;
}

void BingoQuestProxy::AnalyzeBingoAd(const Json& result) {
    TaskListClear();
    // The lists go into their own record; the card and tasks of the last detail stay untouched.
    ReadTaskList(result, _adBackTaskData);
}

void BingoQuestProxy::AnalyzeBingoCollect(const Json& result) {
    TaskListClear();
    // Starts from a copy of the last collect, so the card, the task and the task lists keep their
    // values when the answer has none that read. The other fields are set anew below, and the copy
    // replaces the member in the last step.
    bingo::BingoCollectData data = _bingoCollectData;
    data.BingoInfoStatus = SafeJsonRead::HasValue(result, "bingoInfoStatus")
                               ? JsonValueCheck::GetString(result, "bingoInfoStatus")
                               : std::string();
    // The bridge hears the status before the new record is stored, so code that runs from this
    // call still finds the previous collect in _bingoCollectData.
    if (BingoQuestIntermediary::IsExist()) BingoQuestIntermediary::Instance()->BingoInfoStatus(data.BingoInfoStatus);
    if (const Json* card = BingoProxyObject(result, "bingoInfo"))
        if (std::optional<bingo::Info> info = SetBingoInfo(*card)) data.BingoInfo = std::move(*info);
    // Passes false so that the task just collected is not booked among the uncollected ones; the
    // tasks of the list read further down do the counting.
    if (const Json* task = BingoProxyObject(result, "taskInfo"))
        if (std::optional<bingo::BingoTask> t = SetBingoTask(*task, false)) data.TaskInfo = std::move(*t);
    const Json* roll = BingoProxyObject(result, "getRollObject");
    std::optional<std::vector<bingo::RollObject>> drawn =
        roll ? BingoProxyRolls(BingoProxyArray(*roll, "playerRoll")) : std::nullopt;
    // A value in drawn implies that roll is not null, which the read of "keyList" below relies on.
    // A missing "playerRoll" still counts as drawn, with no cells, and its keys are taken.
    if (drawn) {
        data.GetRollObjects = std::move(*drawn);
        data.KeyList.clear();
        if (const Json* keys = BingoProxyArray(*roll, "keyList"))
            for (const Json& key : *keys)
                // a key beyond 32 bits is no ball: skipped
                if (const std::optional<int32_t> n = key.is_number_integer() ? AnswerValue::Of<int32_t>(key) : std::nullopt)
                    data.KeyList.push_back(*n);
    } else {
        data.GetRollObjects.clear();
        data.KeyList.clear();
    }
    data.Awards = BingoProxyAwards(BingoProxyObject(result, "award"));
    ReadTaskList(result, data.BingoTaskList);
    data.AwardTextureList = BingoProxyTextures(BingoProxyArray(result, "awardTextureList"));
    const Json* extra = BingoProxyObject(result, "extraAward");
    data.ExtraAward = extra ? BingoProxyExtra(*extra) : nullptr;
    // Reset because data is a copy: otherwise the upgrade of an earlier collect would show up
    // again in this one.
    data.UpgradeInfo = nullptr;
    if (const Json* upgrade = BingoProxyObject(result, "upgradeInfo")) {
        auto info = std::make_shared<bingo::UpgradeInfo>();
        info->Awards = BingoProxyAwards(BingoProxyObject(*upgrade, "award"));
        if (const Json* upExtra = BingoProxyObject(*upgrade, "extraAward"))
            info->ExtraAward = BingoProxyExtra(*upExtra);
        info->AwardTextureList = BingoProxyTextures(BingoProxyArray(*upgrade, "awardTextureList"));
        data.UpgradeInfo = info;
    }
    const Json* player = BingoProxyObject(result, "playerInfo");
    data.PlayerInfo = player ? *player : Json::object();
    _bingoCollectData = std::move(data);
}

std::optional<bingo::Info> BingoQuestProxy::SetBingoInfo(const Json& bingoInfo) {
    bingo::Info info;
    info.SessionId = JsonValueCheck::GetString(bingoInfo, "sessionId");
    std::optional<std::vector<bingo::RollObject>> rolls = BingoProxyRolls(BingoProxyArray(bingoInfo, "rollObject"));
    if (!rolls || !BingoProxyNumber(bingoInfo, "level", info.Level) ||
        !BingoProxyNumber(bingoInfo, "finishLineAmount", info.FinishLineAmount) ||
        !BingoProxyNumber(bingoInfo, "finishTaskAmount", info.FinishTaskAmount) ||
        !BingoProxyNumber(bingoInfo, "amountOfAd", info.AmountOfAd) ||
        !BingoProxyNumber(bingoInfo, "amountLimit", info.AmountLimit) ||
        !BingoProxyNumber(bingoInfo, "remaining", info.Remaining))
        return std::nullopt;
    info.RollObjects = std::move(*rolls);
    // An entry that is no object is kept as null, because the position says how many lines it
    // rewards. Dropping the first entry would turn the reward for two lines into the one for a
    // single line.
    if (const Json* awards = BingoProxyArray(bingoInfo, "awardList"))
        for (const Json& award : *awards) info.AwardLists.push_back(award.is_object() ? award : Json());
    if (const Json* check = BingoProxyObject(bingoInfo, "winCheck")) {
        if (!BingoProxyNumber(*check, "line", info.WinCheck.Line)) return std::nullopt;
        // A flag that does not read becomes 0, not complete, and keeps its place, since the index
        // stands for the card's line.
        if (const Json* detail = BingoProxyArray(*check, "detail"))
            for (const Json& d : *detail)
                info.WinCheck.Detail.push_back(d.is_number_integer() ? AnswerValue::Of<int32_t>(d).value_or(0) : 0);
    }
    if (const Json* extras = BingoProxyArray(bingoInfo, "extraAwardList"))
        for (const Json& entry : *extras)
            if (entry.is_object())
                if (std::shared_ptr<bingo::ExtraAward> extra = BingoProxyExtra(entry))
                    info.ExtraAwardList.push_back(std::move(extra));
    return info;
}

std::optional<bingo::BingoTask> BingoQuestProxy::SetBingoTask(const Json& taskData, bool needCheck) {
    bingo::BingoTask task;
    // a task is collected by its id: one without an id is no task
    const std::optional<int32_t> id = AnswerValue::Read<int32_t>(taskData, "id");
    // The id has to be present, whereas a missing threshold, value or ballCount passes as 0. A
    // failure returns before anything is booked, so a refused task does not enter the counts.
    if (!id || !BingoProxyNumber(taskData, "threshold", task.Threshold) ||
        !BingoProxyNumber(taskData, "value", task.Value) || !BingoProxyNumber(taskData, "ballCount", task.BallCount))
        return std::nullopt;
    task.Id = *id;
    task.IsComplete = JsonValueCheck::GetBool(taskData, "isComplete");
    task.IsCollect = JsonValueCheck::GetBool(taskData, "isCollect");
    task.Title = JsonValueCheck::GetString(taskData, "title");
    task.Chatroom = JsonValueCheck::GetString(taskData, "chatroom");
    task.IsPremium = JsonValueCheck::GetBool(taskData, "isPremium");
    if (!needCheck) return task;
    // Books a task that is finished but whose balls were not fetched yet. Completeness is taken
    // from the server's flag; value and threshold are not compared.
    if (task.IsComplete && !task.IsCollect)
        (task.IsPremium ? _UnCollectedPremiumTaskId : _UnCollectedNormalTaskId).push_back(std::to_string(task.Id));
    // The counts are sent after each checked task, also one that was not booked. Three uncollected
    // normal tasks send 1, 2 and 3, and the last call leaves the right total; a list with nothing
    // to collect brings the counts down to 0.
    if (BingoQuestIntermediary::IsExist()) {
        BingoQuestIntermediary* bridge = BingoQuestIntermediary::Instance();
        bridge->PremiumTaskCount(static_cast<int32_t>(_UnCollectedPremiumTaskId.size()));
        bridge->NormalTaskCount(static_cast<int32_t>(_UnCollectedNormalTaskId.size()));
    }
    return task;
}

void BingoQuestProxy::TaskListClear() {
    _UnCollectedNormalTaskId.clear();
    _UnCollectedPremiumTaskId.clear();
}

void BingoQuestProxy::ShowBingoQuestLobbyInfoByInitial() {
    if (BingoQuestIntermediary::IsExist()) BingoQuestIntermediary::Instance()->ShowBingoQuestLobbyInfoByInitial();
}
