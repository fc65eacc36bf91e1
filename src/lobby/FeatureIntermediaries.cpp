#include "lobby/FeatureIntermediaries.h"

#include "lobby/MeLightProxy.h"
#include "lobby/RoomCheckProxy.h"
#include "platform/core/SceneObject.h"
#include "social/chat/ChatRoomProxy.h"
#include "social/profile/OtherProfileInfoRequest.h"
#include "store/MainStoreUI.h"
#include "store/SimpleStoreDownloadProxy.h"

void IntermediaryAssemble::OpenOtherPlayerInfo(const std::string& uid) {
    if (OtherProfileInfoRequest::IsExist()) OtherProfileInfoRequest::Instance()->GetOtherUserData(uid);
}

void IntermediaryAssemble::SendGiftAskInChat(const std::string& chatRoomMsg) {
    if (ChatRoomProxy::IsExist()) ChatRoomProxy::Instance()->SendGiftAskInChat(chatRoomMsg);
}

void IntermediaryAssemble::OpenPremiumSaleStore() {
    // a window never opened yet has not woken, so it is found among the inactive objects too
    MainStoreUI* found =
        MainStoreUI::IsExist() ? MainStoreUI::Instance() : platform::Object::FindObjectOfType<MainStoreUI>(true);
    if (!found) return;
    MainStoreUI& store = *found;
    platform::SceneObject* window = store.sceneObject();
    if (window->activeSelf()) {
        store.OpenPremiumSaleStore();
        return;
    }
    // the open store stands above the rest of the lobby, as its own button raises it; the deposit tab
    // it opens on gives way to the premium sale
    window->transform()->SetAsLastSibling();
    window->SetActive(true);
    store.OpenMainStoreUI();
    store.CurrentState(eStoreUIState::PremiumSale);
}

void IntermediaryAssemble::OpenSimpleStore(const std::string& type) {
    if (SimpleStoreDownloadProxy::IsExist()) SimpleStoreDownloadProxy::Instance()->OpenSimpleStore(type);
}

void IntermediaryAssemble::CloseMeLightProxyLight(const std::string& tag) {
    if (MeLightProxy::IsExist()) MeLightProxy::Instance()->closeLight(tag);
}

void IntermediaryAssemble::RoomCheckSpecifyMachine(const std::string& info) {
    if (RoomCheckProxy::IsExist()) RoomCheckProxy::Instance()->SpecifyMachine(info);
}

void IntermediaryAssemble::RoomCheckSpecifyFishMachine(const std::string& info) {
    if (RoomCheckProxy::IsExist()) RoomCheckProxy::Instance()->SpecifyFishMachine(info);
}

void MeLightIntermediary::CloseLight(const std::string& key) {
    if (MeLightProxy::IsExist()) MeLightProxy::Instance()->closeLight(key);
}
