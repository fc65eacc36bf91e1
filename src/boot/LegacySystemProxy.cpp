/*
 * Loads the record when the singleton wakes and saves it under another key when it is destroyed.
 */
#include "boot/LegacySystemProxy.h"

#include "foundation/core/PlayerPrefsUtility.h"

void LegacySystemProxy::Awake() {
    MonoSingleton::Awake();
    PlayerPrefsUtility::LoadDataOverwrite(_Service, "Service");
}

void LegacySystemProxy::OnDestroy() {
    PlayerPrefsUtility::SaveData(_Service, "LegacyService");
    MonoSingleton::OnDestroy();
}
