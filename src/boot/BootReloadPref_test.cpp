#include "boot/BootReloadPref.h"

#include <gtest/gtest.h>

#include "classic_slot/bonus/BonusGameProxy.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "services/social_network/ConnectFacebookHint.h"

namespace {

class BootReloadPrefTest : public platform::testing::EngineFixture {
  protected:
    void TearDown() override { PlayerPrefsUtility::uid.clear(); }
};

// The services were made before the log-in (no uid yet); once it has set the uid, the reload brings the
// player's own classic bonus record and reminder record in under that prefix.
TEST_F(BootReloadPrefTest, TheReloadReadsTheClassicBonusAndReminderRecordsOfTheLoggedInPlayer) {
    PlayerPrefsUtility::uid = "u7";
    BonusGameProxy::BonusGameData stored;
    stored._NowBonusGameIndex = 3;
    PlayerPrefsUtility::SaveData(stored, "BonusGameData");
    ConnectFacebookHint::ConnectFacebookData hinted;
    hinted._PlayerPressDontHintBootToLobby = true;
    PlayerPrefsUtility::SaveData(hinted, ConnectFacebookHint::kDataName);
    PlayerPrefsUtility::uid.clear();

    BonusGameProxy* bonus = nullptr;
    ConnectFacebookHint* hint = nullptr;
    BootReloadPref* reload = nullptr;
    LoadScene([&](platform::Scene& s) {
        bonus = s.CreateObject("BonusGameProxy")->AddComponent<BonusGameProxy>();
        platform::SceneObject* boot = s.CreateObject("Boot");
        hint = boot->AddComponent<ConnectFacebookHint>();
        reload = boot->AddComponent<BootReloadPref>();
        reload->_ConnectFacebookHint = hint;
    });
    Step();
    ASSERT_EQ(bonus->NowBonusGameIndex(), 0);  // loaded under no uid: a fresh record
    ASSERT_FALSE(hint->PlayerPressDontHintBootToLobby());

    PlayerPrefsUtility::uid = "u7";
    reload->ReloadAllData();
    EXPECT_EQ(bonus->NowBonusGameIndex(), 3);
    EXPECT_TRUE(hint->PlayerPressDontHintBootToLobby());
}

}  // namespace
