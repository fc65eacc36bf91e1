/*
 * Drives a Reel and its Symbols in a small built scene, calling the animation hooks by hand and
 * reading ranks back as letters, so that expected columns are plain strings. The fixture builds
 * the reel; the tests then cover the slot views, the backward reading of the sequence, a whole
 * spin, a change of sequence and the symbols' faces. Slots() strings run from slot 0 down, whereas
 * FrontSymbols and GetSegmentRanks run from the bottom row up, so the same window reads reversed.
 */
#include "classic_slot/core/Reel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classic_slot/core/SlotsMachineParameter.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/PoolTemplates.h"

namespace {

using Ranks = Reel::Ranks;

// Ranks as short names: the bit's position (Zero 0, One 1, ..., King 13), one letter per cell.
std::string ReelTestText(const Ranks& ranks) {
    std::string s;
    for (const auto& r : ranks) {
        // Only the base rank is shown, not the attachment's. Halving until 1 counts the bit: rank
        // 4 goes 4, 2, 1 in two steps and gives 'c'.
        int32_t v = static_cast<int32_t>(r.Rank);
        int bit = 0;
        while (v > 1) v >>= 1, ++bit;
        s += static_cast<char>(static_cast<int32_t>(r.Rank) == 0 ? '.' : 'a' + bit);
    }
    return s;
}

// Ranks from letters: 'a' Zero, 'b' One, ..., '.' empty.
Ranks ReelTestRanks(const std::string& letters) {
    Ranks ranks;
    for (char c : letters) {
        ranks.push_back({c == '.' ? SymbolRank{} : static_cast<SymbolRank>(1 << (c - 'a')), SymbolRank{}});
    }
    return ranks;
}

class ClassicReel : public platform::testing::EngineFixture {
  protected:
    // A reel of `rows` window rows and rows + 2 slots, each slot with an attachment layer.
    void Build(int32_t rows) {
        LoadScene([this, rows](platform::Scene& s) {
            auto* object = s.CreateObject("Reel");
            for (int32_t i = 0; i < rows + 2; ++i) {
                auto* slot = platform::SceneObject::Create("Slot" + std::to_string(i), object->transform());
                slot->AddComponent<platform::Image>();
                auto* symbol = slot->AddComponent<Symbol>();
                auto* over = platform::SceneObject::Create("Over", slot->transform());
                over->AddComponent<platform::Image>();
                // The attachment's Symbol sits one level deeper, under the slot, so the reel does
                // not count it among its own: three rows give five entries in _Symbols, not ten.
                symbol->_Attachement = over->AddComponent<Symbol>();
            }
            reel = object->AddComponent<Reel>();
        });
        Step();
    }
    std::string Slots() {
        std::string s;
        for (const auto& symbol : reel->_Symbols) s += ReelTestText({symbol->GetSymbolAndAttachementRank()});
        return s;
    }
    platform::Ref<Reel> reel;
};

TEST_F(ClassicReel, TheRankViewsReadAndWriteTheirSlotsInTheirOrder) {
    Build(3);  // slots 0..4: 0 above, 1..3 window, 4 below
    ASSERT_EQ(reel->_Symbols.size(), 5u);
    // This test skips Initialize, which would take N as an argument, so N is set by hand for the
    // views that depend on it.
    reel->_ReelSymbolCount = 3;
    struct Case {
        const char* view;
        void (Reel::*write)(const Ranks&);
        Ranks (Reel::*read)() const;
        const char* written;
        const char* slots;  // slots 0..4 afterwards
    } cases[] = {
        {"TopSymbol", &Reel::TopSymbol, &Reel::TopSymbol, "b", "b...."},
        {"BottonSymbol", &Reel::BottonSymbol, &Reel::BottonSymbol, "b", "....b"},
        {"FrontSymbols: window bottom to top", &Reel::FrontSymbols, &Reel::FrontSymbols, "bcd", ".dcb."},
        {"BackSymbols: one slot up", &Reel::BackSymbols, &Reel::BackSymbols, "bcd", "dcb.."},
        {"FinalSymbols: slots N down to 1", &Reel::FinalSymbols, &Reel::FinalSymbols, "bcd", ".dcb."},
        {"a short list writes only its elements", &Reel::FrontSymbols, nullptr, "b", "...b."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        for (const auto& s : reel->_Symbols) s->SetSymbolAndAttachementRank({});
        (reel.get()->*c.write)(ReelTestRanks(c.written));
        EXPECT_EQ(Slots(), c.slots);
        // The short list has no getter, since the window would read back as three cells, "b..",
        // and not as "b".
        if (c.read) EXPECT_EQ(ReelTestText((reel.get()->*c.read)()), c.written);
    }
    reel->FrontSymbols(ReelTestRanks("bcd"));
    auto window = reel->GetWindowSymbols();
    ASSERT_EQ(window.size(), 3u);
    EXPECT_EQ(window[0], reel->_Symbols[1].get());  // top to bottom
    EXPECT_EQ(window[2], reel->_Symbols[3].get());
}

TEST_F(ClassicReel, SegmentsReadTheSequenceBackwardsAndWrap) {
    Build(3);
    reel->Initialize(ReelTestRanks("bcdefg"), 3);  // S = 6
    // Index i starts at entry S - 1 - i and steps down. With S = 6, index 4 starts at entry 1 and
    // reads c, b, then wraps to the last entry, g; index 13 equals 1, and -1 equals 5.
    struct Case {
        int32_t index;
        const char* segment;  // bottom row first
    } cases[] = {
        {0, "gfe"}, {1, "fed"}, {3, "dcb"},  {4, "cbg"},  // runs past the start of the backward reading
        {5, "bgf"}, {6, "gfe"}, {13, "fed"}, {-1, "bgf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ReelTestText(reel->GetSegmentRanks(c.index)), c.segment);
    }
    EXPECT_EQ(Slots(), ".efgb");  // the window is segment 0, the slot below the first entry

    struct Seg {
        int32_t set;
        int32_t stored;
    } segs[] = {{2, 2}, {6, 0}, {14, 2}, {-1, 5}};
    for (const auto& s : segs) {
        SCOPED_TRACE(s.set);
        reel->SegmentIndex(s.set);
        EXPECT_EQ(reel->SegmentIndex(), s.stored);
    }
}

TEST_F(ClassicReel, AFullSpinEndsOnTheResultAndTurnsWalkTheSequence) {
    Build(3);
    reel->_OrderIndex = 4;
    reel->Initialize(ReelTestRanks("hij"), 3);
    EXPECT_EQ(ReelTestText(reel->FrontSymbols()), "jih");
    std::vector<int32_t> stopped;
    int spinStops = 0;
    reel->_OnFeatureEvent.AddListener([&](int32_t i) { stopped.push_back(i); });
    reel->OnSpinStop().AddListener([&] { ++spinStops; });

    // The three cells on screen, h i j, are kept after the five new ones. Reading runs backwards,
    // so the reel starts from what is already visible and reaches the result last.
    reel->PrepareSpinRanks(ReelTestRanks("bcdef"));  // result b c d first, then e f
    EXPECT_EQ(ReelTestText(reel->SymbolAndAttachementRanks()), "bcdefhij");
    EXPECT_EQ(ReelTestText(reel->GetSegmentRanks(0)), "jih");  // the window on screen, bottom first
    reel->StartSpin();
    EXPECT_TRUE(reel->IsSpin());
    // The fixture adds no Animator, so the test makes the hook calls that the state behaviour
    // would make.
    reel->_InternalOnSpinStart();
    EXPECT_EQ(reel->SegmentIndex(), 2);
    EXPECT_EQ(Slots(), "fhijh");  // the next entry enters at the top
    // At turn i slot 0 takes entry 8 - 3 - i: turn 2 shows entry 3, e, and turn 4 entry 1, c. The
    // spin start has already put entry 4, f, there, so the turns begin at 2. The fifth letter is a
    // placeholder that the comparison cuts off.
    struct Turn {
        int32_t i;
        const char* slots;
    } turns[] = {{2, "efhi."}, {3, "defh."}, {4, "cdef."}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.i);
        reel->TurnSymbol(t.i);
        EXPECT_EQ(reel->_turnSymbolCount, t.i);
        EXPECT_EQ(Slots().substr(0, 4), std::string(t.slots).substr(0, 4));
    }
    reel->StopSpin();
    EXPECT_FALSE(reel->IsSpin());
    EXPECT_EQ(spinStops, 0);  // the stop comes at the end of the stop animation
    // The loop stop comes before the spin stop, as when the animator leaves the keep-spin state
    // and then the stop state.
    reel->_InternalOnLoopStop();
    reel->_InteranlOnSpinStop();
    EXPECT_EQ(Slots(), "cbcdc");  // window b c d top to bottom, r[1] above and below
    EXPECT_EQ(spinStops, 1);
    EXPECT_EQ(stopped, (std::vector<int32_t>{4}));

    // 7 is the last index of the eight-entry sequence, so the step after this turn gives 8, which
    // is stored as 0.
    reel->SegmentIndex(7);
    reel->TurnSymbol();  // turns at the held index, then moves on and wraps
    EXPECT_EQ(reel->_turnSymbolCount, 7);
    EXPECT_EQ(reel->SegmentIndex(), 0);
}

TEST_F(ClassicReel, ChangeSymbolFlowKeepsTheSeenRanksInTheNewSequence) {
    Build(3);
    reel->Initialize(ReelTestRanks("bcdefg"), 3);
    // Slots 0 to 3 now read k, e, f, g, so the cell above the window can be told apart in the
    // result.
    reel->TopSymbol(ReelTestRanks("k"));
    reel->_turnSymbolCount = 4;  // pos = |6 - 4| = 2
    reel->ChangeSymbolFlow(ReelTestRanks("mnopqrst"));
    // seen: the top window row, then the slot above; each goes in at 2 + 3 + 2 - 1 = 6
    EXPECT_EQ(ReelTestText(reel->_seeSymbolRank), "ek");
    // Both seen ranks are inserted at place 6, so k, the later one, pushes e back and the new
    // sequence reads k before e.
    EXPECT_EQ(ReelTestText(reel->SymbolAndAttachementRanks()), "mnopqrkest");

    // The sequence now has ten entries, so the place works out as 10 + 3 + 2 - 1 = 14, yet both
    // seen ranks are kept: 2 + 2 = 4.
    reel->_turnSymbolCount = 0;  // pos 10 against a listen sequence of 2: the place lies past its end
    reel->ChangeSymbolFlow(ReelTestRanks("mn"));
    EXPECT_EQ(reel->SymbolAndAttachementRanks().size(), 4u);
}

// An effect that begins on Play.
class ReelTestHintEffect : public Effect {
  public:
    void Play() override { RaiseBegin(); }
    void Stop() override { RaiseEnd(); }
};

TEST_F(ClassicReel, FacesComeFromTheIdentitiesAndDarkenAlongTheAttachment) {
    auto parameter = std::make_shared<SlotsMachineParameter>();
    auto face = platform::Sprite::Create("s", 4, 4);
    auto dark = platform::Sprite::Create("s", 4, 4);
    SymbolIdentity seven(SymbolRank::Seven, "Hit_7", "Win_7", "Hint_Seven");
    seven.Sprite(face);
    seven.BlackSprite(dark);
    parameter->_SymbolIdentities.push_back(seven);
    parameter->_SpecSymbolIdentities.push_back(SymbolIdentity(SymbolRank::Lucky, "", "", ""));
    platform::Ref<platform::Transform> root;
    Build(1);
    // Loaded additively so that the reel's scene from Build stays open.
    LoadScene(
        [&](platform::Scene& s) {
            auto* pool = s.CreateObject("EffectPool");
            pool->AddComponent<EffectPool>();
            scenes::AddPoolTemplate(pool->transform(), "Hint_Seven",
                                    [](platform::SceneObject& o) { o.AddComponent<ReelTestHintEffect>(); });
            root = s.CreateObject("Root")->transform();
        },
        "Pool", platform::LoadSceneMode::Additive);
    Step();
    Symbol* symbol = reel->_Symbols[1].get();
    Symbol* over = symbol->Attachement();
    // Both layers share one parameter, so either Seven finds the same face and dark picture.
    symbol->_Parameter = over->_Parameter = parameter;
    symbol->SetSymbolAndAttachementRank({SymbolRank::Seven, SymbolRank::Seven});
    EXPECT_EQ(symbol->HintEffectName(), "Hint_Seven");
    EXPECT_EQ(symbol->_Image->sprite(), face);
    EXPECT_TRUE(symbol->_Image->enabled());

    // Only the base is switched; the attachment must follow it both ways.
    symbol->Black(true);
    EXPECT_TRUE(symbol->Black());
    EXPECT_TRUE(over->Black());
    EXPECT_EQ(over->_Image->overrideSprite(), dark);
    symbol->Black(false);
    EXPECT_FALSE(symbol->Black());
    EXPECT_FALSE(over->Black());

    symbol->_effectRoot = root;
    symbol->PlayHintEffect();
    EXPECT_EQ(root->childCount(), 1);

    symbol->Rank(SymbolRank{});  // an empty cell clears the face
    EXPECT_FALSE(symbol->_Image->enabled());
    EXPECT_EQ(symbol->_Image->sprite(), nullptr);
    EXPECT_EQ(symbol->HintEffectName(), "");
    symbol->PlayHintEffect();  // no hint effect: nothing spawned
    EXPECT_EQ(root->childCount(), 1);
}

}  // namespace
