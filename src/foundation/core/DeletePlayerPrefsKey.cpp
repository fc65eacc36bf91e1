/*
 * Walks the scene's key list, so an empty list deletes nothing.
 */
#include "foundation/core/DeletePlayerPrefsKey.h"

#include "foundation/core/PlayerPrefsUtility.h"

void DeletePlayerPrefsKey::DeleteTargetKeys() {
    for (const std::string& name : _targetKeys) PlayerPrefsUtility::Delete(name);
}
