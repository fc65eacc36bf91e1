// MonoDontDestroyOnLoad<ChildType>: a singleton that survives scene loads without renaming or scene
// notifications. A later copy logs the singleton error and stays; destroying any copy clears Instance.
#pragma once

#include "content/MonoDontDestroyOnLoadBase.h"
#include "foundation/core/SceneSingleton.h"

template <class ChildType>
class MonoDontDestroyOnLoad : public singleton_detail::SceneSingleton<ChildType, MonoDontDestroyOnLoadBase, true> {
  protected:
    MonoDontDestroyOnLoad() = default;
};
