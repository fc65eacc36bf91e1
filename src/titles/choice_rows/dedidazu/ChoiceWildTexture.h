// The chosen wild of the choose-your-free-game titles: a scene singleton that keeps the chosen wild
// number on the phone (the stored record "DedidazuData", shared by every title whose record bears that
// name) and gives the machine's wild symbol (the first identity of the machine parameter) the pictures
// and effect names of that wild.
//
// Wild numbers: 0 the main game's wild, 1 .. (entries of WildTexture) − 1 the free-game wilds. A number
// outside a look list leaves that look as it was (logged), never reading past the list.
//
//   scene start → Initial()   (main game: wild 0; free game: the stored wild, drawn when none is stored)
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/core/Random.h"
#include "platform/data/Record.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace SlotModule {

// The stored choice: the chosen wild number (0 when none was chosen).
struct DedidazuData {
    static constexpr const char* kStoredName = "DedidazuData";
    int32_t WildIndex = 0;

    static constexpr auto Fields() { return std::tuple{platform::Field("WildIndex", &DedidazuData::WildIndex)}; }
};

template <class Derived>
class ChoiceWildTexture : public MonoSingleton<Derived> {
  public:
    using DedidazuData = ::SlotModule::DedidazuData;

    // ---- scene data and state ----
    int32_t Wild = 0;  // the number the local-engine choice set; not read
    DedidazuData _DedidazuData;
    IntEvent _WildIndex;  // the wild number whenever the wild's look is set
    std::vector<std::shared_ptr<platform::Sprite>> WildTexture;
    std::vector<std::shared_ptr<platform::Sprite>> WildBlackTexture;  // empty: the dark look stays
    std::vector<std::shared_ptr<platform::Sprite>> WildRollTexture;
    std::vector<std::string> WildHitName;
    std::vector<std::string> WildWinName;
    // The machine's parameter (the scene's machine shows it); its first identity is the wild.
    std::shared_ptr<SlotModule_SlotsMachineParameter> _SlotsMachineParameter;

    // ---- the chosen number ----
    int32_t WildIndex() const { return _DedidazuData.WildIndex; }
    // Stores the number in the record and saves it at once.
    void WildIndex(int32_t value) {
        _DedidazuData.WildIndex = value;
        SaveData();
    }

    // ---- operations bound in scene data ----
    void Initial() {
        LoadData();
        const SlotType type = RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotType::None;
        if (type == SlotType::MainGame) {
            SetWild(0);
        } else if (type == SlotType::FreeGame) {
            SetFreeWild();
        }
    }
    void SetMainWild() { SetWild(0); }
    // The stored number when it names a free-game wild, else a drawn one (which is stored).
    void SetFreeWild() {
        const int32_t count = static_cast<int32_t>(WildTexture.size());
        if (WildIndex() < 1 || WildIndex() >= count) {
            if (count < 2) {
                Debug::LogError(std::string(Derived::kTypeName) + ": no free-game wild in WildTexture");
                return;
            }
            WildIndex(platform::Random::Range(1, count));
        }
        SetWild(WildIndex());
    }
    void SetWild(int32_t Number) {
        _WildIndex.Invoke(Number);
        if (!_SlotsMachineParameter || _SlotsMachineParameter->_SymbolIdentities.empty()) {
            Debug::LogError(std::string(Derived::kTypeName) + ": no wild identity to change");
            return;
        }
        auto& wild = _SlotsMachineParameter->_SymbolIdentities.front();
        bool outside = false;
        auto take = [&](const auto& list, auto& into) {
            if (Number >= 0 && static_cast<size_t>(Number) < list.size()) {
                into = list[static_cast<size_t>(Number)];
            } else if (!list.empty()) {
                outside = true;
            }
        };
        take(WildTexture, wild._Sprite);
        take(WildBlackTexture, wild._BlackSprite);
        take(WildRollTexture, wild._RollSprite);
        take(WildHitName, wild._HitEffectName);
        take(WildWinName, wild._WinEffectName);
        if (outside)
            Debug::LogError(std::string(Derived::kTypeName) + ": wild " + std::to_string(Number) +
                            " is outside a look list; that look stays");
    }
    // A new record, overwritten from the store when the key exists.
    void LoadData() {
        _DedidazuData = DedidazuData{};
        PlayerPrefsUtility::LoadDataOverwrite(_DedidazuData, DedidazuData::kStoredName);
    }
    void SaveData() { PlayerPrefsUtility::SaveData(_DedidazuData, DedidazuData::kStoredName); }

  protected:
    void OnApplicationPause(bool paused) override {
        if (paused) SaveData();
    }
};

}  // namespace SlotModule
