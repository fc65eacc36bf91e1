/*
 * Checks that a feature's gate asks for its bundle once, opens nothing while it waits, and opens
 * directly once the object has arrived. The test gate records each Initialize call as text, and
 * the fixture plays the scene's downloader by calling AssignObject by hand.
 */
#include "content/SystemDownloadCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

// A mail gate: the feature opens its main page or a sub-page inside the downloaded object.
class MailGateForTest : public SystemDownloadCtrl {
  public:
    // "main" stands for the plain opening; any other entry is the sub-page's name.
    std::vector<std::string> opened;

  protected:
    void Initialize() override { opened.push_back("main"); }
    void Initialize(const std::string& eventString) override { opened.push_back(eventString); }
};

class SystemDownloadCtrlTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            gate = platform::SceneObject::Create("Mail")->AddComponent<MailGateForTest>();
            // Created beside the gate, but unknown to it until AssignObject.
            feature = platform::SceneObject::Create("MailPanel");
        });
        gate->_systemBundleName = "mail_bundle";
        gate->_OnBeginDownloadEvent.AddListener([this](const std::string& bundle) { downloads.push_back(bundle); });
        gate->_OnEndDownloadEvent.AddListener([this] { ++arrivals; });
    }
    platform::Ref<MailGateForTest> gate;
    platform::SceneObject* feature = nullptr;
    std::vector<std::string> downloads;
    int arrivals = 0;
};

TEST_F(SystemDownloadCtrlTest, TwoTapsBeforeTheBundleStartOneDownloadThenOpenDirectly) {
    gate->OpenSystem();
    gate->OpenSystem();
    EXPECT_EQ(downloads, (std::vector<std::string>{"mail_bundle"}));
    // The second tap is not queued, so after the arrival only the third OpenSystem opens the page.
    EXPECT_TRUE(gate->opened.empty());
    gate->AssignObject(feature);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(gate->_object.get(), feature);
    gate->OpenSystem();
    EXPECT_EQ(downloads.size(), 1u);
    EXPECT_EQ(gate->opened, (std::vector<std::string>{"main"}));
}

TEST_F(SystemDownloadCtrlTest, ASubPageAskedDuringTheDownloadWaitsForCheckEvent) {
    gate->CheckEvent();  // nothing asked yet
    gate->OpenSystemByEventString("mail");
    gate->OpenSystemByEventString("presentBox");  // dropped, but remembered as the last sub-page
    EXPECT_EQ(downloads.size(), 1u);
    EXPECT_TRUE(gate->opened.empty());
    gate->AssignObject(feature);
    // AssignObject alone opens nothing. This call opens "presentBox", which replaced "mail" during
    // the download; the next request then opens "mail" without waiting.
    gate->CheckEvent();
    gate->OpenSystemByEventString("mail");
    EXPECT_EQ(gate->opened, (std::vector<std::string>{"presentBox", "mail"}));
}

}  // namespace
