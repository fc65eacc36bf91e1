// PayTableProducer: the pay-result builder of a slot scene. It is the scene's bet table as well, so the
// machine and the symbols find the bets through PayTable.
#pragma once

#include "slot/core/PayTable.h"

class PayTableProducer : public PayTable {};
