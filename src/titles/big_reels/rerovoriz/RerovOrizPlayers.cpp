/*
 * Runs a slot title's special features and the hint, listen and door steps around them. A result's
 * entry is read, its "show_type" selects one feature routine (random wilds, nine-grid wilds, a big
 * symbol over three or four reels, or a plain effect), and steps mostly report their end through
 * events that carry the response on. Position lists such as "rand_wild_pos" are row-major (row *
 * columns + reel), while window cells, schemes and entry symbols are reel-major (reel * rows +
 * row), so indices must be converted between them. State such as SpecialEffectReel,
 * BigSymbolReels, reelDoor and the stop flags outlives a single call and links the methods, which
 * makes the order of resets matter.
 */
#include "titles/big_reels/rerovoriz/RerovOrizPlayers.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/big_reels/BigReelCells.h"

namespace {

namespace Steps = SlotModule::SchemeSteps;
using SlotModule::Scheme;
using SlotModule::SlotModule_SymbolRank;

// Size of the middle picture when a four-reel symbol comes with separate left and right pictures.
// Without them the player's bigSymbolSize applies.
constexpr float kRerovOrizImageWidth3x4 = 512.0f;
constexpr float kRerovOrizImageHeight3x4 = 480.0f;
// Seconds the out-of-frame picture stays off in HintRoutine before it is put back.
constexpr float kRerovOrizNoFlawPause = 0.3f;

// The framework's list reader: a JSON list as integers, the entries equal to 255 dropped.
std::vector<int32_t> RerovOrizList(const SlotModule::SlotSpDictionary& sp, const char* key) {
    std::vector<int32_t> out;
    auto found = sp.find(key);
    if (found == sp.end() || !found->second.is_array()) return out;
    // The list is read all or nothing: one number beyond 32 bits makes the whole list empty, so no
    // caller works on a partly read list.
    const std::optional<std::vector<int32_t>> read = AnswerValue::Numbers<int32_t>(found->second, 0);
    if (!read) {
        Debug::LogError(std::string("RerovOriz: \"") + key + "\" holds a number beyond 32 bits; read as empty");
        return out;
    }
    // Dropping an entry moves the later ones forward: [1, 255, 2] becomes {1, 2}. An index into
    // the result therefore matches the JSON index only while no 255 comes before it.
    for (int32_t n : *read)
        if (n != 255) out.push_back(n);
    return out;
}

// A key's integer; 0 when absent, no number or (logged) beyond 32 bits.
int32_t RerovOrizInt(const SlotModule::SlotSpDictionary& sp, const char* key) {
    auto found = sp.find(key);
    if (found == sp.end() || !found->second.is_number()) return 0;
    const std::optional<int32_t> n = AnswerValue::Of<int32_t>(found->second);
    if (!n) Debug::LogError(std::string("RerovOriz: \"") + key + "\" is beyond 32 bits; read as 0");
    return n.value_or(0);
}

// A missing root counts as no effect, so a wait for "no effect left" ends at once when the root
// was not set up.
bool RerovOrizAnyEffect(platform::Transform* root) {
    if (!root) return false;
    for (auto* e : root->sceneObject()->GetComponentsInChildren<AnimationEffect>(false))
        if (e->isActiveAndEnabled()) return true;
    return false;
}

// An effect's end, once: its animation's end, or its stop when a passing effect goes back to its pool
// before its last frame. `owner`'s destruction drops the listeners.
void RerovOrizOnEnd(Effect* e, const platform::Object* owner, std::function<void()> fn) {
    // Shared, because the callback is copied into two listeners. A plain captured bool would give
    // each listener its own flag, and fn could run once for the end and again for the stop.
    auto once = std::make_shared<bool>(false);
    auto call = [once, fn] {
        // The flag is set before fn runs, so if fn itself sends the effect back and fires the
        // other event, the nested call returns here.
        if (*once) return;
        *once = true;
        fn();
    };
    e->OnAnimationEnd().AddListener(owner, call);
    e->OnStop().AddListener(owner, call);
}

// dynamic_cast of a null pointer gives null, so callers can pass a failed spawn straight in. They
// have to test the result, which is also null for an effect of another kind.
platform::Animator* RerovOrizAnimatorOf(Effect* effect) {
    auto* a = dynamic_cast<AnimationEffect*>(effect);
    return a ? a->Animator() : nullptr;
}

// An index outside the children gives null instead of reaching GetChild, so a layout with fewer
// holders than cells is tolerated.
platform::Transform* RerovOrizChild(platform::Transform* root, int32_t i) {
    return root && i >= 0 && i < root->childCount() ? root->GetChild(i) : nullptr;
}

// Position in the list is the reel index. Null entries are kept so that the indices stay true, and
// callers test each pointer before use.
std::vector<SlotModule_Reel*> RerovOrizReels() {
    std::vector<SlotModule_Reel*> out;
    if (!SlotsMachine::IsExist()) return out;
    for (auto& r : SlotsMachine::Instance()->SlotModule_Reels) out.push_back(r.get());
    return out;
}

// The reference leads into `a`, or to one shared empty list when `a` holds nothing, so it is valid
// only as long as `a` is.
const std::vector<int32_t>& RerovOrizValues(const SlotModule::SlotIntArray& a) {
    static const std::vector<int32_t> kNone;
    return a ? *a : kNone;
}

std::shared_ptr<SlotModule::SlotModule_SlotsResponse> RerovOrizCurrentResult() {
    if (!GameProxy::IsExist()) return nullptr;
    // Without the engine proxy the slot type is unknown and the main game's response is used.
    const bool free =
        RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() != SlotModule::SlotType::MainGame;
    return free ? GameProxy::Instance()->SlotModule_FreeGameResponse() : GameProxy::Instance()->SlotModule_Response();
}

std::shared_ptr<platform::Sprite> RerovOrizSprite(const platform::Json& j, const char* key, float w, float h) {
    auto found = j.find(key);
    if (found == j.end() || !found->is_string() || found->get<std::string>().empty()) return nullptr;
    return platform::Sprite::Create(found->get<std::string>(), w, h);
}

}  // namespace

// ---- the big symbol table ----

RerovOriz_BigRankParameter RerovOriz_BigRankParameter::FromJson(const platform::Json& json) {
    RerovOriz_BigRankParameter p;
    auto rows = json.find("_BigSymbolIdentities");
    if (rows == json.end() || !rows->is_array()) return p;
    // A row that is no object is skipped and the remaining rows are still read. A missing table
    // gives an empty parameter, not a failure.
    for (const auto& r : *rows) {
        if (!r.is_object()) continue;
        RerovOriz_BigSymbolIdentity id;
        // A row without a readable rank becomes rank 0. RerovOriz_BigSymbol::Rank treats 0 as "no
        // symbol" and returns before its table search, so such a row is not picked.
        id._Rank = static_cast<SlotModule_SymbolRank>(AnswerValue::Read<int32_t>(r, "_Rank").value_or(0));
        id._Sprite3x3 = RerovOrizSprite(r, "_Sprite3x3", 390, 390);
        id._Sprite3x4 = RerovOrizSprite(r, "_Sprite3x4", 520, 390);
        id._Sprite3x4_L = RerovOrizSprite(r, "_Sprite3x4_L", 130, 390);
        id._Sprite3x4_R = RerovOrizSprite(r, "_Sprite3x4_R", 130, 390);
        id._Win3x3EffectName = r.value("_Win3x3EffectName", std::string());
        id._Win3x4EffectName = r.value("_Win3x4EffectName", std::string());
        p._BigSymbolIdentities.push_back(std::move(id));
    }
    return p;
}

// ---- RerovOriz_BigSymbol ----

void RerovOriz_BigSymbol::Start() {
    // Fills references that are still empty, so values set by hand are kept and calling it again
    // does no harm.
    if (!BigReelPlayer) BigReelPlayer = GetComponentInParent<RerovOriz_BigReelPlayer>();
    if (!_Image) _Image = GetComponent<platform::Image>();
}

void RerovOriz_BigSymbol::Rank(SlotModule_SymbolRank value) {
    _Rank = value;
    // Rank can be set before the engine has run Start on this object, so the references are looked
    // up here as well.
    if (!_Image) Start();
    // Rank 0 means an empty big reel: pictures go off and both effect names are cleared, so that a
    // later win cannot play the previous symbol's effect.
    if (value == SlotModule_SymbolRank{}) {
        if (_Image) {
            _Image->setEnabled(false);
            _Image->setSprite(nullptr);
        }
        if (_Image_L && _Image_R) {
            _Image_L->setEnabled(false);
            _Image_R->setEnabled(false);
        }
        _Win3x3EffectName.clear();
        _Win3x4EffectName.clear();
        return;
    }
    if (_Image) _Image->setEnabled(true);
    // Without a table the rank is stored and the image is on, but the picture and the effect names
    // stay as they were.
    if (!BigReelPlayer || !BigReelPlayer->bigRankParameter) return;
    const auto& rows = BigReelPlayer->bigRankParameter->BigSymbolIdentities();
    auto id = std::find_if(rows.begin(), rows.end(), [value](const auto& r) { return r._Rank == value; });
    if (id == rows.end()) {
        Debug::LogError("RerovOriz_BigSymbol: no big picture for rank " + std::to_string(static_cast<int64_t>(value)));
        return;
    }
    // Does nothing when the transform is not a RectTransform, so an object outside the UI layout
    // keeps its size.
    auto size = [this](platform::Vector2 s) {
        if (auto* rect = _Image ? dynamic_cast<platform::RectTransform*>(_Image->transform()) : nullptr)
            rect->setSizeDelta(s);
    };
    if (BigReelPlayer->bigReelType == BigReelType::ThreexFour) {
        // The three-part layout needs both side pictures. With one of them missing, the else
        // branch turns both side images off and shows the one wide picture.
        if (id->_Sprite3x4_L && id->_Sprite3x4_R) {
            if (_Image) _Image->setSprite(id->_Sprite3x4);
            if (_Image_L) {
                _Image_L->setEnabled(true);
                _Image_L->setSprite(id->_Sprite3x4_L);
            }
            if (_Image_R) {
                _Image_R->setEnabled(true);
                _Image_R->setSprite(id->_Sprite3x4_R);
            }
            _ImageSprite = id->_Sprite3x4;
            size({kRerovOrizImageWidth3x4, kRerovOrizImageHeight3x4});
        } else {
            if (_Image_L) _Image_L->setEnabled(false);
            if (_Image_R) _Image_R->setEnabled(false);
            if (_Image) _Image->setSprite(id->_Sprite3x4);
            _ImageSprite = id->_Sprite3x4;
            size(BigReelPlayer->bigSymbolSize);
        }
    } else if (BigReelPlayer->bigReelType == BigReelType::ThreexThree) {
        if (_Image) _Image->setSprite(id->_Sprite3x3);
        _ImageSprite = id->_Sprite3x3;
        size(BigReelPlayer->bigSymbolSize);
    }
    _Win3x3EffectName = id->_Win3x3EffectName;
    _Win3x4EffectName = id->_Win3x4EffectName;
}

// Reads the image's enabled state, so a symbol cleared to rank 0 also counts as transparent, while
// one without an image does not.
bool RerovOriz_BigSymbol::Transparent() const {
    return _Image && !_Image->enabled();
}

void RerovOriz_BigSymbol::Transparent(bool value) {
    if (_Image) _Image->setEnabled(!value);
}

// ---- RerovOriz_BigReelPlayer ----

void RerovOriz_BigReelPlayer::Start() {
    if (!_SpinPlayer) {
        auto all = platform::Object::FindObjectsOfType<SpinPlayer>();
        if (!all.empty()) _SpinPlayer = all.front();
    }
    if (!bigSymbol) bigSymbol = GetComponentInChildren<RerovOriz_BigSymbol>(true);
    if (!animator) animator = GetComponentInChildren<platform::Animator>(true);
}

void RerovOriz_BigReelPlayer::StartSpin() {
    // Counts one call per reel but starts the animation once. With five reels, call 1 sets the
    // trigger, calls 2 to 4 merely count, and call 5 brings _SpinIndex to 5 and resets both fields
    // for the next spin.
    if (!_IsSpin) {
        if (animator) {
            animator->SetFloat("Boost", _SpinPlayer ? _SpinPlayer->_SpinSpeed : 1.0f);
            animator->SetTrigger("StartSpin");
        }
        _IsSpin = true;
    }
    ++_SpinIndex;
    const int32_t reels =
        SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelCount()) : 0;
    // With no machine the count is 0, so the first call already resets and the next call triggers
    // the animation again.
    if (_SpinIndex >= reels) {
        _IsSpin = false;
        _SpinIndex = 0;
    }
}

void RerovOriz_BigReelPlayer::SymbolTransparent(bool check) {
    // An empty symbol is skipped, because Transparent(false) would otherwise switch on an image
    // that has no picture.
    if (bigSymbol && bigSymbol->Rank() != SlotModule_SymbolRank{}) bigSymbol->Transparent(check);
}

void RerovOriz_BigReelEventInstruction::Start() {
    if (!_BigSymbol) _BigSymbol = GetComponentInChildren<RerovOriz_BigSymbol>(true);
}

void RerovOriz_BigReelEventInstruction::RankReset() {
    // Rank 0 hides the picture and clears the effect names, which leaves the big reel empty for
    // the next spin.
    if (_BigSymbol) _BigSymbol->Rank(SlotModule_SymbolRank{});
}

// ---- RerovOriz_SpecialPlayer ----

std::vector<int32_t> RerovOriz_SpecialPlayer::NineGridOrder(const std::vector<int32_t>& rowMajor, int32_t wave,
                                                            int32_t columns, int32_t rows) {
    std::vector<int32_t> out;
    bool hasThree = false;
    // Only reels 1 to 3 belong to the nine-grid. Marks on other reels are ignored, and a narrower
    // window simply ends the loop early.
    for (int32_t reel = 1; reel <= 3 && reel < columns; ++reel)
        for (int32_t row = 0; row < rows; ++row) {
            const size_t cell = static_cast<size_t>(row * columns + reel);
            if (cell >= rowMajor.size() || rowMajor[cell] != wave) continue;
            // Numbers the grid column by column, starting at reel 1. With five columns and three
            // rows, reel 2 in row 1 is list cell 1 * 5 + 2 = 7 and grid place (2 - 1) * 3 + 1 = 4.
            const int32_t k = (reel - 1) * rows + row;
            if (k == 3)
                hasThree = true;
            else
                out.push_back(k);
        }
    // Place 3, the top of reel 2 in a three-row window, is held back to the end of its wave. A
    // wave that fills the grid comes out as 0, 1, 2, 4, 5, 6, 7, 8, 3. NineWild relies on this
    // when it leaves out the last delay.
    if (hasThree) out.push_back(3);
    return out;
}

int32_t RerovOriz_SpecialPlayer::BlockStart(const std::vector<int32_t>& doors, BigReelType type) {
    // True when n neighbouring doors from `from` on all hold 2. Running past the list counts as a
    // failure, so a short list cannot match by accident.
    auto all = [&doors](int32_t from, int32_t n) {
        for (int32_t i = from; i < from + n; ++i)
            if (static_cast<size_t>(i) >= doors.size() || doors[static_cast<size_t>(i)] != 2) return false;
        return true;
    };
    // The leftmost full block wins. Doors {1, 2, 2, 2, 0} fail at start 0 because door 0 holds 1
    // and match at start 1. When no block is found the answer is also 0, so 0 alone does not prove
    // that a block exists.
    if (type == BigReelType::ThreexThree) {
        for (int32_t s = 0; s <= 2; ++s)
            if (all(s, 3)) return s;
        return 0;
    }
    if (all(0, 4)) return 0;
    if (all(1, 4)) return 1;
    return 0;
}

void RerovOriz_SpecialPlayer::Play(Response response) {
    // This event and the reset below come before the running check and the null check, so even a
    // refused call clears the covered reels left by an earlier big door.
    OnBigWinCheck.Invoke(InitBigSymbolArray);
    SpecialEffectReel.reset();
    if (_routine.isRunning()) {
        Debug::LogError("SpecialPlayer Corotine != null");
        return;
    }
    if (!response) return;
    _routine = StartCoroutine(FeatureRoutine(std::move(response)));
}

platform::Routine RerovOriz_SpecialPlayer::FeatureRoutine(Response response) {
    const auto* entry = response->GetCurSCRIPT_DATA_ST();
    // The entry's data is copied onto the response, because the feature routines and ListenPlay
    // read "show_type", "rand_wild_pos" and "reel_door_pos" from response->sp.
    if (entry) response->sp = entry->sp;
    // Features belong to the first entry. A later entry, or a response without one, passes
    // straight on to OnStop so that listeners still hear from this step.
    if (response->DllIndex != 0 || !entry) {
        // The handle is emptied before the event, here and at the other exits. A listener that
        // calls Play again from OnStop would otherwise be turned away by the running check.
        _routine = {};
        OnStop.Invoke(response);
        co_return;
    }
    const int32_t showType = RerovOrizInt(response->sp, "show_type");
    if (showType < 0 || showType > 5) {
        // an unknown feature is not shown, and the chain goes on
        Debug::LogError("RerovOriz_SpecialPlayer: show type " + std::to_string(showType) + " is unknown");
        _routine = {};
        OnStop.Invoke(response);
        co_return;
    }
    // Show type 0 means no feature: OnStart is not fired, the switch does nothing, and OnStop
    // follows at once.
    if (showType > 0) OnStart.Invoke(response);
    // The feature routines take this copy by reference. That holds because this routine awaits
    // them and its frame stays alive; started with StartCoroutine instead, they could outlive it.
    // If no row has the key, the default values are used.
    RerovOrizSpecialName named;
    for (const auto& n : dudurodAzudSpecialNames)
        if (n._Key == std::to_string(showType)) {
            named = n;
            break;
        }
    switch (showType) {
        case 1:
            co_await RandWild(response, named);
            break;
        case 2: {
            // Both flags are lowered before the routine starts. _IsNine is raised again only for a
            // full grid, and the code below uses it to choose between the two end events.
            _IsShowTypeTwoStop = false;
            _IsNine = false;
            co_await NineWild(response, named);
            _routine = {};
            // Exactly one of the two events is fired: OnNineWildStop for a full grid, OnStop for
            // anything less.
            if (_IsNine)
                OnNineWildStop.Invoke(response);
            else
                OnStop.Invoke(response);
            co_return;
        }
        case 3:
        case 4: {
            const BigReelType type = showType == 3 ? BigReelType::ThreexThree : BigReelType::ThreexFour;
            (showType == 3 ? _IsShowTypeThreeStop : _IsShowTypeFourStop) = false;
            co_await BigDoor(response, named, type);
            break;
        }
        case 5:
            co_await PlainEffect(response, named);
            break;
        default:
            break;
    }
    _routine = {};
    OnStop.Invoke(response);
}

platform::Routine RerovOriz_SpecialPlayer::RandWild(Response response, const RerovOrizSpecialName& entry) {
    const int32_t rows = Steps::Rows();
    const int32_t columns = Steps::Columns();
    const auto rowMajor = RerovOrizList(response->sp, "rand_wild_pos");
    // a window past what a cell number holds has no cells to turn
    const int32_t cells = AnswerValue::Product(rows, columns).value_or(0);
    std::vector<int32_t> window(static_cast<size_t>(std::max(cells, 0)), 0);
    for (int32_t reel = 0; cells > 0 && reel < columns; ++reel)
        for (int32_t row = 0; row < rows; ++row) {
            // Turns the row-major list into window order. With five columns and three rows, reel 2
            // in row 0 is read from 2 and written to 2 * 3 + 0 = 6. Cells the list does not reach
            // stay 0.
            const size_t from = static_cast<size_t>(row * columns + reel);
            if (from < rowMajor.size()) window[static_cast<size_t>(reel * rows + row)] = rowMajor[from];
        }
    auto info = entry.dudurodAzudSpecials;
    // IsInfo tells whether the entry has an info object to use, so it is tested before the pointer
    // is followed.
    if (entry.IsInfo) {
        info->OnStart.Invoke(response);
        if (!info->effectAudioClips.empty()) info->OnEffectAudio.Invoke(info->effectAudioClips[0]);
    }
    if (Effect* e = Steps::SpawnAt(entry._SpecialMechanismEffect, _effectRoot_B.get(), _effectRoot_B.get()))
        Steps::PlayEffect(e, 0, 0);
    // Held as Ref because the routine waits between spawns: an effect may be gone by the time the
    // exit triggers are sent, and the loop at the end tests for that.
    std::vector<platform::Ref<platform::Animator>> recorded;
    int32_t marked = 0;
    for (size_t i = 0; i < window.size(); ++i) {
        if (window[i] != 1) continue;
        ++marked;
        if (Effect* e = Steps::SpawnAt(entry._SpecialMechanismWildEffect,
                                       RerovOrizChild(_effect_B_WildRoot.get(), static_cast<int32_t>(i)), nullptr)) {
            // Tells the effect's animation which window cell it flies to; the value is the same
            // index that selects its holder.
            Steps::SetEffectInt(e, "Direction", static_cast<int32_t>(i));
            if (auto* a = RerovOrizAnimatorOf(e)) recorded.emplace_back(a);
            Steps::PlayEffect(e, 0, 0);
        }
        // The pause follows every marked cell, including the last, and the entry's general delay
        // is added after it. Three wilds at 0.5 seconds with a general delay of 1 second take 2.5
        // seconds.
        if (entry._SpecialMechanismWildDelayTime > 0)
            co_await platform::WaitForSeconds{entry._SpecialMechanismWildDelayTime};
    }
    if (entry._SpecialMechanismEffectDelayTime > 0)
        co_await platform::WaitForSeconds{entry._SpecialMechanismEffectDelayTime};
    // every marked cell's effect is told to leave: as many as the entry marked, not a fixed three
    int32_t told = 0;
    for (auto& a : recorded)
        if (a) {
            a->SetTrigger("Exit");
            ++told;
        }
    // A difference is logged and nothing more. With four marked cells and one effect not spawned,
    // three are told to leave and the log names one.
    if (told != marked)
        Debug::Log("RerovOriz_SpecialPlayer: " + std::to_string(marked - told) + " wild effects were not given");
}

// Runs beside NineWild and reports its end through _IsNineAudioStop, so the wilds and the sounds
// advance independently and the longer of the two decides when the feature closes.
platform::Routine RerovOriz_SpecialPlayer::NineAudio(std::shared_ptr<RerovOrizSpecialInfo> info) {
    _IsNineAudioStop = false;
    for (const auto& clip : info->effectAudioClips) {
        info->OnEffectAudio.Invoke(clip);
        // An empty clip slot counts as zero length. The event is still fired for it, but the
        // sequence moves on without a pause.
        const float len = clip ? clip->length() : 0.0f;
        if (len > 0) co_await platform::WaitForSeconds{len};
    }
    _IsNineAudioStop = true;
}

platform::Routine RerovOriz_SpecialPlayer::NineWild(Response response, const RerovOrizSpecialName& entry) {
    const int32_t rows = Steps::Rows();
    const int32_t columns = Steps::Columns();
    const auto rowMajor = RerovOrizList(response->sp, "rand_wild_pos");
    // The list holds 1 for cells of the first wave and 2 for the second. Both are ordered
    // separately, so each wave has its own held-back place 3.
    const auto first = NineGridOrder(rowMajor, 1, columns, rows);
    const auto second = NineGridOrder(rowMajor, 2, columns, rows);
    const size_t total = first.size() + second.size();
    // Nine marks on reels 1 to 3 fill the grid of a three-row window. Fewer marks still show their
    // wilds but neither stop reels nor raise _IsNine.
    const bool full = total == 9;
    _Effect_C_Wild_AudioIndex = 0;
    auto info = entry.dudurodAzudSpecials;
    if (entry.IsInfo) info->OnStart.Invoke(response);
    const bool sounds = entry.IsInfo && !info->effectAudioClips.empty();
    // without an entry's sounds there is no sequence to end: its end is not waited for
    if (sounds)
        StartCoroutine(NineAudio(info));
    else
        _IsNineAudioStop = true;
    Effect* main = Steps::SpawnAt(entry._SpecialMechanismEffect, _effectRoot_C.get(), _effectRoot_C.get());
    if (main) Steps::PlayEffect(main, 0, 0);
    platform::Ref<platform::Animator> mainAnimator = RerovOrizAnimatorOf(main);
    if (entry._SpecialMechanismEffectDelayTime > 0)
        co_await platform::WaitForSeconds{entry._SpecialMechanismEffectDelayTime};
    auto count = std::make_shared<size_t>(0);
    std::vector<platform::Ref<platform::Animator>> recorded;
    for (const auto* wave : {&first, &second})
        for (size_t n = 0; n < wave->size(); ++n) {
            const int32_t k = (*wave)[n];
            Effect* e =
                Steps::SpawnAt(entry._SpecialMechanismWildEffect, RerovOrizChild(_effect_C_WildRoot.get(), k), nullptr);
            ++*count;  // counted whether or not the pool gave it, so the wait below ends
            if (e) {
                Steps::SetEffectInt(e, "Direction", k);
                // The listener may run after this routine has ended, so it captures copies of the
                // info pointer and the flag. Capturing `entry` would leave a reference to a name
                // row that is already gone.
                RerovOrizOnEnd(e, this, [this, info, isInfo = entry.IsInfo] {
                    if (!isInfo || info->wildAudioClips.empty()) return;
                    // fewer clips than wilds: the last clip plays again
                    const size_t at =
                        std::min(static_cast<size_t>(_Effect_C_Wild_AudioIndex), info->wildAudioClips.size() - 1);
                    info->OnWildAudio.Invoke(info->wildAudioClips[at]);
                    ++_Effect_C_Wild_AudioIndex;
                });
                if (auto* a = RerovOrizAnimatorOf(e)) recorded.emplace_back(a);
                // Started after the listener is attached, so that an effect that ends at once is
                // still noticed.
                Steps::PlayEffect(e, 0, 0);
            }
            // No pause follows place 3 when it closes its wave: the second wave, or the finish,
            // comes right after it.
            const bool lastThree = k == 3 && n + 1 == wave->size();
            if (!lastThree && entry._SpecialMechanismWildDelayTime > 0)
                co_await platform::WaitForSeconds{entry._SpecialMechanismWildDelayTime};
        }
    co_await SlotModule::SchemeBoundedWait([count, total] { return *count >= total; }, "RerovOriz_SpecialPlayer",
                                           "the nine-grid wilds");
    if (full) {
        // Looks for columns whose cells are all marked by either wave. In a five-column window
        // with a full grid and no other marks, these are columns 1, 2 and 3.
        for (int32_t column = 0; column < columns; ++column) {
            bool all = true;
            for (int32_t row = 0; row < rows; ++row) {
                const size_t cell = static_cast<size_t>(row * columns + column);
                if (cell >= rowMajor.size() || rowMajor[cell] <= 0) all = false;
            }
            if (!all) continue;
            // The listeners learn of the reel before it is stopped, so they can prepare for a stop
            // outside the usual order.
            OnNineStopReel.Invoke(column);
            StopReel(column);
        }
        _IsNine = true;
        // Tells the spin player to skip, since the wild reels have just been stopped here ahead of
        // its own sequence.
        if (_SpinPlayer) _SpinPlayer->_Skip = true;
    }
    co_await SlotModule::SchemeBoundedWait([this] { return _IsNineAudioStop; }, "RerovOriz_SpecialPlayer",
                                           "the nine-grid sounds");
    // The main effect and the wilds leave together, after both the grid and the sounds are done.
    // An earlier trigger would remove the picture while its sounds still play.
    if (mainAnimator) mainAnimator->SetTrigger("End");
    for (auto& a : recorded)
        if (a) a->SetTrigger("End");
    _IsShowTypeTwoStop = true;
}

void RerovOriz_SpecialPlayer::StopReel(int32_t reel) {
    auto reels = RerovOrizReels();
    // Tolerates an index outside the machine and an empty reel slot, so callers can pass indices
    // taken from the answer.
    if (reel >= 0 && static_cast<size_t>(reel) < reels.size() && reels[static_cast<size_t>(reel)])
        reels[static_cast<size_t>(reel)]->StopSpin();
}

platform::Routine RerovOriz_SpecialPlayer::BigDoor(Response response, const RerovOrizSpecialName& entry,
                                                   BigReelType type) {
    auto doors = RerovOrizList(response->sp, "reel_door_pos");
    // Must come before the next line, because BlockStart looks for the value 2, which is then
    // rewritten. Doors {1, 2, 2, 2, 0} give start 1 and afterwards become {0, 1, 1, 1, 0}.
    const int32_t start = BlockStart(doors, type);
    for (auto& d : doors) d = d == 2 ? 1 : 0;
    OnBigWinCheck.Invoke(doors);
    // Kept beyond this routine: StopEffectReelSymbolTransparent uses it later to hide the symbols
    // under the big one. The next Play clears it.
    SpecialEffectReel = doors;
    auto info = entry.dudurodAzudSpecials;
    if (entry.IsInfo) {
        info->OnStart.Invoke(response);
        if (!info->effectAudioClips.empty()) info->OnEffectAudio.Invoke(info->effectAudioClips[0]);
    }
    Effect* main = Steps::SpawnAt(entry._SpecialMechanismEffect, _effectRoot_E.get(), _effectRoot_E.get());
    if (main) Steps::PlayEffect(main, 0, 0);
    platform::Ref<platform::Animator> mainAnimator = RerovOrizAnimatorOf(main);
    if (entry._SpecialMechanismEffectDelayTime > 0)
        co_await platform::WaitForSeconds{entry._SpecialMechanismEffectDelayTime};
    const auto reels = RerovOrizReels();
    // the reveal: over the block's middle reel (3x3), or at the block's place (3x4)
    Effect* reveal = nullptr;
    if (type == BigReelType::ThreexThree) {
        const size_t middle = static_cast<size_t>(start + 1);
        platform::Transform* holder = middle < reels.size() && reels[middle] ? reels[middle]->transform() : nullptr;
        reveal = Steps::SpawnAt(entry._SpecialMechanismWildEffect, holder, _effect_3x3_WildRoot.get());
    } else {
        reveal = Steps::SpawnAt(entry._SpecialMechanismWildEffect, RerovOrizChild(_effect_3x4_WildRoot.get(), start),
                                _effect_3x4_WildRoot.get());
    }
    // Without a reveal effect there is no end to wait for, and the reels are stopped at once.
    if (reveal) {
        // Shared with the listener, because the bounded wait can give up before the effect ends.
        // The late callback then writes to memory that is still alive.
        auto ended = std::make_shared<bool>(false);
        RerovOrizOnEnd(reveal, this, [ended] { *ended = true; });
        Steps::PlayEffect(reveal, 0, 0);
        co_await SlotModule::SchemeBoundedWait([ended] { return *ended; }, "RerovOriz_SpecialPlayer", "the big reveal");
    }
    for (size_t r = 0; r < doors.size(); ++r) {
        if (doors[r] != 1) continue;
        // Records which reels this feature stopped, because the wait further down checks exactly
        // these.
        BigSymbolReels.push_back(static_cast<int32_t>(r));
        OnNineStopReel.Invoke(static_cast<int32_t>(r));
        StopReel(static_cast<int32_t>(r));
    }
    RerovOriz_BigReelPlayer* big = type == BigReelType::ThreexThree ? _3x3_Reel.get() : _3x4_Reel.get();
    const int32_t last = type == BigReelType::ThreexThree ? 2 : 1;
    if (big) {
        // The big reel takes the place where the reveal was shown, so the picture does not jump.
        // Without a reveal it stays where it stands.
        if (reveal) big->transform()->setPosition(reveal->transform()->position());
        const int32_t rows = Steps::Rows();
        // The top cell of the block's first reel in reel-major order: start 1 with three rows
        // gives cell 3. The rank comes from the second entry, which holds the window after the
        // feature, so both the entry and the cell are checked before reading.
        const size_t cell = static_cast<size_t>(start * rows);
        if (start < 0 || start > last) {
            Debug::LogError("RerovOriz_SpecialPlayer: the big symbol's block starts outside the window");
        } else if (response->SCRIPT_DATA_ST.size() < 2 ||
                   cell >= RerovOrizValues(response->SCRIPT_DATA_ST[1].symbol).size()) {
            Debug::LogError("RerovOriz_SpecialPlayer: no second entry for the big symbol");
        } else if (big->BigSymbol()) {
            big->BigSymbol()->Rank(
                ReelTool::TransFormToSymbolRank(RerovOrizValues(response->SCRIPT_DATA_ST[1].symbol)[cell]));
        }
    }
    if (mainAnimator) mainAnimator->SetTrigger("Exit");
    co_await SlotModule::SchemeBoundedWait(
        [this] {
            // The reels are fetched again at every check instead of being held over the wait, so a
            // machine that goes away in between gives an empty list and the wait ends.
            const auto all = RerovOrizReels();
            for (int32_t r : BigSymbolReels)
                if (static_cast<size_t>(r) < all.size() && all[static_cast<size_t>(r)] &&
                    all[static_cast<size_t>(r)]->IsSpin())
                    return false;
            return true;
        },
        "RerovOriz_SpecialPlayer", "the covered reels' stop");
    std::vector<int32_t> covered;
    for (size_t r = 0; r < doors.size(); ++r)
        if (doors[r] == 1) covered.push_back(static_cast<int32_t>(r));
    info->OnReelPos.Invoke(covered);
    // Emptied after the wait, whose condition reads this list. Left filled, the next big door
    // would wait for these reels too.
    BigSymbolReels.clear();
    (type == BigReelType::ThreexThree ? _IsShowTypeThreeStop : _IsShowTypeFourStop) = true;
}

// The simplest feature: one effect, a pause, its exit trigger and a second pause. No reel or
// symbol is touched.
platform::Routine RerovOriz_SpecialPlayer::PlainEffect(Response response, const RerovOrizSpecialName& entry) {
    auto info = entry.dudurodAzudSpecials;
    if (entry.IsInfo) {
        info->OnStart.Invoke(response);
        if (!info->effectAudioClips.empty()) info->OnEffectAudio.Invoke(info->effectAudioClips[0]);
    }
    Effect* main = Steps::SpawnAt(entry._SpecialMechanismEffect, _effectRoot_D.get(), _effectRoot_D.get());
    if (main) Steps::PlayEffect(main, 0, 0);
    platform::Ref<platform::Animator> a = RerovOrizAnimatorOf(main);
    if (entry._SpecialMechanismEffectDelayTime > 0)
        co_await platform::WaitForSeconds{entry._SpecialMechanismEffectDelayTime};
    if (a) a->SetTrigger("Exit");
    // There are no wilds here. The delay holds back the caller's OnStop after the exit trigger,
    // which gives the effect time to leave.
    if (entry._SpecialMechanismWildDelayTime > 0)
        co_await platform::WaitForSeconds{entry._SpecialMechanismWildDelayTime};
}

void RerovOriz_SpecialPlayer::StopRandWildEffect(Response response) {
    // Acts on the second entry only, and only while a wild effect is still active. OnReSet is
    // therefore fired just when something was really removed.
    if (!response || response->DllIndex != 1 || !RerovOrizAnyEffect(_effect_B_WildRoot.get())) return;
    Steps::DespawnAllEffects(_effect_B_WildRoot.get());
    OnReSet.Invoke(response);
}

void RerovOriz_SpecialPlayer::StopNineWildEffect(Response response) {
    // Same conditions as for the random wilds, but on the nine-grid's own root, so clearing one
    // feature leaves the other's effects alone.
    if (!response || response->DllIndex != 1 || !RerovOrizAnyEffect(_effect_C_WildRoot.get())) return;
    Steps::DespawnAllEffects(_effect_C_WildRoot.get());
    OnReSet.Invoke(response);
}

void RerovOriz_SpecialPlayer::StopEffectReelSymbolTransparent() {
    // Empty unless a big door ran since the last Play, so in other spins nothing is hidden and the
    // event is not fired.
    if (!SpecialEffectReel || !SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    const int32_t rows = static_cast<int32_t>(machine->SlotModule_WindowRowCount());
    std::vector<int32_t> cells;
    for (size_t r = 0; r < SpecialEffectReel->size(); ++r) {
        if ((*SpecialEffectReel)[r] != 1) continue;
        for (int32_t row = 0; row < rows; ++row) {
            // The covered reel's cells in reel-major order: reel 1 with three rows gives 3, 4 and
            // 5. The same numbers go to the event, so listeners know where line effects are not
            // wanted.
            const int32_t cell = static_cast<int32_t>(r) * rows + row;
            machine->SlotModule_SymbolTransparent(cell, true);
            cells.push_back(cell);
        }
    }
    OnLineNoEffectPos.Invoke(cells);
}

// ---- RerovOriz_WaitHintEffect ----

void RerovOriz_WaitHintEffect::Play(Response response) {
    if (!response) return;
    // The empty check is needed because all_of is true for an empty range, and a result without a
    // scheme would count as a full window.
    const bool all =
        !response->Scheme.empty() && std::all_of(response->Scheme.begin(), response->Scheme.end(),
                                                 [](Scheme s) { return SlotModule::HasScheme(s, Scheme::Score); });
    if (!all) {
        OnPass.Invoke(response);
        return;
    }
    StartCoroutine(WaitRoutine(std::move(response)));
}

platform::Routine RerovOriz_WaitHintEffect::WaitRoutine(Response response) {
    co_await SlotModule::SchemeBoundedWait([this] { return !RerovOrizAnyEffect(HintTrasform.get()); },
                                           "RerovOriz_WaitHintEffect", "the hint effects' end");
    OnStop.Invoke(response);
}

// ---- RerovOriz_ListenPlayer ----

void RerovOriz_ListenPlayer::Start() {
    if (!_SpinPlayer) _SpinPlayer = GetComponentInParent<SpinPlayer>();
    // Collected only when no reels were assigned. ListenPlay calls Start again while the list is
    // empty, which covers a machine that did not exist earlier.
    if (reels.empty())
        for (SlotModule_Reel* r : RerovOrizReels()) reels.emplace_back(r);
}

void RerovOriz_ListenPlayer::ListenPlay(Response response) {
    if (!response) return;
    if (reels.empty()) Start();
    // the entry's data, when the feature step has not put it on the result yet
    const auto* entry = response->GetCurSCRIPT_DATA_ST();
    // The response's own data is preferred when it already has the key, or when there is no entry
    // to fall back on. The reference stays inside this call, so it does not outlive either source.
    const SlotModule::SlotSpDictionary& sp = response->sp.count("reel_door_pos") || !entry ? response->sp : entry->sp;
    auto found = sp.find("reel_door_pos");
    if (found != sp.end() && !found->second.is_null()) {
        doorPos = found->second;
        // A list that is already set is kept, so whoever begins a new spin has to clear reelDoor
        // first, or the old doors would be counted.
        if (!reelDoor) reelDoor = RerovOrizList(sp, "reel_door_pos");
    }
    // Both 1 and 2 count as doors here, while the hint in Play looks for the value 1. {1, 2, 2, 1,
    // 0} gives four doors and starts the listening; one door fewer goes straight to OnListenStop.
    const int32_t doors =
        reelDoor
            ? static_cast<int32_t>(std::count_if(reelDoor->begin(), reelDoor->end(), [](int32_t v) { return v > 0; }))
            : 0;
    if (doors < 4) {
        OnListenStop.Invoke(response);
        return;
    }
    StartCoroutine(ListenRoutine(std::move(response)));
}

platform::Routine RerovOriz_ListenPlayer::ListenRoutine(Response response) {
    // Begins with the number of reels that already stand. With five reels of which four stand, the
    // count is 4 and the one still spinning gets the listen effect right away.
    reelStopIndex = 0;
    std::vector<platform::Ref<SlotModule_Reel>> spinning;
    for (auto& r : reels) {
        if (r && r->IsSpin())
            spinning.push_back(r);
        else
            ++reelStopIndex;
    }
    for (auto& reel : spinning) {
        if (!reel) continue;
        // Checked anew for each reel, so a skip requested during an earlier reel's wait takes
        // effect from the next reel on.
        if (_SpinPlayer && _SpinPlayer->_Skip && _CanSkipStopSpin) {
            _StopReelSpin.Invoke(reel->_OrderIndex);
            reel->StopSpin();
            continue;
        }
        if (reelStopIndex >= 4) {
            // Also affects this loop: if _CanSkipStopSpin is set, later reels see the raised _Skip
            // and take the short branch above.
            if (_SpinPlayer) _SpinPlayer->_Skip = true;
            co_await ReelListen(reel.get());
            // The reel can be destroyed while the routine waits, so the reference is tested again
            // before it is used.
            if (!reel) continue;
            _ReelListenStop.Invoke(reel->_OrderIndex);
        }
        co_await StopOne(reel.get());
    }
}

platform::Routine RerovOriz_ListenPlayer::ReelListen(SlotModule_Reel* reel) {
    const int32_t index = reel->_OrderIndex;
    _ReelListenPlay.Invoke(index);
    // Multiplies the boost the reel has at this moment and does not restore it here. A second call
    // on the same reel would multiply again: boost 1 with a factor of 2 becomes 2, then 4.
    SpinPlayer::SetReelBoost(reel, SpinPlayer::ReelBoost(reel) * ReelMulti);
    if (SlotsMachine::IsExist())
        for (SlotsMachineOutFrame* out : SpinPlayer::OutFrames(SlotsMachine::Instance()))
            if (out) out->ReelListenUp(index, ReelMulti);
    // Measured in real time, so a changed game time scale does not stretch or shorten the listen
    // phase, unlike the other pauses in this code.
    if (_ListenDuration > 0) co_await platform::WaitForSecondsRealtime{_ListenDuration};
}

platform::Routine RerovOriz_ListenPlayer::StopOne(SlotModule_Reel* reel) {
    // The wait below outlasts this moment, and the raw pointer cannot tell whether the reel still
    // exists. The reference can, and is tested after the wait.
    platform::Ref<SlotModule_Reel> held = reel;
    platform::Animator* a = reel->_Animator.get();
    // Only a reel in its steady spin is stopped here. One that is already stopping, or standing,
    // goes directly to the check of its final symbols.
    if (a && a->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin")) {
        _StopReelSpin.Invoke(reel->_OrderIndex);
        // a reel that stops on the answer's stop position stops itself there (as the plain stop leaves
        // it); stopped at once it would stand wherever its strip had turned to
        if (reel->StopType() == ReelStopType::NormalStop) reel->StopSpin();
        const float pause = _SpinPlayer ? _SpinPlayer->_StopSpinDuration : 0.0f;
        if (pause > 0) co_await platform::WaitForSeconds{pause};
        // its final symbols are known once it stands
        co_await SlotModule::SchemeBoundedWait([held] { return !held || !held->IsSpin(); }, "RerovOriz_ListenPlayer",
                                               "the reel's stop");
    }
    if (!held) co_return;
    const auto finals = held->FinalSymbols();
    // A reel counts only if it landed with Five in every cell, so reelStopIndex is the reels that
    // stood at the beginning plus the full ones since. The empty check matters because all_of
    // would accept a reel without symbols.
    if (!finals.empty() &&
        std::all_of(finals.begin(), finals.end(), [](const auto& p) { return p.Rank == SlotModule_SymbolRank::Five; }))
        ++reelStopIndex;
}

void RerovOriz_ListenPlayer::PlayHintEffect(int32_t orderIndex) {
    // Entry point for events that know just the reel number; the result is taken from the game
    // currently running.
    Play(RerovOrizCurrentResult(), orderIndex);
}

void RerovOriz_ListenPlayer::Play(Response, int32_t orderIndex) {
    // _hint is set while HintStopRoutine waits for earlier hints to end, so new hints are refused
    // until that wait is over.
    if (_hint.isRunning()) {
        Debug::LogError("ListenPlayer Corotine != null");
        return;
    }
    // Needs the door list that ListenPlay stored. Without it, or for a reel whose value is not 1,
    // there is no hint and OnHint is not fired.
    if (!reelDoor || orderIndex < 0 || static_cast<size_t>(orderIndex) >= reelDoor->size() ||
        (*reelDoor)[static_cast<size_t>(orderIndex)] != 1)
        return;
    OnHint.Invoke();
    const int32_t rows = Steps::Rows();
    const auto window = Steps::WindowSymbols();
    for (int32_t row = 0; row < rows; ++row)
        if (const std::optional<int32_t> cell = big_reels::BigReelCell(orderIndex, rows, row))
            if (SlotModule_Symbol* s = Steps::SymbolAt(window, *cell)) s->PlayHintEffect();
}

void RerovOriz_ListenPlayer::CheckHintStop() {
    // With no hint showing, the end is reported at once, so a caller waiting for OnHintStop does
    // not hang on a spin without hints.
    if (!RerovOrizAnyEffect(_effectRoot.get())) {
        OnHintStop.Invoke();
        return;
    }
    _hint = StartCoroutine(HintStopRoutine());
}

platform::Routine RerovOriz_ListenPlayer::HintStopRoutine() {
    co_await SlotModule::SchemeBoundedWait([this] { return !RerovOrizAnyEffect(_effectRoot.get()); },
                                           "RerovOriz_ListenPlayer", "the door hints' end");
    // Emptied before the event so that a listener can start new hints from it.
    _hint = {};
    OnHintStop.Invoke();
}

// ---- RerovOriz_SkipStopAudioPlayer ----

void RerovOriz_SkipStopAudioPlayer::CheckSpecial(Response response) {
    if (!response) return;
    const auto* entry = response->GetCurSCRIPT_DATA_ST();
    const int32_t rows = Steps::Rows();
    if (!entry || rows <= 0) return;
    int32_t full = 0;
    const auto& scheme = RerovOrizValues(entry->scheme);
    for (size_t at = 0;;) {
        // Steps through the scheme one reel at a time with an overflow-checked sum. With three
        // rows, 15 cells make five reels, and a remainder shorter than a reel is ignored.
        const std::optional<size_t> end = AnswerValue::Sum(at, static_cast<size_t>(rows));
        if (!end || *end > scheme.size()) break;
        bool all = true;
        for (int32_t row = 0; row < rows; ++row)
            if ((scheme[at + static_cast<size_t>(row)] & static_cast<int32_t>(_Scheme)) == 0) all = false;
        if (all) ++full;
        at = *end;
    }
    // This method raises the flag and never lowers it, so it has to be reset elsewhere before the
    // next spin.
    if (full >= 3) _IsSpecialIng = true;
}

void RerovOriz_SkipStopAudioPlayer::SkipAudio(int32_t reel) {
    const auto all = RerovOrizReels();
    const auto spinning = std::count_if(all.begin(), all.end(), [](SlotModule_Reel* r) { return r && r->IsSpin(); });
    // The special sound has priority, but only near the end of the spin, when at most two reels
    // still turn. Before that, even a special result uses the sounds below.
    if ((spinning <= 2 || all.empty()) && _IsSpecialIng) {
        _Special.Invoke(reel);
        return;
    }
    // Without a listen player there is nothing that could forbid skipping, so the normal sound is
    // used.
    if (!reelListenPlayer || reelListenPlayer->CanSkipStopSpin())
        _Normal.Invoke(reel);
    else
        _NormalSpecial.Invoke(reel);
}

// ---- RerovOriz_OpenDoorPlayer ----

void RerovOriz_OpenDoorPlayer::Play(Response response) {
    // Set before the checks, so the window counts as taken even when the call is then refused.
    _windowTaken = true;
    if (_routine.isRunning()) {
        Debug::LogError("OpenDoorPlayer Corotine != null");
        return;
    }
    if (!response) return;
    const auto* entry = response->GetCurSCRIPT_DATA_ST();
    // A copy, because the routine waits several times and OpenCells reads the scheme after the
    // first of those waits. The flags stay those of this entry even if the response moves on.
    scriptZeroScheme = entry ? RerovOrizValues(entry->scheme) : std::vector<int32_t>{};
    _routine = StartCoroutine(DoorRoutine(std::move(response)));
}

void RerovOriz_OpenDoorPlayer::OpenCells(float speed, const std::string& effect, const std::shared_ptr<bool>& opened,
                                         const std::shared_ptr<bool>& stopped) {
    const auto window = Steps::WindowSymbols();
    for (size_t i = 0; i < scriptZeroScheme.size(); ++i) {
        if ((scriptZeroScheme[i] & static_cast<int32_t>(Scheme::Symbol_Change)) == 0) continue;
        Effect* e = Steps::SpawnAt(effect, Steps::SymbolAt(window, static_cast<int32_t>(i)), _effectRoot.get());
        if (!e) {
            // a door the pool cannot give opens at once
            *opened = true;
            *stopped = true;
            continue;
        }
        Steps::SetEffectFloat(e, "Boost", speed);
        // All cells share the two flags, so the first door to finish raises them. The caller
        // therefore waits for one door, not for the whole set.
        RerovOrizOnEnd(e, this, [opened] { *opened = true; });
        e->OnStop().AddListener([stopped] { *stopped = true; });
        Steps::PlayEffect(e, 0, 0);
    }
}

platform::Routine RerovOriz_OpenDoorPlayer::DoorRoutine(Response response) {
    // Lowered before the event. A listener that has no hints to end may raise it from inside
    // OnDoorHint, and lowering it afterwards would lose that answer.
    _IsDoorHintStop = false;
    OnDoorHint.Invoke();
    co_await SlotModule::SchemeBoundedWait([this] { return _IsDoorHintStop; }, "RerovOriz_OpenDoorPlayer",
                                           "the door hints' end");
    auto opened = std::make_shared<bool>(false);
    if (!response->SCRIPT_DATA_ST.empty()) {
        // Without a numeric flag _OpenSpeed keeps its earlier value. A value of 1 selects the
        // normal effect and sound at _SlowSpeed; any other number selects the fast ones at _Speed.
        auto flag = response->SCRIPT_DATA_ST[0].sp.find("door_show_flag");
        if (flag != response->SCRIPT_DATA_ST[0].sp.end() && flag->second.is_number())
            _OpenSpeed = AnswerValue::Of<int32_t>(flag->second) == 1;
    }
    const std::string& effect = _OpenSpeed ? NormalOpenEffectName : FastOpenEffectName;
    const auto& clip = _OpenSpeed ? NormalOpenAudio : FastOpenAudio;
    const float speed = _OpenSpeed ? _SlowSpeed : _Speed;
    auto has = [this](Scheme f) {
        return std::any_of(scriptZeroScheme.begin(), scriptZeroScheme.end(),
                           [f](int32_t s) { return (s & static_cast<int32_t>(f)) != 0; });
    };
    const bool cells = has(Scheme::Symbol_Change);
    const bool big = has(Scheme::Symbol_Expand);
    platform::Animator* bigDoor =
        _effect_BigDoor_Root ? _effect_BigDoor_Root->sceneObject()->GetComponentInChildren<platform::Animator>(true)
                             : nullptr;
    // Small doors lead when both kinds are present, and the big door is then triggered alongside
    // them. Any other entry, or one without door flags, falls through to OnStop.
    if (response->DllIndex == 0 && cells) {
        auto stopped = std::make_shared<bool>(false);
        OnOpenAudio.Invoke(clip);
        OpenCells(speed, effect, opened, stopped);
        if (big && bigDoor) bigDoor->SetTrigger("Open");
        co_await SlotModule::SchemeBoundedWait([opened] { return *opened; }, "RerovOriz_OpenDoorPlayer",
                                               "a door's opening");
        // Fired once a door is open but before it is gone, so listeners can change the symbols
        // behind it. The second wait then holds OnStop back until a door effect has stopped.
        OnStart.Invoke(response);
        if (big) OnBigDoorOpen.Invoke();
        co_await SlotModule::SchemeBoundedWait([stopped] { return *stopped; }, "RerovOriz_OpenDoorPlayer",
                                               "a door's stop");
    } else if (response->DllIndex == 0 && big) {
        OnStart.Invoke(response);
        OnBigDoorOpen.Invoke();
        OnOpenAudio.Invoke(clip);
        if (bigDoor) bigDoor->SetTrigger("Open");
        // No listener is attached to the big door, so its end is recognised by no active effect
        // being left under its root.
        co_await SlotModule::SchemeBoundedWait([this] { return !RerovOrizAnyEffect(_effect_BigDoor_Root.get()); },
                                               "RerovOriz_OpenDoorPlayer", "the big door");
    }
    _routine = {};
    OnStop.Invoke(response);
}

void RerovOriz_OpenDoorPlayer::DllChangeWindowSymbol(Response response) {
    if (!response || response->SCRIPT_DATA_ST.size() < 2 || !SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    const auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(response->SCRIPT_DATA_ST[1].symbol);
    if (!ranks) return;
    const auto window = machine->SlotModule_GetWindowSymbols();
    // Stops at the shorter of the two lists, so a second entry with fewer symbols leaves the
    // remaining cells as they are.
    for (size_t i = 0; i < window.size() && i < ranks->size(); ++i)
        if (window[i]) window[i]->Rank((*ranks)[i].Rank);
    // Comes after the ranks are written, because the out-of-frame symbols are built from the
    // window and would otherwise show the old ones.
    for (SlotsMachineOutFrame* out : SpinPlayer::OutFrames(machine))
        if (out) out->SlotModule_InitializeOutFrameFromSymbol(window);
}

// ---- RerovOriz_NoFlawPlayer ----

std::vector<int32_t> RerovOriz_NoFlawPlayer::RowsWithRank(int32_t reel) const {
    std::vector<int32_t> rows;
    auto result = RerovOrizCurrentResult();
    const int32_t n = Steps::Rows();
    if (!result) return rows;
    for (int32_t row = 0; row < n; ++row) {
        const std::optional<int32_t> cell = big_reels::BigReelCell(reel, n, row);
        // The cell is checked against the result's own length, since the window's row count and
        // the answer come from different sources.
        if (cell && *cell >= 0 && static_cast<size_t>(*cell) < result->WindowSymbolAndAttachementRanks.size() &&
            result->WindowSymbolAndAttachementRanks[static_cast<size_t>(*cell)].Rank == _rank)
            rows.push_back(row);
    }
    return rows;
}

// Switches a symbol between its plain form and the form that reaches beyond the frame. With
// `whole` false the outer copy is hidden and the inner symbol is told to stay inside; true
// reverses both.
void RerovOriz_NoFlawPlayer::Whole(const std::vector<int32_t>& rows, int32_t reel, bool whole) {
    if (!SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    const int32_t n = Steps::Rows();
    const auto window = machine->SlotModule_GetWindowSymbols();
    auto outs = SpinPlayer::OutFrames(machine);
    const auto outWindow = !outs.empty() && outs[0] ? outs[0]->GetWindowSymbols() : std::vector<SlotModule_Symbol*>{};
    for (int32_t row : rows) {
        const std::optional<int32_t> at = big_reels::BigReelCell(reel, n, row);
        if (!at) continue;
        const int32_t cell = *at;
        if (SlotModule_Symbol* o = Steps::SymbolAt(outWindow, cell)) o->sceneObject()->SetActive(whole);
        if (SlotModule_Symbol* s = Steps::SymbolAt(window, cell)) {
            // Set before SetOutFrame, so that call already runs under the new permission.
            s->IsSymbolCanOutFrame = whole;
            s->SetOutFrame(_rank);
        }
    }
}

void RerovOriz_NoFlawPlayer::CheckHintSymbol(int32_t orderIndex) {
    StartCoroutine(HintRoutine(orderIndex));
}

platform::Routine RerovOriz_NoFlawPlayer::HintRoutine(int32_t reel) {
    const auto rows = RowsWithRank(reel);
    // Reels without the rank are left alone, which lets callers pass any reel.
    if (rows.empty()) co_return;
    Whole(rows, reel, false);
    co_await platform::WaitForSeconds{kRerovOrizNoFlawPause};
    Whole(rows, reel, true);
}

void RerovOriz_NoFlawPlayer::WinPlayerToReelIndex() {
    auto result = RerovOrizCurrentResult();
    if (!result) return;
    const auto* entry = result->GetCurSCRIPT_DATA_ST();
    if (!entry || !entry->prize.featureGame || entry->prize.featureGame->empty()) return;
    // A negative index is read as 0. The size check after it covers a result list shorter than the
    // index.
    const auto index = static_cast<size_t>(std::max(0, result->FeatureGameResultIndex));
    if (index >= result->FeatureGameResult.size() || result->FeatureGameResult[index].Prize <= 0) return;
    // Raised before the routines start, because WinRoutine reads it to decide which effect root to
    // wait for.
    isWinPlayer = true;
    // At least 1, so the division below cannot be by zero when no window exists. With three rows,
    // cell 7 belongs to reel 7 / 3 = 2.
    const int32_t rows = std::max(1, Steps::Rows());
    for (size_t i = 0; i < result->WindowSymbolAndAttachementRanks.size(); ++i)
        if (result->WindowSymbolAndAttachementRanks[i].Rank == _rank)
            StartCoroutine(WinRoutine(static_cast<int32_t>(i) / rows));
}

void RerovOriz_NoFlawPlayer::ChangeSymbolIndexToReelIndex(int32_t symbolIndex) {
    StartCoroutine(WinRoutine(symbolIndex / std::max(1, Steps::Rows())));
}

platform::Routine RerovOriz_NoFlawPlayer::WinRoutine(int32_t reel) {
    const auto rows = RowsWithRank(reel);
    if (rows.empty()) co_return;
    Whole(rows, reel, false);
    // Chosen before the wait. Another reel's routine may lower isWinPlayer meanwhile, and this one
    // still watches the root it began with.
    platform::Transform* root = isWinPlayer ? _WinRoot.get() : _FeatureRoot.get();
    // Without a root there is nothing to wait for, and the symbols are put back at once.
    if (root)
        co_await SlotModule::SchemeBoundedWait(
            [root = platform::Ref<platform::Transform>(root)] { return !RerovOrizAnyEffect(root.get()); },
            "RerovOriz_NoFlawPlayer", "the win effects' end");
    Whole(rows, reel, true);
    // Back to the default, so a later call from ChangeSymbolIndexToReelIndex watches the feature
    // root again.
    isWinPlayer = false;
}
