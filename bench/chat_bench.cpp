// The lobby chat: a frame of a chat room holding 5,000 message rows (a new message received and shown in
// a row, then the frame) against the same frame with 50 rows; and the swear-word filter of a 500-character
// line over 2,000 words against one scan of the line. It prints the medians and their ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchSummary.h"
#include "platform/core/SceneObject.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatTables.h"

namespace {

using namespace platform;
using glix::bench::SummaryReporter;

constexpr int kChatBenchRepetitions = 5;
constexpr int kChatBenchManyRows = 5000;
constexpr int kChatBenchFewRows = 50;
constexpr int kChatBenchWords = 2000;
constexpr size_t kChatBenchLine = 500;

ChatRoomData ChatBenchMessage(int i) {
    ChatRoomData d;
    d.uid = "u" + std::to_string(i % 7);
    d.nickname = "player " + std::to_string(i % 7);
    d.message = "line " + std::to_string(i);
    d.type = "0";
    d.timeStamp = 1767225600 + i;
    return d;
}

struct ChatBenchScene {
    glix::bench::BenchEngine bench;
    ChatRoomFrame* frame = nullptr;
    std::vector<ChatRoomMessage*> rows;
    std::string shown;  // what the rows showed last, so that nothing is optimised away
    int next = 0;

    explicit ChatBenchScene(int count) {
        bench.LoadScene("ChatBench" + std::to_string(count), [this, count](Scene& scene) {
            SceneObject* root = scene.CreateObject("Frame");
            frame = root->AddComponent<ChatRoomFrame>();
            for (int i = 0; i < count; ++i) {
                SceneObject* o = root->CreateChild("Row" + std::to_string(i));
                auto* row = o->AddComponent<ChatRoomMessage>();
                auto* detail = o->AddComponent<ChatMessageDetail>();
                ChatRoomMessageEvent entry;
                entry._OnEvent->AddPersistentListener(detail, &ChatMessageDetail::InitializeMessage);
                for (int s = 0; s < 2; ++s) {
                    entry.State = static_cast<eChatRoomMessage>(s);
                    row->_OnChatRoomMessageEvents.push_back(entry);
                }
                detail->_OnMessageEvent.AddListener([this](const std::string& m) { shown = m; });
                row->Initialize(ChatBenchMessage(i));
                rows.push_back(row);
            }
        });
        Frame();
    }
    // One message arrives: the frame takes it, the oldest row shows it, and the frame runs.
    void Frame() {
        const ChatRoomData data = ChatBenchMessage(next);
        if (frame) frame->recvChatRoomMessage(data);
        if (!rows.empty()) rows[static_cast<size_t>(next) % rows.size()]->Initialize(data);
        ++next;
        bench.Frame();
    }
};

void BM_ChatFrame(benchmark::State& state) {
    ChatBenchScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.Frame();
    benchmark::DoNotOptimize(scene.shown);
}

std::string ChatBenchText() {
    std::string text;
    while (text.size() < kChatBenchLine) text += "a fair line of chat, ";
    text.resize(kChatBenchLine);
    return text;
}

void BM_FilterLine(benchmark::State& state) {
    SwearWordsParameter table;
    for (int i = 0; i < kChatBenchWords; ++i) table.AddWord("zq" + std::to_string(i));
    const std::string line = ChatBenchText();
    for (auto _ : state) {
        std::string text = line;
        table.Filter(text, "en");
        benchmark::DoNotOptimize(text);
    }
}

// One scan of the line: a single case-blind search for a word that is not there.
void BM_ScanLine(benchmark::State& state) {
    const std::string line = ChatBenchText();
    const std::string word = "zq0";
    for (auto _ : state) {
        auto at = std::search(line.begin(), line.end(), word.begin(), word.end(),
                              [](char a, char b) { return (a | 0x20) == (b | 0x20); });
        benchmark::DoNotOptimize(at);
    }
}

BENCHMARK(BM_ChatFrame)
    ->Arg(kChatBenchManyRows)
    ->Arg(kChatBenchFewRows)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kChatBenchRepetitions);
BENCHMARK(BM_FilterLine)->Unit(benchmark::kMicrosecond)->Repetitions(kChatBenchRepetitions);
BENCHMARK(BM_ScanLine)->Unit(benchmark::kMicrosecond)->Repetitions(kChatBenchRepetitions);

}  // namespace

int main(int argc, char** argv) {
    SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    glix::bench::PrintComparison(
        kChatBenchRepetitions, reporter.Times("BM_ChatFrame/" + std::to_string(kChatBenchManyRows)),
        "chat frame of 5,000 messages", reporter.Times("BM_ChatFrame/" + std::to_string(kChatBenchFewRows)),
        "chat frame of 50 messages", "the frame of 50");
    glix::bench::PrintComparison(kChatBenchRepetitions, reporter.Times("BM_FilterLine"),
                                 "filter of 500 characters by 2,000 words", reporter.Times("BM_ScanLine"),
                                 "one scan of the line", "the one scan");
    return 0;
}
