// RuZiz_Wild3ChangeRoot: RuZiz's wild-reel effect centring (WildReelRootChange) on the result in play
// (its whole wild columns come in the main game as in the free game). On a machine of one reel per window cell (reels
// numbered row by row) the centring reel is the middle row's cell of the middle wild column; on a machine of one reel
// per column, that column's reel.
#pragma once

#include <string>

#include "titles/WildReelRootChange.h"

class RuZiz_Wild3ChangeRoot : public WildReelRootChange {
  public:
    platform::Ref<platform::SceneObject> _FadeinEffectRoot;
    platform::SceneObject* FadeinEffectRoot() const { return _FadeinEffectRoot.get(); }

    // Plays `effectName` at the origin under _FadeinEffectRoot; its stop raises _OnFadeinEffectStop.
    void FadeinPlayer(const std::string& effectName);
    void ClearData() {}
    // Plays `effectName` at the origin under `root` for `host`; its stop raises `onStop`.
    static void PlayFadein(platform::Component& host, const std::string& effectName, platform::SceneObject* root,
                           Event<>& onStop);
    // A reel-major cell number as the row-major one.
    static int32_t SymbolOrderVerticalToHorizontal(int32_t currentIndex, int32_t columns, int32_t rows);

  protected:
    Response ReadResponse() const override;
    int32_t CentreOrderIndex(int32_t middle, int32_t columns, int32_t rows) const override;
    platform::SceneObject* Root() const override { return _FadeinEffectRoot.get(); }
};
