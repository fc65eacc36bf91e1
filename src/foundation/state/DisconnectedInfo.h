// DisconnectedInfo: marks a spin interrupted by a disconnect; it carries nothing. The dialog window raises
// its spin-saving event with a fresh one when a disconnect dialog opens during a slot spin or wheel roll.
#pragma once

#include "foundation/core/Event.h"

class DisconnectedInfo {};

class DisconnectedInfoEvent : public Event<DisconnectedInfo> {};
