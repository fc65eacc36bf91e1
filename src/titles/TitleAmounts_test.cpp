#include "titles/TitleAmounts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/data/Record.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"
#include "titles/choice_rows/vadovadizi/VadovAdizi_Bonus.h"
#include "titles/lamp_ring/reveradevu/ReverAdevuBonus.h"
#include "titles/lamp_ring/reveradevu/ReverAdevuEffects.h"
#include "titles/pick_wheel/Vadavirav/VadaviravBonusGames.h"

using platform::Json;

namespace {

// 1e300 as the invariant culture writes it whole: 301 digits in groups of three, the first "1,000,...".
std::string HugeShown() {
    const std::string digits =
        "100000000000000005250476025520442024870446858110815915491585411551180245798890819578637137508044786404370"
        "444383288387817694252323536043057564479218478670698284838720092657580373783023379478809005936895323497079"
        "9945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160";
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The values an answer may carry in place of an amount: each either shows whole, with the balance's group
// separators, or leaves the held value (and so the text) as it was.
struct HostileAmount {
    const char* name;
    Json value;  // null Json with `missing` set: the key is left out
    bool missing;
    std::string shown;  // "" for the held text
};

std::vector<HostileAmount> HostileAmounts() {
    return {
        {"2^31", Json(int64_t{2147483648}), false, "2,147,483,648"},
        {"2^53", Json(int64_t{9007199254740992}), false, "9,007,199,254,740,992"},
        {"1e300", Json(1e300), false, HugeShown()},
        {"-1", Json(-1), false, "-1"},
        {"a fraction", Json(1234.75), false, "1,234"},
        {"null", Json(nullptr), false, ""},
        {"a text", Json("n/a"), false, ""},
        {"a missing key", Json(), true, ""},
    };
}

class TitleAmountsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* o = s.CreateObject("Bonus");
            text = o->AddComponent<platform::Text>();
        });
        Step();
        main = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        game->SlotModule_Response(main);
        game->SlotModule_BonusGameResponse(bonus);
    }
    // An answer of one member `key` (left out when the case says so), read over `record` as the engine
    // service reads one.
    template <class R>
    static void Answer(R& record, const char* key, const HostileAmount& c) {
        Json answer = Json::object();
        if (!c.missing) answer[key] = c.value;
        platform::FromJsonOverwrite(answer, record);
    }

    GameProxy* game = nullptr;
    platform::Text* text = nullptr;
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> main;
    std::shared_ptr<SlotModule::SlotModule_BonusResponse> bonus;
};

}  // namespace

TEST(TitleAmount, ShowsTheWholePartWithGroupSeparatorsAndRefusesWhatIsNotFinite) {
    struct Case {
        const char* name;
        double value;
        std::optional<std::string> shown;
    } cases[] = {
        {"zero", 0, "0"},
        {"a small win", 950, "950"},
        {"thousands", 1234567, "1,234,567"},
        {"cut toward zero, no sign left", -0.5, "0"},
        {"negative", -1234.9, "-1,234"},
        {"2^63, beyond 64 bits", 9223372036854775808.0, "9,223,372,036,854,775,808"},
        {"1e300", 1e300, HugeShown()},
        {"infinite", std::numeric_limits<double>::infinity(), std::nullopt},
        {"not a number", std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TitleAmount(c.value), c.shown);
    }
    EXPECT_EQ(TitleAmount(int64_t{9223372036854775807}), "9,223,372,036,854,775,807");
}

TEST(TitleCount, HoldsACountAtTheEndsOfThirtyTwoBits) {
    EXPECT_EQ(TitleCount(0), 0);
    EXPECT_EQ(TitleCount(-7), -7);
    EXPECT_EQ(TitleCount(int64_t{2147483647}), 2147483647);
    EXPECT_EQ(TitleCount(int64_t{2147483648}), 2147483647);
    EXPECT_EQ(TitleCount(int64_t{9007199254740992}), 2147483647);
    EXPECT_EQ(TitleCount(int64_t{-2147483649}), -2147483647 - 1);
}

TEST_F(TitleAmountsTest, ATextThatIsGivenNoFiniteAmountKeepsWhatItShowsAndLogs) {
    ShowTitleAmount(*text, 2500.0, "WIN ");
    EXPECT_EQ(text->text(), "WIN 2,500");
    ShowTitleAmount(*text, std::numeric_limits<double>::infinity(), "WIN ");
    EXPECT_EQ(text->text(), "WIN 2,500");
    EXPECT_TRUE(LoggedError("not a finite number"));
}

// A bonus's bet text (the choice bonus's "BET" line) from the main game's answer.
TEST_F(TitleAmountsTest, ABonusBetTextShowsTheAnswersBetWholeOrKeepsTheHeldOne) {
    auto* info = text->sceneObject()->AddComponent<VadovAdizi_BonusInitInfo>();
    info->_OnBet.AddPersistentListener(text, [](platform::Text& t, const std::string& v) { t.setText("BET " + v); });
    for (const auto& c : HostileAmounts()) {
        SCOPED_TRACE(c.name);
        main->Bet = 50;
        Answer(*main, "Bet", c);
        info->Init(bonus);
        EXPECT_EQ(text->text(), "BET " + (c.shown.empty() ? std::string("50") : c.shown));
    }
    // a bet grown past every finite value leaves the text as it was
    text->setText("BET 50");
    main->Bet = std::numeric_limits<double>::infinity();
    info->Init();
    EXPECT_EQ(text->text(), "BET 50");
}

// The treasure bonus's prize text: the pick's win of the bonus answer, at a bet of the main answer that
// may be as hostile (it picks the prize's sound).
TEST_F(TitleAmountsTest, ABonusPrizeTextShowsThePicksWinWholeOrTheHeldOneAndAddsItToTheTotal) {
    auto* jack = text->sceneObject()->AddComponent<VadaviravJackAPlayer>();
    jack->_WinText = text;
    for (const auto& bet : HostileAmounts()) {
        for (const auto& c : HostileAmounts()) {
            SCOPED_TRACE(std::string("win ") + c.name + ", bet " + bet.name);
            main->Bet = 50;
            Answer(*main, "Bet", bet);
            bonus->BonusChooseData.Win = 700;
            bonus->TotalScore = 0;
            Json answer = Json::object();
            if (!c.missing) answer["Win"] = c.value;
            platform::FromJsonOverwrite(Json{{"BonusChooseData", answer}}, *bonus);
            jack->WinPrize();
            // a win is whole 64 bits: a fraction or one beyond them is no win, the held one stays
            const bool whole = !c.shown.empty() && c.value.is_number_integer();
            const std::string shown = whole ? c.shown : "700";
            EXPECT_EQ(text->text(), shown);
            EXPECT_EQ(bonus->TotalScore, static_cast<double>(bonus->BonusChooseData.Win));
        }
    }
}

// The lamp ring bonus: its bet text, and a round's win added to the bonus's score in whole units.
TEST_F(TitleAmountsTest, TheLampBonusShowsItsBetWholeAndAddsARoundsWinWithoutNarrowingIt) {
    auto* init = text->sceneObject()->AddComponent<SlotModule::ReverAdevu_BonusGameInit>();
    init->_OnBetText.AddPersistentListener(text, &platform::Text::setText);
    for (const auto& c : HostileAmounts()) {
        SCOPED_TRACE(c.name);
        text->setText("held");
        main->Bet = 50;
        Answer(*main, "Bet", c);
        init->Init(bonus);
        EXPECT_EQ(text->text(), c.shown.empty() ? std::string("50") : c.shown);
    }
    auto* effect = text->sceneObject()->AddComponent<SlotModule::ReverAdevu_BonusDynamicEffectPlayer>();
    struct Round {
        double win;
        double added;
    } rounds[] = {{3000000000.0, 3000000000.0},
                  // beyond what a double counts in whole units: no win, the held score stays
                  {1e300, 0},
                  {2.5, 2},
                  {std::numeric_limits<double>::infinity(), 0},
                  {std::nan(""), 0}};
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.win);
        bonus->CurrentScore = 0;
        effect->Play(r.win);
        EXPECT_EQ(bonus->CurrentScore, r.added);
    }
}
