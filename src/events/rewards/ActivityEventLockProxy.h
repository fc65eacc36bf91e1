// The activity lock list at its former place; it lives with the timed lobby events.
#pragma once

#include "events/rewards/timed/ActivityEventLockProxy.h"
