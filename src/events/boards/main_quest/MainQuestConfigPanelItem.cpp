/*
 * Turns one stage and its route into the events that draw a row, and acts on the row's two clicks.
 * SetData stores both records and the click handlers read them back through IsCurrentStage, so
 * SetData has to run before either click means anything.
 */
#include "events/boards/main_quest/MainQuestConfigPanelItem.h"

#include <algorithm>
#include <string>

#include "foundation/assets/GameIconSpriteParameter.h"
#include "foundation/assets/LobbyPlatformParameter.h"
#include "hall/MachineChange.h"
#include "lobby/CallerProxy.h"
#include "platform/text/Format.h"

void MainQuestConfigPanelItem::SetData(const MainQuestPlayerMainQuestStruct& route, const MainQuestMapStruct& stage) {
    // Stored before any event goes out, so a listener that calls IsCurrentStage sees the new
    // stage, not the one shown before.
    currentPlayerMainQuest = route;
    currentMap = stage;
    _OnInitialEvent.Invoke();
    // With currentSort 2, stage 1 is complete, stage 2 is current and stage 3 is coming soon.
    if (stage.index < route.currentSort) {
        _OnStageCompleteEvent.Invoke();
    } else if (stage.index == route.currentSort) {
        _OnCurrentStageEvent.Invoke();
    } else {
        _OnStageComingSoonEvent.Invoke();
    }
    if (!stage.gameId.empty()) {
        if (_LobbyPlatformParameter)
            if (auto news = _LobbyPlatformParameter->GetLobbyNewsImage(stage.gameId)) _OnGameSpriteEvent.Invoke(news);
        if (_GameIconSpriteParameter)
            if (auto icon = _GameIconSpriteParameter->GetSpite(stage.gameId)) _OnLogoSpriteEvent.Invoke(icon);
    }
    _OnRoomLimitEvent.Invoke(route.room);
    if (stage.data.is_object()) _OnSetRewardEvent.Invoke(std::make_shared<CollectRewardData>(stage.data));
}

void MainQuestConfigPanelItem::ClickReward() {
    if (IsCurrentStage()) _OnClickRewardEvent.Invoke(this);
}

void MainQuestConfigPanelItem::GoToDirect() {
    if (!IsCurrentStage()) return;
    // the game id stands in a path command: letters, digits and "_" only
    const std::string& id = currentMap.gameId;
    // An id such as "a/b" would add a segment to the path, so it ends the jump before the machine
    // is left.
    if (id.empty() || !std::all_of(id.begin(), id.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        }))
        return;
    // a machine change on the way needs no confirmation
    if (MachineChange::IsExist()) MachineChange::Instance()->forceExit(true);
    // the game id is the server's text, the room a number: the command holds no other placeholder
    const std::string command = platform::Format(kGamePathFormat, currentMap.gameId, currentPlayerMainQuest.room);
    if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis(command);
}
