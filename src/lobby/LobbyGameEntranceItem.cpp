#include "lobby/LobbyGameEntranceItem.h"

#include "lobby/CallerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace {

void EnterLobbyGame(const std::string& gameId) {
    if (gameId.empty() || !CallerProxy::IsExist()) return;
    CallerProxy::Instance()->Analysis("/game/" + gameId);
}

void SetTileLabel(platform::SceneObject& object, const std::string& text) {
    if (auto* label = object.GetComponent<platform::Text>()) label->setText(text);
}

}  // namespace

void GameLimitedObjectControl::ShowGameLimitEffect(const std::string& id, bool show) {
    if (!id.empty() && id != gameId) return;
    effectShown = show;
}

void LobbyGameEntranceItem::StartSetValue(const LobbyGameEntranceItemData& data) {
    _data = data;
    SetTileLabel(*sceneObject(), _gamePlatform.GameName.empty() ? data.data.gameId : _gamePlatform.GameName);
}

void LobbyGameEntranceItem::OnClick() {
    if (_data.status != LobbyGameStatus::Online || !_visible) return;
    EnterLobbyGame(_data.data.gameId);
}

void LobbyGameEntranceItem::ChangeVisable(bool visible) {
    _visible = visible;
    sceneObject()->SetActive(visible);
}

void LobbyHotPanel::SetLobbyBigBanner() {
    SetTileLabel(*sceneObject(), _gamePlatform.GameName.empty() ? _data.data.gameId : _gamePlatform.GameName);
}

void LobbyHotPanel::OnClick() {
    if (_data.status == LobbyGameStatus::Online) EnterLobbyGame(_data.data.gameId);
}
