/*
 * Relays championship requests to the lobby and builds the competition panel's event cards.
 * OpenPanel starts a routine that waits for GameEventProxy's list, then spawns pooled cards under
 * PrefabLayout, and SetValue fills each one by raising scene events. Two flags tie the steps
 * together: _waiting blocks a second wait, and isSpawnObjectDone blocks a second build. ClosePanel
 * clears both, so it has to run before the panel can be built again. A filled card keeps its event
 * data, from which OpenRankPanel later makes its rank request.
 */
#include "social/rankings/Competition.h"

#include "foundation/assets/BasicSpriteParameter.h"
#include "foundation/effects/PrefabPool.h"
#include "lobby/FeatureIntermediaries.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/time/DateTime.h"

// ---- the panel and its gate ----

void CompetitionPanel::Initialize(const ChampionshipRpcData& rpcData) {
    // Without the intermediary the request is dropped and the caller hears nothing of it.
    if (CompetitionIntermediary::IsExist()) CompetitionIntermediary::Instance()->Initialize(rpcData);
}

void CompetitionPanel::OpenCompetitionEvent() {
    if (CompetitionIntermediary::IsExist()) CompetitionIntermediary::Instance()->OpenCompetitionEvent();
}

void CompetitionPanel::CloseCompetitionEvent() {
    if (CompetitionIntermediary::IsExist()) CompetitionIntermediary::Instance()->CloseCompetitionEvent();
}

void CompetitionDownloadCtrl::Initialize() {
    // The panel is looked up on the first call that has an _object and kept for later calls. If
    // none is found, the next call looks again.
    if (!_systamProxy && _object) _systamProxy = _object->GetComponent<CompetitionPanel>();
    if (_systamProxy) _systamProxy->OpenCompetitionPanel();
}

// ---- the card list ----

void Competition_MainUI::OpenPanel() {
    _OpenPanel.Invoke();
    // _waiting stays true after the wait has finished, until StopGetProductList clears it. A
    // second OpenPanel before that raises the open event again but starts no new routine.
    if (_waiting) return;
    _waiting = true;
    _Coroutine = StartCoroutine(WaitForEventList());
}

platform::Routine Competition_MainUI::WaitForEventList() {
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(true);
    // the list's request ends however it ends (GameEventProxy marks the list done on each); without the
    // proxy there is no list to wait for
    co_await platform::WaitUntil{
        [] { return !GameEventProxy::IsExist() || GameEventProxy::Instance()->IsGetEventListDone(); }};
    // SpawnCompetitionObject is public and may already have run during the wait; the flag keeps
    // the cards from being doubled.
    if (!isSpawnObjectDone) SpawnCompetitionObject();
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(false);
    // Taking the done mark back makes the next opening wait until the list is marked done again,
    // instead of passing straight through on this answer.
    if (GameEventProxy::IsExist()) GameEventProxy::Instance()->IsGetEventListDone(false);
}

void Competition_MainUI::StopGetProductList() {
    if (!_waiting) return;
    StopCoroutine(_Coroutine);
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(false);
    _waiting = false;
}

void Competition_MainUI::ClosePanel() {
    // The wait is stopped before the cards go; otherwise a routine still pending could spawn cards
    // into the closed panel. The flag is reset after that so the next opening builds again.
    StopGetProductList();
    DespawnCompetitionObject();
    isSpawnObjectDone = false;
    _ClosePanel.Invoke();
}

platform::SceneObject* Competition_MainUI::Template(const std::string& name) const {
    for (const auto& candidate : _PrefabObjectPool)
        if (candidate && candidate->name() == name) return candidate.get();
    return nullptr;
}

void Competition_MainUI::SpawnCompetitionObject() {
    // Set before the early returns, so an opening with no events or no layout also counts as
    // built.
    isSpawnObjectDone = true;
    // Gives the reference below something to bind to when there is no proxy, so a missing proxy
    // takes the same path as an empty list.
    const std::vector<GameEventData> empty;
    const std::vector<GameEventData>& events =
        GameEventProxy::IsExist() ? GameEventProxy::Instance()->GameEventDataLists() : empty;
    if (events.empty()) {
        _DontHaveEvent.Invoke();
        return;
    }
    if (!PrefabLayout) return;
    for (const GameEventData& event : events) {
        if (event.type != 0 && event.type != 1) continue;
        platform::SceneObject* templateObject = Template(event.type == 1 ? BigPanel : NormalPanel);
        // A missing template costs this one card; the loop goes on with the other events.
        if (!templateObject) continue;
        platform::SceneObject* card = PrefabPool::Spawn(templateObject, PrefabLayout->position(),
                                                        platform::Quaternion::identity(), PrefabLayout.get());
        if (!card) continue;
        // The card is filled while it is still to be activated, so a reused one is not switched on
        // with its earlier event's values.
        if (auto* sample = card->GetComponent<Competition_EventSample>()) sample->SetValue(event);
        card->SetActive(true);
    }
}

void Competition_MainUI::DespawnCompetitionObject() {
    if (!PrefabLayout) return;
    // The children are collected first, so the walk by index does not depend on what Despawn does
    // to the layout's child list.
    std::vector<platform::SceneObject*> children;
    for (int i = 0; i < PrefabLayout->childCount(); ++i) children.push_back(PrefabLayout->GetChild(i)->sceneObject());
    for (platform::SceneObject* child : children) PrefabPool::Despawn(child);
}

// ---- one card ----

std::string Competition_EventSample::CardTimeText(int64_t seconds) {
    // hh counts on a 12-hour clock, so tt is needed to tell 01:30 from 13:30.
    return platform::Format("{0:yyyy/MM/dd tthh:mm}", platform::DateTime::FromUnixTimeSeconds(seconds).ToLocalTime());
}

void Competition_EventSample::SetValue(const GameEventData& data) {
    // Raised ahead of the value events, so whatever its listeners reset on a reused card is filled
    // in again afterwards.
    _OnInitial.Invoke();
    _GameEventData = data;
    _eventId.Invoke(data.eventId);
    _title.Invoke(data.title);
    _startTime.Invoke(CardTimeText(data.startTime));
    _endTime.Invoke(CardTimeText(data.endTime));
    _detail_info.Invoke(data._GameEventDetail.info);
    _detail_price.Invoke(data._GameEventDetail.price);
    _detail_imgUrl.Invoke(data._GameEventDetail.imgUrl);
    _detail_subTitle.Invoke(data._GameEventDetail.subTitle);
    _slogan.Invoke(data.slogan);
    // Stops at the shorter of the two lists: with three games and two room events, rooms 0 and 1
    // are looked at. A room with an empty GameID raises nothing.
    for (size_t room = 0; room < data._GameLists.size() && room < _EventOpenRoom.size(); ++room)
        if (!data._GameLists[room].GameID.empty() && _EventOpenRoom[room]) _EventOpenRoom[room]->Invoke();
    _imgUrl.Invoke(data.imgUrl);
    // The remaining time is sent for "open" and "comingSoon" alone. A status not listed here shows
    // as open, but without an EndRemaining value.
    if (data.status == "open") {
        _OnActivityOpen.Invoke();
        _EndRemaining.Invoke(data.EndRemaining);
    } else if (data.status == "comingSoon") {
        _OnActivityCommingSoon.Invoke();
        _beginRemaining.Invoke(data.beginRemaining);
    } else if (data.status == "close") {
        _OnActivityClose.Invoke();
    } else if (data.status == "pointGame") {
        _OnActivityPointGame.Invoke();
    } else {
        _OnActivityOpen.Invoke();
    }
    _totalReward.Invoke(data.totalReward);
    if (data.type == 0 || data.type == 1) CompetitionType(data.type);
    if (_IconBasicSpriteParameter)
        if (auto sprite = _IconBasicSpriteParameter->GetSprite(data.icon)) _OnIconSprite.Invoke(sprite);
    // Comes after CompetitionType has chosen the entry, since that choice decides whose layout
    // event is raised.
    if (_OnCurrentStatus) _OnCurrentStatus->OnLayout.Invoke();
}

Competition_EventSample::eCompetitionType Competition_EventSample::CompetitionType() const {
    return _OnCurrentStatus ? _OnCurrentStatus->State : eCompetitionType::eBig;
}

void Competition_EventSample::CompetitionType(int32_t value) {
    for (const auto& entry : _OnStateEvents)
        if (entry && static_cast<int32_t>(entry->State) == value) {
            _OnCurrentStatus = entry;
            return;
        }
}

void Competition_EventSample::OpenRankPanel() {
    ChampionshipRpcData request;
    // The id comes from the data of the last SetValue or GameEventDataValue call; the request's
    // other members keep their defaults.
    request.eventId = _GameEventData.eventId;
    _OpenRankPanel.Invoke(request);
}
