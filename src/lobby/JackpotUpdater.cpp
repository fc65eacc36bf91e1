/*
 * Runs the jackpot tickers. Initialize must come first: it fills the start and target lists, pairs
 * them and starts the timer, which then shifts the lists once per window. Between shifts Update
 * turns elapsed time into a ratio, and LerpJackpots rebuilds the current list from the other two,
 * so the lookups read only that list. Any change in which jackpot sits where raises the
 * generation, which tells displays to search again.
 */
#include "lobby/JackpotUpdater.h"

#include <unordered_map>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "lobby/JackpotProvider.h"
#include "lobby/JpInfoProxy.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"

namespace {

// A jackpot prize is being shown: the tickers hold still.
bool JackpotUpdaterWinShowing() {
    if (!GameProxy::IsExist()) return false;
    const auto& jackpot = GameProxy::Instance()->Response().JackpotPayResult;
    return jackpot && jackpot->PayPrize.Prize > 0;
}

// KeyAt returns a reference, so its out-of-range answer needs a string that outlives the call.
const std::string kJackpotUpdaterNoKey;

}  // namespace

void JackpotUpdater::Initialize() {
    // A second run would reload the lists over the moving ones and start a second timer.
    if (_initialized) return;
    _initialized = true;
    if (!_Provider && JackpotProvider::IsExist()) _Provider = JackpotProvider::Instance();
    std::optional<std::vector<Jackpot>> stored = PlayerPrefsUtility::LoadArrayData<Jackpot>(kJackpotRecord);
    // An empty record counts as none and falls back to the provider's lowered list.
    if (stored && !stored->empty())
        _PreviousJackpots = std::move(*stored);
    else
        _PreviousJackpots = _Provider ? _Provider->GetInitializationJackpot() : std::vector<Jackpot>{};
    _CurrentJackpots.assign(_PreviousJackpots.size(), Jackpot{});
    ++_generation;
    _NextJackpots = _Provider ? _Provider->Jackpots() : std::vector<Jackpot>{};
    PairByKey();
    if (JpInfoProxy::IsExist()) {
        _Coroutine = true;
        StartCoroutine(ShiftTimer());
    }
    // Fills the blank current entries before the first frame; without the poll Update returns
    // early, so nothing else would.
    LerpJackpots(0);
}

platform::Routine JackpotUpdater::ShiftTimer() {
    while (true) {
        co_await platform::WaitForSeconds{_TimeDuration > 0 ? _TimeDuration : 20.0f};
        // A win skips the shift and waits another full period; Update still carries the values on
        // to the present target, where they rest.
        if (JackpotUpdaterWinShowing()) continue;
        Response(_Provider ? _Provider->Jackpots() : _NextJackpots);
    }
}

void JackpotUpdater::Response(const std::vector<Jackpot>& jackpots) {
    _DeltaTime = 0;
    _PreviousJackpots = std::move(_NextJackpots);
    _NextJackpots = jackpots;
    PairByKey();
}

// Previous A, B, C against next A, C gives 0, -1, 1: A matches in place, B has no target, and C is
// found through the map.
void JackpotUpdater::PairByKey() {
    _pairIndex.assign(_PreviousJackpots.size(), -1);
    // the lists usually agree position by position: only the rest go through a map
    std::unordered_map<std::string, int32_t> byKey;
    for (size_t i = 0; i < _PreviousJackpots.size(); ++i) {
        if (i < _NextJackpots.size() && _NextJackpots[i].key == _PreviousJackpots[i].key) {
            _pairIndex[i] = static_cast<int32_t>(i);
            continue;
        }
        // Built only at the first mismatch, and from the back, so that among duplicate keys the
        // first position wins.
        if (byKey.empty())
            for (size_t j = _NextJackpots.size(); j-- > 0;) byKey[_NextJackpots[j].key] = static_cast<int32_t>(j);
        auto it = byKey.find(_PreviousJackpots[i].key);
        if (it != byKey.end()) _pairIndex[i] = it->second;
    }
}

void JackpotUpdater::Update() {
    if (!_Coroutine) return;
    // 5 seconds into a window of 20 gives 0.25. A duration of 0 or less gives 1, which shows the
    // targets at once.
    const float ratio = _TimeDuration > 0 ? _DeltaTime / _TimeDuration : 1.0f;
    if (ratio <= 1.0f) {
        LerpJackpots(ratio);
        _DeltaTime += platform::Time::deltaTime();
    }
}

void JackpotUpdater::LerpJackpots(float ratio) {
    // A shift can bring a list of another length; copying it whole keeps the indexing below in
    // range.
    if (_CurrentJackpots.size() != _PreviousJackpots.size()) {
        _CurrentJackpots = _PreviousJackpots;
        ++_generation;
    }
    if (_pairIndex.size() != _PreviousJackpots.size()) PairByKey();
    for (size_t i = 0; i < _PreviousJackpots.size(); ++i) {
        const Jackpot& previous = _PreviousJackpots[i];
        Jackpot& current = _CurrentJackpots[i];
        if (current.key != previous.key) {
            // another jackpot at this position: the displays look theirs up again
            current = previous;
            ++_generation;
        } else {
            // The same key may come with fresh details, so all but jp is refreshed here; jp is
            // worked out below.
            current.jpClass = previous.jpClass;
            current.room = previous.room;
            current.gameId = previous.gameId;
            current.jpDefault = previous.jpDefault;
            current.CurrentScore = previous.CurrentScore;
        }
        const int32_t j = _pairIndex[i];
        if (j < 0) {
            current.jp = previous.jp;
            continue;
        }
        const double target = _NextJackpots[static_cast<size_t>(j)].jp;
        // From 200 to 300 at ratio 0.5 the value is 250; from 200 to 150 it is 150 at any ratio.
        // If Between yields no value, the target is shown.
        current.jp = previous.jp > target
                         ? target
                         : AnswerValue::Between(previous.jp, target, static_cast<double>(ratio)).value_or(target);
    }
}

void JackpotUpdater::setJpakpot(const Jackpot& won) {
    // Resetting only the current list would not last, as the next LerpJackpots recomputes it from
    // the other two.
    JackpotProvider::ResetWonJackpot(_PreviousJackpots, won);
    JackpotProvider::ResetWonJackpot(_NextJackpots, won);
    JackpotProvider::ResetWonJackpot(_CurrentJackpots, won);
    // the target list stands for the provider's, which changes with it
    if (_Provider) _Provider->setJpakpot(won);
}

int32_t JackpotUpdater::GetIndex(JackpotClass jpClass, const std::string& gameId, int32_t room) const {
    const char* name = JackpotClassName(jpClass);
    for (size_t i = 0; i < _CurrentJackpots.size(); ++i) {
        const Jackpot& j = _CurrentJackpots[i];
        if (j.jpClass == name && j.room == room && j.gameId == gameId) return static_cast<int32_t>(i);
    }
    // Callers may pass -1 straight to GetJp, which answers 0 for any index outside the list.
    return -1;
}

double JackpotUpdater::GetJp(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _CurrentJackpots.size()) return 0;
    return _CurrentJackpots[static_cast<size_t>(index)].jp;
}

double JackpotUpdater::GetJp(JackpotClass jpClass, const std::string& gameId, int32_t room) const {
    return GetJp(GetIndex(jpClass, gameId, room));
}

double JackpotUpdater::GetJp(const std::string& key) const {
    for (const Jackpot& j : _CurrentJackpots)
        if (j.key == key) return j.jp;
    return 0;
}

// Ignores the class: if a game has entries of two classes in one room, the earlier one answers.
double JackpotUpdater::GetJackpotScore(int32_t betLevel, const std::string& id) const {
    for (const Jackpot& j : _CurrentJackpots)
        if (j.room == betLevel && j.gameId == id) return j.jp;
    return 0;
}

const std::string& JackpotUpdater::KeyAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _CurrentJackpots.size()) return kJackpotUpdaterNoKey;
    return _CurrentJackpots[static_cast<size_t>(index)].key;
}

void JackpotUpdater::TestFunc() const {
    std::vector<Jackpot> copy = _NextJackpots;
    std::erase_if(copy, [](const Jackpot& j) { return j.gameId == "1001"; });
    Debug::Log("JackpotUpdater: " + std::to_string(copy.size()) + " jackpots without game 1001");
}

void JackpotUpdater::OnDestroy() {
    // Saves the values on show, not the targets, so the next start resumes where the tickers
    // stood.
    PlayerPrefsUtility::SaveArrayData(_CurrentJackpots, kJackpotRecord);
    MonoSingleton<JackpotUpdater>::OnDestroy();
}
