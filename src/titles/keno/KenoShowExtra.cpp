/*
 * Carries a keno draw from the picked numbers to the shown result. The board holds the picks; the
 * proxy turns them into a spin request, parses the answer into its SpinData and passes it on
 * through an event. A roll player shows one row of balls from the data given to its Play and
 * reports each landed ball with the look for its board cell. The board's hints and the pay table's
 * hit row read the proxy's SpinData instead, so it has to be filled before they are called. The
 * reconnect path writes the same board, SpinData and pay table directly, with no roll.
 */
#include "titles/keno/KenoShowExtra.h"

#include <algorithm>
#include <sstream>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotsMachine.h"

namespace {

// The largest int32_t, standing for auto play without a set end; CloseAutoSpiner ends it by
// writing 0.
constexpr int32_t kKenoShowExtraAutoCount = 2147483647;

// Reads a list of ball numbers in their order. A missing key or a value that is no array gives an
// empty list. Zeros are dropped because 0 fills the unused places of a row (see PickRow), so
// [5,0,12] gives {5,12}; an index in the result therefore need not match the index in the JSON.
std::vector<int32_t> KenoShowExtraNumbers(const platform::Json& object, const char* key) {
    std::vector<int32_t> out;
    if (!object.is_object()) return out;
    auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return out;
    for (const auto& v : *found) {
        if (!v.is_number()) continue;
        const std::optional<int32_t> n = AnswerValue::Of<int32_t>(v);
        if (!n) {
            Debug::LogError(std::string("KenoShowExtra: an entry of \"") + key + "\" beyond 32 bits is skipped");
            continue;
        }
        if (*n != 0) out.push_back(*n);
    }
    return out;
}

// A number of the answer in T; `fallback` when it is missing, no number or (logged) beyond T.
template <class T>
T KenoShowExtraValue(const platform::Json& object, const char* key, T fallback) {
    if (!object.is_object()) return fallback;
    auto found = object.find(key);
    if (found == object.end() || !found->is_number()) return fallback;
    const std::optional<T> n = AnswerValue::Of<T>(*found);
    if (!n) Debug::LogError(std::string("KenoShowExtra: \"") + key + "\" does not fit; not read");
    return n.value_or(fallback);
}

bool KenoShowExtraHas(const std::vector<int32_t>& list, int32_t n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

// Goes one level down in the JSON. A null value counts as missing, so callers have a single
// pointer to test. The pointer refers into the object passed in and must not outlive it.
const platform::Json* KenoShowExtraLevel(const platform::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

}  // namespace

void KenoShowExtraSetTexts(platform::SceneObject& object, int32_t number) {
    for (platform::Text* text : object.GetComponentsInChildren<platform::Text>(true))
        text->setText(std::to_string(number));
}

// ---- KenoShowExtraProxy ----

std::optional<std::vector<int32_t>> KenoShowExtraProxy::PickRow(const std::vector<int32_t>& picks, int32_t minCount,
                                                                int32_t maxCount) {
    // The request carries a row of fixed length, so the picks are padded with zeros up to
    // maxCount. With limits 2 and 10, {7,12,31} becomes those three numbers and seven zeros, while
    // {7} gives nullopt.
    const auto count = static_cast<int32_t>(picks.size());
    if (count < minCount || count > maxCount) return std::nullopt;
    std::vector<int32_t> row = picks;
    // The count is at most maxCount here, so the resize only appends and never cuts off a pick.
    row.resize(static_cast<size_t>(std::max(maxCount, 0)), 0);
    return row;
}

// Walks transmit, then the first entry of script, then the first entry of player_prize; later
// entries are not read. Where a level is missing the walk ends and the remaining fields stay as
// the struct was created, so a broken answer gives empty rows instead of an exception.
KenoShowExtraSpinData KenoShowExtraProxy::ParseSpinData(const platform::Json& spinData) {
    KenoShowExtraSpinData data;
    const platform::Json* transmit = KenoShowExtraLevel(spinData, "transmit");
    const platform::Json* script = transmit ? KenoShowExtraLevel(*transmit, "script") : nullptr;
    if (!script || !script->is_array() || script->empty()) return data;
    const platform::Json& first = script->front();
    data.added_count = KenoShowExtraValue<int32_t>(first, "added_count", 0);
    data.added_result = KenoShowExtraNumbers(first, "added_result");
    data.result = KenoShowExtraNumbers(first, "result");
    // The prize part is optional: without it the drawn balls are still returned, just with no win
    // numbers.
    const platform::Json* prize = KenoShowExtraLevel(first, "player_prize");
    if (prize && prize->is_array() && !prize->empty()) {
        const platform::Json& p = prize->front();
        data.total_win = KenoShowExtraValue<double>(p, "total_win", 0.0);
        data.win_count = KenoShowExtraValue<int32_t>(p, "win_count", 0);
        data.win_number = KenoShowExtraNumbers(p, "win_number");
    }
    return data;
}

// Splits the text at commas and pads the numbers with zeros to the wanted length: "3, 8 ,15" with
// length 5 gives {3,8,15,0,0}. Spaces around a number are accepted, the leading ones by stoi and
// the trailing ones by the loop. One bad part logs the error and drops the whole list. A list
// longer than the length is not cut.
std::vector<int32_t> KenoShowExtraProxy::ParseHackerText(const std::string& text, int32_t length,
                                                         const std::string& error) {
    std::vector<int32_t> out;
    if (!text.empty()) {
        std::stringstream in(text);
        std::string part;
        while (std::getline(in, part, ',')) {
            size_t used = 0;
            int32_t value = 0;
            try {
                value = std::stoi(part, &used);
            } catch (...) {
                // stoi throws on text such as "abc" and also on a value beyond int such as
                // 99999999999; with used at 0 the check below rejects both.
                used = 0;
            }
            while (used < part.size() && part[used] == ' ') ++used;
            if (used == 0 || used != part.size()) {
                Debug::LogError(error);
                return {};
            }
            out.push_back(value);
        }
    }
    if (static_cast<int32_t>(out.size()) < length) out.resize(static_cast<size_t>(length), 0);
    return out;
}

// The new text replaces the stored draw as a whole. An empty text leaves no non-zero entry, which
// Prepare takes as no forced draw.
void KenoShowExtraProxy::WhiteBallHackerTool(const std::string& text) {
    whiteBallHackerStr = ParseHackerText(text, HackerWhiteCount, "輸入WhiteBallHackerTool錯誤!");
}

void KenoShowExtraProxy::YellowBallHackerTool(const std::string& text) {
    yellowBallHackerStr = ParseHackerText(text, HackerYellowCount, "輸入YellowBallHackerTool錯誤!");
}

void KenoShowExtraProxy::Start() {
    // no forced draw until the developer tools give one
    whiteBallHackerStr.insert(whiteBallHackerStr.end(), static_cast<size_t>(std::max(0, HackerWhiteCount)), 0);
    yellowBallHackerStr.insert(yellowBallHackerStr.end(), static_cast<size_t>(std::max(0, HackerYellowCount)), 0);
}

// Sends one draw request. False means the board is missing or the pick count is out of range, and
// it is returned before the first event, so nothing has been started then. The forced draw, or its
// removal, goes out before the spin call so that it is in place for this very draw.
bool KenoShowExtraProxy::Prepare(bool server) {
    if (!KenoShowExtraNumberBallStatusGroup::IsExist()) return false;
    auto* board = KenoShowExtraNumberBallStatusGroup::Instance();
    auto row = PickRow(board->NumberStatusGroup(), board->MinBallCount(), board->MaxBallCount());
    if (!row) return false;
    _OnInitialEvent.Invoke();
    platform::Json data = platform::Json::object();
    // The two receivers expect different spellings of the key. The outer array holds this one row:
    // picks 7 and 12 with a maximum of 4 are sent as [[7,12,0,0]].
    data[server ? "playerPickNumber" : "player_pick_number"] = platform::Json::array({*row});
    // Zero means no number, so a list forces the draw as soon as one entry differs from 0. One
    // such list is enough for both to be sent, the other perhaps full of zeros.
    const auto forced = [](const std::vector<int32_t>& l) {
        return std::any_of(l.begin(), l.end(), [](int32_t v) { return v != 0; });
    };
    DllSlotMachineBackend* local = _DllSlotMachineBackend.get();
    if (forced(whiteBallHackerStr) || forced(yellowBallHackerStr)) {
        platform::Json special = platform::Json::object();
        special["num"] = whiteBallHackerStr;
        special["addedNum"] = yellowBallHackerStr;
        if (local) {
            local->OpenTestMode = true;
            local->InputData(special);
        }
        platform::Json hacker = platform::Json::object();
        hacker["type"] = "mg";
        hacker["special"] = special;
        _SetHackerSpinDataEvent.Invoke(hacker.dump());
    } else {
        // An ordinary spin has to undo the test settings each time; otherwise OpenTestMode would
        // stay on after an earlier forced draw.
        if (local) {
            local->OpenTestMode = false;
            local->InputData(platform::Json::object());
        }
        _SetHackerSpinDataEvent.Invoke(std::string());
    }
    _CallSpinDataEvent.Invoke(data);
    return true;
}

bool KenoShowExtraProxy::CallSpinDataByServer() {
    return Prepare(true);
}

bool KenoShowExtraProxy::CallSpinData() {
    return Prepare(false);
}

void KenoShowExtraProxy::GetSpinData(const std::string& json) {
    // The parse is told not to throw. Text that is no JSON becomes a null value, which
    // ParseSpinData turns into an empty result, and the event is still raised for it. The result
    // is stored before the event so that listeners reading SpinData see the new draw.
    platform::Json parsed = platform::Json::parse(json, nullptr, false);
    _SpinData = ParseSpinData(parsed.is_discarded() ? platform::Json() : parsed);
    _GetSpinDataEvent.Invoke(_SpinData);
}

// Takes the win of the answer parsed last, so GetSpinData has to run first for the same draw. A
// null response is ignored.
void KenoShowExtraProxy::AddSlotResponeScore(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    if (response) response->TotalScore = _SpinData.total_win;
}

// ---- KenoShowExtraAutoSpiner ----

namespace {

void KenoShowExtraAutoCounts(int32_t count) {
    if (!GameProxy::IsExist()) return;
    GameProxy::Instance()->AutoCurrentCount(count);
    GameProxy::Instance()->AutoTotalCount(count);
}

}  // namespace

void KenoShowExtraAutoSpiner::Start() {
    CloseAutoSpiner();
}

// Only the current count decides; without a GameProxy auto play counts as off.
bool KenoShowExtraAutoSpiner::IsAuto() const {
    return GameProxy::IsExist() && GameProxy::Instance()->AutoCurrentCount() > 0;
}

// Raises the open event at once, so the first draw does not need CallNextSpin. Later draws raise
// the same event from NextRoutine after the pause.
void KenoShowExtraAutoSpiner::OpenAutoSpiner() {
    KenoShowExtraAutoCounts(kKenoShowExtraAutoCount);
    _CloseAutoPlayButtonEvent.Invoke(true);
    _OnOpenAutoSpinerEvent.Invoke();
}

void KenoShowExtraAutoSpiner::CloseAutoSpiner() {
    // The counts drop to 0 before the close events are raised, so a listener that asks IsAuto
    // already gets false.
    KenoShowExtraAutoCounts(0);
    // a draw waiting to start goes with the auto play
    StopCoroutine(_routine);
    _CloseAutoPlayButtonEvent.Invoke(false);
    _OnCloseAutoSpinerEvent.Invoke();
}

// A call during a pending pause is ignored, so at most one next draw is waiting.
void KenoShowExtraAutoSpiner::CallNextSpin() {
    if (_routine.isRunning()) return;
    _routine = StartCoroutine(NextRoutine());
}

// IsAuto is not asked again after the pause; the draw is cancelled only because CloseAutoSpiner
// stops this routine. Another way of ending auto play would have to stop it too.
platform::Routine KenoShowExtraAutoSpiner::NextRoutine() {
    if (NextDuration > 0) co_await platform::WaitForSeconds{NextDuration};
    _OnOpenAutoSpinerEvent.Invoke();
}

// ---- the board ----

void KenoShowExtraNumberBallStatus::DoKeyEvent(const std::string& key) {
    // The reset comes first so that looks do not pile up, for example when a chosen ball turns
    // into a hit. A key that no status has leaves the ball in its reset look, and the first status
    // with the key wins.
    _OnResetEvent.Invoke();
    for (const auto& status : _NumberStatuss)
        if (status && status->Key == key) {
            status->_LayoutEvent.Invoke(_OrderIndex);
            return;
        }
}

// Ball numbers count from 1 and the list from 0, so number 40 is at index 39. Outside the board
// the result is null, and an entry may be null as well, which is why callers test it.
KenoShowExtraNumberBallStatus* KenoShowExtraNumberBallStatusGroup::Ball(int32_t num) const {
    if (num < 1 || num > static_cast<int32_t>(_KenoShowExtraNumberBallStatuss.size())) return nullptr;
    return _KenoShowExtraNumberBallStatuss[static_cast<size_t>(num - 1)].get();
}

// The order in which the children are found becomes the numbering, because Ball looks up by
// position. Reordering the children changes which ball a number lights up.
void KenoShowExtraNumberBallStatusGroup::CollectBalls() {
    _KenoShowExtraNumberBallStatuss.clear();
    for (auto* ball : GetComponentsInChildren<KenoShowExtraNumberBallStatus>(true))
        _KenoShowExtraNumberBallStatuss.push_back(ball);
    CheckButtonState();
}

// Has to run after each change of the picks, as the buttons learn of it only here. With limits 2
// and 10, one pick enables clear but neither start nor auto; two picks enable all three.
void KenoShowExtraNumberBallStatusGroup::CheckButtonState() {
    const auto c = static_cast<int32_t>(_NumberStatusGroup.size());
    const bool valid = _MinBallCount <= c && c <= _MaxBallCount;
    _OpenAutoPlayButtonEvent.Invoke(valid);
    _StartButtonEvent.Invoke(valid);
    _ClearAllButtonEvent.Invoke(c > 0);
}

// A full board or a number already picked is ignored without an event, which keeps the picks free
// of duplicates and within the maximum.
void KenoShowExtraNumberBallStatusGroup::ChooseNumber(int32_t num) {
    if (static_cast<int32_t>(_NumberStatusGroup.size()) >= _MaxBallCount || KenoShowExtraHas(_NumberStatusGroup, num))
        return;
    KenoShowExtraNumberBallStatus* ball = Ball(num);
    if (!ball) return;  // a number outside the board
    ball->DoKeyEvent("Choose");
    _NumberStatusGroup.push_back(num);
    // Raised after the number is added, so listeners get the new count, not the one before.
    _OnChooseNumberEvent.Invoke(static_cast<int32_t>(_NumberStatusGroup.size()));
    CheckButtonState();
}

void KenoShowExtraNumberBallStatusGroup::UnChooseNumber(int32_t num) {
    if (_NumberStatusGroup.empty()) return;
    auto at = std::find(_NumberStatusGroup.begin(), _NumberStatusGroup.end(), num);
    // The event is raised only when the number really was picked; the buttons are refreshed in
    // both cases.
    if (at != _NumberStatusGroup.end()) {
        if (auto* ball = Ball(num)) ball->DoKeyEvent("UnChoose");
        _NumberStatusGroup.erase(at);
        _OnUnChooseNumberEvent.Invoke(static_cast<int32_t>(_NumberStatusGroup.size()));
    }
    CheckButtonState();
}

// Changes only the look of the ball; the list of picks is not touched.
void KenoShowExtraNumberBallStatusGroup::DoIndexEffectKey(int32_t num, const std::string& effectKey) {
    if (auto* ball = Ball(num)) ball->DoKeyEvent(effectKey);
}

// Resets the looks but keeps the picks, which ResetSelectNumber needs in order to draw them again.
void KenoShowExtraNumberBallStatusGroup::AllUnChoose() {
    for (const auto& ball : _KenoShowExtraNumberBallStatuss)
        if (ball) ball->DoKeyEvent("UnChoose");
}

// Redraws the board from the list of picks, which wipes hit looks left on the balls. Call it also
// after the list was replaced from outside, as the reconnect does.
void KenoShowExtraNumberBallStatusGroup::ResetSelectNumber() {
    AllUnChoose();
    for (int32_t n : _NumberStatusGroup)
        if (auto* ball = Ball(n)) ball->DoKeyEvent("Choose");
    _ResetSelectNumberEvent.Invoke(static_cast<int32_t>(_NumberStatusGroup.size()));
    CheckButtonState();
}

void KenoShowExtraNumberBallStatusGroup::ClearAllNumber() {
    _NumberStatusGroup = {};
    AllUnChoose();
    _OnClearAllNumberEvent.Invoke(0);
    CheckButtonState();
}

// Replaces the picks with random ones up to the maximum count. Each drawn number leaves the
// candidates, so none comes twice: after 3 is drawn from {1,2,3,4}, the next comes from {1,2,4}.
// With fewer balls than the maximum, all of them are taken.
void KenoShowExtraNumberBallStatusGroup::AutoPickNumber() {
    _NumberStatusGroup = {};
    AllUnChoose();
    // Candidates come from OrderIndex while Ball looks up by position, so each ball's OrderIndex
    // has to be its position plus one for the right ball to light up.
    std::vector<int32_t> candidates;
    for (const auto& ball : _KenoShowExtraNumberBallStatuss)
        if (ball) candidates.push_back(ball->OrderIndex());
    for (int32_t k = 0; k < _MaxBallCount && !candidates.empty(); ++k) {
        // The value is used directly as an index, so the upper end is left out: 40 candidates give
        // 0 to 39.
        const int32_t i = platform::Random::Range(0, static_cast<int32_t>(candidates.size()));
        const int32_t n = candidates[static_cast<size_t>(i)];
        if (auto* ball = Ball(n)) ball->DoKeyEvent("Choose");
        _NumberStatusGroup.push_back(n);
        candidates.erase(candidates.begin() + i);
    }
    _OnAutoPickNumberEvent.Invoke(static_cast<int32_t>(_NumberStatusGroup.size()));
    CheckButtonState();
}

// Works from the proxy's SpinData, so the drawn lists have to be stored there before the call.
void KenoShowExtraNumberBallStatusGroup::HintBallGroup() {
    if (!KenoShowExtraProxy::IsExist()) return;
    const auto& data = KenoShowExtraProxy::Instance()->SpinData();
    for (int32_t n : data.result)
        if (auto* ball = Ball(n)) ball->WhiteBallHint();
    for (int32_t n : data.added_result)
        if (auto* ball = Ball(n)) ball->YellowBallHint();
}

// ---- the pay table ----

namespace SlotModule {

// The first row that matches both counts wins. Nullopt means the table has no such row.
std::optional<KenoShowExtraPayTableSturct> KenoShowExtraPayTableParameter::GetKenoShowExtraPayTableSturct(
    int32_t ballCount, int32_t hitCount) const {
    for (const auto& row : _KenoShowExtraPayTableSturcts)
        if (row.ballCount == ballCount && row.hitCount == hitCount) return row;
    return std::nullopt;
}

// A missing row counts as 0 times, the same as a row that pays 0; use the row lookup where the two
// must be told apart.
double KenoShowExtraPayTableParameter::GetWinTimes(int32_t ballCount, int32_t hitCount) const {
    auto row = GetKenoShowExtraPayTableSturct(ballCount, hitCount);
    return row ? row->winTimes : 0.0;
}

std::vector<KenoShowExtraPayTableSturct> KenoShowExtraPayTableParameter::GetKenoShowExtraPayTableSturctsByBallCount(
    int32_t ballCount) const {
    std::vector<KenoShowExtraPayTableSturct> out;
    // Walks backwards, so rows listed with hits 3, 4, 5 come out as 5, 4, 3. The panel fills its
    // views in this order, which puts the last listed row on top of its list.
    for (auto it = _KenoShowExtraPayTableSturcts.rbegin(); it != _KenoShowExtraPayTableSturcts.rend(); ++it)
        if (it->ballCount == ballCount) out.push_back(*it);
    return out;
}

// A missing list gives an empty table. A row is never skipped: a field that is missing or does not
// fit becomes 0.
KenoShowExtraPayTableParameter KenoShowExtraPayTableParameter::FromJson(const platform::Json& json) {
    KenoShowExtraPayTableParameter out;
    const platform::Json* rows = KenoShowExtraLevel(json, "_KenoShowExtraPayTableSturcts");
    if (!rows || !rows->is_array()) return out;
    for (const auto& r : *rows)
        out._KenoShowExtraPayTableSturcts.push_back({KenoShowExtraValue<int32_t>(r, "ballCount", 0),
                                                     KenoShowExtraValue<int32_t>(r, "hitCount", 0),
                                                     KenoShowExtraValue<double>(r, "winTimes", 0.0)});
    return out;
}

}  // namespace SlotModule

void KenoShowExtraPayTableStatus::SetData(int32_t number, double score) {
    // The hit count is kept because OpenHitObjectGroup finds the row to mark by it.
    Number = number;
    _OnSetNumberEvent.Invoke(number);
    _OnSetScoreEvent.Invoke(score);
}

void KenoShowExtraPayTableStatusGroup::SetTotalBallCount(int32_t count) {
    ballCount = count;
    RefreshPayTableValue();
}

void KenoShowExtraPayTableStatusGroup::Reset() {
    CloseHitObjectGroup();
    for (const auto& row : _KenoShowExtraPayTableStatuss)
        if (row) row->CloseObject();
}

void KenoShowExtraPayTableStatusGroup::CloseHitObjectGroup() {
    for (const auto& row : _KenoShowExtraPayTableStatuss)
        if (row) row->CloseHitObject();
}

void KenoShowExtraPayTableStatusGroup::RefreshPayTableValue() {
    // Everything is closed first, because a smaller ball count may need fewer rows than the one
    // before and the surplus would stay open.
    Reset();
    if (!_KenoShowExtraPayTableParameter) return;
    const auto rows = _KenoShowExtraPayTableParameter->GetKenoShowExtraPayTableSturctsByBallCount(ballCount);
    // The bet is read anew on each call, so a change of bet needs another refresh. Without a
    // player or a known bet it is 0 and so are the scores.
    double bet = 0;
    if (PlayerProxy::IsExist()) {
        auto* player = PlayerProxy::Instance();
        bet = SlotsMachine::BetOf(player->BetLevel(), player->ChildBetLevel()).value_or(0.0);
    }
    // Stops at the shorter of the two lists, so table rows without a view are not shown. A bet of
    // 20 and a row paying 3.5 times show 70.
    for (size_t k = 0; k < rows.size() && k < _KenoShowExtraPayTableStatuss.size(); ++k) {
        KenoShowExtraPayTableStatus* view = _KenoShowExtraPayTableStatuss[k].get();
        if (!view) continue;
        view->SetData(rows[k].hitCount, bet * rows[k].winTimes);
        view->OpenObject();
    }
}

// Marks the row whose hit count equals the win count of the draw. The rows must have been filled
// by RefreshPayTableValue before, since that sets the numbers compared here. A win count below 1
// marks nothing.
void KenoShowExtraPayTableStatusGroup::OpenHitObjectGroup() {
    if (!KenoShowExtraProxy::IsExist()) return;
    const int32_t k = KenoShowExtraProxy::Instance()->SpinData().win_count;
    if (k < 1) return;
    for (const auto& row : _KenoShowExtraPayTableStatuss)
        if (row && row->Number == k) {
            row->OpenHitObject();
            return;
        }
}

// ---- KenoShowExtraBallRollPlayer ----

void KenoShowExtraBallRollPlayer::Play(const KenoShowExtraSpinData& data) {
    const auto& list = isRunWhiteBall ? data.result : data.added_result;
    // A draw without balls for this row, such as one with no extra balls, is handed on at once
    // through the pass event, so the sequence does not wait for a roll that would show nothing.
    if (list.empty()) {
        _OnPassEvent.Invoke(data);
        return;
    }
    // A call during a roll is dropped before _data is written, because the landing callbacks of
    // the running roll still read it.
    if (_rolling) return;
    _rolling = true;
    _data = data;
    StartCoroutine(RollRoutine());
}

// Rolls one ball per number, waits until all have landed and then reports the end. _ballRollBCount
// rises with each rolled ball and falls with each landing, so 0 means none is outstanding. The two
// indexes restart at 0 because the callbacks take the numbers in list order.
platform::Routine KenoShowExtraBallRollPlayer::RollRoutine() {
    _startBallRollBIndex = 0;
    _stopBallRollBIndex = 0;
    _ballRollBCount = 0;
    // A copy is needed because a listener of the stop event may call Play again, which overwrites
    // _data while that event is still being passed on.
    const KenoShowExtraSpinData data = _data;
    _OnStartEvent.Invoke(data);
    if (StartDuration > 0) co_await platform::WaitForSeconds{StartDuration};
    _OnStartBallRollEvent.Invoke(data);
    co_await platform::WaitForSeconds{BallRollA_StartDuration};
    for (size_t i = 0; i < List().size(); ++i) {
        if (BallRollA_Sample && BallRollA_Root) {
            if (platform::SceneObject* ball = BallRollA_Sample(*BallRollA_Root)) {
                ball->SetActive(true);
                if (auto* animator = ball->GetComponent<platform::Animator>()) {
                    animator->SetBool("run_white", isRunWhiteBall);
                    animator->SetBool("run_yellow", !isRunWhiteBall);
                }
            }
        }
        // Counted even when no ball object was made, since the number still has to be placed; the
        // time limit below covers a landing that is never reported.
        _ballRollBCount += 1;
        co_await platform::WaitForSeconds{BallRollA_BallDuration};
    }
    _OnStopBallRollEvent.Invoke(data);
    // the landing templates report each landed ball; one that never does would hold the draw for good
    const double limit = platform::Time::time() + kLandingWaitLimit;
    // The limit runs from the end of the rolling, not from its start, so a longer row does not
    // shorten the time left for landing.
    co_await platform::WaitUntil{[this, limit] { return _ballRollBCount < 1 || platform::Time::time() >= limit; }};
    // With 20 numbers of which 18 landed, the count is 2 and _stopBallRollBIndex is 18. The loop
    // below places indexes 18 and 19 and ends, because each call raises the index.
    if (_ballRollBCount >= 1) {
        Debug::LogError("[KenoShowExtraBallRollPlayer] " + std::to_string(_ballRollBCount) +
                        " rolled balls did not land in time; the roll ends");
        // the balls that did not land are placed as landed, so the board and the rows show the whole draw
        while (_stopBallRollBIndex < static_cast<int32_t>(List().size())) StopBallRollBAnimator(nullptr);
        _ballRollBCount = 0;
    }
    _OnBallStopFinishEvent.Invoke(data);
    if (BallRollB_EndDuration > 0) co_await platform::WaitForSeconds{BallRollB_EndDuration};
    // the player is idle from here: the stop event may start the next roll
    _rolling = false;
    _OnStopEvent.Invoke(data);
}

// Makes the landing ball only; its number is written by StartBallRollBAnimator.
void KenoShowExtraBallRollPlayer::StartBallRollB() {
    if (!BallRollB_Sample || !BallRollB_Root) return;
    if (platform::SceneObject* ball = BallRollB_Sample(*BallRollB_Root)) ball->SetActive(true);
}

// Gives the next number of the list to a landing ball. The index moves on even when the effect is
// null, so the following balls still get their own numbers. Calls past the end of the list do
// nothing.
void KenoShowExtraBallRollPlayer::StartBallRollBAnimator(platform::SceneObject* effect) {
    const auto& list = List();
    if (_startBallRollBIndex < 0 || _startBallRollBIndex >= static_cast<int32_t>(list.size())) return;
    if (effect) {
        KenoShowExtraSetTexts(*effect, list[static_cast<size_t>(_startBallRollBIndex)]);
        if (auto* animator = effect->GetComponent<platform::Animator>())
            animator->SetInteger(isRunWhiteBall ? "whiteballIndex" : "yellowballIndex", _startBallRollBIndex);
    }
    _startBallRollBIndex += 1;
}

// The argument is not used: the first landing shows the first number, the second the second,
// whichever object reports it. This is what lets RollRoutine pass nullptr for balls that did not
// land.
void KenoShowExtraBallRollPlayer::StopBallRollBAnimator(platform::SceneObject*) {
    const auto& list = List();
    if (_stopBallRollBIndex < 0 || _stopBallRollBIndex >= static_cast<int32_t>(list.size())) return;
    const int32_t n = list[static_cast<size_t>(_stopBallRollBIndex)];
    // With win numbers {5,12}, a landed white 12 gives "NormalHit" and a landed extra 7 gives
    // "ExtraNoHit".
    const bool hit = KenoShowExtraHas(_data.win_number, n);
    // the look the landed ball's board cell takes
    const char* look = isRunWhiteBall ? (hit ? "NormalHit" : "NormalNoHit") : (hit ? "ExtraHit" : "ExtraNoHit");
    _OnStopBallRollBAnimatorEvent.Invoke(n, look);
    // When the row has fewer slots than the draw has numbers, the board cell has still been
    // updated above; only the row leaves the number out.
    if (static_cast<size_t>(_stopBallRollBIndex) < BallGameObjects.size()) {
        if (platform::SceneObject* slot = BallGameObjects[static_cast<size_t>(_stopBallRollBIndex)].get()) {
            slot->SetActive(true);
            KenoShowExtraSetTexts(*slot, n);
        }
    }
    // Both move together: the index selects the next number, and the count lets the wait in
    // RollRoutine end.
    _stopBallRollBIndex += 1;
    _ballRollBCount -= 1;
}

void KenoShowExtraBallRollPlayer::DespawnAnimation() {
    if (!BallRollB_Root) return;
    // The children are collected before the first is destroyed, because removing one during the
    // walk could shift the indexes GetChild uses.
    std::vector<platform::SceneObject*> children;
    for (int32_t i = 0; i < BallRollB_Root->childCount(); ++i)
        if (platform::Transform* c = BallRollB_Root->GetChild(i)) children.push_back(c->sceneObject());
    for (platform::SceneObject* c : children)
        if (c) platform::Object::Destroy(c);
}

void KenoShowExtraBallRollPlayer::CloseBallGameObjects() {
    for (const auto& slot : BallGameObjects)
        if (slot) slot->SetActive(false);
}

// ---- KenoShowExtraMouseAnimation ----

void KenoShowExtraMouseAnimation::PlayLogoHint(int32_t state) {
    if (_LogoAnimator) _LogoAnimator->SetInteger("Hint", state);
}

void KenoShowExtraMouseAnimation::Start() {
    StartCoroutine(IdleRoutine());
}

// Picks one of the two idle events with even chance on each turn, so the same one may come several
// times in a row.
platform::Routine KenoShowExtraMouseAnimation::IdleRoutine() {
    for (;;) {
        if (platform::Random::Range(0, 2) == 0)
            _OnPlayMouseIdle1Event.Invoke();
        else
            _OnPlayMouseIdle2Event.Invoke();
        // The lower bound of 0.1 seconds keeps a duration of zero or less from firing idle events
        // without a real pause in this endless loop.
        co_await platform::WaitForSeconds{std::max(_IdleTimeDuration, 0.1f)};
    }
}

// ---- KenoShowReconnectProxy ----

bool KenoShowReconnectProxy::SetReconnectProxy(const platform::Json& rpcresult) {
    // Only stores the record; ShowReconnectProxy displays it. False leaves the earlier values
    // untouched. True means that a game record exists, though its lists may be empty. The keys
    // here are in camel case, unlike those in ParseSpinData.
    const platform::Json* record = KenoShowExtraLevel(rpcresult, "symbolRecord");
    const platform::Json* game = record ? KenoShowExtraLevel(*record, "game") : nullptr;
    if (!game || !game->is_object()) return false;
    results = KenoShowExtraNumbers(*game, "result");
    addedResults = KenoShowExtraNumbers(*game, "addedResult");
    // Cleared before the prize is read, so a record without one does not keep the picks and wins
    // of an earlier record.
    seqPickNumbers.clear();
    winNumbers.clear();
    winCount = 0;
    const platform::Json* prize = KenoShowExtraLevel(*game, "playerPrize");
    if (prize && prize->is_array() && !prize->empty()) {
        const platform::Json& p = prize->front();
        seqPickNumbers = KenoShowExtraNumbers(p, "seqPickNumber");
        winCount = KenoShowExtraValue<int32_t>(p, "winCount", 0);
        winNumbers = KenoShowExtraNumbers(p, "winNumber");
    }
    return true;
}

void KenoShowReconnectProxy::ShowReconnectProxy() {
    // Fills the slots in order up to the shorter of the two lists; slots beyond the numbers are
    // left as they are.
    const auto place = [](const std::vector<int32_t>& numbers,
                          const std::vector<platform::Ref<platform::SceneObject>>& slots) {
        for (size_t i = 0; i < numbers.size() && i < slots.size(); ++i)
            if (platform::SceneObject* slot = slots[i].get()) {
                slot->SetActive(true);
                KenoShowExtraSetTexts(*slot, numbers[i]);
            }
    };
    place(results, WhiteBalls);
    place(addedResults, YellowBalls);
    KenoShowExtraNumberBallStatusGroup* board =
        KenoShowExtraNumberBallStatusGroup::IsExist() ? KenoShowExtraNumberBallStatusGroup::Instance() : nullptr;
    if (board) {
        // The list is replaced in one go instead of through ChooseNumber, so no choose event comes
        // per number; ResetSelectNumber then redraws the board and refreshes the buttons. This has
        // to precede the hit looks below, since it resets the balls.
        board->NumberStatusGroup() = seqPickNumbers;
        board->ResetSelectNumber();
    }
    KenoShowExtraProxy* proxy = KenoShowExtraProxy::IsExist() ? KenoShowExtraProxy::Instance() : nullptr;
    if (proxy) {
        // Stored before HintBallGroup is called, because that reads the lists from here.
        proxy->SpinData().result = results;
        proxy->SpinData().added_result = addedResults;
    }
    if (board) {
        // A drawn ball loses its pick look, and a pick that was not drawn keeps it. With picks 3
        // and 8, results 8 and 20 and win number 8, ball 3 stays chosen, 8 becomes "NormalHit" and
        // 20 "NormalNoHit".
        for (int32_t n : results)
            board->DoIndexEffectKey(n, KenoShowExtraHas(winNumbers, n) ? "NormalHit" : "NormalNoHit");
        for (int32_t n : addedResults)
            board->DoIndexEffectKey(n, KenoShowExtraHas(winNumbers, n) ? "ExtraHit" : "ExtraNoHit");
        board->HintBallGroup();
    }
    // Needed before the pay table is touched, as OpenHitObjectGroup takes the win count from
    // SpinData.
    if (proxy) proxy->SpinData().win_count = winCount;
    if (KenoShowExtraPayTableStatusGroup::IsExist()) {
        auto* panel = KenoShowExtraPayTableStatusGroup::Instance();
        panel->ballCount = static_cast<int32_t>(seqPickNumbers.size());
        // The refresh comes before the marking because it closes all hit marks and sets the
        // numbers the search compares.
        panel->RefreshPayTableValue();
        panel->OpenHitObjectGroup();
    }
    _OnShowReconnectProxyEvent.Invoke();
}

void KenoShowReconnectProxy::CloseReconnectProxy() {
    // Hides only the two ball rows; the board, SpinData and the pay table keep the rebuilt draw.
    for (const auto& b : WhiteBalls)
        if (b) b->SetActive(false);
    for (const auto& b : YellowBalls)
        if (b) b->SetActive(false);
}
