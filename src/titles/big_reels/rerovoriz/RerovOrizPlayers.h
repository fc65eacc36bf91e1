// RerovOriz: a five-reel, three-row title whose doors open on cells and on a big symbol of 3x3 or 3x4.
//
//   RerovOriz_BigSymbol / _BigReelPlayer   the big reel over the covered reels and its picture by rank
//                                          (RerovOriz_BigRankParameter)
//   RerovOriz_SpecialPlayer                the entry's "sp" "show_type": random wilds (1), nine-grid wilds
//                                          (2), the big symbol 3x3 (3) or 3x4 (4), a plain effect (5)
//   RerovOriz_ListenPlayer                 the suspense stop when four reels or more carry a door
//   RerovOriz_SkipStopAudioPlayer          which stop sound a reel stopped early raises
//   RerovOriz_OpenDoorPlayer               the door opening on Symbol_Change / Symbol_Expand cells
//   RerovOriz_NoFlawPlayer                 keeps the scatter whole over the reel frame
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/core/Math.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Animator;
class AudioClip;
class Image;
class Sprite;
class Transform;
}  // namespace platform
class SlotModule_Reel;
class SpinPlayer;

// Tells how many reels the big symbol covers, three or four; it is three rows high in both cases.
// BlockStart, BigDoor and the picture choice in RerovOriz_BigSymbol depend on it.
enum class BigReelType : int32_t { ThreexThree = 0, ThreexFour = 1 };

// One rank's pictures and win effect names for both widths. The side sprites may be null: a 3x4
// symbol with one of them missing shows _Sprite3x4 alone, leaves the side images off and takes the
// player's bigSymbolSize.
struct RerovOriz_BigSymbolIdentity {
    SlotModule::SlotModule_SymbolRank _Rank{};
    std::shared_ptr<platform::Sprite> _Sprite3x3, _Sprite3x4, _Sprite3x4_L, _Sprite3x4_R;
    std::string _Win3x3EffectName, _Win3x4EffectName;
    SlotModule::SlotModule_SymbolRank Rank() const { return _Rank; }
};

struct RerovOriz_BigRankParameter {
    std::vector<RerovOriz_BigSymbolIdentity> _BigSymbolIdentities;
    const std::vector<RerovOriz_BigSymbolIdentity>& BigSymbolIdentities() const { return _BigSymbolIdentities; }
    // The bundle's table: {"_BigSymbolIdentities": [{"_Rank", "_Sprite3x3", "_Sprite3x4", "_Sprite3x4_L",
    // "_Sprite3x4_R", "_Win3x3EffectName", "_Win3x4EffectName"}]}, the sprites by name (3x3 390 x 390,
    // 3x4 520 x 390).
    static RerovOriz_BigRankParameter FromJson(const platform::Json& json);
};

class RerovOriz_BigReelPlayer;

// The picture on the big reel. Setting the rank drives it: sprites, size and effect names come
// from the table, type and size held by the player that BigReelPlayer names, so that reference
// must be set first.
class RerovOriz_BigSymbol : public platform::Component {
  public:
    platform::Ref<RerovOriz_BigReelPlayer> BigReelPlayer;
    platform::Ref<platform::Image> _Image, _Image_L, _Image_R;
    std::shared_ptr<platform::Sprite> _ImageSprite;
    platform::Ref<platform::Transform> _effectRoot;
    std::string _Win3x3EffectName, _Win3x4EffectName;

    void Start() override;
    const std::string& Win3x3EffectName() const { return _Win3x3EffectName; }
    void Win3x3EffectName(std::string v) { _Win3x3EffectName = std::move(v); }
    const std::string& Win3x4EffectName() const { return _Win3x4EffectName; }
    void Win3x4EffectName(std::string v) { _Win3x4EffectName = std::move(v); }
    SlotModule::SlotModule_SymbolRank Rank() const { return _Rank; }
    // Looks the rank up for the player's current bigReelType, so set the type before the rank.
    // Rank zero switches off all three images and empties both effect names, and transparency
    // calls then leave the images as they are.
    void Rank(SlotModule::SlotModule_SymbolRank value);
    bool Transparent() const;
    void Transparent(bool value);

  private:
    SlotModule::SlotModule_SymbolRank _Rank{};
};

// Holds what RerovOriz_BigSymbol needs to draw itself: the table, the width and the size. It also
// follows the reel starts through StartSpin.
class RerovOriz_BigReelPlayer : public platform::Component {
  public:
    platform::Ref<SpinPlayer> _SpinPlayer;
    // Shared and const: several players can use one table, and none can change it through this
    // pointer.
    std::shared_ptr<const RerovOriz_BigRankParameter> bigRankParameter;
    BigReelType bigReelType = BigReelType::ThreexThree;
    // Size of the picture for 3x3 and for a 3x4 without both sides. With both sides present the
    // picture has a size of its own: the tests set 300 x 200 here and still read 512 x 480.
    platform::Vector2 bigSymbolSize{};
    platform::Ref<RerovOriz_BigSymbol> bigSymbol;
    platform::Ref<platform::Animator> animator;

    void Start() override;
    RerovOriz_BigSymbol* BigSymbol() const { return bigSymbol.get(); }
    // Meant to be called once for each reel that starts. Five calls make up one spin: after the
    // fifth SpinIndex is 0, and the sixth call brings it to 1.
    void StartSpin();
    void SymbolTransparent(bool check);
    int32_t SpinIndex() const { return _SpinIndex; }

  private:
    bool _IsSpin = false;
    int32_t _SpinIndex = 0;
};

class RerovOriz_BigReelEventInstruction : public platform::Component {
  public:
    platform::Ref<RerovOriz_BigSymbol> _BigSymbol;
    void Start() override;
    void RankReset();
};

struct RerovOrizSpecialInfo {
    std::vector<std::shared_ptr<platform::AudioClip>> effectAudioClips, wildAudioClips;
    SlotModule::SlotModule_SlotsResponseEvent OnStart;
    IntArrEvent OnReelPos;
    AudioClipEvent OnEffectAudio, OnWildAudio;
};

// Sounds, effect names and delays for one kind of special show. The tests write the show_type into
// _Key as text, "2" for the nine-grid wilds.
struct RerovOrizSpecialName {
    std::string _Key;
    std::string _SpecialMechanismEffect, _SpecialMechanismWildEffect;
    float _SpecialMechanismEffectDelayTime = 0, _SpecialMechanismWildDelayTime = 0;
    // Tells whether the info block counts for this entry. A show has to end with either value, and
    // also when it is true but both clip lists are empty.
    bool IsInfo = false;
    // Made with the entry, so it isn't null unless someone resets it. A copied entry shares the
    // same block: a listener added through one copy is heard through the other.
    std::shared_ptr<RerovOrizSpecialInfo> dudurodAzudSpecials = std::make_shared<RerovOrizSpecialInfo>();
};

// Plays the show named by the current entry's show_type. Play first raises OnBigWinCheck, then
// hands the answer to a routine, and the flow goes on when that routine raises its stop event. A
// show that raised none would leave the spin waiting, so missing clips, sounds or types must still
// lead to one.
class RerovOriz_SpecialPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    platform::Ref<SpinPlayer> _SpinPlayer;
    std::vector<RerovOrizSpecialName> dudurodAzudSpecialNames;
    platform::Ref<platform::Transform> _effectRoot_B, _effect_B_WildRoot, _effectRoot_C, _effect_C_WildRoot, _effectRoot_D,
        _effectRoot_E, _effect_3x3_WildRoot, _effect_3x4_WildRoot;
    platform::Ref<RerovOriz_BigReelPlayer> _3x3_Reel, _3x4_Reel;
    SlotModule::SlotModule_SlotsResponseEvent OnStart, OnReSet, OnNineWildStop, OnStop, OnPass;
    IntEvent OnNineStopReel;
    IntArrEvent OnBigWinCheck, OnLineNoEffectPos;

    // Five zeros, one per reel, equal to the list that OnBigWinCheck carries at the start of a
    // Play.
    std::vector<int32_t> InitBigSymbolArray = std::vector<int32_t>(5, 0);
    // Optional, so that "no list" and "an empty list" stay two different states.
    std::optional<std::vector<int32_t>> SpecialEffectReel;
    std::vector<int32_t> BigSymbolReels;

    // A show_type that is null, zero, unknown or beyond 32 bits raises OnStop without OnStart. So
    // does a later entry: with DllIndex 1 even show_type 3 only stops.
    void Play(Response response);
    void StopRandWildEffect(Response response);
    void StopNineWildEffect(Response response);
    void StopEffectReelSymbolTransparent();
    bool IsRunning() const { return _routine.isRunning(); }

    // The reading of "rand_wild_pos": nine-grid indexes of wave 1 and wave 2, index 3 last in its wave.
    static std::vector<int32_t> NineGridOrder(const std::vector<int32_t>& rowMajor, int32_t wave, int32_t columns,
                                              int32_t rows);
    // The first reel of the big symbol's block from "reel_door_pos" (3 or 4 reels wide).
    static int32_t BlockStart(const std::vector<int32_t>& doors, BigReelType type);

  private:
    // Takes the response by value, so the routine's frame holds its own share and the answer stays
    // alive over the waits.
    platform::Routine FeatureRoutine(Response response);
    // The entry comes by reference, here and in the routines below, and a coroutine frame keeps
    // just that reference. What it refers to must outlive the routine, so don't replace
    // dudurodAzudSpecialNames while IsRunning is true.
    platform::Routine RandWild(Response response, const RerovOrizSpecialName& entry);
    platform::Routine NineWild(Response response, const RerovOrizSpecialName& entry);
    // Gets the info block as a shared pointer by value, so the clips and listeners live as long as
    // this routine does, even if the entry goes away.
    platform::Routine NineAudio(std::shared_ptr<RerovOrizSpecialInfo> info);
    // One routine for both big symbol shows; the type selects between the 3x3 and the 3x4 form.
    platform::Routine BigDoor(Response response, const RerovOrizSpecialName& entry, BigReelType type);
    platform::Routine PlainEffect(Response response, const RerovOrizSpecialName& entry);
    void StopReel(int32_t reel);

    bool _IsShowTypeTwoStop = false, _IsShowTypeThreeStop = false, _IsShowTypeFourStop = false, _IsNine = false,
         _IsNineAudioStop = false;
    int32_t _Effect_C_Wild_AudioIndex = 0;
    platform::Coroutine _routine;
};

class RerovOriz_WaitHintEffect : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    platform::Ref<platform::Transform> HintTrasform;
    SlotModule::SlotModule_SlotsResponseEvent OnStop, OnPass;
    void Play(Response response);

  private:
    platform::Routine WaitRoutine(Response response);
};

// Decides from the answer's "reel_door_pos" whether the last reels stop with suspense. A reel
// counts as soon as its value isn't zero: {1, 1, 2, 2, 0} has four doors and listens, {1, 1, 0, 2,
// 0} has three and doesn't.
class RerovOriz_ListenPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    platform::Ref<SpinPlayer> _SpinPlayer;
    std::string DoorHintEffectName;
    platform::Ref<platform::Transform> _effectRoot;
    float ReelMulti = 1.5f;
    float _ListenDuration = 1.0f;
    Event<> OnHint, OnHintStop;
    IntEvent _ReelListenPlay, _ReelListenStop, _StopReelSpin;
    SlotModule::SlotModule_SlotsResponseEvent OnListenStop;
    std::vector<platform::Ref<SlotModule_Reel>> reels;

    void Start() override;
    // With fewer than four doors, or no door list, OnListenStop is raised before this returns, so
    // listeners must be in place before the call. Otherwise the listening runs on in routines.
    // Reels that stand already count as stopped at once, so with none spinning ReelStopIndex is 5.
    void ListenPlay(Response response);
    void PlayHintEffect(int32_t orderIndex);
    void Play(Response response, int32_t orderIndex);
    void CheckHintStop();
    // Drops the doors held from the last answer. The tests call it before each ListenPlay, so that
    // a new answer isn't judged by old doors.
    void ResetReelDoor() { reelDoor.reset(); }
    bool CanSkipStopSpin() const { return _CanSkipStopSpin; }
    void CanSkipStopSpin(bool v) { _CanSkipStopSpin = v; }
    const std::optional<std::vector<int32_t>>& ReelDoor() const { return reelDoor; }
    int32_t ReelStopIndex() const { return reelStopIndex; }

  private:
    platform::Routine ListenRoutine(Response response);
    platform::Routine ReelListen(SlotModule_Reel* reel);
    platform::Routine StopOne(SlotModule_Reel* reel);
    platform::Routine HintStopRoutine();

    bool _CanSkipStopSpin = true;
    platform::Coroutine _hint;
    std::optional<std::vector<int32_t>> reelDoor;
    int32_t reelStopIndex = 0;
    platform::Json doorPos;
};

// Chooses one of three sounds for a reel stopped early. CheckSpecial sets the flag from the
// answer, SkipAudio reads it, and it stays set until ResetBool or the setter clears it, so it must
// be cleared between spins.
class RerovOriz_SkipStopAudioPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    // May stay unset: SkipAudio then chooses between the normal and the special sound without
    // asking the listen player.
    platform::Ref<RerovOriz_ListenPlayer> reelListenPlayer;
    SlotModule::Scheme _Scheme = SlotModule::Scheme::Wild_Rand;
    IntEvent _Normal, _NormalSpecial, _Special;

    void CheckSpecial(Response response);
    // Without the special flag the sound is _Normal. With the flag, and two reels or fewer still
    // spinning, it is _Special. A listen player whose CanSkipStopSpin is false leads to
    // _NormalSpecial.
    void SkipAudio(int32_t reel);
    void ResetBool() { _IsSpecialIng = false; }
    void SetBool() { _IsSpecialIng = true; }
    bool IsSpecialIng() const { return _IsSpecialIng; }
    void IsSpecialIng(bool v) { _IsSpecialIng = v; }

  private:
    bool _IsSpecialIng = false;
};

class RerovOriz_OpenDoorPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    std::string FastOpenEffectName, NormalOpenEffectName;
    float _Speed = 2.0f, _SlowSpeed = 1.0f;
    std::shared_ptr<platform::AudioClip> FastOpenAudio, NormalOpenAudio;
    platform::Ref<platform::Transform> _effectRoot, _effect_BigDoor_Root;
    SlotModule::SlotModule_SlotsResponseEvent OnStart;
    Event<> OnBigDoorOpen, OnDoorHint;
    AudioClipEvent OnOpenAudio;
    SlotModule::SlotModule_SlotsResponseEvent OnStop, OnPass;

    void Play(Response response);
    // Sets a flag and nothing else, so it takes effect when the door code next reads it, not
    // during this call.
    void HintStop() { _IsDoorHintStop = true; }
    void DllChangeWindowSymbol(Response response);
    bool OpenSpeed() const { return _OpenSpeed; }

  private:
    platform::Routine DoorRoutine(Response response);
    // Both flags are shared pointers, so a callback holding a copy can still set them after this
    // call has returned or the calling routine has ended.
    void OpenCells(float speed, const std::string& effect, const std::shared_ptr<bool>& opened,
                   const std::shared_ptr<bool>& stopped);

    std::vector<int32_t> scriptZeroScheme;
    bool _OpenSpeed = false, _IsDoorHintStop = false, _windowTaken = false;
    platform::Coroutine _routine;
};

// Works reel by reel: RowsWithRank gives the rows of one reel in the form that Whole takes, and
// the last argument of Whole lets the same method serve both directions.
class RerovOriz_NoFlawPlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _WinRoot, _FeatureRoot;
    SlotModule::SlotModule_SymbolRank _rank = SlotModule::SlotModule_SymbolRank::ScatterA;
    bool isWinPlayer = false;

    void CheckHintSymbol(int32_t orderIndex);
    void WinPlayerToReelIndex();
    void ChangeSymbolIndexToReelIndex(int32_t symbolIndex);

  private:
    platform::Routine HintRoutine(int32_t reel);
    platform::Routine WinRoutine(int32_t reel);
    std::vector<int32_t> RowsWithRank(int32_t reel) const;
    void Whole(const std::vector<int32_t>& rows, int32_t reel, bool whole);
};
