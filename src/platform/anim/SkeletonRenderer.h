// The skeleton components of the skeletal animation stand-in. A SkeletonRenderer shows the skeleton of
// its data asset, wearing `initialSkinName` at first; SkeletonAnimation (in the world) and SkeletonGraphic
// (in the UI) also play their animation state's tracks, moved on by the frame loop in their Update
// (times `timeScale`); SkeletonMecanim's pose follows the Animator on its object, so it plays no tracks.
//
// Reloading, as the system does after an asset update: clear the atlas assets and the data asset, read
// the data again, Initialize(true) to rebuild the skeleton and the state from it, then UpdateMesh().
#pragma once

#include <memory>
#include <string>

#include "platform/anim/Skeleton.h"
#include "platform/core/Component.h"

namespace platform::spine {

class SkeletonRenderer : public Component {
  public:
    std::shared_ptr<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName = "default";
    // Played on track 0 when the skeleton is built (none when empty).
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1.0f;

    // Builds the skeleton and the animation state from the data asset; with `overwrite` also when it was
    // built already. A data asset that does not read leaves it invalid (an error unless `quiet`).
    void Initialize(bool overwrite, bool quiet = false);
    bool valid() const { return skeleton_ != nullptr; }
    // Reloads from the data asset: clears its atlases and the asset, reads the data again and, when it
    // reads, rebuilds the skeleton with overwrite and refreshes the mesh once, so the next frame shows the
    // reloaded skeleton. False (nothing changed) without a data asset; false also when the data no longer
    // reads (the renderer is left as it was).
    bool Reload();
    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* animationState() const { return state_.get(); }
    // Moves the tracks on by `deltaTime` (times timeScale) and poses the skeleton.
    void Update(float deltaTime);
    // Rebuilds what would be drawn from the current pose (counted).
    void UpdateMesh() { ++meshUpdates_; }
    int meshUpdates() const { return meshUpdates_; }
    int initializations() const { return initializations_; }

    std::string DebugState() const override;

  protected:
    using Component::Update;  // the frame loop's hook; SkeletonAnimation and SkeletonGraphic use it
    void Awake() override { Initialize(false, false); }

  private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::unique_ptr<AnimationState> retiredState_;
    int meshUpdates_ = 0;
    int initializations_ = 0;
};

class SkeletonAnimation : public SkeletonRenderer {
  public:
    using SkeletonRenderer::Update;

  protected:
    void Update() override;
};

class SkeletonGraphic : public SkeletonRenderer {
  public:
    using SkeletonRenderer::Update;

  protected:
    void Update() override;
};

class SkeletonMecanim : public SkeletonRenderer {};

}  // namespace platform::spine
