/*
 * Builds small scenes in code, runs the layout check over them and compares the fault strings it
 * returns. Nearly every case goes the same way: a lambda lays objects out on a fresh canvas of a
 * scene called "Menu", at least one frame is stepped, and the returned lines are searched for an
 * expected beginning or end, or are expected to be empty. Faults come back as plain text, so the
 * wording and the object paths in them are a contract: a renamed object or a reworded message
 * breaks the match. Sibling order matters throughout, since what is built later is drawn over what
 * was built before. The positions and sizes are picked so that a case shows one rule at work, with
 * a near twin beside it that reads.
 */
#include "app/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/widgets/FrontOnOpen.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/app/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/GlyphRaster.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PanelWidgets.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/present/hud/BetLevelControl.h"

namespace {

using platform::testing::MakeButton;
using platform::testing::MakeImage;
using platform::testing::MakeText;

// Supplies the two steps the cases share: laying a scene out and reading its faults, and placing a
// light text of a known rect. Cases that need the scene for longer, or more than one frame, call
// LoadScene and Step themselves.
class LayoutCheckTest : public platform::testing::EngineFixture {
  protected:
    // The faults of a scene that `build` lays out on one canvas.
    std::vector<std::string> FaultsOf(const std::function<void(platform::Transform&)>& build) {
        // The canvas is made inside the scene's build callback, and the case's own lambda gets
        // only its transform. The canvas is the root of each path, which is why expected faults
        // read "Canvas/..." after the scene's name.
        LoadScene([&](platform::Scene&) { build(*platform::testing::MakeCanvas()->sceneObject()->transform()); },
                  "Menu");
        // One frame passes between building and checking, so that the check sees the scene as a
        // frame leaves it and not as the callback left it.
        Step();
        return LayoutCheck::Faults("Menu");
    }
    static platform::Text* TextAt(platform::Transform& canvas, const char* name, const char* text,
                                  platform::Vector2 at) {
        // At 24 the text stands at the lower bound of large text, so the contrast it has to reach
        // is 3:1 and not 4.5:1. A case that needs the stricter limit has to make a smaller text,
        // as the marquee lambda further down does with 16.
        platform::Text* t = MakeText(&canvas, name, text, 24);
        // light, as on the dark screen and panels the cases build
        t->setColor({0.95f, 0.95f, 0.95f, 1.0f});
        // The rect is centred on its position, so a text placed at x spans x - 150 to x + 150, and
        // 20 above and below y. The overlaps and gaps in the cases follow from this; changing the
        // size here moves all of them.
        t->rectTransform()->setSizeDelta({300, 40});
        t->rectTransform()->setAnchoredPosition(at);
        return t;
    }
};

// The counterpart of the fault cases: neighbours that come close without touching. The caption's
// rect ends at -170 + 150 = -20 and is aligned to the right, the amount's begins at 150 - 150 = 0
// and is aligned to the left, so 20 units stay between their inks. The label lies over the spin
// button but is its child, and so counts as the button's own.
TEST_F(LayoutCheckTest, TextsApartAndCaptionsOnTheirOwnButtonsRead) {
    // Where a text inks is known only from its glyphs, so without a font face these cases have
    // nothing to weigh. GTEST_SKIP also returns from the test body, so nothing below it runs.
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    std::vector<std::string> faults = FaultsOf([](platform::Transform& canvas) {
        TextAt(canvas, "Balance", "1,000,000", {-300, 200});
        TextAt(canvas, "Level", "Level 3", {300, 200});
        // a caption and its amount a space apart on one line
        TextAt(canvas, "Caption", "JACKPOT", {-170, 100})->setAlignment(platform::TextAnchor::MiddleRight);
        TextAt(canvas, "Amount", "4,275,236", {150, 100})->setAlignment(platform::TextAnchor::MiddleLeft);
        platform::Button* spin = MakeButton(&canvas, "SpinButton", {0, -200});
        TextAt(*spin->transform(), "Label", "SPIN", {0, 0});
    });
    // The streamed message is evaluated only when the expectation fails. That is what makes
    // front() valid here: a failure means the list has at least one entry.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// Each row plants one kind of fault, and the fault must come first in the list, under the scene's
// name and the object's path. Further faults may follow it, since a single overlap can break more
// than one rule.
TEST_F(LayoutCheckTest, EachFaultNamesTheSceneAndBothObjects) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    struct Case {
        const char* what;
        std::function<void(platform::Transform&)> build;
        std::string fault;  // the start of the one fault
    };
    const std::vector<Case> cases = {
        {"two texts over each other",
         [](platform::Transform& canvas) {
             // Both rects are 300 by 40 and lie only 20 and 5 units apart, so the inks cross. The
             // expected line begins with Balance, the text built first.
             TextAt(canvas, "Balance", "1,000,000", {0, 0});
             TextAt(canvas, "Tip", "Tip: a higher room", {20, 5});
         },
         "Menu: text Canvas/Balance "},
        {"a text over a button not its own",
         [](platform::Transform& canvas) {
             // The tip is a sibling of the button and not its child, which is the whole difference
             // from a label that may lie on its plate.
             MakeButton(&canvas, "SpinButton", {0, 0});
             TextAt(canvas, "Tip", "Tip: a higher room", {0, 0});
         },
         "Menu: text Canvas/Tip "},
        {"two texts on one line closer than a space",
         [](platform::Transform& canvas) {
             // a prize ending where the jackpot's amount begins: "x34,275,236"
             TextAt(canvas, "Prize", "x3", {-150, 0})->setAlignment(platform::TextAnchor::MiddleRight);
             TextAt(canvas, "Jackpot", "4,275,236", {150, 0})->setAlignment(platform::TextAnchor::MiddleLeft);
         },
         "Menu: text Canvas/Prize \"x3\" "},
        {"a button partly under another",
         [](platform::Transform& canvas) {
             // Store's middle lies 100 to the right of Jack's here, and 60 in the separate scene
             // after the loop. There the point is that Store reaches over Jack's centre, which any
             // button wider than 120 does at that distance.
             MakeButton(&canvas, "Jack", {0, 0});
             MakeButton(&canvas, "Store", {100, 0});
         },
         "Menu: button Canvas/Jack "},
        {"a button leaving the screen",
         [](platform::Transform& canvas) {
             MakeButton(&canvas, "Far", {5000, 0});
         },
         "Menu: button Canvas/Far leaves the screen"},
        {"a text running off the screen",
         [](platform::Transform& canvas) {
             // over the screen's left edge
             TextAt(canvas, "Edge", "Machine hall", {-static_cast<float>(platform::Screen::width()) / 2 + 20, 0});
         },
         "Menu: text Canvas/Edge runs off the screen"},
    };
    // ASSERT_FALSE comes before front() is used: it leaves the test on an empty list, where
    // front() would be undefined. rfind(text, 0) can match only at position 0, so comparing it
    // with 0 is a test of the beginning.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> faults = FaultsOf(c.build);
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults.front().rfind(c.fault, 0), 0u) << faults.front();
    }
    // One overlap has to be reported in two ways: the plates cross, and Jack's tap goes to Store.
    // Both lines are looked for anywhere in the list, so their order and any others between them
    // do not matter.
    std::vector<std::string> covered = FaultsOf([](platform::Transform& canvas) {
        MakeButton(&canvas, "Jack", {0, 0});
        MakeButton(&canvas, "Store", {60, 0});  // over Jack's middle
    });
    EXPECT_NE(
        std::find_if(covered.begin(), covered.end(),
                     [](const std::string& f) { return f.find("overlaps button Canvas/Store") != std::string::npos; }),
        covered.end());
    EXPECT_NE(std::find_if(covered.begin(), covered.end(),
                           [](const std::string& f) {
                               return f.find("Canvas/Jack") != std::string::npos &&
                                      f.find("is covered by Canvas/Store") != std::string::npos;
                           }),
              covered.end());
}

// A modal panel, opaque, over what lies below hides it: nothing below counts, neither its texts under the
// panel's own nor its buttons the panel takes the taps of.
TEST_F(LayoutCheckTest, AnOpaquePanelAboveHidesWhatLiesBelow) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    // The panel spans 400 to each side and 250 up and down, so both the balance and the store
    // button lie wholly under it. The title sits only 5 units off the balance and would overlap it
    // if the hidden text still counted.
    std::vector<std::string> faults = FaultsOf([](platform::Transform& canvas) {
        TextAt(canvas, "Balance", "1,000,000", {0, 0});
        MakeButton(&canvas, "Store", {0, 100});
        platform::Image* panel = MakeImage(&canvas, "Panel", {0, 0}, {800, 500});
        panel->setColor({0.1f, 0.1f, 0.2f, 1.0f});
        TextAt(*panel->transform(), "Title", "Announcement", {0, 5});
    });
    EXPECT_TRUE(faults.empty()) << faults.front();
    // a window's backdrop over the screen, under the window's own buttons: what lies below is not seen,
    // though the window's buttons take the taps there
    faults = FaultsOf([](platform::Transform& canvas) {
        MakeButton(&canvas, "Store", {0, 100});
        TextAt(canvas, "Balance", "1,000,000", {0, -100});
        // The menu's own rect is just 100 by 100, but its backdrop child is 8000 by 8000. What
        // hides the page is therefore the area of the picture and not that of the window's root.
        // Music lies across the place of Store and Sound across that of Balance, so each would be
        // a fault if the backdrop were left out.
        platform::RectTransform* menu = platform::testing::MakeRect(&canvas, "Menu", {0, 0}, {100, 100});
        MakeImage(menu, "Backdrop", {0, 0}, {8000, 8000})->setColor({0.1f, 0.1f, 0.2f, 1.0f});
        MakeButton(menu, "Music", {20, 100});
        MakeButton(menu, "Sound", {0, -100});
    });
    EXPECT_TRUE(faults.empty()) << faults.front();
    // see-through, it hides nothing
    faults = FaultsOf([](platform::Transform& canvas) {
        TextAt(canvas, "Balance", "1,000,000", {0, 0});
        platform::Image* panel = MakeImage(&canvas, "Panel", {0, 0}, {800, 500});
        // The same panel at half alpha. The balance shows through it, so the balance and the title
        // run into each other again and the fault names the title inside the panel.
        panel->setColor({0.1f, 0.1f, 0.2f, 0.5f});
        TextAt(*panel->transform(), "Title", "Announcement", {0, 5});
    });
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("Canvas/Panel/Title"), std::string::npos) << faults.front();
}

// A window built before the buttons of its canvas comes over them when it opens (the lobby's daily bonus
// panel under its menu buttons): hidden by it, they read as covered no more.
TEST_F(LayoutCheckTest, AWindowThatComesToTheFrontOnOpenHidesTheButtonsBuiltAfterIt) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    // Both runs build the same scene and differ only in the FrontOnOpen component. Without it the
    // panel stays the earlier sibling, Champion is drawn over it and the prize at the same spot is
    // spoilt; with it the list must be empty.
    for (bool front : {false, true}) {
        SCOPED_TRACE(front);
        std::vector<std::string> faults = FaultsOf([front](platform::Transform& canvas) {
            platform::Image* panel = MakeImage(&canvas, "DailyBonusPanel", {0, 0}, {900, 600});
            panel->setColor({0.1f, 0.1f, 0.2f, 1.0f});
            if (front) panel->sceneObject()->AddComponent<FrontOnOpen>();
            // The panel is closed before Champion is built and opened only after the prize is in
            // place. The opening has to come last, because coming to the front means something
            // only once there is a later sibling to pass.
            panel->sceneObject()->SetActive(false);
            MakeButton(&canvas, "Champion", {100, 0});
            TextAt(*panel->transform(), "Prize", "Prize 5000", {100, 0});
            panel->sceneObject()->SetActive(true);
        });
        EXPECT_EQ(faults.empty(), front) << (faults.empty() ? "" : faults.front());
    }
}

// The rules on what a player sees of pictures, colours and words: each planted fault is found, naming the
// scene and the objects, and the screen beside it that reads is let pass.
TEST_F(LayoutCheckTest, PicturesColoursAndWordsThatDoNotReadAreFound) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    // By the usual relative luminance formula these two are about 15.6:1 apart, far above both
    // limits. A case that uses them for its text and plate therefore fails, if it fails, for
    // another reason than contrast.
    const platform::Color light{0.95f, 0.95f, 0.95f, 1.0f}, dark{0.1f, 0.1f, 0.12f, 1.0f};
    // a light text on a dark plate
    auto plate = [dark](platform::Transform& canvas, const char* name, platform::Vector2 at) {
        // A plate is 700 by 120, wide enough for the 300 by 40 rect of a text at its middle with
        // room to spare. Its transform is returned so that a text can be made its child and drawn
        // over it.
        platform::Image* p = MakeImage(&canvas, name, at, {700, 120});
        p->setColor(dark);
        return p->transform();
    };
    auto lightText = [light](platform::Transform& parent, const char* name, const char* words) {
        platform::Text* t = TextAt(parent, name, words, {0, 0});
        t->setColor(light);
        return t;
    };
    // a marquee's white strip on a dark screen, its line (of `colour`) coming in at the strip's right edge:
    // a few pixels of its first letter are shown, the rest is masked
    auto marquee = [](platform::Transform& canvas, platform::Color colour) {
        // The backdrop has the same colour as `dark`, so the two possible grounds give opposite
        // answers. On the white strip the dark line has about 17:1 and the light one about 1.1:1;
        // against the backdrop the dark line would have 1:1 and the light one about 15.6:1. A
        // check that looked past the mask's edge would get both marquee cases wrong.
        MakeImage(&canvas, "Backdrop", {0, 0}, {4000, 3000})->setColor({0.1f, 0.1f, 0.12f, 1.0f});
        platform::Image* strip = MakeImage(&canvas, "Strip", {0, 0}, {600, 20});
        strip->sceneObject()->AddComponent<platform::Mask>();
        platform::Text* line = MakeText(strip->transform(), "Line", "Welcome to the lobby!", 16);
        line->setAlignment(platform::TextAnchor::MiddleLeft);
        line->setColor(colour);
        line->rectTransform()->setSizeDelta({600, 20});
        // the line's left edge 5 pixels inside the strip's right edge
        line->rectTransform()->setAnchoredPosition({300 - 5 + 600 / 2, 0});
    };
    // A row with an expected fault passes when some line begins with it. A row without one passes
    // only if the list is empty, so every screen meant to read must be clear of all the rules and
    // not just of the one it stands beside.
    struct Case {
        const char* what;
        std::function<void(platform::Transform&)> build;
        std::string fault;  // what one fault says; empty: the screen reads
    };
    const std::vector<Case> cases = {
        {"light texts on dark plates, a button with its own icon and badge, a backdrop past the edges",
         [&](platform::Transform& canvas) {
             // At 4000 by 3000 the backdrop runs past the screen's edges but spans it, which is
             // allowed. Under the rule on pictures leaving the screen only something smaller, such
             // as the wheel further down, is a fault.
             MakeImage(&canvas, "Backdrop", {0, 0}, {4000, 3000})->setColor({0.2f, 0.2f, 0.3f, 1.0f});
             lightText(*plate(canvas, "Balance", {0, 200}), "Amount", "1,000,000");
             lightText(*plate(canvas, "Timer", {0, 50}), "Left", "23:59:59 left");
             platform::Button* spin = MakeButton(&canvas, "SpinButton", {0, -200}, {300, 100});
             // The icon takes x from -145 to -105 and so stays inside the plate, whose left edge
             // is at -150, while the badge straddles its top right corner. Both are children of
             // the button, and its own pictures do not count as lying over it.
             MakeImage(spin->transform(), "Icon", {-125, 0}, {40, 40})->setColor(dark);
             MakeImage(spin->transform(), "Badge", {150, 50}, {30, 30})->setColor({0.9f, 0.1f, 0.1f, 1.0f});
             TextAt(*spin->transform(), "Label", "Spin 3", {50, 0})->setColor(dark);
         },
         ""},
        {"a dark caption on a white plate, dimmed by a veil drawn over the whole screen",
         [&](platform::Transform& canvas) {
             // Black at 0.78 leaves 22 percent of what is below it: blended on the stored values,
             // the white plate falls to 0.22 and the caption to about 0.022. That is less than
             // 2:1, and it passes only because the veil covers the whole text and dims it together
             // with its plate.
             MakeImage(&canvas, "Plate", {0, 0}, {700, 120});
             TextAt(canvas, "Caption", "Free spins", {0, 0})->setColor(dark);
             MakeImage(&canvas, "Veil", {0, 0}, {4000, 3000})->setColor({0, 0, 0, 0.78f});
         },
         ""},
        {"a picture over a caption",
         [&](platform::Transform& canvas) {
             // The character spans x from -210 to -90 and the caption's rect begins at -150, so
             // the picture covers the first 60 units of it and leaves the rest in view.
             lightText(*plate(canvas, "Bar", {0, 0}), "Caption", "Free spins");
             MakeImage(&canvas, "Character", {-150, 30}, {120, 160});
         },
         "Menu: text Canvas/Bar/Caption "},
        {"a blank cell over the spin button",
         [&](platform::Transform& canvas) {
             // The cell covers x from 110 to 190 and y from 10 to 90, which takes a corner of 40
             // by 40 off the button. It is centred where the badge sat in the first case, but as a
             // sibling of the button and not its child, and that makes it a fault.
             MakeButton(&canvas, "SpinButton", {0, 0}, {300, 100});
             MakeImage(&canvas, "Cell", {150, 50}, {80, 80});
         },
         "Menu: button Canvas/SpinButton "},
        {"a text partly under an opaque button's plate",
         [&](platform::Transform& canvas) {
             // The plate takes the same dark colour as the row and begins at x = 100, so it cuts
             // the last 50 units of the text's rect. The colours hide the seam, which is why the
             // fault has to come from what is drawn over the ink and not from contrast.
             lightText(*plate(canvas, "Row", {0, 0}), "Language", "English (United States)");
             MakeImage(&canvas, "Notifications", {200, 0}, {200, 100})->setColor(dark);
         },
         "Menu: text Canvas/Row/Language "},
        {"a wheel run off the bottom",
         [&](platform::Transform& canvas) {
             // The wheel is centred on the screen's bottom edge, so 200 of its 400 units fall
             // below it.
             MakeImage(&canvas, "Wheel", {0, -static_cast<float>(platform::Screen::height()) / 2}, {400, 400});
         },
         "Menu: picture Canvas/Wheel leaves the screen"},
        {"dark grey on a dark plate",
         [&](platform::Transform& canvas) {
             // A grey of 0.3 on the dark plate comes to about 2:1, which is below even the 3:1 of
             // large text.
             TextAt(*plate(canvas, "Prompt", {0, 0}), "Words", "Pick a door", {0, 0})->setColor({0.3f, 0.3f, 0.3f, 1});
         },
         "Menu: text Canvas/Prompt/Words \"Pick a door\" reads at a contrast of"},
        {"the dark caption of a greyed-out button, which cannot be pressed now",
         [&](platform::Transform& canvas) {
             platform::Button* minus = MakeButton(&canvas, "MinusButton", {0, 0}, {300, 100});
             // Only this call excuses the caption. The row after it keeps the button pressable and
             // sets its plate to a grey of 0.45; the caption's 0.2 on that gives about 2.7:1, just
             // short of the 3:1 it needs.
             minus->setInteractable(false);
             TextAt(*minus->transform(), "Label", "Bet down", {0, 0})->setColor({0.2f, 0.2f, 0.2f, 1});
         },
         ""},
        {"the same dark caption on a grey plate of a button that can be pressed",
         [&](platform::Transform& canvas) {
             platform::Button* minus = MakeButton(&canvas, "MinusButton", {0, 0}, {300, 100});
             minus->targetGraphic()->setColor({0.45f, 0.45f, 0.45f, 1});
             TextAt(*minus->transform(), "Label", "Bet down", {0, 0})->setColor({0.2f, 0.2f, 0.2f, 1});
         },
         "Menu: text Canvas/MinusButton/Label \"Bet down\" reads at a contrast of"},
        {"pink on white",
         [&](platform::Transform& canvas) {
             // The image is left without a colour and shows white. The pink's luminance is about
             // 0.48, so the ratio is 1.05 / 0.53, or about 2:1: a light tint on white fails as
             // surely as dark on dark.
             MakeImage(&canvas, "Tabs", {0, 0}, {700, 120});
             TextAt(canvas, "Tab", "Friends", {0, 0})->setColor({1.0f, 0.6f, 0.8f, 1});
         },
         "Menu: text Canvas/Tab \"Friends\" reads at a contrast of"},
        {"a marquee's dark line coming into its white strip",
         [&](platform::Transform& canvas) { marquee(canvas, dark); }, ""},
        {"a marquee's light line coming into its white strip",
         [&](platform::Transform& canvas) { marquee(canvas, light); },
         "Menu: text Canvas/Strip/Line \"Welcome to the lobby!\" reads at a contrast of"},
        {"a text-table key",
         [&](platform::Transform& canvas) {
             lightText(*plate(canvas, "Head", {0, 0}), "Title", "mallEvent");
         },
         "Menu: text Canvas/Head/Title shows a key or identifier: \"mallEvent\""},
        {"a language's code",
         [&](platform::Transform& canvas) {
             lightText(*plate(canvas, "Row", {0, 0}), "Language", "en-US");
         },
         "Menu: text Canvas/Row/Language shows a key or identifier: \"en-US\""},
        {"a day in raw seconds",
         [&](platform::Transform& canvas) {
             // 86,400 is 24 x 3,600, a whole day. The number has its separators, so the rule on
             // large numbers has nothing to say about it; the fault comes from the bare seconds
             // unit on a minute or more.
             lightText(*plate(canvas, "Timer", {0, 0}), "Left", "86,400 s left");
         },
         "Menu: text Canvas/Timer/Left shows a time in raw seconds"},
        {"a jackpot split into lines, the lines past its rect dropped",
         [&](platform::Transform& canvas) {
             // The rect is cut to 90 by 30, one line high and far too narrow for thirteen
             // characters at 24. The number is split across lines and only its beginning stays in
             // view, which a player would take for a smaller amount. The row after it shows "5B"
             // in the same rect, which fits.
             platform::Text* amount = lightText(*plate(canvas, "Tile", {0, 0}), "Jackpot", "5,000,000,000");
             amount->rectTransform()->setSizeDelta({90, 30});
         },
         "Menu: text Canvas/Tile/Jackpot \"5,000,000,000\" drops "},
        {"a jackpot shortened to fit its rect",
         [&](platform::Transform& canvas) {
             platform::Text* amount = lightText(*plate(canvas, "Tile", {0, 0}), "Jackpot", "5B");
             amount->rectTransform()->setSizeDelta({90, 30});
         },
         ""},
        {"a note longer than its rect, its last line dropped",
         [&](platform::Transform& canvas) {
             // Here the line breaks fall between whole words, not inside a number, and the dropped
             // end is a fault all the same. A width of 200 needs more than one line for the
             // sentence, and a height of 40 does not hold them.
             platform::Text* note =
                 lightText(*plate(canvas, "List", {0, 0}), "Note", "The ranking is updated every hour");
             note->rectTransform()->setSizeDelta({200, 40});
         },
         "Menu: text Canvas/List/Note \"The ranking is updated every hour\" drops "},
        {"a name under its own button's opaque plate, laid over it",
         [&](platform::Transform& canvas) {
             // Name and button share the same 220 by 44 rect, and the button is built later, so
             // its opaque plate covers the name completely. The fault names both paths. Two rows
             // further down the name is a child of the button instead, is drawn on its plate and
             // reads.
             platform::Transform& row = *plate(canvas, "Row", {0, 0});
             lightText(row, "Nickname", "Guest100001")->rectTransform()->setSizeDelta({220, 44});
             platform::Button* profile = MakeButton(&row, "ProfileButton", {0, 0}, {220, 44});
             profile->targetGraphic()->setColor({1, 1, 1, 1});
         },
         "Menu: text Canvas/Row/Nickname \"Guest100001\" is hidden whole under its own opaque picture "
         "Canvas/Row/ProfileButton"},
        {"a seat's score under an effect that shows the new score on its own plate",
         [&](platform::Transform& canvas) {
             // The effect, 320 by 60, hides the old score's 300 by 40 rect whole, just as a
             // misplaced plate would. It is let pass because it carries a text of its own there:
             // the player reads 150 in place of 100.
             platform::Transform& seat = *plate(canvas, "Seat", {0, 0});
             lightText(seat, "Score", "100");
             platform::Image* effect = MakeImage(&seat, "Effect", {0, 0}, {320, 60});
             effect->setColor(dark);
             lightText(*effect->transform(), "Text", "150");
         },
         ""},
        {"the name as the caption on its button's plate",
         [&](platform::Transform& canvas) {
             platform::Button* profile = MakeButton(plate(canvas, "Row", {0, 0}), "ProfileButton", {0, 0}, {220, 44});
             platform::Text* name = TextAt(*profile->transform(), "Nickname", "Guest100001", {0, 0});
             name->setColor(dark);
             name->rectTransform()->setSizeDelta({210, 44});
         },
         ""},
        {"a name under a picture of its own",
         [&](platform::Transform& canvas) {
             // A child is drawn after its parent, so the frame lies over the text it belongs to.
             // At 320 by 60 it reaches past the text's rect on all sides and nothing of the name
             // is left to see.
             platform::Text* name = lightText(*plate(canvas, "Row", {0, 0}), "Nickname", "Guest100001");
             MakeImage(name->transform(), "Frame", {0, 0}, {320, 60});
         },
         "Menu: text Canvas/Row/Nickname \"Guest100001\" is hidden whole under its own opaque picture "
         "Canvas/Row/Nickname/Frame"},
        {"a pack's price without its currency beside two with theirs",
         [&](platform::Transform& canvas) {
             // The paths Pack0/Price, Pack1/Price and Pack2/Price differ only in their number,
             // which makes them one group. Two of them carry a currency, so the bare 90 stands
             // out. The plates sit at y = 200, 50 and -100, 30 units clear of each other, so no
             // overlap adds a fault.
             const char* prices[] = {"NT$30", "NT$150", "90"};
             for (int i = 0; i < 3; ++i) {
                 const std::string name = "Pack" + std::to_string(i);
                 lightText(*plate(canvas, name.c_str(), {0, 200.0f - 150.0f * i}), "Price", prices[i]);
             }
         },
         "Menu: text Canvas/Pack2/Price shows a price without its currency: \"90\""},
        {"three packs' prices, each with its currency, and a pack's amount beside",
         [&](platform::Transform& canvas) {
             // The bare 90 is back, but under the path Amount, a group in which no text has a
             // currency. The price's rect ends at x = 0 and the amount's begins at 50, so the two
             // do not touch. NT$ and US$ may stand side by side, as each price names its own.
             const char* prices[] = {"NT$30", "NT$150", "US$2.99"};
             for (int i = 0; i < 3; ++i) {
                 const std::string name = "Pack" + std::to_string(i);
                 platform::Transform& pack = *plate(canvas, name.c_str(), {0, 200.0f - 150.0f * i});
                 lightText(pack, "Price", prices[i])->rectTransform()->setAnchoredPosition({-150, 0});
                 lightText(pack, "Amount", "90")->rectTransform()->setAnchoredPosition({200, 0});
             }
         },
         ""},
        {"a jackpot without its groups",
         [&](platform::Transform& canvas) {
             lightText(*plate(canvas, "Jackpot", {0, 0}), "Amount", "8000000000");
         },
         "Menu: text Canvas/Jackpot/Amount shows a large number without group separators"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> all;
        // Each row loads its scene anew, so nothing of one case is left on the screen of the next.
        LoadScene([&](platform::Scene&) { c.build(*platform::testing::MakeCanvas()->sceneObject()->transform()); },
                  "Menu");
        Step();
        all = LayoutCheck::Faults("Menu");
        // The two kinds of row part here. Without the continue, a row that expects no fault would
        // go on to the search below and fail on its empty list.
        if (c.fault.empty()) {
            EXPECT_TRUE(all.empty()) << all.front();
            continue;
        }
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const std::string& f) { return f.rfind(c.fault, 0) == 0; }))
            << (all.empty() ? "nothing found" : all.front());
    }
}

// The words a player should not read, and those that are fine, as the rules tell them apart.
TEST_F(LayoutCheckTest, KeysRawSecondsAndUngroupedNumbersAreToldFromWords) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    struct Case {
        const char* words;
        bool fault;
    };
    // Each phrase with a fault has a close neighbour without one, and the rules must pass between
    // them: "45 s left" and "259,197 s left", "2,500 chips" and "2500 chips", "1,000k" and
    // "1,000,000k", "USD $0.90" and "USD US$0.90". A bare 2026 or the number after "UID" has to
    // stay readable, so a rule made broader in one place will show up as a failure elsewhere in
    // this list.
    for (const Case& c : {Case{"mallVip", true},         Case{"mg_bottom_line", true},
                          Case{"lobby.title", true},     Case{"es_ES", true},
                          Case{"94767616 s left", true}, Case{"Full: 259,197 s left", true},
                          Case{"951272", true},          Case{"VIP week", false},
                          Case{"Level 3", false},        Case{"45 s left", false},
                          Case{"1,000,000", false},      Case{"1.000.000", false},
                          Case{"x2.5", false},           Case{"2026", false},
                          Case{"Valor", false},          Case{"OK", false},
                          Case{"0.00012", false},        Case{"Jackpot 8000000000", true},
                          Case{"Guest100001", false},    Case{"3 player 100001 120000", true},
                          Case{"UID 100001", false},     Case{"Uploaded: http://127.0.0.1:39683/a.png", false},
                          Case{"gold.100 NT$30", true},  Case{"premium.7", true},
                          Case{"Last prize: {\"diamond\":50}", true}, Case{"USD US$0.90", true},
                          Case{"Tap mallEvent to see", true}, Case{"Gold 100 NT$30", false},
                          Case{"USD $0.90", false},        Case{"Last prize: 50 diamonds", false},
                          Case{"1,000,000k", true},      Case{"1M", false},
                          Case{"1,000k", false},
                          Case{"2.09M", false},          Case{"2500 chips", true},
                          Case{"2,500 chips", false},    Case{"Room 2026 open.", false},
                          Case{"[Emoji_01] hi", false},  Case{"Hello, world. Bye.", false}}) {
        SCOPED_TRACE(c.words);
        LoadScene(
            [&](platform::Scene&) {
                platform::Transform& canvas = *platform::testing::MakeCanvas()->sceneObject()->transform();
                // Any fault at all counts as the phrase being caught, so the rest of the scene
                // must not produce one. The plate gives strong contrast, and the 680 wide rect
                // keeps the phrase on one line, where no line can be dropped.
                MakeImage(&canvas, "Plate", {0, 0}, {700, 120})->setColor({0.1f, 0.1f, 0.12f, 1.0f});
                platform::Text* words = TextAt(canvas, "Words", c.words, {0, 0});
                words->setColor({0.95f, 0.95f, 0.95f, 1.0f});
                words->rectTransform()->setSizeDelta({680, 40});  // on one line
            },
            "Menu");
        Step();
        std::vector<std::string> all = LayoutCheck::Faults("Menu");
        // Unlike a plain check for emptiness, this can also fail with an empty list, when a phrase
        // that should be caught was not. The message therefore tests for that before it calls
        // front().
        EXPECT_EQ(!all.empty(), c.fault) << (all.empty() ? "" : all.front());
    }
}

// A window opened over a page covers part of the page's texts: on a backdrop of its own the page is hidden
// whole, and only the window reads.
TEST_F(LayoutCheckTest, AWindowOverAPageOnItsBackdropLeavesNothingHalfCovered) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    for (bool backdrop : {false, true}) {
        SCOPED_TRACE(backdrop ? "on a backdrop" : "bare");
        LoadScene(
            [&](platform::Scene&) {
                platform::Transform& canvas = *platform::testing::MakeCanvas()->sceneObject()->transform();
                // The page's text spans x from -300 to 0 and the window from -100 to 200, so the
                // window's left edge cuts through the text's rect. That is the half covered state
                // which the backdrop has to turn into a wholly hidden one.
                TextAt(canvas, "Info", "Packs for a new player", {-150, 0})->setColor({0.95f, 0.95f, 0.95f, 1});
                platform::Image* window = MakeImage(&canvas, "Offer", {50, 0}, {300, 200});
                window->setColor({0.1f, 0.1f, 0.12f, 1.0f});
                if (backdrop) scenes::panel_widgets::Backdrop(*window->sceneObject());
                TextAt(*window->transform(), "Title", "Offer", {0, 0})->setColor({0.95f, 0.95f, 0.95f, 1});
            },
            "Menu");
        Step();
        std::vector<std::string> all = LayoutCheck::Faults("Menu");
        // On a backdrop nothing may be left to report. Without one the first fault has to name the
        // page's text and not the window's title, which lies on top and reads in both runs.
        if (backdrop) {
            EXPECT_TRUE(all.empty()) << all.front();
        } else {
            ASSERT_FALSE(all.empty());
            EXPECT_EQ(all.front().rfind("Menu: text Canvas/Info ", 0), 0u) << all.front();
        }
    }
}

// A widget button that cannot be pressed, on a window's dark plate: its grey plate is opaque, so its dark
// caption reads there as on the white plate of one that can be pressed.
TEST_F(LayoutCheckTest, AWidgetButtonThatCannotBePressedReadsOnADarkWindow) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    for (bool pressable : {true, false}) {
        SCOPED_TRACE(pressable ? "pressable" : "greyed out");
        LoadScene(
            [&](platform::Scene&) {
                platform::Transform& canvas = *platform::testing::MakeCanvas()->sceneObject()->transform();
                platform::Image* window = MakeImage(&canvas, "Window", {0, 0}, {900, 500});
                window->setColor(platform::Color::FromBytes(28, 34, 58));
                // The two captions also serve as the objects' names. The first letter picks the
                // place, 80 above the middle for "Collect" and 80 below for the other, so two
                // plates 44 high stay well apart.
                for (const char* caption : {"Collect", "Bet diamonds"}) {
                    platform::Button* b = scenes::panel_widgets::Button(*window->sceneObject(), caption, caption,
                                                                        {0, caption[0] == 'C' ? 80.0f : -80.0f});
                    b->rectTransform()->setSizeDelta({150, 44});
                    // In both runs the list must be empty. The state is set while the scene is
                    // being built, so the colour change it starts belongs to the first frames, and
                    // the scene has to run for a while before its plate can be judged.
                    b->setInteractable(pressable);
                }
            },
            "Menu");
        Step(30);  // the tint's fade ends
        std::vector<std::string> all = LayoutCheck::Faults("Menu");
        EXPECT_TRUE(all.empty()) << all.front();
    }
}

// What a player types into a field (an amount to send, a code) stands as it was typed; the same words
// shown by the screen itself are found.
// A marquee's words run through a thin strip that masks them: what lies under them is the strip, not the
// screen beyond its edges, where the pixels just around their ink fall; a dark line on a light strip
// reads, a light line on it does not.
TEST_F(LayoutCheckTest, AMarqueesWordsAreWeighedAgainstTheirStripAlone) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    for (bool reads : {true, false}) {
        SCOPED_TRACE(reads ? "dark on the light strip" : "light on the light strip");
        LoadScene(
            [&](platform::Scene&) {
                // The strip's rect spans 80 to each side and the line's runs from 70 - 150 = -80
                // to 220, so they begin together and the mask cuts the line's end. Against the
                // white strip the dark line has about 12.6:1 and the light one about 1.4:1.
                // Against the backdrop the two results would change places, about 1.4:1 and 12:1,
                // so weighing the wrong ground fails both runs.
                platform::Transform& canvas = *platform::testing::MakeCanvas()->sceneObject()->transform();
                MakeImage(&canvas, "Backdrop", {0, 0}, {4000, 3000})->setColor({0.1f, 0.1f, 0.12f, 1.0f});
                platform::Image* strip = MakeImage(&canvas, "Marquee", {0, 0}, {160, 20});
                strip->sceneObject()->AddComponent<platform::Mask>();
                // the line runs on past the strip's right edge
                TextAt(*strip->transform(), "Line", "Welcome to the lobby", {70, 0})
                    ->setColor(reads ? platform::Color{0.2f, 0.2f, 0.2f, 1} : platform::Color{0.85f, 0.85f, 0.85f, 1});
            },
            "Menu");
        Step();
        std::vector<std::string> all = LayoutCheck::Faults("Menu");
        if (reads)
            EXPECT_TRUE(all.empty()) << all.front();
        else
            EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const std::string& f) {
                return f.rfind("Menu: text Canvas/Marquee/Line \"Welcome to the lobby\" reads at a contrast of", 0) ==
                       0;
            })) << (all.empty() ? "nothing found" : all.front());
    }
}

// Runs the same two strings with and without a field around them: 20001 has five digits and no
// separator, mall_event has the shape of an identifier. Shown by the screen, each is a fault; as a
// field's text, neither is.
TEST_F(LayoutCheckTest, AFieldsTypedTextIsNoScreenWords) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    for (bool typed : {true, false}) {
        for (const char* words : {"20001", "mall_event"}) {
            SCOPED_TRACE(std::string(words) + (typed ? " typed" : " shown"));
            LoadScene(
                [&](platform::Scene&) {
                    platform::Transform& canvas = *platform::testing::MakeCanvas()->sceneObject()->transform();
                    platform::Image* plate = MakeImage(&canvas, "AmountInput", {0, 0}, {700, 120});
                    plate->setColor({0.1f, 0.1f, 0.12f, 1.0f});
                    platform::Text* text = TextAt(*plate->transform(), "Text", words, {0, 0});
                    text->setColor({0.95f, 0.95f, 0.95f, 1.0f});
                    if (typed) {
                        // The field sits on the plate and is pointed at the text below it, so the
                        // check can tell typed words only through that link. The text's own name,
                        // place and colour are the same in both runs.
                        auto* field = plate->sceneObject()->AddComponent<platform::InputField>();
                        field->setTextComponent(text);
                        field->setText(words);
                    }
                },
                "Menu");
            Step();
            std::vector<std::string> all = LayoutCheck::Faults("Menu");
            EXPECT_EQ(all.empty(), typed) << (all.empty() ? "" : all.front());
        }
    }
}

}  // namespace

// A world sprite's name tile stands for its object: the object's collider, or for a backdrop without one
// the camera's view. A tile much larger draws its name over what lies around.
TEST_F(LayoutCheckTest, AWorldSpritesNameTileIsNoLargerThanItsObject) {
    // Sprite sizes are in pixels and colliders in units, at 100 pixels a unit: 120 by 60 pixels
    // are 1.2 by 0.6 units. The second row is 20 percent larger than its collider each way and
    // still passes, while the third has twice the collider's width. A change to the check's
    // tolerance has to stay between these two.
    struct Case {
        const char* what;
        platform::Vector2 sprite;    // pixels, at 100 a unit
        platform::Vector2 collider;  // units; {0, 0}: none
        bool fault;
    };
    for (const Case& c : {Case{"a fish as large as its hit box", {120, 60}, {1.2f, 0.6f}, false},
                          Case{"a fish's art a little past its hit box", {120, 60}, {1.0f, 0.5f}, false},
                          Case{"a fish twice its hit box", {240, 60}, {1.2f, 0.6f}, true},
                          Case{"a backdrop as large as the view", {200, 200}, {0, 0}, false},
                          Case{"a backdrop far larger than the view", {600, 300}, {0, 0}, true}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> faults = FaultsOf([&c](platform::Transform& canvas) {
            // The canvas that the helper makes is switched off, so the scene holds only world
            // objects while the shared helper can still be used.
            canvas.sceneObject()->SetActive(false);
            auto* eye = platform::SceneObject::Create("Camera");
            auto* camera = eye->AddComponent<platform::Camera>();
            camera->setOrthographic(true);
            // An orthographic size is half the view's height in units, so the view is height / 100
            // units high. At a height of 720 that is a size of 3.6 and a view of 7.2 units.
            camera->setOrthographicSize(platform::Screen::height() / 2.0f / 100.0f);  // 100 pixels a unit
            eye->transform()->setPosition({0, 0, -10});
            auto* fish = platform::SceneObject::Create("Fish");
            // The collider goes on the parent and the sprite on a child, so the check has to look
            // above the sprite for the object it stands for. A row of {0, 0} adds none and leaves
            // the camera's view as the measure.
            if (c.collider.x > 0) fish->AddComponent<platform::BoxCollider2D>()->setSize(c.collider);
            platform::SceneObject* look = platform::SceneObject::Create("Look");
            look->transform()->SetParent(fish->transform(), false);
            // A backdrop is scaled to the view whatever the screen's height. At 720 the scale is
            // 3.6: a sprite 200 pixels high is 2 units, times 3.6 is 7.2, exactly the view's
            // height, and one of 300 pixels is half as high again.
            const float scale = c.collider.x > 0 ? 1.0f : platform::Screen::height() / 200.0f;
            look->transform()->setLocalScale({scale, scale, 1});
            look->AddComponent<platform::SpriteRenderer>()->sprite =
                platform::Sprite::Create("Fish_12", c.sprite.x, c.sprite.y);
        });
        const bool found = std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
            return f.rfind("Menu: sprite Fish/Look's name tile ", 0) == 0 &&
                   f.find("is larger than its object") != std::string::npos;
        });
        EXPECT_EQ(found, c.fault) << (faults.empty() ? "" : faults.front());
    }
}

// A pick's cards: a prize is read once its card is turned, never while it lies face down.
TEST_F(LayoutCheckTest, APicksPrizeIsReadOnlyOnceItsCardIsTurned) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    // The controller is parsed once and shared by the cases that animate their card. A card rests
    // in FaceDown, where it loops; either trigger takes it through a turning state of 0.2 seconds
    // into Open, which loops as well. The names Select and NoSelect are what mark an animator as
    // that of a pick, so they have to match what the check looks for.
    static const auto look = platform::AnimatorController::FromJsonText(R"({"name": "Card",
      "parameters": [{"name": "Select", "type": "Trigger"}, {"name": "NoSelect", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "FaceDown",
        "anyState": [{"to": "Select", "conditions": [{"parameter": "Select"}]},
                     {"to": "NoSelect", "conditions": [{"parameter": "NoSelect"}]}],
        "states": [{"name": "FaceDown", "length": 1, "loop": true},
                   {"name": "Select", "length": 0.2, "transitions": [{"to": "Open", "hasExitTime": true, "exitTime": 1}]},
                   {"name": "NoSelect", "length": 0.2, "transitions": [{"to": "Open", "hasExitTime": true, "exitTime": 1}]},
                   {"name": "Open", "length": 1, "loop": true}]}]})");
    ASSERT_TRUE(look);
    // Two ways of lying face down are covered: an animator still in its first state, and a plain
    // "?" on a card without one. Under an animator the caption may be any word, as the row with
    // "Pick" shows, and a reward text without a figure gives nothing away.
    struct Case {
        const char* what;
        bool animated;      // the card turns by its animator; else by hiding its "?"
        const char* turn;   // the trigger set on it, or nullptr
        const char* caption;  // its first text: "?" face down, or what an open choice gives
        const char* prize;    // the reward text on it, or nullptr
        bool fault;
    };
    const Case cases[] = {
        {"an animated card face down with its reward shown", true, nullptr, "?", "3,000", true},
        {"an animated card face down, its reward hidden", true, nullptr, "?", nullptr, false},
        {"an animated card face down, its reward under another caption", true, nullptr, "Pick", "3,000", true},
        {"an animated card turned by Select", true, "Select", nullptr, "Bonus 20,000", false},
        {"an animated card turned by NoSelect", true, "NoSelect", nullptr, "1,000", false},
        {"an animated card face down with a word and no figure", true, nullptr, "Pick", "Pick me", false},
        {"an open choice's button, its caption the free games it gives", true, nullptr, nullptr, "5", false},
        {"a card showing its reward under its \"?\"", false, nullptr, "?", "Bonus 20,000", true},
        {"a card with its \"?\" taken away and its reward shown", false, nullptr, nullptr, "3,000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> faults = FaultsOf([&c](platform::Transform& canvas) {
            MakeImage(&canvas, "Backdrop", {0, 0}, {4000, 3000})->setColor({0.1f, 0.1f, 0.12f, 1.0f});
            platform::Button* card = MakeButton(&canvas, "Card1", {0, 0}, {200, 240});
            card->sceneObject()->GetComponent<platform::Image>()->setColor({0.2f, 0.2f, 0.3f, 1.0f});
            // The caption is built before the reward and so is the card's first text. When it is
            // left out, the reward becomes the first text itself, which is how the open choice's
            // "5" comes to be its caption and not a prize shown too early.
            if (c.caption)
                TextAt(*card->transform(), "Back", c.caption, {0, 40})->rectTransform()->setSizeDelta({180, 40});
            if (c.prize) TextAt(*card->transform(), "RewardText", c.prize, {0, -80})->rectTransform()->setSizeDelta({180, 40});
            if (c.animated) {
                auto* animator = card->sceneObject()->AddComponent<platform::Animator>();
                animator->setRuntimeAnimatorController(look);
                if (c.turn) {
                    animator->SetTrigger(c.turn);
                    // Half a second is longer than the 0.2 of the turning state, so the card has
                    // time to leave FaceDown and reach Open before the check looks at it.
                    animator->Update(0.5f);
                }
            }
        });
        const bool found = std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
            return f.rfind("Menu: text Canvas/Card1/RewardText shows the prize ", 0) == 0 &&
                   f.find("of Canvas/Card1 before its pick") != std::string::npos;
        });
        EXPECT_EQ(found, c.fault) << (faults.empty() ? "" : faults.front());
        // A row with no fault must have an empty list, so its card must pass the contrast, overlap
        // and wording rules too. Rows with a fault look only for the line about the prize and let
        // others stand beside it.
        if (!c.fault) EXPECT_TRUE(faults.empty()) << faults.front();
    }
}

// A picture without pixels shows its name tile: its word never reads as a figure or a language's code.
TEST_F(LayoutCheckTest, APicturesNameTileReadsAsNoFigureNorLanguage) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    struct Case {
        const char* sprite;
        const char* fault;  // the end of the one fault; nullptr: it reads
    };
    // The tile's word is not simply the sprite's name: "zh_TW" is reported as "zh" and
    // "Avatar_1,000" as "1,000", while "Avatar_2" and "DizoChoice_Info1_en" pass even though they
    // end in a figure and in a code. The expected text quotes the word as it is read, after a
    // beginning that quotes the full name.
    const Case cases[] = {
        {"DizoChoice_Info1_en", nullptr},
        {"Avatar_2", nullptr},
        {"Symbol_Queen", nullptr},
        {"en", "reads \"en\", as a language's code"},
        {"zh_TW", "reads \"zh\", as a language's code"},
        {"7", "reads \"7\", as a number"},
        {"Avatar_1,000", "reads \"1,000\", as a number"},
        {"Egg_x3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        std::vector<std::string> faults = FaultsOf([&c](platform::Transform& canvas) {
            platform::Image* picture = MakeImage(&canvas, "Banner", {0, 0}, {400, 200});
            picture->setSprite(platform::Sprite::Create(c.sprite, 400, 200));
        });
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        const std::string start = std::string("Menu: picture Canvas/Banner's name tile \"") + c.sprite + "\" ";
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.rfind(start, 0) == 0 && f.ends_with(c.fault);
        })) << (faults.empty() ? "nothing found" : faults.front());
    }
}

// A machine's main game shows its bet and its plus, minus and maximum-bet buttons; a free game has none.
TEST_F(LayoutCheckTest, AMachinesMainGameShowsItsBetControl) {
    // The game's type, whether there is a control at all, and two of its parts vary apart from
    // each other. The fields maxShown and betShown have an effect only when control is true, since
    // the scene is finished before them otherwise.
    struct Case {
        const char* what;
        SlotModule::SlotType type;
        bool control, maxShown, betShown;
        const char* fault;  // the end of the one fault; nullptr: none
    };
    const Case cases[] = {
        {"a main game with its bet and its buttons", SlotModule::SlotType::MainGame, true, true, true, nullptr},
        {"a free game without any", SlotModule::SlotType::FreeGame, false, false, false, nullptr},
        {"a main game without a bet control", SlotModule::SlotType::MainGame, false, false, false,
         "'s main game has no bet control: no bet shown, no way to change it"},
        {"a main game whose maximum-bet button is hidden", SlotModule::SlotType::MainGame, true, false, true,
         " has no maximum bet button shown"},
        {"a main game whose bet is shown nowhere", SlotModule::SlotType::MainGame, true, true, false, " shows no bet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> faults = FaultsOf([&c](platform::Transform& canvas) {
            // The type is set on a proxy on the canvas, apart from the machine's own object. The
            // machine is only a picture with its component, with no reels, as this case is about
            // the control and not the frame.
            canvas.sceneObject()->AddComponent<RandEngineProxy>()->_GameSlotType = c.type;
            platform::testing::MakeImage(&canvas, "Machine", {0, 200}, {600, 300})
                ->sceneObject()
                ->AddComponent<SlotsMachine>();
            if (!c.control) return;
            platform::Image* panel = MakeImage(&canvas, "ControlPanel", {0, -250}, {1000, 120});
            panel->setColor({0.1f, 0.1f, 0.12f, 1.0f});
            auto* control = panel->sceneObject()->AddComponent<SlotModule::BetLevelControl>();
            control->MinusButton = MakeButton(panel->transform(), "BetMinus", {-300, 0}, {90, 50});
            control->PlusButton = MakeButton(panel->transform(), "BetPlus", {-150, 0}, {90, 50});
            control->MaxBetButton = MakeButton(panel->transform(), "MaxBet", {150, 0}, {190, 50});
            // The button is still assigned to the control and is merely switched off, so the check
            // must look at whether it is shown and not just at whether the field is set.
            control->MaxBetButton->sceneObject()->SetActive(c.maxShown);
            // A bet on display is stood for by a listener on _OnBet. It does nothing with the
            // value, since the rows vary only whether there is one; the row without it expects "
            // shows no bet".
            if (c.betShown) control->_OnBet.AddListener([](double) {});
        });
        const bool expected = c.fault != nullptr;
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            // c.fault is tested first because it may be nullptr, which ends_with must not be
            // given.
            return c.fault && f.rfind("Menu: the ", 0) == 0 && f.ends_with(c.fault);
        });
        EXPECT_EQ(found, expected) << (faults.empty() ? "nothing found" : faults.front());
    }
}

// A reel's symbol drawn larger than its cell reaches over the frame's border at rest, not past the frame.
TEST_F(LayoutCheckTest, AReelsSymbolAtRestStaysInsideItsMachinesFrame) {
    struct Case {
        const char* what;
        bool overReels;          // in the set drawn over the machine's reels, else in the machine
        platform::Vector2 size;  // the symbol's; its cell is 140 x 130 in the frame's top-left corner
        bool clipped;            // the machine's own mask clips its reels
        bool fault;
    };
    // The symbol's centre is at (-300, 140) and the frame reaches 385 sideways and 220 up. At 140
    // by 130 its edges are at -370 and 205, inside. At 168 by 156 they are at -384 and 218, over
    // the border but still within the frame by 1 and 2. At 182 by 169 they are at -391 and 224.5,
    // past it by 6 and 4.5.
    const Case cases[] = {
        {"a symbol in its cell", false, {140, 130}, false, false},
        {"a symbol grown over the border, inside the frame", true, {168, 156}, false, false},
        {"a symbol grown past the frame", true, {182, 169}, false, true},
        {"a machine's grown symbol past the frame", false, {182, 169}, false, true},
        {"a machine's grown symbol its mask clips", false, {182, 169}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> faults = FaultsOf([&c](platform::Transform& canvas) {
            // a frame of 5 reels of 150 by 3 rows of 140, with a border of 10
            platform::Image* machine = MakeImage(&canvas, "SlotsMachine", {0, 0}, {770, 440});
            machine->setColor({0.16f, 0.09f, 0.25f, 1.0f});
            machine->sceneObject()->AddComponent<SlotsMachine>();
            if (c.clipped) machine->sceneObject()->AddComponent<platform::RectMask2D>();
            platform::Transform* set = machine->transform();
            if (c.overReels) {
                platform::Image* over = MakeImage(&canvas, "SlotsMachineOutFrame", {0, 0}, {770, 440});
                // The set over the reels has the frame's place and size but is not the machine's
                // child, so the symbol's path does not lead to its machine. Its image is disabled
                // and gives only the rect: drawn, it would lie over the whole machine.
                over->setEnabled(false);
                over->sceneObject()->AddComponent<SlotsMachineOutFrame>();
                set = over->transform();
            }
            platform::Image* reel = MakeImage(set, "SlotModule_Reel0", {-300, 0}, {150, 420});
            reel->setEnabled(false);
            platform::Image* view = MakeImage(reel->transform(), "SlotModule_Symbol1", {0, 140}, c.size);
            // The symbol is weighed by its own rect and not by its reel's, which stays 150 by 420
            // in each row. Its colour is opaque, so it counts as something a player sees.
            view->setColor({0.4f, 0.3f, 0.7f, 1.0f});
            view->sceneObject()->AddComponent<SlotModule_Symbol>();
        });
        const bool found = std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
            return f.rfind("Menu: symbol ", 0) == 0 && f.find("/SlotModule_Symbol1 ") != std::string::npos &&
                   f.ends_with(" at rest") && f.find(" stands past its machine's frame ") != std::string::npos;
        });
        EXPECT_EQ(found, c.fault) << (faults.empty() ? "nothing found" : faults.front());
    }
}

// A count against its goal has a word beside it that says what it counts.
TEST_F(LayoutCheckTest, ACountAgainstItsGoalSaysWhatItCounts) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    struct Case {
        const char* count;
        const char* beside;  // a text under the same row, or nullptr
        bool fault;
    };
    // A word may stand in a text beside the count or in the count itself, as in "Album 3 / 5". A
    // neighbour made of figures does not help: "12,000" beside "3 / 2" is still a fault. The
    // spaces around the slash make no difference, and neither does a count that is past its goal.
    const Case cases[] = {
        {"0/30", nullptr, true},
        {"3 / 2", nullptr, true},
        {"0/30", "Daily spins", false},
        {"3 / 2", "12,000", true},
        {"Album 3 / 5", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " beside " + (c.beside ? c.beside : "nothing"));
        std::vector<std::string> faults = FaultsOf([&c](platform::Transform& canvas) {
            platform::Image* row = MakeImage(&canvas, "Row", {0, 0}, {700, 120});
            row->setColor({0.1f, 0.1f, 0.12f, 1.0f});
            TextAt(*row->transform(), "Progress", c.count, {150, 0});
            // The title takes x from -325 to -75 and the count from 0 to 300, so both fit on the
            // 700 wide row without touching. They share a parent, which is the sense of "beside"
            // that this case relies on.
            if (c.beside) TextAt(*row->transform(), "Title", c.beside, {-200, 0})->rectTransform()->setSizeDelta({250, 40});
        });
        const bool found = std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
            return f.rfind("Menu: text Canvas/Row/Progress ", 0) == 0 &&
                   f.ends_with("shows figures with no word beside it of what they count");
        });
        EXPECT_EQ(found, c.fault) << (faults.empty() ? "nothing found" : faults.front());
        if (!c.fault) EXPECT_TRUE(faults.empty()) << faults.front();
    }
}

// A show is checked at its middle: the frame in which a one-pass state other than its animator's first
// reaches half its length, once; a loop, the first state and a flash are no shows.
TEST_F(LayoutCheckTest, AShowIsFoundAtItsMiddleOnce) {
    // Three states each break one condition of a show: Idle plays once but is the first state,
    // Flash lasts 0.1 seconds and so less than the quarter of a second needed, and Glow loops.
    // Break meets them all with its 1 second, and returns to Idle when it ends.
    static const auto look = platform::AnimatorController::FromJsonText(R"({"name": "Piggy",
      "parameters": [{"name": "Break", "type": "Trigger"}, {"name": "Flash", "type": "Trigger"},
                     {"name": "Glow", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "anyState": [{"to": "Break", "conditions": [{"parameter": "Break"}]},
                     {"to": "Flash", "conditions": [{"parameter": "Flash"}]},
                     {"to": "Glow", "conditions": [{"parameter": "Glow"}]}],
        "states": [{"name": "Idle", "length": 1},
                   {"name": "Break", "length": 1, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
                   {"name": "Flash", "length": 0.1, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
                   {"name": "Glow", "length": 1, "loop": true}]}]})");
    ASSERT_TRUE(look);
    struct Case {
        const char* trigger;  // nullptr: the first state only
        bool show;
    };
    for (const Case& c : {Case{"Break", true}, Case{nullptr, false}, Case{"Flash", false}, Case{"Glow", false}}) {
        SCOPED_TRACE(c.trigger ? c.trigger : "Idle");
        platform::Animator* animator = nullptr;
        LoadScene(
            [&](platform::Scene&) {
                animator = platform::SceneObject::Create("Piggy")->AddComponent<platform::Animator>();
                animator->setRuntimeAnimatorController(look);
            },
            "Menu");
        // A frame passes before the trigger is set, so the animator is already in Idle and Break
        // is entered from there, as it would be in play.
        Step();
        if (c.trigger) animator->SetTrigger(c.trigger);
        std::vector<std::string> middles;
        // At 60 frames a second Break reaches its half after some 30 frames and ends after some
        // 60, so the loop runs well on into Idle. This shows that the middle is reported once
        // only, and that the return to the first state is no show of its own.
        for (int frame = 0; frame < 90; ++frame) {  // a second and a half
            Step();
            // The question is about the last frame's time alone, so it has to be asked after every
            // step. Asked every second frame, it could miss the one in which the middle falls.
            if (std::string show = LayoutCheck::ShowAtItsMiddle(); !show.empty()) middles.push_back(show);
        }
        if (c.show) {
            // Stops on any other count before front() is read, so an empty list fails here with
            // its size and does not go on.
            ASSERT_EQ(middles.size(), 1u);
            EXPECT_EQ(middles.front(), std::string("Piggy (") + c.trigger + ")");
        } else {
            EXPECT_TRUE(middles.empty()) << middles.front();
        }
    }
}

// At a show's middle the texts still read whole, and its effects are weighed as at rest: a light over
// half of the price, an effect left at the screen's corner, a caption that does not read on what is
// drawn under it now.
TEST_F(LayoutCheckTest, AtAShowsMiddleItsEffectsAndContrastAreWeighedAsAtRest) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    LoadScene(
        [&](platform::Scene&) {
            platform::Transform& canvas = *platform::testing::MakeCanvas()->sceneObject()->transform();
            MakeImage(&canvas, "Backdrop", {0, 0}, {4000, 3000})->setColor({0.1f, 0.1f, 0.12f, 1.0f});
            TextAt(canvas, "Price", "NT$30", {0, 200});
            // the break show's light over half the price
            MakeImage(&canvas, "Light", {-120, 200}, {30, 100})->setColor({1, 1, 1, 1});
            // a spark whose holder was missing, taken at the canvas's origin: the screen's corner
            const float w = static_cast<float>(platform::Screen::width()),
                        h = static_cast<float>(platform::Screen::height());
            // Centred on the lower left corner, the spark has only a 50 by 50 quarter of itself on
            // the screen. It spans neither the width nor the height, so it cannot pass for a
            // backdrop or a bar.
            MakeImage(&canvas, "Spark", {-w / 2, -h / 2}, {100, 100})->setColor({1, 0.9f, 0.5f, 1});
            // a caption dark on the dark screen
            TextAt(canvas, "Dim", "Collect", {0, 100})->setColor({0.2f, 0.2f, 0.22f, 1.0f});
            // the time left, cut by a rect one line high
            platform::Text* left = TextAt(canvas, "Left", "Full: 2d 23:59:58 left", {0, -100});
            // The words need more than one line at a width of 120, and the height of 30 holds one.
            // With the overflow cut off, the end of the time left is lost, and with it the part
            // that says what the figures mean.
            left->rectTransform()->setSizeDelta({120, 30});
            left->setVerticalOverflow(platform::VerticalWrapMode::Truncate);
        },
        "Menu");
    Step();
    auto has = [](const std::vector<std::string>& faults, const std::string& start, const std::string& part = "") {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.rfind(start, 0) == 0 && f.find(part) != std::string::npos;
        });
    };
    // Both lists are taken in the same frame, with no step between them, so they weigh the same
    // picture. The four faults below must be in each; only the taps, which no expectation here
    // touches, may set the two apart.
    const std::vector<std::string> rest = LayoutCheck::Faults("Menu");
    const std::vector<std::string> show = LayoutCheck::ShowFaults("Menu");
    for (const auto* faults : {&rest, &show}) {
        const std::string all = ::testing::PrintToString(*faults);
        EXPECT_TRUE(has(*faults, "Menu: text Canvas/Price ", "partly under opaque picture Canvas/Light")) << all;
        EXPECT_TRUE(has(*faults, "Menu: picture Canvas/Spark leaves the screen")) << all;
        EXPECT_TRUE(has(*faults, "Menu: text Canvas/Left \"Full: 2d 23:59:58 left\" drops ")) << all;
        EXPECT_TRUE(has(*faults, "Menu: text Canvas/Dim ", "contrast")) << all;
    }
}

// A hub turned as it spins is weighed by what it covers at every turn: a label beside it that only the
// empty corner of the box around its turned outline reaches is clear; one over its middle is not.
TEST_F(LayoutCheckTest, ATurnedPictureIsWeighedByWhatItCoversAtEveryTurn) {
    // Turned by 45 degrees, the hub of 200 by 200 becomes a diamond whose points lie 141 from its
    // centre: it covers the places where |x| + |y| is at most 141. The upright box around it
    // reaches 141 both ways and so takes in its four empty corners as well.
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    const std::vector<std::string> faults = FaultsOf([](platform::Transform& canvas) {
        MakeImage(&canvas, "Backdrop", {0, 0}, {4000, 3000})->setColor({0.1f, 0.1f, 0.12f, 1.0f});
        // This label's rect runs from -175 to -95 across and from 120 to 150 up. Its nearest
        // corner, (-95, 120), adds up to 215 and is well outside the diamond, though inside the
        // box around it.
        platform::Text* beside = TextAt(canvas, "Beside", "500", {-135, 135});
        beside->rectTransform()->setSizeDelta({80, 30});
        // Here the farthest corner is (40, 85), which adds up to 125, so the whole rect lies under
        // the hub. Both labels are built before the hub and are therefore drawn below it.
        platform::Text* over = TextAt(canvas, "Over", "700", {0, 70});
        over->rectTransform()->setSizeDelta({80, 30});
        platform::Image* hub = MakeImage(&canvas, "Hub", {0, 0}, {200, 200});
        hub->setColor({0.5f, 0.3f, 0.6f, 1.0f});
        hub->sceneObject()->transform()->setLocalEulerAngles({0, 0, 45});
    });
    auto has = [&](const std::string& start) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.rfind(start, 0) == 0; });
    };
    // No fault of any kind may begin with the label beside the hub, whereas the one over it must
    // have at least one. Weighing the box in place of the turned outline would fail the first of
    // these and still pass the second.
    EXPECT_FALSE(has("Menu: text Canvas/Beside ")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(has("Menu: text Canvas/Over ")) << ::testing::PrintToString(faults);
}
