#include "classic_slot/titles/ClassicWheelTitles.h"

#include <cmath>
#include <vector>

#include "classic_slot/titles/ClassicTitleScenes.h"
#include "platform/anim/AnimatorController.h"

namespace classic_titles {

namespace {

constexpr int32_t kWheelTitlesGridCount = 24;
constexpr float kWheelTitlesRadius = 250.0f;
constexpr float kWheelTitlesIconY = 150.0f;

struct WheelTitlesKind {
    SymbolRank rank;
    ReflectionType type;
    int32_t value;
};

// A ring of 24 grids round a circle, grid g of kind pattern[g % 6]; each kind lists its grids.
std::shared_ptr<MaryParameter> WheelTitlesRing(const std::string& gameId, const std::vector<WheelTitlesKind>& kinds,
                                               const std::vector<int32_t>& pattern) {
    auto mary = std::make_shared<MaryParameter>();
    mary->_GameId = gameId;
    for (const WheelTitlesKind& k : kinds) {
        WheelSymbolIdentity identity;
        identity._Rank = k.rank;
        identity._Reflection = {k.type, k.value, 0};
        identity._SymbolEffectName = kWheelLight;
        // a coin grid's prize shows with its icon, above the small slot
        if (k.type == ReflectionType::WinPrize) {
            identity._PrizeIconName = kWheelPrizeIcon;
            mary->_RankPrizeIconPosition.push_back({k.rank, {0, kWheelTitlesIconY}});
        }
        mary->_SymbolIdentities.push_back(identity);
    }
    for (int32_t g = 0; g < kWheelTitlesGridCount; ++g) {
        const auto kind = static_cast<size_t>(pattern[static_cast<size_t>(g) % pattern.size()]);
        const float angle = 2.0f * 3.14159265f * static_cast<float>(g) / static_cast<float>(kWheelTitlesGridCount);
        mary->_IndexAndPosition.push_back(
            {kinds[kind].rank, {kWheelTitlesRadius * std::sin(angle), kWheelTitlesRadius * std::cos(angle)}, g, ""});
        mary->_SymbolIdentities[kind]._GridIndex.push_back(g);
    }
    return mary;
}

std::shared_ptr<SymbolRankParameter> WheelTitlesKeys(std::vector<ServerSymbolRank> keys) {
    auto p = std::make_shared<SymbolRankParameter>();
    p->_ServerSymbolRank = std::move(keys);
    return p;
}

// The small slot of the 1001 and 1009 wheels: three reels of one cell, showing the server's roll.
std::shared_ptr<SlotsMachineParameter> WheelTitlesThreeReels(const std::string& gameId) {
    auto p = std::make_shared<SlotsMachineParameter>();
    p->_GameId = gameId;
    p->_ProcessState = ProcessState::Spin | ProcessState::LinePayResults | ProcessState::Win;
    p->_ReelCount = p->_WindowColumnCount = 3;
    p->_ReelSymbolCount = p->_WindowRowCount = 1;
    // a cell of a coin grid's rank lights as that grid's prize shows
    for (SymbolRank r : {SymbolRank::Three, SymbolRank::Five, SymbolRank::Seven})
        p->_SymbolIdentities.emplace_back(r, kWheelCellHit, kWheelCellHit, "");
    p->_ReelRanks = {{0,
                      0,
                      {{SymbolRank::Three, {}},
                       {SymbolRank::Seven, {}},
                       {SymbolRank::Five, {}},
                       {SymbolRank::Three, {}},
                       {SymbolRank::Five, {}},
                       {SymbolRank::Seven, {}}}}};
    return p;
}

// The first cell of the three reels pays 1, 2 or 5 times the bet.
std::shared_ptr<PayTableParameter> WheelTitlesThreeReelPrizes() {
    auto p = std::make_shared<PayTableParameter>();
    p->_LinePrizes = {{SymbolRank::Three, 1, 1}, {SymbolRank::Five, 1, 2}, {SymbolRank::Seven, 1, 5}};
    return p;
}

const std::vector<WheelTitlesKind>& WheelTitlesCoins() {
    static const std::vector<WheelTitlesKind> kCoins = {{SymbolRank::Three, ReflectionType::WinPrize, 2},
                                                        {SymbolRank::Five, ReflectionType::WinPrize, 5},
                                                        {SymbolRank::Seven, ReflectionType::WinPrize, 10}};
    return kCoins;
}

// Three, Five, Three, Seven, Three and the fourth kind, four times round.
const std::vector<int32_t>& WheelTitlesPattern() {
    static const std::vector<int32_t> kPattern = {0, 1, 0, 2, 0, 3};
    return kPattern;
}

std::vector<WheelTitlesKind> WheelTitlesCoinsAnd(WheelTitlesKind last) {
    std::vector<WheelTitlesKind> kinds = WheelTitlesCoins();
    kinds.push_back(last);
    return kinds;
}

constexpr const char* kWheelTitlesRingAnimations = R"({
  "name": "WheelRing",
  "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Win", "type": "Trigger"},
                 {"name": "Idle", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true,
     "transitions": [{"to": "Open", "conditions": [{"parameter": "Open"}]},
                     {"to": "Win", "conditions": [{"parameter": "Win"}]}]},
    {"name": "Open", "length": 0.5,
     "transitions": [{"to": "Win", "conditions": [{"parameter": "Win"}]},
                     {"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Win", "length": 0.4, "loop": true,
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Idle"}]}]}
  ]}]
})";

// A grid's light: lit from its taking, "Win" while its grid's prize shows, and "FadeOut" (a trigger or a
// state played) dims it and ends the effect.
constexpr const char* kWheelTitlesLightAnimations = R"({
  "name": "WheelLight",
  "parameters": [{"name": "FadeOut", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Lit", "states": [
    {"name": "Lit", "length": 1, "loop": true, "behaviours": [{"type": "EffectStateEnter"}],
     "transitions": [{"to": "FadeOut", "conditions": [{"parameter": "FadeOut"}]}]},
    {"name": "Win", "length": 0.4, "loop": true,
     "transitions": [{"to": "FadeOut", "conditions": [{"parameter": "FadeOut"}]}]},
    {"name": "FadeOut", "length": 0.15, "behaviours": [{"type": "EffectStateExit"}],
     "transitions": [{"to": "Dark", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Dark", "length": 1, "loop": true}
  ]}]
})";

}  // namespace

std::shared_ptr<platform::AnimatorController> ClassicWheelLightController() {
    return platform::AnimatorController::FromJsonText(kWheelTitlesLightAnimations);
}

std::shared_ptr<platform::AnimatorController> ClassicWheelRingController() {
    return platform::AnimatorController::FromJsonText(kWheelTitlesRingAnimations);
}

// The 1004 ring: the coin grids pay 2, 5 and 10 times the bet, the lucky grid hands the round to the small
// slot: one reel of one cell whose symbols take 20, 10 or 5 times the bet off the row's roll, and the exit
// that ends it.
ClassicWheelTitle RovuziziWheelTitle() {
    ClassicWheelTitle t;
    t.title = kRovuzizi;
    t.gameId = kRovuzizeGameId;
    t.wheelScene = kRovuziziBonusGame;
    t.ring = WheelTitlesRing(t.gameId, WheelTitlesCoinsAnd({SymbolRank::Lucky, ReflectionType::Lucky, 0}),
                             WheelTitlesPattern());
    t.keys = WheelTitlesKeys(
        {{"3", SymbolRank::Three}, {"5", SymbolRank::Five}, {"7", SymbolRank::Seven}, {"L", SymbolRank::Lucky}});
    auto slot = std::make_shared<SlotsMachineParameter>();
    slot->_GameId = t.gameId;
    slot->_ProcessState = ProcessState::Spin | ProcessState::Win;
    slot->_ReelCount = slot->_ReelSymbolCount = slot->_WindowRowCount = slot->_WindowColumnCount = 1;
    // the exit lights its hint as its reel stops
    for (SymbolRank r : {SymbolRank::King, SymbolRank::Queen, SymbolRank::Jack, SymbolRank::Exit})
        slot->_SymbolIdentities.emplace_back(r, "", "", r == SymbolRank::Exit ? kWheelExitHint : "");
    slot->_ReelRanks = {{0,
                         0,
                         {{SymbolRank::King, {}},
                          {SymbolRank::Jack, {}},
                          {SymbolRank::Queen, {}},
                          {SymbolRank::Exit, {}},
                          {SymbolRank::Jack, {}},
                          {SymbolRank::Queen, {}}}}};
    t.smallSlot = slot;
    auto prizes = std::make_shared<PayTableParameter>();
    prizes->_LinePrizes = {
        {SymbolRank::King, 1, 20}, {SymbolRank::Queen, 1, 10}, {SymbolRank::Jack, 1, 5}, {SymbolRank::Exit, 1, -1}};
    t.smallSlotPrizes = prizes;
    return t;
}

// The 1009 ring: the coin grids as on 1004, the all-wild grid pays nothing itself; its round's free
// spins pay a coin lamp's value times the small slot's cells of that lamp's symbol times the bet.
ClassicWheelTitle Classic1009WheelTitle() {
    ClassicWheelTitle t;
    t.title = kClassic1009;
    t.gameId = kClassic1009GameId;
    t.wheelScene = kClassic1009BonusGame;
    t.ring = WheelTitlesRing(t.gameId, WheelTitlesCoinsAnd({SymbolRank::WildAll, ReflectionType::Wild, 0}),
                             WheelTitlesPattern());
    t.keys = WheelTitlesKeys(
        {{"3", SymbolRank::Three}, {"5", SymbolRank::Five}, {"7", SymbolRank::Seven}, {"W", SymbolRank::WildAll}});
    t.smallSlot = WheelTitlesThreeReels(t.gameId);
    t.smallSlotPrizes = WheelTitlesThreeReelPrizes();
    t.rollEveryRound = true;
    t.freeWheel = true;
    return t;
}

ClassicWheelTitle Classic1001WheelTitle() {
    ClassicWheelTitle t;
    t.title = kClassic1001;
    t.gameId = kClassic1001GameId;
    t.wheelScene = kClassic1001BonusGame;
    t.ring = WheelTitlesRing(t.gameId, WheelTitlesCoinsAnd({SymbolRank::Lucky, ReflectionType::Lucky, 0}),
                             WheelTitlesPattern());
    t.keys = WheelTitlesKeys(
        {{"3", SymbolRank::Three}, {"5", SymbolRank::Five}, {"7", SymbolRank::Seven}, {"L", SymbolRank::Lucky}});
    t.smallSlot = WheelTitlesThreeReels(t.gameId);
    t.smallSlotPrizes = WheelTitlesThreeReelPrizes();
    t.rollEveryRound = true;
    return t;
}

}  // namespace classic_titles
