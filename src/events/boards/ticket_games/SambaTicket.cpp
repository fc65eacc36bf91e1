/*
 * Runs a ticket game of picked buttons, from loading its price tiers to showing the win. The panel
 * loads the tiers and stores the chosen one in the shared record, and the play request then fills
 * that record with every round of the play in one answer. The chooser walks those rounds and gives
 * the picked button the prize the answer already settled, so a pick changes only where the prize
 * appears. The end, score and star parts then turn a round's prize type and amounts into events.
 * The parts mostly hand over to each other through events, and the record must be filled before
 * anything reads a round, the bonus or the starting stars.
 */
#include "events/boards/ticket_games/SambaTicket.h"

#include <exception>
#include <optional>

#include "content/MultilanguageManager.h"
#include "events/boards/ticket_games/JackAdventureModel.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using platform::Json;

namespace {
// The longest a play may stay with the request layer.
constexpr float kSambaTicketPlayLimit = 95.0f;

// A round read whole: its multiple and picked cell are needed, a missing amount reads as 0; nothing when
// one of its numbers is missing where needed, no number or beyond its field, so that the answer is refused.
std::optional<SambaTicketData> SambaTicketRound(const Json& r) {
    using A = AnswerValue;
    SambaTicketData round;
    const std::optional<int32_t> multi = A::Read<int32_t>(r, "multi");
    const std::optional<int32_t> index = A::Read<int32_t>(r, "index");
    if (!multi || !index || !A::ReadOr<double>(r, "score", 0, round.score) ||
        !A::ReadOr<int32_t>(r, "starCount", 0, round.starCount) ||
        !A::ReadOr<int32_t>(r, "starPremiumDays", 0, round.starPremiumDays) ||
        !A::ReadOr<int64_t>(r, "starDiamond", 0, round.starDiamond) ||
        !A::ReadOr<double>(r, "starGold", 0, round.starGold))
        return std::nullopt;
    round.multi = *multi;
    round.index = *index;
    // A missing list leaves the round with no prizes but still accepts it. Its buttons then keep
    // their values, and End treats the round as "out".
    if (auto prizes = JsonValueCheck::GetArray<JsonMap>(r, "list"))
        for (const auto& p : *prizes)
            if (p.is_object()) {
                // the prizes stand by their buttons: one without its value spoils the round
                const std::optional<int32_t> value = A::Read<int32_t>(p, "value");
                if (!value) return std::nullopt;
                round.list.push_back({JsonValueCheck::GetString(p, "type"), *value});
            }
    return round;
}
}  // namespace

// ---- the record ----

bool SambaTicketServerData::SetData(const Json& result) {
    // Returns true only when the whole answer was read and stored. PlayAnswer relies on this to
    // decide whether the play may begin.
    if (!result.is_object()) return false;
    try {
        // All reading goes into a copy, so a refusal or an exception halfway through leaves the
        // stored record as it was.
        SambaTicketAllData next = _allPlayData;
        // each answer's balances replace the last one's: a balance it leaves out keeps the player's
        auto info = result.find("playerInfo");
        next.playerInfo = info != result.end() ? AnswerBalances::Read(*info) : AnswerBalances{};
        next.datas.clear();
        if (auto rounds = JsonValueCheck::GetArray<JsonMap>(result, "data")) {
            for (const auto& r : *rounds) {
                // An entry that is not an object is passed over, while an object whose numbers do
                // not read refuses the whole answer.
                if (!r.is_object()) continue;
                std::optional<SambaTicketData> round = SambaTicketRound(r);
                if (!round) {
                    Debug::LogError("[SambaTicket] play answer: a round whose numbers do not read");
                    return false;
                }
                next.datas.push_back(std::move(*round));
            }
        }
        if (!AnswerValue::ReadOr<double>(result, "totalScore", 0, next.totalScore) ||
            !AnswerValue::ReadOr<int32_t>(result, "initStartCount", 0, next.initStartCount)) {
            Debug::LogError("[SambaTicket] play answer: a total that does not read");
            return false;
        }
        auto bonus = result.find("bonus");
        if (bonus != result.end() && bonus->is_object())
            for (auto it = bonus->begin(); it != bonus->end(); ++it) {
                // The entry's key becomes the bonus type and its number the value, so {"gold":
                // 500} gives type "gold" and value 500. Only one bonus is kept: with several
                // entries, the one visited last stays.
                const std::optional<int32_t> value = AnswerValue::Of<int32_t>(it.value());
                if (!value) {
                    Debug::LogError("[SambaTicket] play answer: a bonus that does not read");
                    return false;
                }
                next.bonus.type = it.key();
                next.bonus.value = *value;
            }
        // The only write to the stored record, reached once every part has been read.
        _allPlayData = std::move(next);
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[SambaTicket] play answer: ") + e.what());
        return false;
    }
}

// ---- the info request ----

void SambaTicketMainPanel::OpenPanel() {
    _HackerEvent.Invoke(false);
    _OpenPanel.Invoke();
    if (!_running) {
        _running = true;
        _Coroutine = StartCoroutine(GetInfo());
    }
}

void SambaTicketMainPanel::ClosePanel() {
    StopGetInfo();
    _ClosePanel.Invoke();
}

// The coroutine itself ends a frame after sending, so _running is what tells that an answer is
// still awaited. Clearing it here lets the next OpenPanel send a request again.
void SambaTicketMainPanel::StopGetInfo() {
    if (_Coroutine) StopCoroutine(_Coroutine);
    _Coroutine = {};
    _running = false;
}

// Closing first is what makes the reload work: OpenPanel sends nothing while _running is set, and
// ClosePanel clears it.
void SambaTicketMainPanel::ReloadInfo() {
    if (!sceneObject()->activeInHierarchy()) return;
    ClosePanel();
    OpenPanel();
}

platform::Routine SambaTicketMainPanel::GetInfo() {
    // The callbacks can run long after this coroutine has ended, so they hold a reference and test
    // it before touching the panel.
    platform::Ref<SambaTicketMainPanel> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kInfoPath, "GET", Json::object(), Json{{"type", "samba"}},
        [self](const Json& answer) {
            if (self) self->SetInfo(answer);
        },
        [self](const ErrorInfo& error) {
            if (self) self->InfoError(error);
        },
        // refused or settled by the request layer: the next opening asks again
        [self] {
            Debug::LogError("[SambaTicket] the info ended without an answer");
            if (self) self->_running = false;
        });
    co_await platform::NextFrame{};
}

// Rebuilds the price list from nothing on each answer, so prices of an earlier opening cannot be
// chosen any more.
void SambaTicketMainPanel::SetInfo(const Json& answer) {
    _useDiamondList.clear();
    try {
        if (auto tiers = JsonValueCheck::GetArray<JsonMap>(answer, "data")) {
            for (size_t i = 0; i < tiers->size(); ++i) {
                const Json& tier = (*tiers)[i];
                if (!tier.is_object()) continue;
                // a price that does not read, or of no diamonds, is not offered
                const std::optional<int32_t> priceRead = AnswerValue::Read<int32_t>(tier, "useDiamond");
                if (!priceRead || *priceRead <= 0) continue;
                const int32_t price = *priceRead;
                // There may be more tiers than event sets. Such a tier still enters the price
                // list, but raises no events of its own.
                TicketGameEvent* events = i < _TicketGameEvents.size() ? &_TicketGameEvents[i] : nullptr;
                if (events) events->_useDiamondEvent.Invoke(price);
                _useDiamondList.push_back(price);
                auto bonus = tier.find("bonus");
                if (!events || bonus == tier.end() || !bonus->is_object()) continue;
                // a bonus amount that is null or no number is not shown, never as -1
                AnswerValue::Take<double>(*bonus, "gold", [events](double v) { events->_GoldEvent.Invoke(v); });
                AnswerValue::Take<double>(*bonus, "diamond", [events](double v) { events->_DiamondEvent.Invoke(v); });
                AnswerValue::Take<int32_t>(*bonus, "premiumDays",
                                           [events](int32_t v) { events->_PremiumDaysEvent.Invoke(v); });
            }
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[SambaTicket] info answer: ") + e.what());
    }
    // Reached after a caught exception too, so listeners still get the answer and the panel can
    // ask again.
    _SetDataEvent.Invoke(answer);
    _Coroutine = {};
    _running = false;
}

// The request state is cleared before the window check, so a new request is possible even when no
// alert can be shown. Closing the alert leads back to the lobby.
void SambaTicketMainPanel::InfoError(const ErrorInfo& error) {
    const std::string key = error.Code == "006.001" ? "playTogetherRoomEntryFailedLV" : "fiveStarIsEnd";
    _Coroutine = {};
    _running = false;
    if (WindowManager::IsExist())
        WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData(key),
                                         [] { JackAdventureToLobby(); });
}

void SambaTicketMainPanel::StartUseDiamondEvent(int32_t index) {
    // The choice is stored before it is checked against the price list, so it may be out of range.
    // PlayAnswer and the win show therefore test it against their own lists before using it.
    if (SambaTicketServerData::IsExist()) SambaTicketServerData::Instance()->chooseDiamondIndex(index);
    if (_useDiamondList.empty() || index < 0 || index >= static_cast<int32_t>(_useDiamondList.size())) return;
    const int32_t price = _useDiamondList[static_cast<size_t>(index)];
    // Without a player the balance counts as 0, so any listed price ends in _OnOutOfTicket.
    const double diamonds = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Ticket() : 0;
    // A balance equal to the price is enough: with a price of 30, a balance of 30 starts the play
    // and 29 raises _OnOutOfTicket.
    if (price > 0 && diamonds >= static_cast<double>(price)) {
        if (static_cast<size_t>(index) < _TicketGameEvents.size())
            _TicketGameEvents[static_cast<size_t>(index)]._StartUseDiamondEvent.Invoke(price);
    } else {
        _OnOutOfTicket.Invoke();
    }
}

// ---- the play request ----

void SambaTicketServerPlayer::StartCallApi(int32_t useDiamond) {
    _StartCallApi.Invoke();
    // The event above is raised even when the call goes no further. A request that is still out,
    // or a play already accepted, stops a second one from being sent.
    if (_running || _isPlay) return;
    _running = true;
    _Coroutine = StartCoroutine(Play(useDiamond));
}

void SambaTicketServerPlayer::StopGetPlay() {
    if (_Coroutine) StopCoroutine(_Coroutine);
    _Coroutine = {};
    _running = false;
}

platform::Routine SambaTicketServerPlayer::Play(int32_t useDiamond) {
    _useDiamondEvent.Invoke(useDiamond);
    platform::Ref<SambaTicketServerPlayer> self = this;
    // When there is no requester or it does not take the request, sent is false. The wait below is
    // then skipped and _running is released after one frame.
    const bool sent = _RpcRequester && _RpcRequester->Request(
                                           kPlayPath, "POST", Json{{"useDiamond", useDiamond}}, Json{{"type", "samba"}},
                                           [self](const Json& answer) {
                                               if (self) self->PlayAnswer(answer);
                                           },
                                           [self](const ErrorInfo& error) {
                                               if (self) self->PlayError(error);
                                           });
    co_await platform::NextFrame{};
    // An answer that the request layer handles itself reaches neither callback: once the layer lets go of
    // the request without one, the game may be asked for again.
    float waited = 0;
    // Four things end the wait: an answer or error clearing _running, the requester going away,
    // the layer letting go of the request, or the time limit. The time is unscaled, so a paused or
    // slowed game does not stretch the limit.
    while (sent && _running && _RpcRequester && _RpcRequester->IsCarryingRequest() && waited < kSambaTicketPlayLimit) {
        co_await platform::NextFrame{};
        waited += platform::Time::unscaledDeltaTime();
    }
    _running = false;
}

void SambaTicketServerPlayer::PlayAnswer(const Json& answer) {
    _running = false;
    _Coroutine = {};
    SambaTicketServerData* data = SambaTicketServerData::IsExist() ? SambaTicketServerData::Instance() : nullptr;
    const int32_t tier = data ? data->chooseDiamondIndex() : -1;
    // Raised before the answer is read, so the chosen tier's event comes even when the answer is
    // then refused.
    if (tier >= 0 && tier < static_cast<int32_t>(_ChooseDiamondIndexEvent.size()))
        _ChooseDiamondIndexEvent[static_cast<size_t>(tier)].Invoke();
    // The record must be filled before _EndCallApi, whose listeners may go on to read the rounds.
    // A refused answer leaves _isPlay unset, so the play can be asked for again.
    if (!data || !data->SetData(answer)) return;
    _EndCallApi.Invoke();
    _isPlay = true;
}

void SambaTicketServerPlayer::PlayError(const ErrorInfo& error) {
    _running = false;
    _Coroutine = {};
    if (!WindowManager::IsExist()) return;
    // This code ends the visit and returns to the lobby when the alert closes. Any other error
    // shows the message it came with and leaves the player on the board.
    if (error.Code == "382.001") {
        WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData("fiveStarIsEnd"),
                                         [] { JackAdventureToLobby(); });
    } else {
        WindowManager::Instance()->Alert(error.Message);
    }
}

// ---- the buttons ----

void SambaTicketButton::SetData(const SambaTicketData& round, int32_t dataIndex) {
    // An index outside the round's prizes changes nothing: the button keeps its earlier scores and
    // raises no event.
    if (dataIndex < 0 || dataIndex >= static_cast<int32_t>(round.list.size())) return;
    const SambaTicketListData& prize = round.list[static_cast<size_t>(dataIndex)];
    if (prize.type == "gold")
        _goldEvent.Invoke();
    else if (prize.type == "star")
        _starEvent.Invoke();
    else if (prize.type == "out")
        _outEvent.Invoke();
    InitScore = prize.value;
    // the product in 64 bits, which two 32-bit numbers always fit, held at 32 bits' end beyond them
    const std::optional<int64_t> product = AnswerValue::Product<int64_t>(round.multi, prize.value);
    // With multi 3 and value 500, InitScore is 500 and GetScore 1500. With multi 2000 and value
    // 2000000 the product is 4000000000, which is held at 2147483647. If no product can be formed,
    // the plain value stands.
    GetScore = product ? AnswerValueHeld<int32_t>(*product) : InitScore;
    _valueEvent.Invoke(InitScore);
}

// Needs SetData first, since it compares the two scores set there. Every button of the row gets
// the picked index, and those that were not picked play their other animation.
void SambaTicketButton::Select(int32_t index) {
    if (index != _buttonIndex) {
        _NotSelectAnimator.Invoke();
        return;
    }
    // The multiplied score is announced only when it is above the plain one, so a multiple of 1 or
    // a prize of 0 raises nothing here.
    if (GetScore > InitScore) _ScoreEvent.Invoke(GetScore);
    _SelectAnimator.Invoke();
}

// ---- the chooser ----

const SambaTicketData* SambaTicketChoosePlayer::Current() const {
    if (!SambaTicketServerData::IsExist()) return nullptr;
    auto& datas = SambaTicketServerData::Instance()->datas();
    if (round < 0 || round >= static_cast<int32_t>(datas.size())) return nullptr;
    return &datas[static_cast<size_t>(round)];
}

// Puts the board back to the first round and row and shows a multiple of 0 until SetFirstChoose
// brings the real one.
void SambaTicketChoosePlayer::OnInitial() {
    round = 0;
    gate = 0;
    for (auto& row : _ButtonList)
        for (auto& b : row._SambaTicketButtons)
            if (b) b->Initial();
    _OnIntiailEvent.Invoke();
    _multiEvent.Invoke(0);
}

void SambaTicketChoosePlayer::SetMultiEvent() {
    if (const SambaTicketData* r = Current()) _multiEvent.Invoke(r->multi);
}

void SambaTicketChoosePlayer::SetStarDataEvent() {
    if (SambaTicketServerData::IsExist()) _starDataEvent.Invoke(SambaTicketServerData::Instance()->bonus());
}

// Opens the board for the first pick. It belongs after the play answer, as the multiple and the
// bonus are read from the record.
void SambaTicketChoosePlayer::SetFirstChoose() {
    SetMultiEvent();
    SetStarDataEvent();
    _SetFirstChooseEvent.Invoke();
    canSelect = true;
}

void SambaTicketChoosePlayer::SelectButtonIndex(int32_t buttonIndex) {
    const SambaTicketData* r = Current();
    // a pick past the last round, or on a row that is not there, does nothing
    if (!canSelect || !r || gate < 0 || gate >= static_cast<int32_t>(_ButtonList.size())) return;
    // Closed before any event is raised, so a second tap on the same round is ignored. NextRound
    // or StageReset opens it again.
    canSelect = false;
    // A copy, so the round stays whole for the loop even if a listener of the button events
    // changes the record.
    const SambaTicketData data = *r;
    const int32_t k = data.index;
    int32_t next = 0;
    for (auto& button : _ButtonList[static_cast<size_t>(gate)]._SambaTicketButtons) {
        if (!button) continue;
        // The picked button takes prize k and the others take the remaining prizes in order,
        // skipping k. With k = 2 and button 1 picked out of five, buttons 0 to 4 show prizes 0, 2,
        // 1, 3 and 4.
        int32_t prize = k;
        if (button->buttonIndex() != buttonIndex) {
            if (next == k) ++next;
            prize = next++;
        }
        button->SetData(data, prize);
        button->Select(buttonIndex);
    }
    _EndChooseEvent.Invoke(SambaTicketServerData::Instance()->allPlayData(), round);
}

// Picks through the same path as a tap, so it too does nothing while picks are closed or no round
// is left.
void SambaTicketChoosePlayer::AutoSelect() {
    SelectButtonIndex(platform::Random::Range(0, 5));
}

void SambaTicketChoosePlayer::NextRound() {
    if (!Current()) return;  // no round follows the last
    // round counts through the whole play, while gate is the row on the board and starts over
    // after three. Round 3 is therefore played on row 0. After the last round, round stands one
    // past the end, where Current() gives null and picks do nothing.
    ++round;
    ++gate;
    SetStarDataEvent();
    if (gate >= 3) {
        gate = 0;
        // StageReset takes over reopening the picks, so this path returns before canSelect is set.
        StartCoroutine(StageReset());
        return;
    }
    _NextRoundEvent.Invoke();
    canSelect = true;
}

platform::Routine SambaTicketChoosePlayer::StageReset() {
    // no pick while the board resets
    canSelect = false;
    // Cleared before the event, because a listener may report the end of the reset at once and
    // that report would otherwise be wiped.
    _waitForResetGate = false;
    _ResetEvent.Invoke();
    float waited = 0;
    // The limit keeps the game from hanging if the end is never reported. The buttons are then
    // reset and picks reopened all the same, with only an error in the log.
    while (!_waitForResetGate && waited < _ResetLimit) {
        co_await platform::NextFrame{};
        waited += platform::Time::deltaTime();
    }
    if (!_waitForResetGate) Debug::LogError("[SambaTicket] the board's reset did not report its end");
    for (auto& row : _ButtonList)
        for (auto& b : row._SambaTicketButtons)
            if (b) b->Reset();
    SetMultiEvent();
    canSelect = true;
}

void SambaTicketChoosePlayer::StageEndEvent() {
    for (auto& row : _ButtonList)
        for (auto& b : row._SambaTicketButtons)
            if (b) b->Reset();
    if (SambaTicketServerData::IsExist() && PlayerProxy::IsExist()) {
        // The balances came with the play answer, before the first pick. They are handed to the
        // player only at the end of the stage, after the rounds have been shown.
        const SambaTicketPlayerInfoData& info = SambaTicketServerData::Instance()->allPlayData().playerInfo;
        PlayerProxy::Instance()->SetPlayerAssets(info);
    }
    _StageEndEvent.Invoke();
}

// ---- what a pick hit ----

void SambaTicketEndPlayer::SetUIData(const SambaTicketAllData& allData, int32_t index) {
    // Without a valid round the displays are set to zero, so amounts from an earlier round do not
    // stay on screen.
    if (index < 0 || index >= static_cast<int32_t>(allData.datas.size())) {
        _scoreEvent.Invoke(0);
        _starPremiumDaysEvent.Invoke(0);
        _starDiamondEvent.Invoke(0);
        _starGoldEvent.Invoke(0);
        return;
    }
    const SambaTicketData& r = allData.datas[static_cast<size_t>(index)];
    _scoreEvent.Invoke(r.score);
    _starPremiumDaysEvent.Invoke(r.starPremiumDays);
    _starDiamondEvent.Invoke(r.starDiamond);
    _starGoldEvent.Invoke(r.starGold);
}

void SambaTicketEndPlayer::CheckEnd(const SambaTicketAllData& allData, int32_t index) {
    StartCoroutine(End(allData, index));
}

// Takes the data by value because the coroutine goes on after CheckEnd has returned. The copy
// lives with the coroutine, so r stays valid across the wait.
platform::Routine SambaTicketEndPlayer::End(SambaTicketAllData allData, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(allData.datas.size())) co_return;
    const SambaTicketData& r = allData.datas[static_cast<size_t>(index)];
    // a received prize outside the row ends the game as "out"
    const std::string type = r.index >= 0 && r.index < static_cast<int32_t>(r.list.size())
                                 ? r.list[static_cast<size_t>(r.index)].type
                                 : std::string("out");
    // The same type is tested twice: first for the immediate reaction to the pick, then after the
    // delay for what follows. Any type other than "star" or "gold" counts as "out" and leads to
    // the win show.
    if (type == "star")
        _SelectStarEvent.Invoke();
    else if (type == "gold")
        _SelectScoreEvent.Invoke();
    else
        _SelectExitEvent.Invoke();
    co_await platform::WaitForSeconds{_DelayDuration};
    SetUIData(allData, index);
    if (type == "star")
        _HitStarPlay.Invoke();
    else if (type == "gold")
        _NormalNotEnd.Invoke();
    else
        _ScoreEffectPlay.Invoke(allData, index);
}

// ---- the win show ----

void SambaTicketScorePlayer::StartEffectPlay(const SambaTicketAllData& allData, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(allData.datas.size())) {
        _NoScoreEvent.Invoke();
        return;
    }
    const SambaTicketData& r = allData.datas[static_cast<size_t>(index)];
    // One amount is enough for the show: a score of 0 with 1 diamond still plays, and only a round
    // with none of the four goes to _NoScoreEvent.
    if (r.score <= 0 && r.starDiamond < 1 && r.starGold <= 0 && r.starPremiumDays < 1) {
        _NoScoreEvent.Invoke();
        return;
    }
    _PlayEvent.Invoke();
    SetData(r);
}

void SambaTicketScorePlayer::SetData(const SambaTicketData& data) {
    // At most one bonus is shown, with diamonds before gold and gold before premium days. The flag
    // also decides below whether entries that need a bonus may fire.
    bool bonus = true;
    if (data.starDiamond >= 1)
        _diamondEvent.Invoke(data.starDiamond);
    else if (data.starGold > 0)
        _goldEvent.Invoke(data.starGold);
    else if (data.starPremiumDays >= 1)
        _premiunmEvent.Invoke(data.starPremiumDays);
    else
        bonus = false;
    const int32_t tier =
        SambaTicketServerData::IsExist() ? SambaTicketServerData::Instance()->chooseDiamondIndex() : -1;
    if (tier >= 0 && tier < static_cast<int32_t>(_BigWinEventsList.size())) {
        auto& entries = _BigWinEventsList[static_cast<size_t>(tier)]._BigWinEvents;
        // Searched from the back and stopped at the first match, so the entries must stand in
        // rising order of Gate. With gates 100, 500 and 1000 and a score of 700, the 500 entry
        // fires. If that one needs a bonus and there is none, the 100 entry fires instead.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->Gate <= data.score && (!it->NeedBonusItem || bonus)) {
                it->Event.Invoke(data.score);
                break;
            }
    }
    // Raised whether or not a big win entry matched, so the total is shown for small wins and
    // unknown tiers too.
    _totalWinEvent.Invoke(data.score);
}

// ---- the stars ----

void SambaTicketStarBonus::SetStarBonusCount(int32_t count) {
    // Each slot is told its state, lit or not, so a lower count also turns stars off. A count of 2
    // lights slots 0 and 1.
    for (size_t i = 0; i < _FiveStartObject.size(); ++i) _FiveStartObject[i].Invoke(static_cast<int32_t>(i) < count);
    tempStarCount = count;
}

// Starts from the star count in the play answer, so it must run after that answer is stored.
// Without a record it shows none.
void SambaTicketStarBonus::InitialStarCount() {
    SetStarBonusCount(SambaTicketServerData::IsExist() ? SambaTicketServerData::Instance()->initStartCount() : 0);
}

void SambaTicketStarBonus::HitStarPlay() {
    SetStarBonusCount(tempStarCount + 1);
    // The new star is lit before this test, so the one that completes the set is seen as well.
    // Below the maximum the game simply goes on.
    if (tempStarCount < MaxStarCount) {
        _NotEffectEnd.Invoke();
        return;
    }
    StartEffectPlay();
}

void SambaTicketStarBonus::StartEffectPlay() {
    for (auto& slot : _FiveStartObject) slot.Invoke(true);
    _StartEffectPlayEvent.Invoke();
}

// Ends the star effect by clearing the slots and the count. Without this, the count would stay at
// the maximum and the very next star would start the effect again.
void SambaTicketStarBonus::StartEffectEnd() {
    for (auto& slot : _FiveStartObject) slot.Invoke(false);
    tempStarCount = 0;
    _StartEffectEnd.Invoke();
}

// Shows the bonus that the full set of stars stands for. A type not listed here raises no icon
// event, but its value is still sent.
void SambaTicketStarBonus::SetData(const SambaTicketListData& data) {
    if (data.type == "gold")
        _goldEvent.Invoke();
    else if (data.type == "diamond")
        _diamondEvent.Invoke();
    else if (data.type == "premiumDays")
        _premiunmEvent.Invoke();
    _valueEvent.Invoke(data.value);
}
