// ZuzuvoZidovPayTableProducer: reads the text of one card-bonus step (a JSON object holding "bg_script")
// into a ZuzuvoZidovData and raises _OnStop with it. The values sit in the "bg_script" entry named by
// _dataObjectName, or in "bg_script" itself when it has no such entry. An absent key reads 0, a key
// present with an empty value (null or "") −1; wins are read in 64 bits.
//
// A text without "bg_script" (or no JSON object at all) holds no step: _OnNoData is raised instead, so
// that the bonus can end rather than wait for a step that never comes.
#pragma once

#include <optional>
#include <string>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovData.h"

namespace SlotModule {

class ZuzuvoZidovPayTableProducer : public platform::Component {
  public:
    // ---- settings and state ----
    std::string _dataObjectName;       // the "bg_script" entry holding the step ("bg3")
    ZuzuvoZidovData _zuzuvoZidovData;  // the last step read
    ZuzuvoZidovDataEvent _OnStop;
    Event<> _OnNoData;  // a text that holds no step

    // ---- answers ----
    void GenerateRawData(const std::string& json);

    // The step of a decoded text; nullopt without "bg_script".
    static std::optional<ZuzuvoZidovData> Read(const platform::Json& root, const std::string& dataObjectName);
};

}  // namespace SlotModule
