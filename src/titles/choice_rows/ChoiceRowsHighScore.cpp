/*
 * Runs one big-win show by passing the events of a pooled panel on to the two chip counters, and
 * puts such a player into a title scene. Play changes the counters' durations while the panel
 * counts, so it saves them first and the panel's end writes them back. Either counter may be
 * absent; its part is then skipped and the show still runs to _Stop.
 */
#include "titles/choice_rows/ChoiceRowsHighScore.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "scenes/SlotTitleScene.h"
#include "slot/present/score/HighScoreEffect.h"
#include "slot/present/score/HighScoreEffectPlayer.h"
#include "slot/present/score/ScorePlayer.h"

std::shared_ptr<platform::AudioClip> ChoiceRowsHighScore::ScoreClip(size_t i) const {
    return i < ScoreAudioClip.size() ? ScoreAudioClip[i] : nullptr;
}

void ChoiceRowsHighScore::PlayScoreClipOnce(size_t i) {
    if (auto clip = ScoreClip(i); clip && ScoreAudioSource) ScoreAudioSource->PlayOneShot(clip);
}

void ChoiceRowsHighScore::Play(double value, bool AutoSkip) {
    InitialInfoDuration = _InfoChip ? _InfoChip->Duration() : 0.0f;
    InitialControlDuration = _CountrolChip ? _CountrolChip->Duration() : 0.0f;
    // The effect stop of an earlier play leaves both counters skipping; this clears it, so that
    // they count visibly again.
    if (_InfoChip) _InfoChip->Skip(false);
    if (_CountrolChip) _CountrolChip->Skip(false);
    platform::SceneObject* object = GameObjectPool::IsExist() ? GameObjectPool::Instance()->GetGameObject(
                                                                    _EffectName, _Transform.get(), _Transform.get())
                                                              : nullptr;
    auto* effect = object ? object->GetComponent<SlotModule::HighScoreEffect>() : nullptr;
    // Reached without a pool, without an object of that name, or with an object that has no
    // HighScoreEffect; the last is handed back. The durations are still unchanged here, so nothing
    // needs restoring, and OnPanelStart does not run.
    if (!effect) {
        Debug::LogError("big win: no panel " + _EffectName);
        if (object) GameObjectPool::Instance()->DesGameObject(object, 0);
        _Stop.Invoke();
        return;
    }
    OnPanelStart();
    // The end handler runs later and tests both handles before it uses them.
    platform::Ref<SlotModule::HighScoreEffect> handle = effect;
    platform::Ref<platform::SceneObject> held = object;
    // the panel comes from the pool: it carries only the listeners of this play
    effect->OnEnd.AddListener(this, [this, handle, held] {
        if (_InfoChip) _InfoChip->Duration(InitialInfoDuration);
        if (_CountrolChip) _CountrolChip->Duration(InitialControlDuration);
        if (held && GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(held.get(), 0);
        _Stop.Invoke();
        if (handle) {
            handle->OnEnd.RemoveAllListeners();
            handle->OnEffectStop.RemoveAllListeners();
            handle->OnAddInfo.RemoveAllListeners();
            handle->OnAddControl.RemoveAllListeners();
        }
    });
    effect->OnEffectStop.AddListener(this, [this] {
        if (_InfoChip) _InfoChip->Skip(true);
        if (_CountrolChip) _CountrolChip->Skip(true);
        OnPanelEffectStop();
    });
    effect->OnAddInfo.AddListener(this, [this](double delta, float duration) {
        if (!_InfoChip) return;
        // The duration is set before PlayAdd so that this addition already runs at the panel's
        // pace.
        _InfoChip->Duration(duration);
        _InfoChip->PlayAdd(delta);
    });
    effect->OnAddControl.AddListener(this, [this](double delta, float duration) {
        if (!_CountrolChip) return;
        _CountrolChip->Duration(duration);
        _CountrolChip->PlayAdd(delta);
    });
    // By now all four listeners are in place, so events raised during Play itself reach them.
    object->SetActive(true);
    effect->Play(value, AutoSkip);
}

void ReplaceKitBigWin(scenes::SlotTitleScene& title, ChoiceRowsHighScore& player) {
    // Without a score player nothing is touched, and the kit's big win stays as it is.
    if (!title.score) return;
    if (title.bigWin) {
        if (auto* kit = title.bigWin->GetComponent<SlotModule::HighScoreEffectPlayer>()) {
            // These values are read before the kit's object is destroyed below. Sounds are not
            // among them: the clips and their source must be set on `player` separately. Without a
            // kit player, `player` keeps its own panel name, parent and counters.
            player._Transform = kit->_Parent;
            player.EffectName(kit->EffectName());
            player._InfoChip = kit->_InfoChip;
            player._CountrolChip = kit->_CountrolChip;
        }
        platform::Object::Destroy(title.bigWin);
        title.bigWin = nullptr;
    }
    title.score->HighScoreAutoEvent.AddPersistentListener(&player, &ChoiceRowsHighScore::Play);
    player._Stop.AddPersistentListener(title.score, &ScorePlayer::StopBigWinEffect);
}
