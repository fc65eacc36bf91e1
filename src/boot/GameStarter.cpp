/*
 * Applies the application settings, then brings the player into the game. Online play requests the
 * profile first and starts the game from its answer, while other play types start at once. The
 * same request routine also serves later balance refreshes. What an answer may change depends on
 * whether a spin is running, so that player data is not replaced wholesale in the middle of one.
 */
#include "boot/GameStarter.h"

#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "foundation/state/SystemProxy.h"
#include "foundation/widgets/ScreenProcessor.h"
#include "lobby/GameUserDataProxy.h"
#include "lobby/NewbieManager.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"

using platform::Json;

namespace {

const Json* GameStarterMember(const Json& answer, const char* key) {
    // Null means that the key is absent or the answer is no object. A key holding JSON null still
    // gives a pointer, so callers that care must test is_null themselves. The pointer is valid
    // only as long as the answer.
    if (!answer.is_object()) return nullptr;
    auto it = answer.find(key);
    return it == answer.end() ? nullptr : &*it;
}

}  // namespace

// ---- life cycle ----

void GameStarter::Awake() {
    platform::Application::setRunInBackground(true);
    platform::Application::setTargetFrameRate(60);
    platform::Application::setBackgroundLoadingPriority(platform::ThreadPriority::High);
    platform::Input::setMultiTouchEnabled(false);
    platform::Screen::setFullScreen(true);
    // Assets nothing references any more are released; memory is otherwise the platform's to collect.
    platform::Resources::UnloadUnusedAssets();
    _Awake.Invoke();
}

void GameStarter::Start() {
    if (ScreenProcessor::IsExist()) ScreenProcessor::Instance()->Screenorientation(_isVertical);
    // Online play reaches GameStart through OnStartProfile, after the profile has been stored.
    if (_GamePlayType == GamePlayType::Online)
        GetUserDataByStart();
    else
        GameStart();
}

void GameStarter::OnDestroy() {
    _OnDestroy.Invoke();
}

// ---- requests ----

void GameStarter::GetUserDataByStart() {
    StartCoroutine(SendProfile(true));
}

void GameStarter::GetUserData() {
    StartCoroutine(SendProfile(false));
}

platform::Routine GameStarter::SendProfile(bool atStart) {
    platform::Ref<GameStarter> self = this;
    while (true) {
        // Looked up anew on each pass, because the wait can last many frames and the proxy may
        // have gone by then.
        RpcRequester* requester = SystemProxy::IsExist() ? SystemProxy::Instance()->RpcRequester() : nullptr;
        if (!requester) {
            Debug::LogError("[GameStarter] no requester for the profile");
            co_return;
        }
        // The shared requester carries one request at a time: wait for it, then ask.
        if (!requester->IsCarryingRequest()) {
            const bool sent = requester->Request(
                kProfilePath, "GET", Json(), Json(),
                [self, atStart](const Json& answer) {
                    if (!self) return;
                    if (atStart) {
                        self->OnStartProfile(answer);
                        return;
                    }
                    // the balance refresh
                    if (IsSpinRunning() || !PlayerProxy::IsExist()) return;
                    // The spin test above runs when the answer arrives, not when it is requested,
                    // since a spin can begin in between. Such an answer is dropped.
                    if (const Json* data = GameStarterMember(answer, "data"); data && data->is_object())
                        PlayerProxy::Instance()->SetPlayerAssets(*data);
                },
                [](const ErrorInfo&) {});
            // Finished if the request was accepted or the requester is busy after the call;
            // otherwise the loop tries again on the next frame.
            if (sent || requester->IsCarryingRequest()) co_return;
        }
        co_await platform::NextFrame{};
    }
}

bool GameStarter::IsSpinRunning() {
    if (!GameProxy::IsExist()) return false;
    if (RandEngineProxy::IsExist()) return SceneCheck::CheckIsSlotSpinningState(true);
    // the older slot layer presents a spin while its result still has steps of either pass to run
    const SlotsResponse& response = GameProxy::Instance()->Response();
    // Default-constructed states count as idle, so a spin is running as soon as either pass
    // differs from its default.
    return response.State() != ProcessState{} || response.SecondState() != SecondProcessState{};
}

// ---- answers ----

void GameStarter::OnStartProfile(const Json& answer) {
    if (GameUserDataProxy::IsExist()) GameUserDataProxy::Instance()->SetGameUserData(answer);
    const bool freeOrBonusScene =
        RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() != SlotModule::SlotType::MainGame;
    // The full profile is applied outside a slot game, in a free or bonus scene, or when no spin
    // runs. During any other spin only the premium, rookie and blind-box parts are taken, the
    // rookie part only when RandEngineProxy exists.
    if (!GameProxy::IsExist() || freeOrBonusScene || !IsSpinRunning()) {
        SetPlayerData(answer);
    } else {
        SetPlayPremium(answer);
        if (RandEngineProxy::IsExist()) SetPlayNewbie(answer);
        // The blind-box event comes once for each profile.
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->SetBlindBox(answer);
    }
    // Comes after the player data is stored, so the game starts with it in place, and before the
    // alert is shown.
    GameStart();
    _checkAlert(answer);
}

void GameStarter::SetPlayerData(const Json& answer) {
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    if (const Json* rule = GameStarterMember(answer, "vipUpgradRule"); rule && rule->is_array()) {
        std::vector<int32_t> levels;
        // Read looks values up by key, so each element is wrapped in a small object. An unreadable
        // element becomes 0 instead of being skipped, which keeps the later levels at their
        // positions.
        for (const Json& v : *rule) levels.push_back(AnswerValue::Read<int32_t>(Json{{"v", v}}, "v").value_or(0));
        player->VipUpgradRule(std::move(levels));
    }
    player->SetMedalInfo(answer);
    player->SetTitleInfo(answer);
    const Json* data = GameStarterMember(answer, "data");
    player->SetPlayerData(data && data->is_object() ? *data : Json());
    player->SetPresentInfo(answer);
    player->SetStampInfo(answer);
    player->SetBlindBox(answer);
    // Three cases: a missing key leaves the held machine as it was, null clears it, and any other
    // value replaces it.
    if (const Json* hold = GameStarterMember(answer, "holdInfo")) {
        if (hold->is_null())
            player->ClearHoldMachine();
        else
            player->SetPlayerHoldData(*hold);
    }
    const Json* slot = GameStarterMember(answer, "playingSlotMac");
    // The fish game is used only when the slot entry is missing or null. If neither gives an
    // object, the player receives an empty value.
    if (!slot || slot->is_null()) slot = GameStarterMember(answer, "playingFishGame");
    player->SetPlayerSlotData(slot && slot->is_object() ? *slot : Json());
    if (const Json* rookie = GameStarterMember(answer, "rookieStatus"); rookie && !rookie->is_null()) {
        // The rookie data is stored before the newbie steps are initialised from the profile.
        player->SetPlayerRookieData(*rookie);
        if (NewbieManager::IsExist()) NewbieManager::Instance()->ProfileStepInit();
    }
}

void GameStarter::SetPlayPremium(const Json& answer) {
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->UpdatePremiumData(answer);
}

void GameStarter::SetPlayNewbie(const Json& answer) {
    // Unlike SetPlayerData, this stores the rookie data without calling ProfileStepInit, as it
    // runs during a spin.
    if (const Json* rookie = GameStarterMember(answer, "rookieStatus");
        rookie && !rookie->is_null() && PlayerProxy::IsExist())
        PlayerProxy::Instance()->SetPlayerRookieData(*rookie);
}

void GameStarter::_checkAlert(const Json& answer) {
    const Json* alert = GameStarterMember(answer, "alert");
    if (!alert || !alert->is_object() || !WindowManager::IsExist()) return;
    // Missing fields fall back to empty text and 0, so an alert object is shown even when
    // incomplete.
    const std::string message = AnswerValue::Read<std::string>(*alert, "message").value_or("");
    const std::string title = AnswerValue::Read<std::string>(*alert, "title").value_or("");
    const int32_t remaining = AnswerValue::Read<int32_t>(*alert, "remaining").value_or(0);
    WindowManager::Instance()->CDTimeAlert(message, remaining, title);
}
