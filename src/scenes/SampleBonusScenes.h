// The bonus games of the sample title 9001, opened by a spin's bonus feature (feature id 2): the feature
// player names the bonus row of the pay table, and the router takes the scene of the feature's game
// number from 9001's bonus rows in the game table (1: "SampleBonusGame", 2: "SampleWheelGame").
//
// "SampleBonusGame", the pick game: five buttons "Canvas/Picks/Pick0" to "Pick4"
// (BonusGameSelectController, pooled); each tap asks BonusGameController for the round (the server's
// bonus spin), whose win shows on the button and flies to the game's total "Canvas/BonusWin"
// (ScoreEffectPlayer), and is added up by BonusPayResultPlayer; BonusCurrentPlayer and BonusNextPlayer
// choose between another pick and the end; at the end BonusWaitPlayer shows the items left for a moment,
// BonusGameScorePlayer credits the total to the main result, and the total flies to the balance
// (DynamicEffectPlayer) on the way back to "SampleMainGame".
//
// "SampleWheelGame": a ring of 24 cells "Canvas/Wheel/Cell<i>" round a 3×3 window "Canvas/Wheel/Window";
// WheelGameController asks for each round, WheelPayTableProducer reads it and sets the window's own nine
// reels ("Window/Cell<k>/Reel", spun by WheelInnerReelPlayer) to land on its inner symbols, while
// SlotModule_WheelRunPlayer runs the light to a cell of its outer symbol and
// WheelPayResultPlayer shows what it paid (an exit cell uses up the game's life); the round wins fly to
// the total, and at the end the total flies to the balance on the way back to "SampleMainGame".
//
// A round that fails or never comes, or holds what the scene cannot show, ends the game with its total
// so far.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/text/Color.h"

namespace platform {
class AnimatorController;
class Scene;
class SceneObject;
}  // namespace platform
class FeatureGameRouterPlayer;
namespace SlotModule {
class SlotModule_WheelRunPlayer;
class WheelPayResultPlayer;
class WheelPayTableProducer;
class WheelScorePlayer;
}  // namespace SlotModule

namespace scenes {

struct SlotTitleScene;

inline constexpr std::string_view kSampleBonusGame = "SampleBonusGame";
inline constexpr std::string_view kSampleWheelGame = "SampleWheelGame";
inline constexpr const char* kSampleBonusTotal = "BonusWin";  // under "Canvas"

// The bonus scene of a game number of 9001 in the game table; "" when it has none.
std::string SampleBonusScene(int32_t gameNo);
// Adds the bonus row to the main game's feature router.
void JoinSampleBonusRoute(FeatureGameRouterPlayer& router);
// In a scene's pool, an effect template `name` that shows a coloured tile of `size` for the controller's
// show and goes back to the pool once it has ended (with `untilAsked`, it ends when its animation's end
// is asked for).
void AddSampleBonusTile(platform::SceneObject& pool, const std::string& name, platform::Vector2 size,
                        platform::Color color, const std::shared_ptr<platform::AnimatorController>& controller,
                        bool untilAsked = false);
// The parts of a wheel bonus scene a title joins its own players to.
struct WheelBonusParts {
    const SlotTitleScene& title;
    platform::SceneObject& root;  // the players' object
    SlotModule::WheelPayTableProducer& producer;
    SlotModule::WheelPayResultPlayer& pay;
    SlotModule::WheelScorePlayer& closing;       // a round's closing pause, before the next round
    std::function<void(double)> addWin;          // adds to the game's total, which flies to the balance at its end
    SlotModule::SlotModule_WheelRunPlayer& run;  // the light, whose _WheelStop ends each of its runs
};
struct WheelBonusSetup {
    std::string sceneName, bundleName, gameId;
    std::string mainScene;  // where the game goes back to
    // Joins the end of a round's pay to the round's closing pause. Unset: the pay's _OnStop plays it. A
    // title that shows something after the pay (a jackpot) binds its player here and hands on to it.
    std::function<void(WheelBonusParts&)> joinPayToClosing = {};
    // Joins a title's own players (its sounds) to the parts, once they are wired. Unset: none.
    std::function<void(WheelBonusParts&)> joinTitle = {};
};
// A wheel bonus scene as "SampleWheelGame" is built (the ring, the window, the rounds' players and the
// way back), of the title's bundle.
void BuildWheelBonusScene(platform::Scene& scene, const WheelBonusSetup& setup);
// Registers "SampleBonusGame" and "SampleWheelGame".
void RegisterSampleBonusScenes();

}  // namespace scenes
