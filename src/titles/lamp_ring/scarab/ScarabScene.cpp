// "Scarab_BonusGame": the pick board on the slot title kit. The first pick's result is asked for as the
// scene starts; once it is in, the board's items ("Canvas/Items/Item0" ..) can be tapped; a tap shows the
// result's type on that item, the collected count and the win; another pick is asked for while the
// server says one follows, else the items not picked are shown and the game goes back to the main scene.
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_GameStarter.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "titles/TitleAmounts.h"
#include "titles/lamp_ring/WildReelScenes.h"
#include "titles/lamp_ring/scarab/ScarabBonus.h"

namespace titles {

namespace {

using SlotModule::ScarabController;
using SlotModule::ScarabPayResultPlayer;
using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

// Which items are open for a pick; the board's state between the answer and the tap.
constexpr const char* kScarabSceneShown = "ScarabPickShown";
constexpr float kScarabSceneShowSeconds = 0.8f;

struct ScarabSceneBoard {
    bool open = false;
    bool restored = false;  // the board was rebuilt from a stored last spin
    bool asked = false;     // this scene asked for a pick's result
};

void BuildScarabBonus(platform::Scene& scene) {
    scenes::SlotTitleScene title = WildReelBonusTitle(scene, kScarab);
    if (!title.canvas) return;

    platform::SceneObject* root = title.canvas->CreateChild("ScarabBonus");
    platform::EnsureRectTransform(*root);
    auto* board = root->AddComponent<ScarabController>();
    auto* player = root->AddComponent<ScarabPayResultPlayer>();
    auto* controller = WildReelBonusController(title, *root);
    controller->_IsFirstApi = true;
    board->_countAndTypes = {{0, 4}, {1, 3}, {2, 2}};
    board->_notUsedShowDelay = 1.0f;
    player->_nextRoundShowWait = 0.2f;

    std::shared_ptr<platform::AnimatorController> itemController = scenes::LoadTitleAnimator(title, "ScarabItem");
    auto state = std::make_shared<ScarabSceneBoard>();
    // shown while the board takes a pick
    platform::SceneObject* prompt = title.canvas->CreateChild(kScarabPickPrompt);
    // between the balance above and the board's top row (at 260 it ran over the balance)
    platform::RectTransform* promptRect = platform::EnsureRectTransform(*prompt);
    promptRect->setSizeDelta({200, 30});
    promptRect->setAnchoredPosition({0, 242});
    auto* promptText = prompt->AddComponent<platform::Text>();
    promptText->setText("PICK");
    promptText->setAlignment(platform::TextAnchor::MiddleCenter);
    promptText->setColor(platform::Color::white());  // light on the title's dark screen
    prompt->SetActive(false);
    platform::Ref<platform::SceneObject> promptRef = prompt;
    platform::SceneObject* items = title.canvas->CreateChild(kScarabItems);
    platform::EnsureRectTransform(*items)->setAnchoredPosition({0, 40});
    platform::Ref<ScarabController> boardRef = board;
    platform::Ref<ScarabPayResultPlayer> playerRef = player;
    for (int i = 0; i < kScarabItemCount; ++i) {
        platform::SceneObject* item = items->CreateChild("Item" + std::to_string(i));
        auto* rect = platform::EnsureRectTransform(*item);
        rect->setSizeDelta({110, 110});
        rect->setAnchoredPosition({(i % 3 - 1) * 130.0f, (1 - i / 3) * 130.0f});
        item->AddComponent<platform::Image>();
        auto* animator = item->AddComponent<platform::Animator>();
        if (itemController) animator->setRuntimeAnimatorController(itemController);
        board->_itemAnimators.emplace_back(animator);
        item->AddComponent<platform::Button>()->onClick().AddListener([boardRef, playerRef, state, promptRef, i] {
            if (!boardRef || !playerRef || !state->open) return;
            for (int used : boardRef->_usedIndexes)
                if (used == i) return;
            state->open = false;
            if (promptRef) promptRef->SetActive(false);
            boardRef->SetUsedIndex(i);
            playerRef->EndWait();
            // the pick's result stays in view for a moment before the pick ends
            playerRef->Invoke(kScarabSceneShown, kScarabSceneShowSeconds);
        });
    }
    auto* collect = title.canvas->CreateChild("ScarabCollect")->AddComponent<platform::Text>();
    platform::EnsureRectTransform(*collect->sceneObject())->setAnchoredPosition({0, -200});
    auto* win = title.canvas->CreateChild("ScarabWin")->AddComponent<platform::Text>();
    platform::EnsureRectTransform(*win->sceneObject())->setAnchoredPosition({0, -240});
    // light on the title's dark screen
    collect->setColor(platform::Color::white());
    win->setColor(platform::Color::white());

    // the picks' answers: asked of the game server, each handed to the pick player
    // a board re-entered by the reconnect road first comes back from the last roll it was left on
    const std::string gameId = title.machine ? title.machine->GameId() : std::string();
    root->AddComponent<SlotModule::GameStarter>()->_OnStart.AddPersistentListener(
        controller, [boardRef, state, gameId](BonusGameController& c) {
            if (auto last = ReconnectProxy::TakeLastRoll(gameId); last && boardRef) {
                state->restored = true;
                boardRef->InitState(*last);
            }
            if (GameProxy::IsExist()) c.Initialize(GameProxy::Instance()->SlotModule_Response());
        });
    // the server counts a result asked for as a slot picked: a game entry answered after this scene's
    // first ask holds it, and would take the first slot from the player before his tap
    controller->GetBonusSpinAPI.AddPersistentListener(
        controller, [state](BonusGameController&, const BonusResponse&) { state->asked = true; });
    controller->_OnPlay.AddPersistentListener(player, &ScarabPayResultPlayer::Play);
    player->_OnResult.AddPersistentListener(board, &ScarabController::UsedItem);
    player->_OnWaitSelect.AddPersistentListener(board, [state, promptRef](ScarabController& b) {
        state->open = true;
        if (promptRef) promptRef->SetActive(true);
        b.AllTurnFront();
    });
    auto showCollect = [](platform::Text& t, int32_t n) { t.setText(std::to_string(n)); };
    player->_OnItemCollect.AddPersistentListener(collect, showCollect);
    // and as a restored board has it
    board->_OnItemCollect.AddPersistentListener(collect, showCollect);
    player->_OnWinPrize.AddPersistentListener(win, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    // the next pick's set-up and the result's display end at once
    player->_OnNextRound.AddPersistentListener(player, &ScarabPayResultPlayer::EndWait);
    platform::Ref<ScarabPayResultPlayer> shown = player;
    player->RegisterMessage(kScarabSceneShown, [shown] {
        if (shown) shown->EndWait();
    });
    player->_OnStop.AddPersistentListener(board, [controller](ScarabController& b, const BonusResponse& r) {
        if (r && r->BonusChooseData.Next >= 1) {
            controller->NextRoundResult(r);
            return;
        }
        b.ShowNotUsed();
    });
    // a step that fails ends the board with what it has paid
    controller->_OnFail.AddPersistentListener(board,
                                              [](ScarabController& b, const BonusResponse&) { b.ShowNotUsed(); });
    const std::string mainScene(kScarab);
    // the last answer holds the balance after the board
    platform::Ref<ServerPlatformBackend> platformData = title.platformData;
    board->_OnShowNotUsed.AddPersistentListener(
        board, [mainScene, platformData](ScarabController&) { WildReelFeatureEnd(platformData.get(), mainScene); });
    // otherwise the scene's own game entry brings it back, before this scene asked for a pick
    if (title.reconnect)
        title.reconnect->_LastRollEvent.AddPersistentListener(
            board, [state](ScarabController& b, const platform::Json& last) {
                if (state->restored || state->asked || !b._usedIndexes.empty()) return;
                state->restored = true;
                b.InitState(last);
            });
}

}  // namespace

void RegisterScarabBonusScene() {
    platform::SceneRegistry::Register(std::string(kScarab) + "_BonusGame", BuildScarabBonus);
}

}  // namespace titles
