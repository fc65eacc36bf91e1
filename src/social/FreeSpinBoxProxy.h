// The free-spin box lives in social/mail/; this header keeps the older include path working for the code
// that still names it.
#pragma once

#include "social/mail/FreeSpinBoxProxy.h"
