// Base64, addresses and colour texts.
#include <gtest/gtest.h>

#include "platform/text/Base64.h"
#include "platform/text/ColorUtility.h"
#include "platform/text/Errors.h"
#include "platform/text/Uri.h"

namespace platform {
namespace {

// Encodes and decodes the same pairs, then checks that broken texts fail in both decoding forms.
TEST(Base64, RoundTripsAndRejectsBrokenTexts) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    // The lengths cover groups with no, one and two padding characters. The case with a zero byte
    // passes its length because the text would otherwise end at that byte; its 0xFF checks that
    // high bytes are not sign-extended.
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {std::string("\0\xFF\x10", 3), "AP8Q"},
                          {"{\"a\":1}", "eyJhIjoxfQ=="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToBase64(c.bytes), c.text);
        EXPECT_EQ(FromBase64(c.text), c.bytes);
    }
    // Blanks may stand at the ends and between groups.
    EXPECT_EQ(FromBase64(" Zm9v\r\nYg== "), "foob");
    // These fail for different reasons: a group left incomplete ("Zg", "Zg=", "Zm9vY"), padding
    // too early ("Z===", "=Zm9"), a foreign character ("Zm9v!"), and data after padding ("Zm=v",
    // "Zg==Zg==").
    const char* bad[] = {"Zg", "Zg=", "Z===", "Zm9v!", "Zg==Zg==", "Zm=v", "=Zm9", "Zm9vY"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Filled beforehand so that a failed decode that wrote to its output would show.
        std::string out = "kept";
        EXPECT_FALSE(TryFromBase64(text, out));
        EXPECT_EQ(out, "kept");
        EXPECT_THROW(FromBase64(text), FormatException);
    }
}

TEST(Uri, SplitsAddresses) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* host;
        int port;
        const char* path;
        const char* query;
    };
    // The cases expect a lower-case host, the scheme's usual port when none is written, and -1
    // where the scheme has no known one. An absent path reads "/", dot segments are resolved
    // ("/a/./b/../c" gives "/a/c") and a space is escaped.
    const Case cases[] = {
        {"https://Api.Example.com/api/game/play?a=1&b=2", "https", "api.example.com", 443, "/api/game/play",
         "?a=1&b=2"},
        {"http://127.0.0.1:8080", "http", "127.0.0.1", 8080, "/", ""},
        {"wss://host/socket.io/?EIO=4&transport=websocket", "wss", "host", 443, "/socket.io/",
         "?EIO=4&transport=websocket"},
        {"http://host/a/./b/../c", "http", "host", 80, "/a/c", ""},
        {"http://host/a b", "http", "host", 80, "/a%20b", ""},
        {"http://user:pw@[::1]:9000/x#frag", "http", "[::1]", 9000, "/x", ""},
        {"myapp://open/path", "myapp", "open", -1, "/path", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Uri uri(c.text);
        EXPECT_EQ(uri.Scheme(), c.scheme);
        EXPECT_EQ(uri.Host(), c.host);
        EXPECT_EQ(uri.Port(), c.port);
        EXPECT_EQ(uri.AbsolutePath(), c.path);
        EXPECT_EQ(uri.Query(), c.query);
    }
    Uri full("http://user:pw@[::1]:9000/x?q#frag");
    EXPECT_EQ(full.UserInfo(), "user:pw");
    EXPECT_EQ(full.Fragment(), "#frag");
    EXPECT_EQ(full.AbsoluteUri(), "http://user:pw@[::1]:9000/x?q#frag");
    // The normal form drops a port that is the scheme's default and lowers the scheme and host.
    EXPECT_EQ(Uri("HTTP://Host:80/p").AbsoluteUri(), "http://host/p");
    // Among the refused texts are a port above 65535, a port with a letter in it and a scheme that
    // starts with a digit.
    const char* bad[] = {"",        "no scheme",       "/relative/path", "http:/missing",
                         "http://", "http://h:99999/", "http://h:12a/",  "1http://h/"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Uri out;
        EXPECT_FALSE(Uri::TryCreate(text, out));
        EXPECT_THROW(Uri{text}, UriFormatException);
    }
}

TEST(Uri, EscapesDataKeepingOnlyUnreserved) {
    EXPECT_EQ(Uri::EscapeDataString("AZaz09-_.~"), "AZaz09-_.~");
    EXPECT_EQ(Uri::EscapeDataString("a b&c=d/e?f#g+h%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25");
    // Escaping works on UTF-8 bytes, so this one character becomes three escapes.
    EXPECT_EQ(Uri::EscapeDataString("\u4E0A"), "%E4%B8%8A");
    // "%2x" is not a percent sign with two hexadecimal digits, so it stays as written.
    EXPECT_EQ(Uri::UnescapeDataString("a%20b%2x%E4%B8%8A"), "a b%2x\u4E0A");
}

TEST(ColorUtility, ParsesHtmlColourTexts) {
    struct Case {
        const char* text;
        Color color;
    };
    // Exact comparison works because parsing also goes through FromBytes, where 255 gives exactly
    // 1.
    const Case cases[] = {
        {"#FF0000", Color(1, 0, 0, 1)},
        {"#ff000080", Color::FromBytes(255, 0, 0, 128)},
        {"#0F0", Color(0, 1, 0, 1)},
        {"#0F08", Color::FromBytes(0, 255, 0, 0x88)},
        {"#AbCdEf", Color::FromBytes(0xAB, 0xCD, 0xEF)},
        {"red", Color(1, 0, 0, 1)},
        {"Lime", Color(0, 1, 0, 1)},
        {"darkblue", Color::FromBytes(0, 0, 0xA0)},
        {"grey", Color::FromBytes(0x80, 0x80, 0x80)},
        {"orange", Color::FromBytes(0xFF, 0xA5, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Color out;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, out));
        EXPECT_EQ(out, c.color);
    }
    // Covers wrong digit counts, a missing "#", a digit beyond F, and names that only resemble
    // known ones: the table has "grey" but not "gray", and blanks are not trimmed.
    const char* bad[] = {"", "#", "FF0000", "#FF000", "#GG0000", "#FF0000FF00", "gray", "reddish", " red"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // An unusual colour, so that any write on failure would be noticed.
        Color kept(0.25f, 0.5f, 0.75f, 1);
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, kept));
        EXPECT_EQ(kept, Color(0.25f, 0.5f, 0.75f, 1));
    }
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::FromBytes(0x12, 0xAB, 0xFF, 0x80)), "12ABFF80");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0, 0, 1)), "FF0000");
}

}  // namespace
}  // namespace platform
