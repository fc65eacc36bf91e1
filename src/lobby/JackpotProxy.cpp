/*
 * Finds the display's jackpot in the updater's list, keeps that position while the list generation
 * is unchanged, and publishes its value each frame. Changing the id or the room looks the position
 * up at once.
 */
#include "lobby/JackpotProxy.h"

#include "foundation/state/PlayerProxy.h"
#include "lobby/JackpotUpdater.h"

void JackpotProxy::LookUp(const std::string& id, int32_t room) {
    if (!JackpotUpdater::IsExist()) {
        _jackpotIndex = -1;
        return;
    }
    JackpotUpdater* updater = JackpotUpdater::Instance();
    _jackpotIndex = updater->GetIndex(jpClass, id, room);
    _generation = updater->ListGeneration();
}

void JackpotProxy::BetLevel(int32_t value) {
    if (value == _BetLevel) return;
    _BetLevel = value;
    // Passes _Id as it stands; if nothing matches, the next Update tries again through ID(), which
    // can fill in an empty id.
    LookUp(_Id, value);
    _OnBetLevel.Invoke(value);
}

const std::string& JackpotProxy::ID() {
    if (jpClass != JackpotClass::premiumJp && _Id.empty() && PlayerProxy::IsExist())
        _Id = PlayerProxy::Instance()->GetPlayerMachineInfo().GameId;
    return _Id;
}

void JackpotProxy::ID(const std::string& value) {
    if (value == _Id) return;
    _Id = value;
    LookUp(value, _BetLevel);
}

void JackpotProxy::Update() {
    if (!JackpotUpdater::IsExist()) return;
    JackpotUpdater* updater = JackpotUpdater::Instance();
    // a replaced list may hold the jackpot elsewhere, or be shorter than the position found
    if (_jackpotIndex >= 0 && _generation != updater->ListGeneration()) _jackpotIndex = -1;
    if (_jackpotIndex == -1) LookUp(ID(), _BetLevel);
    // Without a match nothing is raised, so listeners keep their last value.
    if (_jackpotIndex < 0) return;
    Score(updater->GetJp(_jackpotIndex));
}
