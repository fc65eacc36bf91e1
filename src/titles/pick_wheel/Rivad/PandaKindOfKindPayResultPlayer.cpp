/*
 * Runs a kind win as one coroutine, from symbol effects through the prize report and the kind card
 * to the response's score. Play decides whether there is anything to show and passes the response
 * on if not. Present waits on the effects through a shared counter and on the card through
 * _IsEffectStop, which StopEffect sets from outside. Each wait is bounded by kRivadLongestWait, so
 * the spin's flow goes on even if an effect or the card never ends.
 */
#include "titles/pick_wheel/Rivad/PandaKindOfKindPayResultPlayer.h"

#include <algorithm>
#include <cctype>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace Rivad {

using SlotModule::Scheme;

namespace {

// Kind ids 1 to 254 are wins; 0, 255 and negative ids make Play take the pass route.
bool PandaKindIsKind(int32_t id) {
    return id >= 1 && id <= 254;
}

// An empty name counts as blank too, because all_of is true for no characters. The unsigned char
// parameter keeps bytes above 127 valid for isspace.
bool PandaKindBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void PandaKindOfKindPayResultPlayer::Play(Response response) {
    if (!response || !PandaKindIsKind(response->KindOfKindResult.KindID)) {
        _OnPass.Invoke(response);
        return;
    }
    _running = true;
    StartCoroutine(Present(std::move(response)));
}

platform::Routine PandaKindOfKindPayResultPlayer::Present(Response response) {
    // Without a card the flag starts as stopped, so the card wait near the end is over at once.
    _IsEffectStop = !HasKindOfKindEffect;
    _OnStart.Invoke(response);
    std::vector<SlotModule_Symbol*> symbols;
    if (SlotsMachine::IsExist()) symbols = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    const double prize = response->KindOfKindResult.Prize;

    if (RivadAnyCarries(RivadEntryScheme(response.get()), Scheme::All_Same)) {
        // the all-same symbol's win over the big reel; a symbol without a picture plays nothing
        const int32_t picture = RivadAllSamePicture(response.get());
        // Starts at zero, so when no effect is taken, for instance for a picture outside
        // EffectName, the wait below has nothing to wait for.
        auto count = std::make_shared<int32_t>(0);
        if (picture >= 0 && static_cast<size_t>(picture) < EffectName.size()) {
            if (Effect* effect = RivadTakeEffect(EffectName[static_cast<size_t>(picture)], _BigReelRoot.get(),
                                                 _HightEffectRoot.get(), count)) {
                platform::Ref<PandaKindOfKindPayResultPlayer> self = this;
                effect->OnStop().AddListener(effect, [self] {
                    if (self) self->_OnShowWild.Invoke();
                });
                effect->Play();
            }
        }
        co_await SlotBoundedWait([count] { return *count <= 0; }, kRivadLongestWait);
    } else {
        _OnHideWild.Invoke();
        for (int32_t pass = 0; pass < PlayEffectTime; ++pass) {
            // A fresh counter per pass keeps an effect that outlived the previous pass's wait from
            // disturbing this one.
            auto count = std::make_shared<int32_t>(0);
            for (SlotModule_Symbol* symbol : symbols) {
                if (!symbol) continue;
                std::string name = symbol->AllKindEffectName();
                if (PandaKindBlank(name)) name = symbol->WinEffectName();
                // _EffectRoot is only tested here, not passed on: it selects which argument
                // receives the symbol's transform.
                Effect* effect = _EffectRoot ? RivadTakeEffect(name, symbol->transform(), _HightEffectRoot.get(), count)
                                             : RivadTakeEffect(name, nullptr, symbol->transform(), count);
                if (!effect) continue;
                effect->setDelaySecend(_effectDelayTime);
                effect->Play();
            }
            const auto sound = std::find_if(_SymbolAudios.begin(), _SymbolAudios.end(), [&](const auto& row) {
                return row.KindID == response->KindOfKindResult.KindID;
            });
            if (sound != _SymbolAudios.end() && sound->AudioClip)
                if (auto* source = GetComponent<platform::AudioSource>()) source->PlayOneShot(sound->AudioClip);
            co_await SlotBoundedWait([count] { return *count <= 0; }, kRivadLongestWait);
        }
    }

    if (prize > 0) _OnWinPrize.Invoke(prize);
    if (GameProxy::IsExist()) {
        auto* game = GameProxy::Instance();
        // Summed before the prize joins response->CurrentScore below. Main total 100, main current
        // 20 and free current 30 report 150. If the first Add returns false, the main current
        // score is left out, but the free game's is still tried.
        double total = 0;
        if (const auto& main = game->SlotModule_Response())
            if (AnswerValue::Add<double>(total, main->TotalScore, "a round's win"))
                AnswerValue::Add<double>(total, main->CurrentScore, "a round's win");
        if (const auto& free = game->SlotModule_FreeGameResponse())
            AnswerValue::Add<double>(total, free->CurrentScore, "a round's win");
        _OnPlayerPrize.Invoke(total);
    }
    PlayKindOfKindEffect(response);
    bool held = false;
    co_await SlotBoundedWait([this] { return _IsEffectStop; }, kRivadLongestWait, &held);
    if (!held) Debug::LogError("PandaKindOfKindPayResultPlayer: the kind card was not closed");
    // The flag is cleared and the prize added before _OnStop, so its listeners see a finished
    // player and the final score.
    _running = false;
    AnswerValue::Add<double>(response->CurrentScore, prize, "a round's win");
    _OnStop.Invoke(response);
}

// A kind without a table row or text only loses its caption; the sound and the card event are
// still raised.
void PandaKindOfKindPayResultPlayer::PlayKindOfKindEffect(Response response) {
    if (!response) return;
    if (_PayTableParameter) {
        const auto& table = _PayTableParameter->_KindOfKindTable;
        const auto row = std::find_if(table.begin(), table.end(),
                                      [&](const auto& r) { return r.KindID == response->KindOfKindResult.KindID; });
        if (row != table.end() && !row->ShowText.empty()) _KindStringEvent.Invoke(row->ShowText);
    }
    _AudioEvent.Invoke(KindOfKindClip);
    _OnKindOfKindEffect.Invoke();
}

}  // namespace Rivad
