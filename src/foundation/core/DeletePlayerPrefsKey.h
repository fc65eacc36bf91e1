// DeletePlayerPrefsKey: deletes the per-player stored values named in the scene data when one of the
// scene's events calls DeleteTargetKeys.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

class DeletePlayerPrefsKey : public platform::Component {
  public:
    std::vector<std::string> _targetKeys;  // data names

    // PlayerPrefsUtility::Delete of each name, in order.
    void DeleteTargetKeys();
};
