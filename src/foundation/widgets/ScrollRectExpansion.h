// ScrollRectExpansion: the edge shades of a horizontally scrolled strip. The right shade fades in while
// the strip goes on beyond the view's right edge and out when its end comes into view; the left shade
// fades in once the strip has been scrolled LeftGate units to the left. Each side runs one fade at a
// time, over CloudFadeInOutDuration seconds of game time.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class ScrollRectExpansion : public platform::Component {
  public:
    ScrollRectExpansion() = default;

    // ---- editor data ----
    platform::Ref<platform::SceneObject> RightBlackCloud;  // may be empty
    platform::Ref<platform::SceneObject> LeftBlackCloud;   // may be empty
    float CloudFadeInOutDuration = 0.4f;
    platform::Ref<platform::RectTransform> CloudRootParent;  // the visible area
    platform::Ref<platform::SceneObject> ChildRoot;          // the scrolled strip
    float LeftGate = 0;

    // ---- state ----
    bool RightCloudActive = false;
    bool LeftCloudActive = false;

    // ---- fades (destination 0 transparent, 255 opaque) ----
    void RightImageFade(platform::Image* image, float destination);
    void LeftImageFade(platform::Image* image, float destination);
    platform::Routine LeftFade(platform::Ref<platform::Image> image, float destination);
    platform::Routine RightFade(platform::Ref<platform::Image> image, float destination);

  protected:
    void Update() override;

  private:
    platform::Routine Fade(platform::Ref<platform::Image> image, float destination, platform::Coroutine* handle);
    static bool Running(const platform::Coroutine& handle) { return handle && handle.isRunning(); }

    bool _FirstTime = true;
    float _LastChildPos = 0;
    platform::Coroutine _leftFade;
    platform::Coroutine _rightFade;
};
