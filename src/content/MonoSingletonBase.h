// MonoSingletonBase: the common ancestor of the singleton services (MonoSingleton<T>,
// MonoSingletonDontDestroy<T>, MonoSingletonDontDestroyOnLoad<T>): a plain scene component without
// members.
#pragma once

#include "platform/core/Component.h"

class MonoSingletonBase : public platform::Component {
  protected:
    MonoSingletonBase() = default;
};
