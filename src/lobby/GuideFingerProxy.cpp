#include "lobby/GuideFingerProxy.h"

#include "foundation/core/PlayerPrefsUtility.h"

namespace {

GuideFingerData GuideFingerStored() {
    return PlayerPrefsUtility::LoadData<GuideFingerData>(GuideFingerProxy::kRecordName).value_or(GuideFingerData{});
}

}  // namespace

bool GuideFingerProxy::NeedToCallPackCheck() {
    return GuideFingerStored().NeedToCallPackCheck;
}

void GuideFingerProxy::NeedToCallPackCheck(bool value) {
    GuideFingerData data = GuideFingerStored();
    data.NeedToCallPackCheck = value;
    PlayerPrefsUtility::SaveData(data, kRecordName);
}

bool GuideFingerProxy::GoFromBoot() {
    return GuideFingerStored().GoFromBoot;
}

void GuideFingerProxy::GoFromBoot(bool value) {
    GuideFingerData data = GuideFingerStored();
    data.GoFromBoot = value;
    PlayerPrefsUtility::SaveData(data, kRecordName);
}
