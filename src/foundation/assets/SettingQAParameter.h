// SettingQAParameter: the questions and answers of the settings page, one row per entry in table order.
// In a `Content`, a backslash followed by the letter n stands for a line break.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"

struct QAData {
    std::string Title;
    std::string Content;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Title", &QAData::Title), platform::Field("Content", &QAData::Content)};
    }
};

class SettingQAParameter {
  public:
    // ---- editor data ----
    std::vector<::QAData> _QAData;

    const std::vector<::QAData>& QAData() const { return _QAData; }

    static constexpr auto Fields() { return std::tuple{platform::Field("_QAData", &SettingQAParameter::_QAData)}; }
};
