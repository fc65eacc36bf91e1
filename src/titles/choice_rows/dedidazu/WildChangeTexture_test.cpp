/*
 * Follows the chosen wild between the stored player data, the component and the machine's first
 * symbol identity. Build supplies six looks and a fresh copy of the machine parameter; the tests
 * then call Initial, WildIndex or SetWild and compare the number raised, the look written and the
 * value stored. Store and Stored bypass the component, so its loading and saving are checked from
 * outside.
 */
#include "titles/choice_rows/dedidazu/WildChangeTexture.h"

#include <gtest/gtest.h>

#include "platform/ui/Sprite.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_WildChangeTexture.h"

namespace {

using SlotModule::SlotType;
using SlotModule::VazoZezoZezovi_WildChangeTexture;
using SlotModule::WildChangeTexture;

class WildChangeTextureTest : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override { PlayerPrefsUtility::uid = "77"; }
    // The uid is static, so it is cleared here to keep it out of later tests.
    void TearDown() override {
        PlayerPrefsUtility::uid.clear();
        SlotCoreFixture::TearDown();
    }

    // The engine in `type`; the wild looks of numbers 0 .. 5 ("w0" .. "w5").
    void Build(SlotType type) {
        // The wild's look is written into the parameter. A copy per build keeps those changes away
        // from the fixture's own parameter and from the next build.
        identities = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(*parameter);
        BuildMachine([this, type](platform::Scene& s, SlotsMachine*) {
            engine->_GameSlotType = type;
            wild = s.CreateObject("Wild")->AddComponent<WildChangeTexture>();
            for (int i = 0; i < 6; ++i) {
                wild->WildTexture.push_back(platform::Sprite::Create("w" + std::to_string(i), 10, 10));
                wild->WildRollTexture.push_back(platform::Sprite::Create("r" + std::to_string(i), 10, 10));
                wild->WildHitName.push_back("hit" + std::to_string(i));
                wild->WildWinName.push_back("win" + std::to_string(i));
            }
            wild->_SlotsMachineParameter = identities;
            wild->_WildIndex.AddListener([this](int32_t n) { shown.push_back(n); });
        });
    }
    const SlotModule::SlotModule_SymbolIdentity& Wild() const { return identities->_SymbolIdentities.front(); }
    static void Store(int32_t n) { PlayerPrefsUtility::SaveData(SlotModule::DedidazuData{n}, "DedidazuData"); }
    static int32_t Stored() {
        auto d = PlayerPrefsUtility::LoadData<SlotModule::DedidazuData>("DedidazuData");
        // -1 stands for nothing stored, which is why the table below uses -2 as its negative
        // stored value.
        return d ? d->WildIndex : -1;
    }

    std::shared_ptr<SlotModule::SlotModule_SlotsMachineParameter> identities;
    WildChangeTexture* wild = nullptr;
    std::vector<int32_t> shown;
};

// Only 1 to 5 are kept in the free game: 5 stays, while 6, 0 and -2 are replaced by a drawn
// number. The draw is random, so those rows check just the range.
TEST_F(WildChangeTextureTest, FreeGameShowsTheStoredWildOrDrawsAndStoresOne) {
    struct Case {
        const char* name;
        int32_t stored;  // -1: nothing stored
        bool kept;
    };
    const Case cases[] = {{"none stored", -1, false}, {"stored 0", 0, false}, {"stored 3", 3, true},
                          {"stored 5", 5, true},      {"stored 6", 6, false}, {"stored -2", -2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Initial stores the number it shows, so each row first removes what an earlier one left
        // behind.
        PlayerPrefsUtility::Delete("DedidazuData");
        if (c.stored != -1) Store(c.stored);
        shown.clear();
        Build(SlotType::FreeGame);
        wild->Initial();
        ASSERT_EQ(shown.size(), 1u);
        const int32_t n = shown[0];
        if (c.kept) {
            EXPECT_EQ(n, c.stored);
        } else {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 5);
        }
        // A drawn number must be stored as well, or the next load would not find the wild the
        // player has seen.
        EXPECT_EQ(Stored(), n);
        EXPECT_EQ(wild->WildIndex(), n);
        EXPECT_EQ(Wild()._Sprite->name(), "w" + std::to_string(n));
        EXPECT_EQ(Wild()._RollSprite->name(), "r" + std::to_string(n));
        EXPECT_EQ(Wild()._HitEffectName, "hit" + std::to_string(n));
        EXPECT_EQ(Wild()._WinEffectName, "win" + std::to_string(n));
    }
}

TEST_F(WildChangeTextureTest, MainGameShowsWildZeroAndBonusGameChangesNothing) {
    Store(4);
    Build(SlotType::MainGame);
    wild->Initial();
    EXPECT_EQ(shown, std::vector<int32_t>{0});
    EXPECT_EQ(Wild()._Sprite->name(), "w0");
    EXPECT_EQ(Stored(), 4);  // the choice stays for the next free game

    shown.clear();
    Build(SlotType::BonusGame);
    // The name is read after the second Build, because that build replaced the parameter with a
    // new copy.
    const auto before = Wild()._HitEffectName;
    wild->Initial();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Wild()._HitEffectName, before);
    EXPECT_EQ(wild->WildIndex(), 4);  // loaded all the same
}

// One title's component writes the choice and the other's reads it back, so both depend on the
// same key and field name.
TEST_F(WildChangeTextureTest, BothTitlesShareTheStoredChoiceUnderTheUid) {
    Build(SlotType::MainGame);
    wild->WildIndex(2);
    // The literal text pins the stored format; renaming the field would make choices already
    // stored unreadable.
    EXPECT_EQ(PlayerPrefsUtility::LoadDataString("DedidazuData"), R"({"WildIndex":2})");
    VazoZezoZezovi_WildChangeTexture* vazo = nullptr;
    LoadScene(
        [&](platform::Scene& s) { vazo = s.CreateObject("Vazo")->AddComponent<VazoZezoZezovi_WildChangeTexture>(); });
    vazo->LoadData();
    EXPECT_EQ(vazo->WildIndex(), 2);
    // VazoZezoZezovi's wild also takes its dark picture
    vazo->_SlotsMachineParameter = identities;
    // Three pictures are the fewest that contain index 2. The component's other look lists stay
    // empty, so the dark picture has to be applied independently of them.
    for (int i = 0; i < 3; ++i)
        vazo->WildBlackTexture.push_back(platform::Sprite::Create("b" + std::to_string(i), 10, 10));
    vazo->SetWild(2);
    EXPECT_EQ(Wild()._BlackSprite->name(), "b2");
}

// Number 9 lies outside the six looks: the sprite stays "w3" and an error is logged, yet 9 is
// still raised. Listeners of _WildIndex can therefore receive a number that has no look.
TEST_F(WildChangeTextureTest, AWildOutsideTheListsLeavesTheLooksAndTheMachineAlone) {
    Build(SlotType::MainGame);
    wild->SetWild(3);
    wild->SetWild(9);
    EXPECT_EQ(Wild()._Sprite->name(), "w3");
    EXPECT_TRUE(LoggedError("outside a look list"));
    wild->_SlotsMachineParameter.reset();
    wild->SetWild(1);  // no parameter: nothing to change, no crash
    EXPECT_EQ(shown, (std::vector<int32_t>{3, 9, 1}));
}

}  // namespace
