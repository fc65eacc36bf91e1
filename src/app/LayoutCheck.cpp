#include "app/LayoutCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <regex>
#include <tuple>

#include "foundation/effects/Effect.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/app/Screen.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/NameTile.h"
#include "platform/services/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/present/hud/BetLevelControl.h"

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
    const platform::Text* text = nullptr;
    int dropped = 0;   // a text's inked characters the frame leaves out
    std::string tile = {};  // the name a picture drawn as its name tile shows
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
        return {static_cast<int>(std::lround(std::min(low.x, high.x))),
                static_cast<int>(std::lround(std::min(low.y, high.y))),
                static_cast<int>(std::lround(std::max(low.x, high.x))),
                static_cast<int>(std::lround(std::max(low.y, high.y)))};
    }
    const platform::Rect view = camera.pixelRect();
    return {static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
            static_cast<int>(std::lround(view.x + view.width)), static_cast<int>(std::lround(view.y + view.height))};
}

// What a player should never read: a text-table key or an identifier ("mallEvent", "mall_event",
// "mall.event", "en-US") shown whole as the text.
bool LayoutLooksLikeKey(const std::string& words) {
    static const std::regex camel("[a-z]+[0-9]*([A-Z][a-z0-9]*)+");
    static const std::regex joined("[A-Za-z]+[0-9]*(_[A-Za-z0-9]+|\\.[A-Za-z][A-Za-z0-9]*)+");
    static const std::regex locale("[a-z]{2}(-[A-Z]{2}|_[A-Z]{2})");
    return std::regex_match(words, camel) || std::regex_match(words, joined) || std::regex_match(words, locale);
}

// Data read out inside a sentence: a key or identifier among its words ("gold.100 NT$30"), a piece of
// JSON ("Last prize: {\"diamond\":50}"), a currency named twice ("USD US$0.90", not "USD $0.90").
// Addresses, mail and a picture's name in brackets ("[Emoji_01]", where art has no pixels) are no such
// words.
bool LayoutDataInSentence(const std::string& words) {
    if (words.find("{\"") != std::string::npos || words.find("\":") != std::string::npos ||
        words.find("[{") != std::string::npos)
        return true;
    static const std::regex twice("(^|[^A-Za-z])[A-Z]{3} +[A-Z]{1,3}[$]");
    if (std::regex_search(words, twice)) return true;
    static const std::regex numbered("[a-z]{2,}\\.[0-9]+");
    size_t at = 0;
    while (at < words.size()) {
        const size_t end = std::min(words.find(' ', at), words.size());
        std::string token = words.substr(at, end - at);
        at = end + 1;
        if (token.find_first_of("/@[]<>") != std::string::npos) continue;
        while (!token.empty() && std::string_view(",;:!?)\"'").find(token.back()) != std::string_view::npos)
            token.pop_back();
        while (!token.empty() && std::string_view("(\"'").find(token.front()) != std::string_view::npos)
            token.erase(0, 1);
        if (token.size() < 3 || token == words) continue;
        // a sentence's own full stop
        if (token.back() == '.') token.pop_back();
        if (LayoutLooksLikeKey(token) || std::regex_match(token, numbered)) return true;
    }
    return std::regex_match(words, numbered);
}

// An amount that is neither whole nor shortened right: a number of millions or more with a unit of
// thousands or more after it ("1,000,000k"; "1,000k" is a count of thousands), or a count of a currency
// of four digits without its group ("2500 chips").
bool LayoutMisshortened(const std::string& words) {
    static const std::regex grouped("[0-9]{1,3}(,[0-9]{3}){2,} ?[kKMB]\\b");
    static const std::regex counted("(^|[^0-9.,])[0-9]{4} ?(chips|coins|gold|diamonds|gems|points)\\b",
                                    std::regex::icase);
    return std::regex_search(words, grouped) || std::regex_search(words, counted);
}

// A price: an amount with its currency ("NT$30", "US$0.90", "$1.99", "0.99 USD"); a bare amount.
bool LayoutIsPrice(const std::string& words) {
    static const std::regex price("[A-Z]{0,3}[$] ?[0-9][0-9,.]*|[0-9][0-9,.]* ?(USD|TWD|EUR|GBP|JPY|HKD)\\b");
    return std::regex_search(words, price);
}
bool LayoutIsBareAmount(const std::string& words) {
    static const std::regex bare("[0-9][0-9,.]*");
    return std::regex_match(words, bare);
}
// What a picture's name tile says that a player reads as something else: a figure alone ("2", beside a
// row's own rank), or a language's code ("en", of a picture made for each language). A multiple's
// picture ("x2") says what it is.
const char* LayoutTileMisreads(const std::string& label) {
    static const std::regex figure("[-+]?[0-9][0-9,.]*%?");
    static const std::regex language("[a-z]{2}|[a-z]{2}[-_][A-Za-z]{2}");
    if (std::regex_match(label, figure)) return "a number";
    if (std::regex_match(label, language)) return "a language's code";
    return nullptr;
}

// A pick's item that has not been turned yet: an object whose animator is turned by "Select" or
// "NoSelect" (its controller has both triggers) and still stands in its first state, face down.
bool LayoutFaceDown(const platform::SceneObject* o) {
    const auto* animator = o->GetComponent<platform::Animator>();
    if (!animator || !animator->hasController() || !animator->runtimeAnimatorController()) return false;
    const platform::AnimatorController* controller = animator->runtimeAnimatorController()->controller();
    if (!controller || controller->layers().empty()) return false;
    for (const char* turn : {"Select", "NoSelect"}) {
        const int trigger = controller->FindParameter(turn);
        if (trigger < 0 || controller->parameters()[static_cast<size_t>(trigger)].type !=
                               platform::AnimatorControllerParameterType::Trigger)
            return false;
    }
    const platform::AnimatorControllerLayer& layer = controller->layers().front();
    if (layer.defaultState < 0 || static_cast<size_t>(layer.defaultState) >= layer.states.size()) return false;
    if (animator->IsInTransition(0)) return false;
    return animator->GetCurrentAnimatorStateInfo(0).IsName(layer.states[static_cast<size_t>(layer.defaultState)].name);
}

// A prize: words with a figure in them that are no price ("Bonus 20,000", "x3").
bool LayoutShowsPrize(const std::string& words) {
    return std::any_of(words.begin(), words.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
           !LayoutIsPrice(words);
}

// Where a text stands among its like: its path with each run of digits as one '#' ("Pack#/Price"), the
// same for the texts of the rows of one list.
std::string LayoutKindOf(const std::string& path) {
    std::string kind;
    for (char c : path)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            kind += c;
        else if (kind.empty() || kind.back() != '#')
            kind += '#';
    return kind;
}

// A time shown as raw seconds: a minute or more counted in seconds ("86,400 s left"), which a player reads
// as a clock.
bool LayoutRawSeconds(const std::string& words) {
    static const std::regex seconds("(^|[^0-9.,])([0-9][0-9,.]*) ?(s|sec|secs|seconds)\\b");
    for (auto it = std::sregex_iterator(words.begin(), words.end(), seconds); it != std::sregex_iterator(); ++it) {
        std::string digits;
        for (char c : (*it)[2].str())
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        if (digits.size() > 2 || (!digits.empty() && std::stoi(digits) >= 60)) return true;
    }
    return false;
}

// A large number without the group separators the balance shows ("8000000000" for "8,000,000,000"):
// five digits or more in a row, not the decimals of a number nor the digits of a name, an id or an
// address ("Guest100001", "player 100001", "ID 100001", "Draw 202612290001").
bool LayoutUngroupedNumber(const std::string& words) {
    if (words.find("://") != std::string::npos) return false;
    static const std::regex run("(^|[^0-9.,])([0-9]{5,})");
    static const std::regex named("(^|.*[^A-Za-z])(id|uid|player|guest|draw|code|no)[ :#]*$", std::regex::icase);
    for (auto it = std::sregex_iterator(words.begin(), words.end(), run); it != std::sregex_iterator(); ++it) {
        const std::string before = words.substr(0, static_cast<size_t>(it->position(2)));
        if (!before.empty() && std::isalpha(static_cast<unsigned char>(before.back()))) continue;
        if (std::regex_match(before, named)) continue;
        return true;
    }
    return false;
}

// The relative luminance of a colour, and the contrast of two: (lighter + 0.05) / (darker + 0.05).
double LayoutLuminance(double r, double g, double b) {
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}
double LayoutContrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// What is drawn under a text: the colour most of the pixels just around its ink show in the frame, inside
// `within` (past the edge of a mask above it nothing of the text is drawn: a marquee's line coming into
// its strip stands on the strip, not on the screen beside it).
bool LayoutGroundOf(const platform::Picture& frame, const LayoutBox& ink, const LayoutBox& within,
                    platform::Color32& ground) {
    std::map<uint32_t, int> counts;
    auto add = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) return;
        if (x < within[0] || y < within[1] || x >= within[2] || y >= within[3]) return;
        const platform::Color32 c = frame.GetPixel(x, y);
        ++counts[(uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b];
    };
    constexpr int kRing = 2;
    for (int x = ink[0] - kRing; x < ink[2] + kRing; ++x) add(x, ink[1] - kRing), add(x, ink[3] + kRing - 1);
    for (int y = ink[1] - kRing; y < ink[3] + kRing; ++y) add(ink[0] - kRing, y), add(ink[2] + kRing - 1, y);
    if (counts.empty()) return false;
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    ground = {static_cast<uint8_t>(most->first >> 16), static_cast<uint8_t>(most->first >> 8),
              static_cast<uint8_t>(most->first), 255};
    return true;
}

// A picture turned off its axes (a wheel's hub as it spins) leaves the corners of the box around its
// outline empty: it is weighed by the square inside the circle its outline holds, which it covers at
// every turn.
LayoutBox LayoutInsideTurned(const platform::SceneObject& o, const platform::RectTransform& rt, const LayoutBox& box) {
    const float turn = std::fmod(std::fabs(o.transform()->rotation().eulerAngles().z), 90.0f);
    if (turn < 0.5f || turn > 89.5f || LayoutEmpty(box)) return box;
    const double a = turn * 3.14159265358979 / 180.0, c = std::cos(a), s = std::sin(a);
    const platform::Rect local = rt.rect();
    const double across = local.width * c + local.height * s;
    if (across <= 0) return box;
    const double pixels = (box[2] - box[0]) / across;  // screen pixels to one unit of the rect
    const double half = pixels * std::min(local.width, local.height) / 2 / std::sqrt(2.0);
    const double x = (box[0] + box[2]) / 2.0, y = (box[1] + box[3]) / 2.0;
    return {static_cast<int>(std::lround(x - half)), static_cast<int>(std::lround(y - half)),
            static_cast<int>(std::lround(x + half)), static_cast<int>(std::lround(y + half))};
}

// `atRest`: the screen between shows. While a show plays, what its effects lay over the texts and buttons
// and the contrast (a frame drawn for it) are weighed as at rest; the taps at rest only.
void LayoutFaults(const std::string& scene, std::vector<std::string>& faults, bool atRest) {
    const int w = platform::Screen::width(), h = platform::Screen::height();
    LayoutWalk walk;
    auto addScene = [&](const platform::Scene* s) {
        if (s)
            for (const platform::SceneObject* root : s->GetRootGameObjects()) walk.Add(root);
    };
    for (int i = 0; i < platform::SceneManager::sceneCount(); ++i) addScene(platform::SceneManager::GetSceneAt(i));
    addScene(platform::SceneManager::dontDestroyOnLoadScene());

    std::vector<LayoutItem> buttons, texts, opaque, pictures, cut;
    std::vector<LayoutItem> tiles;  // pictures drawn as their name tiles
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
            int dropped = 0;
            const bool inked = platform::CanvasRenderer::InkedBoxOf(*text, ink, &dropped);
            if (dropped > 0) {
                const LayoutBox shown = platform::CanvasRenderer::ShownBoxOf(*rt);
                if (!LayoutEmpty(shown)) cut.push_back({o, LayoutPathOf(o), shown, order, text, dropped});
            }
            if (inked) {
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
                if (!LayoutEmpty(seen)) texts.push_back({o, LayoutPathOf(o), seen, order, text});
            }
        }
        // a picture a player sees: faint ones (a glow, a veil) are not counted
        if (const auto* image = o->GetComponent<platform::Image>();
            image && image->isShown() && image->shownColor().a >= 0.3f) {
            LayoutBox box = LayoutInsideTurned(*o, *rt, platform::CanvasRenderer::ShownBoxOf(*rt));
            if (!LayoutEmpty(box)) {
                if (const std::string tile = platform::CanvasRenderer::TileNameOf(*image); !tile.empty())
                    tiles.push_back({o, LayoutPathOf(o), box, order, nullptr, 0, tile});
                pictures.push_back({o, LayoutPathOf(o), box, order});
                if (image->shownColor().a >= 0.99f) opaque.push_back(pictures.back());
            }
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
    // An opaque picture of the text's own, or of a sibling of about its size (a button's plate laid where
    // the text stands, not a window over the screen), that hides it whole leaves a blank where it
    // should read; one that shows words of its own there (an effect with the new score, a cover saying
    // why) stands in for it.
    auto wordsOn = [&](const LayoutItem& p) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const LayoutItem& t) { return LayoutBelow(t.object, p.object); });
    };
    auto hiddenByOwn = [&](const LayoutItem& t) -> const LayoutItem* {
        const LayoutBox rect = platform::CanvasRenderer::ScreenBoxOf(*platform::RectTransform::Of(t.object));
        const int rw = rect[2] - rect[0], rh = rect[3] - rect[1];
        for (const LayoutItem& p : opaque) {
            if (!(t.order < p.order) || p.object == t.object || !LayoutContains(p.box, t.box)) continue;
            const bool child = LayoutBelow(p.object, t.object);
            const bool sibling = p.object->parent() == t.object->parent() && p.box[2] - p.box[0] <= 2 * rw &&
                                 p.box[3] - p.box[1] <= 2 * rh;
            if ((child || sibling) && !wordsOn(p)) return &p;
        }
        return nullptr;
    };
    for (const LayoutItem& t : texts)
        if (const LayoutItem* p = hiddenByOwn(t))
            faults.push_back(scene + ": text " + t.path + " \"" + t.text->shownText() +
                             "\" is hidden whole under its own opaque picture " + p->path + " " +
                             LayoutBoxText(p->box));
    std::erase_if(buttons, hiddenWhole);
    std::erase_if(texts, hiddenWhole);
    std::erase_if(pictures, hiddenWhole);
    std::erase_if(cut, hiddenWhole);
    std::erase_if(tiles, hiddenWhole);
    // A pick's prize is not read before its pick: no figure shows beside the "?" a face-down item shows,
    // nor on an item still face down (its animator not yet turned by "Select" or "NoSelect") besides its
    // caption (an open choice's button says what it gives: "5" free games).
    auto captionOf = [](const platform::SceneObject* o) -> const platform::SceneObject* {
        for (int i = 0; i < o->childCount(); ++i)
            if (o->child(i)->GetComponent<platform::Text>()) return o->child(i);
        return nullptr;
    };
    auto faceDownItem = [&](const LayoutItem& t) -> const platform::SceneObject* {
        // the item is one or two levels above the text (its card, or the card a face of it stands on)
        int levels = 0;
        for (const platform::SceneObject* o = t.object; o && levels < 3; o = o->parent(), ++levels) {
            if (o == t.object) continue;
            if (LayoutFaceDown(o) && captionOf(o) != t.object) return o;
            const bool marked = std::any_of(texts.begin(), texts.end(), [&](const LayoutItem& q) {
                return q.object != t.object && q.object->parent() == o && q.text->shownText() == "?";
            });
            if (marked) return o;
        }
        return nullptr;
    };
    for (const LayoutItem& t : texts)
        if (LayoutShowsPrize(t.text->shownText()))
            if (const platform::SceneObject* item = faceDownItem(t))
                faults.push_back(scene + ": text " + t.path + " shows the prize \"" + t.text->shownText() +
                                 "\" of " + LayoutPathOf(item) + " before its pick, while it lies face down");
    // A text whose lines run past its rect's height loses them: a word longer than its line is split and
    // its end dropped ("5,000,0" for "5,000,000,000"), a note's last lines are gone.
    for (const LayoutItem& t : cut)
        faults.push_back(scene + ": text " + t.path + " \"" + t.text->shownText() + "\" drops " +
                         std::to_string(t.dropped) + " of its characters past its rect " + LayoutBoxText(t.box));

    auto outside = [&](const LayoutBox& b) { return b[0] < 0 || b[1] < 0 || b[2] > w || b[3] > h; };
    // The edge of the screen clips a text's ink: ink that reaches it ran past it.
    auto clipped = [&](const LayoutBox& b) { return b[0] <= 0 || b[1] <= 0 || b[2] >= w || b[3] >= h; };
    for (const LayoutItem& b : buttons)
        if (outside(b.box))
            faults.push_back(scene + ": button " + b.path + " leaves the screen: " + LayoutBoxText(b.box));
    for (const LayoutItem& t : texts)
        if (clipped(t.box))
            faults.push_back(scene + ": text " + t.path + " runs off the screen: " + LayoutBoxText(t.box));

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
    // Two texts on one line whose inks stand closer than a space read as one: a prize "x3" just left of
    // the jackpot's "4,275,236" reads "x34,275,236".
    // (a caption on a button's plate is parted by the plate's edge from a text off that plate)
    auto plateOf = [](const LayoutItem& t) -> const platform::SceneObject* {
        for (const platform::SceneObject* o = t.object->parent(); o; o = o->parent())
            if (o->GetComponent<platform::Button>()) {
                const auto* plate = o->GetComponent<platform::Image>();
                return plate && plate->isShown() && plate->shownColor().a >= 0.3f ? o : nullptr;
            }
        return nullptr;
    };
    // (a passing effect's own words come and go with it: what it lays over is weighed by the overlaps)
    auto ofEffect = [](const LayoutItem& t) {
        for (const platform::SceneObject* o = t.object; o; o = o->parent())
            if (o->GetComponent<Effect>()) return true;
        return false;
    };
    auto runInto = [&](const LayoutItem& a, const LayoutItem& b) {
        if (plateOf(a) != plateOf(b) || ofEffect(a) || ofEffect(b)) return;
        const bool aFirst = a.box[0] <= b.box[0];
        const LayoutItem& left = aFirst ? a : b;
        const LayoutItem& right = aFirst ? b : a;
        const int gap = right.box[0] - left.box[2];
        if (gap < 0) return;  // inks that meet are the overlap's
        // a line's height: the ink's, or the font's for a text of several lines
        auto lineOf = [](const LayoutItem& t) {
            const auto* rt = platform::RectTransform::Of(t.object);
            const LayoutBox rect = platform::CanvasRenderer::ScreenBoxOf(*rt);
            const float height = rt->rect().height;
            const double font =
                t.text->fontSize() * (height > 0 ? (rect[3] - rect[1]) / static_cast<double>(height) : 1.0);
            return std::min(t.box[3] - t.box[1], static_cast<int>(std::lround(font)));
        };
        const int lower = std::min(lineOf(a), lineOf(b));
        const int shared = std::min(a.box[3], b.box[3]) - std::max(a.box[1], b.box[1]);
        // on one line (they share half the smaller one's height), less than two fifths of it apart
        if (lower <= 0 || shared * 2 < lower || gap * 5 >= lower * 2) return;
        faults.push_back(scene + ": text " + left.path + " \"" + left.text->shownText() + "\" " +
                         LayoutBoxText(left.box) + " runs into text " + right.path + " \"" + right.text->shownText() +
                         "\" " + LayoutBoxText(right.box) + ": they read as one");
    };
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) runInto(texts[i], texts[j]);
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

    // A picture drawn over part of a text's ink or a button: a character over a caption, a cell over the
    // spin button. A button's own pictures (its plate, its icon) are its own; a picture over the whole of
    // a text or button is a veil over it (a window's dimmed backdrop) or hides it (then it is not seen).
    auto pictureOver = [&](const char* what, const LayoutItem& item, bool isButton) {
        for (const LayoutItem& p : pictures) {
            if (!(item.order < p.order) || p.object == item.object || LayoutBelow(item.object, p.object)) continue;
            if (isButton && LayoutBelow(p.object, item.object)) continue;
            const LayoutBox where = LayoutIntersect(p.box, item.box);
            if (LayoutEmpty(where) || LayoutContains(p.box, item.box)) continue;
            const bool opaqueOne =
                std::any_of(opaque.begin(), opaque.end(), [&](const LayoutItem& q) { return q.object == p.object; });
            faults.push_back(scene + ": " + what + " " + item.path + " " + LayoutBoxText(item.box) +
                             " is partly under " + (opaqueOne ? "opaque picture " : "picture ") + p.path + " " +
                             LayoutBoxText(p.box));
        }
    };
    for (const LayoutItem& t : texts) pictureOver("text", t, false);
    for (const LayoutItem& b : buttons) pictureOver("button", b, true);

    // A picture partly off the screen (a wheel run off the bottom, an effect past a corner); one across
    // the whole screen's width or height (a backdrop, a bar) may reach past its edges.
    for (const LayoutItem& p : pictures) {
        const bool across = (p.box[0] <= 0 && p.box[2] >= w) || (p.box[1] <= 0 && p.box[3] >= h);
        const bool onScreen = !LayoutEmpty(LayoutIntersect(p.box, {0, 0, w, h}));
        if (!across && onScreen && outside(p.box))
            faults.push_back(scene + ": picture " + p.path + " leaves the screen: " + LayoutBoxText(p.box));
    }

    // What the texts say: no key or identifier, no time in raw seconds, no large number without its groups.
    // What a player types into a field (an amount to send, a code) stands as it was typed.
    auto typed = [](const LayoutItem& t) {
        for (const platform::SceneObject* o = t.object; o; o = o->parent())
            if (const auto* field = o->GetComponent<platform::InputField>()) return field->textComponent() == t.text;
        return false;
    };
    for (const LayoutItem& t : texts) {
        if (typed(t)) continue;
        const std::string words = t.text->shownText();
        if (LayoutLooksLikeKey(words))
            faults.push_back(scene + ": text " + t.path + " shows a key or identifier: \"" + words + "\"");
        if (LayoutRawSeconds(words))
            faults.push_back(scene + ": text " + t.path + " shows a time in raw seconds: \"" + words + "\"");
        if (LayoutUngroupedNumber(words))
            faults.push_back(scene + ": text " + t.path + " shows a large number without group separators: \"" + words +
                             "\"");
        if (!LayoutLooksLikeKey(words) && LayoutDataInSentence(words))
            faults.push_back(scene + ": text " + t.path + " shows data in its words: \"" + words + "\"");
        if (LayoutMisshortened(words))
            faults.push_back(scene + ": text " + t.path + " shows an amount cut short wrongly: \"" + words + "\"");
    }
    // A count against its goal ("0/30", "3 / 2") says what it counts by a word beside it: a text with
    // letters, or a picture's name tile, under the same parent.
    static const std::regex ratio("[0-9][0-9,.]* ?/ ?[0-9][0-9,.]*");
    auto worded = [](const std::string& words) {
        return std::any_of(words.begin(), words.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    };
    for (const LayoutItem& t : texts) {
        const std::string words = t.text->shownText();
        if (!std::regex_match(words, ratio)) continue;
        const platform::SceneObject* row = t.object->parent();
        const bool labelled =
            std::any_of(texts.begin(), texts.end(),
                        [&](const LayoutItem& q) {
                            return q.object != t.object && LayoutBelow(q.object, row) && worded(q.text->shownText());
                        }) ||
            std::any_of(tiles.begin(), tiles.end(), [&](const LayoutItem& p) { return LayoutBelow(p.object, row); });
        if (!labelled)
            faults.push_back(scene + ": text " + t.path + " \"" + words +
                             "\" shows figures with no word beside it of what they count");
    }
    // A bare amount where the texts like it (the same place in each row or pack) show prices with their
    // currency: the player cannot tell what it costs.
    std::map<std::string, bool> priced;
    for (const LayoutItem& t : texts)
        if (LayoutIsPrice(t.text->shownText())) priced[LayoutKindOf(t.path)] = true;
    for (const LayoutItem& t : texts)
        if (!typed(t) && LayoutIsBareAmount(t.text->shownText()) && priced.count(LayoutKindOf(t.path)))
            faults.push_back(scene + ": text " + t.path + " shows a price without its currency: \"" +
                             t.text->shownText() + "\"");

    // A text's colour against what is drawn under it, as the frame shows it: 4.5:1 at least for small
    // text, 3:1 for large (24 pixels, or 19 bold).
    // A text under a see-through picture drawn over the whole of it (a window's dimmed backdrop, a
    // transition's veil) is not there to be read now: the veil dims its ground and its ink alike.
    auto veiled = [&](const LayoutItem& t) {
        return std::any_of(pictures.begin(), pictures.end(), [&](const LayoutItem& p) {
            return t.order < p.order && p.object != t.object && !LayoutBelow(p.object, t.object) &&
                   LayoutContains(p.box, t.box);
        });
    };
    // The caption of a button a player cannot press now is greyed out with it, as an inactive control:
    // it is not there to be read as a live one.
    auto inactiveCaption = [](const LayoutItem& t) {
        for (const platform::SceneObject* o = t.object; o; o = o->parent())
            if (const auto* b = o->GetComponent<platform::Button>()) return !b->IsInteractable();
        return false;
    };
    if (!texts.empty() && w > 0 && h > 0) {
        platform::Picture frame("LayoutFrame", w, h);
        platform::CanvasRenderer::DrawFrame(frame);
        for (const LayoutItem& t : texts) {
            if (veiled(t) || inactiveCaption(t)) continue;
            // the sides of the text's rect a mask above it cuts
            const auto* rt = platform::RectTransform::Of(t.object);
            const LayoutBox rect = platform::CanvasRenderer::ScreenBoxOf(*rt);
            const LayoutBox shown = platform::CanvasRenderer::ShownBoxOf(*rt);
            constexpr int kAnywhere = 1 << 30;
            const LayoutBox within{
                shown[0] > rect[0] ? shown[0] : -kAnywhere, shown[1] > rect[1] ? shown[1] : -kAnywhere,
                shown[2] < rect[2] ? shown[2] : kAnywhere, shown[3] < rect[3] ? shown[3] : kAnywhere};
            platform::Color32 ground{};
            if (!LayoutGroundOf(frame, t.box, within, ground)) continue;
            const platform::Color c = t.text->shownColor();
            const double a = std::clamp(static_cast<double>(c.a), 0.0, 1.0);
            auto over = [a](double fore, uint8_t back) { return fore * a + back / 255.0 * (1 - a); };
            const double contrast =
                LayoutContrast(LayoutLuminance(over(c.r, ground.r), over(c.g, ground.g), over(c.b, ground.b)),
                               LayoutLuminance(ground.r / 255.0, ground.g / 255.0, ground.b / 255.0));
            const float height = rt->rect().height;
            const double scale = height > 0 ? (rect[3] - rect[1]) / static_cast<double>(height) : 1.0;
            const double size = t.text->fontSize() * scale;
            const bool bold = t.text->fontStyle() == platform::FontStyle::Bold ||
                              t.text->fontStyle() == platform::FontStyle::BoldAndItalic;
            const double least = size >= 24 || (bold && size >= 19) ? 3.0 : 4.5;
            if (contrast < least) {
                char ratio[16];
                std::snprintf(ratio, sizeof ratio, "%.1f", contrast);
                faults.push_back(scene + ": text " + t.path + " \"" + t.text->shownText() +
                                 "\" reads at a contrast of " + ratio + ":1 against what is under it (" +
                                 std::to_string(ground.r) + "," + std::to_string(ground.g) + "," +
                                 std::to_string(ground.b) + "), below " + (least > 3 ? "4.5" : "3") + ":1");
            }
        }
    }

    // A picture's name tile whose word reads as a figure or a language's code where a player expects the
    // picture: an avatar's "2" beside a row's rank, a rules banner's "en".
    auto misreadTile = [&](const std::string& path, const std::string& name, const LayoutBox& box) {
        const std::string label = platform::NameTile::LabelOf(name);
        if (const char* as = LayoutTileMisreads(label))
            faults.push_back(scene + ": picture " + path + "'s name tile \"" + name + "\" " + LayoutBoxText(box) +
                             " reads \"" + label + "\", as " + as);
    };
    for (const LayoutItem& t : tiles) misreadTile(t.path, t.tile, t.box);
    // A world sprite's name tile larger than what it stands for (a quarter more, on either side, is
    // allowed: art reaches past its hit box), its name drawn over its neighbours.
    for (const platform::CanvasRenderer::WorldTile& tile : platform::CanvasRenderer::WorldSpriteTiles()) {
        misreadTile(LayoutPathOf(tile.object), tile.name, tile.box);
        const LayoutBox object = LayoutObjectBoxOf(*tile.object, *tile.camera);
        auto larger = [](int tile, int object) { return tile > object + object / 4 + 2; };
        if (larger(tile.box[2] - tile.box[0], object[2] - object[0]) ||
            larger(tile.box[3] - tile.box[1], object[3] - object[1]))
            faults.push_back(scene + ": sprite " + LayoutPathOf(tile.object) + "'s name tile " +
                             LayoutBoxText(tile.box) + " is larger than its object " + LayoutBoxText(object));
    }

    // A button whose middle another element takes the tap of, where that element does not cover it whole (a
    // modal panel over the screen covers what lies under it whole).
    if (platform::EventSystem* events = atRest ? platform::EventSystem::current() : nullptr) {
        for (const LayoutItem& b : buttons) {
            // boxes are in screen points, as taps are
            const platform::Vector2 middle{(static_cast<float>(b.box[0]) + static_cast<float>(b.box[2])) / 2,
                                           (static_cast<float>(b.box[1]) + static_cast<float>(b.box[3])) / 2};
            platform::SceneObject* hit = events->ObjectAt(middle);
            if (!hit) continue;
            platform::SceneObject* taker =
                platform::ExecuteEvents::GetEventHandler<platform::IPointerClickHandler>(hit);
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
}

// A slot machine's main game shows its bet and the buttons that change it (plus, minus, the maximum):
// a player sets the bet on every title.
void LayoutMachineFaults(const std::string& scene, std::vector<std::string>& faults) {
    if (!SlotsMachine::IsExist() || !RandEngineProxy::IsExist()) return;
    const SlotsMachine* machine = SlotsMachine::Instance();
    if (!machine->sceneObject()->activeInHierarchy() ||
        RandEngineProxy::Instance()->GameSlotType() != SlotModule::SlotType::MainGame)
        return;
    const auto* control = platform::Object::FindObjectOfType<SlotModule::BetLevelControl>();
    if (!control) {
        faults.push_back(scene + ": the machine " + LayoutPathOf(machine->sceneObject()) +
                         "'s main game has no bet control: no bet shown, no way to change it");
        return;
    }
    const std::pair<const char*, const platform::Ref<platform::Button>*> buttons[] = {
        {"plus", &control->PlusButton}, {"minus", &control->MinusButton}, {"maximum bet", &control->MaxBetButton}};
    for (const auto& [what, button] : buttons)
        if (!*button || !(*button)->sceneObject()->activeInHierarchy())
            faults.push_back(scene + ": the bet control " + LayoutPathOf(control->sceneObject()) + " has no " + what +
                             " button shown");
    if (control->_OnBet.GetListenerCount() + control->_OnBet.GetPersistentEventCount() == 0)
        faults.push_back(scene + ": the bet control " + LayoutPathOf(control->sceneObject()) + " shows no bet");
}

// A reel's symbol at rest stays inside its machine's frame: one drawn larger than its cell (a scatter
// over the reels) may reach over the frame's border and its neighbours, never past the frame onto the
// screen around it (under the buttons beside the machine).
void LayoutReelFaults(const std::string& scene, std::vector<std::string>& faults) {
    for (const SlotModule_Symbol* symbol : platform::Object::FindObjectsOfType<SlotModule_Symbol>()) {
        const platform::SceneObject* o = symbol->sceneObject();
        const auto* image = o->GetComponent<platform::Image>();
        const auto* rt = platform::RectTransform::Of(o);
        if (!image || !rt || !image->isShown() || image->shownColor().a < 0.3f) continue;
        // the frame: the machine the reel stands in, or the set drawn over its reels
        const platform::SceneObject* frame = o->parent();
        while (frame && !frame->GetComponent<SlotsMachine>() && !frame->GetComponent<SlotsMachineOutFrame>())
            frame = frame->parent();
        const auto* frameRect = frame ? platform::RectTransform::Of(frame) : nullptr;
        if (!frameRect) continue;
        const LayoutBox outer = platform::CanvasRenderer::ScreenBoxOf(*frameRect);
        const LayoutBox box = platform::CanvasRenderer::ShownBoxOf(*rt);
        // a pixel of rounding on either side
        const LayoutBox within{outer[0] - 1, outer[1] - 1, outer[2] + 1, outer[3] + 1};
        if (LayoutEmpty(outer) || LayoutEmpty(box) || LayoutContains(within, box)) continue;
        faults.push_back(scene + ": symbol " + LayoutPathOf(o) + " " + LayoutBoxText(box) +
                         " stands past its machine's frame " + LayoutPathOf(frame) + " " + LayoutBoxText(outer) +
                         " at rest");
    }
}

}  // namespace

std::vector<std::string> LayoutCheck::Faults(const std::string& scene) {
    std::vector<std::string> faults;
    LayoutFaults(scene, faults, true);
    LayoutMachineFaults(scene, faults);
    LayoutReelFaults(scene, faults);
    return faults;
}

std::vector<std::string> LayoutCheck::ShowFaults(const std::string& scene) {
    std::vector<std::string> faults;
    LayoutFaults(scene, faults, false);
    LayoutMachineFaults(scene, faults);
    return faults;
}

std::string LayoutCheck::ShowAtItsMiddle() {
    platform::detail::AnimationSystem* system = platform::detail::AnimationSystem::Find();
    const float dt = platform::Time::deltaTime();
    if (!system || dt <= 0) return {};
    constexpr float kSeen = 0.25f;  // seconds: a shorter state is a flash, not a show to read
    std::string found;
    system->animators.ForEach([&](platform::Animator* animator) {
        if (!found.empty() || !animator->isActiveAndEnabled() || !animator->hasController() ||
            animator->layerCount() < 1 || animator->IsInTransition(0))
            return;
        const platform::AnimatorController* controller = animator->runtimeAnimatorController()->controller();
        if (!controller || controller->layers().empty()) return;
        const platform::AnimatorControllerLayer& layer = controller->layers().front();
        const platform::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        if (state.loop || state.length < kSeen || state.shortName.empty()) return;
        if (layer.defaultState >= 0 && static_cast<size_t>(layer.defaultState) < layer.states.size() &&
            state.IsName(layer.states[static_cast<size_t>(layer.defaultState)].name))
            return;
        const float step = dt * animator->speed() * state.speed * state.speedMultiplier / state.length;
        if (step > 0 && state.normalizedTime >= 0.5f && state.normalizedTime - step < 0.5f)
            found = LayoutPathOf(animator->sceneObject()) + " (" + std::string(state.shortName) + ")";
    });
    return found;
}
