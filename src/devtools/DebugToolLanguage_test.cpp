/*
 * Runs the language switch inside a small engine scene and checks the flag, the dropped table, the
 * scene reached and the statuses heard.
 */
#include "devtools/DebugToolLanguage.h"

#ifdef GLIX_TESTER_TOOLS

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/testing/EngineFixture.h"

namespace {

class DebugToolLanguageTest : public platform::testing::EngineFixture {
  protected:
    // The flag is static and would carry over into later tests, so it goes back to false here.
    void TearDown() override {
        MultilanguageManager::testConfig = false;
        Mgl::I18n::reInit();
        EngineFixture::TearDown();
    }
};

TEST_F(DebugToolLanguageTest, SwitchingDropsTheTableAndRestartsAtBoot) {
    platform::SceneRegistry::Register("Boot", [](platform::Scene&) {});
    std::vector<std::string> statuses;
    DebugToolLanguage* tool = nullptr;
    LoadScene([&](platform::Scene&) {
        tool = platform::SceneObject::Create("Language")->AddComponent<DebugToolLanguage>();
        tool->OnStatusEvent.AddListener([&](const std::string& s) { statuses.push_back(s); });
    });
    Step();
    // A filled table is needed here, or the isInit check after the switch would prove nothing.
    Mgl::I18n::InitConfig(R"({"ok": "OK"})");
    tool->SettingLanguageStatus(true);
    EXPECT_TRUE(MultilanguageManager::testConfig);
    EXPECT_FALSE(Mgl::I18n::isInit());
    Step(2);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Boot");
    // The one status comes from Start, before the switch; the switch itself raises none.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Bundle"}));
}

}  // namespace

#endif  // GLIX_TESTER_TOOLS
