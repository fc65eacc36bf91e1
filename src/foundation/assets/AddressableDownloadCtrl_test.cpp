/*
 * Runs AddressableDownloadCtrl against a small catalog and bundle written to disk, and checks who
 * holds the bundle open after a load. SetUp writes the files and configures the asset system; each
 * test then starts a load, steps frames through Finish until it is done, and looks at the
 * callback, the controller's fields and the handle. Whether the bundle is still open is probed
 * from outside by loading "gem" again and comparing the sprite objects.
 */
#include "foundation/assets/AddressableDownloadCtrl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Hash128.h"
#include "platform/data/Json.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Sprite.h"

using platform::Json;
using platform::Sprite;

namespace {

// An app whose packaged catalog lists one packaged bundle with two sprites, so that loads need no network.
class AddressableDownloadCtrlTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        std::string folder = dataPath() + "/app/aa";
        std::filesystem::create_directories(folder + "/bundles");
        // Dumped to text once, because the catalog below states the hash and size of exactly the
        // bytes that are written to icons.bundle.
        std::string bundle =
            Json{{"name", "icons"},
                 {"assets", Json::array({{{"name", "coin"}, {"kind", "sprite"}, {"width", 64}, {"height", 32}},
                                         {{"name", "gem"}, {"kind", "sprite"}, {"width", 8}, {"height", 8}}})}}
                .dump();
        Json catalog = {{"id", "main"},
                        {"version", "1"},
                        {"bundles",
                         {{"icons",
                           {{"hash", platform::Hash128::Of(bundle).ToString()},
                            {"size", bundle.size()},
                            {"dependencies", Json::array()},
                            {"packaged", true}}}}},
                        {"entries",
                         {{"coin", {{"bundle", "icons"}, {"kind", "sprite"}, {"name", "coin"}}},
                          {"gem", {{"bundle", "icons"}, {"kind", "sprite"}, {"name", "gem"}}}}}};
        std::ofstream(folder + "/catalog_Android.json") << catalog.dump();
        // The temporary stream is closed at the end of its statement, so both files are complete
        // on disk before Configure is called.
        std::ofstream(folder + "/bundles/icons.bundle") << bundle;
        platform::Addressables::Configure({folder, "http://127.0.0.1:9", "Android"});
    }

    // Steps frames until the operation is done, 30 at most, so a load that hangs fails the test
    // instead of blocking it. It returns void because ASSERT_TRUE needs that; a failure here
    // leaves only this helper, and the calling test goes on.
    template <class H>
    void Finish(const H& op) {
        for (int i = 0; i < 30 && !op.IsDone(); ++i) Step();
        ASSERT_TRUE(op.IsDone());
    }
    // Whether the bundle of "gem" is still open: an open bundle hands out the sprite it made before.
    bool SameGemAs(const std::shared_ptr<Sprite>& gem) {
        auto again = platform::Addressables::LoadAssetAsync<Sprite>("gem");
        Finish(again);
        bool same = again.Result() == gem;
        // The probe gives its own handle back; otherwise it would itself keep the bundle open and
        // the later check for a closed bundle would fail.
        again.Release();
        return same;
    }
};

// Runs the same load with and without the release flag. Without it the controller's handle stays
// valid and the bundle open until Release; with it both are already gone once the callback has
// run.
TEST_F(AddressableDownloadCtrlTest, ALoadHandsTheAssetToTheCallbackFromTheFrameLoop) {
    struct Case {
        const char* name;
        bool release;
        bool heldAfterCallback;
    };
    for (const Case& c : {Case{"kept until Release", false, true}, Case{"released after the callback", true, false}}) {
        SCOPED_TRACE(c.name);
        AddressableDownloadCtrl<Sprite> ctrl;
        std::vector<std::shared_ptr<Sprite>> arrived;
        auto handle = ctrl.DownloadObject(
            "gem", [&arrived](const std::shared_ptr<Sprite>& s) { arrived.push_back(s); }, c.release);
        EXPECT_TRUE(handle.IsValid());
        EXPECT_TRUE(arrived.empty());  // never inside the call
        Finish(handle);

        ASSERT_EQ(arrived.size(), 1u);
        ASSERT_TRUE(arrived[0]);
        EXPECT_EQ(arrived[0]->name(), "gem");
        EXPECT_EQ(ctrl._downLoadObject, arrived[0]);
        // The completion releases through its own copy of the handle, and the controller's copy is
        // expected to turn invalid with it.
        EXPECT_EQ(ctrl._asyncOperationHandle.IsValid(), c.heldAfterCallback);
        EXPECT_EQ(SameGemAs(arrived[0]), c.heldAfterCallback);

        // In the second case the handle has already been released, so this also covers a repeated
        // Release, which must log no error.
        ctrl.Release();
        EXPECT_FALSE(ctrl._asyncOperationHandle.IsValid());
        EXPECT_FALSE(SameGemAs(arrived[0]));  // the bundle went back; the sprite stays with its holder
        EXPECT_EQ(arrived[0]->name(), "gem");
    }
    EXPECT_TRUE(errors().empty());
}

// The address "moon" is not in the catalog, so the load fails. Release is asked for, yet the
// completion returns on failure before it gets that far, so the handle stays valid until the
// controller's Release.
TEST_F(AddressableDownloadCtrlTest, AFailedLoadLogsCallsNothingAndKeepsItsHandleUntilRelease) {
    AddressableDownloadCtrl<Sprite> ctrl;
    int calls = 0;
    auto handle = ctrl.DownloadObject(
        "moon", [&calls](const std::shared_ptr<Sprite>&) { ++calls; }, true);
    Finish(handle);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ctrl._downLoadObject);
    EXPECT_TRUE(LoggedError("[LogError] DownloadError Name = moon"));
    EXPECT_TRUE(ctrl._asyncOperationHandle.IsValid());
    ctrl.Release();
    // This is the test's copy of the handle; releasing the controller's copy ends it too.
    EXPECT_FALSE(handle.IsValid());
}

// The controller is destroyed at the end of the inner block, before any frame has run. Its weak
// reference then no longer locks, so the completion skips _downLoadObject but still calls the
// callback and releases. The handle and the captured variable are declared outside the block
// because they must outlive the controller.
TEST_F(AddressableDownloadCtrlTest, ACallbackStillRunsWhenTheControllerIsGoneFirst) {
    std::shared_ptr<Sprite> arrived;
    platform::AsyncOperationHandle<std::shared_ptr<Sprite>> handle;
    {
        AddressableDownloadCtrl<Sprite> ctrl;
        handle = ctrl.DownloadObject(
            "coin", [&arrived](const std::shared_ptr<Sprite>& s) { arrived = s; }, true);
    }
    Finish(handle);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->name(), "coin");
    EXPECT_FALSE(handle.IsValid());  // released as asked
}

}  // namespace
