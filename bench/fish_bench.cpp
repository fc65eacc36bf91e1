// The fish table's aims: a frame of a table of four locked seats over 200 fish (the own seat's aim keeps
// its target and looks for a fish of a higher-priority group in the fish registry, the other seats'
// aims place their relayed markers), against a packed loop of the same lookups (per seat, the first
// visible living fish of each group's first type in an array of the fish, and a read of each marked
// fish's position). It prints the medians and the median ratio of the two.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchSummary.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/seat/AimControl.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishTableParameters.h"
#include "platform/core/SceneObject.h"

namespace {

using namespace platform;

constexpr int kFishBenchSeats = 4;
constexpr int kFishBenchFish = 200;
constexpr int kFishBenchGroups = 3;
constexpr int kFishBenchRepetitions = 5;

std::string FishBenchType(int i) {
    return "Fish0" + std::to_string(i % kFishBenchGroups);
}

struct FishBenchTable {
    glix::bench::BenchEngine bench;

    FishBenchTable() {
        bench.LoadScene("FishBench", [](Scene& scene) {
            auto* proxy = scene.CreateObject("FishMachineProxy")->AddComponent<FishMachineProxy>();
            auto groups = std::make_shared<TargetTypeParameter>();
            LockTargetDataList list;
            for (int g = 0; g < kFishBenchGroups; ++g)
                list._lockTargetGroupDataList.push_back(
                    {"G" + std::to_string(g), "", {"Fish0" + std::to_string(g)}, "", g});
            groups->_lockTargetDataList.push_back(list);
            auto* manager = scene.CreateObject("LockTargetManager")->AddComponent<LockTargetManager>();
            manager->_targetGroupParameter = groups;
            manager->_StateEvents.resize(2);
            manager->_StateEvents[0].State = "UNLOCK";
            manager->_StateEvents[1].State = "LOCK";
            for (int i = 0; i < kFishBenchFish; ++i) {
                auto* fish = scene.CreateObject("Fish" + std::to_string(i))->AddComponent<FishControl>();
                fish->_fishData.id = "f" + std::to_string(i);
                fish->_fishData.type = FishBenchType(i);
                fish->_fishData.status = "active";
                FishData data = fish->_fishData;
                data._fishControl = Ref<FishControl>(fish);
                proxy->AddFishData(data);
            }
            for (int seat = 0; seat < kFishBenchSeats; ++seat) {
                auto* fort = scene.CreateObject("FortShoot" + std::to_string(seat))->AddComponent<FortShoot>();
                fort->_seatIndex = seat;
                auto* aim = scene.CreateObject("Seat" + std::to_string(seat))->AddComponent<AimControl>();
                aim->_fortShoot = Ref<FortShoot>(fort);
                aim->_targetGroupParameter = groups;
                aim->_Aim = Ref<SceneObject>(scene.CreateObject("Aim" + std::to_string(seat)));
                // The other seats show what they relayed: a fish of the far end of the registry.
                if (seat > 0) aim->SetLockTargetFishData("f" + std::to_string(kFishBenchFish - seat));
            }
        });
        auto* proxy = FishMachineProxy::Instance();
        platform::Json players = platform::Json::array();
        for (int seat = 1; seat <= kFishBenchSeats; ++seat)
            players.push_back(
                {{"seatNumber", seat}, {"uid", "u" + std::to_string(seat)}, {"nickname", "N"}, {"fishCoins", 1}});
        proxy->ReceivePlayersDataEntryInit(
            platform::Json{{"me", {{"seatNumber", 1}, {"tableId", "1"}}}, {"playerList", players}});
        auto* manager = LockTargetManager::Instance();
        manager->Init();
        // The own seat locks all groups, the last one first: each frame it looks for a higher one.
        manager->TmpSelectOrderList({2, 1, 0});
        manager->State("LOCK");
        manager->ConfirmSelectItem(0);
        Frame();
    }
    void Frame() { bench.Frame(); }
};

void BM_FishLockedSeatsFrame(benchmark::State& state) {
    FishBenchTable table;
    for (auto _ : state) table.Frame();
}

// The same lookups packed: for the own seat, the first living visible fish of each higher group's first
// type, scanning an array of the fish; for each seat, the position of its marked fish.
void BM_PackedAimLookups(benchmark::State& state) {
    struct Fish {
        int type;
        bool visible, alive;
        float x, y;
    };
    std::vector<Fish> fish;
    for (int i = 0; i < kFishBenchFish; ++i) fish.push_back({i % kFishBenchGroups, true, true, i * 0.1f, i * 0.2f});
    const int marked[kFishBenchSeats] = {0, kFishBenchFish - 1, kFishBenchFish - 2, kFishBenchFish - 3};
    const int order[kFishBenchGroups] = {2, 1, 0};
    float sum = 0;
    for (auto _ : state) {
        for (int p = 0; p < kFishBenchGroups; ++p)
            for (const Fish& f : fish)
                if (f.type == order[p] && f.visible && f.alive) {
                    sum += f.x;
                    break;
                }
        for (int m : marked) sum += fish[static_cast<size_t>(m)].y;
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_FishLockedSeatsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(kFishBenchRepetitions);
BENCHMARK(BM_PackedAimLookups)->Unit(benchmark::kMicrosecond)->Repetitions(kFishBenchRepetitions);

}  // namespace

int main(int argc, char** argv) {
    glix::bench::SummaryReporter reporter;
    if (!glix::bench::RunBenchmarks(argc, argv, reporter)) return 1;
    const std::string frameText = "frame of " + std::to_string(kFishBenchSeats) + " locked seats over " +
                                  std::to_string(kFishBenchFish) + " fish";
    glix::bench::PrintComparison(kFishBenchRepetitions, reporter.Times("BM_FishLockedSeatsFrame"), frameText,
                                 reporter.Times("BM_PackedAimLookups"), "packed loop of the same lookups",
                                 "the packed loop");
    return 0;
}
