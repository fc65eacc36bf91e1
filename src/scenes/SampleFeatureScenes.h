// The features of the sample title 9001: the suspense of its scatter reels, the hints and sounds that
// follow the stops, and the free games that three ScatterA open.
//
// Both "SampleMainGame" and its free-game scene "SampleFreeGame" carry the reel show:
//   SlotFlow/SpinPlayer     ReelListenPlayer (OnListen → Play; a ScatterA row listened from two landed
//                           ScatterA on, a frame "ListenFrame" per reel) and ReelStopEventManager (spin start
//                           → Init, each reel's stop → ReelStop; ScatterA hints while three can still land)
//   SlotModule_Reel<r>      ReelStopAudioPlayer (the reel's stop → Play)
//   SlotAudio               SlotModule::AudioManager with its AudioSources: the reels' stop, skip and listen
//                           sounds, the ScatterA hints (one clip per hint number), the spin, feature and
//                           win sounds; the win player's clip plays on its own source
//   Canvas/LinePayResultsPlayer/Line<k>  a LineLightController with its lights "Light0".."Light4", under
//                           the scene's WinLineManager ("Canvas/LinePayResultsPlayer"): lit as a line
//                           shows, flashed when the spin's chain ends, all off when the next spin starts
//   SlotFeature/ScoreTimesPlayer  the win's steps 5, 10 and 20 times the bet → the "BigWin", "MegaWin"
//                           and "SuperWin" sounds
//
// "SampleMainGame" adds, after the prize check, SlotFeature/FeatureGamePlayer: a won free game plays its
// ScatterA effects, the transition (PlayEffectObject, with its sound), and goes through
// FeatureGameRouterPlayer to the feature scene ("SampleFreeGame", the pay table's row 1).
//
// "SampleFreeGame" (slot type FreeGame, on the free-game strips): the pick "Canvas/Choice" with its items
// "Item0" to "Item2" (SlotModule_ChoiceManager; shown at the series' first game, the server's symbol kept
// for the rest), then FreeGameController's series (one free spin at a time; each spin's chain goes
// through the feature player, for games a spin re-triggers, and FreeGameScorePlayer, which adds the win to
// the series' total), the count "Canvas/FreeGameCount", and at the end FeatureGameFinish with its card
// "FeatureGameFinish" (the total under "Card/TotalWin"), then back to "SampleMainGame".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {
class AnimatorController;
class SceneObject;
class Text;
}  // namespace platform
namespace SlotModule {
class AudioManager;
}

namespace scenes {

struct SlotTitleScene;
struct SlotTitleSceneSetup;

inline constexpr std::string_view kSampleFreeGame = "SampleFreeGame";
inline constexpr const char* kSampleChoicePanel = "Choice";                   // under "Canvas"
inline constexpr const char* kSampleFreeGameCount = "FreeGameCount";          // under "Canvas"
inline constexpr const char* kSampleFeatureFinishCard = "FeatureGameFinish";  // the pooled closing card

// An animator controller from its JSON text; null, with the reason logged, when it does not build.
std::shared_ptr<platform::AnimatorController> SampleFeatureController(const char* json);
// The closing card's animation: "Exit" plays the exit state (2.4 s), whose end sends "End" to the card.
std::shared_ptr<platform::AnimatorController> FeatureGameFinishCardController();

// A child `name` of `parent` with a rect transform of that size and position; the same with a text that
// takes no pointer.
platform::SceneObject* SampleFeatureRect(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                                         platform::Vector2 position = {});
platform::Text* SampleFeatureText(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                                  platform::Vector2 position);

// Sets the spin player's OnListen of a scene to come to its reel listen player.
void JoinSampleReelListen(SlotTitleSceneSetup& setup);
struct SampleReelShow {
    SlotModule::AudioManager* audio = nullptr;  // "SlotAudio"
    platform::SceneObject* root = nullptr;      // "SlotFeature": the scene's feature players
};
// The reel show of both scenes (see above), on a built title scene; all null without a machine.
SampleReelShow BuildSampleReelShow(SlotTitleScene& title);
// The main game's feature players, under the show's root.
void BuildSampleMainFeature(SlotTitleScene& title, const SampleReelShow& show);
// Registers "SampleFreeGame".
void RegisterSampleFreeGameScene();

}  // namespace scenes
