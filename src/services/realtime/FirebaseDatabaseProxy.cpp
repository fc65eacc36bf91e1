/*
 * Builds the root reference from the current end point and hands it to the database-ready
 * listeners, which are dropped when a scene unloads or the survivor is destroyed.
 */
#include "services/realtime/FirebaseDatabaseProxy.h"

#include "foundation/state/SharedInformationProxy.h"
#include "platform/core/SceneObject.h"

platform::services::DatabaseReference FirebaseDatabaseProxy::DatabaseReference() const {
    std::string endPoint =
        SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance()->RealtimeDbEndPoint() : std::string();
    return platform::services::RealtimeDatabase::Current().GetReference(endPoint);
}

void FirebaseDatabaseProxy::Initialize() {
    _OnDatabaseInitEvent.Invoke(DatabaseReference());
}

void FirebaseDatabaseProxy::DestroyInstanceObject() {
    if (!IsExist()) return;
    FirebaseDatabaseProxy* survivor = Instance();
    survivor->RemoveAllInvoke();
    platform::Object::Destroy(survivor->sceneObject());
}

void FirebaseDatabaseProxy::SceneUnloaded(platform::Scene&) {
    // Only the survivor clears its listeners here; the call on another copy changes nothing.
    if (Instance() == this) RemoveAllInvoke();
}
