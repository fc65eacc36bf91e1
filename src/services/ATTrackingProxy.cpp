/*
 * Loads and stores the consent record through PlayerPrefsUtility; with nothing stored, the default
 * stands and the step is still to be shown.
 */
#include "services/ATTrackingProxy.h"

#include "foundation/core/PlayerPrefsUtility.h"

platform::Routine ATTrackingProxy::CheckATTStatus() {
    co_return;
}

void ATTrackingProxy::_LoadData() {
    if (auto stored = PlayerPrefsUtility::LoadData<ATTrackingData>(kRecordName)) _ATTrackingData = *stored;
}

void ATTrackingProxy::_SaveData() const {
    PlayerPrefsUtility::SaveData(_ATTrackingData, kRecordName);
}
