// A lobby client test of the classic titles: the player's credit on the stand-in, the balance the title
// shows, and a play script played on from one of its lines (the test's guest is in the lobby already).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "DevServer.h"
#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace glix::integration {

class ClassicTitleClientTest : public LobbyClientTest {
  protected:
    double ServerCredit() const {
        const platform::Json balance = Control("GET", "/__control/game?uid=" + uid_, platform::Json())["balance"];
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }
    double ShownBalance() const {
        auto* text = engine_->FindComponent<platform::Text>("Canvas/BalanceText");
        if (!text) return -1;
        std::string digits;
        for (char c : text->text())
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? -1 : std::stod(digits);
    }
    // Plays scripts/plays/`name` from its line `from` to its end.
    void PlayFrom(const std::string& name, const std::string& from) {
        std::ifstream file(std::string(DevServer::SourceDir()) + "/scripts/plays/" + name);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << name;
        ASSERT_NO_FATAL_FAILURE(PlayLines(text.substr(at)));
    }
    // Plays the script lines `text`.
    void PlayLines(const std::string& text) {
        ScriptPlayer play;
        std::string error;
        ASSERT_TRUE(play.Load(text, error)) << error;
        ASSERT_TRUE(
            StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(240)));
        EXPECT_FALSE(play.failed()) << play.failure();
    }
    // A free-game scene's window while its reels stand: the frames looked at, and those in which no cell
    // drew a symbol (a window left blank).
    struct FreeGameCells {
        int frames = 0;
        int blank = 0;
    };
    std::map<std::string, FreeGameCells> freeGameCells_;
    // Called from EveryFrame: looks at the window of a "<title>_FreeGame" scene whose reels stand.
    void WatchFreeGameCells() {
        const std::string scene = ActiveScene();
        if (scene.size() < 9 || scene.compare(scene.size() - 9, 9, "_FreeGame") != 0 || !SlotsMachine::IsExist())
            return;
        const SlotsMachine& machine = *SlotsMachine::Instance();
        for (const auto& reel : machine.SlotModule_Reels)
            if (reel && reel->IsSpin()) return;
        const auto window = machine.SlotModule_GetWindowSymbols();
        int drawn = 0;
        for (auto* view : window) {
            auto* image = view ? view->GetComponent<platform::Image>() : nullptr;
            if (image && image->enabled() && image->sprite()) ++drawn;
        }
        FreeGameCells& cells = freeGameCells_[scene];
        ++cells.frames;
        if (drawn == 0) ++cells.blank;
    }
};

}  // namespace glix::integration
