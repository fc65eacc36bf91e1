// FirebaseDatabaseProxy: the connection to the realtime database that the servers push through. The first
// copy placed in a scene survives scene loads; a later scene's copy carries that scene's listeners of the
// database-ready event, which the survivor forwards to it until the scene is unloaded.
//
// A scene raises the database-ready event through Initialize() once its listeners exist; each listener
// then subscribes its topics below the root reference it is given.
#pragma once

#include <vector>

#include "foundation/core/MonoSingletonDontDestroy.h"
#include "services/realtime/DatabaseReferenceEvent.h"

class FirebaseDatabaseProxy : public MonoSingletonDontDestroy<FirebaseDatabaseProxy> {
  public:
    DatabaseReferenceEvent _OnDatabaseInitEvent;  // the database-ready event

    static std::vector<EventField<FirebaseDatabaseProxy>> EventFields() {
        return {MakeEventField("_OnDatabaseInitEvent", &FirebaseDatabaseProxy::_OnDatabaseInitEvent)};
    }

    // The root of the database at the end point of the gate document; asked anew at each read.
    platform::services::DatabaseReference DatabaseReference() const;

    // Raises the database-ready event with the current root reference.
    void Initialize();
    // Drops the survivor's listeners and destroys its scene object (log-out and the restart path).
    static void DestroyInstanceObject();

  protected:
    // No listener of an unloaded scene is kept.
    void SceneUnloaded(platform::Scene& scene) override;
};
