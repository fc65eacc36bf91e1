// Internal to the UI: what one engine holds of it. The enabled cameras and canvases, the layouts marked
// for rebuilding, and the frame work: at the start of each frame the root canvases follow the screen and
// the marked layouts are rebuilt, and again at the end of the frame (as an engine does before drawing).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace platform {
class BaseRaycaster;
class Engine;
class Camera;
class Canvas;
class RectTransform;
}  // namespace platform

namespace platform::detail {

struct UIState {
    UIState();
    ~UIState();

    // The state of the current engine (made on first use); null when no engine runs.
    static UIState* Current();
    // The same, but never made: null until something of the UI was used (for the ways out, which must
    // not start the UI while an engine shuts down).
    static UIState* Existing();

    void FrameStart();
    void FlushLayouts();

    std::vector<Camera*> cameras;   // enabled, in enable order
    std::vector<Canvas*> canvases;  // enabled, in enable order
    uint64_t canvasSeq = 0;
    int screenWidth = 0, screenHeight = 0;  // when the root canvases were last fitted
    float screenDpi = 0;
    std::vector<Ref<RectTransform>> dirtyLayouts;
    bool rebuilding = false;
    std::unique_ptr<BaseRaycaster> raycaster;  // the canvases', registered with the event system
    Engine* engine = nullptr;                  // whose state this is
};

}  // namespace platform::detail
