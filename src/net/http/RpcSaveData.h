// The error record that the request layer stores under "RpcSaveData" before it moves to the error scene,
// and that the error scene shows.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/data/Record.h"

class RpcSaveData {
  public:
    enum class AlertType { NormalAlert = 0 };

    AlertType type = AlertType::NormalAlert;
    std::string errorCode;
    std::string url;
    std::string errorMsg;
    std::string title;
    int32_t isGoToBoot = 0;  // 1: the error scene restarts at the boot scene once the player confirms

    static constexpr auto Fields() {
        return std::tuple{
            platform::Field("type", &RpcSaveData::type),   platform::Field("errorCode", &RpcSaveData::errorCode),
            platform::Field("url", &RpcSaveData::url),     platform::Field("errorMsg", &RpcSaveData::errorMsg),
            platform::Field("title", &RpcSaveData::title), platform::Field("isGoToBoot", &RpcSaveData::isGoToBoot)};
    }
};
