// The simple store: a page opens by its type in any case; an open with a type but no page ends its
// waiting callback at once, one without a type opens nothing; the callback runs once on the close; a
// purchase shows only the amounts it gave.
#include "store/SimpleStoreDownloadProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

class SimpleStoreTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            entry_ = platform::SceneObject::Create("Entry")->AddComponent<SimpleStoreDownloadProxy>();
            gate_ = platform::SceneObject::Create("Gate")->AddComponent<SimpleStoreDownloadCtrl>();
            // the bundle's content: the store with its one page
            platform::SceneObject* content = platform::SceneObject::Create("SimpleStore");
            auto* store = content->AddComponent<SimpleStoreProxy>();
            store->_SimpleStoreTypes.push_back(SimpleStoreType{"PREMIUM", {}, {}});
            store->_SimpleStoreTypes.back().openStoreEvent.AddListener([this] { log_.push_back("open"); });
            store->_SimpleStoreTypes.back().closeStoreEvent.AddListener([this] { log_.push_back("close"); });
            gate_->_OnBeginDownloadEvent.AddListener([this, content](const std::string&) {
                log_.push_back("download");
                gate_->AssignObject(content);
                gate_->Initialize();
            });
        });
        Step();
    }
    platform::Ref<SimpleStoreDownloadProxy> entry_;
    platform::Ref<SimpleStoreDownloadCtrl> gate_;
    std::vector<std::string> log_;
};

TEST_F(SimpleStoreTest, ATypeOpensItsPageAndTheEndCallbackRunsOnceOnTheCloseOrAtOnceWithoutAPage) {
    struct Case {
        const char* type;
        std::vector<std::string> opened;
        int endsAtOnce;
    };
    int ends = 0;
    for (const Case& c : {Case{"", {"download"}, 0}, Case{"premium", {"open"}, 0}, Case{"VIP", {}, 1}}) {
        SCOPED_TRACE(c.type);
        log_.clear();
        ends = 0;
        gate_->OpenSimpleStoreSystem(c.type, [&ends] { ++ends; });
        EXPECT_EQ(log_, c.opened);
        EXPECT_EQ(ends, c.endsAtOnce);
        if (std::string(c.type) == "premium") {
            EXPECT_EQ(SimpleStoreProxy::Instance()->CurrentStoreType, "PREMIUM");
            entry_->CloseSimpleStore();
            entry_->CloseSimpleStore();
            EXPECT_EQ(log_, (std::vector<std::string>{"open", "close", "close"}));
            EXPECT_EQ(ends, 1);
        }
    }
}

TEST_F(SimpleStoreTest, APurchaseShowsOnlyTheAmountsItGave) {
    VipLevelUpData bought;
    bought.premiumDays = 2;
    EXPECT_EQ(SimpleStoreDownloadProxy::RewardOf(bought), (platform::Json{{"premiumDays", 2}}));
    bought.gold = 5000;
    bought.ticket = 3;
    bought.gem = -1;
    EXPECT_EQ(SimpleStoreDownloadProxy::RewardOf(bought),
              (platform::Json{{"gold", 5000.0}, {"diamond", 3.0}, {"premiumDays", 2}}));
}

}  // namespace
