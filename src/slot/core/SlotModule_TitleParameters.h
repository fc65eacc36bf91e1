// The smaller parameter assets of a slot title: the attachment identities, the pay lines' colours, the
// wheel (Mary) bonus layout and the texts and pictures of choice symbols. Each reads from its JSON form
// (FromJson); a member missing or of another kind keeps the field's default.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Json.h"
#include "platform/text/Color.h"
#include "slot/core/SlotModule_SymbolIdentity.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Sprite;
}

namespace SlotModule {

class SlotModule_AttachRankParameter {
  public:
    std::vector<SlotModule_SymbolIdentity> _SymbolIdentities;
    std::vector<SlotModule_SymbolIdentity> _VerticalSymbolIdentities;

    const std::vector<SlotModule_SymbolIdentity>& SymbolIdentities() const { return _SymbolIdentities; }
    void SymbolIdentities(std::vector<SlotModule_SymbolIdentity> v) { _SymbolIdentities = std::move(v); }
    const std::vector<SlotModule_SymbolIdentity>& VerticalSymbolIdentities() const { return _VerticalSymbolIdentities; }
    void VerticalSymbolIdentities(std::vector<SlotModule_SymbolIdentity> v) {
        _VerticalSymbolIdentities = std::move(v);
    }

    static SlotModule_AttachRankParameter FromJson(const platform::Json& data);
};

struct LineColorArray {
    int32_t index = 0;
    platform::Color _color32;
};

class SlotModule_PayTableLineColorParameter {
  public:
    std::vector<LineColorArray> _lineColorArray;

    const std::vector<LineColorArray>& _LineColorArray() const { return _lineColorArray; }
    // Each row's index becomes its place in the array.
    void SetDefaultIndex();

    static SlotModule_PayTableLineColorParameter FromJson(const platform::Json& data);
};

// ---- the wheel bonus ----
enum class ReflectionType : int32_t { WinPrize = 0, Exit = 1, FreeGame = 2, Lucky = 3, Wild = 4 };

struct MaryPrize {
    ReflectionType Type = ReflectionType::WinPrize;
    double Value = 0;
};

struct SlotModule_WheelReflection {
    ReflectionType Type = ReflectionType::WinPrize;
    int32_t Value = 0;
    int32_t Value2 = 0;
};

// One wheel rank: the ring grids where it may land, its prize icon and effect, what it does.
struct SlotModule_WheelSymbolIdentity {
    SlotModule_SymbolRank _Rank{};
    std::vector<int32_t> _GridIndex;
    std::string _PrizeIconName;
    std::string _SymbolEffectName;
    SlotModule_WheelReflection _Reflection;
};

struct LinkPrizePosition {
    int32_t LinkCount = 0;
    SlotModule_SymbolRank LinkRank{};
    bool Right = false;
    std::string EffectName;
    std::string Position;  // the name of the placed object in the scene
    platform::Vector2 Pos;
};

struct BetIconPosition {
    SlotModule_SymbolRank SymbolRank{};
    std::string Position;
    platform::Vector2 Pos;
};

struct WheelIndexAndPosition {
    SlotModule_SymbolRank Rank{};
    std::string Position;
    platform::Vector2 Pos;
    int32_t GridIndex = 0;
    std::string GridPrefabName;
};

class SlotModule_MaryParameter {
  public:
    std::string _GameId;
    std::vector<SlotModule_WheelSymbolIdentity> _SymbolIdentities;
    std::vector<LinkPrizePosition> _LinkPrizeIconPosition;
    std::vector<BetIconPosition> _RankPrizeIconPosition;
    std::vector<WheelIndexAndPosition> _IndexAndPosition;  // the ring's grids in order
    int32_t _freeTimes = 0;

    const std::string& GameId() const { return _GameId; }
    const std::vector<SlotModule_WheelSymbolIdentity>& SymbolIdentities() const { return _SymbolIdentities; }
    const std::vector<LinkPrizePosition>& LinkPrizeIconPosition() const { return _LinkPrizeIconPosition; }
    const std::vector<BetIconPosition>& RankPrizeIconPosition() const { return _RankPrizeIconPosition; }
    const std::vector<WheelIndexAndPosition>& IndexAndPosition() const { return _IndexAndPosition; }
    int32_t FreeTimes() const { return _freeTimes; }
    // Authoring: each row of the three position lists that names a placed object (`Position`, found by
    // name or path among the active objects) takes that object's world x and y as its `Pos`.
    void SetPos();
    // Each grid's index becomes its place in the ring.
    void SetGridIndex();

    static SlotModule_MaryParameter FromJson(const platform::Json& data);
};

// ---- choice symbols ----
struct ChoiceSymbolData {
    SlotModule_SymbolRank Rank{};
    std::string Choice;
    std::string NoChoice;
    std::shared_ptr<platform::Sprite> Image;
};

class ChoiceManagerParameter {
  public:
    std::vector<::SlotModule::ChoiceSymbolData> _choiceSymbolData;

    const std::vector<::SlotModule::ChoiceSymbolData>& ChoiceSymbolData() const { return _choiceSymbolData; }
    // The first row of the rank, or an empty row.
    ::SlotModule::ChoiceSymbolData GetChoice(SlotModule_SymbolRank rank) const;

    static ChoiceManagerParameter FromJson(const platform::Json& data);
};

}  // namespace SlotModule
