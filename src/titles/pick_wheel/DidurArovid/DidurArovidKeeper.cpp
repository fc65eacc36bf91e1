/*
 * Runs a spin's special phase as two coroutines that meet through bool marks on the player. Play
 * clears the marks and starts Special; Special starts Mechanism, waits for isMeshanism, raises
 * OnSp and waits for _isSpecial before OnStop. The setters, StopSpecial and ReelListenStopAllReel
 * set marks that end such waits. The free functions at the top test flags and build the
 * time-limited waits without touching the player. hasWildReel leaves its answer in isSp for
 * ReelListenStopAllReel to read later.
 */
#include "titles/pick_wheel/DidurArovid/DidurArovidKeeper.h"

#ifdef GLIX_TESTER_TOOLS
#include "devtools/LocalEngineTools.h"
#include "platform/ui/Dropdown.h"
#endif
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace DidurArovid {

using SlotModule::Scheme;

// The bits must sit together in a single cell: for a want of 5, a cell of 7 matches, while one
// cell of 4 and another of 1 do not. The zero test is needed because s & 0 equals 0 for every
// cell, so any window would match.
bool KeeperAnyCellHolds(const std::vector<Scheme>& scheme, Scheme flags) {
    const auto want = static_cast<int32_t>(flags);
    if (want == 0) return false;
    for (Scheme s : scheme)
        if ((static_cast<int32_t>(s) & want) == want) return true;
    return false;
}

KeeperBranch KeeperBranchOf(const std::vector<Scheme>& scheme) {
    if (KeeperAnyCellHolds(scheme, Scheme::Wild_Rand)) return KeeperBranch::Out;
    if (KeeperAnyCellHolds(scheme, Scheme::Wild_Row)) return KeeperBranch::Ready;
    if (KeeperAnyCellHolds(scheme, Scheme::Symbol_Row)) return KeeperBranch::RowShot;
    if (KeeperAnyCellHolds(scheme, Scheme::All_Same)) return KeeperBranch::AllSameShot;
    return KeeperBranch::None;
}

int32_t KeeperWildColumns(const std::vector<Scheme>& scheme, int32_t rows, int32_t columns) {
    int32_t count = 0;
    for (int32_t c = 0; c < columns; ++c) {
        bool all = rows > 0;
        // Cells run column by column: with 3 rows, column 2 is cells 6, 7 and 8. The loop ends at
        // the first cell without Wild_Row, and with zero rows no column counts as wild.
        for (int32_t r = 0; r < rows && all; ++r) all = Rivad::RivadCarries(scheme, c * rows + r, Scheme::Wild_Row);
        if (all) ++count;
    }
    return count;
}

std::function<bool()> KeeperBounded(std::function<bool()> done, float seconds, std::string what) {
    // The clock starts when the wait is built, not at the first poll: built at 100 s with 15 s
    // allowed, it gives up at 115 s. done is asked first, so a report that is in by the deadline
    // poll is not logged as lost.
    const double until = platform::Time::time() + seconds;
    return [done = std::move(done), until, what = std::move(what), logged = false]() mutable {
        if (done()) return true;
        if (platform::Time::time() < until) return false;
        if (!logged) Debug::LogError("DidurArovid: no report of " + what + " in time; going on");
        logged = true;
        return true;
    };
}

// Has to run before a new special starts: a mark left true by the last spin would end a wait
// before its animation had played.
void DidurArovidSpecialPlayer::Init() {
    _isSpecial = false;
    isMeshanism = false;
    isRoleOutFin = isKeeperFin = isShotFin = isRoleReadyFin = isRoleShotAFin = false;
    isSp = false;
}

void DidurArovidSpecialPlayer::Play(Response response) {
    Init();
    if (response) {
        for (const auto& entry : specials)
            if (KeeperAnyCellHolds(response->Scheme, entry.scheme)) {
                // Special takes the response and the entry by value, so both live on in the
                // coroutine while it is suspended. The copied entry shares OnStart and OnSp
                // through shared_ptr, so listeners added to the entry in specials still hear them.
                running_ = StartCoroutine(Special(response, entry));
                return;
            }
    }
    OnStop.Invoke(response);
}

platform::Routine DidurArovidSpecialPlayer::Special(Response response, DidurArovidSchemeAndResponse entry) {
    StartCoroutine(Mechanism(response, entry));
    co_await platform::WaitUntil{KeeperBounded([this] { return isMeshanism; }, _MaxWaitSeconds, "the keeper")};
    entry.OnSp->Invoke(response);
    // A listener of OnSp may end the special phase within the call itself; the mark is then
    // already true and this wait is over at once.
    co_await platform::WaitUntil{KeeperBounded([this] { return _isSpecial; }, _MaxWaitSeconds, "the special end")};
    running_ = {};
    OnStop.Invoke(response);
}

platform::Routine DidurArovidSpecialPlayer::Mechanism(Response response, DidurArovidSchemeAndResponse entry) {
    // The branch comes from the window's flags, not from entry.scheme: the entry supplies the
    // events and the effect, the flags choose the animation.
    const KeeperBranch branch = KeeperBranchOf(response->Scheme);
    auto trigger = [this, &entry](const char* name) {
        if (_Role) _Role->SetTrigger(name);
        entry.OnStart->Invoke();
    };
    auto wait = [this](bool* mark, const char* what) {
        return platform::WaitUntil{KeeperBounded([mark] { return *mark; }, _MaxWaitSeconds, what)};
    };
    switch (branch) {
        case KeeperBranch::Out:
            trigger("Out");
            co_await wait(&isRoleOutFin, "the role's run");
            isKeeperFin = true;
            co_await wait(&isKeeperFin, "the keeper");
            break;
        case KeeperBranch::Ready:
            trigger("Ready");
            co_await wait(&isRoleReadyFin, "the role's ready");
            break;
        case KeeperBranch::RowShot:
        case KeeperBranch::AllSameShot: {
            trigger("ShotA");
            co_await wait(&isRoleShotAFin, "the role's shot");
            Effect* shot = PlayBeforeEffect(entry, true);
            if (!shot) {
                Debug::LogError("DidurArovid: no shot effect \"" + entry._BeforeEffectName + "\"; the shot goes on");
                if (branch == KeeperBranch::RowShot)
                    Row(response);
                else
                    AllSame(response);
                break;
            }
            const bool row = branch == KeeperBranch::RowShot;
            // The two reports do different work: the animation's end raises Row or AllSame, the
            // effect's stop ends the mechanism. Both listeners are attached before Play so that an
            // early report is not missed.
            shot->OnAnimationEnd().AddListener(this, [this, row, response] {
                if (row)
                    Row(response);
                else
                    AllSame(response);
            });
            shot->OnStop().AddListener(this, [this] { isShotFin = true; });
            shot->Play();
            co_await wait(&isShotFin, "the shot effect");
            break;
        }
        case KeeperBranch::None:
            // the entry names none of the four flags: nothing to play
            break;
    }
    isMeshanism = true;
}

bool DidurArovidSpecialPlayer::hasWildReel(const Response& response) {
    std::vector<Scheme> flags;
    // DllIndex chooses the script entry. If it is out of range, or the entry has no scheme, flags
    // stays empty and no column is found wild.
    if (response && response->DllIndex >= 0 &&
        static_cast<size_t>(response->DllIndex) < response->SCRIPT_DATA_ST.size())
        if (const auto& s = response->SCRIPT_DATA_ST[static_cast<size_t>(response->DllIndex)].scheme)
            for (int32_t v : *s) flags.push_back(static_cast<Scheme>(v));
    int32_t rows = 0, columns = 0;
    if (SlotsMachine::IsExist()) {
        rows = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_WindowRowCount());
        columns = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_WindowColumnCount());
    }
    isSp = KeeperWildColumns(flags, rows, columns) >= _wildReelCount;
    return isSp;
}

void DidurArovidSpecialPlayer::StopGiveReelWild(Response response) {
    // hasWildReel stands first in the condition so that isSp is refreshed even without a
    // spinPlayer.
    if (hasWildReel(response) && spinPlayer) spinPlayer->Skip(true);
    OnListen.Invoke(response);
}

void DidurArovidSpecialPlayer::ReelListenStopAllReel() {
    // isSp holds the answer of the last hasWildReel call and Init clears it, so StopGiveReelWild
    // has to run earlier in the same spin for this event to be raised.
    if (isSp) _StopListenReelStart.Invoke();
    _isSpecial = true;
}

void DidurArovidSpecialPlayer::StopReel(int32_t index) {
    if (SlotsMachine::IsExist())
        if (SlotModule_Reel* reel = Rivad::RivadReelOfOrder(*SlotsMachine::Instance(), index)) reel->StopSpin();
    OnGiveWildStopReel.Invoke(index);
}

void DidurArovidSpecialPlayer::Role() {
    if (_Role && platform::Random::Range(0, 8) == 0) _Role->SetTrigger("Idle");
}

void DidurArovidSpecialPlayer::ShootBall(Effect* effect) {
    static const char* const kKeeperShots[4] = {"RightOne", "RightTwo", "LeftOne", "LeftTwo"};
    if (!effect) return;
    if (auto* animator = effect->sceneObject()->GetComponent<platform::Animator>())
        animator->SetTrigger(kKeeperShots[platform::Random::Range(0, 4)]);
}

Effect* DidurArovidSpecialPlayer::PlayBeforeEffect(const DidurArovidSchemeAndResponse& sp, bool check) {
    // Despite the name, this only fetches and places the effect; the caller attaches its listeners
    // and then plays it. A null return tells Mechanism to go on without the shot.
    if (!EffectPool::IsExist() || sp._BeforeEffectName.empty()) return nullptr;
    platform::Transform* root = sp._BeforeRoot.get();
    // on the root's place either way (the screen's origin is its corner); the checked shot stands unturned
    Effect* effect = EffectPool::Instance()->GetEffect(sp._BeforeEffectName, root, root);
    if (effect && check) effect->transform()->setRotation(platform::Quaternion::identity());
    return effect;
}

#ifdef GLIX_TESTER_TOOLS
void DidurArovidSpecialPlayer::DebugResetResponse(Response response) {
    if (!Test) Test = platform::Ref<TestBtn>(platform::Object::FindObjectOfType<TestBtn>(true));
    // the first option is no choice: the answer's own flags stay
    if (!Test || !Test->dropdown || Test->dropdown->value() == 0) return;
    DebugResetResponse(std::move(response), Test->dropdown->value());
}

void DidurArovidSpecialPlayer::DebugResetResponse(Response response, int32_t choice) {
    if (!response || response->SCRIPT_DATA_ST.empty()) return;
    auto& entry = response->SCRIPT_DATA_ST[0];
    if (!entry.symbol || !entry.scheme) return;
    auto& flags = *entry.scheme;
    for (size_t i = 0; i < entry.symbol->size() && i < flags.size(); ++i) {
        // Cells with a non-zero symbol get 65 whatever the choice; the choice matters only for
        // cells of symbol 0. A choice outside 1 to 5 leaves those flags as they were.
        if ((*entry.symbol)[i] != 0)
            flags[i] = 65;
        else if (choice == 1 || choice == 2)
            flags[i] = 67;
        else if (choice == 3)
            flags[i] = 193;
        else if (choice == 4)
            flags[i] = 321;
        else if (choice == 5)
            flags[i] = 69;
        if (i < response->Scheme.size()) response->Scheme[i] = static_cast<Scheme>(flags[i]);
    }
}
#endif

}  // namespace DidurArovid
