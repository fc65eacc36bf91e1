/*
 * Rolls displayed jackpots from one server list to the next and covers them with held amounts
 * after a win. Each list replaces `_serverJackpots`: the first sets up the roll and starts
 * RollTimer, later ones raise `_isApiFinish`, on which the timer hands the list to Response. While
 * the timer runs, Update computes `_currentJackpots` from the previous and next values and Show
 * copies them to the items. SetPauseScore reads a spin result and may start WinRoutine, whose held
 * amounts stay on the items until ClearBonusScore.
 */
#include "slot/core/InGameJackpotProxy.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/JpInfoProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotsMachine.h"

namespace {

// A money value of a list or an answer: any number as a double; nullopt for anything else.
std::optional<double> InGameJackpotMoney(const platform::Json& v) {
    if (!v.is_number()) return std::nullopt;
    return AnswerValue::Of<double>(v);  // nothing for a fraction that is not finite
}

// False without a machine: WinRoutine then sends no request and works from the list already held.
bool InGameJackpotServerBackend() {
    return SlotsMachine::IsExist() && SlotsMachine::Instance()->GetBackendType() == BackendType::Server;
}

int32_t InGameJackpotGameTier() {
    return GameProxy::IsExist() ? GameProxy::Instance()->BetLevel() : 0;
}

}  // namespace

// ---- a displayed jackpot ----

void InGameJpInformation::JPScore(double v) {
    _jpScore = v;
    if (_Score) _Score->Value(v);
}

// Sets, rather than returns, the held amount and puts its counter in place of the rolling one.
// Show keeps writing to the hidden counter meanwhile, so the roll goes on underneath.
void InGameJpInformation::GetCurrentScore(double currentScore) {
    if (_CurrentScore) {
        _CurrentScore->Value(currentScore);
        _CurrentScore->sceneObject()->SetActive(true);
    }
    if (_Score) _Score->sceneObject()->SetActive(false);
}

void InGameJpInformation::ClearCurrentScore(double score) {
    // Written before the swap, so the rolling counter does not reappear with an outdated value.
    JPScore(score);
    if (_CurrentScore) _CurrentScore->sceneObject()->SetActive(false);
    if (_Score) _Score->sceneObject()->SetActive(true);
}

// ---- the proxy ----

void InGameJackpotProxy::Awake() {
    MonoSingleton::Awake();
    _jpInformation.clear();
    for (auto* item : sceneObject()->GetComponentsInChildren<InGameJpInformation>(true))
        _jpInformation.emplace_back(item);
    if (!_rpcRequester) _rpcRequester = sceneObject()->GetComponentInChildren<RpcRequester>(true);
}

void InGameJackpotProxy::OnDestroy() {
    // The rolled values are stored, not the list's, so the next visit can go on from the amounts
    // last computed. The keys start with the game id, which keeps titles apart.
    PlayerPrefsUtility::SaveArrayData(_currentJackpots, StoreKey("Jackpot"));
    PlayerPrefsUtility::SaveData(std::to_string(betLevel), StoreKey("BetLevel"));
    MonoSingleton::OnDestroy();
}

// Without the list service the period counts as 10 seconds; with the initial delay of 5 a roll
// then takes 15. Update divides by this sum, so it has to stay above 0.
float InGameJackpotProxy::RollDuration() const {
    const float period = JpInfoProxy::IsExist() ? JpInfoProxy::Instance()->Duration : 10.0f;
    return period + _delayDuration;
}

void InGameJackpotProxy::ServerJpList(const std::vector<platform::Json>& result) {
    // Emptied before reading: a list without entries of this title leaves it empty, and Show then
    // stops updating the items.
    _serverJackpots.clear();
    for (const auto& entry : result) {
        if (!entry.is_object() || entry.value("jpClass", platform::Json()) != "gameJp") continue;
        auto gameId = entry.find("gameId");
        if (gameId == entry.end() || !gameId->is_string() || gameId->get<std::string>() != _gameId) continue;
        auto room = entry.find("room");
        if (room == entry.end() || !room->is_number_integer()) continue;
        // a room beyond 32 bits is no room: the entry is skipped
        const std::optional<int32_t> roomTier = AnswerValue::Of<int32_t>(*room);
        if (!roomTier) {
            Debug::LogError("InGameJackpotProxy: a jackpot entry's \"room\" is beyond 32 bits; skipped");
            continue;
        }
        const int32_t tier = *roomTier;
        // Returns a copy; a missing or malformed list becomes an empty array, so the loop below
        // simply does not run.
        auto list = [&](const std::string& key) {
            auto it = entry.find(key);
            return it != entry.end() && it->is_array() ? *it : platform::Json::array();
        };
        // The title's prefix forms both keys: "abc" would read "abcJp" and "abcJpDefault".
        const platform::Json values = list(_jsonKey + "Jp");
        const platform::Json defaults = list(_jsonKey + "JpDefault");
        for (size_t k = 0; k < values.size(); ++k) {
            // money: read in full, not through 32 bits
            auto jp = InGameJackpotMoney(values[k]);
            // Skipping leaves a gap, not a shift: if the second value is no number, the third is
            // still jackpot "3".
            if (!jp) continue;
            const double jpDefault = k < defaults.size() ? InGameJackpotMoney(defaults[k]).value_or(0) : 0;
            SlotModule::Jackpot record;
            record.room = tier;
            record.gameId = std::to_string(k + 1);
            record.jp = *jp;
            record.jpDefault = jpDefault;
            // The first record of a room and number wins; a repeat in the same list is dropped, so
            // lookups by that pair are unambiguous.
            const bool known = std::any_of(
                _serverJackpots.begin(), _serverJackpots.end(),
                [&](const SlotModule::Jackpot& j) { return j.room == record.room && j.gameId == record.gameId; });
            if (!known) _serverJackpots.push_back(std::move(record));
        }
    }
    // The first list leaves the flag down, so the timer needs another list before its second roll.
    // If several arrive during one roll, each overwrites the last and only the newest becomes the
    // next target.
    if (_isJpInit) {
        _isApiFinish = true;
    } else {
        ServerJpInitial();
        _isJpInit = true;
    }
}

// Runs once, for the first list. Stored values of the same tier become the start of the roll; a
// stored tier that differs discards them.
void InGameJackpotProxy::ServerJpInitial() {
    const int32_t tier = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    const std::string storedTier = PlayerPrefsUtility::LoadDataString(StoreKey("BetLevel"));
    if (!storedTier.empty() && storedTier != std::to_string(tier)) {
        _previousJackpots.clear();
    } else {
        _previousJackpots = PlayerPrefsUtility::LoadArrayData<SlotModule::Jackpot>(StoreKey("Jackpot"))
                                .value_or(std::vector<SlotModule::Jackpot>{});
    }
    if (_previousJackpots.empty()) {
        for (const auto& j : _serverJackpots) {
            SlotModule::Jackpot start = j;
            // Starts slightly below the target but never under the default: a value of 10000 with
            // default 9950 starts at 9950, since the share is only about 9900.
            start.jp = std::max(j.jp * kStartRatio, j.jpDefault);
            _previousJackpots.push_back(start);
        }
    }
    // Targets and clock are set before the timer starts, as Update begins to roll once it runs.
    _nextJackpots = _serverJackpots;
    _deltaTime = 0;
    _coroutine = StartCoroutine(RollTimer());
}

platform::Routine InGameJackpotProxy::RollTimer() {
    // Without the list service the timer ends at once, and Update, which needs it running, neither
    // rolls nor shows anything.
    if (!JpInfoProxy::IsExist()) {
        _coroutine = {};
        co_return;
    }
    for (;;) {
        // Asked anew for each round, so a changed period applies from the next wait on.
        const float wait = RollDuration();
        co_await platform::WaitForSeconds{wait};
        while (!_isApiFinish) co_await platform::NextFrame{};
        // Passed by value: the list itself stays in place for WinRoutine and ClearBonusScore.
        Response(_serverJackpots);
    }
}

void InGameJackpotProxy::Response(std::vector<SlotModule::Jackpot> jackpots) {
    // The old target has to move over before the new one replaces it; it is the start of the next
    // roll. Lowering the flag makes the timer wait for a fresh list.
    _previousJackpots = std::move(_nextJackpots);
    _nextJackpots = std::move(jackpots);
    _deltaTime = 0;
    _isApiFinish = false;
}

// Computes without changing state; the result has the length and order of the next list.
std::vector<SlotModule::Jackpot> InGameJackpotProxy::Roll(float t) const {
    // previous and next are paired by room and number, so a stored array of another length or order
    // than the list rolls each jackpot towards its own new value; one without a previous value shows it
    std::vector<SlotModule::Jackpot> out;
    out.reserve(_nextJackpots.size());
    for (const auto& next : _nextJackpots) {
        auto prev = std::find_if(_previousJackpots.begin(), _previousJackpots.end(), [&](const SlotModule::Jackpot& p) {
            return p.room == next.room && p.gameId == next.gameId;
        });
        SlotModule::Jackpot rolled = prev == _previousJackpots.end() ? next : *prev;
        const double b = next.jp;
        double a = prev == _previousJackpots.end() ? b : prev->jp;
        // With previous 5000, next 1200 and default 1000, the roll goes from 1000 up to 1200.
        if (a > b) a = next.jpDefault;  // a won jackpot restarts from its default
        // Where no value can be computed, the jackpot shows its target.
        rolled.jp = AnswerValue::Between(a, b, static_cast<double>(t)).value_or(b);
        out.push_back(rolled);
    }
    return out;
}

void InGameJackpotProxy::Update() {
    if (!_coroutine.isRunning()) return;
    // The time is added after the roll, so the first frame shows the start values exactly. Past
    // ratio 1 the last values stand until Response resets the clock.
    const float ratio = _deltaTime / RollDuration();
    if (ratio <= 1.0f) {
        _currentJackpots = Roll(ratio);
        _deltaTime += platform::Time::deltaTime();
    }
    // Also called after the roll has ended, so the items still follow a change of the player's
    // tier.
    Show();
}

void InGameJackpotProxy::Show() {
    if (_serverJackpots.empty()) return;
    if (PlayerProxy::IsExist()) {
        // Runs each frame while the timer does, and so replaces the tier that WinRoutine or
        // ClearBonusScore took from the game.
        betLevel = PlayerProxy::Instance()->BetLevel();
        subLevel = PlayerProxy::Instance()->ChildBetLevel();
    }
    for (const auto& item : _jpInformation) {
        if (!item) continue;
        const std::string number = std::to_string(item->Index());
        auto it = std::find_if(_currentJackpots.begin(), _currentJackpots.end(),
                               [&](const SlotModule::Jackpot& j) { return j.room == betLevel && j.gameId == number; });
        // An item whose number has no jackpot in this tier shows 0.
        item->JPScore(it == _currentJackpots.end() ? 0.0 : it->jp);
    }
}

// The returned item belongs to the scene; null when no item shows the number.
InGameJpInformation* InGameJackpotProxy::ItemOf(const std::string& number) const {
    for (const auto& item : _jpInformation)
        if (item && std::to_string(item->Index()) == number) return item.get();
    return nullptr;
}

void InGameJackpotProxy::SetPauseScore(const platform::Json& spinResult) {
    // -1 stands for no win and no prize type. Resetting both first keeps the last spin's win from
    // being shown again when this result lacks the fields.
    _jpWin = -1;
    _jpPrizeType = -1;
    const platform::Json* spin = nullptr;
    if (spinResult.is_object()) {
        auto it = spinResult.find("spinData");
        if (it != spinResult.end() && it->is_object()) spin = &*it;
    }
    if (spin) {
        if (auto w = spin->find(_jsonKey + "Win"); w != spin->end()) _jpWin = InGameJackpotMoney(*w).value_or(-1);
        if (auto p = spin->find(_jsonKey + "JpPrizeType"); p != spin->end() && p->is_number_integer()) {
            if (const std::optional<int32_t> type = AnswerValue::Of<int32_t>(*p))
                _jpPrizeType = *type;
            else
                Debug::LogError("InGameJackpotProxy: the prize type is beyond 32 bits; the held one stays");
        }
    }
    // A missing, unreadable or zero win starts nothing.
    if (_jpWin > 0) StartCoroutine(WinRoutine());
}

// Puts the won amount on the item of the prize type and freezes the tier's other items at their
// list values. With the server backend it first fetches a new list.
platform::Routine InGameJackpotProxy::WinRoutine() {
    betLevel = InGameJackpotGameTier();
    subLevel = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    std::vector<SlotModule::Jackpot> hold;
    if (InGameJackpotServerBackend() && _rpcRequester) {
        // the list after the win, which shows the won jackpot restarted. The exchange holds the answer,
        // not this routine's frame: an answer that comes after the routine was stopped writes nothing here.
        auto exchange = RpcExchange::Send(_rpcRequester.get(), kJpListPath, "GET", platform::Json(), platform::Json());
        co_await exchange->Ended();
        // a refused request, an error or one the request layer settled itself leaves the win unshown; the
        // display keeps rolling
        if (exchange->end != RpcExchange::End::Answer) co_return;
        const platform::Json& answer = exchange->answer;
        std::vector<platform::Json> list;
        if (auto it = answer.find("jpList"); answer.is_object() && it != answer.end() && it->is_array())
            list.assign(it->begin(), it->end());
        // Besides refilling `_serverJackpots` for the loop below, this counts as a regular list,
        // so the roll will head for it too.
        ServerJpList(list);
    }
    // Type 2 becomes "2": item 2 holds the win, the others their own jackpot. A type still at -1
    // matches none, and each holds its jackpot.
    const std::string won = std::to_string(_jpPrizeType);
    for (const auto& j : _serverJackpots) {
        if (j.room != betLevel) continue;
        // Works on a copy, so the held amount does not leak into the list that is rolled.
        SlotModule::Jackpot held = j;
        held.CurrentScore = j.gameId == won ? _jpWin : j.jp;
        hold.push_back(held);
    }
    std::reverse(hold.begin(), hold.end());
    for (const auto& j : hold)
        if (auto* item = ItemOf(j.gameId)) item->GetCurrentScore(j.CurrentScore);
}

// Ends the held display and returns the items to rolling values. Off the server backend only the
// tier is refreshed.
void InGameJackpotProxy::ClearBonusScore() {
    betLevel = InGameJackpotGameTier();
    if (!InGameJackpotServerBackend()) return;
    std::vector<SlotModule::Jackpot> cleared;
    for (const auto& j : _serverJackpots) {
        if (j.room != betLevel) continue;
        SlotModule::Jackpot c = j;
        c.CurrentScore = 0;
        InGameJpInformation* item = ItemOf(j.gameId);
        // The jackpot just won goes back to its default; the others return with their list values.
        // Only the copy changes.
        if (item && item->Index() == _jpPrizeType) c.jp = c.jpDefault;
        cleared.push_back(c);
    }
    for (size_t k = 0; k < cleared.size() && k < _jpInformation.size(); ++k)
        if (_jpInformation[k]) _jpInformation[k]->ClearCurrentScore(cleared[k].jp);
}

// Replaces `_jackpots` with 16 empty records: rooms 0 to 3, numbers "1" to "4" in each.
void InGameJackpotProxy::SetJPArray() {
    _jackpots.clear();
    for (int32_t tier = 0; tier < 4; ++tier)
        for (int32_t n = 1; n <= 4; ++n) {
            SlotModule::Jackpot j;
            j.room = tier;
            j.gameId = std::to_string(n);
            _jackpots.push_back(j);
        }
}
