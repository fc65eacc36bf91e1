// The tester builds' chooser: the buttons follow the gate document once it arrived, a typed API base is
// taken only when it may carry tokens, and the bundle source takes only its three names.
#ifdef GLIX_TESTER_TOOLS

#include "boot/BootChooser.h"

#include <gtest/gtest.h>

#include <string>

#include "boot/GateManager.h"
#include "content/AssetBundleUrl.h"
#include "foundation/state/SharedInformationProxy.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/pictures/PhotoSticker.h"

namespace {

// Each test gets a fresh scene with the two singletons the chooser talks to,
// SharedInformationProxy and GateManager, plus an empty object to which it adds the panel or
// button under test.
class BootChooserTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            shared = platform::SceneObject::Create("Shared")->AddComponent<SharedInformationProxy>();
            gate = platform::SceneObject::Create("Gate")->AddComponent<GateManager>();
            root = platform::SceneObject::Create("Chooser");
        });
        Step();
    }
    void TearDown() override {
        // Bundle is static and outlives the scene, so a name chosen in one test would otherwise
        // leak into the next.
        AssetBundleUrl::Bundle.clear();
        EngineFixture::TearDown();
    }
    platform::Ref<SharedInformationProxy> shared;
    platform::Ref<GateManager> gate;
    platform::SceneObject* root = nullptr;
};

TEST_F(BootChooserTest, ServerButtonsFollowTheGateDocumentInItsOrder) {
    auto* panel = root->AddComponent<BootChooseServerPanel>();
    platform::SceneObject* items = root->CreateChild("ItemRoot");
    panel->ItemRoot = platform::Ref<platform::Transform>(items->transform());
    // The sample needs a BootChooseItem, since the panel skips a button without one, and a Text,
    // through which the test reads the title back.
    auto prefab = platform::Prefab::Make("Item", [](platform::SceneObject& o) {
        auto* item = o.AddComponent<BootChooseItem>();
        item->_text = platform::Ref<platform::Text>(o.AddComponent<platform::Text>());
    });
    // The sample hangs under root, not under ItemRoot, so it is not counted among the buttons.
    // _ButtonPoolName stays empty, which makes the panel clone this sample.
    panel->_ButtonSample =
        platform::Ref<platform::SceneObject>(platform::Object::Instantiate(*prefab, root->transform()));
    int opened = 0;
    panel->_OpenPanel.AddListener([&] { ++opened; });
    panel->OpenPanel();
    Step(3);
    // The gate list is still empty, so the first opening is parked in its wait and has neither
    // built buttons nor raised _OpenPanel.
    EXPECT_EQ(opened, 0);
    for (const char* type : {"prod", "rd", "review"}) {
        GateData data;
        // The server type and title differ on purpose: the title shows that the text comes from
        // the server information, the type is what a click must hand on.
        data.serverType = type;
        data._serverInformation.title = std::string("T-") + type;
        gate->_gateDataList.push_back(data);
    }
    // A second opening returns the first buttons before it takes new ones.
    panel->OpenPanel();
    Step(3);
    // Both openings finish: the parked one, which the filled list released, and the new one.
    EXPECT_EQ(opened, 2);
    // One more frame lets the destroyed buttons of the earlier opening leave ItemRoot; counted too
    // soon, they could add to the three expected.
    Step();
    ASSERT_EQ(items->transform()->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* item = items->transform()->GetChild(i)->sceneObject()->GetComponent<BootChooseItem>();
        EXPECT_EQ(item->ServerIndex, i);
        EXPECT_EQ(item->_text->text(), "T-" + gate->_gateDataList[static_cast<size_t>(i)].serverType);
    }
    // Button 1 was built from the second entry, so its click must store "rd", the type and not the
    // title "T-rd".
    items->transform()->GetChild(1)->sceneObject()->GetComponent<BootChooseItem>()->Click();
    EXPECT_EQ(shared->RpcServerString(), "rd");
}

// A gate entry with a button picture hands it to the button's picture component; one without colours the
// button.
TEST_F(BootChooserTest, AServerButtonShowsItsEntrysPictureOrElseItsColour) {
    // The coloured field tells whether the image must end up red, the colour that both entries
    // carry in hex.
    struct Case {
        const char* name;
        std::string picture;
        bool coloured;
    };
    for (const Case& c : {Case{"a picture", "https://pictures.invalid/prod.png", false}, Case{"none", "", true}}) {
        SCOPED_TRACE(c.name);
        platform::SceneObject* o = platform::SceneObject::Create(std::string("Button-") + c.name);
        auto* image = o->AddComponent<platform::Image>();
        auto* sticker = o->AddComponent<PhotoSticker>();
        // The sticker draws into the same Image that would be tinted, so a wrongly applied colour
        // would show up there.
        sticker->_image = platform::Ref<platform::Image>(image);
        auto* item = o->AddComponent<BootChooseItem>();
        GateData data;
        data.serverType = "prod";
        data._serverInformation.hex = "#FF0000";
        data._serverInformation.buttonImageUrl = c.picture;
        item->Initial(data, 0);
        EXPECT_EQ(sticker->PhotoStickerUrl(), c.picture);
        // Compares two booleans, so the picture case also fails if the image turns red although an
        // address was given.
        EXPECT_EQ(image->color() == platform::Color(1, 0, 0, 1), c.coloured);
    }
}

TEST_F(BootChooserTest, TypedApiBaseMustBeHttpsOrLoopback) {
    auto* item = root->AddComponent<BootChooseItem>();
    // The overload with text and type makes a button without a gate entry, as the typed-address
    // button needs.
    item->Initial("API base", 0, "rd");
    item->_inputField =
        platform::Ref<platform::InputField>(root->CreateChild("Field")->AddComponent<platform::InputField>());
    struct Case {
        const char* typed;
        // The refused bases cover plain http to a remote host, a loopback address under another
        // scheme, and no text; the accepted ones are https and loopback http with a port.
        bool taken;
    } cases[] = {{"http://api.example.com", false},
                 {"ftp://127.0.0.1", false},
                 {"", false},
                 {"https://api.example.com", true},
                 {"http://127.0.0.1:8080", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Seeds a known value, so a refused base can be seen to leave the former address alone
        // instead of clearing it.
        shared->SpecificUri("kept");
        item->_inputField->setText(c.typed);
        EXPECT_EQ(item->SpecificUriClick(), c.taken);
        EXPECT_EQ(shared->SpecificUri(), c.taken ? c.typed : "kept");
    }
}

TEST_F(BootChooserTest, BundleSourceTakesOnlyItsThreeNames) {
    auto* panel = root->AddComponent<BootChooseBundlePanel>();
    panel->OpenPanel();
    EXPECT_EQ(AssetBundleUrl::Bundle, "rd");
    // Traced from "rd": "prod" is taken, "PROD" and "cdn" are ignored, "local" is taken and the
    // empty name is ignored, which leaves "local". Ending on a refused name shows that refusal
    // keeps the last valid choice.
    for (const char* name : {"prod", "PROD", "cdn", "local", ""}) panel->OnSelectBundleName(name);
    EXPECT_EQ(AssetBundleUrl::Bundle, "local");
}

}  // namespace

#endif  // GLIX_TESTER_TOOLS
