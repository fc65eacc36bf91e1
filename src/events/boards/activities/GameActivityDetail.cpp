/*
 * Turns an activity's JSON answer into page events, bars and pooled table rows. SetDetailData
 * drives it: it reads the bars, hands them to GameActivityProxy, has SetBarData show the values
 * already on record, rebuilds the rows and lets PlayBarData start the moves. The record holds
 * shown (cur) and coming (after) values and is fetched by _eventId, which SetBarData sets, so
 * SetBarData has to run before PlayBarData, UpdatePlayData or UpdateValue. Once a move has played,
 * UpdatePlayData asks the proxy to update the record and UpdateValue shows what the record then
 * holds.
 */
#include "events/boards/activities/GameActivityDetail.h"

#include <cmath>
#include <cstdlib>

#include "events/boards/activities/GameActivityObjectPool.h"
#include "events/boards/activities/GameActivityProxy.h"
#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SafeJsonRead.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

using platform::Json;

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as an empty one is found at every
// position.
std::string GameActivityDetailReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string GameActivityDetailNumberText(double v) {
    // Below 9.0e15 a double holds every whole number exactly and the cast to 64 bits cannot
    // overflow, so 12.0 becomes "12". Fractions, larger values and infinities go to
    // std::to_string, which writes six decimals for finite numbers: 2.5 becomes "2.500000".
    if (std::floor(v) == v && std::fabs(v) < 9.0e15) return std::to_string(static_cast<int64_t>(v));
    return std::to_string(v);
}

// These kinds count down: SetDetailData turns the answer into PlayBarData's isAddBar, which picks
// the decrease event instead of the add event.
bool GameActivityDetailIsRush(const std::string& kind) {
    return kind == "asyncRushCity" || kind == "rushBoss" || kind == "rushCity";
}

}  // namespace

// ---- the table parameter ----

std::optional<std::string> GameActivityDetailTableParameter::GetActivityDetailItemTitleName(
    const std::string& type) const {
    // An empty type matches nothing, even if a row has an empty type itself. Of several rows with
    // the same type the first wins. The result is the template name that AddRow asks the pool for.
    if (type.empty()) return std::nullopt;
    for (const auto& row : Table)
        if (row._activityType == type) return row._itemTitleName;
    return std::nullopt;
}

// Same lookup for the template of the body rows; SetDetailData adds one such row for each entry of
// "body".
std::optional<std::string> GameActivityDetailTableParameter::GetActivityDetailItemName(const std::string& type) const {
    if (type.empty()) return std::nullopt;
    for (const auto& row : Table)
        if (row._activityType == type) return row._itemName;
    return std::nullopt;
}

// ---- one row ----

void GameActivityDetailItem::SetData(const Json& cells) {
    // Cells go to columns by position, and the shorter of the two lists ends the loop. A value
    // that is no array raises no event at all.
    if (!cells.is_array()) return;
    for (size_t i = 0; i < cells.size() && i < _OnColumnText.size(); ++i) {
        if (!_OnColumnText[i]) continue;
        const Json& cell = cells[i];
        // Null shows as an empty text and strings go out unquoted. Numbers lose a needless
        // fraction, and what is left, such as true or a nested object, is shown as its JSON text.
        _OnColumnText[i]->Invoke(cell.is_null()     ? std::string()
                                 : cell.is_string() ? cell.get<std::string>()
                                 : cell.is_number()
                                     ? GameActivityDetailNumberText(AnswerValue::Of<double>(cell).value_or(0))
                                     : cell.dump());
    }
}

// Gives the part behind the prefix: "allPlate_2" gives "2". The size test is strict, so the bare
// prefix, like any other text, gives "-1".
std::string GameActivityDetailItem::CheckIsAllPlate(const std::string& text) {
    static const std::string prefix = "allPlate_";
    if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0) return text.substr(prefix.size());
    return "-1";
}

// The row is hidden before it is handed back. Without a pool there is nothing to keep it for
// reuse, so it is destroyed.
void GameActivityDetailItem::Despawn() {
    sceneObject()->SetActive(false);
    if (GameActivityObjectPool::IsExist())
        GameActivityObjectPool::Instance()->DesGameObject(sceneObject(), 0);
    else
        platform::Object::Destroy(sceneObject());
}

// ---- the bar player ----

float GameActivityPlayer::ReadNumber(const std::string& text, float empty) {
    // The caller chooses what an empty text means: SetActivityData passes 0 for a value and -1 for
    // a threshold, where -1 stands for no maximum.
    if (text.empty()) return empty;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text has to be a number: "12x" stops at the x and reads as 0, and so does a text
    // in which strtod finds no digits.
    if (end == text.c_str() || *end != '\0') return 0;
    // a number no float holds (1e300) is no number here either
    return AnswerValue::Float(v).value_or(0.0f);
}

// The pointer leads into the map, whose entries stay in place when others are added; it holds
// until this activity's entry is removed.
GameActivityPlayer::GameActivityPlayData* GameActivityPlayer::Find(const std::string& eventId) {
    auto found = _activityPlayData.find(eventId);
    return found == _activityPlayData.end() ? nullptr : &found->second;
}

// Makes the after values the shown ones once a move is done. The index is the position in
// barDataList, not the bar's own index field; an unknown activity or a position out of range
// changes nothing.
void GameActivityPlayer::UpdatePlayValueAfterPlay(const std::string& eventId, int32_t index) {
    GameActivityPlayData* data = Find(eventId);
    if (!data || index < 0 || static_cast<size_t>(index) >= data->barDataList.size()) return;
    auto& bar = data->barDataList[static_cast<size_t>(index)];
    bar.curTitle = bar.afterTitle;
    bar.curScore = bar.afterScore;
    // A threshold of -1 (none given) or 0 keeps the old maximum, so the bar does not lose its
    // scale.
    if (bar.afterMaxScore > 0) bar.curMaxScore = bar.afterMaxScore;
}

// ---- the page ----

std::string GameActivityDetail::CellText(const Json& value) {
    // A value that is neither text nor number becomes an empty text, which SetActivityData later
    // reads as 0 for a value and as no maximum for a threshold.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return GameActivityDetailNumberText(AnswerValue::Of<double>(value).value_or(0));
    return {};
}

// Without a pool or a root no row appears. The root is passed twice: as the place whose position
// and rotation the row takes, and as its parent. The cells are filled in before the row is
// activated.
void GameActivityDetail::AddRow(const std::string& templateName, const Json& cells) {
    if (!GameActivityObjectPool::IsExist() || !_detailRoot) return;
    platform::SceneObject* row =
        GameActivityObjectPool::Instance()->GetGameObject(templateName, _detailRoot.get(), _detailRoot.get());
    auto* item = row ? row->GetComponent<GameActivityDetailItem>() : nullptr;
    if (!item) return;
    item->SetData(cells);
    row->SetActive(true);
}

// The provider chooses the row templates, the direction of the bars and the running number to fall
// back on; the type chooses the treasure picture. The event id names the record that the bar
// methods work on.
void GameActivityDetail::SetDetailData(const Json& originResult, const std::string& type, const std::string& eventId,
                                       const std::string& provider) {
    const Json* found = SafeJsonRead::Object(originResult, "data");
    // Without a "data" object the page still opens: an empty object leads through the same steps,
    // which hide the old bars, remove the old rows and raise the no-treasure event.
    const Json data = found ? *found : Json::object();
    const bool isAddBar = !GameActivityDetailIsRush(provider);
    _OnOpen.Invoke();
    if (SafeJsonRead::HasValue(data, "title")) _OnTitle.Invoke(SafeJsonRead::Text(data, "title"));
    const std::string runningId = SafeJsonRead::Text(data, "eventId");

    // What the previous activity left is cleared first, so a page with fewer bars does not keep
    // showing the old ones.
    _gameActivityDetailBarInfo.clear();
    for (auto& object : _barInfo)
        if (object) object->SetActive(false);
    if (SafeJsonRead::HasValue(data, "barDetail") && data["barDetail"].is_array()) {
        // The running event is looked up by the id inside the answer, not by the eventId argument.
        // The pointer leads into the proxy's own list and is used only while the bars are read.
        const GameActivityProxy::GameEventInfo* running = nullptr;
        if (GameActivityProxy::IsExist())
            for (const auto& info : GameActivityProxy::Instance()->_GameEventInfoList)
                if (info.eventId == runningId) {
                    running = &info;
                    break;
                }
        // Counts accepted bars only, so a skipped entry leaves no gap: an object, a number and an
        // object give the bars 0 and 1.
        int32_t i = 0;
        for (const Json& entry : data["barDetail"]) {
            if (!entry.is_object()) {
                Debug::Log("activity page: a bar that is no object, skipped");
                continue;
            }
            GameActivityDetailBarInfo bar;
            bar.index = i;
            // Both fields are needed for the answer's own numbers. Otherwise the running event
            // supplies the value, or "0" stands in, and the threshold stays empty, which
            // SetActivityData reads as no maximum.
            if (SafeJsonRead::HasValue(entry, "threshold") && SafeJsonRead::HasValue(entry, "value")) {
                bar.threshold = CellText(entry["threshold"]);
                bar.value = CellText(entry["value"]);
            } else if (running) {
                // For "winSpin" bar 0 shows the top score and later bars the score: with 900 and
                // 250 the texts are "900" and "250". Other providers show the event's value in
                // each bar.
                const double v = provider == "winSpin" ? (i == 0 ? running->topScore : running->score) : running->value;
                bar.value = GameActivityDetailNumberText(v);
            } else {
                bar.value = "0";
            }
            bar.title = SafeJsonRead::Text(entry, "title");
            bar.type = SafeJsonRead::Text(entry, "type");
            _gameActivityDetailBarInfo.push_back(bar);
            // A bar beyond the page's objects is still kept in the list and passed to the proxy;
            // it only has no object to switch on.
            if (static_cast<size_t>(i) < _barInfo.size() && _barInfo[static_cast<size_t>(i)])
                _barInfo[static_cast<size_t>(i)]->SetActive(true);
            ++i;
        }
    }
    // The proxy gets the new bars before SetBarData reads the record; the other way round, a first
    // opening would find no record to show.
    if (GameActivityProxy::IsExist())
        GameActivityProxy::Instance()->SetPlayerData(eventId, type, _gameActivityDetailBarInfo);
    SetBarData(eventId);

    // The text carries a line break as two characters, a backslash and an n, and the event needs a
    // real one.
    if (SafeJsonRead::HasValue(data, "info"))
        _OnInfo.Invoke(GameActivityDetailReplaceAll(SafeJsonRead::Text(data, "info"), "\\n", "\n"));

    // The rows are gathered before any is despawned, because handing one back may change the
    // children the loop is counting through.
    if (_detailRoot) {
        std::vector<GameActivityDetailItem*> old;
        for (int c = 0; c < _detailRoot->childCount(); ++c)
            if (auto* item = _detailRoot->GetChild(c)->sceneObject()->GetComponent<GameActivityDetailItem>())
                old.push_back(item);
        for (auto* item : old) item->Despawn();
    }
    // The title row is added before the body rows. A provider without an entry in the table
    // parameter gets neither.
    if (SafeJsonRead::HasValue(data, "list") && data["list"].is_object() && _gameActivityDetailTableParameter) {
        const Json& list = data["list"];
        if (auto title = _gameActivityDetailTableParameter->GetActivityDetailItemTitleName(provider))
            AddRow(*title, list.value("head", Json::array()));
        if (auto body = _gameActivityDetailTableParameter->GetActivityDetailItemName(provider)) {
            const Json rows = list.value("body", Json::array());
            if (rows.is_array())
                for (const Json& row : rows) AddRow(*body, row);
        }
    }
    if (SafeJsonRead::HasValue(data, "treasureType")) {
        const Json& treasure = data["treasureType"];
        // The level, read as text, is the name of the picture within the type. Without a sprite
        // parameter the event is raised with null.
        _OnTreasure.Invoke(_spriteParameter ? _spriteParameter->GetSprite(type, SafeJsonRead::Text(treasure, "level"))
                                            : nullptr);
    } else {
        _OnNoTreasure.Invoke();
    }
    // The moves start only after SetBarData has shown the old values, and the layout is rebuilt
    // last, when the rows are in place.
    PlayBarData(isAddBar);
    ResetLayout();
}

void GameActivityDetail::SetBarData(const std::string& eventId) {
    // Stored even when no record is found, since the later calls look up the bars by this id.
    _eventId = eventId;
    auto* data = GameActivityProxy::IsExist() ? GameActivityProxy::Instance()->GetGameActivityPlayer(eventId) : nullptr;
    if (!data) return;
    // The smallest of three sizes ends the loop: two bars, the recorded bars and the event sets.
    // Only cur values are sent, so the page opens on what was last shown; a bar of another type
    // raises nothing.
    for (size_t slot = 0; slot < 2 && slot < data->barDataList.size() && slot < _gameActivityDetailBarEvent.size();
         ++slot) {
        const auto& bar = data->barDataList[slot];
        auto& events = *_gameActivityDetailBarEvent[slot];
        if (bar.dataType == "lattice") {
            events._OnBarTitle.Invoke(bar.curTitle);
            events._OnLattice.Invoke();
            events._OnBarValue.Invoke(bar.curScore);
            events._OnLatticeDirect.Invoke();
        } else if (bar.dataType == "strip") {
            events._OnBarTitle.Invoke(bar.curTitle);
            events._OnStrip.Invoke();
            events._OnBarMax.Invoke(bar.curMaxScore);
            events._OnBarValue.Invoke(bar.curScore);
            events._OnStripDirect.Invoke();
        }
    }
}

// Starts the moves towards the after values without changing the record. On a first opening these
// are still -1, so neither kind of bar plays.
void GameActivityDetail::PlayBarData(bool isAddBar) {
    auto* data =
        GameActivityProxy::IsExist() ? GameActivityProxy::Instance()->GetGameActivityPlayer(_eventId) : nullptr;
    if (!data) return;
    for (size_t slot = 0; slot < 2 && slot < data->barDataList.size() && slot < _gameActivityDetailBarEvent.size();
         ++slot) {
        const auto& bar = data->barDataList[slot];
        auto& events = *_gameActivityDetailBarEvent[slot];
        if (bar.dataType == "lattice") {
            if (bar.afterScore >= 0) events._OnPlayLattice.Invoke(bar.afterScore);
        } else if (bar.dataType == "strip" && bar.afterMaxScore >= 0) {
            if (isAddBar)
                events._OnSetPlayAdd.Invoke();
            else
                events._OnSetPlayDecrese.Invoke();
            // When the maximum changes, the strip first runs to its old one: shown 800 of 1000 and
            // coming 300 of 2000, it is sent 1000. Once the record holds the new maximum, another
            // call sends 300.
            events._OnPlayStrip.Invoke(bar.afterMaxScore != bar.curMaxScore ? bar.curMaxScore : bar.afterScore);
        }
    }
}

// Touches the record only; UpdateValue has to follow for the page to show the result.
void GameActivityDetail::UpdatePlayData(int32_t index) {
    if (GameActivityProxy::IsExist()) GameActivityProxy::Instance()->UpdatePlayDataAfterPlay(_eventId, index);
}

// Shows one bar's cur values without a move. Unlike SetBarData it does not raise the lattice or
// strip event, and it sends the maximum for both types, which is -1 for a bar without one.
void GameActivityDetail::UpdateValue(int32_t index) {
    auto* data =
        GameActivityProxy::IsExist() ? GameActivityProxy::Instance()->GetGameActivityPlayer(_eventId) : nullptr;
    if (!data || index < 0 || static_cast<size_t>(index) >= data->barDataList.size() ||
        static_cast<size_t>(index) >= _gameActivityDetailBarEvent.size())
        return;
    const auto& bar = data->barDataList[static_cast<size_t>(index)];
    auto& events = *_gameActivityDetailBarEvent[static_cast<size_t>(index)];
    events._OnBarTitle.Invoke(bar.curTitle);
    events._OnBarMax.Invoke(bar.curMaxScore);
    events._OnBarValue.Invoke(bar.curScore);
    if (bar.dataType == "lattice")
        events._OnLatticeDirect.Invoke();
    else if (bar.dataType == "strip")
        events._OnStripDirect.Invoke();
}

void GameActivityDetail::ResetLayout() {
    // Rebuilt at once rather than at the next layout pass, so the content has its new size when
    // SetDetailData returns.
    if (rtContent) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rtContent.get());
}

#ifdef GLIX_TESTER_TOOLS
namespace {

// Builds an answer in the shape SetDetailData reads: a strip bar with a threshold and a lattice
// bar without one. The info text holds a backslash and an n, so the line break replacement is
// exercised too.
Json GameActivityDetailFake(const char* kind, const char* threshold, const char* value, const char* lattice,
                            const Json& list) {
    return Json{{"data",
                 {{"title", kind},
                  {"eventId", ""},
                  {"barDetail",
                   Json::array({Json{{"threshold", threshold}, {"value", value}, {"title", "goal"}, {"type", "strip"}},
                                Json{{"threshold", ""}, {"value", lattice}, {"title", "count"}, {"type", "lattice"}}})},
                  {"info", "test page\\nno reward"},
                  {"list", list},
                  {"treasureType", {{"typeId", "1"}, {"level", 1}}}}}};
}

}  // namespace

// Only the event id counts; the other arguments are ignored, and an unknown id shows nothing. The
// page goes through SetDetailData like a real one, with 100002 as the rush kind that counts down.
void GameActivityDetail::SetFakeDetailData(const Json&, const std::string&, const std::string& eventId,
                                           const std::string&) {
    if (!GameActivityProxy::IsExist() || !GameActivityProxy::Instance()->IsDebugTest()) return;
    const Json two = Json{{"head", {"rank", "score"}}, {"body", {{"1", "100"}, {"2", "90"}, {"3", "80"}}}};
    const Json plates = Json{{"head", {"plate", "city", "score"}},
                             {"body", {{"allPlate_0", "a", "1"}, {"allPlate_1", "b", "2"}, {"allPlate_2", "c", "3"}}}};
    if (eventId == "100001")
        SetDetailData(GameActivityDetailFake("winSpin", "10000", "6000", "4000", two),
                      "\xE5\x8D\x83\xE8\xBD\x89\xE8\xB3\xBD", eventId, "winSpin");
    else if (eventId == "100002")
        SetDetailData(GameActivityDetailFake("asyncRushCity", "100", "20", "500", plates), "\xE6\x94\xBB\xE5\x9F\x8E",
                      eventId, "asyncRushCity");
    else if (eventId == "100003")
        SetDetailData(GameActivityDetailFake("winSpin", "99999", "5000", "300", two),
                      "\xE5\x8D\x83\xE8\xBD\x89\xE8\xB3\xBD", eventId, "winSpin");
}

// Page 100001 again with higher numbers. Against a record of 6000 of 10000, the strip is sent
// 10000 first, because the new maximum is 15000, and the lattice is sent 5000.
void GameActivityDetail::SetFakeGameEventDetailData100001a() {
    if (!GameActivityProxy::IsExist() || !GameActivityProxy::Instance()->IsDebugTest()) return;
    const Json two = Json{{"head", {"rank", "score"}}, {"body", {{"1", "100"}, {"2", "90"}, {"3", "80"}}}};
    SetDetailData(GameActivityDetailFake("winSpin", "15000", "8000", "5000", two),
                  "\xE5\x8D\x83\xE8\xBD\x89\xE8\xB3\xBD", "100001", "winSpin");
}
#endif
