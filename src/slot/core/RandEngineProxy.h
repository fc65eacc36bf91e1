// RandEngineProxy: the engine-data service of the slot scenes that run the slot module's engine. Its
// presence tells those scenes from the machines of the older slot layer.
#pragma once

#include "foundation/core/MonoSingleton.h"

class RandEngineProxy : public MonoSingleton<RandEngineProxy> {};
