/*
 * Turns awards and lamp states into events and animator triggers for the scene to show. A cell
 * keeps its lit and flashing states and reports each change, the card splits one award into
 * background, value, room and game events, and the lobby button turns a count-down into on or off.
 * A result from the server reaches the card through LittleMaryProxy::AwardOf.
 */
#include "events/rewards/minigames/LittleMaryViews.h"

#include "events/rewards/minigames/LittleMaryProxy.h"
#include "foundation/assets/GameIconSpriteParameter.h"
#include "foundation/assets/GamePlatformParameter.h"
#include "platform/anim/Animator.h"

// ---- a cell ----

void LittleMaryAwardItem::SetGameId(const std::string& gameId) {
    // An empty id raises nothing; without a sprite table the listeners get a null sprite.
    if (gameId.empty()) return;
    _OnGameSprite.Invoke(_spriteParameter ? _spriteParameter->GetSpite(gameId) : nullptr);
}

// Without an animator or controller the trigger is skipped, but the callers still update their
// flag and raise their event.
void LittleMaryAwardItem::Trigger(const char* name) {
    if (_animator && _animator->hasController()) _animator->SetTrigger(name);
}

void LittleMaryAwardItem::FadeIn() {
    // The flag changes before the event, so a listener that reads lit() sees the new state.
    _lit = true;
    Trigger("FadeIn");
    _OnLit.Invoke(true);
}

void LittleMaryAwardItem::FadeOut() {
    _lit = false;
    Trigger("FadeOut");
    _OnLit.Invoke(false);
}

void LittleMaryAwardItem::Flash() {
    _flash = true;
    Trigger("Flash");
    _OnFlash.Invoke(true);
}

void LittleMaryAwardItem::FlashEnd() {
    _flash = false;
    Trigger("FlashEnd");
    _OnFlash.Invoke(false);
}

void LittleMaryAwardItem::ResetTrigger() {
    if (!_animator || !_animator->hasController()) return;
    for (const char* name : {"FadeIn", "FadeOut", "Flash", "FlashEnd"}) _animator->ResetTrigger(name);
}

// ---- the card ----

void LittleMaryAwardPerformance::AwardPerformanceShow(const LittleMaryAwardData& awardData) {
    if (awardData.bigWin) {
        _OnBackgroundSet.Invoke(_bigWinBackground);
        _OnBigWin.Invoke();
    } else {
        if (!_normalBackgrounds.empty()) {
            const int32_t count = static_cast<int32_t>(_normalBackgrounds.size());
            // Wraps the index into the list, negative values too: with 3 backgrounds, index 7
            // gives 1 and index -1 gives 2.
            const int32_t at = ((awardData.Index % count) + count) % count;
            _OnBackgroundSet.Invoke(_normalBackgrounds[at]);
        }
        _OnNormalWin.Invoke();
    }
    if (awardData.type == "chip") {
        _OnChipShow.Invoke();
        _OnValueSet.Invoke(awardData.value);
    } else if (awardData.type == "freeSpin") {
        _OnFreeSpinShow.Invoke();
        _OnValueSet.Invoke(awardData.value);
        _OnRoomSet.Invoke(awardData.room);
        _freeSpinValueSet.Invoke(awardData.freeSpinValue);
        // An unknown game sends a null icon and an empty name, so that the card does not keep
        // those of the award shown before.
        const GamePlatformParameterInformation* row = _IconParameter ? _IconParameter->Find(awardData.gameId) : nullptr;
        _OnIconSet.Invoke(row ? row->LoadingIcon : nullptr);
        _OnGameName.Invoke(row ? row->GameName : std::string());
    }
}

// AwardOf leaves bigWin false and Index 0, so a restored result shows as a normal win on the first
// normal background.
void LittleMaryAwardPerformance::ShowReconnectData(const LittleMarySpinResponse& response) {
    AwardPerformanceShow(LittleMaryProxy::AwardOf(response));
}

#ifdef GLIX_TESTER_TOOLS
void LittleMaryAwardPerformance::Test() {
    LittleMaryAwardData award;
    award.type = "freeSpin";
    award.value = 10;
    award.room = 2;
    award.freeSpinValue = 666;
    award.gameId = "1001";
    AwardPerformanceShow(award);
}
#endif

// ---- the lobby button ----

void LittleMaryLobbyControl::CheckLittleMaryStart(int32_t cdTime) {
    // Only -1 switches the button off; a count-down of 0 still opens it. The time goes out before
    // the button is shown.
    if (cdTime == -1) {
        _OnLittleMaryOff.Invoke();
        return;
    }
    _OnLittleMaryTime.Invoke(cdTime);
    _OnLittleMaryOn.Invoke();
}
