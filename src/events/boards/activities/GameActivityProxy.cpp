/*
 * Keeps the running activities and their buttons in step with three kinds of JSON input. A fresh
 * list fills the store and raises _OnCreate; a list update compares ids with the store, ends what
 * is gone, starts what is new and then replaces the store; a spin answer changes stored numbers in
 * place and hands them to the button. All three use one number reader, which refuses a whole row
 * rather than take half of it. Data and buttons sit in separate vectors tied by event id, so a
 * change to one has to keep the other matching.
 */
#include "events/boards/activities/GameActivityProxy.h"

#include <algorithm>
#include <optional>

#include "events/boards/activities/GameActivityItem.h"
#include "events/boards/activities/GameActivityObjectPool.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

using platform::Json;
using Info = GameActivityProxy::GameEventInfo;

namespace {

// The entries of a list that are objects; a value that is no list has none.
std::vector<const Json*> GameActivityEntries(const Json& list) {
    // The pointers refer into `list`, so the Json has to outlive the result and stay unchanged
    // while it is used.
    std::vector<const Json*> entries;
    if (!list.is_array()) return entries;
    for (const Json& entry : list) {
        if (entry.is_object()) entries.push_back(&entry);
    }
    return entries;
}

// The first match wins. The pointer aims into the vector and must not be kept across an insertion,
// an erase or a move.
Info* GameActivityFind(std::vector<Info>& list, const std::string& eventId) {
    for (Info& info : list) {
        if (info.eventId == eventId) return &info;
    }
    return nullptr;
}

// An activity's numbers as its data sends them.
struct GameActivityNumbers {
    double value = 0;       // the progress: needed
    int64_t threshold = 0;  // the goal; absent or not positive: no goal
    double score = 0;       // absent: none
    std::optional<double> topScore;
};

// Nothing when the progress is missing or a number that is present does not read (a text, a value beyond
// its type): the row is not taken, and what it would have changed stays as it is.
std::optional<GameActivityNumbers> GameActivityReadNumbers(const Json& data) {
    GameActivityNumbers n;
    // Each early return yields nothing at all, so {"value": 4, "threshold": "nine"} is refused
    // although its value reads.
    const std::optional<double> value = AnswerValue::Read<double>(data, "value");
    if (!value) return std::nullopt;
    n.value = *value;
    if (!AnswerValue::ReadOr<int64_t>(data, "threshold", 0, n.threshold)) return std::nullopt;
    if (n.threshold < 0) n.threshold = 0;
    if (!AnswerValue::ReadOr<double>(data, "score", 0, n.score)) return std::nullopt;
    // An absent top score stays an empty optional rather than 0, which lets callers tell "keep the
    // old one" from a top score of 0.
    if (AnswerValue::Has(data, "topScore")) {
        n.topScore = AnswerValue::Read<double>(data, "topScore");
        if (!n.topScore) return std::nullopt;
    }
    return n;
}

}  // namespace

Info GameActivityProxy::ReadInfoTexts(const Json& entry) {
    Info info;
    info.type = SafeJsonRead::Text(entry, "type");
    info.eventId = SafeJsonRead::Text(entry, "eventId");
    info.provider = SafeJsonRead::Text(entry, "provider");
    return info;
}

// ---- lists ----

void GameActivityProxy::SetGameEventDataList(const Json& list) {
    _GameEventInfoList.clear();
    for (const Json* entry : GameActivityEntries(list)) {
        Info info = ReadInfoTexts(*entry);
        // An entry without a data object is kept with zero numbers; one whose data does not read
        // is dropped.
        if (const Json* data = SafeJsonRead::Object(*entry, "data")) {
            const std::optional<GameActivityNumbers> numbers = GameActivityReadNumbers(*data);
            if (!numbers) continue;
            // The goal was read only as a check: {"value": 500, "threshold": 2000} is stored with
            // value 500 and threshold 0.
            info.value = numbers->value;
        }
        _GameEventInfoList.push_back(std::move(info));
    }
    _OnCreate.Invoke();
}

void GameActivityProxy::CheckGameEventDataList(const Json& list) {
    _GameEventUpdateInfoList.clear();
    const std::vector<const Json*> entries = GameActivityEntries(list);
    std::map<std::string, std::string> listed;
    for (const Json* entry : entries) {
        Info info = ReadInfoTexts(*entry);
        // Noted before the numbers are read, so an entry without usable data still counts as
        // listed and does not end its activity. For a repeated id emplace keeps the first type.
        listed.emplace(info.eventId, info.type);
        const Json* data = SafeJsonRead::Object(*entry, "data");
        const std::optional<GameActivityNumbers> numbers = data ? GameActivityReadNumbers(*data) : std::nullopt;
        if (!numbers) continue;
        info.threshold = numbers->threshold;
        info.value = numbers->value;
        // The two scores are taken as a pair here: {"value": 3, "score": 4} leaves both at 0,
        // whereas SetSpinActivityData stores a score on its own.
        if (numbers->topScore) {
            info.score = numbers->score;
            info.topScore = *numbers->topScore;
        }
        _GameEventUpdateInfoList.push_back(std::move(info));
    }
    std::map<std::string, std::string> ended;
    for (const Info& running : _GameEventInfoList) {
        if (!listed.count(running.eventId)) ended.emplace(running.eventId, running.type);
    }
    // Raised before the buttons are retired, so a listener can still find an ending button by its
    // id. An empty map is announced too.
    _OnActivityOff.Invoke(ended);
    ActivityOff(ended);
    std::map<std::string, std::string> started;
    // Compared by id alone: running {A, B} against listed {B, C} gives ended {A} and started {C},
    // with B in neither.
    for (const auto& [id, type] : listed) {
        if (!GameActivityFind(_GameEventInfoList, id)) started.emplace(id, type);
    }
    _OnActivityOn.Invoke(started);
    ActivityOn(started);
    // Replaced last, because ActivityOff works on the old list and ActivityOn takes its infos from
    // the update list. The clear gives the moved-from vector a known state.
    _GameEventInfoList = std::move(_GameEventUpdateInfoList);
    _GameEventUpdateInfoList.clear();
}

void GameActivityProxy::ActivityOff(const std::map<std::string, std::string>& ended) {
    for (const auto& [id, type] : ended) {
        auto button = std::find_if(_GameActivityItemList.begin(), _GameActivityItemList.end(),
                                   [&](const auto& b) { return b && b->eventId == id && b->type == type; });
        if (button == _GameActivityItemList.end()) continue;
        // Copied out first, since the erase invalidates the iterator and drops the list's own
        // reference.
        platform::Ref<GameActivityItem> item = *button;
        _GameActivityItemList.erase(button);
        // The button stays while its end animation plays; the animation hands it back to the pool.
        item->ActivityEndPlay();
        auto info = std::find_if(_GameEventInfoList.begin(), _GameEventInfoList.end(),
                                 [&](const Info& i) { return i.eventId == id && i.type == type; });
        if (info != _GameEventInfoList.end()) _GameEventInfoList.erase(info);
    }
}

void GameActivityProxy::ActivityOn(const std::map<std::string, std::string>& started) {
    for (const auto& [id, type] : started) {
        auto info = std::find_if(_GameEventUpdateInfoList.begin(), _GameEventUpdateInfoList.end(),
                                 [&](const Info& i) { return i.eventId == id && i.type == type; });
        // A started id whose entry had no usable numbers is not in the update list, so it gets no
        // button.
        if (info == _GameEventUpdateInfoList.end() || !GameObjectPool::IsExist() || !_rightContentRoot) continue;
        platform::SceneObject* button = GameObjectPool::Instance()->GetGameObject(
            kButtonTemplate, _rightContentRoot.get(), _rightContentRoot.get());
        AddButton(button, *info, true);
    }
}

// Adds to the buttons already there, so a second call on the same list would double them;
// ResetData empties the column.
void GameActivityProxy::CreateActivityRightBtton() {
    if (!GameActivityObjectPool::IsExist() || !_rightContentRoot) return;
    for (const Info& info : _GameEventInfoList) {
        platform::SceneObject* button = GameActivityObjectPool::Instance()->GetGameObject(
            kButtonTemplate, _rightContentRoot.get(), _rightContentRoot.get());
        AddButton(button, info, false);
    }
}

void GameActivityProxy::AddButton(platform::SceneObject* button, const Info& info, bool started) {
    if (!button) return;
    auto* item = button->GetComponent<GameActivityItem>();
    if (!item) return;
    button->setName(info.eventId);  // the button is found by its activity's id
    // Filled before the item joins the list, because FindButton and ActivityOff search by the
    // item's own eventId.
    item->SetItmData(info);
    _GameActivityItemList.emplace_back(item);
    if (auto* effect = button->GetComponent<AnimationEffect>()) effect->Play();
    if (started) {
        item->ActivityStartPlay();
    } else {
        item->ActivitOpenPlay();
    }
}

void GameActivityProxy::SetSpinActivityData(const Json& list) {
    for (const Json* entry : GameActivityEntries(list)) {
        const std::string eventId = SafeJsonRead::Text(*entry, "eventId");
        const Json* data = SafeJsonRead::Object(*entry, "data");
        // Null for an unknown id or an entry without data, so a non-null info also guarantees that
        // `data` can be dereferenced below.
        Info* info = data ? GameActivityFind(_GameEventInfoList, eventId) : nullptr;
        const std::optional<GameActivityNumbers> numbers = info ? GameActivityReadNumbers(*data) : std::nullopt;
        if (!numbers) continue;
        info->value = numbers->value;
        // Goal and score are overwritten even when absent, the top score only when sent: with 8
        // and 50 held, {"value": 7} leaves goal 0, score 0 and top score 50.
        info->threshold = numbers->threshold;
        info->score = numbers->score;
        if (numbers->topScore) info->topScore = *numbers->topScore;
        if (GameActivityItem* button = FindButton(eventId)) button->SetItmData(*info);
    }
}

void GameActivityProxy::ResetData() {
    _GameEventInfoList.clear();
    _GameActivityItemList.clear();
    if (!_rightContentRoot) return;
    // Searched through the column, not the button list, to reach buttons that ActivityOff has
    // already taken off the list while their end animation plays.
    for (GameActivityItem* item : _rightContentRoot->sceneObject()->GetComponentsInChildren<GameActivityItem>(true))
        item->Despawn();
}

// ---- the buttons ----

GameActivityItem* GameActivityProxy::FindButton(const std::string& eventId) const {
    for (const auto& button : _GameActivityItemList) {
        if (button && button->eventId == eventId) return button.get();
    }
    return nullptr;
}

platform::RectTransform* GameActivityProxy::GetItemButtonPosition(const std::string& eventId,
                                                                  const std::string& eventType) const {
    (void)eventType;
    GameActivityItem* button = FindButton(eventId);
    return button ? dynamic_cast<platform::RectTransform*>(button->transform()) : nullptr;
}

void GameActivityProxy::SetLayoutScale(bool isOpen) {
    const float s = isOpen ? 1.0f : 0.0f;
    if (_MainLayout) _MainLayout->setLocalScale({s, s, s});
}

void GameActivityProxy::EnterActiveButtonGroup(bool active) {
    if (!_rightContentRoot) return;
    for (GameActivityItem* item : _rightContentRoot->sceneObject()->GetComponentsInChildren<GameActivityItem>(true)) {
        item->EnterButtonActive(active);
    }
}

#ifdef GLIX_TESTER_TOOLS
void GameActivityProxy::SetFakeGameEventDataList() {
    // Appends to the list, so GetGameActivityList calls ResetData first. These infos carry goals,
    // unlike those of a fresh answer.
    Info first;
    first.eventId = "100001";
    first.type = "千轉賽";
    first.provider = "winSpin";
    first.threshold = 2000;
    first.value = 500;
    Info second;
    second.eventId = "100002";
    second.type = "攻城";
    second.provider = "asyncRushCity";
    second.threshold = 1000;
    second.value = 200;
    _GameEventInfoList.push_back(first);
    _GameEventInfoList.push_back(second);
    _OnCreate.Invoke();
}

void GameActivityProxy::SetFakeGameEventDataList2() {
    // After the first test list this ends 100001, starts 100003 and keeps 100002, whose changed
    // type plays no part in the comparison.
    CheckGameEventDataList(Json::parse(R"([
        {"eventId": "100002", "type": "押碼量", "provider": "112",
         "data": {"threshold": 2000, "value": 100, "score": 0, "topScore": 0}},
        {"eventId": "100003", "type": "千轉賽", "provider": "113",
         "data": {"threshold": 4000, "value": 0, "score": 0, "topScore": 0}}])"));
}
#endif
