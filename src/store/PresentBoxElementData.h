// The scene events of the present box's records (one present, the whole box); the records themselves
// are those of the profile's present list.
#pragma once

#include "foundation/core/Event.h"
#include "store/PresentBoxMainData.h"

class PresentBoxElementDataEvent : public Event<PresentBoxElementData> {};
class PresentBoxMainDataEvent : public Event<PresentBoxMainData> {};
