/*
 * Runs the leaderboard's three tabs: global chips, local chips and jackpot heroes. Choosing a tab
 * sets the stop flags of the other two and starts a routine that records the tab in _state,
 * fetches through the shared requester, stores rows and the player's rank, and reloads the shared
 * scroll content. Rows then call back for their record by index, and _state decides which chip
 * list and which rank they get. Stopping is cooperative: a routine tests its flag after its answer
 * has been read. The getting and getted events switch the loading panel through listeners that
 * live from OnEnable to OnDisable.
 */
#include "social/rankings/LeaderBoardManager.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "social/rankings/LeaderBoardItems.h"
#include "social/rankings/RankingsJson.h"

namespace {

using platform::Json;

// A member of an answer row as text: texts as they are, numbers in their digits, anything else "".
std::string LeaderBoardText(const Json& row, const char* key) {
    // A missing member gives "", so callers can hand the result straight to a text or to
    // LeaderBoardRankOf.
    const Json* value = RankingsMember(row, key);
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number_integer()) return AnswerValueNumberText(*value);
    // Fractional numbers are written without decimals, and one that does not read as a double
    // becomes "0".
    if (value->is_number()) return platform::Format("{0:0}", AnswerValue::Of<double>(*value).value_or(0));
    return {};
}

// A rank given as text or number: "" or anything not a whole number gives 0.
int32_t LeaderBoardRankOf(const std::string& text) {
    if (text.empty()) return 0;
    try {
        size_t used = 0;
        const long long rank = std::stoll(text, &used);
        // stoll stops at the first character that is no digit, so the used length has to cover the
        // whole text: "12" gives 12, but "12.5" uses two of four characters and gives 0. Negative
        // ranks give 0 too.
        if (used != text.size() || rank < 0) return 0;
        // Clamped before the cast: "9999999999" becomes INT32_MAX instead of wrapping to some
        // other rank.
        return static_cast<int32_t>(std::min<long long>(rank, INT32_MAX));
    } catch (...) {
        return 0;
    }
}

}  // namespace

// ---- enable and disable ----

void LeaderBoardManager::OnEnable() {
    // Reset so that StartGetGlobalRegal at the end does not take the global tab for already open
    // and return without fetching.
    _state = LeaderBoardState::None;
    _isFB = PlayerProxy::IsExist() && PlayerProxy::Instance()->class1() != 0;
    std::shared_ptr<platform::Sprite> own =
        SystemProxy::IsExist() ? CountrySpriteOf(SystemProxy::Instance()->LanguageCode()) : nullptr;
    // A language without a matching flag, or no SystemProxy, shows the default sprite.
    if (!own) own = _defultCountrySprite;
    // The listeners are added before the first tab starts, so that its getting event already
    // brings up the loading panel. Each is stored with its event, since OnDisable needs both to
    // remove it.
    for (Event<>* getting : {&_gettingGlobalRegal, &_gettingLocalRegal, &_gettingJackpotHero})
        _listeners.emplace_back(getting, getting->AddListener(this, [this] { ShowLoading(true); }));
    for (Event<>* shown : {&_gettedGlobalRegal, &_gettedLocalRegal, &_gettedJackpotHero})
        _listeners.emplace_back(shown, shown->AddListener(this, [this] { ShowLoading(false); }));
    CheckFBLogin();
    if (_playerCountryImage) _playerCountryImage->setSprite(own);
    StartGetGlobalRegal();
}

void LeaderBoardManager::OnDisable() {
    // Without the removal, each further enable would add another set of listeners to the same
    // events.
    for (auto& [event, id] : _listeners) event->RemoveListener(id);
    _listeners.clear();
    _stopJackpot = true;
}

// ---- tabs ----

void LeaderBoardManager::StartGetGlobalRegal() {
    if (_state == LeaderBoardState::GloabalRegal) return;
    // The flags tell the other tabs' routines to leave the list alone once their answers arrive;
    // requests under way are not cancelled. The jackpot and local starts do the same for their own
    // counterparts.
    _stopLocal = _stopJackpot = true;
    if (_scrollRect) _scrollRect->setVerticalNormalizedPosition(1);
    StartCoroutine(GetRegal(true));
}

void LeaderBoardManager::StartGetLocalRegal() {
    if (_state == LeaderBoardState::LocalRegal) return;
    _stopGlobal = _stopJackpot = true;
    if (_scrollRect) _scrollRect->setVerticalNormalizedPosition(1);
    StartCoroutine(GetRegal(false));
}

void LeaderBoardManager::StartGetJackpotHero() {
    if (_state == LeaderBoardState::JackpotHero) return;
    _stopGlobal = _stopLocal = true;
    if (_scrollRect) _scrollRect->setVerticalNormalizedPosition(1);
    StartCoroutine(GetJackpotHero());
}

// ---- the routines ----

platform::Routine LeaderBoardManager::Fetch(std::string path, Json body, std::shared_ptr<Json> answer,
                                            std::shared_ptr<bool> ok) {
    // One requester carries one request at a time: a fetch of an earlier tab ends first.
    co_await platform::WaitUntil{[this] { return !_rpcRequester || !_rpcRequester->IsCarryingRequest(); }};
    // done, like answer and ok, is shared with the callbacks by value, so a callback that comes
    // after this routine has ended still writes to live memory.
    auto done = std::make_shared<bool>(false);
    const bool sent = _rpcRequester && _rpcRequester->Request(
                                           path, body,
                                           [answer, ok, done](const Json& a) {
                                               *answer = a;
                                               *ok = true;
                                               *done = true;
                                           },
                                           [done](const ErrorInfo&) { *done = true; });
    // ok stays false here, as it does after an error, so the caller sees one kind of failure. A
    // missing requester also ends up here, because the wait above lets it through.
    if (!sent) co_return;
    // A request that the layer handled on its own (an alert, the error scene) reaches neither callback.
    co_await platform::WaitUntil{
        [this, done] { return *done || !_rpcRequester || !_rpcRequester->IsCarryingRequest(); }};
}

platform::Routine LeaderBoardManager::GetRegal(bool global) {
    (global ? _gettingGlobalRegal : _gettingLocalRegal).Invoke();
    _state = global ? LeaderBoardState::GloabalRegal : LeaderBoardState::LocalRegal;
    if (!global && _scrollRect) _scrollRect->setVerticalNormalizedPosition(1);
    // Needs the new _state, which decides whether the chip or the jackpot event gets the "--"
    // placeholder while the answer is pending.
    CheckFBLogin();
    (global ? _stopGlobal : _stopLocal) = false;

    auto answer = std::make_shared<Json>();
    auto ok = std::make_shared<bool>(false);
    co_await Fetch(kChipPath, Json{{"type", global ? "g" : "l"}, {"countryCode", DeviceCountryCode()}}, answer, ok);
    // A failed fetch and an answer of the wrong shape end alike: the loading panel is hidden
    // directly, because the getted event that normally hides it is not raised.
    if (!*ok || !ReadChipAnswer(*answer, global)) {
        ShowLoading(false);
        co_return;
    }
    ShowOwnChipRank();
    // Tested after reading, so the answer of a tab left meanwhile still updates that tab's rows
    // and rank but does not replace the list now on screen.
    if (global ? _stopGlobal : _stopLocal) co_return;
    if (_scrollContent) {
        std::vector<platform::Ref<DynamicScrollElement>> heads;
        // The fixed head items and the row templates differ by tab while the scroll content is
        // shared, so both are handed over again, along with the row count, before the reload.
        for (const auto& item : global ? _constGlobalRegalItems : _constLocalRegalItems)
            if (item) heads.emplace_back(item->GetComponent<DynamicScrollElement>());
        _scrollContent->SetGameObjects(heads, global ? std::vector{_globalRegalSingularItem, _globalRegalDoubleItem}
                                                     : std::vector{_localRegalSingularItem, _localRegalDoubleItem});
        _scrollContent->setElementCount(static_cast<int32_t>((global ? _globalDates : _localDates).size()));
        _scrollContent->ReloadItmes();
    }
    // The getted event hides the loading panel, so the wait keeps the panel over the list for a
    // moment after the reload.
    co_await platform::WaitForSeconds{kShowDelaySeconds};
    (global ? _gettedGlobalRegal : _gettedLocalRegal).Invoke();
}

platform::Routine LeaderBoardManager::GetJackpotHero() {
    _gettingJackpotHero.Invoke();
    _state = LeaderBoardState::JackpotHero;
    CheckFBLogin();
    // Cleared before the fetch, so that a tab chosen while the request is under way can set it
    // again and be noticed below.
    _stopJackpot = false;

    auto answer = std::make_shared<Json>();
    auto ok = std::make_shared<bool>(false);
    co_await Fetch(kJackpotPath, Json::object(), answer, ok);
    if (!*ok || !ReadJackpotAnswer(*answer)) {
        ShowLoading(false);
        co_return;
    }
    // The jackpot rows, best win and rank have been taken over by now; only the list on screen is
    // left to the newer tab.
    if (_stopJackpot) co_return;
    if (_highLighPrefab) _highLighPrefab->SetActive(false);
    if (_scrollContent) {
        std::vector<platform::Ref<DynamicScrollElement>> heads;
        for (const auto& item : _constJackpotHeroItems)
            if (item) heads.emplace_back(item->GetComponent<DynamicScrollElement>());
        _scrollContent->SetGameObjects(heads, {_jackpotHeroSingularItem, _jackpotHeroDoubleItem});
        _scrollContent->setElementCount(static_cast<int32_t>(_jackpotDates.size()));
        _scrollContent->ReloadItmes();
    }
    co_await platform::WaitForSeconds{kShowDelaySeconds};
    _gettedJackpotHero.Invoke();
}

// ---- answers ----

bool LeaderBoardManager::ReadChipAnswer(const Json& answer, bool global) {
    const Json* ranking = RankingsMember(answer, "ranking");
    const Json* board = RankingsMember(answer, "board");
    // Checked before anything is stored, so a malformed answer leaves the earlier rank and rows as
    // they were.
    if (!ranking || !ranking->is_object() || !board || !board->is_array()) return false;
    (global ? _globleRank : _localRank) = LeaderBoardRankOf(LeaderBoardText(*ranking, global ? "global" : "local"));
    std::vector<LeaderBoardRegalItemDate> rows;
    // A negative limit would turn into a huge size_t, so it is raised to 0 first and then allows
    // no rows.
    const size_t limit = static_cast<size_t>(std::max(0, global ? _limitGlobalCount : _limitLocalCount));
    for (const Json& entry : *board) {
        if (rows.size() >= limit) break;
        // Entries that are no objects are passed over and do not use up the limit.
        if (!entry.is_object()) continue;
        LeaderBoardRegalItemDate row;
        row.PicUrl = LeaderBoardText(entry, "pic");
        row.Rank = LeaderBoardText(entry, "ranking");
        row.PlayerName = LeaderBoardText(entry, "nickname");
        row.Chip = LeaderBoardText(entry, "chip");
        row.CountrySprite = CountrySpriteOf(LeaderBoardText(entry, "countryCode"));
        if (!row.CountrySprite) row.CountrySprite = _defultCountrySprite;
        rows.push_back(std::move(row));
    }
    (global ? _globalDates : _localDates) = std::move(rows);
    return true;
}

bool LeaderBoardManager::ReadJackpotAnswer(const Json& answer) {
    const Json* player = RankingsMember(answer, "player");
    const Json* board = RankingsMember(answer, "board");
    if (!player || !player->is_object() || !board || !board->is_array()) return false;
    // no best win that reads, or none of a whole unit, shows as "--"
    const std::optional<double> best = AnswerValue::Read<double>(*player, "jpBestWin");
    // 1234 shows as "1,234k", while 0.7 fails the test for one whole unit and shows as "--".
    const std::optional<int64_t> whole = best && *best >= 1 ? AnswerValue::Whole(*best) : std::nullopt;
    _gettedJackpotWin.Invoke(whole ? platform::Format("{0:N0}k", *whole) : std::string("--"));
    _jackpotRank = LeaderBoardRankOf(LeaderBoardText(*player, "ranking"));
    if (_isFB) {
        const std::string text = RankText(_jackpotRank);
        // With a limit of 50, rank 50 counts as on the board and 51 does not. Rank 0 means
        // unranked and goes out as "--" through the other event.
        if (_jackpotRank != 0 && _jackpotRank <= _limitJackpotCount)
            _inJPRankBoard.Invoke(text);
        else
            _notInJPRankBoard.Invoke(text);
    } else {
        _notFBLogin.Invoke();
    }
    std::vector<LeaderBoardJackpotItemDate> rows;
    const size_t limit = static_cast<size_t>(std::max(0, _limitJackpotCount));
    for (const Json& entry : *board) {
        if (rows.size() >= limit) break;
        if (!entry.is_object()) continue;
        LeaderBoardJackpotItemDate row;
        row.PicUrl = LeaderBoardText(entry, "pic");
        row.CountrySprite = CountrySpriteOf(LeaderBoardText(entry, "countryCode"));
        if (!row.CountrySprite) row.CountrySprite = _defultCountrySprite;
        row.GameId = LeaderBoardText(entry, "gameId");
        row.Name = LeaderBoardText(entry, "name");
        row.Win = LeaderBoardText(entry, "win");
        // Time is optional in the record, so a row without the member keeps it unset rather than
        // holding an empty text.
        if (RankingsMember(entry, "time")) row.Time = LeaderBoardText(entry, "time");
        row.Rank = LeaderBoardText(entry, "rank");
        rows.push_back(std::move(row));
    }
    // The rows are built aside and swapped in whole, so GetJackpotDate never reads a half-filled
    // list.
    _jackpotDates = std::move(rows);
    return true;
}

// ---- own rank ----

std::string LeaderBoardManager::RankText(float rank) {
    if (rank <= 0) return "--";
    // A rank too large for 64 bits has no whole value and would print as 0.
    return platform::Format("{0:N0}", AnswerValue::Whole(rank).value_or(0));
}

std::string LeaderBoardManager::RankText(int32_t rank) {
    if (rank <= 0) return "--";
    return platform::Format("{0:N0}", rank);
}

void LeaderBoardManager::CheckFBLogin() {
    // Without a login the player has no rank to announce, so the login event takes the place of
    // the "--" placeholder.
    if (!_isFB) {
        _notFBLogin.Invoke();
        return;
    }
    (_state == LeaderBoardState::JackpotHero ? _notInJPRankBoard : _notInRankBoard).Invoke("--");
}

void LeaderBoardManager::ShowOwnChipRank() {
    if (!_isFB) return;
    // The limit follows the tab now open, not the one whose answer has just come. Outside the two
    // chip tabs it is 0, so no rank passes the test below.
    const int32_t limit = _state == LeaderBoardState::LocalRegal     ? _limitLocalCount
                          : _state == LeaderBoardState::GloabalRegal ? _limitGlobalCount
                                                                     : 0;
    const int32_t rank = CurrentRank();
    const std::string text = RankText(rank);
    if (rank > 0 && rank <= limit)
        _inRankBoard.Invoke(text);
    else
        _notInRankBoard.Invoke(text);
}

int32_t LeaderBoardManager::CurrentRank() {
    // Also refreshes _currentRank, which ShiftToCurrentRank reads. In state None the last value is
    // kept and returned.
    switch (_state) {
        case LeaderBoardState::GloabalRegal:
            _currentRank = _globleRank;
            break;
        case LeaderBoardState::LocalRegal:
            _currentRank = _localRank;
            break;
        case LeaderBoardState::JackpotHero:
            _currentRank = _jackpotRank;
            break;
        case LeaderBoardState::None:
            break;
    }
    return _currentRank;
}

// ---- rows ----

LeaderBoardRegalItemDate LeaderBoardManager::GetRegalDate(int32_t index) const {
    // Returns by value, so a row's record stays valid when a later answer replaces the list.
    const std::vector<LeaderBoardRegalItemDate>* list = _state == LeaderBoardState::GloabalRegal ? &_globalDates
                                                        : _state == LeaderBoardState::LocalRegal ? &_localDates
                                                                                                 : nullptr;
    if (!list || list->empty()) return {};
    // An index outside the list gets the first row, and an empty list gives a default record, so a
    // row asking during a tab change does not read past the end.
    if (index < 0 || static_cast<size_t>(index) >= list->size()) return list->front();
    return (*list)[static_cast<size_t>(index)];
}

LeaderBoardJackpotItemDate LeaderBoardManager::GetJackpotDate(int32_t index) const {
    if (_jackpotDates.empty()) return {};
    if (index < 0 || static_cast<size_t>(index) >= _jackpotDates.size()) return _jackpotDates.front();
    return _jackpotDates[static_cast<size_t>(index)];
}

std::shared_ptr<platform::Sprite> LeaderBoardManager::CountrySpriteOf(const std::string& countryCode) const {
    for (const auto& sprite : _countrySprites) {
        if (!sprite) continue;
        const std::string& name = sprite->name();
        // The search starts at the underscore, so letters in the prefix cannot match: "US" finds
        // "flag_US" but not "USA_flag". The first match in list order wins, and case matters.
        const size_t underscore = name.find('_');
        if (underscore == std::string::npos) continue;
        if (name.find(countryCode, underscore) != std::string::npos) return sprite;
    }
    return nullptr;
}

// ---- scrolling ----

float LeaderBoardManager::CheckRankToScrollbarValue(float currentRank, int32_t arrayCount) {
    // 1 is the top of the list and 0 the bottom. An unranked 0 also goes to the top, and this
    // return comes first, so an empty list with rank 0 or 1 gives 1.
    if (currentRank <= 1) return 1;
    if (static_cast<float>(arrayCount) <= currentRank) return 0;
    // Rank 25 of 100 gives 0.75, a quarter of the way down. The check above has ruled out a count
    // of 0 by now.
    return 1 - currentRank / static_cast<float>(arrayCount);
}

void LeaderBoardManager::ShiftToCurrentRank() {
    // Only the open tab's row count is used; with no tab open it is 0. The rank is _currentRank as
    // last stored, not looked up anew.
    const size_t rows = _state == LeaderBoardState::GloabalRegal  ? _globalDates.size()
                        : _state == LeaderBoardState::LocalRegal  ? _localDates.size()
                        : _state == LeaderBoardState::JackpotHero ? _jackpotDates.size()
                                                                  : 0;
    if (_scrollRect)
        _scrollRect->setVerticalNormalizedPosition(
            CheckRankToScrollbarValue(static_cast<float>(_currentRank), static_cast<int32_t>(rows)));
}

#ifdef GLIX_TESTER_TOOLS
void LeaderBoardManager::TestRank100() {
    // Set directly, which works because ShiftToCurrentRank does not call CurrentRank; that call
    // would overwrite the value with the tab's own rank.
    _currentRank = 100;
    ShiftToCurrentRank();
}
void LeaderBoardManager::TestRank50() {
    _currentRank = 50;
    ShiftToCurrentRank();
}
void LeaderBoardManager::TestRank1() {
    _currentRank = 1;
    ShiftToCurrentRank();
}
#endif

// ---- helpers ----

void LeaderBoardManager::ShowLoading(bool shown) {
    if (_loadingPanel) _loadingPanel->SetActive(shown);
}

std::string LeaderBoardManager::DeviceCountryCode() const {
    if (!SystemProxy::IsExist()) return {};
    const std::string& code = SystemProxy::Instance()->CountryCode();
    // The backup code steps in when the main one is empty. Without the proxy the chip request
    // carries an empty countryCode.
    return code.empty() ? SystemProxy::Instance()->CountryCodeBackup() : code;
}
