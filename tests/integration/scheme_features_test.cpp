// The sample machine's scheme features against the stand-in: a guest enters 9001 by its lobby tile and
// spins answers queued through "/__control/game/sample_scheme": wild reels that land under their effects,
// random and expanding wilds, symbol changes whose new ranks reach the pay, a row change, an expanding
// symbol's pay, a full reel, and N-of-a-kind wins whose card shows their score; the client's credit stays
// the server's.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DevServer.h"
#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/ReelFullPlayer.h"
#include "slot/flow/features/SymbolChangePlayers.h"
#include "slot/flow/features/SymbolExpandPlayers.h"
#include "slot/flow/features/WildCellPlayers.h"
#include "slot/flow/features/WildReelPlayers.h"
#include "slot/flow/spin/ReelListenPlayer.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/hud/ButtonSwitcher.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "slot/present/pay/PayTableProducer.h"

namespace {

using glix::integration::Control;
using platform::Json;
using SlotModule::SlotModule_SymbolRank;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

class SchemeFeaturesTest : public glix::integration::LobbyClientTest {
  protected:
    // What the scene's scheme players raise, once they are there; cleared at each spin's start.
    void EveryFrame() override {
        auto* wildReels =
            engine_->FindComponent<SlotModule::GiveWildReelPlayer_V2>("SlotFlow/SpinPlayer/GiveWildReelPlayer_V2");
        if (!wildReels || wildReels == watched_.get()) return Watch();
        watched_ = wildReels;
        auto note = [this](const std::string& what) { log_.push_back(what); };
        auto* spin = engine_->FindComponent<SpinPlayer>("SlotFlow/SpinPlayer");
        spin->_OnStart.AddListener(spin, [this](const Response&) {
            log_.clear();
            stoppedUnderEffect_.clear();
            windowAtPay_.clear();
            shownAtChange_.clear();
        });
        wildReels->_StopReelSpin.AddListener(wildReels, [this, note](int32_t reel) {
            note("wild reel " + std::to_string(reel));
            // the reel stops while its effect is still on the screen
            if (EffectsShown("WildReel(Clone)") > 0) stoppedUnderEffect_.push_back(reel);
        });
        auto* listen = engine_->FindComponent<ReelListenWildPlayer>("SlotFlow/SpinPlayer");
        listen->_OnStart.AddListener(listen, [note](const Response&) { note("listen wild"); });
        auto player = [this](const char* name) { return engine_->Find(std::string("SchemeFeatures/") + name); };
        auto* entrance = player("SchemeEntrancePlayer")->GetComponent<SlotModule::SchemeEntrancePlayer>();
        entrance->OnPlay.AddListener(entrance, [note](const Response&) { note("entrance"); });
        auto* wild = player("GiveWildPlayer")->GetComponent<SlotModule::GiveWildPlayer>();
        wild->_OnStop.AddListener(wild, [note](const Response&) { note("random wilds"); });
        auto* expand = player("WildExpandPlayer")->GetComponent<SlotModule::WildExpandPlayer>();
        expand->_OnExpand.AddListener(expand, [note](const Response&) { note("wild expand"); });
        auto* change = player("GiveSymbolChangePlayer")->GetComponent<SlotModule::GiveSymbolChangePlayer>();
        change->_OnStart.AddListener(change, [this](const Response&) {
            for (auto* s : SlotsMachine::Instance()->SlotModule_GetWindowSymbols()) shownAtChange_.push_back(s->Rank());
        });
        change->_OnEffectIndex.AddListener(change, [note](int32_t c) { note("change " + std::to_string(c)); });
        auto* row = player("SymbolRowPlayer")->GetComponent<SlotModule::SymbolRowPlayer>();
        row->_OnRowIndex.AddListener(row, [note](int32_t c) { note("row column " + std::to_string(c)); });
        auto* symbolPay = player("SymbolPayResultPlayer")->GetComponent<SlotModule::SymbolPayResultPlayer>();
        symbolPay->_OnWinPrize.AddListener(
            symbolPay, [note](double w) { note("symbol pay " + std::to_string(static_cast<long long>(w))); });
        // a pass of a spin that carries the expanding symbol's flag
        symbolPay->_OnPass.AddListener(symbolPay, [note](const Response& r) {
            if (SlotModule::SchemeSteps::AnyCell(*r, SlotModule::Scheme::Symbol_Expand)) note("symbol pay passes");
        });
        auto* full = player("ReelFullPlayer")->GetComponent<SlotModule::ReelFullPlayer>();
        full->_OnAudio.AddListener(full, [note] { note("full reels"); });
        auto* kinds = player("AllKindTypeSwitcher")->GetComponent<SlotModule::AllKindTypeSwitcher>();
        kinds->_OnAllOfKind.AddListener(kinds, [note](const Response&) { note("all of a kind"); });
        kinds->_OnMixedOfKind.AddListener(kinds, [note](const Response&) { note("mixed of a kind"); });
        auto* kind = player("KindOfKindPayResultPlayer")->GetComponent<SlotModule::KindOfKindPayResultPlayer>();
        kind->_OnPlayerPrize.AddListener(
            kind, [note](double w) { note("kind prize " + std::to_string(static_cast<long long>(w))); });
        // the window the pay table reads
        auto* pay = engine_->FindComponent<PayTableProducer>("PayTableProducer");
        for (auto* event : {&pay->_SlotModule_OnResponse, &pay->_SlotModule_OnPass})
            event->AddListener(pay, [this](const Response& r) {
                windowAtPay_.clear();
                for (const auto& cell : r->WindowSymbolAndAttachementRanks) windowAtPay_.push_back(cell.Rank);
            });
    }
    // The card's texts while it shows.
    void Watch() {
        if (auto* score = engine_->FindComponent<platform::Text>("Canvas/KindOfKindEffect(Clone)/Card/Score"))
            if (!score->text().empty()) cardScore_ = score->text();
        if (auto* title = engine_->FindComponent<platform::Text>("Canvas/KindOfKindEffect(Clone)/Card/Title"))
            if (!title->text().empty()) cardTitle_ = title->text();
        for (int r = 0; r < 5; ++r)
            if (platform::SceneObject* o = engine_->Find("Canvas/ReelFulls/ReelFull" + std::to_string(r));
                o && o->activeSelf())
                fullShown_.insert(r);
    }
    int EffectsShown(const std::string& name) const {
        platform::SceneObject* root = engine_->Find("Canvas/SchemeEffects");
        if (!root) return 0;
        int n = 0;
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            platform::SceneObject* o = root->transform()->GetChild(i)->sceneObject();
            if (o->activeSelf() && o->name() == name) ++n;
        }
        return n;
    }
    bool Logged(const std::string& what) const { return std::find(log_.begin(), log_.end(), what) != log_.end(); }
    static SlotModule_SymbolRank Shown(int cell) {
        return SlotsMachine::Instance()->SlotModule_GetWindowSymbols().at(static_cast<size_t>(cell))->Rank();
    }
    double ServerCreditOf() const {
        const Json balance = Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }
    // One spin and its whole presentation: the chain's end, the score's count and the button's return.
    void Spin() {
        ASSERT_TRUE(Tap("Canvas/SpinButton"));
        engine_->Step();
        ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }))
            << ::testing::PrintToString(log_) << engine_->DumpTree();
        auto* button = engine_->FindComponent<ButtonSwitcher>("Canvas/SpinButton");
        ASSERT_TRUE(button);
        ASSERT_TRUE(StepUntil([&] { return button->State() == ButtonSwitcher::kSpin; }));
    }
    void Queue(const Json& answer) {
        const Json set = Control("POST", "/__control/game/sample_scheme", Json{{"uid", uid_}, {"answers", {answer}}});
        ASSERT_TRUE(set.value("ok", false)) << set.dump();
    }

    platform::Ref<SlotModule::GiveWildReelPlayer_V2> watched_;
    std::vector<std::string> log_;
    std::vector<int32_t> stoppedUnderEffect_;
    std::vector<SlotModule_SymbolRank> windowAtPay_;
    std::vector<SlotModule_SymbolRank> shownAtChange_;
    std::string cardScore_, cardTitle_;
    std::set<int> fullShown_;
};

TEST_F(SchemeFeaturesTest, EachFlagQueuedThroughTheSampleChainShowsAndReachesThePay) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));

    // wild reels 1 and 3: both columns' reels stop under their effects and land wild; two wild columns
    // speed the reels up
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"wildReels", {1, 3}}}));
    ASSERT_NO_FATAL_FAILURE(Spin());
    EXPECT_TRUE(Logged("listen wild"));
    EXPECT_TRUE(Logged("wild reel 1") && Logged("wild reel 3")) << ::testing::PrintToString(log_);
    EXPECT_EQ(stoppedUnderEffect_, (std::vector<int32_t>{1, 3}));
    for (int cell : {3, 4, 5, 9, 10, 11}) EXPECT_EQ(Shown(cell), SlotModule_SymbolRank::WildAll) << cell;

    // random wilds on row-major cells 0 and 7, an expanding wild on cell 12
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"wildCells", {0, 7}}, {"expandCells", {12}}}));
    ASSERT_NO_FATAL_FAILURE(Spin());
    EXPECT_TRUE(Logged("random wilds") && Logged("wild expand")) << ::testing::PrintToString(log_);
    EXPECT_EQ(Shown(0), SlotModule_SymbolRank::WildAll);  // row 0, column 0
    EXPECT_EQ(Shown(7), SlotModule_SymbolRank::WildAll);  // row 1, column 2: reel-major 2 × 3 + 1

    // two changes: row-major 0 to the wild, 6 (row 1, column 1: reel-major 4) to Queen; the reels landed on
    // the drawn symbols, the record's window at the pay holds the new ones, and so does the screen
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"changes", {{{"pos", 0}, {"symbol", 10}}, {{"pos", 6}, {"symbol", 8}}}}}));
    ASSERT_NO_FATAL_FAILURE(Spin());
    EXPECT_TRUE(Logged("change 0") && Logged("change 4")) << ::testing::PrintToString(log_);
    ASSERT_EQ(windowAtPay_.size(), 15u);
    EXPECT_EQ(windowAtPay_[0], SlotModule_SymbolRank::WildAll);
    EXPECT_EQ(windowAtPay_[4], SlotModule_SymbolRank::Queen);
    EXPECT_EQ(Shown(0), SlotModule_SymbolRank::WildAll);
    EXPECT_EQ(Shown(4), SlotModule_SymbolRank::Queen);
    // before the change the reels showed the drawn window (the reel record's "symbol")
    const Json played = Control("GET", "/__control/game/sample_scheme?uid=" + uid_, Json())["played"];
    ASSERT_FALSE(played.empty());
    ASSERT_EQ(shownAtChange_.size(), 15u);
    const Json landed =
        Control("GET", "/__control/game?uid=" + uid_, Json())["lastSpin"]["symbolRecord"]["mg"]["symbol"];
    ASSERT_EQ(landed.size(), 15u);
    EXPECT_EQ(shownAtChange_[0], ReelTool::TransFormToSymbolRank(landed[0].get<int32_t>()));
    EXPECT_EQ(shownAtChange_[4], ReelTool::TransFormToSymbolRank(landed[6].get<int32_t>()));

    // a row change on row-major 2 (column 2): its column is named
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"rowChanges", {{{"pos", 2}, {"symbol", 9}}}}}));
    ASSERT_NO_FATAL_FAILURE(Spin());
    EXPECT_TRUE(Logged("row column 2")) << ::testing::PrintToString(log_);
    EXPECT_EQ(Shown(6), SlotModule_SymbolRank::King);

    // an expanding Seven on three cells pays 1234; the credit stays the server's
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"expand", {{"symbol", 6}, {"cells", {0, 5, 10}}, {"win", 1234}}}}));
    ASSERT_NO_FATAL_FAILURE(Spin());
    EXPECT_TRUE(Logged("symbol pay 1234")) << ::testing::PrintToString(log_);
    EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->PlayerScoreCredit(), ServerCreditOf());

    // an "sp" without "win": the pay player passes and the chain still ends
    ASSERT_NO_FATAL_FAILURE(
        Queue(Json{{"expand", {{"symbol", 6}, {"cells", {0, 5}}, {"win", 0}, {"sp", {{"obj", "6"}}}}}}));
    ASSERT_NO_FATAL_FAILURE(Spin());
    EXPECT_TRUE(Logged("symbol pay passes")) << ::testing::PrintToString(log_);

    // a full reel 0: its overlay shows and its hit plays
    fullShown_.clear();
    ASSERT_NO_FATAL_FAILURE(Queue(Json{{"fullReels", {0}}}));
    ASSERT_NO_FATAL_FAILURE(Spin());
    EXPECT_TRUE(Logged("full reels")) << ::testing::PrintToString(log_);
    EXPECT_TRUE(fullShown_.count(0));
}

// N-of-a-kind wins, the normal kind 1 (with the all-same entrance) and the mixed kind 2, each a prize
// above 32 bits: the card names the kind and shows the score, and the credit is the server's.
TEST_F(SchemeFeaturesTest, AnNOfAKindWinShowsItsCardWithItsScore) {
    struct Case {
        int type;
        bool allSame;
        const char* route;
        const char* title;
    };
    const Case cases[] = {{1, true, "all of a kind", "5 OF A KIND"}, {2, false, "mixed of a kind", "MIXED OF A KIND"}};
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        cardScore_.clear();
        cardTitle_.clear();
        ASSERT_NO_FATAL_FAILURE(
            Queue(Json{{"allPlate", {{"type", c.type}, {"win", 3000000000LL}}}, {"allSame", c.allSame}}));
        ASSERT_NO_FATAL_FAILURE(Spin());
        EXPECT_TRUE(Logged(c.route)) << ::testing::PrintToString(log_);
        EXPECT_EQ(Logged("entrance"), c.allSame);
        EXPECT_EQ(cardTitle_, c.title);
        // the prize holds the kind's win and the lines folded into it
        ASSERT_FALSE(cardScore_.empty());
        EXPECT_EQ(cardScore_.rfind("3,000,", 0), 0u) << cardScore_;
        EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->PlayerScoreCredit(), ServerCreditOf());
    }
}

// The play of the scheme features, from the lobby on, its answers queued for the test's own guest.
TEST_F(SchemeFeaturesTest, ThePlayOfTheSchemeFeaturesRuns) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    std::ifstream file(std::string(glix::integration::DevServer::SourceDir()) + "/scripts/plays/scheme-features.play");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string control = "#control POST /__control/game/sample_scheme ";
    const size_t at = text.find(control);
    ASSERT_NE(at, std::string::npos);
    Json body = Json::parse(text.substr(at + control.size(), text.find('\n', at) - at - control.size()));
    body["uid"] = uid_;
    ASSERT_TRUE(Control("POST", "/__control/game/sample_scheme", body).value("ok", false));
    const size_t from = text.find("wait object LobbyCanvas");
    ASSERT_NE(from, std::string::npos);
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(text.substr(from), error)) << error;
    ASSERT_TRUE(
        StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(200)));
    EXPECT_FALSE(play.failed()) << play.failure();
    EXPECT_EQ(Control("GET", "/__control/game/sample_scheme?uid=" + uid_, Json())["queued"], 0);
}

}  // namespace
