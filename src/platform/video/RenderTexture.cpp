/*
 * Tracks with a flag whether the picture exists, and counts the releases that ended one.
 */
#include "platform/video/RenderTexture.h"

namespace platform {

RenderTexture::RenderTexture(std::string name, int width, int height) : Texture(std::move(name), width, height) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(std::string name, int width, int height) {
    return std::make_shared<RenderTexture>(std::move(name), width, height);
}

bool RenderTexture::Create() {
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    // A release before any Create(), or a second in a row, is not counted.
    if (!created_) return;
    created_ = false;
    ++releases_;
}

}  // namespace platform
