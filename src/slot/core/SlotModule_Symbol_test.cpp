/*
 * Checks where a symbol's hint effect plays and when the still image under it is hidden. Build
 * sets up a machine, a pool with one hint template, an effect root and a view that carries the
 * image and the symbol. Each test then calls PlayHintEffect and searches the view and the root for
 * the effect. The test effect ends only when Stop is called, so the state during play and the
 * state after it can be checked apart.
 */
#include "slot/core/SlotModule_Symbol.h"

#include <gtest/gtest.h>

#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotsMachine.h"

namespace {

// An effect that begins on Play and ends on Stop.
class SymbolHintTestEffect : public Effect {
  public:
    void Play() override { RaiseBegin(); }
    void Stop() override { RaiseEnd(); }
};

class SymbolHint : public slot_test::SlotCoreFixture {
  protected:
    // Can be called repeatedly in one test: each call builds a new machine and points root, image
    // and symbol at the new objects, so pointers from an earlier call must not be kept.
    void Build(bool withRoot, bool closesImage, bool withAttachment) {
        BuildMachine([=, this](platform::Scene& s, SlotsMachine* m) {
            m->IsAttachHintCloseStaticImage = closesImage;
            auto* poolObject = s.CreateObject("EffectPool");
            poolObject->AddComponent<EffectPool>();
            scenes::AddPoolTemplate(poolObject->transform(), "Hint_Seven",
                                    [](platform::SceneObject& root) { root.AddComponent<SymbolHintTestEffect>(); });
            // The root exists even when withRoot is false; it is then just not given to the
            // symbol, so PlayingHint can search it in either case.
            root = s.CreateObject("EffectRoot");
            auto* view = platform::SceneObject::Create("View", m->transform());
            image = view->AddComponent<platform::Image>();
            symbol = view->AddComponent<SlotModule_Symbol>();
            symbol->_Image = image;
            if (withAttachment) symbol->_Attachement =
                    platform::SceneObject::Create("Over", view->transform())->AddComponent<SlotModule_Symbol>();
            if (withRoot) symbol->effectRoot(root->transform());
        });
        Step();
        symbol->_HintEffectName = "Hint_Seven";
    }

    // The hint effect that plays on the view, wherever it went.
    SymbolHintTestEffect* PlayingHint() {
        // Looks at direct children only. The pool's template lies under neither parent and is not
        // found, and the attachment child is passed over because it has no test effect.
        for (platform::Transform* where : {symbol->transform(), root->transform()})
            for (int i = 0; i < where->childCount(); ++i)
                if (auto* e = where->GetChild(i)->sceneObject()->GetComponent<SymbolHintTestEffect>()) return e;
        return nullptr;
    }

    platform::SceneObject* root = nullptr;
    platform::Image* image = nullptr;
    SlotModule_Symbol* symbol = nullptr;
};

TEST_F(SymbolHint, PlaysFromThePoolMovesToTheRootAndGivesTheImageBack) {
    // The last two columns are the expected results. The image is hidden in just one row: it needs
    // a root, the machine's flag and no attachment together.
    struct Case {
        const char* name;
        bool withRoot, closesImage, withAttachment;
        bool underRoot, imageWhilePlaying;
    };
    const Case cases[] = {
        {"no effect root: stays on the view", false, true, false, false, true},
        {"root, image kept", true, false, false, true, true},
        {"root, machine closes the still image", true, true, false, true, false},
        {"root, a view with an attachment keeps its image", true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.withRoot, c.closesImage, c.withAttachment);
        symbol->PlayHintEffect();
        SymbolHintTestEffect* effect = PlayingHint();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->transform()->parent(), c.underRoot ? root->transform() : symbol->transform());
        EXPECT_EQ(image->enabled(), c.imageWhilePlaying);
        // Ending the effect must turn the image on again; in the rows that never hid it, this
        // checks that it stays on.
        effect->Stop();
        EXPECT_TRUE(image->enabled());
    }
}

TEST_F(SymbolHint, NoNameNoEffect) {
    Build(true, true, false);
    // The setup is otherwise that of the row that hides the image, so the missing name alone must
    // keep the effect away and the image on.
    symbol->_HintEffectName.clear();
    symbol->PlayHintEffect();
    EXPECT_EQ(PlayingHint(), nullptr);
    EXPECT_TRUE(image->enabled());
}

}  // namespace
