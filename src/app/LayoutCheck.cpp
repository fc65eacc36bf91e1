#include "app/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "platform/app/Screen.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using LayoutBox = platform::CanvasRenderer::PixelBox;
// Where an object draws: its canvas's turn (sorting order, then the order canvases were enabled in), then
// its place in the depth-first walk.
using LayoutOrder = std::tuple<int, uint64_t, size_t>;

struct LayoutItem {
    const platform::SceneObject* object = nullptr;
    std::string path;
    LayoutBox box{};
    LayoutOrder order{};
};

std::string LayoutPathOf(const platform::SceneObject* o) {
    std::string path = o->name();
    for (const platform::SceneObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::string LayoutBoxText(const LayoutBox& b) {
    return "[" + std::to_string(b[0]) + "," + std::to_string(b[1]) + " .. " + std::to_string(b[2]) + "," +
           std::to_string(b[3]) + ")";
}

bool LayoutEmpty(const LayoutBox& b) {
    return b[0] >= b[2] || b[1] >= b[3];
}

LayoutBox LayoutIntersect(const LayoutBox& a, const LayoutBox& b) {
    return {std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3])};
}

bool LayoutContains(const LayoutBox& outer, const LayoutBox& inner) {
    return inner[0] >= outer[0] && inner[1] >= outer[1] && inner[2] <= outer[2] && inner[3] <= outer[3];
}

bool LayoutBelow(const platform::SceneObject* inner, const platform::SceneObject* outer) {
    for (const platform::SceneObject* o = inner ? inner->parent() : nullptr; o; o = o->parent())
        if (o == outer) return true;
    return false;
}

// The canvas whose turn an object draws in: the nearest that is a root or sorts on its own.
const platform::Canvas* LayoutTurnOf(const platform::SceneObject* o) {
    for (; o; o = o->parent())
        if (const auto* c = o->GetComponent<platform::Canvas>(); c && (c->isRootCanvas() || c->overrideSorting()))
            return c;
    return nullptr;
}

struct LayoutWalk {
    std::vector<const platform::SceneObject*> objects;
    void Add(const platform::SceneObject* o) {
        if (!o || !o->activeInHierarchy()) return;
        objects.push_back(o);
        for (int i = 0; i < o->childCount(); ++i) Add(o->child(i));
    }
};

// A button a player can press: active, interactable (its groups too, and they let taps through), and seen:
// its graphic shows (a tap-anywhere area without a visible graphic is no place a player aims at).
bool LayoutCanPress(const platform::Button& b) {
    if (!b.isActiveAndEnabled() || !b.IsInteractable()) return false;
    platform::CanvasGroup::Effect groups = platform::CanvasGroup::EffectAt(b.sceneObject());
    if (!groups.blocksRaycasts || groups.alpha <= 0) return false;
    const platform::Graphic* g = b.targetGraphic();
    return g && g->isShown() && g->raycastTarget();
}

// What a world sprite stands for, on the screen through `camera`: the collider of its object or of the
// nearest object above it that has one, else the camera's view (a backdrop's table).
LayoutBox LayoutObjectBoxOf(const platform::SceneObject& sprite, const platform::Camera& camera) {
    for (const platform::SceneObject* o = &sprite; o; o = o->parent()) {
        const auto* collider = o->GetComponent<platform::Collider2D>();
        if (!collider || !collider->isActiveAndEnabled()) continue;
        const platform::Bounds2D b = collider->bounds();
        const float z = o->transform()->position().z;
        const platform::Vector3 low = camera.WorldToScreenPoint({b.min.x, b.min.y, z});
        const platform::Vector3 high = camera.WorldToScreenPoint({b.max.x, b.max.y, z});
        return {static_cast<int>(std::lround(std::min(low.x, high.x))), static_cast<int>(std::lround(std::min(low.y, high.y))),
                static_cast<int>(std::lround(std::max(low.x, high.x))), static_cast<int>(std::lround(std::max(low.y, high.y)))};
    }
    const platform::Rect view = camera.pixelRect();
    return {static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
            static_cast<int>(std::lround(view.x + view.width)), static_cast<int>(std::lround(view.y + view.height))};
}

}  // namespace

std::vector<std::string> LayoutCheck::Faults(const std::string& scene) {
    std::vector<std::string> faults;
    const int w = platform::Screen::width(), h = platform::Screen::height();
    LayoutWalk walk;
    auto addScene = [&](const platform::Scene* s) {
        if (s)
            for (const platform::SceneObject* root : s->GetRootGameObjects()) walk.Add(root);
    };
    for (int i = 0; i < platform::SceneManager::sceneCount(); ++i) addScene(platform::SceneManager::GetSceneAt(i));
    addScene(platform::SceneManager::dontDestroyOnLoadScene());

    std::vector<LayoutItem> buttons, texts, opaque;
    for (size_t index = 0; index < walk.objects.size(); ++index) {
        const platform::SceneObject* o = walk.objects[index];
        const auto* rt = platform::RectTransform::Of(o);
        const platform::Canvas* turn = rt ? LayoutTurnOf(o) : nullptr;
        if (!turn) continue;
        const LayoutOrder order{turn->effectiveSortingOrder(), turn->enableOrder(), index};
        if (const auto* b = o->GetComponent<platform::Button>(); b && LayoutCanPress(*b)) {
            // what a mask above it (a list's view) leaves seen: a button scrolled out of the view takes no taps
            LayoutBox box = platform::CanvasRenderer::ShownBoxOf(*rt);
            if (!LayoutEmpty(box)) buttons.push_back({o, LayoutPathOf(o), box, order});
        }
        if (const auto* text = o->GetComponent<platform::Text>();
            text && !text->text().empty() && text->isShown() && text->shownColor().a > 0.05f) {
            LayoutBox ink{};
            if (platform::CanvasRenderer::InkedBoxOf(*text, ink)) {
                const LayoutBox rect = platform::CanvasRenderer::ScreenBoxOf(*rt);
                // a glyph's anti-aliased edge may reach a pixel past its advance
                constexpr int kSlack = 1;
                // a line set to overflow its rect sideways (a marquee's) may; its ink is checked all the same
                const bool sideways = text->horizontalOverflow() != platform::HorizontalWrapMode::Overflow &&
                                      (ink[0] < rect[0] - kSlack || ink[2] > rect[2] + kSlack);
                if (sideways || ink[1] < rect[1] - kSlack || ink[3] > rect[3] + kSlack)
                    faults.push_back(scene + ": text " + LayoutPathOf(o) + " \"" + text->text() + "\" inks " +
                                     LayoutBoxText(ink) + " outside its rect " + LayoutBoxText(rect));
                const LayoutBox seen = LayoutIntersect(ink, platform::CanvasRenderer::ShownBoxOf(*rt));
                if (!LayoutEmpty(seen)) texts.push_back({o, LayoutPathOf(o), seen, order});
            }
        }
        if (const auto* image = o->GetComponent<platform::Image>();
            image && image->isShown() && image->shownColor().a >= 0.99f) {
            LayoutBox box = platform::CanvasRenderer::ShownBoxOf(*rt);
            if (!LayoutEmpty(box)) opaque.push_back({o, LayoutPathOf(o), box, order});
        }
    }

    // What an opaque image drawn over it hides whole (a window's backdrop over the screen below) is not
    // seen: a player neither reads it nor aims at it. An image of its own (a button's icon) hides nothing.
    auto hiddenWhole = [&](const LayoutItem& item) {
        for (const LayoutItem& p : opaque)
            if (item.order < p.order && p.object != item.object && !LayoutBelow(p.object, item.object) &&
                LayoutContains(p.box, item.box))
                return true;
        return false;
    };
    std::erase_if(buttons, hiddenWhole);
    std::erase_if(texts, hiddenWhole);

    auto outside = [&](const LayoutBox& b) { return b[0] < 0 || b[1] < 0 || b[2] > w || b[3] > h; };
    // The edge of the screen clips a text's ink: ink that reaches it ran past it.
    auto clipped = [&](const LayoutBox& b) { return b[0] <= 0 || b[1] <= 0 || b[2] >= w || b[3] >= h; };
    for (const LayoutItem& b : buttons)
        if (outside(b.box)) faults.push_back(scene + ": button " + b.path + " leaves the screen: " + LayoutBoxText(b.box));
    for (const LayoutItem& t : texts)
        if (clipped(t.box)) faults.push_back(scene + ": text " + t.path + " runs off the screen: " + LayoutBoxText(t.box));

    // Whether an opaque image drawn over the lower of the two hides it where they meet.
    auto hidden = [&](const LayoutItem& a, const LayoutItem& b, const LayoutBox& where) {
        const LayoutItem& lower = a.order < b.order ? a : b;
        for (const LayoutItem& p : opaque)
            if (lower.order < p.order && p.object != a.object && p.object != b.object && LayoutContains(p.box, where))
                return true;
        return false;
    };
    auto overlap = [&](const char* what, const LayoutItem& a, const char* whatB, const LayoutItem& b) {
        const LayoutBox where = LayoutIntersect(a.box, b.box);
        if (LayoutEmpty(where) || hidden(a, b, where)) return;
        faults.push_back(scene + ": " + what + " " + a.path + " " + LayoutBoxText(a.box) + " overlaps " + whatB + " " +
                         b.path + " " + LayoutBoxText(b.box));
    };
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) overlap("text", texts[i], "text", texts[j]);
    for (const LayoutItem& t : texts)
        for (const LayoutItem& b : buttons)
            if (t.object != b.object && !LayoutBelow(t.object, b.object)) overlap("text", t, "button", b);
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const LayoutItem &a = buttons[i], &b = buttons[j];
            // a small button on a larger one (a tile's own button inside it) takes its own taps
            if ((LayoutBelow(a.object, b.object) && LayoutContains(b.box, a.box)) ||
                (LayoutBelow(b.object, a.object) && LayoutContains(a.box, b.box)))
                continue;
            overlap("button", a, "button", b);
        }

    // A world sprite's name tile larger than what it stands for (a quarter more, on either side, is
    // allowed: art reaches past its hit box), its name drawn over its neighbours.
    for (const platform::CanvasRenderer::WorldTile& tile : platform::CanvasRenderer::WorldSpriteTiles()) {
        const LayoutBox object = LayoutObjectBoxOf(*tile.object, *tile.camera);
        auto larger = [](int tile, int object) { return tile > object + object / 4 + 2; };
        if (larger(tile.box[2] - tile.box[0], object[2] - object[0]) ||
            larger(tile.box[3] - tile.box[1], object[3] - object[1]))
            faults.push_back(scene + ": sprite " + LayoutPathOf(tile.object) + "'s name tile " + LayoutBoxText(tile.box) +
                             " is larger than its object " + LayoutBoxText(object));
    }

    // A button whose middle another element takes the tap of, where that element does not cover it whole (a
    // modal panel over the screen covers what lies under it whole).
    if (platform::EventSystem* events = platform::EventSystem::current()) {
        for (const LayoutItem& b : buttons) {
            // boxes are in screen points, as taps are
            const platform::Vector2 middle{(static_cast<float>(b.box[0]) + static_cast<float>(b.box[2])) / 2,
                                           (static_cast<float>(b.box[1]) + static_cast<float>(b.box[3])) / 2};
            platform::SceneObject* hit = events->ObjectAt(middle);
            if (!hit) continue;
            platform::SceneObject* taker = platform::ExecuteEvents::GetEventHandler<platform::IPointerClickHandler>(hit);
            if (taker == b.object || LayoutBelow(hit, b.object)) continue;
            // the element taking the tap, or a panel it lies on, hides the button whole
            bool whole = false;
            for (const platform::SceneObject* o = hit; o && !whole; o = o->parent()) {
                const auto* rt = platform::RectTransform::Of(o);
                const bool drawn = o == hit || o->GetComponent<platform::Image>() != nullptr;
                whole = rt && drawn && LayoutContains(platform::CanvasRenderer::ShownBoxOf(*rt), b.box);
            }
            if (whole) continue;
            faults.push_back(scene + ": button " + b.path + " " + LayoutBoxText(b.box) + " is covered by " +
                             LayoutPathOf(hit) + ", which takes its taps");
        }
    }
    return faults;
}
