/*
 * Turns the marked cells of a spin result into dragons in one coroutine, or passes the result on
 * at once when no cell matches. Two passes go over the same cell list: the first starts the
 * effects and shows the fish, the second sets the dragon and the symbol's new rank. A wait matched
 * to the dragon's sound follows, then a bounded wait for the effects. running_ links the effects
 * to that last wait: a start raises it and a stop event lowers it.
 */
#include "titles/choice_rows/dragon_jackpot/DragonJackpotChangePlayer.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotCells.h"

using SlotModule::SlotType;

void DragonJackpotChangePlayer::Play(Response response) {
    if (!response) return;
    std::vector<int32_t> cells = DragonJackpotCells::Equal(response->Scheme, _Scheme);
    if (cells.empty()) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(ChangeRoutine(std::move(response), std::move(cells)));
}

// Replaces the ranks inside the shared response, so other holders of it see the new window too.
// The event is raised even when there were no entries to take ranks from; a null response raises
// nothing.
void DragonJackpotChangePlayer::ChangeFinalRank(Response response) {
    if (!response) return;
    if (!response->SCRIPT_DATA_ST.empty()) {
        // a last entry without symbols leaves the window as it is
        if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(response->SCRIPT_DATA_ST.back().symbol))
            response->WindowSymbolAndAttachementRanks = std::move(*ranks);
    }
    _OnChangeRank.Invoke(response);
}

void DragonJackpotChangePlayer::PlayClip(size_t index) {
    if (DJPChangeAudioSource && _DragonLookAudioClip[index])
        DJPChangeAudioSource->PlayOneShot(_DragonLookAudioClip[index], 1.0f);
}

// Both parameters are taken by value, so the coroutine keeps the response and the cell list alive
// across its waits.
platform::Routine DragonJackpotChangePlayer::ChangeRoutine(Response response, std::vector<int32_t> cells) {
    std::vector<platform::Ref<SlotModule_Symbol>> symbols;
    if (SlotsMachine::IsExist())
        for (SlotModule_Symbol* s : SlotsMachine::Instance()->SlotModule_GetWindowSymbols()) symbols.emplace_back(s);
    const bool mainGame =
        RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
    if (mainGame) co_await platform::WaitForSeconds{0.6f};

    // the change effects, one per change cell; a cell without a symbol or an effect still changes below
    std::vector<platform::Ref<platform::Animator>> animators(cells.size());
    for (size_t k = 0; k < cells.size(); ++k) {
        const auto cell = static_cast<size_t>(cells[k]);
        // A negative cell turns into a huge size_t here and fails the bounds check like any other
        // cell outside the window.
        SlotModule_Symbol* symbol = cell < symbols.size() ? symbols[cell].get() : nullptr;
        if (!symbol || !EffectPool::IsExist()) continue;
        Effect* effect = EffectPool::Instance()->GetEffect(DragonJackpotChange, symbol->transform(), _EffectRoot.get());
        if (!effect) continue;
        platform::Vector3 local = effect->transform()->localPosition();
        effect->transform()->setLocalPosition({local.x - 8.0f, local.y, 0.0f});
        // Counted before Play, so that a stop reported during Play brings the count back to where
        // it was and not below it.
        ++running_;
        effect->OnStop().AddListener(this, [this] { --running_; });
        effect->Play();
        animators[k] = effect->GetComponent<platform::Animator>();
        if (cell < response->WindowSymbolAndAttachementRanks.size()) {
            std::string_view fish = DragonJackpotCells::FishBool(response->WindowSymbolAndAttachementRanks[cell].Rank);
            if (!fish.empty() && animators[k]) animators[k]->SetBool(fish, true);
        }
    }
    PlayClip(3);

    for (size_t k = 0; k < cells.size(); ++k) {
        auto code = DragonJackpotCells::SecondEntryCode(response->SCRIPT_DATA_ST, cells[k]);
        auto dragon = code ? DragonJackpotCells::Dragon(*code) : std::nullopt;
        if (!dragon) continue;
        if (animators[k]) animators[k]->SetBool(dragon->BoolName, true);
        const auto cell = static_cast<size_t>(cells[k]);
        if (cell < symbols.size() && symbols[cell]) symbols[cell]->Rank(dragon->Rank);
        // The last cell with a known code decides the sound: code 5 followed by code 3 leaves 0,
        // so dragon A sounds for 4.3 s. With no known code the value of an earlier spin stays.
        DragonColor = dragon->Color;
    }

    static constexpr float kDragonSoundWait[3] = {4.3f, 4.0f, 4.6f};
    if (DragonColor >= 0 && DragonColor <= 2) {
        PlayClip(static_cast<size_t>(DragonColor));
        co_await platform::WaitForSeconds{kDragonSoundWait[DragonColor]};
    }
    _OnTexture.Invoke(response);

    // The limit starts after the sound wait. In the main game with dragon C the chain can
    // therefore last 0.6 + 4.6 + 12 = 17.2 s.
    const double limit = platform::Time::time() + kDragonJackpotChangeWaitLimit;
    co_await platform::WaitUntil{[this, limit] { return running_ <= 0 || platform::Time::time() >= limit; }};
    if (running_ > 0) {
        Debug::LogWarning("DragonJackpotChangePlayer: change effects did not stop; the chain goes on");
        running_ = 0;
    }
    if (DJPChangeAudioSource) DJPChangeAudioSource->Stop();
    _OnStop.Invoke(response);
}
