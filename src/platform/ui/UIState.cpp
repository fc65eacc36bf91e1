#include "platform/ui/UIState.h"

#include <algorithm>

#include "platform/app/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform::detail {

namespace {
// The UI states alive, one per engine (tests make an engine after another, never two at once, but the
// executable and tools may).
std::vector<UIState*>& Live() {
    static std::vector<UIState*> live;
    return live;
}

Routine FlushAtEndOfFrames() {
    for (;;) {
        co_await EndOfFrame{};
        if (UIState* s = UIState::Current()) s->FlushLayouts();
        co_await NextFrame{};
    }
}
}  // namespace

UIState::UIState() {
    engine = Engine::Current();
    Live().push_back(this);
    if (Engine* e = engine) {
        e->AddFrameHook([] {
            if (UIState* s = UIState::Current()) s->FrameStart();
        });
        e->StartRoutine(FlushAtEndOfFrames());
        raycaster = std::make_unique<CanvasRaycaster>();
        if (EventSystem* es = EventSystem::current()) es->AddRaycaster(raycaster.get());
    }
}

UIState::~UIState() {
    std::erase(Live(), this);
}

UIState* UIState::Existing() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    for (UIState* s : Live())
        if (s->engine == e) return s;
    return nullptr;
}

UIState* UIState::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Extension<UIState>() : nullptr;
}

void UIState::FrameStart() {
    // Root canvases follow the screen when it changed; those drawn by a camera follow it every frame.
    bool changed = Screen::width() != screenWidth || Screen::height() != screenHeight || Screen::dpi() != screenDpi;
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    screenDpi = Screen::dpi();
    std::vector<Ref<Canvas>> roots;
    for (Canvas* c : canvases)
        if ((changed || c->renderMode() == RenderMode::ScreenSpaceCamera) && c->isRootCanvas()) roots.emplace_back(c);
    for (auto& c : roots)
        if (c) c->FitToScreen();
    FlushLayouts();
}

void UIState::FlushLayouts() {
    if (rebuilding || dirtyLayouts.empty()) return;
    rebuilding = true;
    // Rebuilding can mark more (a fitter resizing a parent's child); take those in further rounds, a few
    // at most, so that a layout that keeps changing itself cannot hold the frame.
    for (int round = 0; round < 4 && !dirtyLayouts.empty(); ++round) {
        std::vector<Ref<RectTransform>> batch;
        batch.swap(dirtyLayouts);
        auto depth = [](RectTransform* r) {
            int d = 0;
            for (SceneObject* o = r->sceneObject()->parent(); o; o = o->parent()) ++d;
            return d;
        };
        std::vector<std::pair<int, RectTransform*>> order;
        for (auto& r : batch)
            if (r) order.emplace_back(depth(r.get()), r.get());
        std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [d, r] : order) LayoutRebuilder::Rebuild(r);
    }
    dirtyLayouts.clear();
    rebuilding = false;
}

}  // namespace platform::detail
