// Every play script (scripts/default.play and those of scripts/plays/) against hostile answers: the
// stand-in rewrites the answers to the test's own device (a number set to an end of the range, a balance
// member removed, sent as null or as a text; in some rounds every number of an answer at once), its API
// answers, socket events, realtime-database events and the outside services it asks; the seed also picks
// where the rewrites begin (the start, a line of the play, or the k-th answer) and, in about half of the
// rounds, one answer that does not decode, carries a code the request layer handles itself, or never comes.
// Each run prints the line the play reached. The play goes on
// after a "restart" line on the same data folder, as ./run does. It may stop at a line that no longer
// holds; it must end within its bound, without a crash or a sanitizer report, and then still answer the
// player: within kStopGraceSeconds no loading or waiting cover is left up, and a tap on the screen's way
// out (an alert's button, a back or lobby button) leads on. No balance the player sees may rise (or turn
// negative) in a frame in which an answer that left that balance out arrived and none that held it did,
// nor turn into a reader's default (-1, or 0 from a balance above it).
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
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "app/ScriptPlayer.h"
#include "boot/CheckCountryCode.h"
#include "fish/net/FishMachineProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "platform/app/Device.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/net/HttpBackend.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/OutsideServices.h"
#include "platform/services/ServiceScriptFetch.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "scenes/SceneChangeKit.h"

namespace {

using glix::integration::Control;
using glix::integration::DevServer;
using platform::Json;

// The longest one play may take under hostile answers; its waits have ends of their own, so a play that
// passes this bound waits without end somewhere.
constexpr std::chrono::seconds kPlayBound{110};
// The longest one wait of a play may take here: under hostile answers a line often no longer holds, and its
// full limit (up to minutes) would only spend the run's time; the boot's log-in under the sanitizers and a
// loaded machine stays well within it.
constexpr int kWaitCap = 40;
// Game seconds after a play stopped short by which its screen answers the player again, and again after
// each tap on a way out.
constexpr double kStopGraceSeconds = 30;
// The taps on ways out tried after a play stopped short (an alert may lead to another).
constexpr int kWayOutTaps = 4;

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

// One play in one round: round 0 is CI's, with the play's fixed seed; GLIX_HOSTILE_ROUNDS=N plays rounds
// 0 to N-1 of every play, each with a seed of its own, for a local sweep.
struct HostileRound {
    std::string file;
    int round = 0;
};

void PrintTo(const HostileRound& r, std::ostream* out) {
    *out << r.file << " round " << r.round;
}

int RoundCount() {
    const char* given = std::getenv("GLIX_HOSTILE_ROUNDS");
    if (!given || !*given) return 1;
    int rounds = 0;
    const char* end = given + std::strlen(given);
    const auto [at, error] = std::from_chars(given, end, rounds);
    return error == std::errc() && at == end && rounds > 0 ? std::min(rounds, 1000) : 1;
}

std::vector<HostileRound> Rounds() {
    std::vector<HostileRound> out;
    const int rounds = RoundCount();
    for (const std::string& file : PlayFiles())
        for (int round = 0; round < rounds; ++round) out.push_back({file, round});
    return out;
}

std::string TestNameOf(const ::testing::TestParamInfo<HostileRound>& info) {
    std::string name = info.param.file.substr(info.param.file.rfind('/') + 1);
    name = name.substr(0, name.size() - std::string(".play").size());
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return info.param.round == 0 ? name : name + "_round" + std::to_string(info.param.round);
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

// The play with each wait's limit at most kWaitCap seconds, and its "check layout" line made a comment
// (the line numbers stay those of the file): the hostile answers' texts are no screen to read, and the
// layout check's rests would let a play that stops at once under them run past its bound.
std::string WithCappedWaits(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line == "check layout") line = "# check layout";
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
// whole number (to play a failing run again), otherwise a number taken from the play file's name and the
// round, so that every run of one play in one round rewrites the same answers.
int64_t SeedOf(const HostileRound& r) {
    if (const char* given = std::getenv("GLIX_HOSTILE_SEED"); given && *given) {
        int64_t seed = 0;
        const char* end = given + std::strlen(given);
        const auto [at, error] = std::from_chars(given, end, seed);
        if (error == std::errc() && at == end) return seed;
        ADD_FAILURE() << "GLIX_HOSTILE_SEED is no whole number of 64 bits: " << given;
    }
    const int64_t base = static_cast<int64_t>(std::hash<std::string>{}(r.file) % 1'000'000'007);
    return r.round == 0 ? base : (base + 7919LL * r.round) % 1'000'000'007;
}

// Where a round's rewrites begin and which one answer of it ends in another way than an answer, both from
// its seed: so that the rounds of a sweep, and CI's fixed seeds, reach every part of a play, and not only the
// first lines before a rewritten answer stops it. The rewrites begin at the start, once the play reaches a
// line, or after the device's first API answers; in about half of the rounds one API answer after the start
// (the k-th) does not decode, carries a code the request layer handles itself, or never comes.
struct HostilePlan {
    int fromLine = 0;    // the rewrites begin when the play reaches this line (0: not by line)
    int fromAnswer = 0;  // or after this many API answers (0: not by answer)
    std::string endKind;  // "undecodable", "layerCode", "silent" or none
    int endAt = 0;        // the k-th API answer from the start of the rewrites ends so
    std::string endPath;  // or the k-th answer of a path that starts with this, when set
    bool endOnward = false;  // every answer of that path from the k-th
    std::string endCode;     // the layer's code of a "layerCode" ending, when it is not the seed's
    bool aimed = false;      // GLIX_HOSTILE_END: that ending alone, no other rewrite

    std::string Describe() const {
        std::string out = fromLine > 0     ? "rewrites from line " + std::to_string(fromLine)
                          : fromAnswer > 0 ? "rewrites after " + std::to_string(fromAnswer) + " answers"
                                           : "rewrites from the start";
        if (!endKind.empty())
            out += ", one answer ends " + endKind + " (" +
                   (endPath.empty() ? "" : endPath + " ") + "answer " + std::to_string(endAt) +
                   (endOnward ? " onward" : "") + ")";
        if (aimed) out += ", no other rewrite";
        return out;
    }
    Json EndControl() const {
        if (endKind.empty()) return Json();
        Json end{{"kind", endKind}, {"at", endAt}};
        if (!endPath.empty()) end["path"] = endPath;
        if (endOnward) end["onward"] = true;
        if (!endCode.empty()) end["code"] = endCode;
        return end;
    }
};

// The plan of a round of a play of `lines` lines. GLIX_HOSTILE_END="KIND:PATH", "KIND:PATH#N" or
// "KIND:PATH#N+" (KIND one of undecodable, layerCode, layerCode400, layerCode406, silent) aims the other
// ending at the first (or N-th,
// or every one from the N-th) answer of a path, with no other rewrite, to try one request's endings alone.
HostilePlan PlanOf(int64_t seed, int lines) {
    std::mt19937_64 pick(static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL);
    HostilePlan plan;
    // half of the rounds begin at a line, a quarter after some answers, a quarter at the start (the boot's
    // log-in among the rewritten)
    const uint64_t start = pick() % 4;
    if (start >= 2) plan.fromLine = 1 + static_cast<int>(pick() % static_cast<uint64_t>(std::max(lines, 1)));
    if (start == 1) plan.fromAnswer = 1 + static_cast<int>(pick() % 60);
    static const char* kKinds[] = {"undecodable", "layerCode", "silent"};
    if (pick() % 2 == 0) {
        plan.endKind = kKinds[pick() % 3];
        plan.endAt = 1 + static_cast<int>(pick() % 24);
    }
    if (const char* aimed = std::getenv("GLIX_HOSTILE_END"); aimed && *aimed) {
        const std::string text = aimed;
        const size_t colon = text.find(':');
        const size_t hash = text.find('#', colon == std::string::npos ? 0 : colon);
        plan = HostilePlan{};
        plan.aimed = true;
        plan.endKind = text.substr(0, colon);
        // "layerCode400", "layerCode406": that code
        if (plan.endKind.rfind("layerCode", 0) == 0 && plan.endKind.size() > 9) {
            plan.endCode = plan.endKind.substr(9);
            plan.endKind = "layerCode";
        }
        plan.endAt = hash == std::string::npos ? 1 : std::atoi(text.c_str() + hash + 1);
        plan.endOnward = hash != std::string::npos && text.back() == '+';
        plan.endPath = colon == std::string::npos || hash == std::string::npos ? text.substr(colon + 1)
                                                                                : text.substr(colon + 1, hash - colon - 1);
        if (colon == std::string::npos) plan.endPath.clear();
        if (std::find(std::begin(kKinds), std::end(kKinds), plan.endKind) == std::end(kKinds) ||
            plan.endPath.empty() || plan.endAt < 1)
            ADD_FAILURE() << "GLIX_HOSTILE_END names no ending of a path: " << aimed;
    }
    return plan;
}

int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
           (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// The balances the client shows and the answer members each is written from.
struct WatchedBalance {
    const char* name;
    std::vector<std::string> keys;
};
const std::vector<WatchedBalance>& WatchedBalances() {
    static const std::vector<WatchedBalance> balances{
        {"gold", {"gold"}},
        {"chips", {"chip", "chipTotal"}},
        {"diamonds", {"diamond", "ticket", "ticketTotal", "playerDiamonds"}},
        {"e-points", {"ePoint"}},
        {"gems", {"gem"}},
        {"premium", {"premiumDays", "premiumEx"}},
        {"fish coins", {"remainFishCoins", "fishCoins"}},
        {"bullets", {"playerBulletCount"}},
    };
    return balances;
}

std::vector<std::string> SplitKeys(const std::string* header) {
    std::vector<std::string> keys;
    if (!header) return keys;
    std::istringstream in(*header);
    for (std::string key; std::getline(in, key, ',');)
        if (!key.empty()) keys.push_back(key);
    return keys;
}

// The "key=value" pairs of "X-Hostile-Held-Values".
std::vector<std::pair<std::string, double>> HeldValues(const std::vector<std::string>& pairs) {
    std::vector<std::pair<std::string, double>> out;
    for (const std::string& pair : pairs) {
        const size_t eq = pair.find('=');
        if (eq == std::string::npos) continue;
        char* end = nullptr;
        const double value = std::strtod(pair.c_str() + eq + 1, &end);
        if (end && *end == '\0') out.emplace_back(pair.substr(0, eq), value);
    }
    return out;
}

// Passes every request of the engine on to its client through a twin of its own, so that the frame in
// which each answer arrives is known, with the balances the stand-in says it left out ("X-Hostile-Left")
// and those it still holds ("X-Hostile-Held").
class ArrivalHttp : public platform::HttpBackend {
  public:
    struct Arrival {
        std::string path;
        std::vector<std::string> left, held;
        std::vector<std::pair<std::string, double>> heldValues;  // "X-Hostile-Held-Values": key and value
    };
    ArrivalHttp() : real_(platform::HttpBackend::Current()) { previous_ = Install(this); }
    ~ArrivalHttp() override {
        Install(previous_);
        for (auto& [request, twin] : twins_) {
            twin->Dispose();
            request->Finish(platform::HttpAnswer{platform::HttpResult::ConnectionError, 0, {}, {}, "test ended"},
                            false);
        }
    }

    void Start(platform::HttpRequest& request) override {
        auto twin = std::make_unique<platform::HttpRequest>(request.method(), request.url());
        for (const auto& [name, value] : request.requestHeaders()) twin->SetRequestHeader(name, value);
        if (!request.uploadData().empty()) twin->SetRawBody(std::vector<uint8_t>(request.uploadData()));
        twin->SetTimeout(request.timeout());
        twin->SetRedirectLimit(request.redirectLimit());
        twin->SetMaxResponseBytes(request.maxResponseBytes());
        platform::HttpRequest* raw = twin.get();
        twin->SetOnDone([this, &request, raw] {
            const std::string& url = raw->url();
            const size_t host = url.find("://");
            const size_t slash = host == std::string::npos ? std::string::npos : url.find('/', host + 3);
            arrived_.push_back({slash == std::string::npos ? "" : url.substr(slash, url.find('?', slash) - slash),
                                SplitKeys(raw->GetResponseHeader("X-Hostile-Left")),
                                SplitKeys(raw->GetResponseHeader("X-Hostile-Held")),
                                HeldValues(SplitKeys(raw->GetResponseHeader("X-Hostile-Held-Values")))});
            platform::HttpAnswer answer{raw->result(), raw->responseCode(), raw->responseHeaders(),
                                        raw->downloadedData(), raw->error()};
            Retire(&request);
            request.Finish(std::move(answer));
        });
        twins_[&request] = std::move(twin);
        raw->Send(*real_);
    }
    void Cancel(platform::HttpRequest& request) override {
        auto at = twins_.find(&request);
        if (at == twins_.end()) return;
        at->second->Dispose();
        Retire(&request);
    }

    // The answers that arrived since the last call.
    std::vector<Arrival> TakeArrivals() {
        done_.clear();
        return std::exchange(arrived_, {});
    }

  private:
    // A twin is destroyed later, not inside its own callback.
    void Retire(platform::HttpRequest* request) {
        auto at = twins_.find(request);
        if (at == twins_.end()) return;
        done_.push_back(std::move(at->second));
        twins_.erase(at);
    }

    platform::HttpBackend* real_ = nullptr;
    platform::HttpBackend* previous_ = nullptr;
    std::map<platform::HttpRequest*, std::unique_ptr<platform::HttpRequest>> twins_;
    std::vector<std::unique_ptr<platform::HttpRequest>> done_;
    std::vector<Arrival> arrived_;
};

std::string Escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            out += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The path of an object from its scene's root, as a play names it.
std::string PathOf(const platform::SceneObject& object) {
    std::string path = object.name();
    for (platform::Transform* at = object.transform()->parent(); at; at = at->parent())
        path = at->sceneObject()->name() + "/" + path;
    return path;
}

// Every object of the loaded scenes that is active in the hierarchy.
template <class Visit>
void EachActiveObject(Visit&& visit) {
    std::vector<platform::Scene*> scenes;
    for (int i = 0; i < platform::SceneManager::sceneCount(); ++i)
        scenes.push_back(platform::SceneManager::GetSceneAt(i));
    if (platform::Scene* s = platform::SceneManager::dontDestroyOnLoadScene()) scenes.push_back(s);
    std::vector<platform::SceneObject*> todo;
    for (platform::Scene* scene : scenes)
        for (platform::SceneObject* root : scene->GetRootGameObjects()) todo.push_back(root);
    while (!todo.empty()) {
        platform::SceneObject* at = todo.back();
        todo.pop_back();
        if (!at || !at->activeInHierarchy()) continue;
        visit(*at);
        platform::Transform* t = at->transform();
        for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i)->sceneObject());
    }
}

// Whether a label of a cover's name shows something else than a wait: a status text of its screen (the gift
// code's "A new code in 00:59"), no cover. A cover that is a label says it loads or waits ("Loading...").
bool IsOtherLabel(const platform::SceneObject& o) {
    const auto* text = o.GetComponent<platform::Text>();
    if (!text || o.GetComponent<platform::Image>()) return false;
    std::string shown = text->text();
    std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) { return std::tolower(c); });
    return !shown.empty() && shown.find("load") == std::string::npos && shown.find("wait") == std::string::npos;
}

// The loading and waiting covers that are up: a request's waiting panel, or a scene change's leave or
// entry screen.
std::vector<std::string> CoversUp() {
    static const std::set<std::string> kCovers{"LoadingWaitPanel", "LoadingWait", "Waiting", "Loading", "Wait"};
    std::vector<std::string> up;
    EachActiveObject([&](platform::SceneObject& o) {
        if (kCovers.count(o.name()) && !IsOtherLabel(o)) up.push_back(PathOf(o));
    });
    for (const char* screen : {scenes::kLoadingPanelNormal, scenes::kLoadingPanelGame})
        if (platform::SceneObject* panel = platform::SceneObject::Find(std::string("LoadingCanvas/") + screen))
            if (panel->activeInHierarchy()) up.push_back(PathOf(*panel));
    return up;
}

// The screen's ways out that a player can see: an alert's or confirmation's button first, then a back,
// lobby or exit button, then a close button, then a win's collect (a double-up game that offers no more
// rounds); of buttons of one path (two alerts of one template, one over the other)
// the one drawn last, over the others.
std::vector<platform::SceneObject*> WaysOut() {
    static const std::vector<std::string> kOrder{"OkButton",    "ConfirmButton", "BackButton", "Back",
                                                 "LobbyButton", "HomeButton",    "ExitButton", "CloseButton",
                                                 "Close",       "CancelButton",  "WinDisplay"};
    std::map<size_t, std::vector<platform::SceneObject*>> found;
    EachActiveObject([&](platform::SceneObject& o) {
        const auto at = std::find(kOrder.begin(), kOrder.end(), o.name());
        if (at == kOrder.end()) return;
        const auto* button = o.GetComponent<platform::Button>();
        if (button && button->isActiveAndEnabled() && button->IsInteractable())
            found[static_cast<size_t>(at - kOrder.begin())].push_back(&o);
    });
    std::vector<platform::SceneObject*> out;
    // the walk visits later siblings first
    for (auto& [order, objects] : found) out.insert(out.end(), objects.begin(), objects.end());
    return out;
}

// The objects shown in the panel that holds the way out `way` (the object its path's first two names
// name): a close that brings up the next view of a queue (a second reminder) changes them, a close that
// does nothing does not.
std::set<std::string> PanelView(const std::string& way) {
    std::set<std::string> shown;
    const size_t first = way.find('/');
    const size_t second = first == std::string::npos ? std::string::npos : way.find('/', first + 1);
    platform::SceneObject* panel = platform::SceneObject::Find(way.substr(0, second));
    std::vector<platform::SceneObject*> todo;
    if (panel && panel->activeInHierarchy()) todo.push_back(panel);
    while (!todo.empty()) {
        platform::SceneObject* at = todo.back();
        todo.pop_back();
        if (!at->activeInHierarchy()) continue;
        shown.insert(PathOf(*at));
        platform::Transform* t = at->transform();
        for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i)->sceneObject());
    }
    return shown;
}

std::vector<std::string> PathsOf(const std::vector<platform::SceneObject*>& objects) {
    std::vector<std::string> paths;
    for (const platform::SceneObject* o : objects) paths.push_back(PathOf(*o));
    return paths;
}

class HostilePlaysTest : public ::testing::TestWithParam<HostileRound> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(DevServer::Get().ok()) << DevServer::Get().error;
        text_ = PlayText(GetParam().file);
        ASSERT_FALSE(text_.empty()) << GetParam().file;
        controls_ = ControlLines(text_);
        // a control of the whole server (no player of its own) would change what other tests see: such a
        // play takes a private stand-in alone, which it resets when it ends; its controls go first, as ./run
        // sends them
        const bool serverWide =
            std::any_of(controls_.begin(), controls_.end(), [](const ControlLine& c) { return !c.forOwnPlayer(); });
        if (serverWide) server_.emplace();
        for (const ControlLine& c : controls_)
            if (!c.forOwnPlayer()) ASSERT_TRUE(Control(c.method, c.path, c.body).is_object()) << c.path;
        // a data folder of the test's own, which a restarted client starts on
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string tag = std::string(info->name()) + "-" + std::to_string(::getpid());
        std::replace(tag.begin(), tag.end(), '/', '_');
        dataPath_ = (std::filesystem::temp_directory_path() / ("glix-hostile-" + tag)).string();
        std::filesystem::remove_all(dataPath_);
        std::filesystem::create_directories(dataPath_);
        StartClient();
        device_ = platform::Device::deviceUniqueIdentifier();
        seed_ = SeedOf(GetParam());
        plan_ = PlanOf(seed_, LineCount(text_));
        // printed before the play, so that a run the sanitizers end (with no tear-down) names its seed too
        std::cout << "[hostile] " << GetParam().file << " seed " << seed_ << " (GLIX_HOSTILE_SEED=" << seed_
                  << " replays it), " << plan_.Describe() << std::endl;
        // the mode is on from the start, so that every answer names the balances it holds; a plan that
        // begins the rewrites at a line holds them back until then
        Json control{{"device", device_}, {"seed", seed_}};
        if (plan_.fromAnswer > 0) control["from"] = plan_.fromAnswer;
        if (plan_.fromLine > 0) control["wait"] = true;
        if (!plan_.endKind.empty()) control["end"] = plan_.EndControl();
        if (plan_.aimed) control["plain"] = true;
        const Json on = Control("POST", "/__control/hostile", control);
        ASSERT_TRUE(on.value("ok", false)) << on.dump();
        if (on.value("every", false)) std::cout << "[hostile] every number of a changed answer at once" << std::endl;
        on_ = plan_.fromLine == 0;
    }

    // Called with the line the play is at: the rewrites of a plan that begins them at a line begin there.
    void AtLine(int line) {
        lineNow_ = line;
        reached_ = std::max(reached_, line);
        if (on_ || plan_.fromLine == 0 || line < plan_.fromLine) return;
        on_ = true;
        const Json begun = Control("POST", "/__control/hostile", Json{{"device", device_}, {"begin", true}});
        EXPECT_TRUE(begun.value("ok", false)) << begun.dump();
    }
    void TearDown() override {
        if (HasFailure()) {
            std::cerr << "[hostile] seed " << seed_ << " (GLIX_HOSTILE_SEED=" << seed_ << " replays it)\n";
            const Json seen = Control("GET", "/__control/hostile?device=" + device_);
            if (seen.contains("ended") && seen["ended"].is_string())
                std::cerr << "[hostile] ended in another way: " << seen["ended"].get<std::string>() << "\n";
            if (seen.contains("rewrites"))
                for (const Json& r : seen["rewrites"]) std::cerr << "[hostile] " << r.get<std::string>() << "\n";
            if (engine_)
                for (const auto& e : engine_->errors()) std::cerr << "[error] " << e << "\n";
        }
        Control("POST", "/__control/hostile", Json{{"device", device_}, {"off", true}});
        http_.reset();
        glix::integration::StopClientEngine(engine_);
        std::error_code ec;
        std::filesystem::remove_all(dataPath_, ec);
        if (server_) Control("POST", "/__control/reset");
        server_.reset();
    }

    // A client on the test's data folder, asking the outside services under the device's hostile path.
    // Like the client ./run starts, it first takes the stand-in's script of the phone's services (the app
    // store's catalogue among them): without it the store knows no product and refuses every purchase.
    void StartClient() {
        http_.reset();
        glix::integration::StopClientEngine(engine_);
        engine_ = glix::integration::StartClientEngine("", dataPath_);
        auto scripted = std::make_shared<std::optional<bool>>();
        platform::services::FetchServiceScript(DevServer::Get().Url(""),
                                               [scripted](bool applied) { *scripted = applied; });
        glix::integration::StepUntil([&] { engine_->Step(); }, [&] { return scripted->has_value(); });
        EXPECT_TRUE(scripted->value_or(false)) << "the stand-in's script of the services was not applied";
        http_ = std::make_unique<ArrivalHttp>();
        const std::string outside = "/outside/hostile/" + Escaped(platform::Device::deviceUniqueIdentifier()) + "/";
        platform::services::OutsideServices::SetGeolocationUrl(DevServer::Get().Url(outside + "geolocation/"));
        platform::services::OutsideServices::SetWorldTimeApiUrl(
            DevServer::Get().Url(outside + "worldtime/api/timezone/"));
        geolocationUrl_ = DevServer::Get().Url(outside + "geolocation/");
    }
    void LoadStart(const std::string& scene) {
        engine_->LoadScene(scene);
        if (scene == "Boot")
            engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver)->countrycodeUrl = geolocationUrl_;
    }

    // One frame of the client, with the watches.
    void Frame() {
        engine_->Step();
        SendOwnControls();
        WatchBalances();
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

    // The balances the client shows now; none for a balance it does not hold at the moment.
    std::vector<std::optional<double>> BalancesNow() const {
        std::vector<std::optional<double>> now(WatchedBalances().size());
        if (PlayerProxy::IsExist()) {
            const PlayerProxy& p = *PlayerProxy::Instance();
            now[0] = p.Gold();
            now[1] = p.Chip();
            now[2] = p.Ticket();
            now[3] = p.EPoint();
            now[4] = p.Gem();
            now[5] = static_cast<double>(p.PremiumExpire());
        }
        if (FishMachineProxy::IsExist()) {
            const FishMachineProxy& fish = *FishMachineProxy::Instance();
            if (const FishMachinePlayerInfo* seat = fish.GetPlayInfoByIndex(fish.OwnerFortIndex())) {
                now[6] = seat->currentScore;
                now[7] = seat->bulletCount;
            }
        }
        return now;
    }

    // A balance that rises (or turns negative) in a frame in which (or in the frame after which) an answer
    // arrived that left it out, while no answer of those frames held it; and a balance that turned into a
    // reader's default that no answer since its last change held.
    void WatchBalances() {
        if (!http_) return;
        std::vector<ArrivalHttp::Arrival> arrivals = http_->TakeArrivals();
        // the line at which the rewrites began (about: the stand-in counts its API answers alone)
        for (const auto& a : arrivals)
            if (a.path.rfind("/outside/", 0) != 0 && ++apiAnswers_ > plan_.fromAnswer && hostileFrom_ == 0 && on_)
                hostileFrom_ = std::max(lineNow_, 1);
        const auto& balances = WatchedBalances();
        // the values the answers held since each balance last changed: a client may show one some time after
        // its answer came (a board's balances once its move has played)
        for (const auto& a : arrivals)
            for (const auto& [key, value] : a.heldValues)
                for (size_t i = 0; i < balances.size(); ++i)
                    if (std::find(balances[i].keys.begin(), balances[i].keys.end(), key) != balances[i].keys.end() &&
                        heldValues_[i].size() < kHeldValuesKept)
                        heldValues_[i].push_back(value);
        std::vector<ArrivalHttp::Arrival> window = lastArrivals_;
        window.insert(window.end(), arrivals.begin(), arrivals.end());
        lastArrivals_ = std::move(arrivals);
        const std::vector<std::optional<double>> now = BalancesNow();
        for (size_t i = 0; i < balances.size(); ++i) {
            const std::optional<double> before = held_[i];
            held_[i] = now[i];
            if (!before || !now[i] || *before == *now[i]) continue;
            const std::vector<double> sinceLastChange = std::exchange(heldValues_[i], {});
            const auto names = [&](const std::vector<std::string>& keys) {
                return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) {
                    return std::find(balances[i].keys.begin(), balances[i].keys.end(), k) != balances[i].keys.end();
                });
            };
            const std::string change = std::string(balances[i].name) + " " + std::to_string(*before) + " -> " +
                                       std::to_string(*now[i]) + " (line " + std::to_string(lineNow_) + ")";
            // an answer of these frames that held it explains the change (a value of 0 the servers sent
            // after a rewritten one among them)
            const bool held = std::any_of(window.begin(), window.end(), [&](const auto& a) { return names(a.held); });
            if (held) continue;
            const bool sent =
                std::find(sinceLastChange.begin(), sinceLastChange.end(), *now[i]) != sinceLastChange.end();
            if (!sent && (*now[i] == -1 || (*now[i] == 0 && *before > 0 && i != 7))) {
                faults_.push_back(change + ": a reader's default");
                continue;
            }
            // a spend the client counts itself when the request it paid for is answered (a spin's bet, a
            // board turn's price) lowers the balance in that frame whatever the answer holds
            if (*now[i] >= 0 && *now[i] < *before) continue;
            for (const auto& a : window)
                if (names(a.left)) {
                    std::string others;
                    for (const auto& b : window)
                        if (&b != &a) others += (others.empty() ? "" : ", ") + b.path;
                    faults_.push_back(change + " in the frame of " + a.path + ", which left it out" +
                                      (others.empty() ? std::string() : " (beside " + others + ")"));
                    break;
                }
        }
    }

    // Steps until `done` holds or `seconds` of game time have passed; false in the second case.
    bool StepFor(double seconds, const std::function<bool()>& done) {
        const double start = platform::Time::realtimeSinceStartup();
        bool reached = false;
        glix::integration::StepUntil([&] { Frame(); },
                                     [&] {
                                         reached = done();
                                         return reached || platform::Time::realtimeSinceStartup() - start >= seconds;
                                     },
                                     std::chrono::seconds(static_cast<int>(seconds) * 3 + 10));
        return reached;
    }

    // After a play stopped short at `where`: the screen still answers the player. Empty when it does,
    // else what is stuck.
    std::string StillAnswers(const std::string& where) {
        StepFor(kStopGraceSeconds, [] { return CoversUp().empty(); });
        if (const auto up = CoversUp(); !up.empty())
            return "a cover is left up " + std::to_string(static_cast<int>(kStopGraceSeconds)) +
                   " s after the play stopped (" + where + "): " + up.front();
        // a way out that leaves the screen as it was (a hint's close button that a reminder opens again) or
        // that takes no tap (a lobby button under a panel) is no fault while another way leads on
        std::set<std::string> tried;
        std::string unchanged;
        for (int tap = 0; tap < kWayOutTaps; ++tap) {
            std::vector<platform::SceneObject*> ways = WaysOut();
            const std::vector<std::string> wayPaths = PathsOf(ways);
            size_t pick = 0;
            while (pick < ways.size() && tried.count(wayPaths[pick])) ++pick;
            if (pick == ways.size()) return unchanged;
            const std::string way = wayPaths[pick];
            tried.insert(way);
            const std::set<std::string> view = PanelView(way);
            if (engine_->Find(way) == ways[pick]) {
                // a finger's tap, refused when something lies over the button
                ScriptPlayer out;
                std::string error;
                if (!out.Load("tap " + way + "\n", error)) return "cannot tap " + way + ": " + error;
                StepFor(5, [&] { return !out.Step(platform::Time::realtimeSinceStartup()); });
                // covered (a lobby button under a panel): no fault while another way leads on
                if (out.failed()) {
                    unchanged = "the way out " + way + " takes no tap (" + where + "): " + out.failure();
                    continue;
                }
            } else if (auto* button = ways[pick]->GetComponent<platform::Button>()) {
                // one of several of that path, the one over the others
                button->onClick().Invoke();
            }
            // it leads on: to another scene, or the button goes, or the screen offers other ways (the
            // confirmation of a leave) or its panel shows another view (the next reminder of a queue under
            // the same close button), with no cover left up
            const std::string scene = ActiveSceneName();
            const bool left = StepFor(kStopGraceSeconds, [&] {
                const bool moved =
                    ActiveSceneName() != scene || PathsOf(WaysOut()) != wayPaths || PanelView(way) != view;
                return moved && CoversUp().empty();
            });
            if (left) {
                // another screen: its ways are new ones, though a path be the same (the next alert of a queue)
                tried.clear();
                unchanged.clear();
                continue;
            }
            if (const auto up = CoversUp(); !up.empty())
                return "the way out " + way + " was tapped (" + where + "), but a cover is left up: " + up.front();
            unchanged = "the way out " + way + " was tapped (" + where + "), but the screen did not change";
        }
        return unchanged;
    }

    static std::string ActiveSceneName() {
        platform::Scene* active = platform::SceneManager::GetActiveScene();
        return active ? active->name() : std::string();
    }

    std::string text_;
    std::vector<ControlLine> controls_;
    std::optional<glix::integration::OwnServer> server_;
    std::unique_ptr<platform::testing::TestEngine> engine_;
    std::unique_ptr<ArrivalHttp> http_;
    std::string dataPath_, geolocationUrl_;
    std::string device_;
    int64_t seed_ = 0;
    HostilePlan plan_;
    bool on_ = false;
    bool ownSent_ = false;
    int lineNow_ = 0;
    int reached_ = 0;      // the furthest line the play reached
    int hostileFrom_ = 0;  // the line at which the rewrites began, 0 before
    int apiAnswers_ = 0;
    std::optional<double> held_[8];
    std::vector<double> heldValues_[8];
    static constexpr size_t kHeldValuesKept = 256;
    std::vector<ArrivalHttp::Arrival> lastArrivals_;
    std::vector<std::string> faults_;
};

TEST_P(HostilePlaysTest, EndsWithinItsBoundAnswersThePlayerAndKeepsTheBalancesAnAnswerLeftOut) {
    SCOPED_TRACE("seed " + std::to_string(seed_));
    const std::string capped = WithCappedWaits(text_);
    auto play = std::make_unique<ScriptPlayer>();
    std::string error;
    ASSERT_TRUE(play->Load(capped, error)) << error;
    LoadStart(StartSceneOf(text_));
    const auto deadline = std::chrono::steady_clock::now() + kPlayBound;
    bool ended = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(deadline - std::chrono::steady_clock::now());
        ended = glix::integration::StepUntil(
            [&] {
                AtLine(play->lineNumber());
                Frame();
            },
            [&] { return !play->Step(platform::Time::realtimeSinceStartup()); },
            std::max(left, std::chrono::seconds(1)));
        if (!ended || !play->restartAsked()) break;
        // the client closes and starts again on its data folder; the script goes on after the line
        const int from = play->restartLine();
        std::cout << "[hostile] restart at line " << from << std::endl;
        for (auto& h : held_) h.reset();
        for (auto& v : heldValues_) v.clear();
        lastArrivals_.clear();
        StartClient();
        play = std::make_unique<ScriptPlayer>();
        ASSERT_TRUE(play->Load(capped, error)) << error;
        play->ResumeAfter(from);
        LoadStart("Boot");
    }
    EXPECT_TRUE(ended) << "the play did not end within " << kPlayBound.count() << " s";
    const int lines = LineCount(text_);
    const int reached = ended && !play->failed() ? lines : reached_;
    std::cout << "[hostile] " << GetParam().file << " reached line " << reached << " of " << lines << " ("
              << (lines > 0 ? 100 * reached / lines : 0) << " %), rewritten from line " << hostileFrom_ << ", "
              << plan_.Describe() << std::endl;
    // a line that no longer holds under hostile answers may stop the play: that is no fault of its own,
    // but the screen it stopped at must still answer the player
    if (ended && play->failed()) {
        std::cout << "[hostile] " << GetParam().file << " stopped: " << play->failure() << "\n";
        const std::string stuck = StillAnswers(play->failure());
        EXPECT_TRUE(stuck.empty()) << stuck;
    }
    EXPECT_TRUE(faults_.empty()) << ::testing::PrintToString(faults_);
    // the mode reached the test's player once it had logged in: some answer was rewritten
    const Json seen = Control("GET", "/__control/hostile?device=" + device_);
    if (seen.contains("ended") && seen["ended"].is_string())
        std::cout << "[hostile] ended in another way: " << seen["ended"].get<std::string>() << std::endl;
    // (a round whose rewrites begin late may end before they do; an answer ended in another way is a change
    // too, and may end the play before any other)
    if (ownSent_ && on_ && plan_.fromAnswer == 0 && plan_.fromLine <= 1 && !plan_.aimed)
        EXPECT_TRUE(!seen.value("rewrites", Json::array()).empty() || seen.value("ended", Json()).is_string()) << seen.dump();
}

INSTANTIATE_TEST_SUITE_P(Plays, HostilePlaysTest, ::testing::ValuesIn(Rounds()), TestNameOf);

}  // namespace
