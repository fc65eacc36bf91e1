/*
 * Reads the symbol table, the stakes on offer and the play answer into the game's model, and keeps
 * count of the stakes that a failed play must return. OnSpin takes a stake from the player's
 * tickets, books it in _spentStake and raises _OnCallAPI; StartCallApi sends the play. PlayAnswer
 * then clears the booking, while a refused, failed or unanswered play goes through RefundStake.
 * Rounds reach the playback through JackAdventureServerData, which is replaced only by an answer
 * that reads whole. Symbol numbers are mapped by JackAdventureGameProxy, so its table has to be
 * there before the answers arrive.
 */
#include "events/boards/ticket_games/JackAdventureModel.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "content/MultilanguageManager.h"
#include "content/ShortCuter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "slot/core/SlotModule_SlotParameters.h"

using platform::Json;

namespace {

constexpr float kJackAdventureModelSpriteSize = 96.0f;
// The longest a play may stay with the request layer before the stake is given back.
constexpr float kJackAdventureModelPlayLimit = 95.0f;

std::shared_ptr<platform::Sprite> JackAdventureModelSprite(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
    return platform::Sprite::Create(it->get<std::string>(), kJackAdventureModelSpriteSize,
                                    kJackAdventureModelSpriteSize);
}

// A rank that is missing, written as a fraction or beyond 32 bits reads as Zero, so the row stays
// in its table and keeps its place.
JackRank JackAdventureModelRank(const Json& row, const char* key) {
    auto it = row.find(key);
    const std::optional<int32_t> rank =
        it != row.end() && it->is_number_integer() ? AnswerValue::Of<int32_t>(*it) : std::nullopt;
    return rank ? static_cast<JackRank>(*rank) : JackRank::Zero;
}

// Skipped entries close up: [1, "x", 3] gives {1, 3}, so an index in the result need not be the
// index in the source.
std::vector<int32_t> JackAdventureModelInts(const Json& value) {
    std::vector<int32_t> out;
    if (!value.is_array()) return out;
    // a number no 32-bit number holds is skipped, never cast
    for (const auto& v : value)
        if (const std::optional<int32_t> n = v.is_number() ? AnswerValue::Of<int32_t>(v) : std::nullopt)
            out.push_back(*n);
    return out;
}

bool JackAdventureModelIsScatter(JackRank rank) {
    return rank == JackRank::ScatterA || rank == JackRank::ScatterB;
}

}  // namespace

// ---- the symbol parameter ----

void JackAdventureWheelGameParameter::SetRank() {
    // Rebuilds the cell table from the identities, with one entry per listed cell. Grid lists {0,
    // 3} and {1, 2} give four entries whose ranks are first, second, second, first. The cells are
    // expected to run from 0 without gaps; one that no identity lists keeps the default rank.
    // Assigning the table anew also drops the positions, so SetPos has to come later. Without
    // identities the loaded table stays.
    if (_SymbolIdentities.empty()) return;
    size_t total = 0;
    for (const auto& id : _SymbolIdentities) total += id._GridIndex.size();
    _IndexAndPosition.assign(total, {});
    for (size_t i = 0; i < total; ++i) {
        _IndexAndPosition[i]._GridIndex = static_cast<int32_t>(i);
        if (const auto* id = IdentityOfGrid(static_cast<int32_t>(i))) _IndexAndPosition[i]._rank = id->_rank;
    }
}

// Copies x and y of the scene objects and drops z. An entry without an object keeps the position
// it was loaded with.
void JackAdventureWheelGameParameter::SetPos() {
    for (auto& entry : _IndexAndPosition) {
        if (!entry._position) continue;
        const platform::Vector3 p = entry._position->position();
        entry._Pos = {p.x, p.y};
    }
}

// Refills the reels already in _RollInfo and adds none. A symbol enters the pool once per
// identity, whatever its number of grid cells, so a symbol with many cells is not drawn more
// often. Scatters never appear on these strips, and a table of nothing but scatters leaves the
// strips as they were.
void JackAdventureWheelGameParameter::SetRoll() {
    std::vector<JackRank> pool;
    for (const auto& id : _SymbolIdentities)
        if (!JackAdventureModelIsScatter(id._rank)) pool.push_back(id._rank);
    if (pool.empty()) return;
    for (auto& reel : _RollInfo) {
        reel._Ranks.assign(128, JackRank::Zero);
        for (auto& r : reel._Ranks) r = pool[platform::Random::Range(0, static_cast<int32_t>(pool.size()))];
    }
}

const JackAdventureSymbolIdentities* JackAdventureWheelGameParameter::IdentityOf(JackRank rank) const {
    for (const auto& id : _SymbolIdentities)
        if (id._rank == rank) return &id;
    return nullptr;
}

const JackAdventureSymbolIdentities* JackAdventureWheelGameParameter::IdentityOfGrid(int32_t grid) const {
    for (const auto& id : _SymbolIdentities)
        if (std::find(id._GridIndex.begin(), id._GridIndex.end(), grid) != id._GridIndex.end()) return &id;
    return nullptr;
}

JackAdventureWheelGameParameter JackAdventureWheelGameParameter::FromJson(const Json& data) {
    JackAdventureWheelGameParameter p;
    if (!data.is_object()) return p;
    for (const auto& row : data.value("_SymbolIdentities", Json::array())) {
        if (!row.is_object()) continue;
        JackAdventureSymbolIdentities id;
        id._rank = JackAdventureModelRank(row, "_rank");
        id._GridIndex = JackAdventureModelInts(row.value("_GridIndex", Json::array()));
        id._MaryWinEffectName = row.value("_MaryWinEffectName", "");
        id._SymbolEffectName = row.value("_SymbolEffectName", "");
        id._NormalSprite = JackAdventureModelSprite(row, "_NormalSprite");
        id._BlackSprite = JackAdventureModelSprite(row, "_BlackSprite");
        id._RollSprite = JackAdventureModelSprite(row, "_RollSprite");
        id._MarySprite = JackAdventureModelSprite(row, "_MarySprite");
        p._SymbolIdentities.push_back(std::move(id));
    }
    for (const auto& row : data.value("_IndexAndPosition", Json::array())) {
        if (!row.is_object()) continue;
        JackAdventureIndexAndPosition entry;
        entry._rank = JackAdventureModelRank(row, "_rank");
        entry._GridIndex = AnswerValue::Read<int32_t>(row, "_GridIndex").value_or(0);
        const std::vector<int32_t> pos = JackAdventureModelInts(row.value("_Pos", Json::array()));
        if (pos.size() >= 2) entry._Pos = {static_cast<float>(pos[0]), static_cast<float>(pos[1])};
        p._IndexAndPosition.push_back(entry);
    }
    // Unlike the two tables above, a row that is no object is not skipped but becomes an empty
    // reel, so that the later reels keep their index.
    for (const auto& row : data.value("_RollInfo", Json::array())) {
        JackAdventureRankData reel;
        if (row.is_object())
            for (int32_t r : JackAdventureModelInts(row.value("_Ranks", Json::array())))
                reel._Ranks.push_back(static_cast<JackRank>(r));
        p._RollInfo.push_back(std::move(reel));
    }
    return p;
}

// ---- the model ----

void JackAdventureGameProxy::SetTicketGameInfo(int32_t bet, std::vector<JackAdvebtureReward> rewards) {
    _GameInfoList.push_back({bet, std::move(rewards)});
}

// The result points into _GameInfoList and must not be kept across a SetTicketGameInfo, which may
// move the entries. If a stake was added twice, the earlier rewards are found.
const std::vector<JackAdvebtureReward>* JackAdventureGameProxy::GetCurrentDiamondReward(int32_t diamond) const {
    for (const auto& info : _GameInfoList)
        if (info.Bet == diamond) return &info._Reward;
    return nullptr;
}

// Takes the stake locally before the server is asked. With 50 tickets and a stake of 20 the player
// holds 30, _spentStake grows by 20 and _OnCallAPI carries 20. Too few tickets, no player and a
// stake of 0 all end in _OnOutOfTicket.
void JackAdventureGameProxy::OnSpin() {
    PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    // a stake of 0 (no stake chosen yet) plays nothing
    if (player && _PlayerDiamond > 0 && player->Ticket() >= static_cast<double>(_PlayerDiamond)) {
        // a held ticket count too large to count whole tickets pays no stake
        const std::optional<double> left =
            AnswerValue::Difference(player->Ticket(), static_cast<double>(_PlayerDiamond));
        if (!left) {
            Debug::LogError("[JackAdventure] the held tickets cannot pay a stake of " + std::to_string(_PlayerDiamond));
            return;
        }
        player->Ticket(*left);
        // Booked before the event is raised: a listener may refuse the play at once, and
        // RefundStake gives back no more than what is booked here.
        AnswerValue::Add(_spentStake, _PlayerDiamond, "the stakes spent");
        _OnCallAPI.Invoke(_PlayerDiamond);
        return;
    }
    _OnOutOfTicket.Invoke();
}

// A negative amount returns everything booked, and any other is capped by the booking, so a second
// refund of the same stake pays nothing. With 40 booked, a refund of 20 leaves 20; a refund of -1
// then returns those 20, and a third finds nothing to give.
void JackAdventureGameProxy::RefundStake(int32_t amount) {
    const int32_t back = amount < 0 ? _spentStake : std::min(amount, _spentStake);
    if (back <= 0) return;
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->AddTicket(static_cast<double>(back));
    AnswerValue::Subtract(_spentStake, back, "the stakes spent");
}

// Keys are compared as decimal text, so 7 matches "7" but not "07". A number without a row, or a
// missing table, gives the default rank and no error.
JackRank JackAdventureGameProxy::MapServerSymbol(int32_t number) const {
    if (!_SymbolRankParameter) return JackRank{};
    const std::string key = std::to_string(number);
    for (const auto& row : _SymbolRankParameter->_ServerSymbolRank)
        if (row.KeyString == key) return row.Rank;
    return JackRank{};
}

// ---- the play answer ----

namespace {

JackRank JackAdventureModelMap(int32_t number) {
    return JackAdventureGameProxy::IsExist() ? JackAdventureGameProxy::Instance()->MapServerSymbol(number) : JackRank{};
}

std::vector<int32_t> JackAdventureModelIntArray(const Json& round, const char* key) {
    auto values = JsonValueCheck::GetArray<int32_t>(round, key);
    return values ? *values : std::vector<int32_t>{};
}

// A round read whole: nothing when one of its numbers is present but no number or beyond its field, so
// that the answer is refused. A missing amount reads as 0, a missing stop of the lamps as -1 (none).
std::optional<JackAdventureTicketData> JackAdventureModelRound(const Json& round) {
    JackAdventureTicketData t;
    for (int32_t n : JackAdventureModelIntArray(round, "innerObj")) t.innerObj.push_back(JackAdventureModelMap(n));
    // Ranks are compared after mapping, so two server numbers that share a rank count as equal.
    // Ranks A, A, B give isListen but not isCommon. An empty list gives isListen and not isCommon,
    // which keeps the all-same result from being played for it.
    t.isCommon = !t.innerObj.empty() &&
                 std::all_of(t.innerObj.begin(), t.innerObj.end(), [&](JackRank r) { return r == t.innerObj[0]; });
    t.isListen = t.innerObj.size() < 2 || t.innerObj[0] == t.innerObj[1];
    using A = AnswerValue;
    // The chain stops at the first number that does not read. The -1 for spIndex matters: the
    // playback takes 0 and above as a train round, so a default of 0 would turn every plain round
    // into one.
    const bool read =
        A::ReadOr<int64_t>(round, "innerWinGold", 0, t.innerWinGold) &&
        A::ReadOr<int64_t>(round, "innerWinDiamond", 0, t.innerWinDiamond) &&
        A::ReadOr<int32_t>(round, "outerIndex", -1, t.outerIndex) &&
        A::ReadOr<int64_t>(round, "outerWinGold", 0, t.outerWinGold) &&
        A::ReadOr<int64_t>(round, "outerWinDiamond", 0, t.outerWinDiamond) &&
        A::ReadOr<int32_t>(round, "fgTotal", 0, t.fgTotal) && A::ReadOr<int32_t>(round, "spIndex", -1, t.spIndex) &&
        A::ReadOr<int64_t>(round, "spWinGold", 0, t.spWinGold) &&
        A::ReadOr<int64_t>(round, "spWinDiamond", 0, t.spWinDiamond) && A::ReadOr<int64_t>(round, "gold", 0, t.gold) &&
        A::ReadOr<int64_t>(round, "totalGold", 0, t.totalGold) && A::ReadOr<int64_t>(round, "diamond", 0, t.diamond) &&
        A::ReadOr<int64_t>(round, "totalDiamond", 0, t.totalDiamond);
    if (!read) return std::nullopt;
    t.outerPos = JackAdventureModelIntArray(round, "outerPos");
    t.fgFlag = JsonValueCheck::GetBool(round, "fgFlag");
    t.spFlag = JsonValueCheck::GetBool(round, "spFlag");
    t.spPos = JackAdventureModelIntArray(round, "spPos");
    return t;
}

}  // namespace

// Works on a copy and moves it in at the very end, so a refused answer leaves the former rounds
// and balances untouched. When GetArray finds no "data" list, the new answer holds no rounds and
// is still accepted.
bool JackAdventureServerData::SetData(const Json& result) {
    if (!result.is_object()) return false;
    try {
        JackAdventureAllData next = _allPlayData;
        // each answer's balances replace the last one's: a balance it leaves out keeps the player's
        auto info = result.find("playerInfo");
        next.playerInfo = info != result.end() ? AnswerBalances::Read(*info) : AnswerBalances{};
        next.datas.clear();
        // An entry that is no object is passed over and the later rounds move up, while an object
        // with an unreadable number refuses the whole answer.
        if (auto rounds = JsonValueCheck::GetArray<JsonMap>(result, "data"))
            for (const auto& round : *rounds)
                if (round.is_object()) {
                    std::optional<JackAdventureTicketData> t = JackAdventureModelRound(round);
                    if (!t) {
                        Debug::LogError("[JackAdventure] play answer: a round whose numbers do not read");
                        return false;
                    }
                    next.datas.push_back(std::move(*t));
                }
        _allPlayData = std::move(next);
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[JackAdventure] play answer: ") + e.what());
        return false;
    }
}

// Null outside the range. The pointer goes stale with the next SetData, so a caller that suspends
// should copy the round.
const JackAdventureTicketData* JackAdventureServerData::Round(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_allPlayData.datas.size())) return nullptr;
    return &_allPlayData.datas[static_cast<size_t>(index)];
}

void JackAdventureToLobby() {
    if (CallerProxy::IsExist()) {
        CallerProxy::Instance()->Analysis("/lobby");
    } else if (ShortCuter::IsExist()) {
        ShortCuter::Instance()->GoTo("lobby");
    }
}

// ---- the info request ----

void JackAdventureTicketMainPanel::OpenPanel() {
    // The event is raised on each opening, but a request still under way is not sent a second
    // time.
    _OpenPanel.Invoke();
    if (!_running) {
        _running = true;
        _Coroutine = StartCoroutine(GetInfo());
    }
}

void JackAdventureTicketMainPanel::ClosePanel() {
    StopGetInfo();
    _ClosePanel.Invoke();
}

// Ends the coroutine and allows a new request. It does not cancel one already sent, whose answer
// can still reach SetInfo.
void JackAdventureTicketMainPanel::StopGetInfo() {
    if (_Coroutine) StopCoroutine(_Coroutine);
    _Coroutine = {};
    _running = false;
}

platform::Routine JackAdventureTicketMainPanel::GetInfo() {
    if (JackAdventureGameProxy::IsExist()) JackAdventureGameProxy::Instance()->Initial();
    // The callbacks can run after the panel is gone, so they hold this reference and test it
    // before they touch the panel.
    platform::Ref<JackAdventureTicketMainPanel> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kInfoPath, "GET", Json::object(), Json{{"type", "bean"}},
        [self](const Json& answer) {
            if (self) self->SetInfo(answer);
        },
        [self](const ErrorInfo& error) {
            if (self) self->InfoError(error);
        },
        // refused or settled by the request layer: the next opening asks again
        [self] {
            Debug::LogError("[JackAdventure] the info ended without an answer");
            if (self) self->_running = false;
        });
    // The coroutine is over a frame later, yet _running stays set until a callback or StopGetInfo
    // clears it; the answer counts as the end, not the coroutine.
    co_await platform::NextFrame{};
}

void JackAdventureTicketMainPanel::SetInfo(const Json& answer) {
    _useDiamondList.clear();
    JackAdventureGameProxy* proxy = JackAdventureGameProxy::IsExist() ? JackAdventureGameProxy::Instance() : nullptr;
    try {
        if (auto stakes = JsonValueCheck::GetArray<JsonMap>(answer, "data")) {
            for (const auto& stake : *stakes) {
                if (!stake.is_object()) continue;
                _RewardList.clear();
                // a stake that does not read, or of no diamonds, is not offered
                const std::optional<int32_t> stakeRead = AnswerValue::Read<int32_t>(stake, "useDiamond");
                if (!stakeRead || *stakeRead <= 0) continue;
                const int32_t bet = *stakeRead;
                if (auto rewards = JsonValueCheck::GetArray<JsonMap>(stake, "rewardList")) {
                    for (const auto& r : *rewards) {
                        if (!r.is_object()) continue;
                        // a row whose symbol or amount does not read is not shown
                        JackAdvebtureReward reward;
                        // A row without "type" is kept with the default rank; only a type that is
                        // present and does not read drops the row.
                        if (r.contains("type")) {
                            const std::optional<int32_t> type = AnswerValue::Read<int32_t>(r, "type");
                            if (!type) continue;
                            reward._Rank = JackAdventureModelMap(*type);
                        }
                        auto body = r.find("reward");
                        if (body != r.end() && body->is_object()) {
                            // Diamonds take precedence when the body names both kinds. With
                            // neither, the row stays in the list with its default amount.
                            const char* kind = body->contains("diamond") ? "diamond"
                                               : body->contains("gold")  ? "gold"
                                                                         : nullptr;
                            if (kind) {
                                const std::optional<double> point = AnswerValue::Read<double>(*body, kind);
                                if (!point) continue;
                                reward.type = kind;
                                reward.point = *point;
                            }
                        }
                        _RewardList.push_back(reward);
                    }
                }
                // The list is passed as a copy, so _RewardList can be cleared and filled again for
                // the next stake.
                if (proxy) proxy->SetTicketGameInfo(bet, _RewardList);
                _useDiamondList.push_back(bet);
            }
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[JackAdventure] info answer: ") + e.what());
    }
    // Also reached after an exception or an answer without stakes: the listeners then get the
    // stakes read so far, perhaps none, and the panel can ask again.
    _UseDiamond.Invoke(_useDiamondList);
    _OnAPISuccess.Invoke();
    _Coroutine = {};
    _running = false;
}

void JackAdventureTicketMainPanel::InfoError(const ErrorInfo& error) {
    // One code has a text of its own and the others share the second one. The running state is
    // cleared before the window manager is looked for, so a missing manager does not block the
    // next request.
    const std::string key = error.Code == "006.001" ? "playTogetherRoomEntryFailedLV" : "ticketGameIsEnd";
    _Coroutine = {};
    _running = false;
    if (WindowManager::IsExist())
        WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData(key),
                                         [] { JackAdventureToLobby(); });
}

// ---- the play request ----

void JackAdventureServerPlayer::StartCallApi(int32_t useDiamond) {
    _StartCallApi.Invoke();
    // _isPlay is set by PlayAnswer and has to be cleared before another play is accepted. The
    // refund names its amount because the booking may also hold the stake of the play under way:
    // with 20 in flight and a second 20 refused, 40 are booked, 20 go back and 20 stay.
    if (_running || _isPlay) {
        // the play is refused here: the stake taken for it goes back
        if (JackAdventureGameProxy::IsExist()) JackAdventureGameProxy::Instance()->RefundStake(useDiamond);
        return;
    }
    _running = true;
    _Coroutine = StartCoroutine(Play(useDiamond));
}

void JackAdventureServerPlayer::StopGetPlay() {
    if (_Coroutine) StopCoroutine(_Coroutine);
    _Coroutine = {};
    _running = false;
}

platform::Routine JackAdventureServerPlayer::Play(int32_t useDiamond) {
#ifdef GLIX_TESTER_TOOLS
    // A stored test answer goes through PlayAnswer like a real one, without a request. Text that
    // does not parse is handed on as an empty object.
    if (isTestResult && !_TestResultStr.empty()) {
        Json answer;
        try {
            answer = Json::parse(_TestResultStr);
        } catch (const std::exception&) {
            answer = Json::object();
        }
        PlayAnswer(answer);
        co_return;
    }
#endif
    platform::Ref<JackAdventureServerPlayer> self = this;
    // A missing requester counts as a request that was not sent and ends in PlayError below.
    const bool sent = _RpcRequester && _RpcRequester->Request(
                                           kPlayPath, "POST", Json{{"useDiamond", useDiamond}}, Json{{"type", "bean"}},
                                           [self](const Json& answer) {
                                               if (self) self->PlayAnswer(answer);
                                           },
                                           [self](const ErrorInfo& error) {
                                               if (self) self->PlayError(error);
                                           });
    // The failure is reported a frame later, when StartCallApi has stored the coroutine handle;
    // otherwise that assignment would put back the handle PlayError had just cleared.
    co_await platform::NextFrame{};
    if (!sent) {
        PlayError(ErrorInfo{});
        co_return;
    }
    // An answer that the request layer handles itself (its own codes, a time-out) reaches neither
    // callback: once the layer lets go of the request without one, the play ended without booking.
    float waited = 0;
    // Ends when a callback clears _running, when the request layer lets go, or at the limit. The
    // time is unscaled, so a slowed or paused game does not stretch it.
    while (_running && _RpcRequester && _RpcRequester->IsCarryingRequest() && waited < kJackAdventureModelPlayLimit) {
        co_await platform::NextFrame{};
        waited += platform::Time::unscaledDeltaTime();
    }
    // Both callbacks clear _running first, so finding it still set here means that neither came
    // and the stake is still booked.
    if (_running) {
        Debug::LogError("[JackAdventure] the play ended without an answer");
        _running = false;
        _Coroutine = {};
        if (JackAdventureGameProxy::IsExist()) JackAdventureGameProxy::Instance()->RefundStake();
        _APIERROR.Invoke();
    }
}

void JackAdventureServerPlayer::PlayAnswer(const Json& answer) {
    _running = false;
    _Coroutine = {};
    JackAdventureServerData* data = JackAdventureServerData::IsExist() ? JackAdventureServerData::Instance() : nullptr;
    // An answer that cannot be stored returns the whole booking and raises _APIERROR without an
    // alert. _EndCallApi comes only after the data is in place, so its listeners can read the new
    // rounds.
    if (!data || !data->SetData(answer)) {
        if (JackAdventureGameProxy::IsExist()) JackAdventureGameProxy::Instance()->RefundStake();
        _APIERROR.Invoke();
        return;
    }
    // the server's books hold the stake now; the answer's balances follow through the counters
    if (JackAdventureGameProxy::IsExist()) JackAdventureGameProxy::Instance()->_spentStake = 0;
    _EndCallApi.Invoke();
    _isPlay = true;
}

// The stake goes back and _APIERROR is raised even when there is no window manager; just the alert
// is left out then. The one code picked out below leads to the lobby, while other errors show
// their own message and leave the player in the game.
void JackAdventureServerPlayer::PlayError(const ErrorInfo& error) {
    _running = false;
    _Coroutine = {};
    if (JackAdventureGameProxy::IsExist()) JackAdventureGameProxy::Instance()->RefundStake();
    _APIERROR.Invoke();
    if (!WindowManager::IsExist()) return;
    if (error.Code == "382.001") {
        WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData("ticketGameIsEnd"),
                                         [] { JackAdventureToLobby(); });
    } else {
        WindowManager::Instance()->Alert(error.Message);
    }
}

#ifdef GLIX_TESTER_TOOLS

namespace {

// Reading stops at the first missing or blank field: "3", "", "5" gives {3}. Text that is no
// number or too large becomes 0 and keeps its place, and std::stoi accepts leading digits, so
// "12a" reads as 12.
std::vector<int32_t> JackAdventureModelReadInputs(const std::vector<platform::Ref<platform::InputField>>& inputs,
                                                  const char* note) {
    std::vector<int32_t> out;
    for (const auto& input : inputs) {
        if (!input || input->text().empty()) {
            Debug::Log(note);
            break;
        }
        try {
            out.push_back(std::stoi(input->text()));
        } catch (const std::exception&) {
            out.push_back(0);
        }
    }
    return out;
}

// Splits at commas and writes nothing unless the parts match the fields in number: "1,2,3" fills
// three fields, "1,2" leaves them as they are. Adjacent commas give an empty part, which blanks
// its field.
void JackAdventureModelWriteParts(const std::vector<platform::Ref<platform::InputField>>& inputs,
                                  const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        size_t at = text.find(',', from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    if (parts.size() != inputs.size() || parts.empty()) return;
    for (size_t k = 0; k < parts.size(); ++k)
        if (inputs[k]) inputs[k]->setText(parts[k]);
}

}  // namespace

void JackAdventureServerPlayer::HackerSet() {
    _isHacker = true;
    SetHackerInnerObjText();
    SetHackerOuterIndex();
    SetHackerFgInnerObj();
    SetHackerFgOuterIndex();
    SetHackerSpIndex();
}

// Without any fields the former value stays. With fields whose first is blank the value becomes an
// empty list, which is not the same as the unset state EndHacker leaves.
void JackAdventureServerPlayer::SetHackerInnerObjText() {
    if (!_HackerInnerObjText.empty())
        _innerObj =
            JackAdventureModelReadInputs(_HackerInnerObjText, "[JackAdventure] InnerObj請填滿三個物件！！！！！");
}

// A blank or unreadable field keeps the former index, unlike the list fields, where unreadable
// text becomes 0.
void JackAdventureServerPlayer::SetHackerOuterIndex() {
    if (!_HackerOuterIndexText || _HackerOuterIndexText->text().empty()) return;
    try {
        _outerIndex = std::stoi(_HackerOuterIndexText->text());
    } catch (const std::exception&) {
    }
}

void JackAdventureServerPlayer::SetHackerFgInnerObj() {
    if (!_HackerFgInnerObjText.empty())
        _fgInnerObj =
            JackAdventureModelReadInputs(_HackerFgInnerObjText, "[JackAdventure] FgInnerObj請填滿三個物件！！！！！");
}

void JackAdventureServerPlayer::SetHackerFgOuterIndex() {
    if (!_HackerFgOuterIndexText.empty())
        _fgOuterIndex =
            JackAdventureModelReadInputs(_HackerFgOuterIndexText, "[JackAdventure] FgOuterIndex請填滿！！！！！");
}

void JackAdventureServerPlayer::SetHackerSpIndex() {
    if (!_HackerSpIndexText.empty())
        _spIndex = JackAdventureModelReadInputs(_HackerSpIndexText, "[JackAdventure] SpIndex請填滿！！！！！");
}

// Fills the fields alone; _fgOuterIndex takes the new numbers when SetHackerFgOuterIndex next
// reads them.
void JackAdventureServerPlayer::SetFgOuterIndexArray(const std::string& text) {
    JackAdventureModelWriteParts(_HackerFgOuterIndexText, text);
}

void JackAdventureServerPlayer::SetSpIndexArray(const std::string& text) {
    JackAdventureModelWriteParts(_HackerSpIndexText, text);
}

// The fields show "0" while the value is unset. The next HackerSet reads those zeros back as a
// list, so the two states differ until then.
void JackAdventureServerPlayer::ClearHackerFgOuterIndex() {
    for (auto& input : _HackerFgOuterIndexText)
        if (input) input->setText("0");
    _fgOuterIndex.reset();
}

void JackAdventureServerPlayer::ClearHackerSpIndex() {
    for (auto& input : _HackerSpIndexText)
        if (input) input->setText("0");
    _spIndex.reset();
}

// Unsets the forced values, with -1 as "none" for the single outer index. The fields of
// _fgOuterIndex and _spIndex keep their text here; their own clear methods reset them to "0".
void JackAdventureServerPlayer::EndHacker() {
    _isHacker = false;
    _innerObj.reset();
    _fgInnerObj.reset();
    _fgOuterIndex.reset();
    _spIndex.reset();
    _outerIndex = -1;
    for (auto* group : {&_HackerInnerObjText, &_HackerFgInnerObjText})
        for (auto& input : *group)
            if (input) input->setText("");
    if (_HackerOuterIndexText) _HackerOuterIndexText->setText("");
}

#endif
