/*
 * Runs the big reel laid over whole marked reels, the digit reels that spell out the gold win, the
 * gold reel steps and the bet lights. Players take a response, do their step in a coroutine and
 * hand the response on through an event: a pass event when there is nothing to do, a stop event at
 * the end. The reels are driven by animators: triggers start and stop them, and the state classes
 * call back into the reel on whole turns and on leaving a state. Steps share state through members
 * such as the big reel's final rank, the gold positions and the gold win, so the data of a round
 * has to be read before its steps run. Waits on flags are bounded in time, so a missing signal
 * delays a round but does not hold it.
 */
#include "titles/big_reels/deraradido/DerarAdido.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/features/SymbolChangePlayers.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace SlotModule {

namespace {

// One generator, seeded on first use, serves the pictures and digits drawn here. These draws only
// dress the spinning reels; the final picture and the final digits come from the response.
std::mt19937& DerarAdidoRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

// Gives an index from 0 to n - 1, so n = 6 draws 0 to 5. For n of zero or less it gives 0, which
// is no valid index into an empty list, so callers check for emptiness before they index.
int32_t DerarAdidoDraw(int32_t n) {
    return n <= 0 ? 0 : std::uniform_int_distribution<int32_t>(0, n - 1)(DerarAdidoRandom());
}

template <class Done>
platform::Routine DerarAdidoWait(Done done, std::string who, std::string what) {
    // The deadline counts real time, so a slowed or paused game clock does not stretch it. The
    // strings are taken by value because the coroutine can outlive the caller's temporaries.
    const double deadline = platform::Time::realtimeSinceStartup() + kDerarAdidoMaxWait;
    co_await platform::WaitUntil{[&] { return done() || platform::Time::realtimeSinceStartup() >= deadline; }};
    // The condition is asked again after the wait to tell success from a timeout, so it must be
    // cheap and free of side effects. A timeout is logged and the caller goes on as if the signal
    // had come.
    if (!done()) Debug::LogError(who + ": " + what + " did not come in time; the step goes on");
}

// Picks the record of the game now running: the free game's response when the slot type is not the
// main game, otherwise the normal one. Without a RandEngineProxy it falls back to the normal
// response, and without a GameProxy it gives null, which callers check.
std::shared_ptr<SlotModule_SlotsResponse> DerarAdidoCurrent() {
    if (!GameProxy::IsExist()) return nullptr;
    const bool free = RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() != SlotType::MainGame;
    return free ? GameProxy::Instance()->SlotModule_FreeGameResponse() : GameProxy::Instance()->SlotModule_Response();
}

// The number of cells per reel, used to turn a reel and a row into a flat cell index. Without a
// machine it is 3.
int32_t DerarAdidoRows() {
    return SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount()) : 3;
}

// Tells whether an enabled animation effect still lives under the root. The despawn helpers ask
// this first, so that they do nothing when no effect is left.
bool DerarAdidoActive(platform::Transform* root) {
    if (!root) return false;
    for (auto* e : root->sceneObject()->GetComponentsInChildren<AnimationEffect>(false))
        if (e->isActiveAndEnabled()) return true;
    return false;
}

// The layout rectangle of the parent node of a reel (where effects over it are placed).
platform::Transform* DerarAdidoReelAnchor(SlotModule_Reel* reel) {
    // A reel without a parent serves as its own anchor, so the result is null only for a null
    // reel.
    if (!reel) return nullptr;
    platform::Transform* parent = reel->transform()->parent();
    return parent ? parent : reel->transform();
}

// A list of whole numbers of a result's "sp", the filler 255 dropped; nullopt without the key or a list.
std::optional<std::vector<int32_t>> DerarAdidoSpList(const SlotSpDictionary& sp, const char* key) {
    // The list is taken whole or not at all: a single entry that is no number, or too large,
    // rejects it. Dropping 255 closes the gap, so 1, 2, 255 gives 1, 2. An empty list gives an
    // empty vector, not nullopt.
    const auto it = sp.find(key);
    if (it == sp.end() || !it->second.is_array()) return std::nullopt;
    std::vector<int32_t> out;
    for (const auto& e : it->second) {
        if (!e.is_number()) return std::nullopt;
        const std::optional<int32_t> v = AnswerValue::Of<int32_t>(e);
        if (!v) return std::nullopt;  // beyond 32 bits
        if (*v == 255) continue;
        out.push_back(*v);
    }
    return out;
}

// Bounds-checked access to an entry of the response. The pointer points into the response's own
// vector, so it holds only while the response lives and that vector is not resized.
const SCRIPT_DATA_ST* DerarAdidoEntry(const SlotModule_SlotsResponse& r, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < r.SCRIPT_DATA_ST.size() ? &r.SCRIPT_DATA_ST[static_cast<size_t>(i)]
                                                                      : nullptr;
}

}  // namespace

// ================= the big reel =================

DerarAdidoBigReelSlotMachine::DerarAdidoBigReelSlotMachine() {
    // The messages are bound by name, so the strings must stay equal to the names used by whoever
    // sends them, even if the methods are renamed.
    RegisterMessage("PlayAudio", [this] { PlayAudio(); });
    RegisterMessage("IKAudio", [this] { IKAudio(); });
}

// The final picture sits at index 1 from the front of the list, while the front picture is counted
// from the back. With three images both are index 1; with five they are 1 and 3, which is why a
// stop writes both.
std::shared_ptr<platform::Sprite> DerarAdidoBigReelSlotMachine::FinalSymbols() const {
    return images.size() > 1 && images[1] ? images[1]->sprite() : nullptr;
}
void DerarAdidoBigReelSlotMachine::FinalSymbols(std::shared_ptr<platform::Sprite> s) {
    if (images.size() > 1 && images[1]) images[1]->setSprite(std::move(s));
}
std::shared_ptr<platform::Sprite> DerarAdidoBigReelSlotMachine::FrontSymbols() const {
    return images.size() >= 2 && images[images.size() - 2] ? images[images.size() - 2]->sprite() : nullptr;
}
void DerarAdidoBigReelSlotMachine::FrontSymbols(std::shared_ptr<platform::Sprite> s) {
    if (images.size() >= 2 && images[images.size() - 2]) images[images.size() - 2]->setSprite(std::move(s));
}
// Third from the end, which is the first of the three images that BigReelSymbols reads and writes.
platform::Image* DerarAdidoBigReelSlotMachine::BackSymbols() const {
    return images.size() >= 3 ? images[images.size() - 3].get() : nullptr;
}
// Reads the last three images in list order, or fewer if the list is shorter. A missing image
// gives a null entry instead of being skipped, so positions still match when the result is written
// back.
std::vector<std::shared_ptr<platform::Sprite>> DerarAdidoBigReelSlotMachine::BigReelSymbols() const {
    std::vector<std::shared_ptr<platform::Sprite>> out;
    for (size_t i = images.size() >= 3 ? images.size() - 3 : 0; i < images.size(); ++i)
        out.push_back(images[i] ? images[i]->sprite() : nullptr);
    return out;
}
// Writes from the same first index that the getter reads from. Surplus sprites are ignored, and
// images beyond the given list keep their picture.
void DerarAdidoBigReelSlotMachine::BigReelSymbols(const std::vector<std::shared_ptr<platform::Sprite>>& s) {
    const size_t first = images.size() >= 3 ? images.size() - 3 : 0;
    for (size_t i = 0; i < s.size() && first + i < images.size(); ++i)
        if (images[first + i]) images[first + i]->setSprite(s[i]);
}

// The first row with the rank wins, so a second row for the same rank has no effect.
std::shared_ptr<platform::Sprite> DerarAdidoBigReelSlotMachine::SpriteOf(SlotModule_SymbolRank rank) const {
    for (const auto& row : allBigSprites)
        if (row.rank == rank) return row.sprite;
    return nullptr;  // a rank without a row gives no picture
}

void DerarAdidoBigReelSlotMachine::InitReel() {
    _ReelSymbolCount = DerarAdidoRows();
    const auto n = static_cast<int32_t>(allBigSprites.size());
    // Leaves before any draw, since index 0 would be out of range in an empty sprite table.
    if (n == 0) return;
    for (auto& image : images)
        if (image) image->setSprite(allBigSprites[static_cast<size_t>(DerarAdidoDraw(n))].sprite);
    // A new random strip is drawn only when a count is set; with a count of 0 the strip already in
    // reelInfos stays in use.
    if (reelInfoCount >= 1) {
        reelInfos.clear();
        for (int32_t i = 0; i < reelInfoCount; ++i)
            reelInfos.push_back(allBigSprites[static_cast<size_t>(DerarAdidoDraw(n))].sprite);
    }
}

// Clears what the last spin left before the trigger starts the animation: the final rank, the
// sound counters and the stopped flag. It must come after InitReel, because the start position is
// drawn from the length of the strip.
void DerarAdidoBigReelSlotMachine::StartSpin() {
    _finalRank = SlotModule_SymbolRank::Zero;
    audioIndex = 0;
    audioPlayIndex = 0;
    _isStop = false;
    if (_animator) _animator->SetTrigger("StartSpin");
    _ReelStartPos = DerarAdidoDraw(static_cast<int32_t>(reelInfos.size()));
}

void DerarAdidoBigReelSlotMachine::StopSpin() {
    if (_animator) _animator->SetTrigger("StopSpin");
}

// Gives the strip picture at startpos and the position for the next turn, one lower. Below zero it
// wraps to maxrange - 1, or to the strip's last entry when maxrange is 0: with 6 entries, position
// 0 gives picture 0 and then position 5. A position outside the strip gives a null sprite.
VadideZavidorarBigReelData DerarAdidoBigReelSlotMachine::CallGetNextRoll(int32_t startpos, int32_t maxrange) const {
    VadideZavidorarBigReelData d;
    if (startpos >= 0 && static_cast<size_t>(startpos) < reelInfos.size())
        d.sprite = reelInfos[static_cast<size_t>(startpos)];
    d.reelStartPos = startpos - 1;
    if (d.reelStartPos < 0) d.reelStartPos = maxrange >= 1 ? maxrange - 1 : static_cast<int32_t>(reelInfos.size()) - 1;
    return d;
}

void DerarAdidoBigReelSlotMachine::TurnSymbol(int32_t) {
    // Listeners hear of the turn even when there is no strip to turn.
    _OnLoopUpdate.Invoke();
    if (reelInfos.empty()) return;
    const auto next = CallGetNextRoll(_ReelStartPos, 0);
    auto three = BigReelSymbols();
    // Moves the pictures one place on: the new one enters first, the old first and second follow,
    // and the old third drops out. With A, B, C and a new N the images show N, A, B. With fewer
    // than three images the pictures stay, though the strip position still advances.
    if (three.size() == 3) BigReelSymbols({next.sprite, three[0], three[1]});
    _ReelStartPos = next.reelStartPos;
}

// Finds the reels whose cells all carry the flag. The scheme is one flat list, reel after reel, so
// cell r of reel k is k * rows + r. With 3 rows, 15 cells and cells 3 to 11 marked, the result is
// 1, 2, 3.
std::vector<int32_t> DerarAdidoBigReelSlotMachine::WholeReels(const std::vector<Scheme>& scheme, int32_t rows,
                                                              Scheme flag) {
    std::vector<int32_t> out;
    if (rows <= 0) return out;
    const auto f = static_cast<int32_t>(flag);
    // The bound requires a complete reel, so left-over cells at the end are ignored and the index
    // below cannot run past the list.
    for (size_t k = 0; (k + 1) * static_cast<size_t>(rows) <= scheme.size(); ++k) {
        bool all = true;
        // Schemes are bit flags: a cell counts when it holds each bit of the flag, whatever else
        // is set on it.
        for (int32_t r = 0; r < rows; ++r)
            if ((static_cast<int32_t>(scheme[k * static_cast<size_t>(rows) + static_cast<size_t>(r)]) & f) != f)
                all = false;
        if (all) out.push_back(static_cast<int32_t>(k));
    }
    return out;
}

// Runs when the animator leaves the spinning state, so that the result's picture is in place
// before the reel comes to rest. The rank found here is also what DerarAdidoBigSymbolChangePlayer
// later looks up.
void DerarAdidoBigReelSlotMachine::_InternalOnLoopStop() {
    auto record = DerarAdidoCurrent();
    if (record) {
        // The flags may not have been worked out yet at this point, and without them no reel would
        // count as marked.
        if (record->Scheme.empty()) record->UpdateScheme();
        const int32_t rows = DerarAdidoRows();
        const auto whole = WholeReels(record->Scheme, rows, _schemeType);
        // fewer than two marked reels: no centre reel, the big reel keeps its picture
        if (whole.size() >= 2) {
            // The second marked reel is the centre, and its top cell stands for the whole big
            // symbol: for marked reels 1, 2, 3 and 3 rows this is cell 2 * 3 = 6.
            const auto cell = static_cast<size_t>(whole[1] * rows);
            if (cell < record->WindowSymbolAndAttachementRanks.size()) {
                _finalRank = record->WindowSymbolAndAttachementRanks[cell].Rank;
                FinalSymbols(SpriteOf(_finalRank));
                FrontSymbols(SpriteOf(_finalRank));
            }
        }
    }
    // Sent even when no final picture was found, so listeners can rely on the signal once the loop
    // ends.
    _OnLoopStop.Invoke();
}

// Lets one call through and then stays quiet for playLimitCount + 1 calls. With a limit of 2, call
// 1 plays, calls 2 to 4 move the counter from 1 to 2, 3 and back to 0, and call 5 plays the next
// clip. The result tells whether this call was a playing one.
bool DerarAdidoBigReelSlotMachine::PlayAudio() {
    if (audioPlayIndex == 0) {
        // The clips are played in turn, starting over after the last. With no clips the index
        // stays at 0 and the check below keeps it from being used.
        if (static_cast<size_t>(audioIndex) >= _audios.size()) audioIndex = 0;
        if (audioSource && static_cast<size_t>(audioIndex) < _audios.size())
            audioSource->PlayOneShot(_audios[static_cast<size_t>(audioIndex)]);
        ++audioIndex;
        audioPlayIndex = 1;
        return true;
    }
    if (audioPlayIndex > playLimitCount)
        audioPlayIndex = 0;
    else
        ++audioPlayIndex;
    return false;
}

namespace {
int32_t DerarAdidoWhole(float t) {
    // An infinite time cannot be cast to an integer. The smallest value is never greater than the
    // stored turn, so it triggers no turn.
    if (std::isinf(t)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::floor(t));
}
}  // namespace

// Looks the reel up once and keeps it; the later callbacks do nothing while it is missing.
void DerarAdidoBigState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    if (!_vadideZavidorarBigReelSlotMachine && animator)
        _vadideZavidorarBigReelSlotMachine = animator->GetComponent<DerarAdidoBigReelSlotMachine>();
}

void DerarAdidoBigState::OnStateUpdate(platform::Animator*, const platform::AnimatorStateInfo& info, int) {
    if (!info.IsName("VadideZavidorar_BigReelKeepSpin") || !_vadideZavidorarBigReelSlotMachine) return;
    // The whole part of the normalized time counts the finished loops of the state. The picture
    // moves when that number grows, so several frames in one loop turn it once, and a long frame
    // that jumps from 2 to 4 also turns it once.
    const int32_t n = DerarAdidoWhole(info.normalizedTime);
    if (_Turn < n) {
        _Turn = n;
        _vadideZavidorarBigReelSlotMachine->TurnSymbol(n);
    }
}

// Leaving a state drives the end of the spin in two steps: after the loop the final picture is
// set, and after the stop animation the reel is reported as stopped.
void DerarAdidoBigState::OnStateExit(platform::Animator*, const platform::AnimatorStateInfo& info, int) {
    if (!_vadideZavidorarBigReelSlotMachine) return;
    if (info.IsName("VadideZavidorar_BigReelKeepSpin")) {
        _vadideZavidorarBigReelSlotMachine->_InternalOnLoopStop();
    } else if (info.IsName("VadideZavidorar_BigReelStopSpin")) {
        // The stopped flag is set before the event, so a listener that asks the reel already sees
        // it at rest.
        _vadideZavidorarBigReelSlotMachine->SetStopped();
        _vadideZavidorarBigReelSlotMachine->_InteranlOnSpinStop();
    }
}

// Looked up from the current effect on each call, so it is null before the big reel is spawned and
// again after EffectStop or ReelNextSpin has let go of it.
DerarAdidoBigReelSlotMachine* DerarAdidoRowPlayer::BigReel() const {
    return _effectReel ? _effectReel->GetComponent<DerarAdidoBigReelSlotMachine>() : nullptr;
}

// Turns the whole marked reels into the machine's reel objects, left out where the machine has no
// such reel. The pointers are borrowed from the machine.
std::vector<SlotModule_Reel*> DerarAdidoRowPlayer::GetNineCenterReel(const SlotModule_SlotsResponse& response) const {
    std::vector<SlotModule_Reel*> out;
    if (!SlotsMachine::IsExist()) return out;
    const auto whole = DerarAdidoBigReelSlotMachine::WholeReels(response.Scheme, DerarAdidoRows(), _schemeType);
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    for (int32_t k : whole)
        if (static_cast<size_t>(k) < reels.size() && reels[static_cast<size_t>(k)])
            out.push_back(reels[static_cast<size_t>(k)].get());
    return out;
}

void DerarAdidoRowPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!response) return;
    // before the pay the record holds no flags of its entry yet: they are read from the entry
    if (response->Scheme.empty()) response->UpdateScheme();
    // Checks for any marked cell first; the stricter test for whole reels follows below. A run
    // still in progress also leads to a pass, so two big reels are never rolled at once by this
    // player.
    const auto f = static_cast<int32_t>(_schemeType);
    const bool any = std::any_of(response->Scheme.begin(), response->Scheme.end(),
                                 [f](Scheme s) { return (static_cast<int32_t>(s) & f) == f; });
    // fewer than two whole marked reels: no centre reel to lay the big reel on; the player passes
    if (!any || GetNineCenterReel(*response).size() < 2 || play_.isRunning()) {
        OnPass.Invoke(response);
        return;
    }
    play_ = StartCoroutine(PlayRoutine(std::move(response)));
}

// Spawns and rolls the big reel over the marked reels, stops those reels underneath, hides their
// symbols and then either stops the big reel itself or leaves that to StopBigReel.
platform::Routine DerarAdidoRowPlayer::PlayRoutine(std::shared_ptr<SlotModule_SlotsResponse> response) {
    OnStart.Invoke(response);
    // Cleared before the big reel starts, because _StopBigReel waits for it and would otherwise
    // take the last round's stop for this one.
    isStop = false;
    expandReels.clear();
    std::vector<SlotModule_Reel*> marked = GetNineCenterReel(*response);
    for (auto* r : marked) expandReels.emplace_back(r);
    // Play lets the routine start only with at least two marked reels, so index 1 exists.
    SlotModule_Reel* centre = marked[1];
    if (Effect* frame = SchemeSteps::SpawnAt(_bigFrameEffectName, DerarAdidoReelAnchor(centre), _effectRoot.get()))
        frame->Play();
    _effectReel = nullptr;
    // The slots are children of _effectReelRoot, one for each possible centre reel, starting with
    // order index 1: a centre at 2 uses child 1. A centre at 0 has no slot and gets no big reel.
    const int32_t slot = centre->_OrderIndex - 1;
    if (_effectReelRoot && slot >= 0 && slot < _effectReelRoot->childCount() && EffectPool::IsExist()) {
        platform::Transform* at = _effectReelRoot->GetChild(slot);
        // on its slot (at the world's zero it showed in the screen's corner, over the seats)
        _effectReel = EffectPool::Instance()->GetEffect(_bigReelEffectName, at->position(), platform::Quaternion{}, at);
    }
    if (auto* big = BigReel()) {
        big->InitReel();
        platform::Ref<DerarAdidoRowPlayer> self = this;
        // The effect comes from a pool and can be the same object as in an earlier round, so old
        // listeners are dropped before this round's is added; otherwise one stop would be handled
        // several times.
        big->_OnSpinStop.RemoveAllListeners();
        // The listener holds a checked reference, since the reel's event may fire after this
        // player is gone.
        big->_OnSpinStop.AddListener(this, [self] {
            if (self) self->StopFrameEffect();
        });
        _effectReel->Play();
        // InitReel has to run before this, because StartSpin draws its start position from the
        // strip that InitReel fills.
        big->StartSpin();
    }
    co_await platform::WaitForSeconds{_rollSecond};
    StopReel(marked);
    co_await DerarAdidoWait(
        [marked] {
            // A marked reel that has become null counts as stopped, so it does not hold the wait.
            return std::none_of(marked.begin(), marked.end(), [](SlotModule_Reel* r) { return r && r->IsSpin(); });
        },
        "DerarAdidoRowPlayer", "the marked reels' stop");
    // The symbols are hidden only after the reels below have stopped, so that the cells they hide
    // are the ones that landed.
    SetSymbolTransparent();
    OnStop.Invoke(response);
    // With the flag set, the big reel keeps rolling until StopBigReel is called; without it, it
    // stops together with the reels it covers.
    if (!isStopAllReeltoBigReel)
        if (auto* big = BigReel()) big->StopSpin();
}

// Has work to do only when the big reel was left rolling. Otherwise the stop was already asked for
// in PlayRoutine, or there is no big reel, and the event goes out at once.
void DerarAdidoRowPlayer::StopBigReel(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (isStopAllReeltoBigReel && BigReel()) {
        StartCoroutine(_StopBigReel(std::move(response)));
        return;
    }
    OnBigStop.Invoke(response);
}

platform::Routine DerarAdidoRowPlayer::_StopBigReel(std::shared_ptr<SlotModule_SlotsResponse> response) {
    co_await platform::WaitForSeconds{_stopBigReelDelaySecond};
    if (auto* big = BigReel()) big->StopSpin();
    // isStop comes from StopFrameEffect, which runs when the big reel reports the end of its stop
    // animation. The event therefore goes out after the reel has come to rest, or after the time
    // limit.
    co_await DerarAdidoWait([this] { return isStop; }, "DerarAdidoRowPlayer", "the big reel's stop");
    OnBigStop.Invoke(response);
}

void DerarAdidoRowPlayer::StopReel(const std::vector<SlotModule_Reel*>& reels) {
    // The reels' own sound is switched off before they are told to stop. ExpandReelsAudio works on
    // expandReels, which PlayRoutine has filled from the same list.
    ExpandReelsAudio(false);
    for (auto* r : reels) {
        if (!r) continue;
        r->StopSpin();
        // Passes the order index on, so that reels outside the main window can stop along with
        // this one.
        StopOutFrameReel.Invoke(r->_OrderIndex);
    }
}

void DerarAdidoRowPlayer::ExpandReelsAudio(bool check) {
    for (auto& r : expandReels)
        if (r)
            if (auto* a = r->GetComponent<platform::AudioSource>()) a->setEnabled(check);
}

// Hides the window symbols under the big reel. Cells count reel by reel, so with 3 rows the reel
// with order index 2 covers cells 6, 7 and 8.
void DerarAdidoRowPlayer::SetSymbolTransparent() {
    if (!SlotsMachine::IsExist()) return;
    const int32_t n = DerarAdidoRows();
    for (auto& r : expandReels)
        if (r)
            for (int32_t j = 0; j < n; ++j)
                SlotsMachine::Instance()->SlotModule_SymbolTransparent(j + r->_OrderIndex * n, true);
}

// Marks the big reel as stopped and removes the frame around it. The flag is set with or without a
// frame, because _StopBigReel waits for it in both cases.
void DerarAdidoRowPlayer::StopFrameEffect() {
    if (!DerarAdidoActive(_effectRoot.get())) {
        isStop = true;
        return;
    }
    isStop = true;
    SchemeSteps::DespawnAllEffects(_effectRoot.get());
}

void DerarAdidoRowPlayer::EffectStop() {
    if (!DerarAdidoActive(_effectReelRoot.get())) return;
    // The pointer is dropped before the effect goes back, so BigReel cannot hand out an object
    // that the pool may already be giving to someone else.
    _effectReel = nullptr;
    SchemeSteps::DespawnAllEffects(_effectReelRoot.get());
}

// Sends the big reel off with the next spin, at the speed of the spin player or at 1 without one.
// The pointer is then dropped, so later calls treat the round as having no big reel; the object
// itself stays under its root until EffectStop clears it.
void DerarAdidoRowPlayer::ReelNextSpin() {
    auto* big = BigReel();
    if (!big) return;
    if (big->_animator) {
        big->_animator->SetFloat("Boost", _spinPlayer ? _spinPlayer->_SpinSpeed : 1.0f);
        big->_animator->SetTrigger("NextSpin");
    }
    _effectReel = nullptr;
}

// Changes the big symbol into another one when a row is set up for the rank it landed on. The
// first matching row wins; with no big reel or no row the response is passed on unchanged.
void DerarAdidoBigSymbolChangePlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    auto* big = _rowPlayer ? _rowPlayer->BigReel() : nullptr;
    if (!big) {
        OnPass.Invoke(response);
        return;
    }
    for (const auto& row : changeData)
        if (row.SymbolRank == big->_finalRank) {
            StartCoroutine(ChangeRoutine(std::move(response), row));
            return;
        }
    OnPass.Invoke(response);
}

// The row is taken by value, so the coroutine does not depend on changeData staying as it is while
// it waits.
platform::Routine DerarAdidoBigSymbolChangePlayer::ChangeRoutine(std::shared_ptr<SlotModule_SlotsResponse> response,
                                                                 DerarAdidoSymbolChangeData row) {
    // The covered cells leave the normal change player's list first, so that it does not also
    // change the symbols hidden under the big reel.
    ClearNineSchemeList();
    SetBigReelRank(row.SymbolAfterRank);
    SchemeEffectCounter counter;
    if (_rowPlayer && _rowPlayer->ExpandReels().size() >= 2)
        if (Effect* e = SchemeSteps::SpawnAt(row.EffectName, DerarAdidoReelAnchor(_rowPlayer->ExpandReels()[1].get()),
                                             _effectRoot.get())) {
            // Counted before it is played, so that an effect that ends at once is not missed by
            // the wait.
            counter.Count(*e, this);
            e->Play();
        }
    co_await counter.Wait("DerarAdidoBigSymbolChangePlayer");
    OnStop.Invoke(response);
}

void DerarAdidoBigSymbolChangePlayer::ClearNineSchemeList() {
    if (!changePlayer || !_rowPlayer) return;
    const int32_t n = DerarAdidoRows();
    // Works on a copy of the list and hands it back at the end. With 3 rows, a covered reel with
    // order index 1 takes cells 3, 4 and 5 out.
    auto list = changePlayer->SymbolList();
    for (const auto& r : _rowPlayer->ExpandReels()) {
        if (!r) continue;
        for (int32_t j = 0; j < n; ++j) {
            const int32_t cell = j + n * r->_OrderIndex;
            list.erase(std::remove(list.begin(), list.end(), cell), list.end());
        }
    }
    changePlayer->SymbolList(std::move(list));
}

// Swaps the shown picture only; _finalRank keeps the rank that landed. Both the final and the
// front image are set, since they can be different images.
void DerarAdidoBigSymbolChangePlayer::SetBigReelRank(SlotModule_SymbolRank rank) {
    auto* big = _rowPlayer ? _rowPlayer->BigReel() : nullptr;
    if (!big) return;
    big->FinalSymbols(big->SpriteOf(rank));
    big->FrontSymbols(big->SpriteOf(rank));
}

// Fires the event of each row whose rank is in the window. A rank that shows several times still
// fires its row once.
void DerarAdidoBigSymbolChangePlayer::PlayClip() {
    if (!SlotsMachine::IsExist()) return;
    const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    for (auto& row : changeClipData)
        if (std::any_of(window.begin(), window.end(),
                        [&](SlotModule_Symbol* s) { return s && s->Rank() == row.SymbolRank; }))
            row.rankEvent.Invoke();
}

void DerarAdidoBigSymbolPayResultPlayer::Play() {
    if (!_effectRoot) return;
    // Looks at the first three children at most, and skips a child that has no children of its
    // own.
    for (int i = 0; i < 3 && i < _effectRoot->childCount(); ++i) {
        platform::Transform* child = _effectRoot->GetChild(i);
        if (child->childCount() > 0) PlayEffect(child);
    }
}

Effect* DerarAdidoBigSymbolPayResultPlayer::PlayEffect(platform::Transform* root) {
    if (!EffectPool::IsExist() || !root) return nullptr;
    Effect* e = EffectPool::Instance()->GetEffect(_BigFrameEffectName, root, root);
    if (e) e->Play();
    return e;
}

// ================= the digit reels =================

std::string DerarAdidoTextSlotMachine::FinalSymbols() const {
    // The text reel follows the same layout as the big reel: the final digit is index 1, the front
    // digit is second from the end, and the turning digits are the last three.
    return texts.size() > 1 && texts[1] ? texts[1]->text() : std::string();
}
void DerarAdidoTextSlotMachine::FinalSymbols(const std::string& s) {
    if (texts.size() > 1 && texts[1]) texts[1]->setText(s);
}
std::string DerarAdidoTextSlotMachine::FrontSymbols() const {
    return texts.size() >= 2 && texts[texts.size() - 2] ? texts[texts.size() - 2]->text() : std::string();
}
void DerarAdidoTextSlotMachine::FrontSymbols(const std::string& s) {
    if (texts.size() >= 2 && texts[texts.size() - 2]) texts[texts.size() - 2]->setText(s);
}
std::vector<std::string> DerarAdidoTextSlotMachine::BigReelSymbols() const {
    std::vector<std::string> out;
    // A missing text gives an empty string rather than being skipped, so the positions stay right
    // when the list is shifted and written back.
    for (size_t i = texts.size() >= 3 ? texts.size() - 3 : 0; i < texts.size(); ++i)
        out.push_back(texts[i] ? texts[i]->text() : "");
    return out;
}
void DerarAdidoTextSlotMachine::BigReelSymbols(const std::vector<std::string>& s) {
    const size_t first = texts.size() >= 3 ? texts.size() - 3 : 0;
    for (size_t i = 0; i < s.size() && first + i < texts.size(); ++i)
        if (texts[first + i]) texts[first + i]->setText(s[i]);
}

// Fills the texts with random digits from 0 to 9, so that the reel shows something before its
// first turn.
void DerarAdidoTextSlotMachine::InitReel() {
    _ReelSymbolCount = DerarAdidoRows();
    for (auto& t : texts)
        if (t) t->setText(std::to_string(DerarAdidoDraw(10)));
}

void DerarAdidoTextSlotMachine::StartSpin() {
    audioIndex = 0;
    _isStop = false;
    if (_animator) _animator->SetTrigger("StartSpin");
}

void DerarAdidoTextSlotMachine::StopSpin() {
    if (_animator) _animator->SetTrigger("StopSpin");
}

// Brings in a random digit and shifts the others by one: 7, 2, 5 with a new 4 becomes 4, 7, 2.
// What rolls by has no link to the result, which is written when the loop ends.
void DerarAdidoTextSlotMachine::TurnSymbol(int32_t) {
    _OnLoopUpdate.Invoke();
    auto three = BigReelSymbols();
    if (three.size() == 3) BigReelSymbols({std::to_string(DerarAdidoDraw(10)), three[0], three[1]});
}

// Writes the result as the loop state is left. finalNumber has to be set before then, because this
// is the point where the random digits are replaced by the real one.
void DerarAdidoTextSlotMachine::_InternalOnLoopStop() {
    const std::string fin = std::to_string(finalNumber);
    FinalSymbols(fin);
    SetFinSymbol(fin);
    FrontSymbols(fin);
    _OnLoopStop.Invoke();
}

// Plays the clips in turn and gives the index of the one used, or -1 without clips. The index
// moves on even when there is no audio source.
int32_t DerarAdidoTextSlotMachine::PlayAudio() {
    if (_audios.empty()) return -1;
    if (static_cast<size_t>(audioIndex) >= _audios.size()) audioIndex = 0;
    const int32_t played = audioIndex;
    if (audioSource) audioSource->PlayOneShot(_audios[static_cast<size_t>(played)]);
    audioIndex = played + 1;
    return played;
}

void DerarAdidoTextSlotMachine::PlayStopHint() {
    if (!_hintAnimator) return;
    // The object is activated before the trigger is set, since an animator on an inactive object
    // does not run. The trigger name carries the digit, for example Hint_7.
    _hintAnimator->sceneObject()->SetActive(true);
    _hintAnimator->SetTrigger("Hint_" + std::to_string(finalNumber));
}

void DerarAdidoTextSlotMachine::SetFinSymbol(const std::string& fin) {
    for (auto& t : _text)
        if (t) t->setText(fin);
}

void DerarAdidoTextReelState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    // The animator sits on or below the reel here, so the search goes up through the parents,
    // unlike for the big reel.
    if (!_vadideZavidorarTextSlotMachine && animator)
        _vadideZavidorarTextSlotMachine = animator->GetComponentInParent<DerarAdidoTextSlotMachine>();
    if (info.IsName("ReelKeepSpin") && _vadideZavidorarTextSlotMachine)
        _vadideZavidorarTextSlotMachine->_InteranlOnSpinLoopStart();
}

void DerarAdidoTextReelState::OnStateUpdate(platform::Animator*, const platform::AnimatorStateInfo& info, int) {
    if (!info.IsName("ReelKeepSpin") || !_vadideZavidorarTextSlotMachine) return;
    // As on the big reel, the digits move once when the number of finished loops has grown,
    // however many loops went by in the frame.
    const int32_t n = DerarAdidoWhole(info.normalizedTime);
    if (_Turn < n) {
        _Turn = n;
        _vadideZavidorarTextSlotMachine->TurnSymbol(n);
    }
}

void DerarAdidoTextReelState::OnStateExit(platform::Animator*, const platform::AnimatorStateInfo& info, int) {
    if (!_vadideZavidorarTextSlotMachine) return;
    if (info.IsName("ReelKeepSpin")) {
        _vadideZavidorarTextSlotMachine->_InternalOnLoopStop();
    } else if (info.IsName("ReelStopSpin")) {
        // Marked as stopped before the event goes out; GameRoutine also polls this state to go on
        // to the next digit.
        _vadideZavidorarTextSlotMachine->SetStopped();
        _vadideZavidorarTextSlotMachine->_InteranlOnSpinStop();
    }
}

void DerarAdidoTextSymbol::Play() {
    // The animator needs one trigger per digit, from Glow_0 to Glow_9, because finalNumber picks
    // the name.
    if (_animator && _slotMachine) _animator->SetTrigger("Glow_" + std::to_string(_slotMachine->finalNumber));
}

// A click cuts the current digit's roll short and tells listeners to end their effect. GameRoutine
// clears the field directly for each digit, which does not send the event.
void DerarAdidoSpecialGamePlayer::IsClick(bool v) {
    isClick = v;
    if (v) OnEffectStop.Invoke();
}

void DerarAdidoSpecialGamePlayer::PlaySpGame() {
    // isPlay is cleared here and then waited for in GameRoutine, so the start signal has to come
    // after this call; one given earlier is lost.
    isPlay = false;
    isStop = false;
    // A second call during a running game clears the flags but starts no second routine, so the
    // win is not added twice.
    if (game_.isRunning()) return;
    game_ = StartCoroutine(GameRoutine());
}

// Gives the digit objects back to the pool, or just hides them when the pool is already gone. The
// list is cleared afterwards, so a second call does nothing.
void DerarAdidoSpecialGamePlayer::StopAllObject() {
    if (objlist.empty()) return;
    for (auto& o : objlist)
        if (o) {
            if (GameObjectPool::IsExist())
                GameObjectPool::Instance()->DesGameObject(o.get(), 0);
            else
                o->SetActive(false);
        }
    objlist.clear();
}

platform::Routine DerarAdidoSpecialGamePlayer::GameRoutine() {
    co_await DerarAdidoWait([this] { return isPlay; }, "DerarAdidoSpecialGamePlayer", "the game's start");
    objlist.clear();
    // The digits are rolled from the last to the first. For 4395 the reels appear as 5, 9, 3, 4,
    // and the number grows to the left.
    for (int32_t i = static_cast<int32_t>(numbers.size()) - 1; i >= 0; --i) {
        OnEffectStart.Invoke();
        isClick = false;
        platform::SceneObject* obj = GameObjectPool::IsExist() && root
                                         ? GameObjectPool::Instance()->GetGameObject(_effect, root.get(), root.get())
                                         : nullptr;
        DerarAdidoTextSlotMachine* reel = obj ? obj->GetComponentInChildren<DerarAdidoTextSlotMachine>(true) : nullptr;
        if (!reel) continue;  // the pool has logged the name
        const std::string& digit = numbers[static_cast<size_t>(i)];
        // Takes the first character as the digit and keeps it within 0 to 9, so an unexpected
        // character cannot lead to a trigger or text outside the digits. An empty string counts as
        // 0.
        reel->finalNumber = digit.empty() ? 0 : std::clamp(digit[0] - '0', 0, 9);
        std::string name = obj->name();
        if (!name.empty()) {
            // Replaces the name's last character by the digit's index: Reel0 becomes Reel3 for
            // index 3. The same character is replaced wherever else it occurs in the name, too.
            const char last = name.back();
            std::string renamed;
            for (char c : name) renamed += c == last ? std::to_string(i) : std::string(1, c);
            obj->setName(renamed);
        }
        // Each new digit goes in front of the earlier ones, which puts the number in reading order
        // although it was built from its last digit.
        obj->transform()->SetAsFirstSibling();
        objlist.emplace_back(obj);
        reel->InitReel();
        reel->StartSpin();
        float elapsed = 0;
        // Rolls for the set time or until a click; the flag was cleared at the top of this pass,
        // so one click shortens one digit.
        while (elapsed < _rollTime && !isClick) {
            co_await platform::NextFrame{};
            elapsed += platform::Time::deltaTime();
        }
        reel->StopSpin();
        // A set delay replaces the wait for the reel's stop, so the next digit can start while
        // this one is still settling. Without a delay the digits follow strictly one after the
        // other.
        if (_delayTime > 0) {
            co_await platform::WaitForSeconds{_delayTime};
        } else {
            platform::Ref<DerarAdidoTextSlotMachine> r = reel;
            co_await DerarAdidoWait([r] { return !r || r->IsStop(); }, "DerarAdidoSpecialGamePlayer",
                                    "a digit reel's stop");
        }
        OnDigit.Invoke(reel->finalNumber);
    }
    // With an extra effect the flag starts as false and has to be set from outside; without one it
    // is already true and the wait below ends at once. It is set before the events, so a
    // listener's answer is not overwritten.
    isOtherEffectStop = !isOtherEffect;
    OnOtherEffectScore.Invoke();
    if (isOtherEffect) co_await platform::WaitForSeconds{_OtherEffectDelayTime};
    OnOtherEffectScoreAfter.Invoke();
    co_await DerarAdidoWait([this] { return isOtherEffectStop; }, "DerarAdidoSpecialGamePlayer", "the score effect");
    // the gold win is added once, to the record the win display pays
    if (auto record = DerarAdidoCurrent())
        AnswerValue::Add<double>(record->TotalScore, static_cast<double>(win), "a round's win");
    // The event follows the change of the total, so a listener that reads the record finds the win
    // already in it.
    _OnScore.Invoke(static_cast<double>(win));
    co_await platform::WaitForSeconds{_endDelayTime};
    if (_animator) _animator->SetTrigger("Exit");
}

// ================= gold reels, the special game and the bet lights =================

std::vector<std::string> DerarAdidoSpecialPlayer::Digits(int64_t win) {
    std::vector<std::string> out;
    if (win < 1) return out;
    for (char c : std::to_string(win)) out.emplace_back(1, c);
    return out;
}

// Looks for a feature result that still has plays, from the current index on; earlier results are
// done and are not counted. A negative index is treated as 0.
bool DerarAdidoSpecialPlayer::IsFeatureGame(const SlotModule_SlotsResponse& r) {
    for (size_t i = static_cast<size_t>(std::max(0, r.FeatureGameResultIndex)); i < r.FeatureGameResult.size(); ++i)
        if (r.FeatureGameResult[i].PlayTimes > 0) return true;
    return false;
}

// Names the entry on which the gold steps run: entry 0 when a feature game follows, otherwise
// entry 1 if there is one. The steps compare it with DllIndex, so that they run once in a round of
// several entries.
int32_t DerarAdidoSpecialPlayer::GoldEntry(const SlotModule_SlotsResponse& r) {
    if (IsFeatureGame(r)) return 0;
    return r.SCRIPT_DATA_ST.size() > 1 ? 1 : 0;
}

// Clears the gold data of the last round. The win and its digits are reset together, because
// ReadWin appends digits and relies on an empty list when the win is 0.
void DerarAdidoSpecialPlayer::Dispose() {
    goldPos.reset();
    goldWin = 0;
    _goldWinSub = {};
}

void DerarAdidoSpecialPlayer::ReadWin(const SlotSpDictionary& sp) {
    // The first win of at least 1 stays for the round, so reading further entries neither replaces
    // it nor appends its digits again.
    if (goldWin >= 1) return;
    const auto it = sp.find("win");
    if (it == sp.end() || !it->second.is_number()) return;
    const std::optional<double> v = AnswerValue::Of<double>(it->second);
    // A value that cannot be read, or a negative one, leaves the win at 0, and a later entry can
    // still supply it.
    if (!v || *v < 0) return;
    const std::optional<int64_t> whole = AnswerValue::Whole(*v);
    if (!whole) return;  // beyond 64 bits
    goldWin = *whole;
    if (goldWin > 0)
        for (auto& d : Digits(goldWin)) _goldWinSub.push_back(d);
}

void DerarAdidoSpecialPlayer::ResponseData(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!response) return;
    ReadData(response);
    OnDataStop.Invoke(response);
}

void DerarAdidoSpecialPlayer::ReadData(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!response) return;
    // Entry 0 begins a new round, so the old gold data goes first. Later entries of the same round
    // add only what is still missing.
    if (response->DllIndex == 0) Dispose();
    if (const auto* entry = response->GetCurSCRIPT_DATA_ST()) {
        if (!goldPos) goldPos = DerarAdidoSpList(entry->sp, "pos");
        ReadWin(entry->sp);
    }
    // A list of zeros, or an empty one, means no gold reel. Resetting it lets a later entry of the
    // round supply the positions, and lets the other steps test goldPos alone.
    if (goldPos && std::all_of(goldPos->begin(), goldPos->end(), [](int32_t v) { return v == 0; })) goldPos.reset();
}

void DerarAdidoSpecialPlayer::SpinBeforePlay(std::shared_ptr<SlotModule_SlotsResponse> response) {
    // The machine's reels are taken over once, at the first spin, and kept after that.
    if (reels.empty() && SlotsMachine::IsExist())
        for (auto& r : SlotsMachine::Instance()->SlotModule_Reels) reels.push_back(r);
    if (goldPos && CheckGoldReel(*goldPos) > 0) {
        StartCoroutine(_SpinBeforePlay(std::move(response)));
        return;
    }
    OnSpinPass.Invoke(response);
}

platform::Routine DerarAdidoSpecialPlayer::_SpinBeforePlay(std::shared_ptr<SlotModule_SlotsResponse> response) {
    SchemeEffectCounter counter;
    // A copy, so that the loop does not depend on the member, which ReadData can reset.
    const auto pos = *goldPos;
    for (size_t i = 0; i < pos.size(); ++i) {
        // This step handles the reels marked 3; those marked 2 are changed after the pay in
        // _PayResultAfterPlay. With 0, 3, 3, 3, 0 the effects run on reels 1, 2 and 3.
        if (pos[i] != 3 || i >= reels.size()) continue;
        Effect* e = SchemeSteps::SpawnAt(_effectName, DerarAdidoReelAnchor(reels[i].get()), _effectRoot.get());
        const auto reel = static_cast<int32_t>(i);
        if (!e) {
            ChangeReelInfo(reel);  // the strip changes without its effect
            continue;
        }
        e->setZorder(reel);
        counter.Count(*e, this);
        platform::Ref<DerarAdidoSpecialPlayer> self = this;
        // The strip changes when the effect stops, so the new symbols come in behind it. The order
        // index is captured by value, since the loop goes on meanwhile.
        e->OnStop().AddListener(this, [self, reel] {
            if (self) self->ChangeReelInfo(reel);
        });
        e->Play();
        OnReelIndex.Invoke(reel);
    }
    // The stop event waits for the counted effects, so whatever follows it finds the strips
    // already changed.
    co_await counter.Wait("DerarAdidoSpecialPlayer");
    StopGoldReelEffect();
    OnSpinStop.Invoke(response);
}

void DerarAdidoSpecialPlayer::ChangeReelInfo(int32_t index) {
    if (!SlotsMachine::IsExist()) return;
    auto* machine = SlotsMachine::Instance();
    // The current stop position is passed back in, so the reel keeps its place on the strip.
    for (auto& r : machine->SlotModule_Reels)
        if (r && r->_OrderIndex == index) r->SetStripValues(10, 0, 0, r->ReelStopPos(), 0);
    // Reels of an outer frame that turns its symbols with the machine get the same values, so that
    // they stay in step with the reel of the same order index.
    for (auto& info : machine->_SlotsMachineOutFrameInfo)
        if (info.SlotsMachineOutFrame && info.SlotsMachineOutFrame->isOufFrameTurnSymbol)
            for (auto& r : info.SlotsMachineOutFrame->Reels)
                if (r && r->_OrderIndex == index) r->SetStripValues(10, 0, 0, r->ReelStopPos(), 0);
}

void DerarAdidoSpecialPlayer::PayResultAfterPlay(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!response) return;
    // the gold steps run on the gold entry only
    if (!goldPos || CheckGoldReel(*goldPos) == 0 || response->DllIndex != GoldEntry(*response)) {
        OnPayResultPass.Invoke(response);
        return;
    }
    // Read before the call, because the response is moved into the coroutine there.
    const bool feature = IsFeatureGame(*response);
    StartCoroutine(_PayResultAfterPlay(std::move(response), feature));
}

platform::Routine DerarAdidoSpecialPlayer::_PayResultAfterPlay(std::shared_ptr<SlotModule_SlotsResponse> response,
                                                               bool isFeatureGame) {
    // Before a feature game the steps run on entry 0 while the final window stands in entry 1.
    // That window is put into the record first, since ChangeWindowsSymbol reads from it, and entry
    // 0 takes over the same symbols so that both agree.
    if (isFeatureGame) {
        const int32_t e = response->SCRIPT_DATA_ST.size() > 1 ? 1 : 0;
        if (const auto* entry = DerarAdidoEntry(*response, e)) {
            if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(entry->symbol))
                response->WindowSymbolAndAttachementRanks = *ranks;
            if (!response->SCRIPT_DATA_ST.empty()) response->SCRIPT_DATA_ST[0].symbol = entry->symbol;
        }
    }
    const auto pos = *goldPos;
    SchemeEffectCounter counter;
    bool any = false;
    for (size_t i = 0; i < pos.size(); ++i) {
        // Reels marked 2 change here; the 3s had their turn before the spin.
        if (pos[i] != 2 || i >= reels.size()) continue;
        any = true;
        const auto reel = static_cast<int32_t>(i);
        Effect* e = SchemeSteps::SpawnAt(_effectName, DerarAdidoReelAnchor(reels[i].get()), _effectRoot.get());
        if (!e) {
            ChangeWindowsSymbol(response, reel);
            continue;
        }
        platform::Ref<DerarAdidoSpecialPlayer> self = this;
        // The symbols change at the end of the effect's animation. The lambda holds the response,
        // so the window data lives until then.
        e->OnAnimationEnd().AddListener(this, [self, response, reel] {
            if (self) self->ChangeWindowsSymbol(response, reel);
        });
        counter.Count(*e, this);
        e->Play();
        OnReelIndex.Invoke(reel);
        // Staggers the reels, so that each effect starts _delayTime after the one before it.
        co_await platform::WaitForSeconds{_delayTime};
    }
    if (any) co_await counter.Wait("DerarAdidoSpecialPlayer");
    StopGoldReelEffect();
    OnPayResultStop.Invoke(response);
}

// Puts the record's ranks on the cells of one reel. Both lists are checked for each cell, as
// either can be shorter than the other.
void DerarAdidoSpecialPlayer::ChangeWindowsSymbol(const std::shared_ptr<SlotModule_SlotsResponse>& response,
                                                  int32_t orderIndex) {
    if (!response || !SlotsMachine::IsExist()) return;
    const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    const int32_t n = DerarAdidoRows();
    for (int32_t j = 0; j < n; ++j) {
        const auto cell = static_cast<size_t>(orderIndex * n + j);
        if (cell < window.size() && window[cell] && cell < response->WindowSymbolAndAttachementRanks.size())
            window[cell]->Rank(response->WindowSymbolAndAttachementRanks[cell].Rank);
    }
}

void DerarAdidoSpecialPlayer::StopGoldReelEffect() {
    if (DerarAdidoActive(_effectRoot.get())) SchemeSteps::DespawnAllEffects(_effectRoot.get());
}

// Counts the gold reels, whatever their kind: 0, 3, 2, 3, 0 gives 3.
int32_t DerarAdidoSpecialPlayer::CheckGoldReel(const std::vector<int32_t>& goldArr) {
    return static_cast<int32_t>(std::count_if(goldArr.begin(), goldArr.end(), [](int32_t v) { return v > 0; }));
}

std::vector<int32_t> DerarAdidoSpecialPlayer::CheckGoldReels(const std::vector<int32_t>& goldArr) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < goldArr.size(); ++i)
        if (goldArr[i] > 0) out.push_back(static_cast<int32_t>(i));
    return out;
}

// Trims a list of four gold reels to the three that lie together. 0, 1, 2, 4 has its first three
// in a row and loses the 4; 0, 2, 3, 4 does not and loses the 0. For a run of four such as 0, 1,
// 2, 3 it leaves 0, 1, 2. Shorter lists stay as they are. The list is changed in place.
std::vector<int32_t>& DerarAdidoSpecialPlayer::IsContinuouGold(std::vector<int32_t>& list) {
    if (list.size() != 3 && list.size() >= 3) {
        if (list[2] - list[0] == 2)
            list.pop_back();
        else
            list.erase(list.begin());
    }
    return list;
}

namespace {
bool DerarAdidoGoldRun(const std::vector<int32_t>& pos, size_t from, size_t length) {
    // A run that would reach past the end does not count, so a list shorter than five needs no
    // special case.
    if (from + length > pos.size()) return false;
    for (size_t i = from; i < from + length; ++i)
        if (pos[i] <= 0) return false;
    return true;
}
}  // namespace

bool DerarAdidoSpecialPlayer::CheckPos() const {
    if (!goldPos) return false;
    // On five reels a run of three can start at reel 0, 1 or 2.
    return DerarAdidoGoldRun(*goldPos, 0, 3) || DerarAdidoGoldRun(*goldPos, 1, 3) || DerarAdidoGoldRun(*goldPos, 2, 3);
}

bool DerarAdidoSpecialPlayer::CheckX3() const {
    if (!goldPos) return false;
    // Rules out a run of four before asking for one of three, since each run of four also holds
    // runs of three. So 1, 1, 1, 0, 1 is a three and 1, 1, 1, 1, 0 is not.
    if (DerarAdidoGoldRun(*goldPos, 0, 4) || DerarAdidoGoldRun(*goldPos, 1, 4)) return false;
    return CheckPos();
}

void DerarAdidoSpecialPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!response) return;
    // Before a feature game the gold steps run on entry 0, when ReadData may not have met the win
    // in entry 1 yet, so it is fetched from there directly.
    if (IsFeatureGame(*response) && goldWin < 1)
        if (const auto* entry = DerarAdidoEntry(*response, response->SCRIPT_DATA_ST.size() > 1 ? 1 : 0))
            ReadWin(entry->sp);
    if (response->DllIndex != GoldEntry(*response) || !goldPos || CheckGoldReel(*goldPos) == 0) {
        OnSpPass.Invoke(response);
        return;
    }
    const int32_t count = CheckGoldReel(*goldPos);
    // Five gold reels play the full game, and a run of three or four plays the normal one after
    // its frame. Scattered gold reels, such as 0, 2 and 4, play nothing, but still end with the
    // stop event instead of the pass event.
    if (count == 5) {
        StartCoroutine(_AllSpecialGame(std::move(response)));
    } else if (CheckPos() && count > 2) {
        StartCoroutine(_NormalSpecialGame(std::move(response)));
    } else {
        OnSpStop.Invoke(response);
    }
}

// Hands the win and its digits to the digit game under the holder, starts it and waits for its
// end. Without a holder or a game in it the routine ends at once, and the caller goes on to its
// stop event.
platform::Routine DerarAdidoSpecialPlayer::RunDigits(platform::SceneObject* holder) {
    auto* game = holder ? holder->GetComponentInChildren<DerarAdidoSpecialGamePlayer>(true) : nullptr;
    if (!game) co_return;
    // The digits and the win are set before the start, because GameRoutine reads them as it goes.
    game->numbers = _goldWinSub;
    game->win = goldWin;
    game->PlaySpGame();
    platform::Ref<DerarAdidoSpecialGamePlayer> g = game;
    co_await DerarAdidoWait([g] { return !g || g->IsStop(); }, "DerarAdidoSpecialPlayer", "the digit game's end");
}

platform::Routine DerarAdidoSpecialPlayer::_AllSpecialGame(std::shared_ptr<SlotModule_SlotsResponse> response) {
    co_await platform::WaitForSeconds{_X5DelayTime};
    // Cleared before the event, so that a listener may set it while the event is still being sent.
    isAllPlay = false;
    OnSpStart.Invoke(response);
    co_await DerarAdidoWait([this] { return isAllPlay; }, "DerarAdidoSpecialPlayer", "the all-gold start");
    if (_SpObj) _SpObj->SetActive(true);
    co_await RunDigits(_SpObj.get());
    OnSpStop.Invoke(response);
}

platform::Routine DerarAdidoSpecialPlayer::_NormalSpecialGame(std::shared_ptr<SlotModule_SlotsResponse> response) {
    // Cleared before the frame routine starts, because that routine can set it before its first
    // wait.
    isEffectStop = false;
    StartCoroutine(FrameRoutine());
    co_await DerarAdidoWait([this] { return isEffectStop; }, "DerarAdidoSpecialPlayer", "the frame");
    if (_NormalObj) _NormalObj->SetActive(true);
    OnNormalStart.Invoke(response);
    co_await RunDigits(_NormalObj.get());
    OnSpStop.Invoke(response);
}

platform::Routine DerarAdidoSpecialPlayer::FrameRoutine() {
    // With no run there is nothing to frame; the flag is still set, so that _NormalSpecialGame
    // does not sit out the time limit.
    if (!CheckPos()) {
        isEffectStop = true;
        co_return;
    }
    auto list = CheckGoldReels(*goldPos);
    const bool x3 = CheckX3();
    // Called after CheckX3, which looks at goldPos and so is not touched by the trimming.
    // Afterwards list[1] is the middle reel of a three.
    IsContinuouGold(list);
    platform::Transform* anchor = nullptr;
    if (list.size() >= 3 && static_cast<size_t>(list[2]) < reels.size()) {
        if (x3) {
            anchor = DerarAdidoReelAnchor(reels[static_cast<size_t>(list[1])].get());
        } else if (_frameeffectRoot) {
            // A run of four has no middle reel, so the frame goes halfway between its second and
            // third: for 1, 2, 3, 4 the trimmed list is 1, 2, 3 and the point lies between reels 2
            // and 3. Local positions are averaged, so the frame root has to share the space of the
            // reels' anchors.
            auto* a = DerarAdidoReelAnchor(reels[static_cast<size_t>(list[1])].get());
            auto* b = DerarAdidoReelAnchor(reels[static_cast<size_t>(list[2])].get());
            if (a && b) _frameeffectRoot->setLocalPosition((a->localPosition() + b->localPosition()) * 0.5f);
            anchor = _frameeffectRoot.get();
        }
    }
    OnFrame.Invoke(x3 ? 3 : 4);
    Effect* frame = SchemeSteps::SpawnAt(x3 ? _frameeX3ffectName : _frameeX4ffectName, anchor, _frameeffectRoot.get());
    // Without the effect nothing would report its end, so the sound is played and the flag set
    // here.
    if (!frame) {
        PlayAudiosFrame(x3);
        isEffectStop = true;
        co_return;
    }
    platform::Ref<DerarAdidoSpecialPlayer> self = this;
    frame->OnStop().AddListener(this, [self] {
        if (self) self->EffectStop();
    });
    frame->OnAnimationEnd().AddListener(this, [self, x3] {
        if (self) self->PlayAudiosFrame(x3);
    });
    frame->Play();
    PlayAudiosFrame(x3);
    // The frame loops for the set time and is then asked to leave through its animator. Its OnStop
    // listener ends the wait in _NormalSpecialGame, not this routine's return.
    co_await platform::WaitForSeconds{_loopTime};
    if (auto* animation = dynamic_cast<AnimationEffect*>(frame); animation && animation->Animator())
        animation->Animator()->SetTrigger("Exit");
}

void DerarAdidoSpecialPlayer::PlayAudiosFrame(bool check) {
    // Clip 0 belongs to the frame over three reels, clip 1 to the one over four.
    const size_t i = check ? 0 : 1;
    if (_source && i < _audios.size()) _source->PlayOneShot(_audios[i]);
}

platform::Routine DerarAdidoSpecialPlayer::TestEnd(platform::Ref<DerarAdidoSpecialGamePlayer> game) {
    co_await DerarAdidoWait([game] { return !game || game->IsStop(); }, "DerarAdidoSpecialPlayer",
                            "the test game's end");
    Debug::Log("End");
}

// Runs the digit game with fixed digits, without a response. The body is empty unless the tester
// tools are built in.
void DerarAdidoSpecialPlayer::Test3() {
#ifdef GLIX_TESTER_TOOLS
    if (!_NormalObj) return;
    _NormalObj->SetActive(true);
    if (auto* g = _NormalObj->GetComponentInChildren<DerarAdidoSpecialGamePlayer>(true)) {
        g->numbers = {"4", "3", "9", "5"};
        g->PlaySpGame();
        StartCoroutine(TestEnd(g));
    }
#endif
}

void DerarAdidoSpecialPlayer::Test5() {
#ifdef GLIX_TESTER_TOOLS
    if (!_SpObj) return;
    _SpObj->SetActive(true);
    if (auto* g = _SpObj->GetComponentInChildren<DerarAdidoSpecialGamePlayer>(true)) {
        g->numbers = {"4", "3", "9", "5", "4", "1", "2"};
        g->PlaySpGame();
        StartCoroutine(TestEnd(g));
    }
#endif
}

void DerarAdidoGoldReelController::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    // The list is read on entry 0 and kept for the rest of the round; later entries leave it as it
    // is.
    if (!response || response->DllIndex != 0) return;
    showIndexs.reset();
    if (const auto* entry = response->GetCurSCRIPT_DATA_ST()) showIndexs = DerarAdidoSpList(entry->sp, "show_index");
}

bool DerarAdidoGoldReelController::Shows(int32_t orderIndex) const {
    // without "show_index" no reel shows its gold animation
    return showIndexs && orderIndex >= 0 && static_cast<size_t>(orderIndex) < showIndexs->size() &&
           (*showIndexs)[static_cast<size_t>(orderIndex)] == 1 && static_cast<size_t>(orderIndex) < _goldAnis.size() &&
           _goldAnis[static_cast<size_t>(orderIndex)];
}

void DerarAdidoGoldReelController::StartSpin(int32_t orderIndex) {
    if (!Shows(orderIndex)) return;
    auto& a = _goldAnis[static_cast<size_t>(orderIndex)];
    a->SetTrigger("StartSpin");
    a->SetFloat("Boost", spinPlayer ? spinPlayer->_SpinSpeed : 1.0f);
}

void DerarAdidoGoldReelController::StopSpin(int32_t orderIndex) {
    if (!Shows(orderIndex)) return;
    _goldAnis[static_cast<size_t>(orderIndex)]->SetTrigger("StopSpin");
}

// Outside the main game the lights start switched on in their normal look, without regard to the
// bet level.
void DerarAdidoBetController::Start() {
    if (RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() != SlotType::MainGame) Init(true);
}

void DerarAdidoBetController::Init(bool isShow) {
    for (auto& l : lights) {
        if (!l) continue;
        l->SetActive(isShow);
        if (isShow)
            if (auto* a = l->GetComponent<platform::Animator>()) a->SetTrigger("Normal");
    }
}

// Sets the lights by bet level first and by child level after that. The order matters: SetLight
// builds the list that ChildLevel then lights up. Without a player both levels are 0.
void DerarAdidoBetController::Initialized() {
    betLevel = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    changeBetLevel = true;
    SetLight();
    ChildLevel(PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0);
}

void DerarAdidoBetController::BetLevel(int32_t v) {
    betLevel = v;
    // Set before SetLight, so that its call to SetChildLevel does nothing: after a change of bet
    // level the variable lights stay off until a child level is given.
    changeBetLevel = true;
    SetLight();
}

void DerarAdidoBetController::ChildLevel(int32_t v) {
    childLevel = v;
    changeBetLevel = false;
    SetChildLevel();
    OnChange.Invoke();
}

// Splits the lights into fixed ones, which are on, and variable ones, which start off and go into
// lightList for the child level. With 5 lights and a value of 3 from _subBets, lights 0 to 2 are
// on and 3 and 4 are variable. A bet level outside the table counts as 0 and leaves them all on.
void DerarAdidoBetController::SetLight() {
    Init(false);
    lightList.clear();
    const int32_t a =
        betLevel >= 0 && static_cast<size_t>(betLevel) < _subBets.size() ? _subBets[static_cast<size_t>(betLevel)] : 0;
    const auto L = static_cast<int32_t>(lights.size());
    for (int32_t k = 0; k < L; ++k) {
        auto& l = lights[static_cast<size_t>(k)];
        if (!l) continue;
        if (k > L - a) {
            l->SetActive(false);
            lightList.push_back(l);
        } else {
            l->SetActive(true);
            if (auto* an = l->GetComponent<platform::Animator>()) an->SetTrigger("Normal");
        }
    }
    SetChildLevel();
}

// Lights the first childLevel entries of lightList and darkens the rest. With lights 3 and 4 in
// the list and a child level of 1, light 3 comes on and light 4 is told to go dark.
void DerarAdidoBetController::SetChildLevel() {
    if (changeBetLevel) return;
    for (size_t j = 0; j < lightList.size(); ++j) {
        auto& l = lightList[j];
        if (!l) continue;
        auto* an = l->GetComponent<platform::Animator>();
        if (static_cast<int32_t>(j) >= childLevel) {
            if (an) an->SetTrigger("Dark");
        } else if (!l->activeSelf()) {
            l->SetActive(true);
            if (an) an->SetTrigger("Light");
        }
    }
}

void DerarAdidoBetController::LightEffect(int32_t reelIndex) {
    // Reels and lights count in opposite directions: with 5 lights, reel 0 belongs to light 4 and
    // reel 4 to light 0. An index outside that range does nothing.
    const auto at = static_cast<int32_t>(lights.size()) - 1 - reelIndex;
    if (at < 0 || static_cast<size_t>(at) >= lights.size() || !lights[static_cast<size_t>(at)]) return;
    if (auto* an = lights[static_cast<size_t>(at)]->GetComponent<platform::Animator>()) an->SetTrigger("Light");
}

}  // namespace SlotModule
