#include "foundation/widgets/GamePlatformManager.h"

void GamePlatformManager::GetGameId(int32_t gameId) {
    GetGameId(std::to_string(gameId));
}

void GamePlatformManager::GetGameId(const std::string& gameId) {
    // No table counts as a table without the game.
    static const GamePlatformParameterInformation kUnknownGame{};
    const GamePlatformParameterInformation* info =
        _gamePlatformParameter ? _gamePlatformParameter->Find(gameId) : nullptr;
    if (!info) info = &kUnknownGame;
    // Copies: a listener may change the table while the events go out.
    const GamePlatformParameterInformation game = *info;
    _OnGetGameName.Invoke(game.GameName);
    _OnGetBundleName.Invoke(game.MainGameBundleName);
    _OnGetLoadingImage.Invoke(game.LoadingIcon);
    _OnGetGameEntranceImage.Invoke(game.GameEnterImage);
    _OnGetHeartTimeImage.Invoke(game.HeartTimeImage);
    _OnGetSmallIcon.Invoke(game.SmallIcon);
}
