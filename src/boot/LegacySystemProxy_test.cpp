/*
 * Runs the proxy through a scene's life, from the stored record it reads on waking to the copy it
 * writes when the scene is replaced.
 */
#include "boot/LegacySystemProxy.h"

#include <gtest/gtest.h>

#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/testing/EngineFixture.h"

namespace {

class LegacySystemProxyTest : public platform::testing::EngineFixture {
  protected:
    void Build() {
        LoadScene([](platform::Scene&) { platform::SceneObject::Create("Legacy")->AddComponent<LegacySystemProxy>(); });
    }
};

TEST_F(LegacySystemProxyTest, ReadsTheOldIdFromServiceAndWritesLegacyService) {
    PlayerPrefsUtility::uid = "u7";
    // The stored key is the player's uid followed by the record name, "u7" plus "Service", so uid
    // has to be set before the scene is built.
    platform::PlayerPrefs::SetString("u7Service", R"({"Dxid": "old-device", "LanguageCode": "tw", "Other": 1})");
    Build();
    ASSERT_TRUE(LegacySystemProxy::IsExist());
    EXPECT_EQ(LegacySystemProxy::Instance()->Dxid(), "old-device");
    // The record has no RpcServer member, so the default of -1 remains.
    EXPECT_EQ(LegacySystemProxy::Instance()->Service().RpcServer, -1);
    LegacySystemProxy::Instance()->Dxid("");  // sent once by the registration
    // Replacing the scene destroys the proxy, and that is what writes the record.
    LoadScene([](platform::Scene&) {});
    auto stored = PlayerPrefsUtility::LoadData<LegacyService>("LegacyService");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Dxid, "");
    EXPECT_EQ(stored->LanguageCode, "tw");
}

TEST_F(LegacySystemProxyTest, ADeviceWithoutTheEarlierGenerationHasNoOldId) {
    PlayerPrefsUtility::uid = "fresh";
    Build();
    EXPECT_EQ(LegacySystemProxy::Instance()->Dxid(), "");
}

}  // namespace
