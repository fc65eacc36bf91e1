// PrizeRowSpDataStorage<Title>: the stored record of the last result's sp that ZazIvurez and RIraVedaz
// draw their prize row from when a scene starts (the shared part of ZazIvurez_SpDataStorage and
// RIraVedaz_SpDataStorage). A scene singleton: it loads the record when it is created, saves it when it
// is destroyed and when the application is paused. The record is kept per player under "SpDataResult"
// as {"_JsonData": text}. SpinSetData and SetSpDataResult change the text only; the decoded object
// (_SpDicData) is set by loading, so a new result reaches it at the next scene.
#pragma once

#include <string>
#include <tuple>

#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

namespace SlotModule {

class SlotModule_SlotsResponse;

// The stored record: the JSON text of the last result's sp ("null" when it had no prize row).
struct SpData {
    std::string _JsonData;
    static constexpr auto Fields() { return std::tuple{platform::Field("_JsonData", &SpData::_JsonData)}; }
};

namespace prize_row_storage {
inline constexpr const char* kSpDataName = "SpDataResult";
// The text to store for a result: its first entry's sp when that holds a non-null "special_prize_row".
std::string SpinText(const SlotModule_SlotsResponse& response);
// The text of Dic["sp"], or of null when absent or null.
std::string ResultText(const platform::Json& Dic);
// The decoded object of a stored text; null for an empty text, bad JSON or anything but an object.
platform::Json Decode(const std::string& text);
void Save(const SpData& data);
void Load(SpData& data);
}  // namespace prize_row_storage

template <class Title>
class PrizeRowSpDataStorage : public MonoSingleton<Title> {
  public:
    SpData _SpData;
    platform::Json _SpDicData;  // the decoded object of the loaded text, or null

    const platform::Json& SpDicData() const { return _SpDicData; }
    void SpinSetData(const SlotModule_SlotsResponse& response) {
        _SpData._JsonData = prize_row_storage::SpinText(response);
    }
    void SetSpDataResult(const platform::Json& Dic) { _SpData._JsonData = prize_row_storage::ResultText(Dic); }
    void SaveSpData() { prize_row_storage::Save(_SpData); }
    void LoadSpData() {
        prize_row_storage::Load(_SpData);
        _SpDicData = prize_row_storage::Decode(_SpData._JsonData);
    }

  protected:
    void Awake() override {
        MonoSingleton<Title>::Awake();
        LoadSpData();
    }
    void OnDestroy() override {
        SaveSpData();
        MonoSingleton<Title>::OnDestroy();
    }
    void OnApplicationPause(bool paused) override {
        if (paused) SaveSpData();
    }
};

}  // namespace SlotModule
