/*
 * Spreads a championship model over its panels, mostly by firing events that the scene listens to.
 * ChampionshipLayout::Initialize is the main entry: it sends out the model's parts, keeps a copy,
 * then works out the status, its seconds and the marquee's lines from that copy. The ranking lists
 * turn entries into ChampionshipPlayerElement rows, either spawned from templates or filled by
 * index from the list the layout stores. The team pages only ask for another team's ranking by id;
 * the answer has to come back through Initialize.
 */
#include "social/championship/ChampionshipPanels.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "content/I18n.h"
#include "foundation/assets/GamePlatformParameter.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/BackGroundMusicController.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "social/chat/ChatChannels.h"

using platform::Json;

namespace {

std::string ChampionshipPanelsText(const char* key, const std::vector<Json>& args = {}) {
    return Mgl::I18n::Instance().__(key, args);
}

}  // namespace

// ---- the marquee ----

void CycleMarqueeProxy::Initialize(const std::vector<std::string>& listMarqueeMessage) {
    // Clear() runs before the copy, so the argument must not be the list that ListMarqueeMessage()
    // returns: it would be emptied first. Clear() also sets the index to 0, so a new list starts
    // with its first line.
    Clear();
    _listMarqueeMessage = listMarqueeMessage;
    _showCycleMarquee = true;
    ShowMessage();
}

void CycleMarqueeProxy::Clear() {
    _listMarqueeMessage.clear();
    _showCycleMarquee = false;
    _marqueeIndex = 0;
}

// Shows one line and then moves the index on. With lines a, b and c, Initialize shows a, and the
// following calls show b, c and a again. A single line repeats, since 0 + 1 >= 1 puts the index
// back to 0.
void CycleMarqueeProxy::ShowMessage() {
    if (!_showCycleMarquee || _listMarqueeMessage.empty()) return;
    if (_marqueeIndex < 0 || static_cast<size_t>(_marqueeIndex) >= _listMarqueeMessage.size()) _marqueeIndex = 0;
    _OnMessageEvent.Invoke(_listMarqueeMessage[static_cast<size_t>(_marqueeIndex)]);
    _marqueeIndex = static_cast<size_t>(_marqueeIndex) + 1 >= _listMarqueeMessage.size() ? 0 : _marqueeIndex + 1;
}

// ---- the main page ----

std::string ChampionshipLayout::DateText(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r returns null when the time cannot be expressed as a calendar date; the text is
    // then empty.
    if (!localtime_r(&t, &local)) return {};
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local);
    return text;
}

// Keeps a pointer into _OnStateEvents, so that vector must not grow or be replaced once a status
// is chosen. The first entry with the status wins; if none has it, the earlier choice stays.
void ChampionshipLayout::Status(eChampionshipTimeType status) {
    for (const auto& entry : _OnStateEvents)
        if (entry.Status == status) {
            _OnCurrentStatus = &entry;
            return;
        }
}

void ChampionshipLayout::Initialize(const ChampionshipMainData& mainData) {
    _OnLayoutEvent.Invoke(true);
    _OnOpenEvent.Invoke();
    _OnChampionshipIconEvent.Invoke(mainData.detailImgUrl);
    _OnTopBonusEvent.Invoke(mainData.totalReward);
    _OnSloganEvent.Invoke(mainData.slogan);
    _ChampionshipTeamEvent.Invoke(mainData);
    _OnOtherRankEvent.Invoke(mainData.playerDatas);
    _OnSelfRankEvent.Invoke(mainData.selfData);
    // remaining() and cycleMarquee() read this copy, not the argument, so it must be stored before
    // they run. Listeners of the events above still find the previous model in MainData(); those
    // of the detail event below find the new one.
    _championshipMainData = mainData;
    _OnChampionshipDetalDataEvent.Invoke(mainData.championshipDetalData);
    remaining();
    cycleMarquee();
    // the page's own look and sound: the lobby's music and festival music are silent until it closes
    if (BackGroundMusicController::IsExist()) {
        BackGroundMusicController::Instance()->CloseMusic();
        BackGroundMusicController::Instance()->CloseFestival();
    }
}

void ChampionshipLayout::Close() {
    _OnLayoutEvent.Invoke(false);
    _OnCloseEvent.Invoke();
    // Counterpart of the CloseMusic() and CloseFestival() calls in Initialize.
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->SetAudioMixer();
}

void ChampionshipLayout::remaining() {
    using T = eChampionshipTimeType;
    const auto& d = _championshipMainData;
    int32_t seconds = 0;
    if (d.status == "open") {
        // An open championship with one second or less left already counts as closed: endRemaining
        // 90 selects open and sends 90, endRemaining 1 selects close and sends 1.
        Status(d.endRemaining > 1 ? T::open : T::close);
        seconds = d.endRemaining;
    } else if (d.status == "close") {
        Status(T::close);
    } else if (d.status == "comingSoon") {
        Status(T::comingSoon);
        seconds = d.beginRemaining;
    }
    // Null until some status has found its entry in _OnStateEvents; until then there is no state
    // to fire.
    if (!_OnCurrentStatus) return;
    _OnCurrentStatus->OnLayout->Invoke();
    // The seconds follow the layout event, so their listeners run after the state has been laid
    // out.
    _OnCurrentStatus->_OnTimeEvent->Invoke(seconds);
}

std::vector<std::string> ChampionshipLayout::MarqueeLines(const ChampionshipMainData& d) {
    // At most two lines result: one for the status and one for the player's own rank. An unknown
    // status adds no first line, but the rank's line can still follow.
    std::vector<std::string> lines;
    if (d.status == "open")
        lines.push_back(ChampionshipPanelsText("compMarqueeRunning"));
    else if (d.status == "close")
        lines.push_back(ChampionshipPanelsText("compMarqueeAwardSent", {d.slogan}));
    else if (d.status == "comingSoon")
        lines.push_back(ChampionshipPanelsText("compMarqueeYourScore3", {d.slogan, DateText(d.startTime)}));
    if (!d.selfData) return lines;
    const int32_t rank = d.selfData->rank;
    // A rank of 0 or below matches neither branch and adds no line.
    if (rank == 1) {
        lines.push_back(ChampionshipPanelsText("compMarqueeYourScore1", {d.slogan}));
    } else if (rank >= 2) {
        // The player one rank above; without that entry in the ranking the line is left out.
        for (const auto& entry : d.playerDatas)
            if (entry.rank == rank - 1) {
                // For own rank 3 the entry with rank 2 is sought; if its score is 800, the text is
                // filled with the slogan, 3 and 800. The break keeps this to one line when several
                // entries share that rank.
                lines.push_back(ChampionshipPanelsText("compMarqueeYourScore2", {d.slogan, rank, entry.score}));
                break;
            }
    }
    return lines;
}

void ChampionshipLayout::cycleMarquee() {
    _OnCycleMarqueeEvent.Invoke(MarqueeLines(_championshipMainData));
}

// ---- one row ----

int32_t ChampionshipPlayerElement::ProgressOf(double score, double threshold) {
    // With these cases gone the quotient cannot be NaN, which would pass both comparisons below
    // and reach the conversion.
    if (threshold == 0 || !std::isfinite(score) || !std::isfinite(threshold)) return 0;
    // 99.9 of 1000 gives 9.99, cut to 9. 300 of 200 gives 150: progress above 100 is not capped
    // here. The quotient of two finite values can still overflow to infinity, as with 1e300 /
    // 1e-300, and the two bounds below catch that.
    const double cut = std::trunc(score / threshold * 100);
    if (cut > 2147483647.0) return 2147483647;
    if (cut < -2147483647.0) return -2147483647;
    return AnswerValueHeld<int32_t>(cut);
}

// The row keeps its own copy of the entry, which PlayerData() and the click handler use later. A
// null entry puts the default data back and fires nothing but _OnNotRankEvent with true, so
// listeners have to empty the row on that event alone.
void ChampionshipPlayerElement::Initialize(const ChampionshipPlayerData* data) {
    if (!data) {
        _championshipPlayerData = ChampionshipPlayerData();
        Reset();
        return;
    }
    _championshipPlayerData = *data;
    const ChampionshipPlayerData& d = _championshipPlayerData;
    _OnInitialEvent.Invoke();
    // The own row is known by the player's id: nicknames need not be unique.
    IsMyself(PlayerProxy::IsExist() && !d.uid.empty() && PlayerProxy::Instance()->Id() == d.uid);
    _OnRankEvent.Invoke(d.rank);
    _OnNickNameEvent.Invoke(d.nickname);
    _OnLvEvent.Invoke(d.lv);
    _OnScoreEvent.Invoke(d.score);
    _OnUidEvent.Invoke(d.uid);
    _OnCountryEvent.Invoke(d.locate);
    _OnAvatarEvent.Invoke(d.avatar);
    _OnCurrentScoreEvent.Invoke(d.threshold);
    _OnTeamEvent.Invoke(d.team);
    // Sends the opposite of the flag: listeners get true for an entry that is not qualified.
    _OnQualifiedEvent.Invoke(!d.qualified);
    if (d.threshold != 0) {
        _OnProgressEvent.Invoke(true);
        // The bar runs to 100 whatever the threshold is: score 100 with threshold 250 sends a
        // maximum of 100 and a current value of 40. The maximum goes first, so the current value
        // is not measured against an older one.
        _OnProgressMaxEvent.Invoke(100);
        _OnProgressCurEvent.Invoke(ProgressOf(d.score, d.threshold));
    } else {
        _OnProgressEvent.Invoke(false);
    }
    // Takes back the true that Reset() sends, for a row that was empty before.
    _OnNotRankEvent.Invoke(false);
    if (d.spinThreshold >= 1)
        _OnCurrentCountEvent.Invoke(std::to_string(d.count) + "/" + std::to_string(d.spinThreshold));
}

void ChampionshipPlayerElement::OnClickOpenOtherPlayer() {
    if (_IsMyself)
        _OnSelfPlayerEvent.Invoke();
    else
        _OnOtherPlayerEvent.Invoke(_championshipPlayerData.uid);
}

void ChampionshipPlayerElement::Despawn() {
    // Rows() skips inactive objects, so the row leaves that list at once, whenever the object
    // itself is destroyed.
    sceneObject()->SetActive(false);
    platform::Object::Destroy(sceneObject());
}

// The index counts in CurrentPlayerDatas(), not in ranks: after InitializeWithoutTop, index 0 is
// the fourth entry of the full ranking. An index outside the list leaves the row as it was.
void ChampionshipPlayerElement::GetMessageData(int32_t index) {
    if (!_ChampionshipRankLayout || index < 0) return;
    const auto& list = _ChampionshipRankLayout->CurrentPlayerDatas();
    if (static_cast<size_t>(index) < list.size()) Initialize(list[static_cast<size_t>(index)]);
}

// ---- the ranking list ----

std::vector<ChampionshipPlayerElement*> ChampionshipRankLayout::Rows() const {
    std::vector<ChampionshipPlayerElement*> out;
    if (!Rect) return out;
    for (int i = 0; i < Rect->childCount(); ++i) {
        platform::SceneObject* child = Rect->GetChild(i)->sceneObject();
        if (!child->activeSelf()) continue;
        if (auto* row = child->GetComponent<ChampionshipPlayerElement>()) out.push_back(row);
    }
    return out;
}

void ChampionshipRankLayout::AddRow(const std::string& templateName, const ChampionshipPlayerData& data) {
    platform::SceneObject* made = SpawnSocialTemplate(templateName, Rect.get());
    auto* row = made ? made->GetComponent<ChampionshipPlayerElement>() : nullptr;
    // A template that cannot be spawned, or that carries no ChampionshipPlayerElement, costs only
    // this entry its row.
    if (!row) return;
    // The link and _OnRowMade come before Initialize because Initialize fires the row's events at
    // once: listeners added later would miss the values. The object is activated last, when it is
    // already filled.
    row->_ChampionshipRankLayout = platform::Ref<ChampionshipRankLayout>(this);
    if (_OnRowMade) _OnRowMade(*row);
    row->Initialize(data);
    made->SetActive(true);
}

void ChampionshipRankLayout::InitializeAll(const std::vector<ChampionshipPlayerData>& playerDatas) {
    // Stored before anything is shown, because recycled rows read their entries from this list
    // through GetMessageData. Rows spawned by an earlier call are not removed here; Despawn() does
    // that.
    _CurrentPlayerDatas = playerDatas;
    _OnInitialEvent.Invoke();
    _NoRecordEvent.Invoke(playerDatas.empty());
    if (_DynamicScrollContent) {
        // the recycled rows show the entries by their index: no pooled row besides them
        ShowRecycled();
        return;
    }
    for (const auto& entry : playerDatas) {
        // The rank picks the template, not the position in the list. Any rank other than 1, 2 or
        // 3, including 0 and below, takes the fourth.
        const std::string& name = entry.rank == 1   ? _rank1ObjectName
                                  : entry.rank == 2 ? _rank2ObjectName
                                  : entry.rank == 3 ? _rank3ObjectName
                                                    : _rank4ObjectName;
        AddRow(name, entry);
    }
}

// Needs _DynamicScrollContent to be set, which both callers check, and _CurrentPlayerDatas to be
// filled already.
void ChampionshipRankLayout::ShowRecycled() {
    _DynamicScrollContent->setElementCount(AnswerValueHeld<int32_t>(_CurrentPlayerDatas.size()));
    _DynamicScrollContent->ReloadItmes();
}

void ChampionshipRankLayout::InitializeWithoutTop(const std::vector<ChampionshipPlayerData>& playerDatas) {
    // Drops the first three by position: five entries leave the last two, and two entries leave
    // none, since min(3, 2) stops at the end. The template rows below go by rank instead, so the
    // two ways agree when ranks 1, 2 and 3 lead the list. The argument must not be
    // CurrentPlayerDatas() itself, as a vector cannot be assigned from its own range.
    _CurrentPlayerDatas.assign(
        playerDatas.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(3, playerDatas.size())), playerDatas.end());
    _OnInitialEvent.Invoke();
    _NoRecordEvent.Invoke(playerDatas.size() < 4);
    if (_DynamicScrollContent) {
        ShowRecycled();
        return;
    }
    for (const auto& entry : playerDatas)
        if (entry.rank < 1 || entry.rank > 3) AddRow(_rank4ObjectName, entry);
}

void ChampionshipRankLayout::Despawn() {
    // Rows() hands back a finished list, so despawning does not disturb the walk.
    for (auto* row : Rows()) row->Despawn();
    if (_DynamicScrollContent) {
        _DynamicScrollContent->setElementCount(0);
        _DynamicScrollContent->ClearAllItems();
    }
}

void ChampionshipTopRankLayout::InitializeTop(const std::vector<ChampionshipPlayerData>& playerDatas) {
    _OnInitialEvent.Invoke();
    _NoRecordEvent.Invoke(playerDatas.empty());
    for (const auto& entry : playerDatas) {
        // Fills rows that the scene already holds, chosen by rank, so the order of the entries
        // does not matter. If two entries share a rank, the later one overwrites the earlier.
        ChampionshipPlayerElement* row = entry.rank == 1   ? _rank1ObjectName.get()
                                         : entry.rank == 2 ? _rank2ObjectName.get()
                                         : entry.rank == 3 ? _rank3ObjectName.get()
                                                           : nullptr;
        if (!row) continue;
        row->sceneObject()->SetActive(true);
        row->Initialize(entry);
    }
}

// ---- the information page ----

void ChampionshipGameElement::Initialize(const std::string& game, const std::vector<int32_t>& rooms) {
    gameId = game;
    _OnGameIconEvent.Invoke(_GamePlatformParameter ? _GamePlatformParameter->GetLoadingIcon(game) : nullptr);
    for (size_t i = 0; i < _OnRoomObjects.size(); ++i) {
        if (!_OnRoomObjects[i]) continue;
        bool listed = false;
        // A room number is a position in _OnRoomObjects: rooms 0 and 2 with three objects show the
        // first and third and hide the second. Numbers without an object have no effect.
        for (int32_t room : rooms) listed = listed || room == static_cast<int32_t>(i);
        _OnRoomObjects[i]->SetActive(listed);
    }
}

void ChampionshipDetailLayout::Initialize(const ChampionshipDetalData& data) {
    _OnTimeDateEvent.Invoke(ChampionshipLayout::DateText(data.startTime) + "-" +
                            ChampionshipLayout::DateText(data.endTime));
    _OnTitleEvent.Invoke(data.title);
    _OnInfoEvent.Invoke(data.info);
    _OnInfo2Event.Invoke(data.info2);
    _OnImgUrlEvent.Invoke(data.imgUrl);
    _OnParticipateEvent.Invoke(data.participate);
    // The old entrances go before the new ones are made; the other way round, the new ones would
    // be removed too.
    DespawnGameEntranceObject();
    SpawnGameEntranceObject(data);
}

void ChampionshipDetailLayout::DespawnGameEntranceObject() {
    if (!GameEntranceLayout) return;
    // The children are gathered first, so the walk by index does not depend on when a destroyed
    // child leaves its parent.
    std::vector<platform::SceneObject*> old;
    for (int i = 0; i < GameEntranceLayout->childCount(); ++i)
        old.push_back(GameEntranceLayout->GetChild(i)->sceneObject());
    for (auto* o : old) {
        o->SetActive(false);
        platform::Object::Destroy(o);
    }
}

void ChampionshipDetailLayout::SpawnGameEntranceObject(const ChampionshipDetalData& data) {
    for (const auto& game : data.gameList) {
        platform::SceneObject* made = SpawnSocialTemplate(GameEntranceName, GameEntranceLayout.get());
        auto* entrance = made ? made->GetComponent<ChampionshipGameElement>() : nullptr;
        if (!entrance) continue;
        // Wired before Initialize, which fires the icon event at once. Each game is given the same
        // room list.
        if (_OnEntranceMade) _OnEntranceMade(*entrance);
        entrance->Initialize(game, data.roomList);
        made->SetActive(true);
    }
}

// ---- team pages ----

void ChampionshipGroupRankLayout::Initialize(const ChampionshipMainData& mainData) {
    _OnOpenPanelEvent.Invoke();
    TeamInfo = mainData.teamInfo;
    for (size_t i = 0; i < TeamInfo.size(); ++i) {
        // If several teams are marked current, the last one sets the page; if none is, CurrentPage
        // keeps its value.
        if (!TeamInfo[i].current) continue;
        CurrentPage = static_cast<int32_t>(i);
        _GroupNameEvent.Invoke(TeamInfo[i].name);
        _GroupTotalScoreEvent.Invoke(TeamInfo[i].totalScore);
    }
    _OnOtherRankEvent.Invoke(mainData.playerDatas);
}

// Sends only the id of the chosen team. The name, score and rows on show change when Initialize
// gets a model.
void ChampionshipGroupRankLayout::AskPage() {
    if (CurrentPage >= 0 && static_cast<size_t>(CurrentPage) < TeamInfo.size())
        _SearchTeamRankPanelEvent.Invoke(TeamInfo[static_cast<size_t>(CurrentPage)].id);
}

void ChampionshipGroupRankLayout::NextPage() {
    if (TeamInfo.empty()) return;
    // Wraps at the end: with five teams, page 4 goes to 0.
    CurrentPage = CurrentPage + 1 >= static_cast<int32_t>(TeamInfo.size()) ? 0 : CurrentPage + 1;
    AskPage();
}

void ChampionshipGroupRankLayout::PreviousPage() {
    if (TeamInfo.empty()) return;
    // Wraps at the start: with five teams, page 0 goes to 4.
    CurrentPage = CurrentPage - 1 < 0 ? static_cast<int32_t>(TeamInfo.size()) - 1 : CurrentPage - 1;
    AskPage();
}

void ChampionshipTeamGroupLayout::MakeSlots(size_t count) {
    _TeamNameEvents.resize(count);
    _TeamTotalScoreEvents.resize(count);
    _TeamCrownEvents.resize(count);
    _ChampionshipTopRankLayoutGroups.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Slots that already exist keep their event and its listeners; only the null ones added by
        // resize are filled. The top-three groups create their event themselves.
        if (!_TeamNameEvents[i]) _TeamNameEvents[i] = std::make_shared<StringEvent>();
        if (!_TeamTotalScoreEvents[i]) _TeamTotalScoreEvents[i] = std::make_shared<StringEvent>();
        if (!_TeamCrownEvents[i]) _TeamCrownEvents[i] = std::make_shared<BoolEvent>();
    }
}

void ChampionshipTeamGroupLayout::Initialize(const ChampionshipMainData& mainData) {
    TeamInfo = mainData.teamInfo;
    TeamTop3 = mainData.teamTop3;
    // Tells the number of teams in the model, including those that have no slot.
    _TeamGroupEvent.Invoke(static_cast<int32_t>(TeamInfo.size()));
    for (size_t k = 0; k < TeamInfo.size(); ++k) {
        if (k >= _TeamNameEvents.size() || k >= _TeamTotalScoreEvents.size() || k >= _TeamCrownEvents.size() ||
            !_TeamNameEvents[k] || !_TeamTotalScoreEvents[k] || !_TeamCrownEvents[k]) {
            Debug::LogWarning("championship: team " + std::to_string(k) + " has no slot, skipped");
            continue;
        }
        _TeamNameEvents[k]->Invoke(TeamInfo[k].name);
        _TeamTotalScoreEvents[k]->Invoke(TeamInfo[k].totalScore);
        _TeamCrownEvents[k]->Invoke(TeamInfo[k].crown);
    }
    // Walked apart from the teams, since the two lists and their slots may differ in length.
    for (size_t k = 0; k < TeamTop3.size(); ++k) {
        if (k >= _ChampionshipTopRankLayoutGroups.size()) {
            Debug::LogWarning("championship: team top " + std::to_string(k) + " has no slot, skipped");
            continue;
        }
        _ChampionshipTopRankLayoutGroups[k]._ChampionshipPlayerDatasEvent->Invoke(TeamTop3[k].rankList);
    }
}

void ChampionshipTeamGroupLayout::SearchTeamRankPanel(int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < TeamInfo.size())
        _SearchTeamRankPanelEvent.Invoke(TeamInfo[static_cast<size_t>(index)].id);
}
