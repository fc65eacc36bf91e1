#include <gtest/gtest.h>

#include "content/ExitProxy.h"
#include "content/I18n.h"
#include "foundation/dialogs/WindowManager.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/ExitRoomScene.h"
#include "scenes/Scenes.h"
#include "scenes/StateServices.h"

using namespace platform;

namespace {

class ScenesTest : public platform::testing::EngineFixture {};

TEST_F(ScenesTest, TheErrorSceneLoadsWithItsServicesAndNoErrors) {
    // The text table is loaded at start-up, before any scene shows a text.
    Mgl::I18n::InitConfig(R"({"ok": "OK"})");
    scenes::RegisterAll();
    ASSERT_NE(PrefabRegistry::Find(scenes::kStateServices), nullptr);
    ASSERT_NE(LoadScene(scenes::kExitRoom), nullptr);
    Step(3);
    EXPECT_NE(Object::FindObjectOfType<ExitProxy>(), nullptr);
    EXPECT_TRUE(WindowManager::IsExist());
    EXPECT_TRUE(errors().empty()) << errors().front();
    Mgl::I18n::reInit();
}

}  // namespace
