// Duduv_Wild3ChangeRoot: Duduv's wild-reel effect centring (WildReelRootChange) on the result in play
// (the main game's response, or the free game's outside the main game), centred on the machine reel of
// the middle wild column.
#pragma once

#include "titles/WildReelRootChange.h"

class Duduv_Wild3ChangeRoot : public WildReelRootChange {
  public:
    platform::Ref<platform::SceneObject> _EffectRoot;
    platform::SceneObject* EffectRoot() const { return _EffectRoot.get(); }

  protected:
    Response ReadResponse() const override;
    int32_t CentreOrderIndex(int32_t middle, int32_t, int32_t) const override { return middle; }
    platform::SceneObject* Root() const override { return _EffectRoot.get(); }
};
