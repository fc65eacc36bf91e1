/*
 * Checks the rules of the chat's tables and choices: emoji lookup, word filter, row layout and
 * channel key. Each test builds the small data it needs, and the filter cases name their language,
 * so the device language plays no part.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/Sprite.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatTables.h"

namespace {

TEST(ChatTables, EmojiLookupsTakeTheFirstMatch) {
    auto a = platform::Sprite::Create("a", 1, 1), b = platform::Sprite::Create("b", 1, 1),
         c = platform::Sprite::Create("c", 1, 1);
    EmojiSpriteParameter table;
    // Index "1" appears twice and "smile" sits in two groups, so that the lookups below show which
    // entry wins.
    table._emojiMain = {
        {"1", {{"smile", a, ""}}}, {"2", {{"smile", b, ""}, {"wink_big", c, ""}}}, {"1", {{"cry", c, ""}}}};
    EXPECT_EQ(table.GetEmoji("1", "smile"), a);
    EXPECT_EQ(table.GetEmoji("2", "wink_big"), c);
    EXPECT_EQ(table.GetEmoji("1", "cry"), nullptr);  // the first group "1" has no such key
    EXPECT_EQ(table.GetEmoji("smile"), a);           // the earlier group
    EXPECT_EQ(table.GetEmoji("3", "smile"), nullptr);
    EXPECT_EQ(table.GetGroupMax(), 3);
    std::string index, key;
    // The split is at the first underscore, so a key may hold more of them. A text without one is
    // given back as both index and key.
    ChatMessageDetail::SplitEmoji("2_wink_big", index, key);
    EXPECT_EQ(index + "|" + key, "2|wink_big");
    ChatMessageDetail::SplitEmoji("solo", index, key);
    EXPECT_EQ(index + "|" + key, "solo|solo");
}

TEST(ChatTables, TheFilterReplacesLiteralWordsByOneStarAndQuotes) {
    SwearWordsParameter table;
    table.AddWord("bad");
    table.AddWord("a.c");           // a pattern character stays literal text
    table.AddWord("");              // an empty word matches nothing
    table.AddWord("\xE9\xA8\x99");  // 騙: the bytes of other scripts are compared as they are
    // `found` speaks of words only: the quotes case changes the text and still expects false. The
    // last case holds a near miss, in which the first byte is C9 instead of E9. The two differ as
    // a capital and a small letter do in Latin-1, so a lower-casing that touched bytes outside A
    // to Z would wrongly match it.
    struct Case {
        std::string in, lang, out;
        bool found;
    } cases[] = {
        {"a BAD and bad day", "en", "a * and * day", true},
        {"abc", "en", "abc", false},
        {"x a.c y", "tw", "x * y", true},
        {"say \"hi\" \\ ok", "es", "say \xE3\x80\x83hi\xE3\x80\x83 \xEF\xBC\xBC ok", false},
        {"", "en", "", false},
        {"\xE4\xBD\xA0\xE9\xA8\x99 \xC9\xA8\x99", "tw", "\xE4\xBD\xA0* \xC9\xA8\x99", true},
    };
    for (const auto& c : cases) {
        // Filter edits its argument, so it gets a copy and CheckSwearWords still sees the
        // unfiltered input.
        std::string text = c.in;
        table.Filter(text, c.lang);
        EXPECT_EQ(text, c.out) << c.in;
        EXPECT_EQ(table.CheckSwearWords(c.in, c.lang), c.found) << c.in;
    }
    SwearWordsParameter none;
    std::string kept = "a \"b\"";
    none.Filter(kept, "en");
    EXPECT_EQ(kept, "a \"b\"");  // no rows: quotes are left as they are
    EXPECT_EQ(SwearWordsParameter::LanguageNumber("TW"), 41);
    EXPECT_EQ(SwearWordsParameter::LanguageNumber("fr"), 10);
}

TEST(ChatRooms, RowLayoutsFollowTypeAndSender) {
    using M = eChatRoomMessage;
    // `known` is the expected return value. The unknown type "4" must return false and leave the
    // layout at the value set before the call, even though the sender is someone else.
    struct Case {
        const char* type;
        bool own;
        bool known;
        M layout;
    } cases[] = {
        {"0", true, true, M::eSelf_Message},   {"0", false, true, M::eOther_Message},
        {"1", true, true, M::eSelf_Pic},       {"1", false, true, M::eOther_Pic},
        {"2", true, true, M::eSelf_Emoji},     {"2", false, true, M::eOther_Emoji},
        {"3", true, true, M::eSelf_Gift},      {"3", false, true, M::eOther_Gift},
        {"4", false, false, M::eSelf_Message},
    };
    for (const auto& c : cases) {
        M layout = M::eSelf_Message;
        EXPECT_EQ(ChatRoomMessage::LayoutOf(c.type, c.own, layout), c.known) << c.type;
        EXPECT_EQ(layout, c.layout) << c.type << c.own;
    }
}

TEST(ChatChannels, TheLastMatchingChartRowWins) {
    ChatRoomChannelsChartParameter chart;
    chart._defaultChannle = "en";
    // "zh" stands in both rows and resolves to the later one, "cn"; "tw" stands only in the first,
    // so the second row does not disturb it. Codes found in no row get the default channel.
    chart._chatRoomChannelsChartParameter = {{"tw", {"zh", "tw"}}, {"cn", {"zh"}}};
    EXPECT_EQ(chart.GetChannelKey("zh"), "cn");
    EXPECT_EQ(chart.GetChannelKey("tw"), "tw");
    EXPECT_EQ(chart.GetChannelKey("TW"), "en");  // codes compare exactly
    EXPECT_EQ(ChatRoomChannelsChartParameter::Lobby().GetChannelKey("fr"), "en");
}

}  // namespace
