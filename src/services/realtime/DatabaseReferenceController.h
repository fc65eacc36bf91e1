// DatabaseReferenceController: relays the database-ready reference to listeners that live under another
// object of the scene.
#pragma once

#include "platform/core/Component.h"
#include "services/realtime/DatabaseReferenceEvent.h"

class DatabaseReferenceController : public platform::Component {
  public:
    DatabaseReferenceEvent _OnDatabaseReferenceEvent;

    // Keeps the reference and raises the event with it.
    void Initialize(const platform::services::DatabaseReference& reference) {
        _reference = reference;
        _OnDatabaseReferenceEvent.Invoke(_reference);
    }
    const platform::services::DatabaseReference& DatabaseReference() const { return _reference; }

  private:
    platform::services::DatabaseReference _reference;
};
