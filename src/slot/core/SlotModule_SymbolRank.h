// The symbol identities of the slot machines and the per-cell scheme flags of a result entry, both as
// bit flags, and the kind of game a slot scene plays.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace SlotModule {

// The identity of a symbol on a reel, in a window cell or on a pay line. 0 is no symbol (a blank cell)
// and is no member. Bits 0 to 13 are the base symbols, 14 the special mark, 15 to 23 scatters and the
// feature symbols, 26 to 30 further symbols; the rest are combinations of these. Bits 24 and 25 are free.
enum class SlotModule_SymbolRank : int32_t {
    Zero = 1,
    One = 2,
    Two = 4,
    Three = 8,
    Four = 16,
    Five = 32,
    Six = 64,
    Seven = 128,
    Eight = 256,
    Nine = 512,
    Ten = 1024,
    Jack = 2048,
    Queen = 4096,
    King = 8192,
    WildAll = 16382,
    ScatterA = 32768,
    ScatterB = 65536,
    ScatterC = 131072,
    ScatterD = 262144,
    Jackpot = 524288,
    Exit = 1048576,
    Lucky = 2097152,
    Temp1 = 4194304,
    Temp2 = 8388608,
    WildAll2 = 4210686,
    WildAll3 = 8404990,
    Heart = 67108864,
    Dart = 134217728,
    Jackpot2 = 268435456,
    Extra1 = 536870912,
    Extra2 = 1073741824,
    Sp = 16384,
    SpZero = 16385,
    SpOne = 16386,
    SpTwo = 16388,
    SpThree = 16392,
    SpFour = 16400,
    SpFive = 16416,
    SpSix = 16448,
    SpSeven = 16512,
    SpEight = 16640,
    SpNine = 16896,
    SpTen = 17408,
    SpJack = 18432,
    SpQueen = 20480,
    SpKing = 24576,
    SpWildAll = 32766,
    SpScatterA = 49152,
    SpScatterB = 81920,
    SpScatterC = 147456,
    SpScatterD = 278528,
    SpExtraZero1 = 536887297,
    SpExtraOne1 = 536887298,
    SpExtraTwo1 = 536887300,
    SpExtraThree1 = 536887304,
    SpExtraFour1 = 536887312,
    SpExtraFive1 = 536887328,
    SpExtraSix1 = 536887360,
    SpExtraSeven1 = 536887424,
    SpExtraEight1 = 536887552,
    SpExtraNine1 = 536887808,
    SpExtraTen1 = 536888320,
    SpExtraJack1 = 536889344,
    SpExtraQueen1 = 536891392,
    SpExtraKing = 536895488,
    ExtraZero1 = 536870913,
    ExtraOne1 = 536870914,
    ExtraTwo1 = 536870916,
    ExtraThree1 = 536870920,
    ExtraFour1 = 536870928,
    ExtraFive1 = 536870944,
    ExtraSix1 = 536870976,
    ExtraSeven1 = 536871040,
    ExtraEight1 = 536871168,
    ExtraNine1 = 536871424,
    ExtraTen1 = 536871936,
    ExtraJack1 = 536872960,
    ExtraQueen1 = 536875008,
    ExtraKing = 536879104,
};

constexpr SlotModule_SymbolRank operator|(SlotModule_SymbolRank a, SlotModule_SymbolRank b) {
    return static_cast<SlotModule_SymbolRank>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr SlotModule_SymbolRank operator&(SlotModule_SymbolRank a, SlotModule_SymbolRank b) {
    return static_cast<SlotModule_SymbolRank>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// The members in declaration order with their names, for logs and scene dumps.
inline constexpr std::array<std::pair<SlotModule_SymbolRank, std::string_view>, 79> kSlotModuleSymbolRankNames{{
    {SlotModule_SymbolRank::Zero, "Zero"},
    {SlotModule_SymbolRank::One, "One"},
    {SlotModule_SymbolRank::Two, "Two"},
    {SlotModule_SymbolRank::Three, "Three"},
    {SlotModule_SymbolRank::Four, "Four"},
    {SlotModule_SymbolRank::Five, "Five"},
    {SlotModule_SymbolRank::Six, "Six"},
    {SlotModule_SymbolRank::Seven, "Seven"},
    {SlotModule_SymbolRank::Eight, "Eight"},
    {SlotModule_SymbolRank::Nine, "Nine"},
    {SlotModule_SymbolRank::Ten, "Ten"},
    {SlotModule_SymbolRank::Jack, "Jack"},
    {SlotModule_SymbolRank::Queen, "Queen"},
    {SlotModule_SymbolRank::King, "King"},
    {SlotModule_SymbolRank::WildAll, "WildAll"},
    {SlotModule_SymbolRank::ScatterA, "ScatterA"},
    {SlotModule_SymbolRank::ScatterB, "ScatterB"},
    {SlotModule_SymbolRank::ScatterC, "ScatterC"},
    {SlotModule_SymbolRank::ScatterD, "ScatterD"},
    {SlotModule_SymbolRank::Jackpot, "Jackpot"},
    {SlotModule_SymbolRank::Exit, "Exit"},
    {SlotModule_SymbolRank::Lucky, "Lucky"},
    {SlotModule_SymbolRank::Temp1, "Temp1"},
    {SlotModule_SymbolRank::Temp2, "Temp2"},
    {SlotModule_SymbolRank::WildAll2, "WildAll2"},
    {SlotModule_SymbolRank::WildAll3, "WildAll3"},
    {SlotModule_SymbolRank::Heart, "Heart"},
    {SlotModule_SymbolRank::Dart, "Dart"},
    {SlotModule_SymbolRank::Jackpot2, "Jackpot2"},
    {SlotModule_SymbolRank::Extra1, "Extra1"},
    {SlotModule_SymbolRank::Extra2, "Extra2"},
    {SlotModule_SymbolRank::Sp, "Sp"},
    {SlotModule_SymbolRank::SpZero, "SpZero"},
    {SlotModule_SymbolRank::SpOne, "SpOne"},
    {SlotModule_SymbolRank::SpTwo, "SpTwo"},
    {SlotModule_SymbolRank::SpThree, "SpThree"},
    {SlotModule_SymbolRank::SpFour, "SpFour"},
    {SlotModule_SymbolRank::SpFive, "SpFive"},
    {SlotModule_SymbolRank::SpSix, "SpSix"},
    {SlotModule_SymbolRank::SpSeven, "SpSeven"},
    {SlotModule_SymbolRank::SpEight, "SpEight"},
    {SlotModule_SymbolRank::SpNine, "SpNine"},
    {SlotModule_SymbolRank::SpTen, "SpTen"},
    {SlotModule_SymbolRank::SpJack, "SpJack"},
    {SlotModule_SymbolRank::SpQueen, "SpQueen"},
    {SlotModule_SymbolRank::SpKing, "SpKing"},
    {SlotModule_SymbolRank::SpWildAll, "SpWildAll"},
    {SlotModule_SymbolRank::SpScatterA, "SpScatterA"},
    {SlotModule_SymbolRank::SpScatterB, "SpScatterB"},
    {SlotModule_SymbolRank::SpScatterC, "SpScatterC"},
    {SlotModule_SymbolRank::SpScatterD, "SpScatterD"},
    {SlotModule_SymbolRank::SpExtraZero1, "SpExtraZero1"},
    {SlotModule_SymbolRank::SpExtraOne1, "SpExtraOne1"},
    {SlotModule_SymbolRank::SpExtraTwo1, "SpExtraTwo1"},
    {SlotModule_SymbolRank::SpExtraThree1, "SpExtraThree1"},
    {SlotModule_SymbolRank::SpExtraFour1, "SpExtraFour1"},
    {SlotModule_SymbolRank::SpExtraFive1, "SpExtraFive1"},
    {SlotModule_SymbolRank::SpExtraSix1, "SpExtraSix1"},
    {SlotModule_SymbolRank::SpExtraSeven1, "SpExtraSeven1"},
    {SlotModule_SymbolRank::SpExtraEight1, "SpExtraEight1"},
    {SlotModule_SymbolRank::SpExtraNine1, "SpExtraNine1"},
    {SlotModule_SymbolRank::SpExtraTen1, "SpExtraTen1"},
    {SlotModule_SymbolRank::SpExtraJack1, "SpExtraJack1"},
    {SlotModule_SymbolRank::SpExtraQueen1, "SpExtraQueen1"},
    {SlotModule_SymbolRank::SpExtraKing, "SpExtraKing"},
    {SlotModule_SymbolRank::ExtraZero1, "ExtraZero1"},
    {SlotModule_SymbolRank::ExtraOne1, "ExtraOne1"},
    {SlotModule_SymbolRank::ExtraTwo1, "ExtraTwo1"},
    {SlotModule_SymbolRank::ExtraThree1, "ExtraThree1"},
    {SlotModule_SymbolRank::ExtraFour1, "ExtraFour1"},
    {SlotModule_SymbolRank::ExtraFive1, "ExtraFive1"},
    {SlotModule_SymbolRank::ExtraSix1, "ExtraSix1"},
    {SlotModule_SymbolRank::ExtraSeven1, "ExtraSeven1"},
    {SlotModule_SymbolRank::ExtraEight1, "ExtraEight1"},
    {SlotModule_SymbolRank::ExtraNine1, "ExtraNine1"},
    {SlotModule_SymbolRank::ExtraTen1, "ExtraTen1"},
    {SlotModule_SymbolRank::ExtraJack1, "ExtraJack1"},
    {SlotModule_SymbolRank::ExtraQueen1, "ExtraQueen1"},
    {SlotModule_SymbolRank::ExtraKing, "ExtraKing"},
}};

// The member's name; "0" for a blank and the number for a value that is no member.
inline std::string SymbolRankName(SlotModule_SymbolRank rank) {
    for (const auto& [member, name] : kSlotModuleSymbolRankNames) {
        if (member == rank) return std::string(name);
    }
    return std::to_string(static_cast<int32_t>(rank));
}

// What the current result entry does to one window cell.
enum class Scheme : int32_t {
    None = 0,
    Score = 1,  // the cell takes part in a win
    Wild_Row = 2,
    Wild_Rand = 4,
    Wild_Expand = 8,
    Symbol_Expand = 16,
    Symbol_Change = 32,
    StartRoll = 64,  // the cell's reel spins
    Symbol_Row = 128,
    All_Same = 256,
};

constexpr bool HasScheme(Scheme flags, Scheme flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

// The kind of game a slot scene plays.
enum class SlotType : int32_t { MainGame = 0, FreeGame = 1, BonusGame = 2, None = 3 };

}  // namespace SlotModule
