/*
 * Checks the registered scenes in the test engine and the number texts that the panels show. The
 * scene tests call RegisterAll, load a scene by name, step some frames and then look for its
 * objects and for logged errors. The count-down and ticker tests build just the parts they need
 * and drive them by hand, through Set or the score event. The amount and price tests call plain
 * functions from tables of input and expected text, so they need no engine fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/ExitProxy.h"
#include "content/GameSceneManager.h"
#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "foundation/dialogs/WindowManager.h"
#include "lobby/JackpotProxy.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"
#include "scenes/ExitRoomScene.h"
#include "scenes/LobbyTickers.h"
#include "scenes/LobbyWheelsScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/Scenes.h"
#include "scenes/StateServices.h"

using namespace platform;

namespace {

// Adds nothing to the engine fixture and only gives these tests their suite name. GoogleTest makes
// a new fixture object for each test.
class ScenesTest : public platform::testing::EngineFixture {};

TEST_F(ScenesTest, TheErrorSceneLoadsWithItsServicesAndNoErrors) {
    // The text table is loaded at start-up, before any scene shows a text.
    Mgl::I18n::InitConfig(R"({"ok": "OK"})");
    // Must come before the prefab lookup and the load, since both go by registered name.
    scenes::RegisterAll();
    ASSERT_NE(PrefabRegistry::Find(scenes::kStateServices), nullptr);
    ASSERT_NE(LoadScene(scenes::kExitRoom), nullptr);
    Step(3);
    EXPECT_NE(Object::FindObjectOfType<ExitProxy>(), nullptr);
    EXPECT_TRUE(WindowManager::IsExist());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors().empty()) << errors().front();
    Mgl::I18n::reInit();
}

// A count-down's end is what ends a machine's tier (and reloads the machine): it comes once, when a count
// that ran reaches 0, and never for a count given 0 or less (a tier answered as over, which would reload
// the machine again and again).
TEST_F(ScenesTest, ACountDownEndsOnceWhenItsCountRunsOutAndNeverForACountOfZero) {
    // No scene is loaded: the clock gets its text by hand, as a scene builder would otherwise give
    // it.
    SceneObject* object = SceneObject::Create("Clock");
    auto* text = object->AddComponent<Text>();
    auto* clock = object->AddComponent<scenes::LobbyWheelsCountDown>();
    clock->text = text;
    int ends = 0;
    clock->_OnZero.AddListener([&ends] { ++ends; });
    struct Case {
        int64_t seconds;
        double waited;
        int ends;
        const char* shown;
    };
    // Half a second into a count of 2, 1.5 seconds are left and the text shows 1, cut down. 3661
    // is 1 hour, 1 minute and 1 second. Counts of 0 and -5 both show zero and raise no end.
    const Case cases[] = {
        {0, 3.0, 0, "0:00:00"},
        {-5, 3.0, 0, "0:00:00"},
        {2, 0.5, 0, "0:00:01"},
        {2, 3.0, 1, "0:00:00"},
        {3661, 0.0, 0, "1:01:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Cleared for each case, as the one listener serves them all. A case may leave its count
        // running, so Set also has to replace a running count.
        ends = 0;
        clock->Set(c.seconds);
        Advance(c.waited);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(text->text(), c.shown);
    }
    // once ended it stays ended
    clock->Set(1);
    // Waits two seconds past the end, so an end raised again on later frames would be counted.
    Advance(3.0);
    EXPECT_EQ(ends, 1);
}

}  // namespace

namespace {

TEST_F(ScenesTest, TheBootSceneCarriesTheTextsLoadingAndNavigationObjects) {
    Mgl::I18n::InitConfig(R"({"ok": "OK"})");
    scenes::RegisterAll();
    ASSERT_NE(LoadScene("Boot"), nullptr);
    Step(2);
    const std::string tree = DumpTree();
    // The kit adds SceneLoad and then ShortCuter to one navigation object, so the joined text
    // checks that they sit together, in that order.
    for (const char* expected : {"MultilanguageManager", "LoadingControl", "LoadingSpriteProxy", "LoadingPage",
                                 "SceneLoad, ShortCuter", "GameSceneManagerDT"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(tree.find(expected), std::string::npos);
    }
    // SceneParameter gives null when the packaged asset is missing, so this catches a lost data
    // file.
    EXPECT_TRUE(MultilanguageManager::Instance()->_MultiLanguageServerKeyParameter);
    EXPECT_EQ(MultilanguageManager::GetLanguageServerKey(VexloSystemLanguage::ChineseSimplified), "zh-CN");
    EXPECT_EQ(MultilanguageManager::GetRoomId("0"), "room.name");  // this table has no room caption
    EXPECT_TRUE(errors().empty()) << errors().front();
    // The survivor stays across the next load.
    ASSERT_NE(LoadScene(scenes::kExitRoom), nullptr);
    Step();
    EXPECT_TRUE(GameSceneManager::IsExist());
    Mgl::I18n::reInit();
}

}  // namespace

namespace {

TEST_F(ScenesTest, ATickerShowsAJackpotInWholeUnitsAndZeroForOneBeyondSixtyFourBits) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    scenes::BuildTitleTickers(*canvas);
    Transform* found = canvas->transform()->Find(scenes::kTitleJackpot);
    ASSERT_NE(found, nullptr);
    SceneObject* jackpot = found->sceneObject();
    auto* ticker = jackpot->GetComponent<JackpotProxy>();
    auto* text = jackpot->GetComponent<Text>();
    ASSERT_NE(ticker, nullptr);
    ASSERT_NE(text, nullptr);
    struct Case {
        double value;
        const char* shown;
    };
    // Fractions are cut, not rounded: 1234.9 shows 1,234. 9223372036854775808 is 2^63, one more
    // than a signed 64-bit integer holds, so it shows 0 as infinity and NaN do. A negative jackpot
    // shows 0 too, unlike WholeAmount below, which keeps the sign.
    const Case cases[] = {
        {1234.9, "1,234"},
        {3000000000.5, "3,000,000,000"},
        {9007199254740992.0, "9,007,199,254,740,992"},
        {-1, "0"},
        {8.3e296, "0"},
        {9223372036854775808.0, "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {std::nan(""), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Raising the event directly tests the wiring from ticker to text without any jackpot data
        // from outside.
        ticker->_OnScore.Invoke(c.value);
        EXPECT_EQ(text->text(), c.shown);
    }
}

}  // namespace

namespace {

// Values out of range in either direction give 0 and are not held at the nearest limit.
TEST(PanelWidgetsAmount, AnAmountShowsWholeAndGroupedAndOneBeyondSixtyFourBitsAsZero) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {1234567.9, "1,234,567"},
        {3000000000.0, "3,000,000,000"},
        {-5, "-5"},
        {1e300, "0"},
        {-1e300, "0"},
        {9223372036854775808.0, "0"},
        {std::nan(""), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(scenes::panel_widgets::WholeAmount(c.value), c.shown);
    }
}

// Shortened, an amount keeps three figures cut down, never shown above itself.
TEST(PanelWidgetsAmount, AShortAmountKeepsThreeFiguresCutDown) {
    // 2092600 is 2.0926 million and is cut to 2.09M. 1307100 would be 1.30M and loses its trailing
    // zero. 1999999 stays at 1.99M, as rounding would show 2M. T is the largest unit here, so 1e15
    // becomes a grouped 1,000T.
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {5000000000.0, "5B"},   {2092600, "2.09M"},     {1307100, "1.3M"},         {1999999, "1.99M"},
        {950000, "950K"},       {12345, "12.3K"},       {999, "999"},              {0, "0"},
        {-2092600, "-2.09M"},   {1e15, "1,000T"},       {std::nan(""), "0"},       {1e300, "0"},
        {1000, "1K"},           {100000000, "100M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(scenes::panel_widgets::ShortAmount(c.value), c.shown);
    }
}

// Only digits with an optional leading minus are grouped. A comma, a plus sign, a point or a
// letter leaves the text as it is, so "1,000" is not grouped twice.
TEST(PanelWidgetsAmount, AWholeNumberTextShowsGroupedAndAnyOtherTextAsItCame) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"8000000000", "8,000,000,000"},
        {"10000", "10,000"},
        {"999", "999"},
        {"9223372036854775807", "9,223,372,036,854,775,807"},
        {"9223372036854775808", "9223372036854775808"},  // beyond 64 bits: not wrapped
        {"1,000", "1,000"},
        {"-5000", "-5,000"},
        {"-", "-"},
        {"+5000", "+5000"},
        {"12.5", "12.5"},
        {"x2", "x2"},
        {"JACKPOT", "JACKPOT"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scenes::panel_widgets::GroupedIfWhole(c.text), c.shown);
    }
}

// A store price that names its currency shows once; the code stays beside a bare figure.
TEST(PanelWidgets, APriceShowsItsCurrencyOnce) {
    // "USD US$1.99" drops the code because "US$" already names the currency, and "TWD NT$30" does
    // the same. "US$5.99" has no code in front and passes unchanged.
    const struct {
        const char* raised;
        const char* shown;
    } cases[] = {
        {"USD US$1.99", "US$1.99"},
        {"USD $0.90", "USD $0.90"},  // a bare "$" does not say which dollar
        {"TWD NT$30", "NT$30"},
        {"USD 0.90", "USD 0.90"},
        {"US$5.99", "US$5.99"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raised);
        EXPECT_EQ(scenes::panel_widgets::PriceWithItsCurrencyOnce(c.raised), c.shown);
    }
}

}  // namespace
