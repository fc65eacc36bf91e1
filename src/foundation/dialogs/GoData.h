// GoData: a link that a message carries: a web address to open outside the app, or an in-app path
// command to run when there is no address.
#pragma once

#include <string>
#include <tuple>

#include "platform/data/Record.h"

struct GoData {
    std::string url;   // opened outside the app when not empty
    std::string path;  // an in-app path command

    static constexpr auto Fields() {
        return std::tuple{platform::Field("url", &GoData::url), platform::Field("path", &GoData::path)};
    }
};
