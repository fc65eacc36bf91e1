// Layout widgets: ForceRebuildLayoutControl refreshes a layout for a while after it is enabled (under an
// optional wait panel), and ImageControl shows one picture of a list by index or level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace platform

class ForceRebuildLayoutControl : public platform::Component {
  public:
    // Refresh steps at most, whatever the frame times are.
    static constexpr int32_t kMaxRefreshSteps = 600;

    platform::Ref<platform::SceneObject> _LoadingWaitPanel;
    platform::Ref<platform::RectTransform> rctLayout;  // the own rectangle when unset
    float _time = 0.5f;
    bool _onEnableForceRebuild = false;
    bool _onDisableForceRebuild = false;
    Event<> _OnEnableEvent;
    Event<> _OnDisableEvent;

    void ForceRebuildDefaultByCoroutine();
    void ResetDefaultLayoutByForceRebuild() { ResetLayoutByForceRebuild(Layout()); }
    void ResetLayoutByForceRebuild(platform::RectTransform* rect);
    void ResetDefaultLayoutByScale() { ResetLayoutByForceRebuildScale(Layout()); }
    void ResetLayoutByForceRebuildScale(platform::RectTransform* rect);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::RectTransform* Layout();
    platform::Routine Refresh();
};

class ImageControl : public platform::Component {
  public:
    platform::Ref<platform::Image> TargetItem;
    std::vector<std::shared_ptr<platform::Sprite>> ImageSample;
    std::vector<platform::Ref<platform::Image>> _targetItems;
    bool FitTextureSize = false;
    float ScaleSize = 1.0f;
    bool FitCustomSize = false;
    std::vector<platform::Vector2> CustomWidthHeight;
    std::shared_ptr<SpriteParameter> _parameter;
    int32_t _Level = 0;
    int32_t ShiftIndex = 0;
    SpriteEvent _settingSprite;

    int32_t Level() const { return _Level; }
    void Level(int32_t value);
    // Clamped to the list; with no pictures (and no table) the image is hidden.
    void Index(int32_t index);
    void InvokeSprite();
    void SetAlpha(float alpha);
    std::shared_ptr<platform::Sprite> GetImageSample(int32_t index) const;
};
