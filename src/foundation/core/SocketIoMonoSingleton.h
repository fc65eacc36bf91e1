// socket_io::MonoSingleton<ChildType>: the singleton base of the socket layer, with its own common
// ancestor; it behaves as ::MonoSingleton<T> (a later copy logs the singleton error and stays,
// destroying any copy clears Instance).
#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/core/Component.h"

namespace socket_io {

class MonoSingletonBase : public platform::Component {
  protected:
    MonoSingletonBase() = default;
};

template <class ChildType>
class MonoSingleton : public singleton_detail::SceneSingleton<ChildType, MonoSingletonBase, false> {
  protected:
    MonoSingleton() = default;
};

}  // namespace socket_io
