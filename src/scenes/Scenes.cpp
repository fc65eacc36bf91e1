/*
 * Gathers the registrations of the client's scenes, prefabs, effect states and picture tables into
 * one call. Each module supplies its own Register function, and this code only runs them one after
 * another. Registering a scene stores its builder under a name, and the builder runs when that
 * name is loaded: "Boot" is stored with BuildBoot, which makes its objects during the load. So the
 * call has to come before the first scene load or prefab lookup.
 */
#include "scenes/Scenes.h"

#include "classic_slot/titles/ClassicTitleScenes.h"
#include "foundation/assets/SpriteParameter.h"
#include "foundation/effects/EffectState.h"
#include "scenes/BoardEventScenes.h"
#include "scenes/DialogTemplates.h"
#include "scenes/ExitRoomScene.h"
#include "scenes/FishTableScene.h"
#include "scenes/LobbyWheelsScene.h"
#include "scenes/MachineActivityScenes.h"
#include "scenes/MachineHallScene.h"
#include "scenes/NotificationTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SampleMainGameScene.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/StateServices.h"
#include "scenes/CommunityChatScene.h"
#include "scenes/LobbyWindowsScene.h"
#include "titles/big_reels/vudozivezovu/VudoziVezovuScenes.h"
#include "scenes/TicketGameScenes.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUScenes.h"
#include "titles/choice_rows/dragon_jackpot/RideruZezedovScene.h"
#include "titles/choice_rows/prize_row/PrizeRowScenes.h"
#include "titles/choice_rows/ruziz/RuZizScene.h"
#include "titles/choice_rows/vadovadizi/VadovAdiziScenes.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezoviScenes.h"
#include "titles/elimination/RevizUre/RevizUreScene.h"
#include "titles/elimination/ZODevaz/ZODevazScene.h"
#include "scenes/LobbyTickers.h"
#include "titles/big_reels/WildFireScenes.h"
#include "titles/big_reels/PigGoldScenes.h"
#include "titles/big_reels/DoorComboScenes.h"
#include "titles/big_reels/TrainRowsScenes.h"
#include "titles/hold_spin/DadirOruvedScene.h"
#include "titles/keno/KenoScene.h"
#include "titles/glix/GlixScene.h"
#include "titles/small/SmallTitleScenes.h"
#include "titles/hold_spin/HoldSpinScenes.h"
#include "titles/lamp_ring/LampRingScenes.h"
#include "titles/pick_wheel/PickWheelScenes.h"
#include "titles/pick_wheel/WildLineScenes.h"
#include "titles/choice_rows/didedoridud/DidedoRidudScenes.h"
#include "titles/pick_wheel/KeeperMirrorScenes.h"
#include "titles/pick_wheel/WolfBeanScenes.h"

namespace scenes {

// The list is flat and unconditional, and no call hands a result to the next. A new title needs
// its header included above and its call added here, or this function leaves its names unknown to
// the registries.
void RegisterAll() {
    // The state behaviours that the animator controllers of the scenes and prefabs name.
    RegisterEffectStateBehaviours();
    // The per-language picture tables that the scenes load by address.
    SpriteParameter::RegisterAssetKind();
    // RegisterStartScenes below makes this call and the next one again, so one pass runs both
    // twice. Both have to stay repeatable while that is so.
    RegisterDialogTemplates();
    RegisterRpcRequesters();
    RegisterStateServices();
    RegisterExitRoomScene();
    RegisterNotificationTemplates();
    // Also registers the reward display templates and the language scenes, which have no call of
    // their own here. "Lobby" is stored before the lobby window, chat and store templates further
    // down; that works because BuildLobby runs only when the scene is loaded, after this whole
    // list is done.
    RegisterStartScenes();
    RegisterLuckyWheelScene();
    RegisterTicketGameScenes();
    RegisterSampleMainGameScene();
    RegisterMachineHallScenes();
    RegisterMachineActivityScenes();
    dragon_jackpot::RegisterRideruZezedovScenes();
    ruziz::RegisterRuZizScenes();
    vadovadizi::RegisterVadovAdiziScenes();
    zodevaz::RegisterZODevazScenes();
    revizure::RegisterRevizUreScenes();
    RegisterFishTableScene();
    RegisterHoldSpinScenes();
    RegisterPickWheelScenes();
    RegisterWolfBeanScenes();
    RegisterKeeperMirrorScenes();
    RegisterDEDIDAZUScenes();
    RegisterVazoZezoZezoviScenes();
    titles::RegisterLampRingScenes();
    titles::RegisterVudoziVezovuScenes();
    RegisterPrizeRowScenes();
    classic_titles::RegisterClassicTitleScenes();
    RegisterDadirOruvedScene();
    big_reels::RegisterWildFireScenes();
    RegisterWildLineScenes();
    RegisterDidedoRidudScenes();
    keno::RegisterKenoScenes();
    glix::RegisterGlixScenes();
    small_titles::RegisterSmallTitleScenes();
    big_reels::RegisterPigGoldScenes();
    big_reels::RegisterDoorComboScenes();
    big_reels::RegisterTrainRowsScenes();
    // the lobby windows' templates: chat rows, channel buttons, ranking rows, the windows themselves
    RegisterLobbyWindowTemplates();
    // the community chats' templates: chat-list and interaction rows, emoji buttons
    RegisterCommunityChatTemplates();
    RegisterBoardEventScenes();
    // the simple store's pages, the prefab of its bundle
    RegisterSimpleStorePages();
}

}  // namespace scenes
