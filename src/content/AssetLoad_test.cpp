#include "content/AssetLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/AssetLoadManager.h"
#include "content/Barrier.h"
#include "foundation/state/SystemProxy.h"
#include "platform/core/Scene.h"
#include "platform/net/HttpBackend.h"
#include "platform/net/HttpRequest.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "scenes/StateServices.h"

namespace {

// No static file server: every request fails at once.
class AssetLoadNoServer : public platform::HttpBackend {
  public:
    // Installs itself and remembers the backend it replaced, which the destructor puts back so
    // that later tests are not affected.
    AssetLoadNoServer() { previous_ = Install(this); }
    ~AssetLoadNoServer() override { Install(previous_); }
    // The request is finished inside Start, so nothing stays open that Cancel would have to end.
    void Start(platform::HttpRequest& request) override {
        request.Finish({platform::HttpResult::ConnectionError, 0, {}, {}, "Cannot connect to destination host"});
    }
    void Cancel(platform::HttpRequest&) override {}

  private:
    platform::HttpBackend* previous_ = nullptr;
};

class AssetLoadTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            scenes::BuildStateServices(*platform::SceneObject::Create("StateServices"));
            platform::SceneObject* waits = platform::SceneObject::Create("Waits");
            barrier_ = waits->AddComponent<Barrier>();
            waits->AddComponent<AssetLoadManager>()->_BarrierData = barrier_;
        });
        Step();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The cache is static and would outlive the test; an entry left behind could turn a later
        // test's miss into a hit.
        AssetLoad::_cacheSpriteData.clear();
    }

    // A loader on an image, inactive until `Go` so that its fields can be set first.
    AssetLoad* Loader(AssetLoad::AssetType type, AssetLoad::LoadTiming timing) {
        platform::SceneObject* object = platform::SceneObject::Create("Picture");
        object->SetActive(false);
        object->AddComponent<platform::Image>();
        AssetLoad* load = object->AddComponent<AssetLoad>();
        load->_AssetUnit._assetType = type;
        load->_LoadTimingType = timing;
        // Counts the events of every loader made by this fixture, on cache hits as well as on
        // completed loads.
        load->_AssetUnit._FinishLoad.AddListener([this] { ++finished_; });
        return load;
    }
    // Start runs here, so fields that it reads must be set before this call.
    void Go(AssetLoad* load) {
        load->sceneObject()->SetActive(true);
        Step();
    }
    bool WaitSet() const {
        for (const auto& t : barrier_->triggers)
            if (t.Name == "_AssetLoadManagerWait") return t.Value;
        return false;
    }

    // Being a member, it is installed when the fixture is constructed, before SetUp loads the
    // scene.
    AssetLoadNoServer noServer_;
    platform::Ref<Barrier> barrier_;
    int finished_ = 0;
};

TEST_F(AssetLoadTest, TheAddressTakesTheLanguageCodeWithoutASeparator) {
    struct Case {
        const char* name;
        std::string language;
        AssetLoad::LoadMethod method;
        std::string address;
    };
    const std::vector<Case> cases = {
        {"language appended", "es", AssetLoad::LoadMethod::MultipleLanguage, "pices"},
        {"one address for all", "es", AssetLoad::LoadMethod::None, "pic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemProxy::Instance()->LanguageCode(c.language);
        // Dynamic timing makes Start work out the address without starting a load.
        AssetLoad* load = Loader(AssetLoad::AssetType::Spirte, AssetLoad::LoadTiming::Dynamic);
        load->_LoadMethod = c.method;
        Go(load);
        EXPECT_EQ(load->_loadAssetName, c.address);
    }
}

TEST_F(AssetLoadTest, ASceneStartLoadThatFailsStillEndsTheWait) {
    AssetLoad* load = Loader(AssetLoad::AssetType::Spirte, AssetLoad::LoadTiming::SceneStart);
    load->_assetName = "no-such-picture";
    Go(load);
    // The load has been registered but its completion has not arrived, so the trigger is still
    // clear.
    EXPECT_FALSE(WaitSet());
    // Stops at the first completion and gives up after 60 steps, about one second of engine time.
    for (int i = 0; i < 60 && finished_ == 0; ++i) Advance(1.0 / 60);
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(WaitSet());
    EXPECT_EQ(load->sceneObject()->GetComponent<platform::Image>()->sprite(), nullptr);
}

TEST_F(AssetLoadTest, AnAtlasSpriteAskedForAgainComesFromTheSharedCache) {
    auto coin = platform::Sprite::Create("coin", 8, 8);
    // Filled by hand under the key that SetAtlasLoadInpute builds, so the lookup below hits
    // although no load has run.
    AssetLoad::_cacheSpriteData["icons[coin]"] = coin;
    AssetLoad* load = Loader(AssetLoad::AssetType::AtlasType2, AssetLoad::LoadTiming::Dynamic);
    Go(load);
    load->SetAtlasLoadInpute("icons", "coin");
    EXPECT_EQ(load->AtlasLoadInputText(), "icons[coin]");
    EXPECT_EQ(finished_, 1);  // at once, without a load
    EXPECT_EQ(load->sceneObject()->GetComponent<platform::Image>()->sprite(), coin);

    // Destroying a loader empties the caches of all of them.
    platform::Object::Destroy(load->sceneObject());
    // By the end of this step the loader's OnDestroy, which empties the caches, has run.
    Step();
    EXPECT_TRUE(AssetLoad::_cacheSpriteData.empty());
}

}  // namespace
