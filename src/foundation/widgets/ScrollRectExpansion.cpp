/*
 * Watches the strip every frame and starts a fade on a side when the shade it needs differs from
 * the side's active flag. The flag changes when the fade starts, and the side's coroutine handle
 * holds back the next fade until this one is over. Only a started fade stores the position, so
 * while the strip stands at another place than the stored one the checks are repeated each frame.
 */
#include "foundation/widgets/ScrollRectExpansion.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using platform::Image;
using platform::Ref;

namespace {

Image* ScrollRectExpansionShade(const Ref<platform::SceneObject>& shade) {
    return shade ? shade->GetComponent<Image>() : nullptr;
}

}  // namespace

void ScrollRectExpansion::Update() {
    if (!CloudRootParent || !ChildRoot) return;
    platform::RectTransform* strip = platform::RectTransform::Of(ChildRoot.get());
    if (!strip) return;
    // Moving the strip left makes its x negative, so pos grows with the scrolled distance: x =
    // -120 gives 120.
    const float pos = -strip->localPosition().x;
    if (pos == _LastChildPos && !_FirstTime) return;
    const float w = strip->sizeDelta().x;
    // A strip without width leaves _FirstTime set, so the first check still takes place once it
    // has a size.
    if (w == 0) return;
    const float view = CloudRootParent->rect().width;

    if (Image* right = ScrollRectExpansionShade(RightBlackCloud)) {
        // A strip of 1000 in a view of 600 loses its right shade from pos 400 on.
        if (w <= view + pos) {
            if (RightCloudActive && !Running(_rightFade)) {
                RightCloudActive = false;
                RightImageFade(right, 0);
                _LastChildPos = pos;
            }
        } else if (!RightCloudActive && !Running(_rightFade)) {
            RightCloudActive = true;
            RightImageFade(right, 255);
            _LastChildPos = pos;
        }
    }
    if (Image* left = ScrollRectExpansionShade(LeftBlackCloud)) {
        if (pos >= LeftGate) {
            if (!LeftCloudActive && !Running(_leftFade)) {
                LeftCloudActive = true;
                LeftImageFade(left, 255);
                _LastChildPos = pos;
            }
        } else if (LeftCloudActive && !Running(_leftFade)) {
            LeftCloudActive = false;
            LeftImageFade(left, 0);
            _LastChildPos = pos;
        }
    }
    _FirstTime = false;
}

void ScrollRectExpansion::RightImageFade(Image* image, float destination) {
    _rightFade = StartCoroutine(RightFade(image, destination));
}

void ScrollRectExpansion::LeftImageFade(Image* image, float destination) {
    _leftFade = StartCoroutine(LeftFade(image, destination));
}

platform::Routine ScrollRectExpansion::LeftFade(Ref<Image> image, float destination) {
    co_await Fade(image, destination, &_leftFade);
}

platform::Routine ScrollRectExpansion::RightFade(Ref<Image> image, float destination) {
    co_await Fade(image, destination, &_rightFade);
}

platform::Routine ScrollRectExpansion::Fade(Ref<Image> image, float destination, platform::Coroutine* handle) {
    if (!image) co_return;
    const float from = image->color().a * 255.0f;
    float elapsed = 0;
    // The fade's first step is taken in the frame it starts.
    while (true) {
        elapsed += platform::Time::deltaTime();
        if (elapsed >= CloudFadeInOutDuration) break;
        platform::Color c = image->color();
        // From 0 to 255 over 0.4 s, 0.1 s in gives 63.75, an alpha of 0.25.
        c.a = (from + (destination - from) * (elapsed / CloudFadeInOutDuration)) / 255.0f;
        image->setColor(c);
        co_await platform::NextFrame{};
        // The image can be destroyed while the routine waits, so it is tested again before the
        // next use.
        if (!image) co_return;
    }
    // The loop ends before drawing its last step, so the exact destination is set here.
    platform::Color c = image->color();
    c.a = destination / 255.0f;
    image->setColor(c);
    *handle = platform::Coroutine{};
}
