/*
 * Builds a skeleton and its animation state from a data asset and drives them each frame.
 * Initialize replaces both together, and Reload refreshes the asset first and then goes through
 * Initialize. An animation listener may trigger either during Update, so a state that is still
 * running is parked and freed later.
 */
#include "platform/anim/SkeletonRenderer.h"

#include "platform/core/Time.h"

namespace platform::spine {

void SkeletonRenderer::Initialize(bool overwrite, bool quiet) {
    if (valid() && !overwrite) return;
    std::shared_ptr<const SkeletonData> data = skeletonDataAsset ? skeletonDataAsset->skeletonData(quiet) : nullptr;
    // A state whose listener asked for this is still running: it is freed at the next update.
    if (state_ && state_->updating()) retiredState_ = std::move(state_);
    state_.reset();
    skeleton_.reset();
    if (!data) return;
    ++initializations_;
    skeleton_ = std::make_unique<Skeleton>(data);
    // A skin name the data lacks is passed over without an error, leaving the default skin on.
    if (!initialSkinName.empty() && initialSkinName != "default" && data->HasSkin(initialSkinName))
        skeleton_->SetSkin(initialSkinName);
    state_ = std::make_unique<AnimationState>(std::move(data));
    // The starting animation begins here, before outside code can add listeners to the new state,
    // so its Start event goes unheard.
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

bool SkeletonRenderer::Reload() {
    if (!skeletonDataAsset) return false;
    for (auto& atlas : skeletonDataAsset->atlasAssets)
        if (atlas) atlas->Clear();
    skeletonDataAsset->Clear();
    if (!skeletonDataAsset->GetSkeletonData(false)) return false;
    Initialize(true);
    UpdateMesh();
    return true;
}

void SkeletonRenderer::Update(float deltaTime) {
    if (retiredState_ && !retiredState_->updating()) retiredState_.reset();
    if (!state_) return;
    state_->Update(deltaTime * timeScale);
    // Checked again because a listener may have rebuilt the renderer from an asset that does not
    // read, leaving both empty.
    if (state_ && skeleton_) state_->Apply(*skeleton_);
}

std::string SkeletonRenderer::DebugState() const {
    if (!skeleton_) return {};
    std::string out = "skin " + skeleton_->skinName();
    for (int i = 0; state_ && i < state_->trackCount(); ++i) {
        if (TrackEntry* e = state_->GetCurrent(i)) out += ", " + std::to_string(i) + ":" + e->animationName();
    }
    return out;
}

void SkeletonAnimation::Update() {
    SkeletonRenderer::Update(Time::deltaTime());
}

void SkeletonGraphic::Update() {
    SkeletonRenderer::Update(Time::deltaTime());
}

}  // namespace platform::spine
