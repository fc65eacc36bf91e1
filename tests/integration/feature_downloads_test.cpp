// The lobby's gated features against the stand-in: a feature's panels come in a bundle fetched the first
// time the player opens it (its gate waiting, then downloading, then done), later openings fetch nothing,
// and a fetch that fails lets the player try again after a message.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LobbyClientTest.h"
#include "content/SystemDownloadCtrl.h"
#include "events/rewards/collect/StampAlbum.h"
#include "hall/GameWinRankProxy.h"
#include "platform/ui/Text.h"
#include "scenes/LobbyTickers.h"

namespace {

using glix::integration::Control;
using platform::Json;
using Status = SystemDownloadCtrl::eDownloadStatus;

struct GatedFeature {
    const char* name;
    const char* bundle;  // the bundle file the stand-in serves
    std::string opener;  // what the player taps
    const char* shown;   // what shows once the feature is there
    const char* close;   // what closes it
    std::function<SystemDownloadCtrl*()> gate;
};

const std::vector<GatedFeature>& Features() {
    static const std::vector<GatedFeature> features = {
        {"the weekly rank", "GameWinRankLayout",
         std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyMiddleLayout + "/" + scenes::kLobbyGameEntranceRoot +
             "/9001/RankButton",
         "LobbyCanvas/GameWinRankLayout", "LobbyCanvas/GameWinRankLayout/CloseButton",
         [] { return platform::Object::FindObjectOfType<GameWeeklyRankDownloadCtrl>(true); }},
        {"the stamp album", "StampAlbum", "LobbyCanvas/StampAlbumButton", "LobbyCanvas/StampAlbumLayout",
         "LobbyCanvas/StampAlbumLayout/CloseButton",
         [] { return platform::Object::FindObjectOfType<StampAlbumDownloadCtrl>(true); }},
        {"the championship window", "Championship", "LobbyCanvas/ChampionshipButton", "LobbyCanvas/ChampionshipLayout",
         "LobbyCanvas/ChampionshipLayout/CloseButton",
         [] {
             platform::SceneObject* o = platform::SceneObject::Find("LobbyCanvas/ChampionshipLayoutDownloadCtrl");
             return o ? o->GetComponent<SystemDownloadCtrl>() : nullptr;
         }},
    };
    return features;
}

class FeatureDownloadsTest : public glix::integration::LobbyClientTest {
  protected:
    void SetUp() override {
        LobbyClientTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(BootToLobby());
        ASSERT_NO_FATAL_FAILURE(CloseAnnouncement());
    }
    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    // How often the stand-in was asked for the bundle (its log is the server's: a test counts what it adds).
    static size_t Fetches(const std::string& bundle) {
        return Control("GET", "/__control/requests?path=/prod/bundles/" + bundle + ".bundle").size();
    }
    std::string PromptText() {
        platform::SceneObject* o = engine_->Find("LoadingCanvas/Prompt(Clone)/Content");
        auto* text = o && o->activeInHierarchy() ? o->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "";
    }
    void Close(const GatedFeature& f) {
        ASSERT_TRUE(StepUntil([&] { return Shown(f.close); })) << f.close;
        ASSERT_TRUE(Tap(f.close)) << f.close;
        ASSERT_TRUE(StepUntil([&] { return !Shown(f.shown); })) << f.shown;
    }
};

TEST_F(FeatureDownloadsTest, TheFirstOpeningFetchesTheFeaturesBundleAndLaterOnesGoStraightIn) {
    for (const GatedFeature& f : Features()) {
        SCOPED_TRACE(f.name);
        platform::Ref<SystemDownloadCtrl> gate(f.gate());
        ASSERT_TRUE(gate);
        EXPECT_EQ(gate->_downloadStatus, Status::Wait);
        const size_t before = Fetches(f.bundle);
        EXPECT_FALSE(Shown(f.shown));
        ASSERT_TRUE(StepUntil([&] { return Shown(f.opener); })) << f.opener;
        ASSERT_TRUE(Tap(f.opener));
        EXPECT_EQ(gate->_downloadStatus, Status::Downloading);
        // a second tap while it comes down asks for nothing more
        Tap(f.opener);
        ASSERT_TRUE(StepUntil([&] { return Shown(f.shown); })) << f.shown;
        EXPECT_EQ(gate->_downloadStatus, Status::Success);
        EXPECT_EQ(Fetches(f.bundle) - before, 1u);
        ASSERT_NO_FATAL_FAILURE(Close(f));
        ASSERT_TRUE(Tap(f.opener));
        ASSERT_TRUE(StepUntil([&] { return Shown(f.shown); })) << f.shown;
        EXPECT_EQ(Fetches(f.bundle) - before, 1u);
        ASSERT_NO_FATAL_FAILURE(Close(f));
    }
}

TEST_F(FeatureDownloadsTest, AFailedFetchTellsThePlayerAndTheNextTapFetchesAgain) {
    for (const GatedFeature& f : Features()) {
        SCOPED_TRACE(f.name);
        const std::string path = std::string("/prod/bundles/") + f.bundle + ".bundle";
        const size_t before = Fetches(f.bundle);
        Control("POST", "/__control/fault", Json{{"path", path}, {"status", 502}});
        platform::Ref<SystemDownloadCtrl> gate(f.gate());
        ASSERT_TRUE(gate);
        ASSERT_TRUE(StepUntil([&] { return Shown(f.opener) && PromptText().empty(); })) << f.opener;
        ASSERT_TRUE(Tap(f.opener));
        EXPECT_EQ(gate->_downloadStatus, Status::Downloading);
        ASSERT_TRUE(StepUntil([&] { return gate->_downloadStatus != Status::Downloading; }));
        EXPECT_EQ(gate->_downloadStatus, Status::Wait);
        EXPECT_EQ(Fetches(f.bundle) - before, 1u);
        EXPECT_FALSE(Shown(f.shown));
        ASSERT_TRUE(StepUntil([&] { return PromptText() == "Network error, please try again."; })) << PromptText();
        // the prompt goes by itself; the player taps again and the bundle comes
        ASSERT_TRUE(StepUntil([&] { return PromptText().empty(); }));
        ASSERT_TRUE(Tap(f.opener));
        ASSERT_TRUE(StepUntil([&] { return Shown(f.shown); })) << f.shown;
        EXPECT_EQ(gate->_downloadStatus, Status::Success);
        EXPECT_EQ(Fetches(f.bundle) - before, 2u);
        ASSERT_NO_FATAL_FAILURE(Close(f));
    }
}

}  // namespace
