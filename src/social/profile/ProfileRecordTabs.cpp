/*
 * Keeps and shows two histories on the profile page, the game records and the lucky-time records.
 * Game records live in GameProxy: each change copies the list, edits the copy and hands it back,
 * and the rows fetch theirs by index through Records. Lucky-time records come from the server on
 * each opening: the old rows are removed, a request is sent through the gate, and its answer
 * builds one row per entry before the tab opens. Row colours alternate through OpenLightColor,
 * which carries over from row to row.
 */
#include "social/profile/ProfileRecordTabs.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/UTC.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotsMachine.h"
#include "social/profile/ProfileReaders.h"
#include "social/profile/ProfileViews.h"
#include "social/profile/RecordProxy.h"

using platform::Json;

namespace {

// The label is optional, so the tabs can set their colour without checking it.
void ProfileTabColor(const platform::Ref<platform::Text>& label, const platform::Color& color) {
    if (label) label->setColor(color);
}

}  // namespace

// ---- the game record rows ----

std::vector<GameRecordDate> GameRecordBoardItem::Records() {
    // In a slot scene the game state holds them; elsewhere (the lobby) they are read where it keeps them.
    if (GameProxy::IsExist()) return GameProxy::Instance()->GameRecordDates();
    // A stored list that cannot be loaded counts as no records, so the tab shows an empty history.
    return PlayerPrefsUtility::LoadArrayData<GameRecordDate>("GameRecordData").value_or(std::vector<GameRecordDate>());
}

// "Normal", like an unknown type, has no suffix.
std::string GameRecordBoardItem::PlayTypeSuffix(const std::string& gameType) {
    if (gameType == "FreeGame") return "Free Game";
    if (gameType == "BonusGame") return "Bonus Game";
    if (gameType == "Gamble") return "GAMBLE";
    return "";
}

std::string GameRecordBoardItem::WinText(const std::string& win) {
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise turn a good value into 0.
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(win.c_str(), &end);
    // Written as !(value > 0) so that NaN becomes 0 along with negative numbers; value <= 0 would
    // let NaN through. An empty text, "abc" and "1e999" also give 0, while "12abc" gives 12, as
    // strtod stops at the first character it cannot use.
    if (win.empty() || end == win.c_str() || errno == ERANGE || !(value > 0)) value = 0;
    return platform::ToString(value, {}, platform::CultureInfo::InvariantCulture());
}

void GameRecordBoardItem::GetDate(int32_t index) {
    // Checked before the cast, since a negative index would become a huge size_t. An index outside
    // the list leaves the row as it was.
    if (index < 0) return;
    const std::vector<GameRecordDate> records = Records();
    if (static_cast<size_t>(index) < records.size()) SetItem(records[static_cast<size_t>(index)]);
}

void GameRecordBoardItem::SetItem(const GameRecordDate& date) {
    _OnSelectType.Invoke(date.RoomType);
    RecordProxy* names = RecordProxy::IsExist() ? RecordProxy::Instance() : nullptr;
    const std::string game = names ? names->GetGameMultilanguageName(date.GameId) : std::string();
    const std::string room = names ? names->GetGameMultilanguageRoom(std::to_string(date.RoomType)) : std::string();
    _OnGameNameText.Invoke((game.empty() ? date.GameId : game) + " " + PlayTypeSuffix(date.GameType));
    _OnRoomInfoText.Invoke(room + std::to_string(date.RoomNumber));
    _OnBetText.Invoke(date.Bet);
    _OnWinText.Invoke(WinText(date.Win));
    _OnTimeText.Invoke(UTC::GetDate(date.Time, "{0:yyyy/MM/dd tthh:mm}"));
}

// ---- the game record tab ----

void ProfileGameRecord::OpenProfileGameRecord() {
    // The row count goes out before the tab's open event, so that event's listeners find the list
    // already sized.
    GetGameRecordAPI();
    OpenGameRecord.Invoke();
}

void ProfileGameRecord::GetGameRecordAPI() {
#ifdef GLIX_TESTER_TOOLS
    if (_useFakeData) AddFakeData();
#endif
    // No request is made: the records are at hand, so the done flag is set before this method
    // returns.
    const size_t count = GameRecordBoardItem::Records().size();
    _OnSetRecordCount.Invoke(static_cast<int32_t>(count));
    _OnGameSpinRecordShow.Invoke();
    _IsGetAPIDone = true;
}

namespace {

// An answer's amount as the history writes it: its text, or a number's whole digits; none when missing.
std::string ProfileRecordAmountText(const platform::Json& answer, const char* key) {
    // For an answer that is no object, end() stands in for the lookup, so the next test covers
    // both that case and a missing member.
    const auto it = answer.is_object() ? answer.find(key) : answer.end();
    if (it == answer.end() || it->is_null()) return "";
    if (it->is_string()) return it->get<std::string>();
    // The whole-number reading comes first because a double cannot hold each integer above 2^53,
    // and a large amount could lose its last digits. What it does not take is written from the
    // double without decimals.
    if (auto whole = AnswerValue::Read<int64_t>(answer, key)) return std::to_string(*whole);
    if (auto value = AnswerValue::Read<double>(answer, key))
        return platform::FormatDouble(*value, "0", platform::CultureInfo::InvariantCulture());
    return "";
}

}  // namespace

// The records stand newest first (as the slot game state keeps them, and as the tab lists them): a new
// record goes in front, and at the limit the oldest, the last, goes.
void ProfileGameRecord::AddRecord(GameRecordDate record) {
    if (!GameProxy::IsExist()) return;
    // Works on a copy, so the game state gets the finished list in one step through the setter at
    // the end.
    std::vector<GameRecordDate> records = GameProxy::Instance()->GameRecordDates();
    // A negative limit means no limit, and is tested before the cast, which would make it a huge
    // number. At a limit of 50 with 50 records, one is dropped and one added, so 50 remain. The
    // empty test guards pop_back, which is undefined on an empty vector and would be reached at a
    // limit of 0.
    if (_recordDateLimitCount >= 0 && records.size() >= static_cast<size_t>(_recordDateLimitCount) && !records.empty())
        records.pop_back();
    // Replaces the type the caller gave. The room and number are likewise taken from the player's
    // current seat when there is a player state.
    record.GameType = "Normal";
    if (PlayerProxy::IsExist()) {
        const auto& seat = PlayerProxy::Instance()->GetPlayerMachineInfo();
        record.RoomType = seat.Room;
        record.RoomNumber = seat.Number;
    }
    records.insert(records.begin(), std::move(record));
    GameProxy::Instance()->GameRecordDates(std::move(records));
}

// Fills in what the spin answer knows; AddRecord adds the type, room and number. A missing time is
// kept as 0, and missing amounts as "".
void ProfileGameRecord::AddGameSpinRecord(const platform::Json& spinDate) {
    GameRecordDate r;
    r.GameId = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : "";
    r.Bet = ProfileRecordAmountText(spinDate, "totalBet");
    r.Win = ProfileRecordAmountText(spinDate, "totalWin");
    r.Time = AnswerValue::Read<int64_t>(spinDate, "time").value_or(0);
    AddRecord(std::move(r));
}

void ProfileGameRecord::AddScoreToLastRecord(double score) {
    if (!GameProxy::IsExist() || GameProxy::Instance()->GameRecordDates().empty()) return;
    std::vector<GameRecordDate> records = GameProxy::Instance()->GameRecordDates();
    // The front record is the newest. The score takes the place of its win and is not summed with
    // it: a win of "100" with a score of 250 becomes "250".
    records.front().Win = platform::FormatDouble(score, "0", platform::CultureInfo::InvariantCulture());
    GameProxy::Instance()->GameRecordDates(std::move(records));
}

void ProfileGameRecord::DestroyGameRecord() {
    for (auto& row : _gameRecordObjects)
        if (row && GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(row.get(), 0);
    // Dropping the references afterwards keeps a second call from handing the same rows to the
    // pool again.
    _gameRecordObjects.clear();
}

void ProfileGameRecord::CloseProfileGameRecord() {
    CloseGameRecord.Invoke();
    ProfileTabColor(ButtonText, kProfileTabClosedColor);
}

#ifdef GLIX_TESTER_TOOLS
void ProfileGameRecord::AddFakeData() {
    if (!GameProxy::IsExist()) return;
    auto make = [](const char* game, const char* type, int32_t room, int32_t number, const char* bet, const char* win,
                   int64_t time) {
        GameRecordDate r;
        r.GameId = game;
        r.GameType = type;
        r.RoomType = room;
        r.RoomNumber = number;
        r.Bet = bet;
        r.Win = win;
        r.Time = time;
        return r;
    };
    // Takes the place of the whole history, and does nothing outside a slot scene. The samples
    // cover the four play types, so each suffix can be seen.
    GameProxy::Instance()->GameRecordDates({make("1001", "Normal", 0, 1, "10", "100", 1546369109),
                                            make("1002", "BonusGame", 1, 11, "15", "150", 1546369209),
                                            make("1003", "FreeGame", 2, 5, "100", "1500", 1546384109),
                                            make("1004", "Gamble", 3, 38, "300", "3000", 1546469229),
                                            make("1005", "Gamble", 0, 84, "60", "600", 1546419261)});
}

void ProfileGameRecord::AddFakeSpinRecord() {
    // the current bet of the machine, and twice it as the win
    std::optional<double> found;
    if (PlayerProxy::IsExist())
        found = SlotsMachine::BetOf(PlayerProxy::Instance()->BetLevel(), PlayerProxy::Instance()->ChildBetLevel());
    // Without a player state, or when no bet is found for its levels, the record carries "0" for
    // both the bet and the win.
    const double bet = found.value_or(0);
    GameRecordDate r;
    r.GameId = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : "";
    r.Bet = platform::FormatDouble(bet, "0", platform::CultureInfo::InvariantCulture());
    r.Win = platform::FormatDouble(bet * 2, "0", platform::CultureInfo::InvariantCulture());
    r.Time = UTC::GetUtcTimeStamp(0);
    AddRecord(std::move(r));
}
#endif

// ---- the lucky-time rows ----

std::string ProfileLuckyTimeRecordText::TimeOf(int64_t seconds, const std::string& languageCode) {
    // English puts the month first and other languages the year: 1 February 2019 begins "02/01/19"
    // in English and "19/02/01" elsewhere.
    return UTC::GetDate(seconds, languageCode == "en" ? "{0:MM/dd/yy HH:mm:ss}" : "{0:yy/MM/dd HH:mm:ss}");
}

void ProfileLuckyTimeRecordText::ShowText() {
    SetGameNameText.Invoke(NameText);
    // The time is kept as text and parsed here; a text without leading digits gives 0. Without a
    // system state the English format is used.
    const int64_t seconds = std::strtoll(TimeText.c_str(), nullptr, 10);
    SetTimeText.Invoke(TimeOf(seconds, SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : "en"));
    if (TextBackColor) TextBackColor->SetActive(OpenLightColor);
}

// ---- the lucky-time tab ----

void ProfileLuckyTimeRecord::OpenProfileLuckyTimeRecord() {
    // A new opening starts from no rows: the rows of the last one would show twice.
    DestroyLuckyGameRecord();
    GetLuckyGameTimeRecordAPI();
}

void ProfileLuckyTimeRecord::GetLuckyGameTimeRecordAPI() {
    // Lowered until the answer has been read, so it stays false while the request runs and after
    // one that fails.
    _IsGetAPIDone = false;
    // A failed request shows nothing and the tab stays closed.
    _gate.Send<ProfileLuckyTimeRecord>(this, _RpcRequester.get(), kPath, "POST", Json::object(), Json(),
                                       [](ProfileLuckyTimeRecord& self, const Json& answer) {
                                           // The rows are built before the open event fires, so
                                           // listeners find them in place, and dataCount is fresh
                                           // for the resize test below.
                                           self.ReadAnswer(answer);
                                           self.OpenLuckyTimeRecord.Invoke();
                                           if (self.dataCount > 0) self._OnRootResize.Invoke();
                                           ProfileTabColor(self.ButtonText, kProfileTabOpenColor);
                                       });
}

void ProfileLuckyTimeRecord::ReadAnswer(const Json& answer) {
    const Json& list = profile_read::List(answer, "data");
    // Counts the entries of the answer, not the rows built: an entry still counts when the builder
    // gives no row for it. RowCount asks the layout instead.
    dataCount = static_cast<int32_t>(list.size());
    for (const Json& entry : list) {
        // The time is read with AsText because it may come as a number; ShowText parses the digits
        // again. The other members must be texts, and read as "" otherwise.
        SetLuckyGameRecordValue(profile_read::Text(entry, "name"), profile_read::Text(entry, "luckyId"),
                                profile_read::Text(entry, "ticket"), profile_read::Text(entry, "lvPoint"),
                                profile_read::AsText(entry, "time"), OpenLightColor);
        // Flipped after each entry and not reset between answers. Three entries starting from
        // false get false, true, false and leave it true, so the next answer starts with the other
        // shade.
        OpenLightColor = !OpenLightColor;
    }
    _IsGetAPIDone = true;
}

void ProfileLuckyTimeRecord::SetLuckyGameRecordValue(const std::string& name, const std::string& luckyId,
                                                     const std::string& ticket, const std::string& lvPoint,
                                                     const std::string& time, bool openLightColor) {
    // Both the layout root and the row builder must have been set; without either the entry is
    // passed over. The same goes when the builder returns no row.
    if (!MainLayoutRootRect || !_rowBuilder) return;
    ProfileLuckyTimeRecordText* row = _rowBuilder(*MainLayoutRootRect.get());
    if (!row) return;
    // The row is initialised before its fields are filled. ShowText has to follow the fields
    // because it sends their values, and the row is activated last, so it does not appear with old
    // contents.
    row->Initial();
    row->NameText = name;
    row->LuckyID = luckyId;
    row->WinTicketText = ticket;
    row->WinExpText = lvPoint;
    row->TimeText = time;
    row->OpenLightColor = openLightColor;
    row->ShowText();
    row->sceneObject()->SetActive(true);
}

void ProfileLuckyTimeRecord::CloseProfileLuckyTimeRecord() {
    CloseLuckyTimeRecord.Invoke();
    ProfileTabColor(ButtonText, kProfileTabClosedColor);
}

void ProfileLuckyTimeRecord::DestroyLuckyGameRecord() {
    // Clears the rows under the layout root. Each opening calls it first, since the row setter
    // only adds.
    if (MainLayoutRootRect) profile_rows::Remove(*MainLayoutRootRect.get());
}

int32_t ProfileLuckyTimeRecord::RowCount() const {
    // Without a layout root there can be no rows, so the count is 0.
    return MainLayoutRootRect ? profile_rows::Count(*MainLayoutRootRect.get()) : 0;
}
