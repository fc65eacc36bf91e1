/*
 * Requests the tier activity's data, turns the answers into records and drives the activity's
 * display in the slot scene. Each request runs as a coroutine that waits for the shared requester
 * and hands a good answer to a member function, which stores the record first and then tells the
 * panel or controller to read it. The machine's tier answer has to come first, since its tier id
 * goes into the later requests and its bundle type selects the templates and symbols. The mechanic
 * data of a spin is merged into one lasting record, from which the collect display and the Show
 * methods take their values.
 */
#include "hall/TierSystemProxy.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/MechActivityProxy.h"
#include "hall/SimpleChatProxy.h"
#include "hall/TierPanels.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace {

using platform::Json;

// An object member; null when absent or of another kind.
const Json* TierObject(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it != object.end() && it->is_object() ? &*it : nullptr;
}

const Json* TierArray(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? &*it : nullptr;
}

// A member that is present but null counts as absent.
bool TierHas(const Json& object, const char* key) {
    return object.is_object() && object.contains(key) && !object[key].is_null();
}

// When the reader yields no value the fallback is used, which is 0, false or an empty string
// unless the caller passes another. One bad member therefore does not spoil the rest of a record.
template <class T>
T TierRead(const Json& object, const char* key, T fallback = T{}) {
    return AnswerValue::Read<T>(object, key).value_or(fallback);
}

// Never returns null: an absent reward becomes an empty reward object, so the panels can pass it
// on without a check.
CollectRewardDataRef TierReward(const Json* object) {
    return object ? std::make_shared<CollectRewardData>(*object) : std::make_shared<CollectRewardData>();
}

// The room is sent as text made from the player's bet level, and as "0" without a PlayerProxy.
std::string TierRoom() {
    return std::to_string(PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0);
}

int32_t TierMachineNumber() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().Number : 0;
}

std::string TierGameId() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().GameId : std::string();
}

}  // namespace

// The thresholds must be in ascending order, because the first one above the count is taken as the
// next. With thresholds 5, 10, 20, 30 and a count of 10 the states become 0, 0, 1, 2: a threshold
// equal to the count is already reached.
void AssignBonusStates(std::vector<BonusList>& bonuses, int32_t objCount) {
    bool next = false;
    for (BonusList& bonus : bonuses) {
        if (bonus.Tier <= objCount) {
            bonus.State = 0;
        } else {
            bonus.State = next ? 2 : 1;
            next = true;
        }
    }
}

// ---- TierSystemProxy: requests ----

void TierSystemProxy::Send(const char* path, const char* verb, const Json& body, const Json& query, Step step) {
    StartCoroutine(SendWhenFree(path, verb, body, query, step));
}

// A request asked for while the requester carries another (it sends one at a time: a panel's refresh after
// a collect, then a tap on the continuation) waits for it, up to kTierBusyWaitSeconds, instead of being
// dropped.
platform::Routine TierSystemProxy::SendWhenFree(std::string path, std::string verb, Json body, Json query, Step step) {
    // Path, verb and both Json values are taken by value, since the coroutine can still be waiting
    // after the caller's locals and temporaries are gone. References would dangle after the first
    // suspension.
    float waited = 0;
    while (_RpcRequester && _RpcRequester->WouldDropRequest() && waited < kTierBusyWaitSeconds) {
        co_await platform::NextFrame{};
        // Unscaled time lets the limit run out even when the game's time scale is 0.
        waited += platform::Time::unscaledDeltaTime();
    }
    // This point is also reached when the wait ran out with the requester still busy; a refusal is
    // then logged and the step is not called.
    auto exchange = RpcExchange::Send(_RpcRequester.get(), path.c_str(), verb.c_str(), body, query);
    if (exchange->end == RpcExchange::End::Refused) {
        Debug::LogError("[TierSystemProxy] " + path + " could not be sent");
        co_return;
    }
    co_await exchange->Ended();
    // errors are the request layer's; no field changes and no panel opens
    if (exchange->end == RpcExchange::End::Answer) (this->*step)(exchange->answer);
}

void TierSystemProxy::GetSlotMachineTierInfo() {
    _OnGetSlotMachineTierInfo.Invoke();
    Json query = Json::object();
    query["gameId"] = TierGameId();
    query["room"] = TierRoom();
    query["slotMacNumber"] = TierMachineNumber();
    Send(kTierInfoPath, "GET", Json::object(), query, &TierSystemProxy::OnSlotMachineTierInfo);
}

// The tier id comes from the last machine answer, so before GetSlotMachineTierInfo has been
// answered it is empty. The game id is that of the running game if there is one, else that of the
// player's machine entry.
void TierSystemProxy::GetMainTierInfo() {
    Json body = Json::object();
    body["tierId"] = _slotMacTierInfo.tierData.Id;
    body["gameId"] = GameProxy::IsExist() ? GameProxy::Instance()->GameId() : TierGameId();
    body["room"] = TierRoom();
    body["slotMacNumber"] = TierMachineNumber();
    Send(kInfoPath, "POST", body, Json::object(), &TierSystemProxy::OnMainTierInfo);
}

void TierSystemProxy::GetTierRank() {
    Send(kRankPath, "POST", {{"tierId", _slotMacTierInfo.tierData.Id}}, Json::object(), &TierSystemProxy::OnTierRank);
}

void TierSystemProxy::GetTierCollect() {
    Json body = {{"tierId", _slotMacTierInfo.tierData.Id}, {"room", TierRoom()}, {"gameId", TierGameId()}};
    Send(kCollectPath, "POST", body, Json::object(), &TierSystemProxy::OnTierCollect);
}

void TierSystemProxy::TierContinue() {
    Json body = {{"tierId", _slotMacTierInfo.tierData.Id}, {"room", TierRoom()}};
    Send(kContinuePath, "POST", body, Json::object(), &TierSystemProxy::OnTierContinue);
}

// ---- TierSystemProxy: answers ----

SimpleChatMachineData TierSystemProxy::CreatePlayerList(const Json& entry) {
    SimpleChatMachineData machine;
    machine.slotMacId = TierRead<std::string>(entry, "slotMacId");
    if (const Json* player = TierObject(entry, "player")) {
        machine.simpleChatPlayerData.uid = TierRead<std::string>(*player, "uid");
        machine.simpleChatPlayerData.nickname = TierRead<std::string>(*player, "nickname");
        machine.simpleChatPlayerData.avatar = TierRead<std::string>(*player, "avatar");
    }
    return machine;
}

// Stores the machine's state, then spawns templates and patches symbols, then refreshes the view,
// and reports to the activity hub last. TierSlotMacController::StartRoutine waits for that report,
// so by the time it shows the view the record is complete and the bundle pool has been handled.
void TierSystemProxy::OnSlotMachineTierInfo(const Json& answer) {
    const Json* data = TierObject(answer, "tierData");
    // an answer whose tier data is of the wrong shape keeps what is shown
    if (!data) {
        Debug::LogError("[TierSystemProxy] a tier answer without its tier data object is ignored");
        return;
    }
    // Starting from an empty record makes members missing from this answer fall back to their
    // defaults, and keeps the player list from growing with each reload.
    _slotMacTierInfo = {};
    _slotMacTierInfo.TopicId = TierRead<std::string>(answer, "topicId");
    TierData& tier = _slotMacTierInfo.tierData;
    tier.Status = TierRead<bool>(*data, "status");
    tier.Finish = TierRead<bool>(*data, "finish");
    tier.Id = TierRead<std::string>(*data, "id");
    tier.Type = TierRead<std::string>(*data, "bundleType");
    tier.Score = TierRead<double>(*data, "score");
    tier.Multi = TierRead<int32_t>(*data, "multi");
    tier.Remaining = TierRead<double>(*data, "remaining");
    tier.TierCount = TierRead<int32_t>(*data, "tierCount");
    _slotMacTierInfo.OpenBet = TierRead<int64_t>(answer, "openBet");
    if (const Json* list = TierArray(answer, "playerList"))
        for (const Json& entry : *list) _slotMacTierInfo.PlayerLists.push_back(CreatePlayerList(entry));
    // The chat is set up from the first usable answer only; later reloads of the tier state leave
    // it alone.
    if (!_init) {
        _init = true;
        if (SimpleChatProxy::IsExist()) SimpleChatProxy::Instance()->InitialSimpleChat(answer);
    }
    if (TierBundlePool::IsExist()) {
        TierBundlePool::Instance()->SetBundlePool(tier.Type);
        TierBundlePool::Instance()->SetSlotsMachineParameter(tier.Type);
    }
    _OnTierStatus.Invoke(tier.Status);
    if (TierSlotMacController::IsExist()) TierSlotMacController::Instance()->ShowSlotTierUI();
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->ApiTierReceiveFinish();
}

// The record is built in a local and moved into place when complete, so an answer that is not an
// object leaves the last one standing. The panel is called after the move because it copies the
// stored record.
void TierSystemProxy::OnMainTierInfo(const Json& answer) {
    if (!answer.is_object()) return;
    TierInfo info;
    info.ObjCount = TierRead<int32_t>(answer, "objCount");
    info.Score = TierRead<double>(answer, "score");
    info.Multi = TierRead<int32_t>(answer, "multi");
    info.NextTier = TierRead<int32_t>(answer, "nextTier");
    info.NextBonus = TierReward(TierObject(answer, "nextBonus"));
    if (const Json* list = TierArray(answer, "bonusList"))
        for (const Json& entry : *list) {
            BonusList bonus;
            bonus.Tier = TierRead<int32_t>(entry, "tier");
            bonus.Reward = TierReward(TierObject(entry, "reward"));
            info.BonusLists.push_back(std::move(bonus));
        }
    // Needs the full list and the object count, both read above; until this call each State holds
    // its default 0, which would show every threshold as reached.
    AssignBonusStates(info.BonusLists, info.ObjCount);
    // the player's rank and the continuation the panel shows and prices
    info.Rank = TierRead<int32_t>(answer, "rank");
    if (const Json* more = TierObject(answer, "continue")) {
        info.Continue.Status = TierRead<bool>(*more, "status");
        info.Continue.Limit = TierRead<int32_t>(*more, "limit");
        info.Continue.Use = TierRead<int32_t>(*more, "use");
        info.Continue.Type = TierRead<std::string>(*more, "type");
        info.Continue.Value = TierRead<int64_t>(*more, "value");
    }
    info.Finish = TierRead<bool>(answer, "finish");
    _tierInfo = std::move(info);
    if (TierMainPanelController::IsExist()) TierMainPanelController::Instance()->ShowMainTierInfo();
}

void TierSystemProxy::OnTierRank(const Json& answer) {
    // Cleared before the answer is examined: an answer without a "data" array leaves an empty
    // list, and the panel is then told that there are 0 rows instead of showing old ones.
    _tierRanks.clear();
    if (const Json* list = TierArray(answer, "data"))
        for (const Json& entry : *list) {
            TierRank rank;
            rank.Rank = TierRead<int32_t>(entry, "rank");
            rank.Uid = TierRead<std::string>(entry, "uid");
            rank.NickName = TierRead<std::string>(entry, "nickname");
            rank.Tier = TierRead<int32_t>(entry, "tier");
            rank.Time = TierRead<std::string>(entry, "time");
            rank.Avatar = TierRead<std::string>(entry, "avatar");
            _tierRanks.push_back(std::move(rank));
        }
    if (TierMainPanelController::IsExist()) TierMainPanelController::Instance()->ShowRankList();
}

// Updates the player's balances before the result panel opens. A balance is set only if the answer
// holds a readable value, so a missing "gold" leaves the player's gold as it was, while the same
// gap in the result record reads as 0. The "diamond" value is what PlayerProxy keeps as Ticket.
void TierSystemProxy::OnTierCollect(const Json& answer) {
    _tierCollect = {};
    if (const Json* player = TierObject(answer, "playerInfo"); player && PlayerProxy::IsExist()) {
        if (auto gold = AnswerValue::Read<double>(*player, "gold")) PlayerProxy::Instance()->Gold(*gold);
        if (auto diamond = AnswerValue::Read<double>(*player, "diamond")) PlayerProxy::Instance()->Ticket(*diamond);
        _tierCollect.PlayerGold = TierRead<double>(*player, "gold");
        _tierCollect.PlayerTicket = TierRead<double>(*player, "diamond");
    }
    if (const Json* collect = TierObject(answer, "collectInfo")) {
        _tierCollect.Score = TierRead<double>(*collect, "score");
        _tierCollect.Multi = TierRead<int32_t>(*collect, "multi");
        _tierCollect.TotalScore = TierRead<double>(*collect, "totalScore");
        _tierCollect.CollectionNumber = TierRead<int32_t>(*collect, "collectionNumber");
    }
    if (TierMainPanelController::IsExist()) TierMainPanelController::Instance()->ShowCollectPanel();
}

void TierSystemProxy::OnTierContinue(const Json& answer) {
    // As with a collect, a currency missing from the answer keeps its balance and is not set to 0.
    if (const Json* player = TierObject(answer, "playerInfo"); player && PlayerProxy::IsExist()) {
        if (auto gold = AnswerValue::Read<double>(*player, "gold")) PlayerProxy::Instance()->Gold(*gold);
        if (auto diamond = AnswerValue::Read<double>(*player, "diamond")) PlayerProxy::Instance()->Ticket(*diamond);
    }
    if (TierMainPanelController::IsExist()) TierMainPanelController::Instance()->ShowContinuePanel();
}

// Merges one spin's mechanic data into the lasting record. The raw value goes to the listeners
// first, even when it is null or no object; the record then changes only for an object. Type, the
// score block and MechGetObj keep their former values when their members are absent, but inside a
// score block that is present a missing number becomes 0.
void TierSystemProxy::SetGameMechInfo(const Json& mechInfo) {
    _OnGameMechInfo.Invoke(mechInfo);
    if (!mechInfo.is_object()) return;
    TierGameMechInfo& info = _tierGameMechInfo;
    info.Type = TierRead<std::string>(mechInfo, "type", info.Type);
    if (const Json* score = TierObject(mechInfo, "mechScore")) {
        info.mechScore.ObjScore = TierRead<double>(*score, "objScore");
        info.mechScore.Score = TierRead<double>(*score, "score");
        info.mechScore.TotalScore = TierRead<double>(*score, "totalScore");
        info.Multi = TierRead<int32_t>(*score, "multi");
        info.TierCount = TierRead<int32_t>(*score, "objCount");
    }
    // Reset for each object, as MechShow tells whether this very spin reached a reward. After a
    // spin with "mechShow" and then one without, Reward still holds the old reward but MechShow is
    // false, and ShowReward stops there.
    info.MechShow = false;
    if (const Json* show = TierObject(mechInfo, "mechShow")) {
        info.MechShow = true;
        // a reward of the wrong shape keeps the last one
        if (const Json* reward = TierObject(*show, "reward")) info.Reward = TierReward(reward);
        info.ShowType = TierRead<std::string>(*show, "type");
        info.RewardTierCount = TierRead<int32_t>(*show, "tierCount");
        info.IsPremium = TierRead<bool>(*show, "isPremium");
        info.PremiumEx = TierRead<int64_t>(*show, "premiumEx");
    }
    if (TierHas(mechInfo, "mechGetObj")) info.MechGetObj = TierRead<bool>(mechInfo, "mechGetObj");
}

// Ends the activity through the hub, which reloads the scene with the hint key for its current
// bundle type; without a parameter table the key is empty.
void TierSystemProxy::TierEnd() {
    if (!MechActivityProxy::IsExist()) return;
    MechActivityProxy* hub = MechActivityProxy::Instance();
    const std::string key = _tierParameter ? _tierParameter->GetTeamInfoEndHint(hub->currentBundleType()) : "";
    hub->ReloadScene(key);
}

// ---- TierBundlePool ----

std::vector<ReelAttachData> TierBundlePool::GetReelAttachData(const std::string& type) const {
    const ActivityBundleReelData* row = FindActivityBundle(_tierBundleReelData, type);
    return row ? row->ReelAttachDatas : std::vector<ReelAttachData>{};
}

// Called with every machine answer, and the event is raised each time, but isInitial limits the
// spawning to one time. Without that flag each reload of the tier state would put another set of
// templates under the roots.
void TierBundlePool::SetBundlePool(const std::string& type) {
    _OnSetBundlePool.Invoke(type);
    // A call before the activity's type is known names no views: it does not use up the one spawning.
    if (isInitial || !_prefabObjectPool || type.empty()) return;
    isInitial = true;
    const TeamInfoParameter* table = TierSystemProxy::IsExist() ? TierSystemProxy::Instance()->Parameter() : nullptr;
    const TeamInfoParameterData* row = table ? table->GetTeamInfoParameterData(type) : nullptr;
    if (!row) {
        Debug::LogError("[Log] TierBundlePool Error tierTypeName = " + type);
        return;
    }
    SpawnActivityTemplates(*_prefabObjectPool, *row, _lobbyEntranceRoot.get(), _slotGameGroupRoot.get(),
                           _machineListRoot.get(), _mainPanelRoot.get(), _controlBetLimitRoot.get());
}

void TierBundlePool::SetSlotsMachineParameter(const std::string& type) {
    const std::vector<ReelAttachData> objects = GetReelAttachData(type);
    if (objects.empty()) return;  // an unknown type adds no symbols
    // _ranks is rebuilt only after the patch has been applied, so it keeps listing the ranks of
    // the objects from the last successful patch.
    if (!_patch.Apply(objects)) return;
    _ranks.clear();
    for (const ReelAttachData& object : objects) _ranks.push_back(object.Rank);
}

void TierBundlePool::OnDestroy() {
    // The patch changes the machine's symbol table, which this pool does not own, so it is undone
    // before the pool goes.
    _patch.Restore();
    MonoSingleton::OnDestroy();
}

// ---- TierSlotMacController ----

void TierSlotMacController::Start() {
    StartCoroutine(StartRoutine());
}

platform::Routine TierSlotMacController::StartRoutine() {
    // The hub is looked up again at each poll because it can disappear during the wait. Its
    // absence ends the wait as well, and the next line then shows nothing.
    co_await platform::WaitUntil{
        [] { return !MechActivityProxy::IsExist() || MechActivityProxy::Instance()->IsTierApiReceiveFinish(); }};
    if (MechActivityProxy::IsExist()) ShowSlotTierUI();
}

// Takes a snapshot of the machine's state and the parameter table, which OpenBetStatusCheck and
// PlayGetObj use later, and raises the view's events between _OnStart and _OnEnd. It runs after
// each machine answer and once from StartRoutine. For the count-down, a remaining time of -5
// becomes 0 and one of 3000000000 becomes 2147483647.
void TierSlotMacController::ShowSlotTierUI() {
    if (!TierSystemProxy::IsExist()) return;
    TierSystemProxy* proxy = TierSystemProxy::Instance();
    _slotMacTierInfo = proxy->GetSlotMacTierInfoData();
    _parameter = proxy->_tierParameter;
    const TierData& tier = _slotMacTierInfo.tierData;
    _OnStart.Invoke();
    _OnStatus.Invoke(tier.Status);
    _OnFinish.Invoke(tier.Finish);
    _OnOpenBet.Invoke(static_cast<double>(_slotMacTierInfo.OpenBet));
    _OnMulti.Invoke(tier.Multi);
    // the count-down's seconds in 32 bits: more stand at the largest, and a number beyond 64 bits (1e300)
    // keeps the count held
    if (const std::optional<int64_t> left = AnswerValue::Whole(std::max(0.0, tier.Remaining)))
        _remainingTime = AnswerValue::Fit<int32_t>(std::min<int64_t>(*left, INT32_MAX)).value_or(INT32_MAX);
    _OnRemaining.Invoke(tier.Remaining);
    _OnCurrentTierCount.Invoke(tier.TierCount);
    _OnPlayerList.Invoke(_slotMacTierInfo.PlayerLists);
    RouteActivityAudio(*sceneObject(), _AudioSourceDatas);
    _OnEnd.Invoke();
    OpenBetStatusCheck();
}

void TierSlotMacController::OpenBetStatusCheck() {
    _OnOpenBetStatusCheck.Invoke();
    const double bet = PlayerProxy::IsExist() ? PlayerProxy::Instance()->CurrentBet() : 0.0;
    // True means that the bet is too low for the activity. With an opening bet of 500, a bet of
    // 100 gives true and 500 gives false; an opening bet of 0 gives false for every bet from 0 up.
    _OnOpenBetStatus.Invoke(bet < static_cast<double>(_slotMacTierInfo.OpenBet));
}

void TierSlotMacController::OpenMainPanel() {
    if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->GetMainTierInfo();
}

void TierSlotMacController::GetSlotMacInfo() {
    if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->GetSlotMachineTierInfo();
}

// Shows the objects collected by a spin: one effect per listed cell, chosen by the cell's
// attachment rank, with the object's score on its label. SetGameMechInfo must have taken in the
// spin before this call, as the score is copied from the proxy's record. ShowSlotTierUI must have
// run too, since without its parameter table no rank has an effect.
void TierSlotMacController::PlayGetObj(const SlotModule::SlotModule_SlotsResponse& response,
                                       const std::vector<int32_t>& cellIndices) {
    const int32_t count = static_cast<int32_t>(cellIndices.size());
    // While an earlier display still runs in skip mode, the count is sent before the repeat event
    // and no new start is announced. A fresh display announces its start first and then sends the
    // count.
    if (isSkipProcess && _showing) {
        _OnGetCount.Invoke(count);
        _OnRepeatShowMechInfo.Invoke();
    } else {
        _OnStartShowMechInfo.Invoke();
        _OnGetCount.Invoke(count);
    }
    _waitGetObj = true;
    if (TierSystemProxy::IsExist()) _tierGameMechInfo = TierSystemProxy::Instance()->GetGameMechInfo();
    const auto& window = response.WindowSymbolAndAttachementRanks;
    std::vector<SlotGameRankData> rows;
    if (_parameter) rows = _parameter->GetSlotGameRankData(_slotMacTierInfo.tierData.Type);
    const auto symbols = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                 : std::vector<SlotModule_Symbol*>{};
    platform::Transform* root = TierSystemProxy::IsExist() ? TierSystemProxy::Instance()->EffectRoot() : nullptr;
    // a new display waits for its own effects: the flag is shared with their stop listeners only
    auto stopped = std::make_shared<bool>(false);
    int32_t played = 0;
    for (int32_t cell : cellIndices) {
        // Cells outside the window are passed over, and so are cells whose rank has no row; the
        // other cells still get their effects.
        if (cell < 0 || static_cast<size_t>(cell) >= window.size()) continue;
        const auto rank = window[static_cast<size_t>(cell)].AttachementRank;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const SlotGameRankData& r) { return r.Rank == rank; });
        if (row == rows.end() || !_prefabObjectPool) continue;
        // at the cell's anchor of the attachment layer (under the layer), else at the window's symbol
        platform::SceneObject* clone = nullptr;
        if (platform::Transform* anchor = WindowCellAnchor(cell)) {
            clone = _prefabObjectPool->GetGameObject(row->SuccessGetEffectName, anchor, anchor->parent());
        } else if (static_cast<size_t>(cell) < symbols.size() && symbols[static_cast<size_t>(cell)]) {
            clone = _prefabObjectPool->GetGameObject(row->SuccessGetEffectName,
                                                     symbols[static_cast<size_t>(cell)]->transform(), root);
        }
        if (!clone) continue;
        // The label is written before the clone is activated, so the template's own text does not
        // appear first. A score that yields no whole number is shown as 0.
        if (auto* label = clone->GetComponentInChildren<platform::Text>(true))
            label->setText(std::to_string(AnswerValue::Whole(_tierGameMechInfo.mechScore.ObjScore).value_or(0)));
        clone->SetActive(true);
        Effect* effect = clone->GetComponent<Effect>();
        if (!effect) {
            // a template without an effect has nothing to wait for: it goes back at once
            PrefabPool::Despawn(clone, 0);
            continue;
        }
        // The listener is attached before Play, so a stop that comes at once is not missed.
        effect->OnStop().AddListener([stopped] { *stopped = true; });
        effect->Play();
        ++played;
    }
    // With no effect playing nothing would ever set the flag, and the routine would wait forever;
    // a null pointer makes it skip the wait.
    StartCoroutine(GetObjRoutine(played > 0 ? stopped : nullptr));
}

platform::Routine TierSlotMacController::GetObjRoutine(std::shared_ptr<bool> stopped) {
    // PlayGetObj reads this flag to tell a repeat from a fresh display, so it covers exactly the
    // wait and is cleared before the end event. A listener that starts the next display from that
    // event gets a fresh one.
    _showing = true;
    // the first effect that stops ends the wait; without any the display ends at once
    if (stopped) co_await platform::WaitUntil{[stopped] { return *stopped; }};
    _showing = false;
    _OnEndShowMechInfo.Invoke();
}

// This and the Show methods below read the proxy's record at the moment of the call, not the copy
// taken by PlayGetObj, so each event carries the values of the latest spin data.
void TierSlotMacController::ShowType() {
    if (TierSystemProxy::IsExist()) _OnShowType.Invoke(TierSystemProxy::Instance()->GetGameMechInfo().ShowType);
}
void TierSlotMacController::ShowObjScore() {
    if (TierSystemProxy::IsExist())
        _OnObjScore.Invoke(TierSystemProxy::Instance()->GetGameMechInfo().mechScore.ObjScore);
}
void TierSlotMacController::ShowScore() {
    if (TierSystemProxy::IsExist()) _OnScore.Invoke(TierSystemProxy::Instance()->GetGameMechInfo().mechScore.Score);
}
void TierSlotMacController::ShowTotalScore() {
    if (TierSystemProxy::IsExist())
        _OnTotalScore.Invoke(TierSystemProxy::Instance()->GetGameMechInfo().mechScore.TotalScore);
}
void TierSlotMacController::ShowMechInfoMulti() {
    if (TierSystemProxy::IsExist()) _OnMechInfoMulti.Invoke(TierSystemProxy::Instance()->GetGameMechInfo().Multi);
}
void TierSlotMacController::ShowTierCount() {
    if (TierSystemProxy::IsExist()) _OnTierCount.Invoke(TierSystemProxy::Instance()->GetGameMechInfo().TierCount);
}

void TierSlotMacController::ShowReward() {
    if (!TierSystemProxy::IsExist()) return;
    const TierGameMechInfo& info = TierSystemProxy::Instance()->GetGameMechInfo();
    // The record keeps the reward of an earlier spin, so MechShow has to be checked before it is
    // shown.
    if (!info.MechShow) return;
    BonusList bonus;
    bonus.Tier = info.RewardTierCount;
    bonus.Reward = info.Reward ? info.Reward : std::make_shared<CollectRewardData>();
    _OnReward.Invoke(bonus);
    // Premium is only ever switched on here: a reward without it leaves the player's premium state
    // and its expiry untouched.
    if (info.IsPremium && PlayerProxy::IsExist()) {
        PlayerProxy::Instance()->Premium(true);
        PlayerProxy::Instance()->PremiumExpire(info.PremiumEx);
    }
}

void TierSlotMacController::TierEnd() {
    if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->TierEnd();
}
