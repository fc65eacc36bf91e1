/*
 * Checks the mail box from its records up to its panels. The first three tests work on plain
 * values and static functions and need no scene. The last two run in the engine fixture: one feeds
 * collect answers straight to ReadCollect and looks at the player's balances, the other calls each
 * panel's layout method and looks at where two rows end up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/state/BalanceAnswerCases.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "social/mail/MailBoxPanels.h"
#include "social/mail/MailBoxProxy.h"
#include "social/mail/MailPanels.h"

namespace {

using platform::Json;

TEST(MailBox, MessagesAndBannersReadWithTheirDefaults) {
    MailMsg m;
    ASSERT_TRUE(MailMsg::Read(Json{{"id", "1"},
                                   {"class1", "1"},
                                   {"publishDate", "2026-01-02"},
                                   {"collect", {{"chip", 20000000000.0}, {"ticket", 3}}}},
                              m));
    EXPECT_TRUE(m.isTop);  // no "isTop": pinned
    EXPECT_EQ(m.creDate, "2026-01-02");
    // The amount is above the int32 limit of 2147483647, so it holds only if chips are read as a
    // double.
    EXPECT_EQ(m.chip, 20000000000.0);
    EXPECT_FALSE(m.go);
    // Carries just enough to be accepted: "class1" is the one field a message must have. The text
    // "x" for go must still give a go, with nothing in it.
    ASSERT_TRUE(MailMsg::Read(Json{{"class1", "0"}, {"isTop", "0"}, {"go", "x"}}, m));
    EXPECT_FALSE(m.isTop);
    ASSERT_TRUE(m.go);
    EXPECT_EQ(m.go->url, "");
    // no kind, or no object: skipped
    EXPECT_FALSE(MailMsg::Read(Json{{"class1", "x"}}, m));
    // A missing "class1" is refused just like one that is no number.
    EXPECT_FALSE(MailMsg::Read(Json{{"id", "2"}}, m));
    EXPECT_FALSE(MailMsg::Read(Json("text"), m));

    MailBanner b;
    ASSERT_TRUE(MailBanner::Read(
        Json{{"id", "b1"}, {"click", "9"}, {"buy", {{"google", {{"productId", "pack_gold_100"}}}}}}, b));
    // The entry has no refId of its own; the banner's id fills it.
    EXPECT_EQ(b.refId, "b1");
    // "9" is a readable number but no click kind, so this covers the range check and not the
    // parsing.
    EXPECT_EQ(b.ClickState(), eMailBannerClickState::eBannerClickTypeNone);
    ASSERT_TRUE(b.buy[0]);
    EXPECT_EQ(b.buy[0]->productId, "pack_gold");
    EXPECT_FALSE(b.buy[1]);
    EXPECT_EQ(Buy::ProductIdOf("plain"), "plain");
}

TEST(MailBox, PinnedMessagesComeFirstThenMessagesAndBannersByDate) {
    MailBoxListResponse box;
    auto msg = [](const char* id, const char* date, bool top) {
        MailMsg m;
        m.id = id;
        m.creDate = date;
        m.isTop = top;
        return m;
    };
    MailBanner banner;
    banner.id = "banner";
    banner.creDate = "2026-05";
    box._msg = std::vector<MailMsg>{msg("old", "2026-01", false), msg("pinA", "2026-02", true),
                                    msg("same", "2026-05", false), msg("pinB", "2026-03", true)};
    box._banner = std::vector<MailBanner>{banner};
    std::string order;
    for (const MailBase* e : MailMainUIControl::Order(box)) order += e->id + " ";
    // The pinned two lead by date, 2026-03 before 2026-02, although the banner is newer than both.
    // "same" and the banner share 2026-05, where the message stays ahead, and "old" from 2026-01
    // ends the list.
    EXPECT_EQ(order, "pinB pinA same banner old ");
    // In a default box both lists are absent, not empty, and the order must cope with that.
    EXPECT_TRUE(MailMainUIControl::Order(MailBoxListResponse()).empty());
}

TEST(MailBox, OnlyWebAddressesOpen) {
    for (const char* url : {"https://a.b/c", "http://x"}) EXPECT_TRUE(MailBaseUI::IsWebAddress(url)) << url;
    // Other schemes and the empty text must be refused, as OpenURL is meant for web addresses
    // only.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://x"})
        EXPECT_FALSE(MailBaseUI::IsWebAddress(url)) << url;
}

class MailBoxCollectTest : public platform::testing::EngineFixture {};

// Each answer carries one total and leaves the other out. The named balance must become what the
// case expects, and the other must stay at kHeld.
TEST_F(MailBoxCollectTest, ACollectWritesOnlyTheTotalsItsAnswerCarriesAndWritesThemWhole) {
    platform::Ref<PlayerProxy> player;
    platform::Ref<MailBoxProxy> box;
    LoadScene([&](platform::Scene& s) {
        platform::SceneObject* o = s.CreateObject("Mail");
        player = o->AddComponent<PlayerProxy>();
        box = o->AddComponent<MailBoxProxy>();
    });
    Step();
    for (const char* key : {"chipTotal", "ticketTotal"}) {
        for (const auto& c : balance_test::kBalanceAnswerCases) {
            SCOPED_TRACE(std::string(key) + ": " + c.name);
            // The player is shared by all cases, so both balances go back to kHeld first;
            // otherwise a number left by the case before could hide a wrong write.
            player->Chip(balance_test::kHeld);
            player->Ticket(balance_test::kHeld);
            box->ReadCollect("m1", balance_test::WithBalance(Json::object(), key, c));
            EXPECT_EQ(std::string(key) == "chipTotal" ? player->Chip() : player->Ticket(), balance_test::Expected(c));
            EXPECT_EQ(std::string(key) == "chipTotal" ? player->Ticket() : player->Chip(), balance_test::kHeld);
        }
    }
}

// Each layout operation of the mail panels lays a list of two rows out at once, before any frame's own
// rebuild would.
TEST_F(MailBoxCollectTest, EveryMailLayoutOperationLaysTheListOutAtOnce) {
    using platform::SceneObject;
    // One way to ask for a layout; reset gets the list to lay out and its last row, and builds the
    // panel it needs itself.
    struct Case {
        const char* name;
        std::function<void(SceneObject& list, SceneObject& row)> reset;
    };
    const Case cases[] = {
        {"the list, four times",
         [](SceneObject& list, SceneObject&) {
             auto* main = SceneObject::Create("Main")->AddComponent<MailMainUIControl>();
             // The panel sits on an object of its own and reaches the list only through this
             // reference, so the test also shows that the reference is followed.
             main->_PanelListTrans = platform::Ref<platform::Transform>(list.transform());
             main->ResetLayout();
         }},
        {"a row's own", [](SceneObject& list, SceneObject&) { list.AddComponent<MailUIControl>()->ResetLayout(); }},
        {"the board",
         [](SceneObject& list, SceneObject&) {
             auto* shell = SceneObject::Create("Shell")->AddComponent<MailPanel>();
             shell->_BoardPanel = platform::Ref<SceneObject>(&list);
             shell->ResetViewport();
         }},
        {"a rectangle of the shell",
         [](SceneObject& list, SceneObject&) {
             SceneObject::Create("Shell")->AddComponent<MailPanel>()->ResetLayout(platform::EnsureRectTransform(list));
         }},
        {"the detail view itself",
         [](SceneObject& list, SceneObject&) { list.AddComponent<MailOpenPanel>()->ResetThisLayout(); }},
        {"a rectangle of the detail view",
         [](SceneObject& list, SceneObject&) {
             SceneObject::Create("Detail")->AddComponent<MailOpenPanel>()->ResetLayout(
                 platform::EnsureRectTransform(list));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* list = SceneObject::Create("List");
        platform::EnsureRectTransform(*list)->setSizeDelta({400, 300});
        auto* group = list->AddComponent<platform::VerticalLayoutGroup>();
        // The spacing and the two height switches fix the expected numbers: rows keep their own
        // height of 50 and stand 4 apart.
        group->setSpacing(4);
        group->setChildForceExpandHeight(false);
        group->setChildControlHeight(false);
        platform::RectTransform* rows[2];
        for (auto*& row : rows) {
            row = platform::EnsureRectTransform(*list->CreateChild("Row"));
            row->setSizeDelta({400, 50});
        }
        // Proves that nothing has laid the rows out yet, so the positions below can come only from
        // the reset.
        ASSERT_EQ(rows[1]->anchoredPosition().y, 0.0f);
        c.reset(*list, *rows[1]->sceneObject());
        // Positions are of the rows' middles, measured down from the list's top: the first is at
        // 50 / 2 = 25, the second starts at 50 + 4 = 54 and has its middle at 54 + 25 = 79.
        EXPECT_FLOAT_EQ(rows[0]->anchoredPosition().y, -25.0f);
        EXPECT_FLOAT_EQ(rows[1]->anchoredPosition().y, -79.0f);
        // Removes the list at once, with its rows and any panel added to it, before the next case
        // builds its own.
        platform::Object::DestroyImmediate(list);
    }
}

}  // namespace
