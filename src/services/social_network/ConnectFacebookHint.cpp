#include "services/social_network/ConnectFacebookHint.h"

#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"

void ConnectFacebookHint::Awake() {
    PanelProxy::Awake();
    _LoadData();
}

void ConnectFacebookHint::OnDestroy() {
    _SaveData();
    PanelProxy::OnDestroy();
}

void ConnectFacebookHint::OnApplicationPause(bool paused) {
    if (paused) _SaveData();
}

void ConnectFacebookHint::_LoadData() {
    _data = ConnectFacebookData{};
    PlayerPrefsUtility::LoadDataOverwrite(_data, kDataName);
}

void ConnectFacebookHint::_SaveData() {
    PlayerPrefsUtility::SaveData(_data, kDataName);
}

bool ConnectFacebookHint::IsConnected() {
    return PlayerProxy::IsExist() && PlayerProxy::Instance()->class1() != 0;
}

void ConnectFacebookHint::Queue(int32_t index) {
    openIndex = index;
    PanelStatus(::PanelStatus::Open);
    EnqueueToPanelOrderManager();
}

bool ConnectFacebookHint::isTimeStampMatchShow(int64_t old, double limit) {
    // both ends in UTC: the local hours of a zone change or daylight saving would move the silence
    const double hours = static_cast<double>(UTC::GetUtcTimeStamp() - old) / 3600.0;
    return hours >= limit;
}

void ConnectFacebookHint::ShowLobbyFacebookHint() {
    if (isBootToLobbyHint())
        ShowBootToLobbyHint();
    else
        ShowTooMuchHint();
}

void ConnectFacebookHint::ShowBuyKelvoHint() {
    if (IsConnected() || !_isBuyKelvoHint) return;
    _isBuyKelvoHint = false;
    Queue(0);
}

void ConnectFacebookHint::ShowBootToLobbyHint() {
    const bool pending = isBootToLobbyHint();
    isBootToLobbyHint(false);
    if (IsConnected() || !pending) return;
    if (!PlayerPressDontHintBootToLobby() || isTimeStampMatchShow(BootToLobbyHintTimeStamp(), BootToLobbyHintHoursLimit)) {
        Queue(1);
        PlayerPressDontHintBootToLobby(false);
    }
}

void ConnectFacebookHint::ShowNotEnoughChipHint() {
    if (IsConnected()) return;
    Queue(2);
}

void ConnectFacebookHint::ShowTooMuchHint() {
    if (IsConnected() || !PlayerProxy::IsExist()) return;
    if (PlayerProxy::Instance()->PlayerScoreCredit() < ChipLimit) return;
    if (!PlayerPressDontHintTooMuch() || isTimeStampMatchShow(TooMuchHintTimeStamp(), TooMuchHintHoursLimit)) {
        Queue(3);
        PlayerPressDontHintTooMuch(false);
    }
}

void ConnectFacebookHint::OpenFaceBookHintIndex() {
    platform::Ref<platform::SceneObject> views[] = {BuyKelvoHint, BootToLobbyHint, NotEnoughChipHint, TooMuchHint};
    if (openIndex < 0 || openIndex > 3) {
        Debug::LogError("OpenFaceBookHintIndex裡的openIndex非法！");
        openIndex = -1;
        return;
    }
    if (views[openIndex]) views[openIndex]->SetActive(true);
    openIndex = -1;
}

void ConnectFacebookHint::CloseAllFacebookHint() {
    for (auto* view : {BuyKelvoHint.get(), BootToLobbyHint.get(), NotEnoughChipHint.get(), TooMuchHint.get()})
        if (view) view->SetActive(false);
    const int64_t now = UTC::GetUtcTimeStamp();
    if (PlayerPressDontHintBootToLobby()) BootToLobbyHintTimeStamp(now);
    if (PlayerPressDontHintTooMuch()) TooMuchHintTimeStamp(now);
    PanelStatus(::PanelStatus::Close);
    _OnClosePanel.Invoke();
}

void ConnectFacebookHint::ClickFacebookLogin() {
    PlayerPressDontHintBootToLobby(false);
    PlayerPressDontHintTooMuch(false);
    FacebookLogin.Invoke();
}
