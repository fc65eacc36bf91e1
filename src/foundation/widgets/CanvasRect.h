// What the canvas-ratio adapters share: finding the canvas rectangle they measure, its aspect, and the
// wait for a screen turn to finish resizing it.
#pragma once

#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"

namespace canvas_rect {

// The outermost UI rectangle among `object` and its ancestors (the canvas it stands on); null when
// neither it nor any ancestor has one.
platform::RectTransform* OutermostRect(const platform::SceneObject* object);

// The nearest UI rectangle: the object's own, or its nearest ancestor's.
platform::RectTransform* NearestRect(const platform::SceneObject* object);

// Width divided by height of the rectangle; 0 for a rectangle without height.
float Aspect(const platform::RectTransform& rect);

// Waits, frame by frame, while the scene's RectTransformDetector reports a turn under way whose new
// canvas size has not arrived yet; returns at once when there is no detector or no turn.
platform::Routine WaitForTurnedCanvas();

// Anchors that differ: the element stretches with its parent.
bool IsStretched(const platform::RectTransform& rect);

}  // namespace canvas_rect
