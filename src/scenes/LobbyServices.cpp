#include "scenes/LobbyServices.h"

#include "events/rewards/timed/LuckyCoinTimer.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/widgets/BackGroundMusicController.h"
#include "lobby/NoticeProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequester.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "scenes/MechActivityScene.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"
#include "services/push/FirebaseCloudMessageProxy.h"
#include "services/push/LocalPushProxy.h"
#include "services/realtime/ActionAllDataBaseProxy.h"
#include "services/realtime/FirebaseDatabaseProxy.h"
#include "services/social_network/FacebookProxy.h"
#include "social/mail/FreeSpinBoxProxy.h"
#include "social/mail/FreeSpinBoxRequest.h"
#include "social/mail/MailPanels.h"
#include "social/mail/MailProxy.h"
#include "social/mail/MailRequest.h"

namespace scenes {

namespace {

// Raises the scene's database-ready event once the scene's listeners exist.
// At scene start: the database-ready event, once the scene's listeners exist.
class LobbyServicesStarter : public platform::Component {
  public:
    platform::Ref<FirebaseDatabaseProxy> _proxy;

  protected:
    void Start() override {
        if (_proxy) _proxy->Initialize();
    }
};

platform::SceneObject* LobbyChild(platform::SceneObject& root, const char* name) {
    return root.CreateChild(name);
}

constexpr float kLobbyServicesMusicSeconds = 120.0f;

// One of the lobby's music players: a looping clip on its mixer group, sounding from the start when it has
// a clip.
platform::AudioSource* LobbyMusicPlayer(BackGroundMusicController& controller, const char* name,
                                        const std::string& clip, const char* group) {
    auto* source = controller.sceneObject()->CreateChild(name)->AddComponent<platform::AudioSource>();
    source->setLoop(true);
    if (!clip.empty()) {
        source->setClip(platform::AudioClip::Create(clip, kLobbyServicesMusicSeconds));
        source->setPlayOnAwake(true);
    }
    controller.RecombineAudioMixer(source, group);
    return source;
}

// The lobby's background music and, when the gate names a festival, its theme. A window with its own look
// and sound pauses them (CloseMusic, CloseFestival); its closing asks for the player's switches on the mixer
// again (SetAudioMixer), and the paused music plays on.
void BuildLobbyMusic(platform::SceneObject& root) {
    auto* controller = LobbyChild(root, "BackGroundMusicController")->AddComponent<BackGroundMusicController>();
    const std::string festivalName =
        SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance()->Festival() : "";
    platform::AudioSource* music = LobbyMusicPlayer(*controller, "LobbyMusic", "BGM_Lobby", "Music");
    platform::AudioSource* festival = LobbyMusicPlayer(
        *controller, "FestivalMusic", festivalName.empty() ? "" : "BGM_Festival_" + festivalName, "Festival");
    auto play = [](platform::AudioSource& s) {
        if (!s.isPlaying()) s.Play();
    };
    controller->_OnOpenMusicEvent.AddPersistentListener(music, play);
    controller->_OnOpenFestivalEvent.AddPersistentListener(festival, play);
    controller->_OnCloseMusicEvent.AddPersistentListener(music, &platform::AudioSource::Pause);
    controller->_OnCloseFestivalEvent.AddPersistentListener(festival, &platform::AudioSource::Pause);
    controller->_OnSetAudioMixerEvent.AddPersistentListener(controller, [](BackGroundMusicController&) {
        if (SharedInformationProxy::IsExist()) SharedInformationProxy::Instance()->SetAudioMixer();
    });
    controller->_OnSetAudioMixerEvent.AddPersistentListener(music, &platform::AudioSource::UnPause);
    controller->_OnSetAudioMixerEvent.AddPersistentListener(festival, &platform::AudioSource::UnPause);
}

}  // namespace

void BuildLobbyServices(platform::SceneObject& root) {
    BuildLobbyMusic(root);

    // The database connection survives scene loads; the dispatcher lives with this scene.
    auto* database = platform::SceneObject::Create("FirebaseDatabaseProxy")->AddComponent<FirebaseDatabaseProxy>();
    auto* actions = LobbyChild(root, "ActionAllDataBaseProxy")->AddComponent<ActionAllDataBaseProxy>();
    database->_OnDatabaseInitEvent.AddPersistentListener(actions, &ActionAllDataBaseProxy::Initialize);
    auto* starter = LobbyChild(root, "LobbyServicesStarter")->AddComponent<LobbyServicesStarter>();
    starter->_proxy = database;

    LobbyChild(root, "FirebaseCloudMessageProxy")->AddComponent<FirebaseCloudMessageProxy>();
    auto* reminders = LobbyChild(root, "LocalPushProxy")->AddComponent<LocalPushProxy>();
    reminders->_parameter = SceneParameter<PushMessageParameter>("PushMessageParameter");
    // A pause asks for the reminder of the next free coin.
    auto* coins = LobbyChild(root, "LuckyCoinTimer")->AddComponent<LuckyCoinTimer>();
    coins->_OnPush.AddPersistentListener(reminders, &LocalPushProxy::Push);
    LobbyChild(root, "FacebookProxy")->AddComponent<FacebookProxy>();

    // The machine-group activity hub: the pushed activity starts reach the game list through it.
    BuildMechActivityProxy();

    // The notices of the pushes queue in the lobby's notice service.
    auto* notices = LobbyChild(root, "NoticeProxy")->AddComponent<NoticeProxy>();
    actions->_OnMarqueeDataEvent.AddPersistentListener(notices, &NoticeProxy::pushNotice);

    // The purchase pipeline (MoneyFlow), which pushed purchases reach, is placed with the store's objects.

    // The free-spin box: its book badge after each list.
    platform::SceneObject* boxObject = LobbyChild(root, "FreeSpinBoxProxy");
    BuildRpcRequester(*boxObject);
    auto* box = boxObject->AddComponent<FreeSpinBoxProxy>();
    auto* boxRequest = boxObject->AddComponent<FreeSpinBoxRequest>();
    boxRequest->_RpcRequester = boxObject->GetComponent<RpcRequester>();
    boxRequest->_OnInitEnd.AddPersistentListener(box, &FreeSpinBoxProxy::CheckBookShow);

    // The mail box: a pushed new mail fetches the list again; the list is ordered and drawn; reads and the
    // collect-all loop go through the requests.
    platform::SceneObject* mailObject = LobbyChild(root, "MailProxy");
    BuildRpcRequester(*mailObject);
    // A mail's opening marks it read on the server while the player may already tap its collect: the
    // requests go out side by side (their answers are matched by id), so that none is dropped.
    if (auto* web = mailObject->GetComponent<WebRequester>()) web->Sendcontinuously = true;
    auto* mail = mailObject->AddComponent<MailProxy>();
    mailObject->AddComponent<MailPanel>();
    auto* mailRequest = mailObject->AddComponent<MailRequest>();
    mailRequest->_RpcRequester = mailObject->GetComponent<RpcRequester>();
    actions->_OnBoxNoticeEvent.AddPersistentListener(mailRequest, &MailRequest::GetMailListRequest);
    actions->_OnCollectBoxNoticeEvent.AddPersistentListener(mailRequest, &MailRequest::GetMailListRequest);
    mailRequest->_OnEnd.AddPersistentListener(mail, &MailProxy::ReOrderMailList);
    mailRequest->_OnEnd.AddPersistentListener(mail, &MailProxy::ReloadItmes, true);
    mail->_OnSendRead.AddPersistentListener(mailRequest, &MailRequest::MailViewRequest);
    mail->_OnMailContinueCollect.AddPersistentListener(mailRequest, &MailRequest::MailCollectRequest);
    mailRequest->_OnReceiveCollect.AddPersistentListener(mail, &MailProxy::UpdateButtonTypeToDelete);
    mailRequest->_OnReceiveCollect.AddPersistentListener(
        mail, [](MailProxy& proxy, const std::string&) { proxy.CheckContinueCollectMail(); });
    mailRequest->_OnMailReceiveError.AddPersistentListener(mail, &MailProxy::CheckContinueCollectMail);
    mailRequest->_OnReceiveDeleteMail.AddPersistentListener(mail, &MailProxy::UpdateMailRemoveData);
    mailRequest->_OnReceiveDeleteAllMail.AddPersistentListener(mail, &MailProxy::ClearMailListData);
}

}  // namespace scenes
