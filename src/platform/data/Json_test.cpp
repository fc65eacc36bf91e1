#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "platform/data/JsonText.h"
#include "platform/data/JsonTreeBuilder.h"
#include "platform/data/MsgPack.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIX_JSON_TEST_COUNTS_HEAP 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace platform {
namespace {

#ifdef GLIX_JSON_TEST_COUNTS_HEAP
// The heap taken since counting began, and its peak, through the address sanitizer's allocator hooks.
struct JsonTestHeap {
    static inline std::atomic<bool> counting{false};
    static inline std::atomic<int64_t> now{0}, peak{0};

    static void OnAlloc(const volatile void*, size_t size) {
        if (!counting) return;
        int64_t n = now += static_cast<int64_t>(size);
        for (int64_t seen = peak; n > seen && !peak.compare_exchange_weak(seen, n);) {
        }
    }
    static void OnFree(const volatile void* p) {
        if (counting && p) now -= static_cast<int64_t>(__sanitizer_get_allocated_size(p));
    }
    static bool Install() {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnAlloc, OnFree) != 0;
        return installed;
    }
    static void Start() {
        now = 0;
        peak = 0;
        counting = true;
    }
    static void Stop() { counting = false; }
};
#endif

// An array32 of `count` copies of one element's bytes.
std::string JsonTestArrayOf(uint32_t count, const std::string& element) {
    std::string bytes{static_cast<char>(0xDD), static_cast<char>(count >> 24), static_cast<char>(count >> 16),
                      static_cast<char>(count >> 8), static_cast<char>(count)};
    for (uint32_t i = 0; i < count; ++i) bytes += element;
    return bytes;
}

TEST(Json, DecodingAndReleasingAnAnswerStaysWithinItsAllowance) {
#ifndef GLIX_JSON_TEST_COUNTS_HEAP
    GTEST_SKIP() << "the heap is counted through the address sanitizer's allocator";
#else
    ASSERT_TRUE(JsonTestHeap::Install());
    // Held to sixteen times their size, the most that nils (sixteen bytes each once decoded) can take:
    // freeing them must take nothing more.
    DecodeLimits ratioOnly;
    ratioOnly.minMemory = 0;
    const std::string nil(1, static_cast<char>(0xC0));
    struct Case {
        const char* name;
        std::string bytes;
        size_t elements;
    };
    const Case cases[] = {
        {"an array of nils", JsonTestArrayOf(1 << 20, nil), 1 << 20},
        {"arrays of nils in an array", JsonTestArrayOf(16, JsonTestArrayOf(1 << 16, nil)), 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The value's allowance, and a few kilobytes for the decoder's own state while it runs, with the
        // chunk of the answer's region (the input is large enough to be built in one).
        const int64_t allowance = static_cast<int64_t>(c.bytes.size() * ratioOnly.memoryPerInputByte);
        constexpr int64_t kDecoderState = 4096 + JsonAllocator<char>::kRegionChunk;
        JsonTestHeap::Start();
        {
            Json value = DecodeMsgPackToJson(c.bytes, ratioOnly);
            EXPECT_EQ(value.size(), c.elements);
        }
        JsonTestHeap::Stop();
        EXPECT_LE(JsonTestHeap::peak.load(), allowance + kDecoderState);
        EXPECT_GE(JsonTestHeap::peak.load(), allowance / 2);  // the value itself was counted
        // all of it freed but a block, or the region's chunk, kept for reuse
        EXPECT_LE(JsonTestHeap::now.load(), static_cast<int64_t>(1024 + JsonAllocator<char>::kRegionChunk));
    }
#endif
}

TEST(Json, AnAmplifyingAnswerIsRefusedByTheBoundOnItsDecodedSizeBeforeItIsBuilt) {
    // Inputs that the ratio to their size lets through (16 MB, then 16 bytes an input byte) but that
    // decode to more than a bound of 1 MiB: nils (16 bytes each once decoded) and empty JSON lists.
    DecodeLimits bounded;
    bounded.maxMemory = size_t{1} << 20;
    DecodeLimits roomier = bounded;
    roomier.maxMemory = size_t{64} << 20;
    std::string emptyLists = "[";
    for (int i = 0; i < 100'000; ++i) emptyLists += "[],";
    emptyLists.back() = ']';
    // Lists of twenty numbers, which grow as they are read: in the answer's region their old rooms stay
    // taken until the answer is released, and count in its size.
    std::string growingLists = "[";
    for (int i = 0; i < 5'000; ++i) growingLists += "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],";
    growingLists.back() = ']';
    const std::string nils = JsonTestArrayOf(200'000, std::string(1, static_cast<char>(0xC0)));
    struct Case {
        const char* name;
        std::function<size_t(const DecodeLimits&)> decode;  // the decoded list's size
    };
    const Case cases[] = {
        {"MessagePack nils to Json", [&](const DecodeLimits& l) { return DecodeMsgPackToJson(nils, l).size(); }},
        {"MessagePack nils to values",
         [&](const DecodeLimits& l) { return DecodeMsgPack(nils, l).AsArray().size(); }},
        {"JSON empty lists", [&](const DecodeLimits& l) { return ParseJson(emptyLists, l).size(); }},
        {"JSON growing lists", [&](const DecodeLimits& l) { return ParseJson(growingLists, l).size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GT(c.decode(DecodeLimits{}), 0u);  // within the defaults
        EXPECT_GT(c.decode(roomier), 0u);
#ifdef GLIX_JSON_TEST_COUNTS_HEAP
        ASSERT_TRUE(JsonTestHeap::Install());
        JsonTestHeap::Start();
#endif
        try {
            c.decode(bounded);
            ADD_FAILURE() << "decoded past its bound";
        } catch (const DecodeError& e) {
            EXPECT_NE(std::string(e.what()).find("memory limit"), std::string::npos) << e.what();
        }
#ifdef GLIX_JSON_TEST_COUNTS_HEAP
        JsonTestHeap::Stop();
        // Refused before it was built: at most the bound, and the old places of the list growing to it.
        EXPECT_LE(JsonTestHeap::peak.load(), 2 * static_cast<int64_t>(bounded.maxMemory));
#endif
    }
}

TEST(Json, ReleasedNodesServeTheNextValuesAndAThreadKeepsNoMoreThanItsShare) {
#ifndef GLIX_JSON_TEST_COUNTS_HEAP
    GTEST_SKIP() << "the heap is counted through the address sanitizer's allocator";
#else
    ASSERT_TRUE(JsonTestHeap::Install());
    // Texts short enough to live in their node: one block of the allocator each.
    auto build = [](size_t count) {
        Json list = Json::array();
        list.get_ref<Json::array_t&>().reserve(count);
        for (size_t i = 0; i < count; ++i) list.push_back("t" + std::to_string(i % 1000));
        return list;
    };
    constexpr size_t kTexts = 100'000;
    { Json warm = build(kTexts); }  // fills the thread's kept blocks
    JsonTestHeap::Start();
    { Json again = build(kTexts); }
    JsonTestHeap::Stop();
    // Only the list's storage (larger than a kept block) came from the heap.
    EXPECT_LE(JsonTestHeap::peak.load(), static_cast<int64_t>(kTexts * sizeof(Json) + 4096));

    // A value of far more small blocks than a thread keeps gives the rest back to the heap.
    const size_t many = JsonAllocator<char>::kKeptBytes / 16;
    JsonTestHeap::Start();
    { Json large = build(many); }
    JsonTestHeap::Stop();
    EXPECT_GT(JsonTestHeap::peak.load(), static_cast<int64_t>(JsonAllocator<char>::kKeptBytes));
    EXPECT_LE(JsonTestHeap::now.load(), static_cast<int64_t>(JsonAllocator<char>::kKeptBytes));
#endif
}

// An answer of `records` records, built by code; its bytes are large enough to be decoded in a region of
// their own.
Json JsonTestRegionAnswer(int records) {
    Json list = Json::array();
    for (int i = 0; i < records; ++i)
        list.push_back({{"id", i},
                        {"name", "player" + std::to_string(i)},
                        {"motto", std::string(40, static_cast<char>('a' + i % 26))},
                        {"tags", {"a", "bb"}},
                        {"seat", {{"room", i % 6}, {"number", i % 50}}}});
    return Json{{"code", "200"}, {"data", {{"list", std::move(list)}}}};
}

TEST(Json, ADecodedAnswerOutlivedChangedAndFreedOnAnotherThreadStaysWhole) {
    // Each case decodes an answer built in its region, does something with it (the answer, or what is
    // left of it, then released), and checks what it kept against the same value built by code. A block
    // given back too early lies in a freed chunk, poisoned: the sanitizer build reports its use.
    const Json byCode = JsonTestRegionAnswer(2000);
    const std::string bytes = EncodeMsgPack(byCode);
    ASSERT_GE(bytes.size(), JsonTreeBuilder::kRegionInput);
    ASSERT_EQ(DecodeMsgPackToJson(bytes), byCode);
    struct Case {
        const char* name;
        std::function<Json(Json answer)> use;  // what the case keeps
        std::function<Json()> expected;
    };
    const Case cases[] = {
        {"a record moved out outlives the answer",
         [](Json answer) { return std::move(answer["data"]["list"][1234]); },
         [&] { return byCode["data"]["list"][1234]; }},
        {"a copy outlives the answer", [](Json answer) { return Json(answer["data"]); },
         [&] { return byCode["data"]; }},
        {"a changed answer",
         [](Json answer) {
             Json& list = answer["data"]["list"];
             list[0]["name"] = "renamed";
             list[1]["tags"].push_back(std::string(30, 'c'));  // its list grows out of the region
             list[2]["seat"].erase("room");
             list[3]["extra"] = Json::array({1, 2, 3});
             list.erase(list.begin() + 4);
             list.push_back(list[5]);
             return answer;
         },
         [&] {
             Json answer = byCode;
             Json& list = answer["data"]["list"];
             list[0]["name"] = "renamed";
             list[1]["tags"].push_back(std::string(30, 'c'));
             list[2]["seat"].erase("room");
             list[3]["extra"] = Json::array({1, 2, 3});
             list.erase(list.begin() + 4);
             list.push_back(list[5]);
             return answer;
         }},
        {"released on another thread while this one decodes the next answers",
         [&bytes](Json answer) {
             Json kept = std::move(answer["data"]["list"][7]);
             std::thread other([freed = std::move(answer)]() mutable { freed = nullptr; });
             for (int i = 0; i < 3; ++i) EXPECT_EQ(DecodeMsgPackToJson(bytes)["data"]["list"].size(), 2000u);
             other.join();
             return kept;
         },
         [&] { return byCode["data"]["list"][7]; }},
        {"decoded on another thread, released on this one",
         [&bytes](Json answer) {
             answer = nullptr;
             Json decoded;
             std::thread([&] { decoded = DecodeMsgPackToJson(bytes); }).join();
             return std::move(decoded["data"]["list"][1999]);
         },
         [&] { return byCode["data"]["list"][1999]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json kept = c.use(DecodeMsgPackToJson(bytes));
        EXPECT_EQ(kept, c.expected());
    }
}

TEST(Json, AReleasedAnswersChunksServeTheNextAnswer) {
#ifndef GLIX_JSON_TEST_COUNTS_HEAP
    GTEST_SKIP() << "the heap is counted through the address sanitizer's allocator";
#else
    ASSERT_TRUE(JsonTestHeap::Install());
    const std::string bytes = EncodeMsgPack(JsonTestRegionAnswer(2000));
    // On a thread of its own, whose share of kept memory the other tests have not filled.
    std::thread([&] {
        { Json warm = DecodeMsgPackToJson(bytes); }  // leaves the thread its chunks
        JsonTestHeap::Start();
        for (int i = 0; i < 3; ++i) {
            Json again = DecodeMsgPackToJson(bytes);
            EXPECT_EQ(again["data"]["list"].size(), 2000u);
        }
        JsonTestHeap::Stop();
    }).join();
    // From the heap only what no chunk holds: the list's storage, the long texts and the decoder's state.
    const int64_t outsideChunks = 2000 * (sizeof(Json) + 64) + 4096;
    EXPECT_LE(JsonTestHeap::peak.load(), outsideChunks);
#endif
}

TEST(Json, ReleasesDeepAndWideValuesWhole) {
    // Nesting far deeper than a decoder allows (values built by code), and containers of every kind inside
    // one another: freed without recursion, leaving nothing behind (the sanitizer build reports a leak).
    Json deep = Json::array();
    Json* at = &deep;
    for (int i = 0; i < 100'000; ++i) {
        at->push_back(i % 2 ? Json::object() : Json::array());
        at->push_back(std::string(40, 't'));
        Json& inner = (*at)[0];
        if (inner.is_object()) {
            inner["k"] = Json::array();
            at = &inner["k"];
        } else {
            at = &inner;
        }
    }
    { Json released = std::move(deep); }
    EXPECT_TRUE(deep.is_null());

    Json wide = Json::array();
    for (int i = 0; i < 1000; ++i)
        wide.push_back({{"id", i},
                        {"name", std::string(30, 'n')},
                        {"tags", {"a", std::string(20, 'b')}},
                        {"bin", Json::binary({1, 2, 3}, 7)},
                        {"none", Json::object()}});
    Json copy = wide;
    wide = nullptr;
    ASSERT_EQ(copy.size(), 1000u);
    EXPECT_EQ(copy[999]["tags"][1], std::string(20, 'b'));
}

}  // namespace
}  // namespace platform
