/*
 * Plays one draw in parts: the normal win counted up in steps, the taps that the script asks for,
 * the crit scores and the total. The begin and click players each read the draw's extra for
 * themselves and keep their own copy of the response. Init and SetResponseData replace the state
 * of the draw before, so they come ahead of the other calls on their player. The click player also
 * sends draws to the server and passes the answer on as an event.
 */
#include "fish/draw/SeventyTwoTransPlayers.h"

#include <random>

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

using J = JsonValueCheck;

namespace {

// Null stands for three cases alike: dic is no object, the key is absent, or its value is JSON
// null. Callers can therefore chain lookups with a single test. The pointer leads into dic and
// lasts no longer than it.
const platform::Json* SeventyTwoField(const platform::Json& dic, const char* key) {
    if (!dic.is_object()) return nullptr;
    auto it = dic.find(key);
    return it == dic.end() || it->is_null() ? nullptr : &*it;
}

// "result"."weapon"."extra" of a draw, or none.
const platform::Json* SeventyTwoExtra(const DrawResultResponse& response) {
    const platform::Json* weapon = SeventyTwoField(response.result, "weapon");
    return weapon ? SeventyTwoField(*weapon, "extra") : nullptr;
}

// The wins and the stage of a draw's extra. One it leaves out is none; when one does not read, the draw
// plays as one of no win (logged), so that no reader's -1 counts up as a win.
void SeventyTwoTransReadWins(const platform::Json& extra, SeventyTwoTransData& data) {
    // Reading stops at the first value that fails, and what was already read is dropped below: a
    // good normalWin of 50 with a bad bonusWin leaves both at 0.
    if (AnswerValue::ReadOr(extra, "normalWin", 0.0, data.normalWin) &&
        AnswerValue::ReadOr(extra, "bonusWin", 0.0, data.bonusWin) &&
        AnswerValue::ReadOr(extra, "stage", int32_t{0}, data.stage))
        return;
    Debug::LogError("SeventyTwoTrans: the draw's wins do not read: " + extra.dump());
    data.normalWin = data.bonusWin = 0;
    data.stage = 0;
}

// Both ends are included. The distribution requires from <= to, so a maximum below the minimum,
// such as a script count of 0, gives from instead.
int32_t SeventyTwoRandom(int32_t from, int32_t to) {
    static std::mt19937 random{std::random_device{}()};
    if (to < from) return from;
    return std::uniform_int_distribution<int32_t>(from, to)(random);
}

}  // namespace

// ---- the normal win ----

void SeventyTwoTransBeginPlayer::Init(const DrawResultResponse& response) {
    _response = response;
    _curScoreState = 0;
    _OnScriptPlay.Invoke(SeventyTwoRandom(1, _scriptMaxCount));
    // A reused player starts from this draw's script alone.
    _PlayData = SeventyTwoTransData{};
    if (const platform::Json* extra = SeventyTwoExtra(response)) {
        SeventyTwoTransReadWins(*extra, _PlayData);
        // a step of the script is played whole or not at all
        if (const platform::Json* script = SeventyTwoField(*extra, "script"); script && script->is_array())
            for (const platform::Json& entry : *script) {
                const std::optional<int32_t> click = AnswerValue::Read<int32_t>(entry, "click");
                const std::optional<double> win = AnswerValue::Read<double>(entry, "win");
                const std::optional<int32_t> multi = AnswerValue::Read<int32_t>(entry, "multi");
                if (click && win && multi)
                    _PlayData.clickData.push_back({*click, *win, *multi});
                else
                    Debug::LogError("SeventyTwoTrans: a step of the script does not read: " + entry.dump());
            }
    }
    _listPlayScore.clear();
    // Running totals, not single steps: a normalWin of 300 with a _playCount of 3 gives 100, 200,
    // 300. A _playCount of 0 leaves the list empty and the division is not reached.
    for (int32_t i = 1; i <= _playCount; ++i) _listPlayScore.push_back(_PlayData.normalWin / _playCount * i);
    _OnTotalScorePlay.Invoke(_PlayData.normalWin);
}

void SeventyTwoTransBeginPlayer::Play(const DrawResultResponse&) {
    _OnScorePlay[0].Invoke(0);
    _OnScorePlay[1].Invoke(0);
    _OnPlay.Invoke();
}

// Shows the start of a count: 0 as the present score and the total at _curScoreState as the next
// goal. The argument is not used and the step does not advance.
void SeventyTwoTransBeginPlayer::NormalPlay(double) {
    _OnScorePlay[0].Invoke(0);
    if (static_cast<size_t>(_curScoreState) < _listPlayScore.size())
        _OnScorePlay[1].Invoke(_listPlayScore[static_cast<size_t>(_curScoreState)]);
}

// Moves one step on: the first event gets the total now reached, the second the next goal. With
// 100, 200, 300 the calls send 100 and 200, then 200 and 300, then 300 alone; a fourth does
// nothing.
void SeventyTwoTransBeginPlayer::ScorePlay() {
    if (_curScoreState >= _playCount || static_cast<size_t>(_curScoreState) >= _listPlayScore.size()) return;
    _OnScorePlay[0].Invoke(_listPlayScore[static_cast<size_t>(_curScoreState)]);
    ++_curScoreState;
    if (static_cast<size_t>(_curScoreState) < _listPlayScore.size())
        _OnScorePlay[1].Invoke(_listPlayScore[static_cast<size_t>(_curScoreState)]);
}

// Adds up the wins of the script's steps; normalWin and bonusWin are not part of it.
double SeventyTwoTransBeginPlayer::TotalScore() const {
    double sum = 0;
    for (const auto& c : _PlayData.clickData) AnswerValue::Add<double>(sum, c.win, "a sum of wins");
    return sum;
}

void SeventyTwoTransBeginPlayer::FinalResponseUpdate(const DrawResultResponse& response) {
    DrawResultResponse copy = response;
    // The parameter is const, so the proxy is given a copy. Only the kept response changes; the
    // step totals from Init stay.
    _response = DrawResultProxy::UpdateNewTotalScore(copy);
}

// ---- the taps ----

void SeventyTwoTransClickPlayer::Reset() {
    // True while taps can still complete steps. It falls when the last step is done or the time-up
    // is handled, and this reset raises it for the next draw.
    _countDownTimerStart = true;
    _curentCount = _totalCount = _state = 0;
    _listClickCount.clear();
}

void SeventyTwoTransClickPlayer::SetResponseData(const DrawResultResponse& response) {
    Reset();
    _response = response;
    // Cleared before the extra is looked for, so a draw without one leaves no wins or click counts
    // of the draw before.
    _PlayData = SeventyTwoTransData{};
    const platform::Json* extra = SeventyTwoExtra(response);
    if (!extra) return;
    SeventyTwoTransReadWins(*extra, _PlayData);
    if (const platform::Json* script = SeventyTwoField(*extra, "script"); script && script->is_array())
        for (const platform::Json& entry : *script)
            if (const platform::Json* click = SeventyTwoField(entry, "click"); click && click->is_number()) {
                // a count beyond 32 bits is no count: skipped
                if (const std::optional<int32_t> count = AnswerValue::Of<int32_t>(*click))
                    _listClickCount.push_back(*count);
                else
                    Debug::LogError("SeventyTwoTrans: a \"click\" beyond 32 bits is skipped");
            }
}

// Counts one tap towards the current step. With counts of 5 and 3, the fifth tap reports step 0
// and starts the step's count again, and the eighth reports step 1 and then the finish with 2.
void SeventyTwoTransClickPlayer::ClickButton() {
    ++_curentCount;
    ++_totalCount;
    _OnClickEvent.Invoke(_totalCount);
    // The tap has already been counted and reported by now; after the last step or a time-up it
    // just completes no step.
    if (static_cast<size_t>(_state) >= _listClickCount.size() || !_countDownTimerStart) return;
    if (_curentCount < _listClickCount[static_cast<size_t>(_state)]) return;
    // Raised with the index of the step just met, so it must come before _state moves on.
    _OnClickUpToStandardEvent.Invoke(_state);
    _curentCount = 0;
    ++_state;
    if (static_cast<size_t>(_state) == _listClickCount.size()) {
        _totalCount = 0;
        _countDownTimerStart = false;
        _OnClickFinishEvent.Invoke(static_cast<int32_t>(_listClickCount.size()));
    }
}

// Seat, uk and the fallback table come from the kept response, so SetResponseData has to run
// first. "action" with 0 is put in for a time-up alone; a critical draw goes out without that
// field.
void SeventyTwoTransClickPlayer::SendDraw(bool timeUp) {
    if (!SocketIOManager::IsExist()) return;
    std::string table = FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->_FishMachineInfo().FishRoomId
                                                    : _response.fishTableId;
    platform::Json body{{"tableId", table},
                        {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(_response.id)}};
    if (timeUp) body["action"] = 0;
    body["targetId"] = DrawResultProxy::kPaipai;
    body["uk"] = _response.uk;
    SocketIOManager::Instance()->SendData("draw", std::move(body));
}

void SeventyTwoTransClickPlayer::SendCritical() {
    SendDraw(false);
}

// Acts for the own seat alone. Dropping the flag before sending makes a second call do nothing,
// and a script already tapped to its end has dropped it too.
void SeventyTwoTransClickPlayer::CheckSendTimeUp() {
    if (!FishMachineProxy::IsExist() || _response.id != FishMachineProxy::Instance()->OwnerFortIndex()) return;
    if (!_countDownTimerStart) return;
    _countDownTimerStart = false;
    SendTimesUp();
}

void SeventyTwoTransClickPlayer::SendTimesUp() {
    // Sends only while steps are left: with two counts, _state 1 sends and _state 2 does not.
    if (static_cast<size_t>(_state) < _listClickCount.size()) SendDraw(true);
}

// The win is read from the result itself but the stage from the weapon's extra. A missing or
// non-numeric win plays as 0; an answer without a weapon raises no event.
void SeventyTwoTransClickPlayer::ReceiveCriticalResult(const DrawResultResponse& response) {
    const platform::Json* weapon = SeventyTwoField(response.result, "weapon");
    if (!weapon) return;
    const platform::Json* coins = SeventyTwoField(response.result, "fishCoins");
    double win = coins && coins->is_number() ? AnswerValue::Of<double>(*coins).value_or(0) : 0;
    const platform::Json* extra = SeventyTwoField(*weapon, "extra");
    // a stage that is missing or does not read is the first
    const int32_t stage = extra ? AnswerValue::Read<int32_t>(*extra, "stage").value_or(0) : 0;
    _OnCriticalPlay.Invoke(stage, win);
}

// ---- the crit panel ----

void SeventyTwoTransCritControl::Reset() {
    for (auto& t : _critScoreList)
        if (t) t->setText("0");
}

void SeventyTwoTransCritControl::SetRandMapIndex() {
    if (_criMapAnimator) _criMapAnimator->SetInteger("CritMap", SeventyTwoRandom(1, _mapCount));
}

// An index outside the list plays nothing at all. A valid index with an empty text slot still sets
// the trigger and raises the event.
void SeventyTwoTransCritControl::PlayCritScore(int32_t index, double score) {
    if (index < 0 || static_cast<size_t>(index) >= _critScoreList.size()) return;
    if (platform::Text* t = _critScoreList[static_cast<size_t>(index)].get())
        t->setText(std::to_string(AnswerValue::Whole(score).value_or(0)));
    if (_criAnimator) _criAnimator->SetTrigger("Crit");
    _OnCritEvent.Invoke();
}

// ---- the total ----

void SeventyTwoTransEndPlayer::SetTotalWin(const DrawResultResponse& response) {
    // Listeners are called even when there is no weapon, with a total of 0.
    const platform::Json* weapon = SeventyTwoField(response.result, "weapon");
    // a total that is missing or does not read is none, as without the weapon
    _OnTotalWinEvent.Invoke(weapon ? AnswerValue::Read<double>(*weapon, "totalWinFishCoins").value_or(0) : 0);
}
