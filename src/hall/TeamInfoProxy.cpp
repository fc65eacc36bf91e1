/*
 * Keeps the record of the running team activity, spawns its views and runs the group view.
 * InitialTeamGroup lets the bundle pool spawn the templates for the team type, then asks the group
 * view to fetch the group; OnTeamInfoAnswer writes the answer back into TeamInfoProxy, fills the
 * seats and updates what depends on type and bet. The team type is the key to the parameter table
 * and the reel objects, so it has to be set before either is searched.
 */
#include "hall/TeamInfoProxy.h"

#include <algorithm>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/MechActivityProxy.h"
#include "hall/SimpleChatProxy.h"
#include "hall/TeamInfoItems.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace {

// Treats a missing member and a null one alike. The pointer leads into the object passed in, so it
// is valid only as long as that object.
const platform::Json* TeamInfoMember(const platform::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Accepts text or an integer; other kinds, such as a bool or a fraction, give an empty text, which
// for a type or id SetTeamInfoData takes as not given.
std::string TeamInfoText(const platform::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return AnswerValueNumberText(value);
    return "";
}

}  // namespace

// ---- TeamInfoProxy ----

void TeamInfoProxy::Awake() {
    MonoSingleton::Awake();
    PlayerPrefsUtility::LoadDataOverwrite(_TeamInfoData, kRecordName);
}

void TeamInfoProxy::OnDestroy() {
    PlayerPrefsUtility::SaveData(_TeamInfoData, kRecordName);
    MonoSingleton::OnDestroy();
}

void TeamInfoProxy::TeamId(const std::string& value) {
    _TeamInfoData.teamId = value;
    _OnTeamIdEvent.Invoke(value);
}

void TeamInfoProxy::TeamTopicId(const std::string& value) {
    _TeamInfoData.teamTopicId = value;
    _OnTeamTopicIdEvent.Invoke(value);
}

void TeamInfoProxy::TeamType(const std::string& value) {
    _TeamInfoData.teamType = value;
    _OnTeamTypeEvent.Invoke(value);
}

// A value below 1 while the activity is marked as running ends it at once, so teamStatus and the
// type must be up to date before this is called.
void TeamInfoProxy::TeamRemaining(int64_t value) {
    _TeamInfoData.teamRemaining = value;
    if (value < 1 && _TeamInfoData.teamStatus) TeamInfoEnd();
}

void TeamInfoProxy::SetTeamInfoData(const platform::Json& mechInfo) {
    _OnTeamInfoData.Invoke(mechInfo);
    TeamInfoData record;
    if (const platform::Json* type = TeamInfoMember(mechInfo, "type"))
        record.teamStatus = TeamInfoText(*type) == "team";
    if (const platform::Json* bundle = TeamInfoMember(mechInfo, "bundleType")) {
        record.teamType = TeamInfoText(*bundle);
        // A bundle type marks the activity as running by itself, whatever "type" says.
        record.teamStatus = true;
    }
    if (const platform::Json* id = TeamInfoMember(mechInfo, "id")) record.teamId = TeamInfoText(*id);
    // Three is taken off the answer's value and the result kept at 0 or above: 100 is stored as
    // 97, while 2 gives -1 and is stored as 0, which counts as ended in TeamRemaining.
    if (mechInfo.is_object())
        if (auto remaining = AnswerValue::Read<int64_t>(mechInfo, "remaining"))
            record.teamRemaining = std::max<int64_t>(0, *remaining - 3);
    SetTeamInfoData(record);
}

// The status goes first and the time after the type, because TeamRemaining reads the status and
// may call TeamInfoEnd, which looks its message up by type. An empty type or id keeps the stored
// one, so an answer that leaves them out does not erase them.
void TeamInfoProxy::SetTeamInfoData(const TeamInfoData& record) {
    _TeamInfoData.teamStatus = record.teamStatus;
    if (!record.teamType.empty()) TeamType(record.teamType);
    if (!record.teamId.empty()) TeamId(record.teamId);
    TeamRemaining(record.teamRemaining);
    _OnTeamRemainingEvent.Invoke(_TeamInfoData.teamRemaining);
}

void TeamInfoProxy::SetTeamInfoDataByNull() {
    _OnTeamInfoDataByNull.Invoke();
    // A copy is passed because the called overload writes _TeamInfoData while it reads its
    // argument.
    const TeamInfoData stored = _TeamInfoData;
    SetTeamInfoData(stored);
}

void TeamInfoProxy::InitialTeamGroup() {
    _OnInitialTeamGroup.Invoke();
    // The pool comes first: it spawns the templates, the group view's among them, and the view is
    // looked up only after that.
    if (TeamInfoBundlePool::IsExist()) {
        TeamInfoBundlePool::Instance()->SetBundlePool(TeamType());
        TeamInfoBundlePool::Instance()->SetSlotsMachineParameter(TeamType());
    }
    _OnTeamStatusTrueEvent.Invoke();
    if (TeamInfoSlotGameGroupUI::IsExist()) {
        TeamInfoSlotGameGroupUI::Instance()->ShowTeamInfoUI();
        TeamInfoSlotGameGroupUI::Instance()->SetSelfSlotGameRankData();
    }
}

void TeamInfoProxy::TeamInfoEnd() {
    if (!MechActivityProxy::IsExist()) return;
    const std::string key = _TeamInfoParameter ? _TeamInfoParameter->GetTeamInfoEndHint(TeamType()) : std::string();
    MechActivityProxy::Instance()->ReloadScene(key);
}

void TeamInfoProxy::ClearTeamInfo() {
    // The status is dropped first and the time is written to the field directly, so clearing
    // cannot trigger TeamInfoEnd.
    _TeamInfoData.teamStatus = false;
    TeamType("");
    TeamId("");
    TeamTopicId("");
    _TeamInfoData.teamRemaining = 0;
}

void TeamInfoProxy::DynamicDownload() {
    _OnDynamicDownload.Invoke(testDownloadType == 0 ? "TeamInfoPool_Lobby" : "TeamInfoPool_Lobby2");
}

// ---- TeamInfoBundlePool ----

std::vector<ReelAttachData> TeamInfoBundlePool::GetReelAttachData(const std::string& type) const {
    const ActivityBundleReelData* row = GetTeamInfoBundleData(type);
    return row ? row->ReelAttachDatas : std::vector<ReelAttachData>{};
}

void TeamInfoBundlePool::SetBundlePool(const std::string& teamType) {
    _OnSetBundlePool.Invoke(teamType);
    // A call before the activity's type is known names no views: it does not use up the one spawning.
    if (isInitial || teamType.empty()) return;
    // Set before the checks below, so the first call with a type uses up the spawning even if the
    // pool or the type's row is missing.
    isInitial = true;
    if (!_PrefabObjectPool) return;
    const TeamInfoParameter* table = TeamInfoProxy::IsExist() ? TeamInfoProxy::Instance()->Parameter() : nullptr;
    const TeamInfoParameterData* row = table ? table->GetTeamInfoParameterData(teamType) : nullptr;
    if (!row) {
        Debug::LogError("[Log] TeamInfoBundlePool Error tierTypeName = " + teamType);
        return;
    }
    SpawnActivityTemplates(*_PrefabObjectPool, *row, _LobbyEntranceRoot.get(), _SlotGameGroupRoot.get(),
                           _MachineListRoot.get(), _MainPanelRoot.get(), _ControlBetLimitRoot.get());
}

void TeamInfoBundlePool::SetSlotsMachineParameter(const std::string& teamType) {
    _patch.Apply(GetReelAttachData(teamType));
}

void TeamInfoBundlePool::OnDestroy() {
    _patch.Restore();
    MonoSingleton::OnDestroy();
}

// ---- TeamInfoSlotGameGroupUI ----

void TeamInfoSlotGameGroupUI::Start() {
    StartCoroutine(StartRoutine());
}

platform::Routine TeamInfoSlotGameGroupUI::StartRoutine() {
    // the view asks by itself once it is there (an activity set up before it asks again then)
    ShowTeamInfoUI();
    SetSelfSlotGameRankData();
    co_await platform::NextFrame{};
}

// Maps a machine number, counted from 1, to a seat counted from 0 within a group of _IslandCount
// machines. With 4 per group, machine 7 gives 6 % 4 = 2. Number 0 gives -1 % 4 = -1 in C++, which
// is lifted to 3 so that the result stays within 0 to _IslandCount - 1. A count below 1 returns 0
// and avoids a division by zero.
int32_t TeamInfoSlotGameGroupUI::SeatPosition() const {
    const int32_t number = PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().Number : 0;
    if (_IslandCount < 1) return 0;
    const int32_t position = (number - 1) % _IslandCount;
    return position < 0 ? position + _IslandCount : position;
}

void TeamInfoSlotGameGroupUI::Overlay(bool show) {
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(show);
}

void TeamInfoSlotGameGroupUI::StopRoutine() {
    if (_routine.isRunning()) {
        Overlay(false);
        StopCoroutine(_routine);
    }
    _routine = {};
}

// A repeated call drops the wait for the earlier answer, so only the newest request's answer is
// used.
void TeamInfoSlotGameGroupUI::ShowTeamInfoUI() {
    _ShowTeamInfoUIEvent.Invoke();
    RecombineAudioMixer();
    StopRoutine();
    _routine = StartCoroutine(TeamInfoRoutine());
}

void TeamInfoSlotGameGroupUI::CloseTeamInfoUI() {
    StopRoutine();
    _CloseTeamInfoUIEvent.Invoke();
}

platform::Routine TeamInfoSlotGameGroupUI::TeamInfoRoutine() {
    if (!PlayerProxy::IsExist()) co_return;
    // This reference is last used before the first co_await; after a suspension the player may
    // have changed or gone.
    const auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    platform::Json query = platform::Json::object();
    query["gameId"] = machine.GameId;
    query["room"] = std::to_string(machine.Room);
    query["slotMacNumber"] = machine.Number;
    Overlay(true);
    // A group request asked for while the requester still carries the one it replaces (the view asks at
    // its creation, and again when the scene's start sets the team up) waits for it instead of being
    // dropped: the stopped routine's answer is not read, so without this one no answer would be.
    float waited = 0;
    // The wait counts unscaled time, so a paused or slowed game does not stretch it; after
    // kBusyWaitSeconds the request is sent anyway.
    while (_RpcRequester && _RpcRequester->WouldDropRequest() && waited < kBusyWaitSeconds) {
        co_await platform::NextFrame{};
        waited += platform::Time::unscaledDeltaTime();
    }
    auto exchange = RpcExchange::Send(_RpcRequester.get(), kTeamInfoPath, "GET", platform::Json::object(), query);
    co_await exchange->Ended();
    if (exchange->end == RpcExchange::End::Answer) {
        OnTeamInfoAnswer(exchange->answer);
    } else if (exchange->end == RpcExchange::End::Error && WindowManager::IsExist()) {
        WindowManager::Instance()->Alert(exchange->error.Message);
    }
    Overlay(false);
}

// Order matters here. The team data goes first since it may change the type, on which the seat's
// rank entry depends; openBet precedes CheckSubBetInfo, which compares against it;
// ApiTeamReceiveFinish comes last, when the answer has been stored. An answer that is no object
// changes nothing and does not reach that call.
void TeamInfoSlotGameGroupUI::OnTeamInfoAnswer(const platform::Json& answer) {
    if (!answer.is_object()) return;
    TeamInfoProxy* team = TeamInfoProxy::IsExist() ? TeamInfoProxy::Instance() : nullptr;
    bool running = true;
    if (const platform::Json* data = TeamInfoMember(answer, "teamData")) {
        if (team) team->SetTeamInfoData(data->is_object() ? *data : platform::Json());
        // The status is read only beside team data; when it is absent the activity counts as
        // running.
        running = AnswerValue::Read<bool>(answer, "status").value_or(true);
    } else if (team) {
        team->SetTeamInfoData(platform::Json::object());
    }
    if (SimpleChatProxy::IsExist()) SimpleChatProxy::Instance()->InitialSimpleChat(answer);
    // a list longer than the view's seats fills the seats there are
    if (const platform::Json* list = TeamInfoMember(answer, "playerList"); list && list->is_array()) {
        const size_t count = std::min(list->size(), _TeamInfoSeats.size());
        for (size_t i = 0; i < count; ++i)
            if (_TeamInfoSeats[i])
                _TeamInfoSeats[i]->_slotMacId = AnswerValue::Read<std::string>((*list)[i], "slotMacId").value_or("");
    }
    if (team) team->TeamTopicId(AnswerValue::Read<std::string>(answer, "topicId").value_or(""));
    if (auto bet = AnswerValue::Read<int64_t>(answer, "openBet")) openBet(*bet);
    SetSelfSlotGameRankData();
    if (team) team->CreateBetItem();
    _CountDownTimer.Invoke(team ? team->TeamRemaining() : 0);
    if (!running && team) team->TeamInfoEnd();
    CheckSubBetInfo();
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->ApiTeamReceiveFinish();
}

void TeamInfoSlotGameGroupUI::SetSelfSlotGameRankData() {
    if (!TeamInfoProxy::IsExist() || !TeamInfoProxy::Instance()->Parameter()) return;
    TeamInfoProxy* team = TeamInfoProxy::Instance();
    _selfSlotGameRankData = team->Parameter()->GetSelfSlotGameRankData(team->TeamType(), SeatPosition());
}

void TeamInfoSlotGameGroupUI::CheckSubBetInfo() {
    _OnCheckSubBetInfo.Invoke();
    if (!_OpenBetObject) return;
    const double bet = PlayerProxy::IsExist() ? PlayerProxy::Instance()->CurrentBet() : 0.0;
    // Shown only below the opening bet: with _openBet at 1000, a bet of 999.5 shows the object and
    // 1000 hides it. Without a player the bet counts as 0.
    _OpenBetObject->SetActive(bet < static_cast<double>(_openBet));
}

void TeamInfoSlotGameGroupUI::RecombineAudioMixer() {
    RouteActivityAudio(*sceneObject(), _AudioSourceDatas);
}

void TeamInfoSlotGameGroupUI::PlayGetTeamInfoObject(const SlotModule::SlotModule_SlotsResponse&, int32_t cellIndex) {
    _OnGetStatus = true;
    const std::string& name =
        getTeamInfoObject ? _selfSlotGameRankData.SuccessGetEffectName : _selfSlotGameRankData.MissedGetEffectName;
    platform::SceneObject* clone = nullptr;
    if (_PrefabObjectPool && !name.empty()) {
        // at the cell's anchor of the attachment layer and under it, else at the window's symbol
        if (platform::Transform* anchor = WindowCellAnchor(cellIndex)) {
            clone = _PrefabObjectPool->GetGameObject(name, anchor, anchor);
        } else if (SlotsMachine::IsExist()) {
            // The cell index is checked against the window's symbols; when no place is found,
            // clone stays null and Play below gets no spawned effect to wait for.
            const auto symbols = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
            const platform::Transform* at = cellIndex >= 0 && static_cast<size_t>(cellIndex) < symbols.size() &&
                                                    symbols[static_cast<size_t>(cellIndex)]
                                                ? symbols[static_cast<size_t>(cellIndex)]->transform()
                                                : nullptr;
            if (at) clone = _PrefabObjectPool->GetGameObject(name, at, _getTeamInfoObjectRoot.get());
        }
    }
    Effect* effect = clone ? clone->GetComponent<Effect>() : nullptr;
    // a template without an effect has nothing to play or wait for
    if (clone && !effect) PrefabPool::Despawn(clone, 0);
    // PlayRoutine reports the end through StopPlayGetTeamInfoObject. Without the component no such
    // report comes, so the status is dropped right away.
    if (_TeamInfoGetCollectEffect)
        _TeamInfoGetCollectEffect->Play(getTeamInfoObject, effect, SeatPosition());
    else
        _OnGetStatus = false;
}

void TeamInfoSlotGameGroupUI::PlaySelfHint() {
    PlayTeamHint(selfslotMacId, selfObjNo());
}

// A hint for the player's own object is not shown yet: its machine id is kept for PlaySelfHint,
// and a later one replaces it. Other objects are shown at once.
void TeamInfoSlotGameGroupUI::GetRealTimeTeamHint(const std::string& slotMacId, const std::string& objNo) {
    if (objNo != selfObjNo()) {
        PlayTeamHint(slotMacId, objNo);
        return;
    }
    selfslotMacId = slotMacId;
}

void TeamInfoSlotGameGroupUI::PlayTeamHint(const std::string& slotMacId, const std::string& objNo) {
    for (const auto& seat : _TeamInfoSeats) {
        if (!seat || seat->_slotMacId != slotMacId) continue;
        if (!_PrefabObjectPool || !seat->_EffectRoot) return;
        // the oldest hints make room for the new one
        std::vector<platform::SceneObject*> shown;
        for (int i = 0; i < seat->_EffectRoot->childCount(); ++i)
            if (platform::SceneObject* o = seat->_EffectRoot->GetChild(i)->sceneObject(); o->activeSelf())
                shown.push_back(o);
        // Leaves room for one more hint. With a limit of 3 and 4 shown, indexes 0 and 1 go, two
        // stay and the new one makes three. Adding on the left avoids an unsigned subtraction that
        // would wrap when fewer than the limit are shown.
        for (size_t i = 0; i + kTeamHintsShown <= shown.size(); ++i) _PrefabObjectPool->DesGameObject(shown[i], 0);
        platform::SceneObject* hint =
            _PrefabObjectPool->GetGameObject(_SimpleGetTeamObject, seat->_EffectRoot.get(), seat->_EffectRoot.get());
        if (!hint) return;
        if (auto* item = hint->GetComponentInChildren<TeamInfoCollectItem>(true)) item->objNo(objNo);
        hint->SetActive(true);
        _PrefabObjectPool->DesGameObject(hint, kTeamHintSeconds);
        return;
    }
}
