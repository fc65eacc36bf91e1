// DatabaseReferenceEvent: the typed event that carries one realtime-database reference; the database-ready
// event of the scenes. The survivor database proxy hands it over to the copies of later scenes.
#pragma once

#include <type_traits>

#include "foundation/core/EventFields.h"
#include "platform/services/RealtimeDatabase.h"

class DatabaseReferenceEvent : public Event<platform::services::DatabaseReference> {};
template <>
struct IsHandOverEvent<DatabaseReferenceEvent> : std::true_type {};
