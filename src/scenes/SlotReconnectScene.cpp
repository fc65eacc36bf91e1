/*
 * Builds the services a slot scene needs to enter and leave a machine and joins them by event
 * listeners, so almost nothing runs while building. Control starts at the starter's start event:
 * in online play it sends the game entry, whose answer goes both to the reconnect service and to
 * the gate that holds the spin button. The reconnect service then hands a window to the machine.
 * Spin answers and chain ends drive the platform data, and a tap on the exit button drives the two
 * exit services. Scene parts that are null lose their wiring, while the services themselves are
 * built regardless.
 */
#include "scenes/SlotReconnectScene.h"

#include "boot/GameStarter.h"
#include "content/GameExitRpc.h"
#include "content/ShortCuter.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/RpcRequesterPrefab.h"
#include "slot/core/GameEntryProxy.h"
#include "slot/core/MachineExit.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/hud/LevelUpEffect.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"

namespace scenes {

namespace {

// A service on a requester of its own.
template <class T>
T* SlotReconnectService(const char* name) {
    // The requester has to be built on the object before GetComponent looks it up, or the service
    // would be left without one. Each call makes a new object, so no two services share a
    // requester.
    platform::SceneObject* object = platform::SceneObject::Create(name);
    BuildRpcRequester(*object);
    T* service = object->AddComponent<T>();
    service->_RpcRequester = object->GetComponent<RpcRequester>();
    return service;
}

// An empty scene name, or no ShortCuter in existence, makes this a silent no-op: the player stays
// in the current scene.
void SlotReconnectGoTo(const std::string& scene) {
    if (!scene.empty() && ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(scene);
}

void SlotReconnectRestart() {
    if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis("/");
}

// How long the spin button waits for the game entry's answer at most.
constexpr double kSlotReconnectEntryWaitSeconds = 10.0;

// Holds the spin button back until the scene's game entry has answered: its last roll is the seat's
// spin before this scene's, which a spin of the scene must not overtake. A scene started without a
// logged-in player (no game entry) and a button that a title keeps hidden are left alone.
class SlotReconnectSpinGate : public platform::Component {
  public:
    platform::Ref<GameStarter> starter;
    platform::Ref<platform::SceneObject> spin;
    // Set by the listener on the entry's answer and read by the waiting routine. It never goes
    // back to false, so the gate opens once per scene.
    bool answered = false;

  protected:
    // The button's active state is read before it is hidden. A button that was already inactive
    // starts no routine, so nothing here will show it later.
    void Start() override {
        if (!starter || starter->_GamePlayType != GamePlayType::Online || !spin || !spin->activeSelf()) return;
        spin->SetActive(false);
        StartCoroutine(Open());
    }

  private:
    platform::Routine Open() {
        // The deadline is a fixed point in real time: a wait begun at 12.0 seconds ends by itself
        // once the clock is past 22.0.
        const double until = platform::Time::realtimeSinceStartup() + kSlotReconnectEntryWaitSeconds;
        // Either condition ends the wait, so an entry that never answers delays the button but
        // cannot keep it away for good. An answer that came before the first check ends it too.
        co_await platform::WaitUntil{
            [this, until] { return answered || platform::Time::realtimeSinceStartup() > until; }};
        // Checked again because the button may have gone during the wait.
        if (spin) spin->SetActive(true);
    }
};

// The level-up panel: the level reached and the reward's gold; a tap closes it.
platform::SceneObject* BuildSlotLevelUpPanel(platform::SceneObject& canvas) {
    platform::SceneObject* panel = canvas.CreateChild(kSlotLevelUpEffect);
    platform::EnsureRectTransform(*panel)->setSizeDelta({520, 160});
    auto* close = panel->AddComponent<platform::Button>();
    close->setTargetGraphic(panel->AddComponent<platform::Image>());
    auto* effect = panel->AddComponent<LevelUpEffect>();
    close->onClick().AddListener([e = platform::Ref<LevelUpEffect>(effect)] {
        if (e) e->OK();
    });
    platform::SceneObject* levelObject = panel->CreateChild("Level");
    platform::EnsureRectTransform(*levelObject)->setSizeDelta({500, 60});
    auto* level = levelObject->AddComponent<platform::Text>();
    effect->_OnLevel.AddPersistentListener(level, [](platform::Text& t, int32_t lv) {
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "Level {0}", lv));
    });
    platform::SceneObject* goldObject = panel->CreateChild("Gold");
    platform::EnsureRectTransform(*goldObject)->setSizeDelta({500, 60});
    platform::EnsureRectTransform(*goldObject)->setAnchoredPosition({0, -50});
    auto* gold = goldObject->AddComponent<platform::Text>();
    // Only a negative amount blanks the text: -1 gives an empty line, 0 still gives "+0", and 1500
    // gives "+1,500".
    effect->_OnGold.AddPersistentListener(gold, [](platform::Text& t, int64_t v) {
        // a reward without gold shows no amount
        t.setText(v < 0 ? std::string() : platform::Format(platform::CultureInfo::InvariantCulture(), "+{0:N0}", v));
    });
    panel->SetActive(false);
    return panel;
}

}  // namespace

// The returned pointers are set whatever parts are given, so a caller can bind to them without a
// null check.
SlotReconnect BuildSlotReconnect(const SlotReconnectParts& parts) {
    SlotReconnect out;
    ServerPlatformBackend* platformData = parts.platformData;

    // ---- the game entry and the last spin ----
    auto* entry = SlotReconnectService<GameEntryProxy>("GameEntryProxy");
    auto* reconnect = platform::SceneObject::Create("ReconnectProxy")->AddComponent<ReconnectProxy>();
    reconnect->_ServerPlatformBackend = platformData;
    reconnect->_MainGameSlotModule_SymbolRankParameter = parts.mainSymbolRanks;
    reconnect->_MainGameSlotModule_SlotsMachineParameter = parts.mainMachine;
    // once the profile is there; a scene started without a logged-in player (no profile asked) has no
    // machine to announce
    if (parts.starter) {
        platform::Ref<GameStarter> starter = parts.starter;
        // The play type is read when the start event fires, not while building, so a value set in
        // between counts.
        parts.starter->_OnStart.AddPersistentListener(entry, [starter](GameEntryProxy& e) {
            if (starter && starter->_GamePlayType == GamePlayType::Online) e.GameEntry();
        });
    }
    entry->_OnGameEntry.AddPersistentListener(reconnect, &ReconnectProxy::GameLastSpin);
    if (parts.starter && parts.spinButton) {
        // Both fields must be filled before the gate's Start runs; with either one empty it would
        // leave the button showing and a spin could overtake the entry.
        auto* gate = entry->sceneObject()->AddComponent<SlotReconnectSpinGate>();
        gate->starter = parts.starter;
        gate->spin = parts.spinButton;
        // The answer's content is ignored here: its arrival alone opens the gate.
        entry->_OnGameEntry.AddPersistentListener(
            gate, [](SlotReconnectSpinGate& g, const platform::Json&) { g.answered = true; });
    }
    if (parts.machine)
        reconnect->_WindowSymbolInitial.AddPersistentListener(
            parts.machine,
            [](SlotsMachine& m, const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& window) {
                // With an empty window the machine keeps the symbols it already shows.
                if (!window.empty()) m.SlotModule_Initialize(window);
            });

    // ---- the platform data's steps ----
    if (platformData) {
        // Without a canvas the field is set to null, so the platform data has no panel to show.
        platformData->_LevelUpEffecObject = parts.canvas ? BuildSlotLevelUpPanel(*parts.canvas) : nullptr;
        if (parts.machine)
            parts.machine->_SlotModule_OnSpin.AddPersistentListener(
                platformData, [](ServerPlatformBackend& p, const auto&) { p.GetJackpotWinScore(); });
        if (parts.chainEnd)
            parts.chainEnd->OnResponse.AddPersistentListener(
                platformData,
                [](ServerPlatformBackend& p, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                    // These steps run in this order at each chain end, and only the data record
                    // takes the spin's response.
                    p.SetPlayerValue();
                    p.SetGameDataRecord(r);
                    p.TicketTimeGet();
                    p.GetJpDiamonds();
                    p.SendMarqueeSend();
                    p.SendRealTimeSend();
                    p.SendRealTimeFeatureGameSend();
                });
    }

    // ---- leaving the machine ----
    auto* exit = SlotReconnectService<MachineExit>("MachineExit");
    auto* gameExit = SlotReconnectService<GameExitRpc>("GameExitRpc");
    // The lobby is loaded from this event and not from the tap itself, so the scene stays until
    // the exit service raises it.
    exit->_ExitToLobby.AddPersistentListener(exit, [](MachineExit&) { SlotReconnectGoTo("lobby"); });
    // Being sent to boot and being kicked to boot end the same way, in a restart through the
    // caller proxy.
    for (Event<>* event : {&exit->_ExitToBoot, &exit->_ExitKickToBoot})
        event->AddPersistentListener(exit, [](MachineExit&) { SlotReconnectRestart(); });
    if (parts.exitButton) {
        // An exit object without a button component gets no listener, and the rest of the wiring
        // still stands.
        if (auto* button = parts.exitButton->GetComponent<platform::Button>()) {
            platform::Ref<GameExitRpc> tell = gameExit;
            platform::Ref<MachineExit> leave = exit;
            button->onClick().AddListener([tell, leave] {
                // The leave notice is sent ahead of the exit request, and its result is not looked
                // at: the exit goes on whatever comes of it. Each service has its own requester,
                // so the two calls do not compete for one.
                if (tell) tell->GameExitRequest();
                if (leave) leave->ExitMachineToLobby();
            });
        }
    }
    out.entry = entry;
    out.reconnect = reconnect;
    out.exit = exit;
    return out;
}

}  // namespace scenes
