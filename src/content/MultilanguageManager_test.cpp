#include "content/MultilanguageManager.h"

#include <gtest/gtest.h>

#include <string>

#include "content/I18n.h"
#include "platform/testing/TestEngine.h"

namespace {

class MultilanguageManagerTest : public ::testing::Test {
  protected:
    void TearDown() override { Mgl::I18n::reInit(); }
};

TEST_F(MultilanguageManagerTest, LookupBeforeAnyTableGivesEmptyText) {
    Mgl::I18n::reInit();
    EXPECT_FALSE(Mgl::I18n::isInit());
    EXPECT_EQ(MultilanguageManager::GetMultiLanguageData("ok"), "");
}

TEST_F(MultilanguageManagerTest, KeysResolveInTheLoadedTable) {
    Mgl::I18n::InitConfig(R"({
        "ok": "OK",
        "sleep10Mins": "Still there?\\nTap to go on",
        "coins": {"zero": "no coins", "one": "one coin", "other": "{0} coins"},
        "noZero": {"one": "one", "other": "many"},
        "level": 5
    })");
    struct Case {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"ok", "OK"},
        {"sleep10Mins", "Still there?\nTap to go on"},  // backslash-n becomes a line break
        {"coins", "no coins"},                          // plural forms: without a count, "zero"
        {"noZero", "noZero"},                           // ... or the key when it is missing
        {"missing.key", "missing.key"},
        {"level", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MultilanguageManager::GetMultiLanguageData(c.key), c.expected);
    }
}

TEST_F(MultilanguageManagerTest, BrokenTableKeepsThePreviousOne) {
    platform::testing::TestEngine t;  // records the error log
    Mgl::I18n::InitConfig(R"({"ok": "OK"})");
    Mgl::I18n::InitConfig("[1, 2]");
    EXPECT_EQ(MultilanguageManager::GetMultiLanguageData("ok"), "OK");
    EXPECT_EQ(t.errors().size(), 1u);
}

TEST_F(MultilanguageManagerTest, IsTheScenesSingleton) {
    platform::testing::TestEngine t;
    MultilanguageManager* m = nullptr;
    t.LoadScene([&](platform::Scene& s) { m = s.CreateObject("Texts")->AddComponent<MultilanguageManager>(); });
    EXPECT_EQ(MultilanguageManager::Instance(), m);
}

}  // namespace
