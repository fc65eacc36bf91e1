/*
 * Rebuilds a layout repeatedly for a limited time, and shows pictures chosen by index. The layout
 * part runs as a coroutine that switches the wait panel on, rebuilds at intervals, then hides the
 * panel and raises its event. The picture part sends a level through a shift to an index, resolves
 * the sprite from a list or a table, and then sizes the rectangle.
 */
#include "boot/LayoutWidgets.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

// ---- layout refresh ----

platform::RectTransform* ForceRebuildLayoutControl::Layout() {
    // Looked up on first use and then kept, so a rectangle assigned beforehand takes precedence
    // over the component's own.
    if (!rctLayout) rctLayout = platform::Ref<platform::RectTransform>(platform::RectTransform::Of(sceneObject()));
    return rctLayout.get();
}

void ForceRebuildLayoutControl::OnEnable() {
    if (_onEnableForceRebuild) ForceRebuildDefaultByCoroutine();
}

void ForceRebuildLayoutControl::OnDisable() {
    if (_onDisableForceRebuild) _OnDisableEvent.Invoke();
}

void ForceRebuildLayoutControl::ForceRebuildDefaultByCoroutine() {
    if (isActiveAndEnabled()) StartCoroutine(Refresh());
}

platform::Routine ForceRebuildLayoutControl::Refresh() {
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(true);
    // The counter grows by one frame's time per 0.1-second step, so the refresh runs longer than _time;
    // the steps are bounded for frames that take no time.
    float counter = 0.0f;
    // At 60 frames a second a step adds about 0.0167, so a _time of 0.5 takes around 30 steps, or
    // some 3 seconds. The bound of 600 steps caps the waits at about a minute.
    for (int32_t step = 0; counter < _time && step < kMaxRefreshSteps; ++step) {
        counter += platform::Time::deltaTime();
        ResetDefaultLayoutByForceRebuild();
        co_await platform::WaitForSeconds{0.1f};
    }
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(false);
    _OnEnableEvent.Invoke();
}

void ForceRebuildLayoutControl::ResetLayoutByForceRebuild(platform::RectTransform* rect) {
    if (rect) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void ForceRebuildLayoutControl::ResetLayoutByForceRebuildScale(platform::RectTransform* rect) {
    if (!rect) return;
    const platform::Vector3 scale = rect->localScale();
    // The tiny change gives the setter a value that differs from the current one; the saved scale
    // is then put back exactly, so repeated calls do not drift.
    rect->setLocalScale({scale.x + 0.0001f, scale.y + 0.0001f, scale.z + 0.0001f});
    rect->setLocalScale(scale);
}

// ---- picture by index ----

void ImageControl::Level(int32_t value) {
    // _Level keeps the value as given, while clamping affects the index alone: level 2 with a
    // shift of -1 shows picture 1.
    _Level = value;
    Index(value + ShiftIndex);
}

void ImageControl::Index(int32_t index) {
    if (!TargetItem) return;
    if (ImageSample.empty() && !_parameter) {
        TargetItem->sceneObject()->SetActive(false);
        return;
    }
    // With three pictures, 7 becomes 2 and -4 becomes 0. An empty list must skip this, as
    // std::clamp is undefined when the upper bound, here -1, is below the lower.
    if (!ImageSample.empty()) index = std::clamp(index, 0, static_cast<int32_t>(ImageSample.size()) - 1);
    const std::shared_ptr<platform::Sprite> sample = GetImageSample(index);
    if (!ImageSample.empty() && !sample) {
        TargetItem->sceneObject()->SetActive(false);
        return;
    }
    TargetItem->sceneObject()->SetActive(true);
    std::shared_ptr<platform::Sprite> picture =
        _parameter ? _parameter->GetSpriteFromSpriteList(std::to_string(index)) : sample;
    TargetItem->setSprite(picture);
    _settingSprite.Invoke(picture);
    // The extra images take the list's picture even when the main one comes from the table, so
    // with an empty list they receive null.
    for (platform::Ref<platform::Image>& image : _targetItems)
        if (image) image->setSprite(sample);
    platform::RectTransform* rect = platform::RectTransform::Of(TargetItem->sceneObject());
    if (!rect) return;
    // Sizing follows the list's picture, not the table's; without one, the custom size is tried.
    if (FitTextureSize && sample) {
        const float width = sample->texture() ? static_cast<float>(sample->texture()->width()) : sample->width();
        const float height = sample->texture() ? static_cast<float>(sample->texture()->height()) : sample->height();
        rect->setSizeDelta({width * ScaleSize, height * ScaleSize});
    } else if (FitCustomSize && index >= 0 && index < static_cast<int32_t>(CustomWidthHeight.size())) {
        rect->setSizeDelta(CustomWidthHeight[static_cast<size_t>(index)]);
    }
}

void ImageControl::InvokeSprite() {
    _settingSprite.Invoke(TargetItem ? TargetItem->sprite() : nullptr);
}

void ImageControl::SetAlpha(float alpha) {
    if (!TargetItem) return;
    platform::Color color = TargetItem->color();
    color.a = alpha;
    TargetItem->setColor(color);
}

std::shared_ptr<platform::Sprite> ImageControl::GetImageSample(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(ImageSample.size())) return nullptr;
    return ImageSample[static_cast<size_t>(index)];
}
