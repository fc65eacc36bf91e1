/*
 * Checks how load counts reach the barrier's triggers, and that a dependency download with nothing
 * to fetch leaves its proxy idle. The fixture builds a scene with a Barrier and an
 * AssetLoadManager joined to it. The tests call the components directly, read triggers by name and
 * advance frames where completions have to arrive.
 */
#include "content/AssetLoadManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Barrier.h"
#include "content/DownloadDependenciesProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

class AssetLoadManagerTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            platform::SceneObject* object = platform::SceneObject::Create("Waits");
            barrier_ = object->AddComponent<Barrier>();
            barrier_->_waitTime = 0;
            barrier_->_OnAllFinish.AddListener([this] { ++finished_; });
            loads_ = object->AddComponent<AssetLoadManager>();
            loads_->_BarrierData = barrier_;
        });
        Step();
    }
    // A name that was never registered reads as false, just like a cleared trigger, so a false
    // result alone does not prove a registration.
    bool TriggerSet(const std::string& name) const {
        for (const auto& t : barrier_->triggers)
            if (t.Name == name) return t.Value;
        return false;
    }

    platform::Ref<Barrier> barrier_;
    platform::Ref<AssetLoadManager> loads_;
    int finished_ = 0;
};

TEST_F(AssetLoadManagerTest, SceneStartWaitHoldsUntilTheLastLoadEnds) {
    const std::string wait = "_AssetLoadManagerWait";
    // The count runs 1, 2, 1, 2, 1, 0 through the calls up to the first expected true; the trigger
    // is set only at the 0.
    loads_->RegisterAssetLoad();
    loads_->RegisterAssetLoad();
    loads_->FinishAssetLoad();
    EXPECT_FALSE(TriggerSet(wait));  // the second load still runs
    loads_->RegisterAssetLoad();
    loads_->FinishAssetLoad();
    EXPECT_FALSE(TriggerSet(wait));
    loads_->FinishAssetLoad();
    EXPECT_TRUE(TriggerSet(wait));
    // A stray finish keeps the count at zero rather than going below.
    loads_->FinishAssetLoad();
    EXPECT_EQ(loads_->pendingLoads(), 0);
    // From zero this start brings the count to 1 and clears the trigger that the earlier finishes
    // had set.
    loads_->RegisterAssetLoad();
    EXPECT_FALSE(TriggerSet(wait));
}

TEST_F(AssetLoadManagerTest, AtlasesThatLoadEmptyStillEndTheAtlasWait) {
    platform::SceneObject* object = platform::SceneObject::Create("Atlases");
    // Kept inactive while the fields and listeners are set, because Start begins the loading and
    // raises the first event.
    object->SetActive(false);
    auto* atlases = object->AddComponent<SpriteAtlasLoadManager>();
    atlases->_BarrierData = barrier_;
    atlases->spriteAtlasReferenceArray = {{"no-such-atlas-1"}, {"no-such-atlas-2"}, {"no-such-atlas-3"}};
    std::vector<bool> events;
    atlases->_OnStartDownload.AddListener([&events](bool v) { events.push_back(v); });
    atlases->_OnFinishDownload.AddListener([&events](bool v) { events.push_back(v); });
    object->SetActive(true);
    Step();
    // Ends as soon as the flag is set and gives up after 60 steps, about one second of engine
    // time, so a wait that never ends fails the test instead of hanging it.
    for (int i = 0; i < 60 && !atlases->FinishAtlasLoad(); ++i) Advance(1.0 / 60);
    EXPECT_TRUE(atlases->FinishAtlasLoad());
    EXPECT_EQ(atlases->_curFinishCount, 3);
    EXPECT_TRUE(TriggerSet("SpriteAtlasLoad"));
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(AssetLoadManagerTest, DependencyDownloadOfNothingLeavesTheProxyFree) {
    auto* proxy = platform::SceneObject::Create("Downloads")->AddComponent<DownloadDependenciesProxy>();
    auto* element = platform::SceneObject::Create("Element")->AddComponent<AddressableDownloadElement>();
    element->DownloadBundleByName("");
    element->DownloadBundleByGameId("no-such-game");
    // The empty name is turned away by the element itself, while this one goes on to the proxy and
    // its size query.
    element->DownloadBundleByName("no-such-bundle");
    for (int i = 0; i < 30; ++i) Advance(1.0 / 60);
    EXPECT_FALSE(proxy->_isDownload);
    EXPECT_FALSE(proxy->DownloadDependenciesHandle().IsValid());
}

}  // namespace
