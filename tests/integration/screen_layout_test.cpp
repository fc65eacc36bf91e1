// Every screen that the default play shows reads: on the first frame of the lobby, the sample machine,
// the fish table and each title that the play enters (once it has settled), no two buttons a player can
// see and press overlap (the part of them that a list's view shows), each lies inside the screen, and no
// text inks outside its rect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyClientTest.h"
#include "platform/app/Screen.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/GlyphRaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SampleMainGameScene.h"

namespace {

using Box = platform::CanvasRenderer::PixelBox;

std::string ScreenLayoutPath(const platform::SceneObject* o) {
    std::string path = o->name();
    for (const platform::Transform* t = o->transform()->parent(); t; t = t->parent())
        path = t->sceneObject()->name() + "/" + path;
    return path;
}

std::string ScreenLayoutBoxText(const Box& b) {
    return "[" + std::to_string(b[0]) + "," + std::to_string(b[1]) + " .. " + std::to_string(b[2]) + "," +
           std::to_string(b[3]) + ")";
}

class ScreenLayout : public glix::integration::LobbyClientTest {
  protected:
    struct Pressable {
        std::string path;
        Box box;
        const platform::SceneObject* object = nullptr;
    };
    // A small button on a larger one (a tile's own button inside it): the taps on it are its own, and it
    // lies wholly inside the button it stands on.
    static bool NestedInside(const Pressable& inner, const Pressable& outer) {
        bool below = false;
        for (const platform::SceneObject* o = inner.object ? inner.object->parent() : nullptr; o; o = o->parent())
            if (o == outer.object) below = true;
        const Box &a = inner.box, &b = outer.box;
        return below && a[0] >= b[0] && a[1] >= b[1] && a[2] <= b[2] && a[3] <= b[3];
    }

    // Every active object of the loaded scenes (and those kept across loads).
    static void Walk(const platform::SceneObject* o, std::vector<const platform::SceneObject*>& out) {
        if (!o || !o->activeInHierarchy()) return;
        out.push_back(o);
        for (int i = 0; i < o->childCount(); ++i) Walk(o->child(i), out);
    }
    static std::vector<const platform::SceneObject*> ActiveObjects() {
        std::vector<const platform::SceneObject*> out;
        auto add = [&](const platform::Scene* s) {
            if (s)
                for (const platform::SceneObject* root : s->GetRootGameObjects()) Walk(root, out);
        };
        for (int i = 0; i < platform::SceneManager::sceneCount(); ++i) add(platform::SceneManager::GetSceneAt(i));
        add(platform::SceneManager::dontDestroyOnLoadScene());
        return out;
    }

    // A button a player can press: active, interactable (its groups too, and they let taps through), in an
    // enabled canvas, and seen: its graphic shows (a button without a visible graphic, such as a table's
    // tap-anywhere area behind everything, is no place a player aims at).
    static bool CanPress(const platform::Button& b) {
        if (!b.isActiveAndEnabled() || !b.IsInteractable()) return false;
        platform::CanvasGroup::Effect groups = platform::CanvasGroup::EffectAt(b.sceneObject());
        if (!groups.blocksRaycasts || groups.alpha <= 0) return false;
        const platform::Graphic* g = b.targetGraphic();
        return g && g->isShown() && g->raycastTarget();
    }

    // What reads wrong on the current frame, one line per fault.
    static std::vector<std::string> Faults() {
        std::vector<std::string> faults;
        const int w = platform::Screen::width(), h = platform::Screen::height();
        std::vector<Pressable> buttons;
        std::vector<const platform::SceneObject*> objects = ActiveObjects();
        for (const platform::SceneObject* o : objects) {
            const auto* b = o->GetComponent<platform::Button>();
            const auto* rt = platform::RectTransform::Of(o);
            if (!b || !rt || !CanPress(*b)) continue;
            // what a mask above it (a list's view) leaves seen: a button scrolled out of the view takes no taps
            Box box = platform::CanvasRenderer::ShownBoxOf(*rt);
            if (box[0] >= box[2] || box[1] >= box[3]) continue;
            buttons.push_back({ScreenLayoutPath(o), box, o});
            if (box[0] < 0 || box[1] < 0 || box[2] > w || box[3] > h)
                faults.push_back("button " + buttons.back().path + " leaves the screen: " + ScreenLayoutBoxText(box));
        }
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const Box &a = buttons[i].box, &b = buttons[j].box;
                if (NestedInside(buttons[i], buttons[j]) || NestedInside(buttons[j], buttons[i])) continue;
                if (std::max(a[0], b[0]) < std::min(a[2], b[2]) && std::max(a[1], b[1]) < std::min(a[3], b[3]))
                    faults.push_back("buttons " + buttons[i].path + " " + ScreenLayoutBoxText(a) + " and " +
                                     buttons[j].path + " " + ScreenLayoutBoxText(b) + " overlap");
            }
        for (const platform::SceneObject* o : objects) {
            const auto* text = o->GetComponent<platform::Text>();
            if (!text || text->text().empty() || !text->isShown()) continue;
            Box ink{}, rect = platform::CanvasRenderer::ScreenBoxOf(*text->rectTransform());
            if (!platform::CanvasRenderer::InkedBoxOf(*text, ink)) continue;
            // a glyph's anti-aliased edge may reach a pixel past its advance
            constexpr int kSlack = 1;
            if (ink[0] < rect[0] - kSlack || ink[1] < rect[1] - kSlack || ink[2] > rect[2] + kSlack ||
                ink[3] > rect[3] + kSlack)
                faults.push_back("text " + ScreenLayoutPath(o) + " \"" + text->text() + "\" inks " +
                                 ScreenLayoutBoxText(ink) + " outside its rect " + ScreenLayoutBoxText(rect));
        }
        return faults;
    }

    void ExpectReadable(const std::string& scene) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(ActiveScene(), scene);
        for (const std::string& fault : Faults()) ADD_FAILURE() << fault;
    }
    // Some frames for what a scene builds in its first frames (the frame its snapshot shows).
    void Settle() {
        for (int i = 0; i < 30; ++i) engine_->Step();
    }
};

TEST_F(ScreenLayout, EveryScreenOfTheDefaultPlayReads) {
    ASSERT_TRUE(platform::GlyphRaster::available());
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(TilePath("9302")) != nullptr; }));
    Settle();
    ExpectReadable("Lobby");

    // the fish table, once its seat is taken
    ASSERT_TRUE(Tap(std::string(scenes::kLobbyCanvas) + "/FishTableButton"));
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* name = engine_->Find("FishCanvas/Seats/Seat0/Nickname");
        return (name && name->activeInHierarchy()) || ActiveScene() == "ExitRoom";
    }));
    Settle();
    ExpectReadable("FishTable");
    ASSERT_TRUE(Tap("FishCanvas/ExitButton"));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));

    struct Title {
        const char* gameId;
        const char* scene;
    };
    for (Title t : std::vector<Title>{{"9001", "SampleMainGame"},
                                      {"9104", "DozevUvorad"},
                                      {"9401", "DaduvoRerozIdar"},
                                      {"9201", "DEDIDAZU"},
                                      {"9211", "RideruZezedov"},
                                      {"1031", "ZORadav"},
                                      {"9302", "RIraVedaz"},
                                      {"1004", "Rovuzizi"},
                                      {"1001", "Classic1001"},
                                      {"1002", "VadavIrav"}}) {
        ASSERT_NO_FATAL_FAILURE(EnterByTile(t.gameId, t.scene));
        Settle();
        ExpectReadable(t.scene);
        ASSERT_NO_FATAL_FAILURE(BackToLobby());
    }
}

}  // namespace
