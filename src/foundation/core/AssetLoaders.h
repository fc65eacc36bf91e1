// The asset loaders and fetchers of the scenes: each supplies the typed event of its asset kind, which
// the scene binds to what shows the asset (an image, an animator, ...).
#pragma once

#include <memory>

#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/AssetFetcher.h"
#include "foundation/core/AssetLoader.h"
#include "foundation/core/Events.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

class SpriteLoader : public AssetLoader<platform::Sprite> {
  public:
    SpriteEvent _OnSprite;

  protected:
    Event<std::shared_ptr<platform::Sprite>>& _AssetEvent() override { return _OnSprite; }
};

class Texture2DLoader : public AssetLoader<platform::Texture> {
  public:
    Texture2DEvent _OnTexture2D;

  protected:
    Event<std::shared_ptr<platform::Texture>>& _AssetEvent() override { return _OnTexture2D; }
};

class AnimationClipLoader : public AssetLoader<platform::AnimationClip> {
  public:
    AnimationClipEvent _OnAnimationClip;

  protected:
    Event<std::shared_ptr<platform::AnimationClip>>& _AssetEvent() override { return _OnAnimationClip; }
};

// Loads an animator override.
class AnimatorLoader : public AssetLoader<platform::AnimatorOverrideController> {
  public:
    AnimatorOverrideControllerEvent _OnAnimator;

  protected:
    Event<std::shared_ptr<platform::AnimatorOverrideController>>& _AssetEvent() override { return _OnAnimator; }
};

// Loads a per-language sprite table (SpriteParameter).
class MultiLanguageParameterLoader : public AssetLoader<SpriteParameter> {
  public:
    SpriteParameterEvent _OnParameter;

  protected:
    Event<std::shared_ptr<SpriteParameter>>& _AssetEvent() override { return _OnParameter; }
};

class Texture2DFetcher : public AssetFetcher<platform::Texture> {
  public:
    Texture2DEvent _OnTexture2D;

  protected:
    Event<std::shared_ptr<platform::Texture>>& _AssetEvent() override { return _OnTexture2D; }
};
