/*
 * Loads the record after the base singleton's own setup and saves it before the base singleton's
 * teardown.
 */
#include "slot/core/ReserveDataProxy.h"

#include "foundation/core/PlayerPrefsUtility.h"

void ReserveDataProxy::Awake() {
    MonoSingleton::Awake();
    PlayerPrefsUtility::LoadDataOverwrite(_ReserveData, kRecordName);
}

void ReserveDataProxy::OnDestroy() {
    PlayerPrefsUtility::SaveData(_ReserveData, kRecordName);
    MonoSingleton::OnDestroy();
}
