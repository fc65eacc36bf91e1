// The scenes of the wild-reel titles and their neighbours on the slot title kit, each main scene named
// by its bundle: VevavAdivez (9111), Duduv (9112), ZaruRavi (9113), Zezizode (9114), Pan (9108),
// JungleIsland (9109), and Scarab (9107) and ReverAdevu (9115) with their bonus scenes "Scarab_BonusGame"
// (a pick board) and "ReverAdevu_BonusGame" (a tower of four floors of doors).
//
//   VevavAdivez   spin → its reel listen (suspense on scatter reels; every reel with three wild reels) →
//                 intro effect → wild-row show → pay
//   Duduv         spin → scheme check → first match (locking reel, fire frame, listen) or the plain stop →
//                 pay; the later entry's pay is preceded by the second match; the free games of the first
//                 match are carried into the second
//   ZaruRavi      spin loop → give-wild-reel show (a turn effect per wild reel) → stop → pay
//   Zezizode      its music, fire flicker, spin and win calls
//   Pan           one call per stopping reel telling whether the line holds; the feature call
//   JungleIsland  all-kind routing with its repeat counts and mix calls; line and feature calls; a spin
//                 that won the bonus (feature 2) loads its wheel bonus "JungleIsland_BonusGame" (the sample
//                 title's wheel on the title's bundle), whose light's stops each sound high or low by
//                 their symbol
//   Scarab, ReverAdevu  a spin that won the bonus (feature 2) loads the bonus scene; a game entry whose
//                 last spin left a bonus unfinished ("randType" "bg") opens that bonus scene again
//   Duduv, Pan, JungleIsland, ReverAdevu  a spin that won free games (feature 1) loads "<title>_FreeGame"
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "scenes/SlotTitleScene.h"

class BonusGameController;
class FreeGameController;
class SpinPlayer;
class ServerPlatformBackend;
namespace platform {
class AudioSource;
class Scene;
class SceneObject;
}  // namespace platform
namespace SlotModule {
class Pan_ReelListenAudioController;
}

namespace titles {

inline constexpr std::string_view kVevavAdivez = "VevavAdivez";
inline constexpr std::string_view kDuduv = "Duduv";
inline constexpr std::string_view kZaruRavi = "ZaruRavi";
inline constexpr std::string_view kZezizode = "Zezizode";
inline constexpr std::string_view kPan = "Pan";
inline constexpr std::string_view kJungleIsland = "JungleIsland";
inline constexpr std::string_view kJungleIslandBonusGame = "JungleIsland_BonusGame";
inline constexpr std::string_view kScarab = "Scarab";
inline constexpr std::string_view kReverAdevu = "ReverAdevu";
inline constexpr const char* kScarabItems = "Items";  // under "Canvas": Item0 ..
inline constexpr int kScarabItemCount = 9;
inline constexpr const char* kScarabPickPrompt = "ScarabPickPrompt";          // under "Canvas"
inline constexpr const char* kReverAdevuPickPrompt = "ReverAdevuPickPrompt";  // under "Canvas"
inline constexpr int kReverAdevuFloors = 4;                                   // under "Canvas": Floor0/Door0 ..
inline constexpr const char* kWildReelFreeCount = "FreeGameCount";            // under "Canvas": games left

void RegisterWildReelScenes();

// A bonus scene "<title>_BonusGame" on the slot title kit, without its spin button (the bonus is played
// by its own objects); its canvas is null when the kit could not build it.
scenes::SlotTitleScene WildReelBonusTitle(platform::Scene& scene, std::string_view title);
// The bonus steps' controller under `parent`: each step asked of the game server, its answer or failure
// handed back.
BonusGameController* WildReelBonusController(const scenes::SlotTitleScene& title, platform::SceneObject& parent);
// A feature scene's end, shared by the bonus and free-game scenes: the last answer's balance, the
// feature done, back to the main scene.
void WildReelFeatureEnd(ServerPlatformBackend* platformData, const std::string& mainScene);
// A spin that won free games loads `freeScene` once its chain has shown every entry, `afterSeconds`
// later (the main scene's own calls of the win first).
void WildReelToFree(const scenes::SlotTitleScene& title, const std::string& freeScene, float afterSeconds = 0);
// The series of a free-game scene on the slot title kit, under "Canvas/<rootName>": the spin button
// away, each free spin asked of the game server (no bet) and paid on its own, the games a spin adds
// counted in, the games left on "Canvas/FreeGameCount", and at the end `onFinish` or, unset, the
// feature's end back to `mainScene`. It starts as the scene starts when `startAtSceneStart`, else when the
// scene calls its Initialize(); with `playerSpinsFirst` the spin button stays until then, its spins the
// player's own. Null when the scene lacks the kit's parts.
FreeGameController* WildReelFreeSeries(const scenes::SlotTitleScene& title, const std::string& rootName,
                                       const std::string& mainScene, bool startAtSceneStart = true,
                                       std::function<void()> onFinish = {}, bool playerSpinsFirst = false);
// The series' count of games left in a box of its own right of the balance on the info bar, under the
// marquee that runs along the top (for titles whose marquee or balance would meet it at its own place).
void PlaceWildReelFreeCountOnInfoBar(const scenes::SlotTitleScene& title);
// A game entry whose last spin left the title's bonus unfinished ("randType" "bg", bonus rounds left)
// takes the reconnect road: the state rebuilt from that spin, the bonus scene of its game number (the
// game table's BonusGameBundleInfo), which restores the bonus from the same last roll.
void WildReelReconnectRoad(const scenes::SlotTitleScene& title, const std::string& mainScene);
// Pan's per-reel line calls: the listen beside the spin player, and its sounds on the canvas.
SlotModule::Pan_ReelListenAudioController* JoinPanReelListen(SpinPlayer& spin);
platform::AudioSource* JoinPanReelSounds(platform::SceneObject& canvas,
                                         SlotModule::Pan_ReelListenAudioController& listen);

// The bonus scenes (scarab/ScarabScene.cpp, reveradevu/ReverAdevuScene.cpp).
void RegisterScarabBonusScene();
void RegisterReverAdevuBonusScene();
// The free-game scenes (WildReelFreeGames.cpp).
void RegisterWildReelFreeScenes();

}  // namespace titles
