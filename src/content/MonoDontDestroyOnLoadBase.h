// MonoDontDestroyOnLoadBase: the common ancestor of MonoDontDestroyOnLoad<T>: a plain scene component
// without members.
#pragma once

#include "platform/core/Component.h"

class MonoDontDestroyOnLoadBase : public platform::Component {
  protected:
    MonoDontDestroyOnLoadBase() = default;
};
