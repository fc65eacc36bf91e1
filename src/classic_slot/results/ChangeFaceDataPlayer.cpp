/*
 * Turns chosen window cells into one new symbol by running three coroutines in a row: ShowRoutine
 * lights the view, FireRoutine burns the cells, and ReelRoutine rolls a picture reel on them and
 * writes the result. Each of the first two starts the next as its last act and hands on the same
 * response. ReelRoutine waits on two flags set from outside through StopReelStart and
 * StopReelRoll, and Land picks the pictures on which the reels come to rest. The show ends in
 * _OnStop; a response that gets no show goes out through _OnPass.
 */
#include "classic_slot/results/ChangeFaceDataPlayer.h"

#include "classic_slot/bonus/ClickGameControl.h"
#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/core/Symbol.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "slot/core/SlotsMachine.h"

// A null response raises no event. On the pass, flags other than the four removed here, such as
// Score, stay for the later steps. The removal comes before _OnPass because its listeners get this
// same response.
void ChangeFaceDataPlayer::Play(std::shared_ptr<SlotsResponse> response) {
    if (!response) return;
    const bool spin = response->HasSecondState(SecondProcessState::Spin);
    if (spin && response->ChangeFaceData && response->ChangeFaceData->Indices) {
        _Coroutine = StartCoroutine(ShowRoutine(std::move(response)));
        return;
    }
    if (spin) response->RemoveSecondState(SecondProcessState::Spin);
    response->RemoveSecondState(SecondProcessState::PayTable | SecondProcessState::LinePayResults |
                                SecondProcessState::Win);
    _OnPass.Invoke(response);
}

// Gives a copy, empty when the data or its indices are missing. The indices are not range-checked
// here, so each user has to skip those outside its own list.
std::vector<int32_t> ChangeFaceDataPlayer::Cells(const SlotsResponse& response) const {
    return response.ChangeFaceData && response.ChangeFaceData->Indices ? *response.ChangeFaceData->Indices
                                                                       : std::vector<int32_t>{};
}

// Wraps the index in both directions, so callers may count past the end: with five pictures, 7
// gives entry 2 and -1 gives ((-1 % 5) + 5) % 5 = 4. Null while no pictures are set.
std::shared_ptr<platform::Sprite> ChangeFaceDataPlayer::Picture(int32_t index) const {
    if (_SingleRollImage.empty()) return nullptr;
    const int32_t n = static_cast<int32_t>(_SingleRollImage.size());
    return _SingleRollImage[static_cast<size_t>(((index % n) + n) % n)]._Sprite;
}

platform::Routine ChangeFaceDataPlayer::ShowRoutine(std::shared_ptr<SlotsResponse> response) {
    _onPlay.Invoke(response);
    const auto window = ClassicWindowSymbols();
    for (int32_t cell : Cells(*response))
        if (Symbol* symbol = ClassicCell(window, cell)) symbol->Black(false);
    if (response->ChangeFaceData->PlayHintFlag) {
        _onPlayViewEffect.Invoke();
        Effect* effect = nullptr;
        if (!AllViewEffect.empty() && EffectPool::IsExist())
            effect = EffectPool::Instance()->GetEffect(AllViewEffect, transform(),
                                                       _EffectRoot ? _EffectRoot.get() : transform());
        // Without a pool, an effect name or an effect, the light is skipped and the fire follows
        // at once.
        if (effect) {
            ClassicLiveEffects live;
            live.Track(effect, this);
            effect->Play();
            co_await ClickBoundedWait([live] { return live.Empty(); }, _waitLimit, "the changed faces' light");
        }
    }
    StartCoroutine(FireRoutine(response));
}

platform::Routine ChangeFaceDataPlayer::FireRoutine(std::shared_ptr<SlotsResponse> response) {
    _onPlayFire.Invoke();
    const auto window = ClassicWindowSymbols();
    for (int32_t cell : Cells(*response))
        if (Effect* effect = ClassicSpawnAt(GridEffect, ClassicCell(window, cell), _EffectRoot.get())) effect->Play();
    // The burn is timed by FireDuration alone; the ends of the spawned effects are not awaited.
    co_await platform::WaitForSeconds{FireDuration};
    StartCoroutine(ReelRoutine(response));
}

platform::Routine ChangeFaceDataPlayer::ReelRoutine(std::shared_ptr<SlotsResponse> response) {
    // Both reports are cleared before any animator is triggered, so a landing reported for an
    // earlier roll cannot end the waits below.
    _IsReelStartStop = false;
    _IsReelRollStop = false;
    const SymbolRank w = response->ChangeFaceData->WinItem;
    // One roll type serves the music animator, the reels' animators and Land, so the landing
    // pictures belong to the roll being played.
    const int32_t rollType = platform::Random::Range(1, 3);
    if (_MusicAnimator) {
        _MusicAnimator->SetInteger("Act", rollType);
        _MusicAnimator->SetTrigger("Show");
    }
    std::shared_ptr<platform::Sprite> winPicture;
    for (const auto& entry : _SingleRollImage)
        if (entry.Rank == w) {
            winPicture = entry._Sprite;
            break;
        }
    const int32_t pictures = static_cast<int32_t>(_SingleRollImage.size());
    int32_t start = pictures > 0 ? platform::Random::Range(0, pictures) : 0;
    // Moves the start off the new symbol's picture, wrapping at the end: with five pictures and a
    // matching draw of 4, the start becomes 0.
    if (pictures > 0 && Picture(start) == winPicture) start = (start + 1) % pictures;

    const std::vector<int32_t> cells = Cells(*response);
    const auto window = ClassicWindowSymbols();
    const SlotsMachineParameter* machine =
        SlotsMachine::IsExist() ? SlotsMachine::Instance()->_SlotsMachineParameter.get() : nullptr;
    auto holderOf = [this](int32_t cell) -> platform::Transform* {
        return cell >= 0 && static_cast<size_t>(cell) < _SingleReels.size() ? _SingleReels[static_cast<size_t>(cell)].get()
                                                                            : nullptr;
    };
    for (int32_t cell : cells) {
        platform::Transform* holder = holderOf(cell);
        if (!holder || ChangeFaceEffect.empty() || !GameObjectPool::IsExist()) continue;
        platform::SceneObject* reel = GameObjectPool::Instance()->GetGameObject(ChangeFaceEffect, holder, holder);
        if (!reel) continue;
        std::vector<platform::Image*> images = reel->GetComponentsInChildren<platform::Image>();
        const int32_t n = static_cast<int32_t>(images.size());
        auto set = [&images, n](int32_t i, std::shared_ptr<platform::Sprite> sprite) {
            if (i >= 0 && i < n && images[static_cast<size_t>(i)]) images[static_cast<size_t>(i)]->setSprite(std::move(sprite));
        };
        set(0, Picture(0));
        set(1, winPicture);
        // With eight images, five pictures and start 1, images 2 to 5 get entries 1, 2, 3 and 4;
        // image 6 then takes the cell's present face and image 7 entry 1 again.
        for (int32_t i = 2, p = start; i <= n - 3; ++i, ++p) set(i, Picture(p));
        // the cell's face now: the machine's picture of the rank the response's window holds there
        std::shared_ptr<platform::Sprite> face;
        const auto& ranks = response->WindowSymbolAndAttachementRanks;
        if (machine && ranks && cell >= 0 && static_cast<size_t>(cell) < ranks->size())
            if (const SymbolIdentity* identity = machine->FindIdentity((*ranks)[static_cast<size_t>(cell)].Rank))
                face = identity->Sprite();
        set(n - 2, face);
        set(n - 1, Picture(start));
        if (auto* animator = reel->GetComponent<platform::Animator>()) {
            animator->SetInteger("Act", rollType);
            animator->SetTrigger("Roll");
        }
    }
    co_await ClickBoundedWait([this] { return _IsReelStartStop; }, _waitLimit, "the picture reels' start");

    // Drawn once for the whole roll, like the start, so the cells' reels land alike. Land can
    // replace image n-2, which carries the old face, and so it comes after the wait for the start.
    const int32_t k = platform::Random::Range(1, 8);
    const bool gold = !_SingleRollImage.empty() && w == _SingleRollImage.front().Rank;
    for (int32_t cell : cells) {
        platform::Transform* holder = holderOf(cell);
        if (!holder) continue;
        std::vector<platform::Image*> images = holder->sceneObject()->GetComponentsInChildren<platform::Image>();
        Land(images, start, rollType, k, gold);
    }
    co_await ClickBoundedWait([this] { return _IsReelRollStop; }, _waitLimit, "the picture reels' landing");

    // The new rank goes both to the shown symbol and to the response. Each has its own bounds
    // check, so a cell missing from one is still written in the other.
    for (int32_t cell : cells) {
        if (Symbol* symbol = ClassicCell(window, cell)) symbol->Rank(w);
        auto& ranks = response->WindowSymbolAndAttachementRanks;
        if (ranks && cell >= 0 && static_cast<size_t>(cell) < ranks->size()) (*ranks)[static_cast<size_t>(cell)].Rank = w;
    }
    // The handle is emptied before _OnStop, so a listener that calls Play again keeps the handle
    // of its new coroutine.
    _Coroutine = {};
    response->RemoveSecondState(SecondProcessState::Spin);
    // The reel is taken to be its holder's first child; a holder must not carry another child
    // ahead of it. One that got no reel has nothing to remove.
    for (int32_t cell : cells)
        if (platform::Transform* holder = holderOf(cell); holder && holder->childCount() > 0)
            platform::Object::Destroy(holder->GetChild(0)->sceneObject());
    _OnStop.Invoke(response);
}

void ChangeFaceDataPlayer::Land(std::vector<platform::Image*>& images, int32_t start, int32_t rollType, int32_t k,
                                bool gold) const {
    const int32_t n = static_cast<int32_t>(images.size());
    auto at = [&images, n](int32_t i) -> platform::Image* { return i >= 0 && i < n ? images[static_cast<size_t>(i)] : nullptr; };
    auto sprite = [&at](int32_t i) { return at(i) ? at(i)->sprite() : nullptr; };
    auto set = [&at](int32_t i, std::shared_ptr<platform::Sprite> s) {
        if (at(i)) at(i)->setSprite(std::move(s));
    };
    int32_t p = start;
    for (int32_t i = n - 1; i >= 3; --i) set(i, Picture(p++));
    if (gold) {
        // The draw picks the entry: k 1 gives 1, k 2 or 3 gives 2, and k from 4 up gives 3. When
        // the picture would repeat next to its neighbour, image 5's is used instead.
        const auto near = Picture(k >= 4 ? 3 : k >= 2 ? 2 : 1);
        if (rollType == 2) {
            set(1, near);
            if (sprite(3) == sprite(2)) set(3, sprite(5));
        } else {
            set(3, near);
            if (sprite(3) == sprite(4)) set(3, sprite(5));
        }
    } else if (rollType == 2) {
        set(3, Picture(p));
        // With eight images and start 0, the loop leaves p at 5, which wraps to entry 0; if image
        // 2 shows that picture too, image 3 takes image 5's, entry 2.
        if (sprite(3) == sprite(2)) set(3, sprite(5));
    } else {
        // Image 4 gives up the first picture before image 3 takes it, so the two do not show it
        // side by side. With eight images, five pictures and start 2, image 4 held entry 0 and
        // gets image 6's entry 3.
        if (sprite(4) && sprite(4) == Picture(0)) set(4, sprite(6));
        set(3, Picture(0));
    }
}
