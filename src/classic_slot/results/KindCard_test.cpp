/*
 * Plays the N-of-a-kind card through a real pool and checks its caption and how long it stays up.
 * The fixture registers a template whose listeners record captions and card ends, and the player
 * takes that template by name. Each case hands the player a response with two prizes, then moves
 * time past the clip's half second.
 */
#include <gtest/gtest.h>

#include "classic_slot/ClassicSlotTestSupport.h"
#include "classic_slot/results/KindOfKindEffect.h"
#include "classic_slot/results/KindResultPlayers.h"
#include "content/I18n.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace {

using classic_test::ClassicMachineFixture;

// The card template carries an audio source but no animator, so the card's own routine ends it
// once the 0.5 s clip has run. Here ended counts the card's _OnStop, while despawned counts the
// player's _OnEffectDespawn.
class ClassicKindCard : public ClassicMachineFixture {
  protected:
    void Build() {
        BuildMachine(5, 3, {}, [this](platform::Scene& s) {
            auto* pool = s.CreateObject("GameObjectPool");
            pool->AddComponent<GameObjectPool>();
            scenes::AddPoolTemplate(pool->transform(), "Card", [this](platform::SceneObject& root) {
                platform::EnsureRectTransform(root);
                auto* card = root.AddComponent<KindOfKindEffect>();
                card->_AudioSource = root.AddComponent<platform::AudioSource>();
                card->_OnText.AddListener([this](const std::string& text) { captions.push_back(text); });
                card->_OnStop.AddListener([this] { ++ended; });
            });
            auto* root = s.CreateObject("CardRoot");
            platform::EnsureRectTransform(*root);
            player = root->AddComponent<AllOfKindEffectPlayer>();
            player->_effectRoot = root->transform();
            player->_effectName = "Card";
        });
        auto table = std::make_shared<PayTableParameter>();
        table->_AllOfAKindPrizes = {{SymbolRank::Two, 100, "FiveTwos"}, {SymbolRank::One, 100, "FiveOnes"}};
        // The mixed row's rank is a combination of flags, and the player finds it only by equality
        // with the whole combination.
        table->_MixedKindPrizes = {{SymbolRank::One | SymbolRank::Two, 50, "Mixed"}};
        player->_PayTableParameter = table;
        player->_Clip = platform::AudioClip::Create("card", 0.5f);
        player->_OnEffectDespawn.AddListener([this] { ++despawned; });
    }
    // Both results are present with their ranks even at a prize of 0, so the prizes alone decide
    // which card shows.
    std::shared_ptr<SlotsResponse> Win(double allPrize, double mixedPrize) {
        auto r = std::make_shared<SlotsResponse>();
        r->AllOfAKindPayResult = AllOfAKindPayResult{{SymbolRank::One, allPrize, ""}};
        r->MixedKindPayResult = MixedKindPayResult{{SymbolRank::One | SymbolRank::Two, mixedPrize, ""}};
        return r;
    }
    platform::Ref<AllOfKindEffectPlayer> player;
    std::vector<std::string> captions;
    int ended = 0, despawned = 0;
};

TEST_F(ClassicKindCard, TheCardShowsTheWinsCaptionUntilItsSoundHasPlayed) {
    Build();
    Mgl::I18n::InitConfig(R"({"FiveOnes": "FIVE\\nONES", "Mixed": "MIXED"})");
    struct Case {
        const char* name;
        double allPrize, mixedPrize;
        std::vector<std::string> captions;
    } cases[] = {
        {"both wins: the all-of-a-kind row, its line break", 500, 200, {"FIVE\nONES"}},
        {"a mixed-kind win", 0, 200, {"MIXED"}},
        {"no win: no card", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        captions.clear();
        ended = 0;
        player->Play(Win(c.allPrize, c.mixedPrize));
        // Captions can be checked before time moves, since the card raises its text inside Play.
        EXPECT_EQ(captions, c.captions);
        Advance(0.3);
        EXPECT_EQ(ended, 0);
        Advance(0.5);
        EXPECT_EQ(ended, c.captions.empty() ? 0 : 1);
    }
    // a card that cannot be made counts as ended at once, so that the step it holds goes on
    player->_effectName = "NoSuchCard";
    player->Play(Win(500, 0));
    // The count is not reset between cases, so 1 also shows that the two cards before raised no
    // despawn on the player.
    EXPECT_EQ(despawned, 1);
    Mgl::I18n::reInit();
}

}  // namespace
