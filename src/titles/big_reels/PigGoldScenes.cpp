/*
 * Builds the scenes of two slot titles, DeduzuRE and DerarAdido, each once as a main game and once
 * as a free game from the same builder. A builder first creates its title's player components,
 * passes them into the kit's setup as join hooks, lets the kit build the common scene, then adds
 * the title's own objects and wires them. After that nothing here drives the game directly:
 * control passes from event to event, from the spin through the title's features to the prize
 * check, which has to be reached for the entry to go on. State that several steps need, such as
 * the answer's coin marks or an entry on hold, lives in shared pointers captured by the listeners.
 * The order of building matters, because lists are copied and templates capture their data at the
 * moment they are made. RegisterPigGoldScenes puts the four scenes and the animator behaviours
 * into their registries.
 */
#include "titles/big_reels/PigGoldScenes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/JpInfoProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SampleFeatureScenes.h"
#include "scenes/SampleOutFrame.h"
#include "scenes/SlotTitleScene.h"
#ifdef GLIX_TESTER_TOOLS
#include "scenes/TesterToolsScene.h"
#endif
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/features/SymbolChangePlayers.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/AutoSpiner.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/big_reels/BigReelAnimators.h"
#include "titles/big_reels/BigReelCells.h"
#include "titles/big_reels/deduzure/DeduzuRE.h"
#include "titles/big_reels/deraradido/DerarAdido.h"
#include "titles/lamp_ring/WildReelScenes.h"

namespace big_reels {

namespace {

using namespace SlotModule;
using Response = std::shared_ptr<SlotModule_SlotsResponse>;
using Check = void (CheckPrizeDataPlayer::*)(CheckPrizeDataPlayer::Response);

// Height of one symbol cell; a window of three rows is 3 * 130 = 390 high. With the 150 pitch
// below, five reels span 750 and a big symbol over three reels is 450 x 390. The overlays of
// DerarAdido are laid out from these two numbers, so they have to agree with the reels under them.
constexpr float kPigGoldCell = 130.0f;
constexpr float kPigGoldReelPitch = 150.0f;
constexpr SlotModule_SymbolRank kPigGoldCoinMark = SlotModule_SymbolRank::Jackpot;  // a pig-bank coin's attachment

platform::SceneObject* PigGoldRect(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                                   platform::Vector2 at = {}) {
    return scenes::SampleFeatureRect(parent, name, size, at);
}

// The animator is added even when the title has no controller of that name, so callers can store
// and pass on the result without a null check; such an animator simply has no controller set.
platform::Animator* PigGoldAnimator(platform::SceneObject& o, const scenes::SlotTitleScene& title, const char* name) {
    auto* a = o.AddComponent<platform::Animator>();
    if (auto c = scenes::LoadTitleAnimator(title, name)) a->setRuntimeAnimatorController(c);
    return a;
}

// The name of the sprite is also how the picture is found, and the size is given to the sprite,
// not to the object: the object's own size comes from PigGoldRect, so callers pass the same size
// to both.
platform::Image* PigGoldPicture(platform::SceneObject& o, const std::string& sprite, platform::Vector2 size) {
    auto* image = o.AddComponent<platform::Image>();
    image->setSprite(platform::Sprite::Create(sprite, size.x, size.y));
    image->setRaycastTarget(false);  // pictures take no taps; a button's own picture is switched on
    return image;
}

// A labelled button under `parent`.
platform::Button* PigGoldButton(platform::SceneObject& parent, const std::string& name, const std::string& label,
                                platform::Vector2 size, platform::Vector2 at) {
    platform::SceneObject* o = PigGoldRect(parent, name, size, at);
    // A plain coloured image serves as the button's face. It is not made with PigGoldPicture,
    // because that switches the raycast target off and the button would then take no taps.
    auto* image = o->AddComponent<platform::Image>();
    image->setColor(platform::Color::FromBytes(80, 60, 140));
    platform::Text* caption = scenes::SampleFeatureText(*o, "Label", size, {});
    caption->setText(label);
    caption->setColor(platform::Color::white());
    auto* button = o->AddComponent<platform::Button>();
    button->setTargetGraphic(image);
    return button;
}

constexpr float kPigGoldToFreeSeconds = 0.5f;  // the main scene's win calls before the free game loads

// An amount that TitleAmount gives no text for is shown as "0", so a counter's text is never left
// with its previous value.
std::string PigGoldAmount(double v) {
    return TitleAmount(v).value_or("0");
}

// The pick timer of the coin bonus: a coin is picked for the player when he leaves the coins untouched.
class DeduzuREPickTimer : public platform::Component {
  public:
    platform::Ref<DeduzuRE_BonusGamePlayer> _bonus;
    float _seconds = 1.0f;
    // Drops the running wait before starting a new one, so at most one countdown is alive and each
    // OnTimer of the bonus gives the player the full time again. StopAllCoroutines ends whatever
    // runs on this component, so another routine added here would be cut off by a restart as well.
    void Restart() {
        StopAllCoroutines();
        StartCoroutine(Tick());
    }

  private:
    platform::Routine Tick() {
        co_await platform::WaitForSeconds{_seconds};
        // Both conditions are tested after the wait, not before it: the bonus may have gone with
        // its scene, or the player may have picked a coin in the meantime, and then no second coin
        // is picked for him.
        if (_bonus && !_bonus->IsClick) _bonus->PickRandomCoin();
    }
};

// The digit game's panel: its close ends the game, its opening lets it start.
class DerarAdidoPanelSignals : public platform::Component {
  public:
    platform::Ref<DerarAdidoSpecialGamePlayer> _game;
    // The two handlers are found by message name, so "PanelOpened" and "PanelClosed" have to be
    // spelled exactly as the sender spells them. They are registered in the constructor, before
    // _game is set, which is why each handler tests _game when it runs and does not capture it.
    DerarAdidoPanelSignals() {
        // the panel stands open: the game may start
        RegisterMessage("PanelOpened", [this] {
            if (_game) _game->IsPlay(true);
        });
        RegisterMessage("PanelClosed", [this] {
            if (!_game) return;
            // The digit reels are stopped first, then the game is told that it has ended, and the
            // panel is hidden last. Hiding it earlier would switch off the object that the game
            // itself sits on while its end is still being handled.
            _game->StopAllObject();
            _game->IsStop(true);
            sceneObject()->SetActive(false);
        });
    }
};

// The six-bank pick during auto play: a bank is picked at random once the banks stand open.
class DeduzuREAutoBankPick : public platform::Component {
  public:
    platform::Ref<DeduzuRE_PigBankGamePlayer> _game;
    float _seconds = 1.0f;
    // Auto play is tested once, at the moment the banks open. If the player turns auto play on
    // while the banks already stand open, no pick is started for that round.
    void Play() {
        if (!AutoSpiner::IsExist() || !AutoSpiner::Instance()->isInAutoSpinState) return;
        StopAllCoroutines();
        StartCoroutine(Pick());
    }

  private:
    platform::Routine Pick() {
        co_await platform::WaitForSeconds{_seconds};
        // the banks' opening refuses picks; it is given up to 10 s
        const double deadline = platform::Time::realtimeSinceStartup() + 10.0;
        // Three things end the wait: the game is gone, the opening is over, or the deadline has
        // passed. The deadline is in real time, so it runs on even when the game clock is stopped:
        // a wait begun at 40.0 s ends at 50.0 s at the latest. Without it an opening that never
        // reports its end would hang auto play.
        co_await platform::WaitUntil{[this, deadline] {
            return !_game || !_game->Opening() || platform::Time::realtimeSinceStartup() >= deadline;
        }};
        // The player can still tap a bank during the two waits above, so IsClick is read again
        // here; a random pick on top of his own would count a second bank.
        if (_game && !_game->IsClick) _game->RandGetPigBank();
    }
};

// ================= DeduzuRE =================

void DeduzuREJackpots(const scenes::SlotTitleScene& title, DeduzuRE_JackpotProxy& jackpot,
                      platform::SceneObject& holder) {
    // The same id stands in setup.gameId of BuildDeduzuREScene; the two have to be changed
    // together.
    jackpot.GameID = "9708";
    // Without a bundle or without this parameter both tables stay empty and the four displays
    // below are built all the same; the room panel then shows zeros until a server list arrives.
    if (title.bundle)
        if (auto data = scenes::ReadTitleParameter(*title.bundle, "DeduzuRE_Jackpots")) {
            for (const auto& j : (*data)["VaruzUrudo_Jackpots"]) {
                DeduzuRE_JackpotProxy::DeduzuRE_Jackpot r;
                r.BetLevel = AnswerValue::Read<int32_t>(j, "BetLevel").value_or(0);
                r.Id = AnswerValue::Read<int32_t>(j, "Id").value_or(0);
                r.Default = AnswerValue::Read<double>(j, "Default").value_or(0.0);
                // The score starts at the table's default, so there is an amount to show before
                // the server has sent one.
                r.Score = r.Default;
                jackpot.VaruzUrudo_Jackpots.push_back(r);
            }
            for (const auto& m : (*data)["_JPMaxMagnification"])
                jackpot._JPMaxMagnification.push_back({AnswerValue::Read<int32_t>(m, "Key").value_or(0),
                                                       AnswerValue::Read<float>(m, "Magnification").value_or(0.0f)});
        }
    // The number k runs from 1 to 4 and is used as it is for the object's name, its pictures and
    // _index. It matches the jackpot Id that the room panel looks up, while the position in
    // varuzUrudo_JpInfomations is k - 1. The plates stand at x = 0, 150, 300 and 450, and the
    // detail button at 570 follows them.
    for (int32_t k = 1; k <= 4; ++k) {
        platform::SceneObject* o = PigGoldRect(holder, "JP" + std::to_string(k), {140, 50}, {(k - 1) * 150.0f, 0});
        PigGoldPicture(*o, "DeduzuRE_JP" + std::to_string(k), {140, 50});
        auto* display = o->AddComponent<DeduzuRE_JpInfomation>();
        display->_index = k;
        display->animator = PigGoldAnimator(*o, title, "DeduzuRE_JP");
        // the scores on a dark plate of their own: the plate's picture differs by jackpot and by state
        platform::SceneObject* scorePlate = PigGoldRect(*o, "ScorePlate", {124, 28});
        auto* scorePlateLook = scorePlate->AddComponent<platform::Image>();
        scorePlateLook->setColor(platform::Color::FromBytes(30, 30, 40));
        scorePlateLook->setRaycastTarget(false);
        platform::Text* scoreText = scenes::SampleFeatureText(*o, "Score", {130, 40}, {0, 0});
        platform::Text* wonText = scenes::SampleFeatureText(*o, "CurrentScore", {130, 40}, {0, 0});
        // the scores light and centred on the plate's dark picture
        for (platform::Text* t : {scoreText, wonText}) {
            t->setColor(platform::Color::white());
            t->setFontSize(20);
            t->setAlignment(platform::TextAnchor::MiddleCenter);
        }
        // Each counter sits on the same object as the text it writes, so hiding that object hides
        // the number and its counter together.
        auto* score = scoreText->sceneObject()->AddComponent<DoubleCounter>();
        auto* won = wonText->sceneObject()->AddComponent<DoubleCounter>();
        score->_OnValue.AddPersistentListener(scoreText,
                                              [](platform::Text& t, double v) { t.setText(PigGoldAmount(v)); });
        won->_OnValue.AddPersistentListener(wonText, [](platform::Text& t, double v) { t.setText(PigGoldAmount(v)); });
        // Both texts lie on the same spot, so one of them has to be hidden; the display starts
        // with the running score and the won amount out of sight.
        wonText->sceneObject()->SetActive(false);
        display->_Score = score;
        display->_CurrentScore = won;
        platform::SceneObject* dark = PigGoldRect(*o, "Dark", {140, 50});
        display->_Dark = PigGoldPicture(*dark, "DeduzuRE_JPDark", {140, 50});
        platform::SceneObject* light = PigGoldRect(*o, "Light", {140, 50});
        PigGoldPicture(*light, "DeduzuRE_JPLight", {140, 50});
        light->SetActive(false);
        display->_Light = light;
        // the plate's pictures under its scores
        light->transform()->SetAsFirstSibling();
        dark->transform()->SetAsFirstSibling();
        // Added in the order of k. The coin bonus and the rank textures later copy this list, so
        // it has to be complete before they are set up.
        jackpot.varuzUrudo_JpInfomations.emplace_back(display);
    }
}

// The character's clips carry the events of its receiver: on the idle loops the money shows by the pile's
// level and stands at its pose, each feature's clip plays its sound, and the money is hidden while the
// character jumps or rolls.
std::shared_ptr<platform::RuntimeAnimatorController> DeduzuRECharacterClips(
    const std::shared_ptr<platform::RuntimeAnimatorController>& base) {
    const auto* controller = base ? base->controller() : nullptr;
    // Nothing to extend without a controller or a layer: the argument is handed back as it came,
    // null included, and the caller sets it on the animator unchanged.
    if (!controller || controller->layers().empty()) return base;
    struct Added {
        const char* state;
        std::vector<std::pair<float, const char*>> events;  // time as a share of the clip, function
    };
    // Each row names a state of the first layer and the functions its clip calls. Order within a
    // row counts where the times are equal: on the idle loops CheckStatus is added before
    // CheckUpStatus, and on Jump and Roll the sound comes before the money is hidden. The 0.9 on
    // those two brings the money back shortly before the clip ends, so it is visible again when
    // the next state begins.
    const Added added[] = {
        {"VaruzUrudo_Character_Look_Animation", {{0.0f, "CheckStatus"}, {0.0f, "CheckUpStatus"}}},
        {"VaruzUrudo_Character_Bath_Animation", {{0.0f, "CheckStatus"}, {0.0f, "CheckUpStatus"}}},
        {"VaruzUrudo_Character_Hammer_Animation", {{0.0f, "PlayAudio"}}},
        {"VaruzUrudo_Character_Sing_Animation", {{0.0f, "PlayAudio"}}},
        {"VaruzUrudo_Character_PlayCoin_Animation", {{0.0f, "PlayAudio"}}},
        {"VaruzUrudo_Character_Spray_Animation", {{0.0f, "PlayAudio"}}},
        {"VaruzUrudo_Character_Jump_Animation",
         {{0.0f, "PlayAudio"}, {0.0f, "RollAndJumpCloseAlpha"}, {0.9f, "RollAndJumpOpenAlpha"}}},
        {"VaruzUrudo_Character_Roll_Animation",
         {{0.0f, "PlayAudio"}, {0.0f, "RollAndJumpCloseAlpha"}, {0.9f, "RollAndJumpOpenAlpha"}}},
    };
    // The changes go into an override controller laid over the base, so the loaded controller
    // keeps its own clips for anyone else who uses it.
    auto clips = std::make_shared<platform::AnimatorOverrideController>(base);
    for (const Added& a : added)
        for (const auto& state : controller->layers()[0].states) {
            // States are matched by exact name. A row whose state is not in the controller, or
            // whose state has no clip, adds nothing, and the other rows still take effect.
            if (state.name != a.state) continue;
            const platform::AnimationClip* clip = base->ResolveClip(state.clipIndex);
            if (!clip) break;
            // The clip may be shared, so the events go onto a copy, which starts with the events
            // the clip already has. Adding them to the clip itself would make them pile up with
            // each build of the scene, and the functions would then be called several times.
            auto copy = std::make_shared<platform::AnimationClip>(clip->name(), clip->length(), clip->isLooping(),
                                                                  clip->events());
            // Event times are stored in seconds and the table holds shares, hence the product: 0.9
            // on a clip of 2 s becomes 1.8 s. If a clip is made longer or shorter, its events move
            // with it.
            for (const auto& [share, function] : a.events) copy->AddEvent({share * clip->length(), function, {}});
            // Overrides are keyed by the clip's name, not by the state's, so the copy must keep
            // the name of the clip it replaces.
            clips->SetOverride(clip->name(), copy);
            break;
        }
    return clips;
}

// Puts the big-win show into the effect pool under "DeduzuRE_BigWinShow", the name that both score
// players ask for through effectName; a change of one name needs the other. The controller is
// captured by value, so it stays alive as long as the template can still build objects. Without an
// effect pool there is no template.
void DeduzuREShowTemplate(const scenes::SlotTitleScene& title) {
    if (!title.effectPool) return;
    auto controller = scenes::LoadTitleAnimator(title, "DeduzuRE_Show");
    scenes::AddPoolTemplate(
        title.effectPool->transform(), "DeduzuRE_BigWinShow", [controller](platform::SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({600, 240});
            root.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("DeduzuRE_BigWinShow", 600, 240));
            auto* animator = root.AddComponent<platform::Animator>();
            animator->setRuntimeAnimatorController(controller);
            root.AddComponent<AnimationEffect>();
            auto* show = root.AddComponent<DeduzuRE_BonusScorePlayer>();
            show->_Animator = animator;
            platform::Text* titleText = scenes::SampleFeatureText(root, "Title", {560, 60}, {0, 60});
            platform::Text* total = scenes::SampleFeatureText(root, "TotalWin", {560, 80}, {0, -30});
            // The text is set to the key exactly as it arrives, so the strings in Titles are what
            // the player reads.
            show->_OnStringKey.AddPersistentListener(titleText,
                                                     [](platform::Text& t, const std::string& k) { t.setText(k); });
            show->_TotalWin.AddPersistentListener(total,
                                                  [](platform::Text& t, double v) { t.setText(PigGoldAmount(v)); });
        });
}

// Builds the main or the free scene of DeduzuRE. After the pay an entry goes to the step player,
// which may run the coin bonus, then to the bank's pick if the bank pays, and then to the prize
// check. The type decides the scene's name, the tester panel and how the free games are joined at
// the end; all the rest is the same for both.
void BuildDeduzuREScene(platform::Scene& scene, SlotType type) {
    // The players exist before the kit builds its scene, because the join hooks below capture them
    // and the kit calls the hooks while it builds.
    platform::SceneObject* players = platform::SceneObject::Create("DeduzuREPlayers");
    auto* step = players->AddComponent<DeduzuRE_PigBankPlayer>();
    auto* hint = players->AddComponent<DeduzuRE_HintEffectPlayer>();
    auto* noFlaw = players->AddComponent<DeduzuRE_NoFlawPlayer>();
    // Written when the spin's answer arrives and read when its reels stop. The two listeners are
    // far apart in this function, and the shared pointer keeps the list alive for both after the
    // function has returned.
    auto attach = std::make_shared<std::vector<int64_t>>();  // the answer's pig-bank coins, row-major
    auto held = std::make_shared<Response>();                // the entry the bank's pick holds back
    platform::Ref<CheckPrizeDataPlayer> checkRef;
    // A holder for the kit's check player: the hook that joins the paid event fills it during
    // BuildSlotTitleScene, and the code after that call reads it. It must therefore not be read
    // any earlier.
    auto check = std::make_shared<platform::Ref<CheckPrizeDataPlayer>>();

    scenes::SlotTitleSceneSetup setup;
    // Has to equal the name under which RegisterPigGoldScenes registers the builder, since the
    // main scene opens the free one by that name.
    setup.sceneName = std::string(kDeduzuRE) + (type == SlotType::MainGame ? "" : "_FreeGame");
    setup.bundleName = std::string(kDeduzuRE);
    setup.gameId = "9708";
    setup.slotType = type;
    setup.joinSpinToPay = [hint, attach](SpinPlayer& spin, PayTableProducer& producer) {
        auto stopped = [hint, attach, pay = platform::Ref<PayTableProducer>(&producer)](SpinPlayer&,
                                                                                        const Response& r) {
            // Without an answer or a machine the marking is left out, but the prizes below are
            // still generated, so the flow goes on to the pay step either way.
            if (r && SlotsMachine::IsExist()) {
                // the answer's coins become the pig-bank attachments of their cells
                const int32_t rows = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount());
                // The window's list holds columns times rows cells: 15 cells in 3 rows give 5
                // columns. With no rows the result is 0 and the loop does not run, which also
                // keeps the remainder and the division by cols from dividing by zero.
                const int32_t cols =
                    rows > 0 ? static_cast<int32_t>(r->WindowSymbolAndAttachementRanks.size()) / rows : 0;
                for (size_t h = 0; h < attach->size() && cols > 0; ++h) {
                    if ((*attach)[h] != 1) continue;
                    // The answer counts its cells row by row, the window is addressed through
                    // BigReelCell by reel and row. With 5 columns, entry 7 is column 7 % 5 = 2 and
                    // row 7 / 5 = 1. The cell that comes back is checked against the window's size
                    // before it is written, so a list longer than the window does no harm.
                    const int32_t k = static_cast<int32_t>(h);
                    const std::optional<int32_t> v = big_reels::BigReelCell(k % cols, rows, k / cols);
                    if (v && *v >= 0 && static_cast<size_t>(*v) < r->WindowSymbolAndAttachementRanks.size())
                        r->WindowSymbolAndAttachementRanks[static_cast<size_t>(*v)].AttachementRank = kPigGoldCoinMark;
                }
                // Played after the marks are set, because the hint looks for _PigBankSymbolRank,
                // and before the prizes are generated.
                hint->PlayPigBankHintEffect();
            }
            if (pay) pay->GenerateWindowPrizes(r);
        };
        // The same handler serves a normal stop and a pass, so a result whose reels do not spin
        // gets its coin marks and its prizes too.
        spin._OnStop.AddPersistentListener(&spin, stopped);
        spin._OnPass.AddPersistentListener(&spin, stopped);
    };
    // The hook does not join the paid event to the check. It remembers the check player and sends
    // the entry to the step player instead; the check is called later from step->OnStop or from
    // the bank game's OnStop. Joining it here as well would check an entry twice.
    setup.joinPaidToCheck = [step, check](SlotModule_SlotsResponseEvent& paid, CheckPrizeDataPlayer& c) {
        *check = &c;
        paid.AddPersistentListener(step, &DeduzuRE_PigBankPlayer::Play);
    };
    // An entry with nothing to pay takes the same way through the step player, since the coin
    // bonus and the bank can still be due.
    setup.joinPassToCheck = [step](PayTableProducer& producer, CheckPrizeDataPlayer&) {
        producer._SlotModule_OnPass.AddPersistentListener(step, &DeduzuRE_PigBankPlayer::Play);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    // If the kit could not deliver one of these parts, or never called the hook that fills the
    // check, the title's own objects are left out and the pointers below are not touched.
    if (!title.canvas || !title.spin || !title.machine || !*check) return;
#ifdef GLIX_TESTER_TOOLS
    // the tester's buttons of prepared windows in the main game (index 5 opens them)
    if (type == SlotType::MainGame)
        scenes::BuildTitleTestPanel(*title.canvas, {"Close", "S1", "W1", "W2", "W3"}, 5,
                                    [](platform::SceneObject& panel) -> std::function<void(int32_t)> {
                                        auto* buttons = scenes::AddTitleTestButtons<DeduzuRE_TestBtn>(panel);
                                        return [b = platform::Ref<DeduzuRE_TestBtn>(buttons)](int32_t i) {
                                            if (b) b->BtnClick(i);
                                        };
                                    });
#endif
    // the scatters stand larger on the out-of-frame layer over the reels
    scenes::BuildSampleOutFrame(title);
    // each reel's hints as it stops
    for (auto& r : title.machine->SlotModule_Reels) {
        // Empty places in the reel list are passed over; both players listen to the same event of
        // each reel.
        if (!r) continue;
        r->_OnFeatureEvent.AddPersistentListener(hint, &DeduzuRE_HintEffectPlayer::PlayScatterHintEffect);
        r->_OnFeatureEvent.AddPersistentListener(noFlaw, &DeduzuRE_NoFlawPlayer::CheckHintSymbol);
    }
    SpinPlayer* spin = title.spin;
    CheckPrizeDataPlayer* checker = check->get();

    // the machine's looks, which the sub-bet level changes, are the scene's own copy
    auto looks = std::make_shared<SlotModule_SlotsMachineParameter>(
        title.machine->SlotModule_SlotMachineParameter() ? *title.machine->SlotModule_SlotMachineParameter()
                                                         : SlotModule_SlotsMachineParameter{});
    // The copy replaces the machine's parameter, and the same pointer is later given to
    // DeduzuRE_RankChangeTexture. What that component changes is thereby seen by the machine,
    // while the parameter the title was loaded with stays as it was.
    title.machine->SlotModule_SlotMachineParameter(looks);

    if (title.effectPool) {
        // These names are the ones set further down in _effectName, _FlyCoinEffectName and
        // _coinEffectName; an effect whose name has no template here is not found in the pool.
        for (const char* name : {"DeduzuRE_CoinHint", "DeduzuRE_FlyCoin", "DeduzuRE_BankCoin"})
            scenes::AddPassingEffectTemplate(title.effectPool->transform(), name, title.assets.hitEffect,
                                             {kPigGoldCell, kPigGoldCell});
        DeduzuREShowTemplate(title);
    }

    // ---- the character ----
    // in the bottom-left corner, below the seats and clear of their and the chat's buttons
    platform::SceneObject* figure = PigGoldRect(*title.canvas, "DeduzuRE_Character", {180, 130}, {-520, -285});
    PigGoldPicture(*figure, "DeduzuRE_Character", {180, 130});
    platform::Animator* characterAnimator = PigGoldAnimator(*figure, title, "DeduzuRE_Character");
    // The controller just loaded is read back from the animator, extended with the clip events and
    // set again. This must come before the character starts to play, or the first clips would run
    // without their events.
    characterAnimator->setRuntimeAnimatorController(
        DeduzuRECharacterClips(characterAnimator->runtimeAnimatorController()));
    auto* pig = figure->AddComponent<DeduzuRE_PigPlayer>();
    auto* events = figure->AddComponent<DeduzuRE_EventInstruction>();
    // the money's poses by level (CheckUpStatus) are taken from a place a little above the character's foot
    platform::SceneObject* moneyPlace = PigGoldRect(*figure, "MoneyPlace", {140, 40}, {0, 24});
    // Money is a child of MoneyPlace, so its poses are offsets from that place: the place can be
    // moved on the figure without touching the poses per level.
    platform::SceneObject* money = PigGoldRect(*moneyPlace, "Money", {140, 40}, {0, -64});
    events->_characterMoney = PigGoldPicture(*money, "DeduzuRE_Money", {140, 40});
    events->_animator = characterAnimator;
    pig->_characterAnimator = characterAnimator;
    pig->_moneyAnimator = PigGoldAnimator(*money, title, "DeduzuRE_Money");
    // the shine over the pile: a coin's "Get" lights it, and its end asks the character to put it out
    platform::SceneObject* shine = PigGoldRect(*figure, "Shine", {140, 40}, {0, -40});
    PigGoldPicture(*shine, "DeduzuRE_Shine", {140, 40});
    pig->_shineAnimator = AddBigReelTimedState(*shine, {"DeduzuRE_Shine", "Get", "Shine_Get", 0.4f, "GetCoinFinish"},
                                               [p = platform::Ref<DeduzuRE_PigPlayer>(pig)] {
                                                   if (p) p->GetCoinFinish();
                                               });
    // each animation's sound, played by the character's clips
    pig->AudioPlayers = {{DeduzuRE_Status::Hammer, platform::AudioClip::Create("DeduzuRE_Hammer", 0.4f)},
                         {DeduzuRE_Status::Sing, platform::AudioClip::Create("DeduzuRE_Sing", 0.8f)},
                         {DeduzuRE_Status::Play, platform::AudioClip::Create("DeduzuRE_PlayCoin", 0.5f)},
                         {DeduzuRE_Status::Spray, platform::AudioClip::Create("DeduzuRE_Spray", 0.6f)},
                         {DeduzuRE_Status::Jump, platform::AudioClip::Create("DeduzuRE_Jump", 0.6f)},
                         {DeduzuRE_Status::Roll, platform::AudioClip::Create("DeduzuRE_Roll", 0.6f)}};
    auto* voice = figure->AddComponent<platform::AudioSource>();
    pig->_OnAudio.AddPersistentListener(voice,
                                        [](platform::AudioSource& s, const std::shared_ptr<platform::AudioClip>& clip) {
                                            // An animation that has no sound arrives here with an
                                            // empty clip and stays silent.
                                            if (clip) s.PlayOneShot(clip);
                                        });
    events->OnAudio.AddPersistentListener(pig, &DeduzuRE_PigPlayer::PlayAudio);
    pig->_interval = 2;
    pig->_lookProportion = 70;
    pig->_bathProportion = 30;
    events->OnIdle.AddPersistentListener(pig, &DeduzuRE_PigPlayer::SetIdle);
    // The parameter is optional: when it cannot be read, _gameParameter keeps the value the
    // component was made with.
    if (title.bundle)
        if (auto data = scenes::ReadTitleParameter(*title.bundle, "DeduzuREEachPayTableParameter"))
            pig->_gameParameter =
                std::make_shared<DeduzuREEachPayTableParameter>(DeduzuREEachPayTableParameter::FromJson(*data));

    // the pay-table pages: one item per symbol
    platform::SceneObject* payTable = PigGoldRect(*title.canvas, "DeduzuRE_PayTable", {900, 500});
    pig->_PayTable = payTable;
    std::vector<DeduzuRERankTexture> goldRecords;
    for (const auto& id : looks->SymbolIdentities()) {
        platform::SceneObject* item =
            PigGoldRect(*payTable, "Item" + std::to_string(static_cast<int32_t>(id.Rank())), {200, 80});
        auto* page = item->AddComponent<DeduzuREPayTableItem>();
        page->_Rank = id.Rank();
        int32_t k = 0;
        // The order of this list fixes the layout. For k = 0, 1, 2 the texts are named x5, x4, x3
        // and stand at x = -60, 0, 60, so the event for five of a kind has to come first. Another
        // event put in front would shift the names and places of all that follow.
        for (IntEvent* e : {&page->_5Magnification, &page->_4Magnification, &page->_3Magnification}) {
            platform::Text* t =
                scenes::SampleFeatureText(*item, "x" + std::to_string(5 - k), {60, 30}, {k * 60.0f - 60, 0});
            e->AddPersistentListener(t, [](platform::Text& text, int32_t v) { text.setText(std::to_string(v)); });
            ++k;
        }
    }
    // Hidden after it has been filled with its items; the object stays in the scene, so
    // pig->_PayTable remains valid and the pages can be written while they are closed.
    payTable->SetActive(false);
    // the title's pay button opens the pages, filled at the current room; their close button hides them
    platform::Ref<platform::SceneObject> payRef(payTable);
    // the close button stands above the spin button at the screen's foot
    PigGoldButton(*payTable, "CloseButton", "Close", {140, 50}, {0, -185})->onClick().AddListener([payRef] {
        if (payRef) payRef->SetActive(false);
    });
    PigGoldButton(*title.canvas, "DeduzuRE_PayTableButton", "PAYS", {110, 50}, {520, 30})
        ->onClick()
        .AddListener([payRef, pigRef = platform::Ref<DeduzuRE_PigPlayer>(pig)] {
            if (!payRef) return;
            payRef->SetActive(true);
            if (pigRef) pigRef->StartInitPayTableScore();
        });

    // ---- the pig bank ----
    platform::SceneObject* bankObject = PigGoldRect(*title.canvas, "DeduzuRE_PigBank", {180, 160}, {520, 160});
    PigGoldPicture(*bankObject, "DeduzuRE_PigBank", {180, 160});
    auto* bank = bankObject->AddComponent<DeduzuRE_PigBankAniPlayer>();
    bank->_acterAni = PigGoldAnimator(*bankObject, title, "DeduzuRE_Bank");
    bank->_coinEffectName = "DeduzuRE_BankCoin";
    platform::SceneObject* targets = PigGoldRect(*bankObject, "CoinTargets", {180, 160});
    // Four targets from bottom to top, at y = 20 * k - 50, that is -30, -10, 10 and 30. Their
    // order as children is the order of the levels, so nothing else should be added under
    // CoinTargets before them.
    for (int32_t k = 1; k <= 4; ++k) PigGoldRect(*targets, "Level" + std::to_string(k), {60, 60}, {0, 20.0f * k - 50});
    bank->_coinEffectRoot = targets->transform();
    bank->_interval = 2;
    // the stage on which the full bank is knocked open: shown by the knock, hidden when it is done
    platform::SceneObject* stage = PigGoldRect(*title.canvas, "DeduzuRE_PigBankStage", {400, 300}, {0, 40});
    PigGoldPicture(*stage, "DeduzuRE_PigBankStage", {400, 300});
    bank->_acterRootAni = PigGoldAnimator(*stage, title, "DeduzuRE_BankStage");
    stage->SetActive(false);
    // Listeners are added in the order in which they should act: the stage is made visible, then
    // ActerRootMove starts its motion. An animator on a hidden object does not play, so the
    // reverse order would lose the start of the knock.
    bank->OnPigKnock.AddPersistentListener(stage, [](platform::SceneObject& o) { o.SetActive(true); });
    bank->OnPigKnock.AddPersistentListener(bank, &DeduzuRE_PigBankAniPlayer::ActerRootMove);
    step->_PigBankAniPlayer = bank;
    step->_CoinRoot = targets->transform();
    // The coins take this way: the hint player reports them to the bank's GetCoin, and the bank's
    // OnGetCoinAudio passes them on to the character, which first gets the coin and then moves up.
    hint->_PigBankHint.AddPersistentListener(bank, &DeduzuRE_PigBankAniPlayer::GetCoin);
    bank->OnGetCoinAudio.AddPersistentListener(pig, &DeduzuRE_PigPlayer::GetCoin);
    bank->OnGetCoinAudio.AddPersistentListener(pig, &DeduzuRE_PigPlayer::ActerUp);

    // the six-bank pick, on a panel shown when the full bank is knocked open
    platform::SceneObject* pickPanel = PigGoldRect(*title.canvas, "DeduzuRE_PigBankGame", {900, 400});
    PigGoldPicture(*pickPanel, "DeduzuRE_PigBankGameBackground", {900, 400});
    // the pick covers the screen: the page around it is not there to be read or tapped meanwhile
    scenes::panel_widgets::Backdrop(*pickPanel);
    // the pick's routines run on an object that stays active; the panel shows once the banks can be picked
    auto* bankGame =
        PigGoldRect(*title.canvas, "DeduzuRE_PigBankGamePlayer", {10, 10})->AddComponent<DeduzuRE_PigBankGamePlayer>();
    // The bank and the step player have to hold the same game object: the wins are written into it
    // through the bank's events, and the decision after the coin bonus reads them back through
    // b.PigBankGamePlayer.
    bank->PigBankGamePlayer = bankGame;
    step->PigBankGamePlayer = bankGame;
    // Six banks centred on the panel: x = (b - 2.5) * 140 runs from -350 to 350, and with a bank's
    // width of 120 the row stays inside the panel's 900.
    for (int32_t b = 0; b < 6; ++b) {
        platform::SceneObject* o =
            PigGoldRect(*pickPanel, "Bank" + std::to_string(b), {120, 120}, {(b - 2.5f) * 140.0f, 0});
        // PigGoldPicture makes pictures that take no taps, so the raycast target is switched on
        // again here; without it the bank could not be picked by hand.
        PigGoldPicture(*o, "DeduzuRE_PickBank", {120, 120})->setRaycastTarget(true);
        o->AddComponent<platform::Button>();
        PigGoldAnimator(*o, title, "DeduzuRE_Pick");
        scenes::SampleFeatureText(*o, "Prize", {120, 40}, {0, -80});
        auto* symbol = o->AddComponent<DeduzuRE_PigBankSymbol>();
        // The index given here is what OnClick reports and ClickPigIndex receives. It has to equal
        // the symbol's place in varuzUrudo_PigBankSymbols, which holds because the symbols are
        // added in the same loop.
        symbol->ButtonIndex = b;
        symbol->OnClick.AddPersistentListener(bankGame,
                                              [](DeduzuRE_PigBankGamePlayer& g, int32_t i) { g.ClickPigIndex(i); });
        bankGame->varuzUrudo_PigBankSymbols.emplace_back(symbol);
    }
    pickPanel->SetActive(false);
    // The three events carry the answer's bank result over to the pick: the player's win, the
    // amounts of the banks and then the start through Initial. Win has to be set by the time
    // step->OnStop fires, because its value decides there whether a pick takes place.
    bank->WinEvent.AddPersistentListener(bankGame, [](DeduzuRE_PigBankGamePlayer& g, int64_t w) { g.Win(w); });
    bank->WinArrEvent.AddPersistentListener(
        bankGame, [](DeduzuRE_PigBankGamePlayer& g, const std::vector<int64_t>& a) { g.WinArray(a); });
    bank->OnWin.AddPersistentListener(bankGame, &DeduzuRE_PigBankGamePlayer::Initial);
    bankGame->OnStart.AddPersistentListener(pickPanel, [](platform::SceneObject& panel) { panel.SetActive(true); });
    // Placed on the game player's object, not on the panel, because its waits must go on
    // regardless of whether the panel is shown.
    auto* autoPick = bankGame->sceneObject()->AddComponent<DeduzuREAutoBankPick>();
    autoPick->_game = bankGame;
    bankGame->OnStart.AddPersistentListener(autoPick, &DeduzuREAutoBankPick::Play);
    // the knocked bank and the open pick draw over the reels until the pick ends
    bank->OnPigKnock.AddPersistentListener(bank, &DeduzuRE_PigBankAniPlayer::CanvasOrder, false);
    bankGame->OnStart.AddPersistentListener(bankGame, &DeduzuRE_PigBankGamePlayer::CanvasOrder, false);
    bankGame->OnStop.AddPersistentListener(bankGame, &DeduzuRE_PigBankGamePlayer::CanvasOrder, true);
    bankGame->OnStop.AddPersistentListener(bank, [](DeduzuRE_PigBankAniPlayer& b) { b.CanvasOrder(true); });

    // ---- the jackpots and their list ----
    // under the balance's bar
    platform::SceneObject* jpObject = PigGoldRect(*title.canvas, "DeduzuRE_JackpotPlayer", {600, 60}, {0, 248});
    // The requester has to be built first: GetComponent looks for it on the object two statements
    // later and would find nothing.
    scenes::BuildRpcRequester(*jpObject);
    auto* jackpot = jpObject->AddComponent<DeduzuRE_JackpotProxy>();
    jackpot->_RpcRequester = jpObject->GetComponent<RpcRequester>();
    // Fills varuzUrudo_JpInfomations. The bonus game and the rank textures copy that list further
    // down, so this call has to stay ahead of both; displays added later would not reach them.
    DeduzuREJackpots(title, *jackpot, *jpObject);
    platform::SceneObject* listObject = platform::SceneObject::Create("JpInfoProxy");
    scenes::BuildRpcRequester(*listObject);
    auto* list = listObject->AddComponent<JpInfoProxy>();
    list->_RpcRequester = listObject->GetComponent<RpcRequester>();
    list->_OnJpObjectResult.AddPersistentListener(jackpot, &DeduzuRE_JackpotProxy::ServerJpList);
    // Copied once at this point: a later change of list->Duration does not reach the jackpots.
    jackpot->_ListDuration = list->Duration;

    // the panel that stops the clock while it is shown (opened by the jackpots' detail button)
    platform::SceneObject* panel = PigGoldRect(*title.canvas, "DeduzuRE_SpecialJPPanel", {600, 400});
    PigGoldPicture(*panel, "DeduzuRE_SpecialJPPanel", {600, 400});
    platform::SceneObject* rooms = PigGoldRect(*panel, "Rooms", {300, 50}, {0, 120});
    auto* roomList = rooms->AddComponent<platform::Dropdown>();
    roomList->AddOptions(std::vector<std::string>{"ROOM 1", "ROOM 2", "ROOM 3", "ROOM 4", "ROOM 5", "ROOM 6"});
    // the chosen room's four jackpots, from the server's list (the table's defaults without one)
    std::vector<platform::Ref<platform::Text>> roomValues;
    for (int32_t k = 0; k < 4; ++k)
        roomValues.emplace_back(
            scenes::SampleFeatureText(*panel, "Jp" + std::to_string(k + 1), {260, 40}, {0, 60.0f - 45.0f * k}));
    // Room numbers count from 0 and are compared with BetLevel, while jackpot ids count from 1.
    // Choosing "ROOM 3" passes 2, and the first text then shows the record with BetLevel 2 and Id
    // 1. The records are chosen anew on each call, so a server list that arrives while the panel
    // is closed is used at the next opening. The panel's opening and its room list share this
    // function.
    auto showRoom = [roomValues, jp = platform::Ref<DeduzuRE_JackpotProxy>(jackpot)](int32_t room) {
        if (!jp) return;
        const auto& records =
            jp->VaruzUrudo_ServerJackpots.empty() ? jp->VaruzUrudo_Jackpots : jp->VaruzUrudo_ServerJackpots;
        for (size_t k = 0; k < roomValues.size(); ++k) {
            double value = 0;
            // The first record that fits is taken; when none fits, value stays 0 and the text
            // shows no jackpot, not the amount of the room viewed before.
            for (const auto& r : records)
                if (r.BetLevel == room && r.Id == static_cast<int32_t>(k) + 1) {
                    value = r.Score;
                    break;
                }
            if (roomValues[k]) roomValues[k]->setText(PigGoldAmount(value));
        }
    };
    // Hidden before DeduzuRE_SpecialJPPanel is added, so the component that stops the clock joins
    // an object that is not shown and the clock is not stopped while the scene is being built.
    panel->SetActive(false);
    auto* jpPanel = panel->AddComponent<DeduzuRE_SpecialJPPanel>();
    jpPanel->_OnToggle.AddPersistentListener(jpPanel,
                                             [showRoom](DeduzuRE_SpecialJPPanel&, int32_t room) { showRoom(room); });
    platform::Ref<platform::SceneObject> panelShown(panel);
    PigGoldButton(*panel, "CloseButton", "Close", {140, 50}, {0, -160})->onClick().AddListener([panelShown] {
        if (panelShown) panelShown->SetActive(false);
    });
    // right of the four jackpots, above the pig bank: the title's jackpot area (logo, diamond meter) holds
    // the space left of them
    PigGoldButton(*jpObject, "DetailButton", "JP", {70, 50}, {570, 0})
        ->onClick()
        .AddListener([panelShown, showRoom, jpRef = platform::Ref<DeduzuRE_SpecialJPPanel>(jpPanel)] {
            if (!panelShown) return;
            panelShown->SetActive(true);
            // The room list is put back to its start, and the first room is then written directly,
            // so the amounts are fresh on opening even if the list was already on that room and
            // reports no change.
            if (jpRef) jpRef->InitToggle();
            showRoom(0);
        });

    // ---- the coin bonus ----
    platform::SceneObject* bonusObject = PigGoldRect(*title.canvas, "DeduzuRE_BonusGame", {960, 480});
    platform::SceneObject* background = PigGoldRect(*bonusObject, "Background", {960, 480});
    PigGoldAnimator(*background, title, "DeduzuRE_Show");
    auto* bonus = bonusObject->AddComponent<DeduzuRE_BonusGamePlayer>();
    bonus->JpInfo = jpObject;
    bonus->_SparyAfterDelayTime = 0.5f;
    bonus->_SelectDelayTime = 0.4f;
    bonus->_FinishDelayTime = 0.5f;
    // A copy of references in the order of the jackpots. It needs the displays made by
    // DeduzuREJackpots above; run earlier, the bonus would have none to light.
    for (auto& d : jackpot->varuzUrudo_JpInfomations) bonus->_JpInfomation.push_back(d);
    // Two rows of six coins: the remainder gives the column and the half gives the row. Coin 8 is
    // column 2 of the lower row, at x = (2 - 2.5) * 130 = -65 and y = -70.
    for (int32_t c = 0; c < 12; ++c) {
        platform::SceneObject* o = PigGoldRect(*bonusObject, "Coin" + std::to_string(c), {110, 110},
                                               {(c % 6 - 2.5f) * 130.0f, c < 6 ? 70.0f : -70.0f});
        PigGoldPicture(*o, "DeduzuRE_BonusCoin", {110, 110})->setRaycastTarget(true);
        o->AddComponent<platform::Button>();
        PigGoldAnimator(*o, title, "DeduzuRE_Coin");
        auto* coin = o->AddComponent<DeduzuRE_BonusCoinSymbol>();
        // The coin's index equals its place in _BonusCoinSymbols, so the number that OnClick sends
        // to ClickIndex names the same coin in the list.
        coin->index = c;
        coin->OnClick.AddPersistentListener(bonus, [](DeduzuRE_BonusGamePlayer& g, int32_t i) { g.ClickIndex(i); });
        bonus->_BonusCoinSymbols.emplace_back(coin);
        // The coins start hidden; showing them is left to the running bonus game.
        o->SetActive(false);
    }
    jackpot->_BonusGamePlayer = bonus;
    step->BonusGamePlayer = bonus;
    auto* timer = bonusObject->AddComponent<DeduzuREPickTimer>();
    timer->_bonus = bonus;
    bonus->OnTimer.AddPersistentListener(timer, &DeduzuREPickTimer::Restart);
    // The bonus runs in a circle through three objects. The step player starts it, its OnStart
    // sends the character into the money animation, the character's OnSpray reports back through
    // SprayFinish, and OnStop returns to the step player, whose own OnStop then leads on to the
    // bank or to the check. If one of these links is dropped the entry stops there and the spin
    // does not finish.
    step->OnJpGame.AddPersistentListener(bonus, &DeduzuRE_BonusGamePlayer::Play);
    bonus->OnStart.AddPersistentListener(pig, &DeduzuRE_PigPlayer::PlayMoney);
    events->OnSpray.AddPersistentListener(bonus, &DeduzuRE_BonusGamePlayer::SprayFinish);
    bonus->OnStop.AddPersistentListener(step, &DeduzuRE_PigBankPlayer::JpGameFinish);
    bonus->OnStop.AddPersistentListener(jackpot, &DeduzuRE_JackpotProxy::ClearBonusScore);
    // Reset comes before light: JpResetState puts the displays back and JpStateLight, added after
    // it, lights the won one. In the other order the reset would act on the light that was just
    // set.
    bonus->OnStop.AddPersistentListener(bonus, &DeduzuRE_BonusGamePlayer::JpResetState);
    // the won jackpot's display stays lit until the next spin
    bonus->OnStop.AddPersistentListener(bonus, &DeduzuRE_BonusGamePlayer::JpStateLight);
    // Puts out the light that JpStateLight left on. A display without a light object is passed
    // over.
    spin->_OnStart.AddPersistentListener(bonus, [](DeduzuRE_BonusGamePlayer& b, const Response&) {
        for (auto& d : b._JpInfomation)
            if (d && d->_Light) d->_Light->SetActive(false);
    });
    bonus->OnScore.AddPersistentListener(pig, &DeduzuRE_PigPlayer::CheckScoreAni);
    bonus->OnScore.AddPersistentListener(jackpot, [](DeduzuRE_JackpotProxy& j, int32_t k) { j.PigKind(k); });

    // ---- the big wins of a jackpot and of the bank ----
    platform::SceneObject* scores = PigGoldRect(*title.canvas, "DeduzuRE_BonusScore", {600, 240});
    auto* jpScore = scores->AddComponent<DeduzuRE_BonusScorePlayer>();
    auto* bankScore = scores->AddComponent<DeduzuRE_BonusScorePlayer>();
    // Two players share one object and one pooled show. What tells them apart is the game type and
    // the titles set below, so the jackpot's events must go to jpScore and the bank's to
    // bankScore.
    for (auto* s : {jpScore, bankScore}) {
        s->_effectRoot = scores->transform();
        s->effectName = "DeduzuRE_BigWinShow";
    }
    jpScore->_IsGameType = DeduzuRE_BonusScorePlayer::DeduzuRE_BonusType::Jp;
    jpScore->Titles = {"GRAND", "MAJOR", "MINOR", "MINI"};
    bankScore->_IsGameType = DeduzuRE_BonusScorePlayer::DeduzuRE_BonusType::PigBank;
    bankScore->Titles = {"PIG BANK"};
    bonus->OnScore.AddPersistentListener(jpScore, [](DeduzuRE_BonusScorePlayer& s, int32_t k) { s.PigKind(k); });
    bonus->OnScorePlayer.AddPersistentListener(jpScore, &DeduzuRE_BonusScorePlayer::PlayBasicEffect);
    bankGame->OnScorePlayer.AddPersistentListener(bankScore, &DeduzuRE_BonusScorePlayer::PlayBasicEffect);

    // ---- after the coin bonus: the bank's pick when the bank pays, then the booking ----
    step->OnStop.AddPersistentListener(bank, [held, checker = platform::Ref<CheckPrizeDataPlayer>(checker)](
                                                 DeduzuRE_PigBankAniPlayer& b, const Response& r) {
        if (b.PigBankGamePlayer && b.PigBankGamePlayer->Win() >= 1) {
            *held = r;
            // At level 4 the bank is full and is knocked open on its stage first. At another level
            // that scene is skipped by calling its end directly, so the pick still opens.
            if (b.Status() == 4)
                b.KnockPig();  // the knock's end opens the pick
            else
                b.KnockFinish();
            return;
        }
        if (checker) checker->Check(r);
    });
    bankGame->OnStop.AddPersistentListener(
        bankGame, [held, panelRef = platform::Ref<platform::SceneObject>(pickPanel),
                   checker = platform::Ref<CheckPrizeDataPlayer>(checker)](DeduzuRE_PigBankGamePlayer&) {
            if (panelRef) panelRef->SetActive(false);
            // The entry is taken out and held is cleared before the check is called. Check can
            // lead on to a further entry that is put on hold in turn, and clearing afterwards
            // would lose it. The local copy keeps the response alive meanwhile.
            const Response r = *held;
            *held = nullptr;
            if (checker) checker->Check(r);
        });

    // ---- the sub-bet level's gold looks and the engine's line count ----
    platform::SceneObject* rankObject = platform::SceneObject::Create("DeduzuRE_RankChangeTexture");
    auto* ranks = rankObject->AddComponent<DeduzuRE_RankChangeTexture>();
    // The same parameter object that the machine was given above, so a changed look shows on the
    // reels without being set again.
    ranks->slotsMachineParameter = looks;
    ranks->JpInfo = jpObject;
    ranks->varuzUrudo_JpInfomations = jackpot->varuzUrudo_JpInfomations;
    if (title.bundle)
        if (auto data = scenes::ReadTitleParameter(*title.bundle, "DeduzuRE_GoldLooks"))
            for (const auto& r : (*data)["records"]) {
                DeduzuRERankTexture rec;
                rec.rank = static_cast<SlotModule_SymbolRank>(AnswerValue::Read<int32_t>(r, "rank").value_or(0));
                const auto& g = r["gold"];
                // A record that lacks one of these keys gets an empty name for it instead of
                // failing, so one incomplete record does not stop the scene from being built.
                rec.change = {platform::Sprite::Create(g.value("normal", ""), kPigGoldCell, kPigGoldCell),
                              platform::Sprite::Create(g.value("dark", ""), kPigGoldCell, kPigGoldCell),
                              platform::Sprite::Create(g.value("roll", ""), kPigGoldCell, kPigGoldCell),
                              g.value("hitEffect", ""), g.value("winEffect", "")};
                // the symbol's pictures on the pay pages, named after its rank: SetRankSprite finds them
                const std::string name = SymbolRankName(rec.rank);
                PigGoldPicture(*PigGoldRect(*payTable, name, {80, 80}), "Symbol_DeduzuRE_" + name, {80, 80});
                PigGoldPicture(*PigGoldRect(*payTable, "Gold" + name, {80, 80}), "Symbol_DeduzuRE_Gold" + name,
                               {80, 80});
                ranks->VaruzUrudoRankTexture.push_back(std::move(rec));
            }
    // Called after the loop, since it needs both the records and the pictures that the loop placed
    // under the pay pages.
    ranks->SetRankSprite();
    auto* customize = rankObject->AddComponent<DeduzuRE_RandEngineCustomize>();
    if (title.bundle)
        if (auto data = scenes::ReadTitleParameter(*title.bundle, "DeduzuRE_Customize"))
            for (const auto& c : (*data)["varuzUrudo_Customize"])
                customize->varuzUrudo_Customize.push_back({AnswerValue::Read<int32_t>(c, "SubBetLevel").value_or(0),
                                                           AnswerValue::Read<int32_t>(c, "BetLine").value_or(0)});
    // The player proxy is not part of this scene and can outlast it, so the listener is bound to
    // its owner and holds only a checked reference. Without a proxy the looks simply do not follow
    // the sub-bet level.
    if (PlayerProxy::IsExist())
        PlayerProxy::Instance()->_OnChildBetLevel.AddListener(
            ranks, [r = platform::Ref<DeduzuRE_RankChangeTexture>(ranks)](int32_t level) {
                if (r) r->ChangeBetAndSprite(level);
            });
    spin->_OnStart.AddPersistentListener(customize, [](DeduzuRE_RandEngineCustomize& c, const Response&) {
        // The line count is set on the engine just for the Dll backend and at the start of each
        // spin, so the current sub-bet level is the one that applies. With another backend nothing
        // is done.
        if (SlotsMachine::IsExist() && SlotsMachine::Instance()->GetBackendType() == BackendType::Dll)
            c.SetMaxLineNum();
    });

    // ---- the hints ----
    hint->_EffectRoot = PigGoldRect(*title.canvas, "DeduzuRE_HintEffects", {900, 450})->transform();
    // Both roots are the same object, and noFlaw's _FeatureRoot is set to it too. Clearing this
    // one root at the start of a spin therefore removes all hints at once.
    hint->_HintEffectRoot = hint->_EffectRoot;
    hint->_effectName = "DeduzuRE_CoinHint";
    hint->_FlyCoinEffectName = "DeduzuRE_FlyCoin";
    hint->_SymbolRank = SlotModule_SymbolRank::ScatterB;
    // Must be the same mark that the stop handler writes into the window; with a different rank
    // here the hint would not find the coins.
    hint->_PigBankSymbolRank = kPigGoldCoinMark;
    hint->_getCoinDelayTime = 0.3f;
    hint->_SpinPlayer = spin;
    // a feature win waits on the win effects on the cells, a hint on the hint effects
    if (platform::Transform* wins = title.canvas->transform()->Find("HitEffects")) noFlaw->_WinRoot = wins;
    noFlaw->_FeatureRoot = hint->_EffectRoot;
    // The enlarged symbols exist only if the out-of-frame layer was built, so both the list and
    // its first place are tested before its reels are handed over.
    if (!title.machine->_SlotsMachineOutFrameInfo.empty() &&
        title.machine->_SlotsMachineOutFrameInfo[0].SlotsMachineOutFrame)
        noFlaw->_Reels = title.machine->_SlotsMachineOutFrameInfo[0].SlotsMachineOutFrame->Reels;
    checker->OnResponse.AddPersistentListener(
        noFlaw, [](DeduzuRE_NoFlawPlayer& n, const Response&) { n.WinPlayerToReelIndex(); });

    // ---- the answer, the last roll, the start ----
    if (title.backend) {
        auto& answer = title.backend->_APIResultBackend;
        answer.AddPersistentListener(pig, &DeduzuRE_PigPlayer::SpinData);
        answer.AddPersistentListener(bank, &DeduzuRE_PigBankAniPlayer::SpinData);
        answer.AddPersistentListener(bonus, &DeduzuRE_BonusGamePlayer::SpinData);
        answer.AddPersistentListener(jackpot, [attach](DeduzuRE_JackpotProxy& j, const platform::Json& a) {
            // Emptied before anything is read, so an answer without an "attach" list leaves no
            // coins behind from the spin before.
            attach->clear();
            // Each step down the answer is optional: without spinData or reel the result is null
            // and the list stays empty. A missing list means no coins, not an error.
            const platform::Json* spinData = DeduzuREMember(a, "spinData");
            const platform::Json* reel = spinData ? DeduzuREMember(*spinData, "reel") : nullptr;
            if (auto list = reel ? DeduzuREList(DeduzuREMember(*reel, "attach")) : std::nullopt) *attach = *list;
            // Done on the answer, while the reels still turn, and only for an answer that carries
            // spin data; other answers leave the jackpots running.
            if (spinData) j.SetBonusPauseScore();
        });
    }
    if (title.reconnect) {
        title.reconnect->_LastRollEvent.AddPersistentListener(pig, &DeduzuRE_PigPlayer::ServerLastRollToZuduzUzevo);
        title.reconnect->_LastRollEvent.AddPersistentListener(bank,
                                                              &DeduzuRE_PigBankAniPlayer::ServerLastRollToPigBank);
    }
    // Hints that are still showing from the last result are taken away, so they do not lie over
    // the turning reels.
    spin->_OnStart.AddPersistentListener(hint, [](DeduzuRE_HintEffectPlayer& h, const Response&) {
        if (h._EffectRoot) SchemeSteps::DespawnAllEffects(h._EffectRoot.get());
    });
    // The starting calls come last, when the listeners and references above are in place; anything
    // they set off while starting then finds its receivers. StartInitPayTableScore also needs the
    // pay pages and the game parameter, which are set up earlier.
    pig->Initial();
    bank->Initial();
    pig->StartInitPayTableScore();
    ranks->Initial();
    // the free games: a main spin that wins them opens the free scene, whose series plays them
    if (type == SlotType::MainGame)
        titles::WildReelToFree(title, std::string(kDeduzuRE) + "_FreeGame", kPigGoldToFreeSeconds);
    else
        titles::WildReelFreeSeries(title, "DeduzuREFreeGames", std::string(kDeduzuRE));
}

// The registry takes a function with the scene as its sole argument, so each of the two builds has
// a small function that fixes the type.
void BuildDeduzuRE(platform::Scene& scene) {
    BuildDeduzuREScene(scene, SlotType::MainGame);
}
void BuildDeduzuREFreeGame(platform::Scene& scene) {
    BuildDeduzuREScene(scene, SlotType::FreeGame);
}

// ================= DerarAdido =================

void DerarAdidoBigReelTemplate(const scenes::SlotTitleScene& title,
                               const std::vector<VadideZavidorarBigRankData>& pictures) {
    if (!title.effectPool) return;
    auto controller = scenes::LoadTitleAnimator(title, "DerarAdido_BigReel");
    scenes::AddPoolTemplate(
        title.effectPool->transform(), "DerarAdido_BigReel", [controller, pictures](platform::SceneObject& root) {
            // Three reels wide and three cells high: 450 x 390, the area of one big symbol. The
            // pictures in the strip have the same size, so one of them fills the window exactly.
            platform::EnsureRectTransform(root)->setSizeDelta({kPigGoldReelPitch * 3, kPigGoldCell * 3});
            // the strip shows in the big reel's window alone: the pictures above and below it are cut off
            root.AddComponent<platform::RectMask2D>();
            auto* animator = root.AddComponent<platform::Animator>();
            animator->setRuntimeAnimatorController(controller);
            root.AddComponent<AnimationEffect>();
            auto* big = root.AddComponent<DerarAdidoBigReelSlotMachine>();
            big->_animator = animator;
            // The pictures are captured by value when the template is made. They must be loaded
            // before this function is called; pictures added afterwards would not appear in the
            // strip.
            big->allBigSprites = pictures;
            big->reelInfoCount = 12;
            big->playLimitCount = 2;
            // Five pictures one above the other, a window's height apart: y = 780, 390, 0, -390
            // and -780. At rest the middle one, i = 2, fills the window and the mask cuts off the
            // other four.
            for (int32_t i = 0; i < 5; ++i) {
                platform::SceneObject* cell = scenes::SampleFeatureRect(root, "Big" + std::to_string(i),
                                                                        {kPigGoldReelPitch * 3, kPigGoldCell * 3},
                                                                        {0, (2 - i) * kPigGoldCell * 3});
                auto* picture = cell->AddComponent<platform::Image>();
                picture->setRaycastTarget(false);  // the strip's pictures take no taps
                big->images.emplace_back(picture);
            }
        });
}

void DerarAdidoDigitTemplate(const scenes::SlotTitleScene& title) {
    // The digit reels come from the object pool, not from the effect pool that holds the big reel,
    // so this template has its own test and its own root.
    if (!title.objectPool) return;
    auto controller = scenes::LoadTitleAnimator(title, "DerarAdido_DigitReel");
    scenes::AddPoolTemplate(
        title.objectPool->transform(), "DerarAdido_DigitReel0", [controller](platform::SceneObject& root) {
            // the reel's window: the column's digits above and below it are clipped
            platform::EnsureRectTransform(root)->setSizeDelta({70, 100});
            root.AddComponent<platform::RectMask2D>();
            auto* animator = root.AddComponent<platform::Animator>();
            animator->setRuntimeAnimatorController(controller);
            auto* reel = root.AddComponent<DerarAdidoTextSlotMachine>();
            reel->_animator = animator;
            platform::SceneObject* column = PigGoldRect(root, "Column", {70, 100});
            // The digits stand 90 apart, from 180 down to -180, in a window 100 high, so the
            // middle one is in view and its neighbours are clipped while the column moves.
            for (int32_t i = 0; i < 5; ++i)
                reel->texts.emplace_back(
                    scenes::SampleFeatureText(*column, "Digit" + std::to_string(i), {60, 90}, {0, (2 - i) * 90.0f}));
            platform::Text* landed = scenes::SampleFeatureText(root, "Landed", {60, 90}, {0, 0});
            reel->_text.emplace_back(landed);
            // the spinning column, then the landed digit alone in the window (both at once read as
            // two digits over each other)
            reel->_OnLoopStart.AddPersistentListener(column, [](platform::SceneObject& c) { c.SetActive(true); });
            // A reel taken from the pool again still holds its last digit; it is emptied at the
            // start so that it does not stand over the spinning column.
            reel->_OnLoopStart.AddPersistentListener(landed, [](platform::Text& t) { t.setText(""); });
            reel->_OnLoopStop.AddPersistentListener(column, [](platform::SceneObject& c) { c.SetActive(false); });
            // the glow named after the landed digit
            auto* glow = root.AddComponent<DerarAdidoTextSymbol>();
            glow->_slotMachine = reel;
            glow->_animator = animator;
            // Joined after the listener that hides the column, so the glow plays over the landed
            // digit alone.
            reel->_OnLoopStop.AddPersistentListener(glow, &DerarAdidoTextSymbol::Play);
        });
}

// Builds one digit-game panel, hidden, and returns its object; the normal and the all-gold game
// are two such panels that differ in name. The signal component is added while the game's pointer
// is at hand, so that the panel's open and close messages reach this game and not the other one.
platform::SceneObject* DerarAdidoGame(const scenes::SlotTitleScene& title, const std::string& name) {
    platform::SceneObject* o = PigGoldRect(*title.canvas, name, {600, 220}, {0, 40});
    // dark under the light digits of its reels
    PigGoldPicture(*o, name, {600, 220})->setColor({0.35f, 0.35f, 0.4f, 1.0f});
    auto* game = o->AddComponent<DerarAdidoSpecialGamePlayer>();
    game->_animator = PigGoldAnimator(*o, title, "DerarAdido_GamePanel");
    // The name of the template that DerarAdidoDigitTemplate puts into the object pool; both have
    // to change together.
    game->_effect = "DerarAdido_DigitReel0";
    game->_rollTime = 0.5f;
    game->_endDelayTime = 0.5f;
    // the digit reels side by side, each new one first: the amount reads left to right
    platform::SceneObject* digits = PigGoldRect(*o, "Digits", {560, 120});
    auto* row = digits->AddComponent<platform::HorizontalLayoutGroup>();
    row->setSpacing(4);
    row->setChildAlignment(platform::TextAnchor::MiddleCenter);
    // The row places the digit reels but does not size them. With control or expansion left on,
    // the reels would be stretched over the 560 of the row and would lose the 70 x 100 window that
    // clips their digits.
    row->setChildControlWidth(false);
    row->setChildControlHeight(false);
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    game->root = digits->transform();
    o->AddComponent<DerarAdidoPanelSignals>()->_game = game;
    o->SetActive(false);
    return o;
}

// Builds the main or the free scene of DerarAdido. Three waits follow one another in a spin: the
// gold data while the reels loop, the big reel over them, and after the stop the big symbol's
// change. After the pay come the gold games, the end of the big reel and the check. As in the
// other builder, the players are made first so that the hooks can capture them.
void BuildDerarAdidoScene(platform::Scene& scene, SlotType type) {
    platform::SceneObject* players = platform::SceneObject::Create("DerarAdidoPlayers");
    auto* special = players->AddComponent<DerarAdidoSpecialPlayer>();
    auto* row = players->AddComponent<DerarAdidoRowPlayer>();
    auto* change = players->AddComponent<DerarAdidoBigSymbolChangePlayer>();
    auto* gold = players->AddComponent<DerarAdidoGoldReelController>();
    auto* give = players->AddComponent<GiveSymbolChangePlayer>();

    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kDerarAdido) + (type == SlotType::MainGame ? "" : "_FreeGame");
    setup.bundleName = std::string(kDerarAdido);
    setup.gameId = "9709";
    setup.slotType = type;
    // While the reels spin: the gold reels' animations follow the answer's "show_index" from the start; once
    // the reels loop, the gold data is read and the code-3 reels change their strip; then the big reel
    // covers the marked reels and stops them, and the other reels stop after it. The big symbol's change
    // comes after the stop, before the pay.
    setup.joinSpinToPay = [special, row, change, gold](SpinPlayer& spin, PayTableProducer& producer) {
        spin._OnStart.AddPersistentListener(gold, &DerarAdidoGoldReelController::Play);
        // With this flag the spin holds its loop until StopLoopBeforeSpecailEffectStop is called.
        // Both OnSpinStop and OnSpinPass are therefore joined to that call: whether a feature
        // plays or is skipped, the reels are released.
        spin.WaitLoopBeforeSpecialEffect = true;
        spin._OnPlayLoopBeforeSpecialEffect.AddPersistentListener(special, &DerarAdidoSpecialPlayer::ResponseData);
        // The player listens to its own event: ResponseData reads the gold data, and its end
        // starts SpinBeforePlay. The strips are therefore changed with the data of this spin and
        // not of the one before.
        special->OnDataStop.AddPersistentListener(special, &DerarAdidoSpecialPlayer::SpinBeforePlay);
        auto loopDone = [](SpinPlayer& s, const Response&) { s.StopLoopBeforeSpecailEffectStop(); };
        special->OnSpinStop.AddPersistentListener(&spin, loopDone);
        special->OnSpinPass.AddPersistentListener(&spin, loopDone);
        // The second wait works the same way: the spin goes on when StopSpecailEffectStop is
        // called, from the big reel's stop or from its pass when there is no big reel.
        spin.WaitSpecialEffect = true;
        spin._OnPlaySpecialEffect.AddPersistentListener(row, &DerarAdidoRowPlayer::Play);
        auto bigDone = [](SpinPlayer& s, const Response&) { s.StopSpecailEffectStop(); };
        row->OnStop.AddPersistentListener(&spin, bigDone);
        row->OnPass.AddPersistentListener(&spin, bigDone);
        spin._OnStop.AddPersistentListener(change, &DerarAdidoBigSymbolChangePlayer::Play);
        // a result whose reels do not spin still brings its gold data
        spin._OnPass.AddPersistentListener(special, &DerarAdidoSpecialPlayer::ReadData);
        // Added after ReadData on the same event, so the gold data of a result without a spin is
        // in place before the big symbol's change runs.
        spin._OnPass.AddPersistentListener(change, &DerarAdidoBigSymbolChangePlayer::Play);
        // The change sits between stop and pay: the prizes are generated after the symbols have
        // been changed, and its pass leads there too, so a spin without a change is still paid.
        change->OnStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        change->OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    // the kit joins each of its paid events to the check; the steps after them are joined once, so the
    // gold game, the big reel's stop and the check run once per entry
    auto joined = std::make_shared<bool>(false);
    auto joinCheck = [special, row, joined](CheckPrizeDataPlayer& c) {
        // The hook can be called once for each paid event, but the chain below belongs to the
        // players and must exist once. Joined twice, a single entry would start the gold game
        // twice and reach Check twice.
        if (*joined) return;
        *joined = true;
        // From here the entry goes through Play, then StopBigReel, then Check, and both the stop
        // and the pass of each step lead to the next. The big reel stays on screen through the
        // gold games because it is ended only after them.
        special->OnPayResultStop.AddPersistentListener(special, &DerarAdidoSpecialPlayer::Play);
        special->OnPayResultPass.AddPersistentListener(special, &DerarAdidoSpecialPlayer::Play);
        special->OnSpStop.AddPersistentListener(row, &DerarAdidoRowPlayer::StopBigReel);
        special->OnSpPass.AddPersistentListener(row, &DerarAdidoRowPlayer::StopBigReel);
        // Check has more than one form, so the cast picks the one that takes a response; without
        // it the compiler could not tell which is meant.
        row->OnBigStop.AddPersistentListener(&c, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    };
    setup.joinPaidToCheck = [special, joinCheck](SlotModule_SlotsResponseEvent& paid, CheckPrizeDataPlayer& c) {
        // Outside the guard on purpose: each paid event needs its own way into PayResultAfterPlay,
        // while the steps after it are shared.
        paid.AddPersistentListener(special, &DerarAdidoSpecialPlayer::PayResultAfterPlay);
        joinCheck(c);
    };
    // Entries without a pay enter the same chain. The check is not joined here; that is done by
    // the paid hook, so this path depends on that hook having run as well.
    setup.joinPassToCheck = [special](PayTableProducer& producer, CheckPrizeDataPlayer&) {
        producer._SlotModule_OnPass.AddPersistentListener(special, &DerarAdidoSpecialPlayer::PayResultAfterPlay);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.spin || !title.machine) return;
    SpinPlayer* spin = title.spin;

    // Read before the templates are made, because the big reel's template takes a copy of this
    // list. Without the bundle or the parameter it stays empty, and so does the change table.
    std::vector<VadideZavidorarBigRankData> pictures;
    if (title.bundle)
        if (auto data = scenes::ReadTitleParameter(*title.bundle, "DerarAdido_BigSymbols")) {
            for (const auto& p : (*data)["allBigSprites"])
                pictures.push_back(
                    {platform::Sprite::Create(p.value("sprite", ""), kPigGoldReelPitch * 3, kPigGoldCell * 3),
                     static_cast<SlotModule_SymbolRank>(AnswerValue::Read<int32_t>(p, "rank").value_or(0))});
            for (const auto& c : (*data)["changeData"])
                change->changeData.push_back(
                    {static_cast<SlotModule_SymbolRank>(AnswerValue::Read<int32_t>(c, "SymbolRank").value_or(1)),
                     static_cast<SlotModule_SymbolRank>(AnswerValue::Read<int32_t>(c, "SymbolAfterRank").value_or(1)),
                     c.value("EffectName", "")});
        }
    if (title.effectPool) {
        // These names are repeated in the fields of the players below. Each effect is made as
        // large as a big symbol, 450 x 390, including the ones that lie over a single reel.
        for (const char* name : {"DerarAdido_BigFrame", "DerarAdido_BigChange", "DerarAdido_GoldReel",
                                 "DerarAdido_FrameX3", "DerarAdido_FrameX4", "DerarAdido_BigPayFrame"})
            scenes::AddPassingEffectTemplate(title.effectPool->transform(), name, title.assets.hitEffect,
                                             {kPigGoldReelPitch * 3, kPigGoldCell * 3});
        DerarAdidoBigReelTemplate(title, pictures);
    }
    DerarAdidoDigitTemplate(title);

    // ---- the big reel ----
    row->_spinPlayer = spin;
    row->_rollSecond = 0.6f;
    row->_bigFrameEffectName = "DerarAdido_BigFrame";
    row->_bigReelEffectName = "DerarAdido_BigReel";
    row->_effectRoot = PigGoldRect(*title.canvas, "DerarAdido_BigFrames", {750, 450})->transform();
    platform::SceneObject* slots = PigGoldRect(*title.canvas, "DerarAdido_BigReelSlots", {750, 450});
    // A big reel covers three neighbouring reels, and on five reels there are three places for it.
    // The slots stand at x = -150, 0 and 150: slot 0 lies over reels 0 to 2, slot 1 over 1 to 3
    // and slot 2 over 2 to 4. The slot's number is thus the first reel that it covers.
    for (int32_t k = 0; k < 3; ++k)
        PigGoldRect(*slots, "Slot" + std::to_string(k), {kPigGoldReelPitch * 3, kPigGoldCell * 3},
                    {(k - 1) * kPigGoldReelPitch, 0});
    row->_effectReelRoot = slots->transform();
    // Whatever the big reel left from the last result is ended as the next spin starts, before a
    // new one can be placed.
    spin->_OnStart.AddPersistentListener(row, [](DerarAdidoRowPlayer& r, const Response&) { r.EffectStop(); });
    // The change player asks the row player for the big reel and hands the exchange itself to
    // give. All three draw into the same root, so their effects share one layer and one position.
    change->_rowPlayer = row;
    change->changePlayer = give;
    change->_effectRoot = row->_effectRoot;
    give->_EffectRoot = row->_effectRoot;
    auto* payFrame = players->AddComponent<DerarAdidoBigSymbolPayResultPlayer>();
    payFrame->_BigFrameEffectName = "DerarAdido_BigPayFrame";
    payFrame->_effectRoot = slots->transform();
    // the frame over the big symbol when a cell under it takes part in the entry's win
    if (title.payTable)
        title.payTable->_SlotModule_OnResponse.AddPersistentListener(
            payFrame, [row](DerarAdidoBigSymbolPayResultPlayer& frame, const Response& r) {
                // Without a big reel on screen there is nothing to frame, whatever the entry wins.
                if (!r || !row->EffectReel()) return;
                const auto scheme = r->GetCurScheme();
                const auto n = SlotsMachine::IsExist()
                                   ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount())
                                   : 3;
                // Goes through the cells of the covered reels, row by row within each reel, and
                // translates each into a window index that is checked against the scheme's size.
                // The first cell marked Score plays the frame and ends the search; the return
                // matters, since a win through several covered cells would otherwise start the
                // frame once for each of them.
                for (const auto& reel : row->ExpandReels())
                    for (int32_t j = 0; reel && j < n; ++j) {
                        const std::optional<int32_t> cell = big_reels::BigReelCell(reel->_OrderIndex, n, j);
                        if (cell && *cell >= 0 && static_cast<size_t>(*cell) < scheme.size() &&
                            HasScheme(scheme[static_cast<size_t>(*cell)], Scheme::Score)) {
                            frame.Play();
                            return;
                        }
                    }
            });

    // ---- the gold reels and their games ----
    special->_effectName = "DerarAdido_GoldReel";
    special->_effectRoot = PigGoldRect(*title.canvas, "DerarAdido_GoldEffects", {750, 450})->transform();
    special->_frameeX3ffectName = "DerarAdido_FrameX3";
    special->_frameeX4ffectName = "DerarAdido_FrameX4";
    special->_frameeffectRoot = PigGoldRect(*title.canvas, "DerarAdido_Frames", {750, 450})->transform();
    special->_loopTime = 0.5f;
    special->_X5DelayTime = 0.3f;
    special->_delayTime = 0.1f;
    special->_NormalObj = DerarAdidoGame(title, "DerarAdido_NormalGame");
    special->_SpObj = DerarAdidoGame(title, "DerarAdido_AllGoldGame");
    // the all-gold game's panel opens as it starts (the normal game's is opened by the player)
    special->OnSpStart.AddPersistentListener(
        special->_SpObj.get(), [](platform::SceneObject& panel, const Response&) { panel.SetActive(true); });
    // Added after the listener that shows the panel, so the all-gold game is told to play when its
    // object is already active.
    special->OnSpStart.AddPersistentListener(special,
                                             [](DerarAdidoSpecialPlayer& s, const Response&) { s.IsAllPlay(true); });
    // Empty places are copied too, so an index in this list is the same reel as in the machine's
    // list.
    for (auto& r : title.machine->SlotModule_Reels) special->reels.push_back(r);

    platform::SceneObject* goldRow = PigGoldRect(*title.canvas, "DerarAdido_GoldReels", {750, 450});
    gold->spinPlayer = spin;
    // One animator over each reel: x = (k - 2) * 150 gives -300 to 300, and the position in
    // _goldAnis is the reel's number from left to right. Adding them in another order would light
    // the wrong reel.
    for (int32_t k = 0; k < 5; ++k) {
        platform::SceneObject* o = PigGoldRect(*goldRow, "Gold" + std::to_string(k),
                                               {kPigGoldReelPitch, kPigGoldCell * 3}, {(k - 2) * kPigGoldReelPitch, 0});
        gold->_goldAnis.emplace_back(PigGoldAnimator(*o, title, "DerarAdido_GoldReel"));
    }
    for (auto& r : title.machine->SlotModule_Reels) {
        if (!r) continue;
        // Joined reel by reel, because the reels start and stop one after another and each gold
        // animation has to follow its own reel.
        r->_OnSpinStart.AddPersistentListener(gold, &DerarAdidoGoldReelController::StartSpin);
        r->_StopSpinEvent.AddPersistentListener(gold, &DerarAdidoGoldReelController::StopSpin);
    }

    // ---- the bet lights ----
    // under the balance's bar and the jackpot
    platform::SceneObject* lightsRow = PigGoldRect(*title.canvas, "DerarAdido_BetLights", {400, 40}, {0, 250});
    auto* bet = lightsRow->AddComponent<DerarAdidoBetController>();
    for (int32_t k = 0; k < 5; ++k) {
        platform::SceneObject* l = PigGoldRect(*lightsRow, "Light" + std::to_string(k), {40, 40}, {(k - 2) * 60.0f, 0});
        PigGoldPicture(*l, "DerarAdido_BetLight", {40, 40});
        PigGoldAnimator(*l, title, "DerarAdido_BetLight");
        // Added from left to right, so the index in lights is the place in the row.
        bet->lights.emplace_back(l);
    }
    // Holds the number of sub-bets for each bet, in the order of the pay table: bets with 5 and 3
    // sub-bets give {5, 3}. The list's index is therefore the bet's place in the table. Without a
    // pay table it stays empty.
    if (title.assets.payTable)
        for (const auto& b : title.assets.payTable->Bets())
            bet->_subBets.push_back(static_cast<int32_t>(b.SubBet.size()));
    if (PlayerProxy::IsExist()) {
        auto* p = PlayerProxy::Instance();
        // Bound to the bet controller as owner and tested before use, since the proxy can still
        // raise the event after this scene has gone.
        p->_OnChildBetLevel.AddListener(bet, [b = platform::Ref<DerarAdidoBetController>(bet)](int32_t v) {
            if (b) b->ChildLevel(v);
        });
        p->_OnBetLevel.AddListener(bet, [b = platform::Ref<DerarAdidoBetController>(bet)](int32_t v) {
            if (b) b->BetLevel(v);
        });
    }
    // Needs the lights and the sub-bet counts, so it comes after both have been filled.
    bet->Initialized();
    if (type == SlotType::MainGame)
        titles::WildReelToFree(title, std::string(kDerarAdido) + "_FreeGame", kPigGoldToFreeSeconds);
    else
        titles::WildReelFreeSeries(title, "DerarAdidoFreeGames", std::string(kDerarAdido));
}

void BuildDerarAdido(platform::Scene& scene) {
    BuildDerarAdidoScene(scene, SlotType::MainGame);
}
void BuildDerarAdidoFreeGame(platform::Scene& scene) {
    BuildDerarAdidoScene(scene, SlotType::FreeGame);
}

}  // namespace

// Has to run before one of these scenes is opened. The kit's own support is registered first, then
// the behaviours, then the scenes that make use of both.
void RegisterPigGoldScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    // Behaviours are looked up by these strings when a controller names them, so a string has to
    // match the name in the animator's data even if the class is renamed.
    platform::StateMachineBehaviourRegistry::Register<DeduzuRE_PigAnimationState>("DeduzuRE_PigAnimationState");
    platform::StateMachineBehaviourRegistry::Register<DerarAdidoBigState>("DerarAdidoBigState");
    platform::StateMachineBehaviourRegistry::Register<DerarAdidoTextReelState>("DerarAdidoTextReelState");
    platform::SceneRegistry::Register(std::string(kDeduzuRE), BuildDeduzuRE);
    // The suffix "_FreeGame" is written out in three places for each title: here, in
    // setup.sceneName and in the call that opens the free scene. If one of them differs, the main
    // game cannot reach its free games.
    platform::SceneRegistry::Register(std::string(kDeduzuRE) + "_FreeGame", BuildDeduzuREFreeGame);
    platform::SceneRegistry::Register(std::string(kDerarAdido), BuildDerarAdido);
    platform::SceneRegistry::Register(std::string(kDerarAdido) + "_FreeGame", BuildDerarAdidoFreeGame);
}

}  // namespace big_reels
