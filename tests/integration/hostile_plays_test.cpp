// Every play script (scripts/default.play and those of scripts/plays/) once against hostile answers: the
// stand-in rewrites the answers to the test's own device (a number set to an end of the range, a balance
// member removed, sent as null or as a text). The play may stop at a line that no longer holds; it must end
// within its bound, without a crash or a sanitizer report, and no balance the player sees may turn into a
// reader's default (-1, or 0 from a balance above it) because an answer left it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "app/ScriptPlayer.h"
#include "boot/CheckCountryCode.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "platform/app/Device.h"
#include "platform/core/Time.h"
#include "platform/testing/TestEngine.h"
#include "scenes/BootScene.h"

namespace {

using platform::Json;
using glix::integration::Control;
using glix::integration::DevServer;

// The longest one play may take under hostile answers; its waits have ends of their own, so a play that
// passes this bound waits without end somewhere.
constexpr std::chrono::seconds kPlayBound{110};
// The longest one wait of a play may take here: under hostile answers a line often no longer holds, and its
// full limit (up to minutes) would only spend the run's time; the boot's log-in under the sanitizers and a
// loaded machine stays well within it.
constexpr int kWaitCap = 40;

std::string PlayText(const std::string& file) {
    std::ifstream in(std::string(DevServer::SourceDir()) + "/scripts/" + file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// "default.play" and "plays/<name>.play" for each play of scripts/plays/, in name order.
std::vector<std::string> PlayFiles() {
    std::vector<std::string> files{"default.play"};
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(DevServer::SourceDir()) + "/scripts/plays", ec))
        if (entry.path().extension() == ".play") files.push_back("plays/" + entry.path().filename().string());
    std::sort(files.begin() + 1, files.end());
    return files;
}

std::string TestNameOf(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(info.param.rfind('/') + 1);
    name = name.substr(0, name.size() - std::string(".play").size());
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// A play's "#control METHOD PATH JSON" line.
struct ControlLine {
    std::string method, path;
    Json body;
    // "uid": "*" (every player): sent with the test's own uid once its player has logged in, so that no
    // other test's player is touched.
    bool forOwnPlayer() const { return body.is_object() && body.value("uid", std::string()) == "*"; }
};

// The scene a play starts in: the one its first line waits for when that is no scene the boot leads to
// (a play for a cold start by `--scene`), else "Boot".
std::string StartSceneOf(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string verb, kind, scene;
        words >> verb >> kind >> scene;
        return verb == "wait" && kind == "scene" && scene != "Boot" && scene != "Lobby" ? scene : "Boot";
    }
    return "Boot";
}

// The play with each wait's limit at most kWaitCap seconds, and without its "check layout" line: the
// hostile answers' texts are no screen to read, and the layout check's rests would let a play that stops
// at once under them run past its bound.
std::string WithCappedWaits(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line == "check layout") continue;
        if (line.rfind("wait ", 0) == 0) {
            const size_t space = line.find_last_of(' ');
            const std::string last = line.substr(space + 1);
            char* end = nullptr;
            const double limit = std::strtod(last.c_str(), &end);
            const bool number = !last.empty() && end && *end == '\0';
            if (!number) {
                line += " " + std::to_string(kWaitCap);
            } else if (limit > kWaitCap) {
                line = line.substr(0, space + 1) + std::to_string(kWaitCap);
            }
        }
        out += line + "\n";
    }
    return out;
}

std::vector<ControlLine> ControlLines(const std::string& text) {
    std::vector<ControlLine> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#control ", 0) != 0) continue;
        std::istringstream words(line.substr(9));
        ControlLine c;
        words >> c.method >> c.path;
        std::string rest;
        std::getline(words, rest);
        c.body = rest.find_first_not_of(' ') == std::string::npos ? Json::object() : Json::parse(rest, nullptr, false);
        lines.push_back(std::move(c));
    }
    return lines;
}

// Which answers the stand-in rewrites follows from one seed: GLIX_HOSTILE_SEED when it is set to a 64-bit
// whole number (to play a failing run again), otherwise a number taken from the play file's name, so that
// every run of one play rewrites the same answers.
int64_t SeedOf(const std::string& file) {
    if (const char* given = std::getenv("GLIX_HOSTILE_SEED"); given && *given) {
        int64_t seed = 0;
        const char* end = given + std::strlen(given);
        const auto [at, error] = std::from_chars(given, end, seed);
        if (error == std::errc() && at == end) return seed;
        ADD_FAILURE() << "GLIX_HOSTILE_SEED is no whole number of 64 bits: " << given;
    }
    return static_cast<int64_t>(std::hash<std::string>{}(file) % 1'000'000'007);
}

class HostilePlaysTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(DevServer::Get().ok()) << DevServer::Get().error;
        text_ = PlayText(GetParam());
        ASSERT_FALSE(text_.empty()) << GetParam();
        controls_ = ControlLines(text_);
        // a control of the whole server (no player of its own) would change what other tests see: such a
        // play takes a private stand-in alone, which it resets when it ends; its controls go first, as ./run
        // sends them
        const bool serverWide = std::any_of(controls_.begin(), controls_.end(),
                                            [](const ControlLine& c) { return !c.forOwnPlayer(); });
        if (serverWide) server_.emplace();
        for (const ControlLine& c : controls_)
            if (!c.forOwnPlayer()) ASSERT_TRUE(Control(c.method, c.path, c.body).is_object()) << c.path;
        engine_ = glix::integration::StartClientEngine();
        device_ = platform::Device::deviceUniqueIdentifier();
        seed_ = SeedOf(GetParam());
        // printed before the play, so that a run the sanitizers end (with no tear-down) names its seed too
        std::cout << "[hostile] " << GetParam() << " seed " << seed_ << " (GLIX_HOSTILE_SEED=" << seed_
                  << " replays it)" << std::endl;
        ASSERT_TRUE(Control("POST", "/__control/hostile", Json{{"device", device_}, {"seed", seed_}}).value("ok", false));
    }
    void TearDown() override {
        Control("POST", "/__control/hostile", Json{{"device", device_}, {"off", true}});
        if (HasFailure()) {
            std::cerr << "[hostile] seed " << seed_ << " (GLIX_HOSTILE_SEED=" << seed_ << " replays it)\n";
            const Json seen = Control("GET", "/__control/hostile?device=" + device_);
            if (seen.contains("rewrites"))
                for (const Json& r : seen["rewrites"]) std::cerr << "[hostile] " << r.get<std::string>() << "\n";
            if (engine_)
                for (const auto& e : engine_->errors()) std::cerr << "[error] " << e << "\n";
        }
        glix::integration::StopClientEngine(engine_);
        if (server_) Control("POST", "/__control/reset");
        server_.reset();
    }

    // Once the player has logged in: the play's controls for every player, sent for this one alone.
    void SendOwnControls() {
        if (ownSent_ || !SharedInformationProxy::IsExist()) return;
        const std::string uid = SharedInformationProxy::Instance()->UID();
        if (uid.empty()) return;
        ownSent_ = true;
        for (ControlLine c : controls_) {
            if (!c.forOwnPlayer()) continue;
            c.body["uid"] = uid;
            Control(c.method, c.path, c.body);
        }
    }

    // A balance the player sees that turned into a reader's default: -1, or 0 from a balance above it.
    void WatchBalances() {
        if (!PlayerProxy::IsExist()) return;
        const PlayerProxy& p = *PlayerProxy::Instance();
        const double now[] = {p.Gold(), p.Chip(), p.Ticket()};
        const char* names[] = {"gold", "chip", "diamonds"};
        for (size_t i = 0; i < 3; ++i) {
            if (held_[i] && now[i] != *held_[i] && (now[i] == -1 || (now[i] == 0 && *held_[i] > 0)))
                defaults_.push_back(std::string(names[i]) + " " + std::to_string(*held_[i]) + " -> " +
                                    std::to_string(now[i]));
            held_[i] = now[i];
        }
    }

    std::string text_;
    std::vector<ControlLine> controls_;
    std::optional<glix::integration::OwnServer> server_;
    std::unique_ptr<platform::testing::TestEngine> engine_;
    std::string device_;
    int64_t seed_ = 0;
    bool ownSent_ = false;
    std::optional<double> held_[3];
    std::vector<std::string> defaults_;
};

TEST_P(HostilePlaysTest, EndsWithinItsBoundAndKeepsTheBalancesAnAnswerLeftOut) {
    SCOPED_TRACE("seed " + std::to_string(seed_));
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(WithCappedWaits(text_), error)) << error;
    const std::string start = StartSceneOf(text_);
    engine_->LoadScene(start);
    if (start == "Boot")
        engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver)->countrycodeUrl =
            DevServer::Get().Url("/outside/geolocation/");
    const bool ended = glix::integration::StepUntil(
        [&] {
            engine_->Step();
            SendOwnControls();
            WatchBalances();
        },
        [&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, kPlayBound);
    EXPECT_TRUE(ended) << "the play did not end within " << kPlayBound.count() << " s";
    // a line that no longer holds under hostile answers may stop the play: that is no fault of its own
    if (play.failed()) std::cout << "[hostile] " << GetParam() << " stopped: " << play.failure() << "\n";
    EXPECT_TRUE(defaults_.empty()) << ::testing::PrintToString(defaults_);
    // the mode reached the test's player once it had logged in: some answer was rewritten
    const Json seen = Control("GET", "/__control/hostile?device=" + device_);
    if (ownSent_) EXPECT_FALSE(seen.value("rewrites", Json::array()).empty());
}

INSTANTIATE_TEST_SUITE_P(Plays, HostilePlaysTest, ::testing::ValuesIn(PlayFiles()), TestNameOf);

}  // namespace
