/*
 * Sends all-kind results to presentation events and picks the clips that voice them and the wheel
 * bonus. CheckAll judges the response it is given, while AllNormal, AllMix and the mixed-kind call
 * read the kind from the game proxy, where 0 stands for no result and plays nothing. The bonus
 * player keeps wildIndex between calls, so ResetData has to run before a new wheel result is
 * voiced.
 */
#include "titles/lamp_ring/jungleisland/JungleIslandSounds.h"

#include <algorithm>

#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

namespace {

constexpr int32_t kJungleIslandCharacters = 14;
constexpr int32_t kJungleIslandWeapons = 15;

int32_t JungleIslandKind() {
    if (!GameProxy::IsExist() || !GameProxy::Instance()->SlotModule_Response()) return 0;
    return GameProxy::Instance()->SlotModule_Response()->KindOfKindResult.KindID;
}

bool JungleIslandPlain(int32_t kind) {
    return kind >= 1 && kind <= 12;
}

}  // namespace

void JungleIsland_AllHandle::CheckAll(Response response) {
    // A null response counts as kind 0 and goes to _Normal, as does a kind above 254.
    const int32_t kind = response ? response->KindOfKindResult.KindID : 0;
    (kind >= 1 && kind <= 254 ? _Allword : _Normal).Invoke(response);
}

void JungleIsland_AllHandle::AllNormal() {
    if (!JungleIslandPlain(JungleIslandKind())) return;
    if (KindOfKindPayResultPlayer) KindOfKindPayResultPlayer->PlayEffectTime = 5;
    _OnAllNormal.Invoke();
}

void JungleIsland_AllHandle::AllMix() {
    const int32_t kind = JungleIslandKind();
    auto set = [this](int32_t times) {
        if (KindOfKindPayResultPlayer) KindOfKindPayResultPlayer->PlayEffectTime = times;
    };
    // The repeat count is set before the event, so a listener that starts the presentation finds
    // the new value. Kind 13 matches no branch and changes nothing.
    if (JungleIslandPlain(kind)) {
        set(_OnAllNormalNum);
        _OnAllNormal.Invoke();
    } else if (kind == kJungleIslandCharacters) {
        set(_OnAllCharacterNum);
        _OnAllCharacter.Invoke();
    } else if (kind == kJungleIslandWeapons) {
        set(_OnAllＷeaponNum);
        _OnAllＷeapon.Invoke();
    }
}

void JungleIsland_FakeAllKindAudio::Play() {
    const int32_t kind = JungleIslandKind();
    if ((kind != kJungleIslandCharacters && kind != kJungleIslandWeapons) || !SlotsMachine::IsExist()) return;
    const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    // The order of _SymbolAudios decides, not the place in the window: the first entry found
    // anywhere wins.
    for (const auto& entry : _SymbolAudios) {
        const bool held = std::any_of(window.begin(), window.end(),
                                      [&](const SlotModule_Symbol* s) { return s && s->Rank() == entry.Rank; });
        if (held) {
            _OnAudio.Invoke(entry.AudioClip);
            return;
        }
    }
}

void JungleIsland_BonusAudioPlayer::Play() {
    if (audioClips.size() < 2 || !GameProxy::IsExist() || !GameProxy::Instance()->SlotModule_BonusGameResponse())
        return;
    const WheelResult& w = GameProxy::Instance()->SlotModule_BonusGameResponse()->WheelResultData;
    auto call = [this](SlotModule_SymbolRank rank) {
        // A rank equal to _TargetRank takes the low clip.
        _Audio.Invoke(static_cast<int64_t>(rank) > static_cast<int64_t>(_TargetRank) ? audioClips[1] : audioClips[0]);
    };
    if (w.OuterObj != SlotModule_SymbolRank::WildAll) {
        call(w.OuterObj);
        return;
    }
    int32_t counted = 0;
    // Finds the win numbered wildIndex among the positive ones. With wins {0, 5, 0, 8} the first
    // call voices entry 1 and the second entry 3; a third finds none.
    for (size_t j = 0; j < w.OuterWildWin.size(); ++j) {
        if (w.OuterWildWin[j] <= 0) continue;
        if (counted == wildIndex) {
            // a wild win without its symbol calls nothing
            if (j < w.OuterWildObj.size()) call(w.OuterWildObj[j]);
            ++wildIndex;
            return;
        }
        ++counted;
    }
}

}  // namespace SlotModule
