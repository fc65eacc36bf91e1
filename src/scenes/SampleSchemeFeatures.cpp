/*
 * Adds the scheme features (wilds, changed and expanded symbols, full reels, N-of-a-kind) to a
 * slot title's spin as a chain of players, where one player's stop or pass event starts the next.
 * JoinSampleSchemeFeatures only stores two callbacks in the scene setup; when they run, they
 * create the players and connect them, first from the spin to the pay table, then from the pay
 * table to the line results. BuildSampleSchemeFeatures comes after both and gives the players
 * their effect templates, parents, sounds and overlays. All three stages share one
 * SampleSchemePlayers. At the spin's start the record and the reels are also prepared, so that the
 * later players have something to turn into the server's symbols.
 */
#include "scenes/SampleSchemeFeatures.h"

#include <optional>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleBonusScenes.h"
#include "scenes/SampleFeatureScenes.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/ReelFullPlayer.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/features/SymbolChangePlayers.h"
#include "slot/flow/features/SymbolExpandPlayers.h"
#include "slot/flow/features/WildCellPlayers.h"
#include "slot/flow/features/WildReelPlayers.h"
#include "slot/flow/machines/WindowSymbolResult.h"
#include "slot/flow/spin/ReelListenPlayer.h"
#include "slot/flow/spin/ReelStopEventManager.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/KindOfKindEffect.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/win/WinPlayer.h"

namespace scenes {

using platform::SceneObject;
using SlotModule::Scheme;
using SlotModule::SlotModule_SymbolRank;
using SchemeResponse = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// The players of one scene, filled in by the two join steps and read by the build step. The
// pointers are plain ones to components that live on scene objects, so this struct neither keeps
// them alive nor deletes them. A pointer stays null until its join step has run, and those
// belonging to the wilds that were not chosen stay null for good.
struct SampleSchemePlayers {
    SceneObject* root = nullptr;  // "SchemeFeatures"
    SpinPlayer* spin = nullptr;
    // Null when the spin player's parent has no "WindowSymbolResult" child; the chain then runs
    // without redrawing the window.
    WindowSymbolResult* window = nullptr;
    ReelListenWildPlayer* listenWild = nullptr;
    // Decides which players SampleSchemeJoinSpin creates, so it has to be set before that callback
    // runs.
    SampleWilds wilds = SampleWilds::First;
    // Exactly one of wildReels and plainWildReels is set by the join. The same choice separates
    // wild from the trio wildCells, wildRows and ribbons, which is why later code tests these
    // pointers instead of the enum.
    SlotModule::GiveWildReelPlayer_V2* wildReels = nullptr;
    SlotModule::GiveWildReelPlayer* plainWildReels = nullptr;  // the second wilds' reels
    SlotModule::SchemeEntrancePlayer* entrance = nullptr;
    SlotModule::GiveWildPlayer* wild = nullptr;
    // the second wilds: the random wilds on a cell layout of their own, regrouped by row, then ribbons
    SlotModule::GiveWildPlayer_V2* wildCells = nullptr;
    SlotModule::ReSetSiblingIndexPlayer* wildRows = nullptr;
    SlotModule::AddRibbonsWildEffect* ribbons = nullptr;
    SlotModule::GiveWildController* banner = nullptr;
    SlotModule::WildExpandPlayer* wildExpand = nullptr;
    SlotModule::GiveSymbolChangePlayer* change = nullptr;
    SlotModule::SymbolPositionEffectPlayer* changeFlash = nullptr;
    SlotModule::SymbolRowPlayer* row = nullptr;
    SlotModule::SymbolExpandPlayer* expand = nullptr;
    SlotModule::ReelFullPlayer* reelFull = nullptr;
    SlotModule::SymbolPayResultPlayer* symbolPay = nullptr;
    SlotModule::SymbolWinPlayer* symbolWin = nullptr;
    SlotModule::AllKindTypeSwitcher* kinds = nullptr;
    SlotModule::KindOfKindHitPlayer* kindHit = nullptr;
    SlotModule::KindOfKindPayResultPlayer* kindPay = nullptr;
    SlotModule::KindOfKindEffectControl* card = nullptr;
};

namespace {

constexpr const char* kSampleSchemeCard = "KindOfKindEffect";
constexpr const char* kSampleSchemeWildColumn = "WildColumn";  // the second wilds' reel effect
constexpr int32_t kSampleSchemeMixedKind = 2;
// The sample's symbols, whose changes the change player knows.
constexpr SlotModule_SymbolRank kSampleSchemeRanks[] = {
    SlotModule_SymbolRank::Two,     SlotModule_SymbolRank::Three,   SlotModule_SymbolRank::Four,
    SlotModule_SymbolRank::Five,    SlotModule_SymbolRank::Six,     SlotModule_SymbolRank::Seven,
    SlotModule_SymbolRank::Jack,    SlotModule_SymbolRank::Queen,   SlotModule_SymbolRank::King,
    SlotModule_SymbolRank::WildAll, SlotModule_SymbolRank::ScatterA};

// Gives each player a child object of its own, so that a companion component can be added beside
// it, as is done for wildRows and changeFlash.
template <class T>
T* SampleSchemePlayer(SceneObject& root, const char* name) {
    return root.CreateChild(name)->AddComponent<T>();
}

// Returns null when there is no machine or the column lies past its reels. A negative index cast
// to size_t by a caller becomes a huge number and ends in the same null.
SlotModule_Reel* SampleSchemeReel(size_t column) {
    if (!SlotsMachine::IsExist()) return nullptr;
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    return column < reels.size() ? reels[column].get() : nullptr;
}

// At the spin's start: the wild columns' reels wait for their effect, the others stop by themselves.
void SampleSchemeHoldWildReels(const SlotModule::SlotModule_SlotsResponse& response) {
    // The scheme's cells are counted column by column, so column c begins at c * rows: with 3
    // rows, column 2 covers cells 6, 7 and 8. A column is held only if each of its cells carries
    // Wild_Row; a single cell without it leaves the reel to stop by itself.
    const int32_t rows = SlotModule::SchemeSteps::Rows();
    const auto* scheme = SlotModule::SchemeSteps::EntryScheme(response);
    for (int32_t c = 0; c < SlotModule::SchemeSteps::Columns(); ++c) {
        SlotModule_Reel* reel = SampleSchemeReel(static_cast<size_t>(c));
        if (!reel) continue;
        // Starting from rows > 0 rather than true keeps a window without rows from counting as
        // wild, since the loop below would then test nothing.
        bool wild = rows > 0;
        for (int32_t r = 0; r < rows; ++r)
            wild =
                wild && SlotModule::SchemeSteps::CellHas(scheme, static_cast<size_t>(c * rows + r), Scheme::Wild_Row);
        // Both cases are written on each spin, so a reel held last time does not stay held.
        // NormalStop is also the mark by which SampleSchemeLandHeldReel recognises a held reel.
        reel->StopType(wild ? ReelStopType::NormalStop : ReelStopType::CheckStopPos);
    }
}

// A held reel's loop is over: it lands on its column of the record's window (a reel that stops by itself
// lands where its strip stops, which is the drawn window).
void SampleSchemeLandHeldReel(SlotModule_Reel& reel) {
    // This runs at the loop end of each reel, so reels that stop by themselves have to be turned
    // away here.
    if (reel.StopType() != ReelStopType::NormalStop || !GameProxy::IsExist()) return;
    const auto& response = GameProxy::Instance()->SlotModule_Response();
    const int32_t rows = SlotModule::SchemeSteps::Rows();
    if (!response || rows <= 0) return;
    const auto& window = response->WindowSymbolAndAttachementRanks;
    // the reel's column of the window; a reel past the window lands where its strip stops
    if (reel._OrderIndex < 0) return;
    // The range is worked out in 64 bits through helpers that return an optional, and an empty
    // result ends the function below. For reel 4 with 3 rows it is 12 up to, but not including,
    // 15, so the window needs at least 15 entries.
    const std::optional<int64_t> first = AnswerValue::Product<int64_t>(reel._OrderIndex, rows);
    const std::optional<int64_t> end = first ? AnswerValue::Sum<int64_t>(*first, rows) : std::nullopt;
    if (!end || *end > static_cast<int64_t>(window.size())) return;
    // The iterators are valid only because the negative index and the end of the range were tested
    // above; keep those tests ahead of this line.
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> column(window.begin() + *first, window.begin() + *end);
    reel.FinalSymbols(column);
}

// At the spin's start: the cells that change land on the reel data's own window, in the reels and in the
// record, so that the change players turn them into the server's symbols.
void SampleSchemeLandUnchanged(SlotModule::SlotModule_SlotsResponse& response) {
    // Works on the response itself, not on a copy: the changed cells' ranks are overwritten in the
    // record and in the reels' final symbols together. If only one of the two were written, a
    // redraw from the record would show something other than what the reels landed on.
    if (!RandEngineProxy::IsExist()) return;
    const auto& landed = RandEngineProxy::Instance()->_MainGameResult.symbol;
    const int32_t rows = SlotModule::SchemeSteps::Rows();
    if (!landed || rows <= 0) return;
    // Cells of both schemes are gathered in one list. A cell flagged for both appears twice, which
    // does no harm: the second pass reads the same landed symbol and writes the same rank again.
    std::vector<int32_t> cells = SlotModule::SchemeSteps::FlaggedCells(response, Scheme::Symbol_Change);
    for (int32_t c : SlotModule::SchemeSteps::FlaggedCells(response, Scheme::Symbol_Row)) cells.push_back(c);
    for (int32_t c : cells) {
        // The record and the drawn window number their cells differently. In the record c runs
        // down the columns, as c / rows and c % rows below show: with 3 rows, cell 7 is column 2,
        // row 1. The drawn window needs the converted index, so the two must not be swapped.
        const int32_t rowMajor = ReelTool::AntiTransportation(c);
        if (rowMajor < 0 || static_cast<size_t>(rowMajor) >= landed->size()) continue;
        // The cast makes a negative c fail this test too, so the division and remainder below work
        // on a valid cell.
        if (static_cast<size_t>(c) >= response.WindowSymbolAndAttachementRanks.size()) continue;
        const SlotModule_SymbolRank rank = ReelTool::TransFormToSymbolRank((*landed)[static_cast<size_t>(rowMajor)]);
        // Only the rank is replaced; the rest of the cell's entry in the record stays as it was.
        response.WindowSymbolAndAttachementRanks[static_cast<size_t>(c)].Rank = rank;
        SlotModule_Reel* reel = SampleSchemeReel(static_cast<size_t>(c / rows));
        if (!reel) continue;
        // This is a copy of the reel's final symbols. Changing an entry has no effect on the reel
        // until the whole list is handed back at the end of the loop.
        auto finals = reel->FinalSymbols();
        const size_t row = static_cast<size_t>(c % rows);
        if (row >= finals.size()) continue;
        finals[row].Rank = rank;
        reel->FinalSymbols(finals);
    }
}

// Creates the players that work during the spin and between the reels' stop and the pay table,
// then connects them. The order is entrance, wilds, expanding wilds, symbol change, symbol row,
// symbol expand, pay table. Each player has two ways out, stop and pass, and both must lead on; an
// unconnected one would end the round there.
void SampleSchemeJoinSpin(SampleSchemePlayers& p, SpinPlayer& spin, PayTableProducer& producer) {
    p.spin = &spin;
    // The window is looked up beside the spin player, among the children of its parent.
    if (platform::Transform* flow = spin.transform()->parent())
        if (platform::Transform* w = flow->Find("WindowSymbolResult"))
            p.window = w->sceneObject()->GetComponent<WindowSymbolResult>();
    SceneObject* root = SceneObject::Create("SchemeFeatures");
    p.root = root;

    // ---- during the spin ----
    p.listenWild = spin.sceneObject()->AddComponent<ReelListenWildPlayer>();
    p.listenWild->_SpinPlayer = &spin;
    p.listenWild->_wildReelCount = 2;
    p.listenWild->_reelMulti = 1.5f;
    p.listenWild->_ListenDuration = 0.3f;
    // The spin's wait and its release belong together: the wild listener starts on the loop event,
    // and its stop calls StopLoopBeforeSpecailEffectStop on the spin. The special effect below is
    // paired in the same way with StopSpecailEffectStop.
    spin.WaitLoopBeforeSpecialEffect = true;
    spin._OnPlayLoopBeforeSpecialEffect.AddPersistentListener(p.listenWild, &ReelListenWildPlayer::Play);
    p.listenWild->_OnStop.AddPersistentListener(
        &spin, [](SpinPlayer& s, const SchemeResponse&) { s.StopLoopBeforeSpecailEffectStop(); });
    spin.WaitSpecialEffect = true;
    // Bound to both the stop and the pass of the wild reels' player, so a spin without wild
    // columns releases the reels as well.
    auto reelsEnd = [](SpinPlayer& s, const SchemeResponse&) { s.StopSpecailEffectStop(); };
    if (p.wilds == SampleWilds::First) {
        p.wildReels =
            SampleSchemePlayer<SlotModule::GiveWildReelPlayer_V2>(*spin.sceneObject(), "GiveWildReelPlayer_V2");
        spin._OnPlaySpecialEffect.AddPersistentListener(p.wildReels, &SlotModule::GiveWildReelPlayer_V2::Play);
        for (auto* end : {&p.wildReels->_OnStop, &p.wildReels->_OnPass}) end->AddPersistentListener(&spin, reelsEnd);
    } else {
        p.plainWildReels =
            SampleSchemePlayer<SlotModule::GiveWildReelPlayer>(*spin.sceneObject(), "GiveWildReelPlayer");
        spin._OnPlaySpecialEffect.AddPersistentListener(p.plainWildReels, &SlotModule::GiveWildReelPlayer::Play);
        for (auto* end : {&p.plainWildReels->_OnStop, &p.plainWildReels->_OnPass})
            end->AddPersistentListener(&spin, reelsEnd);
    }

    // ---- between the reels' stop and the pay ----
    p.entrance = SampleSchemePlayer<SlotModule::SchemeEntrancePlayer>(*root, "SchemeEntrancePlayer");
    if (p.wilds == SampleWilds::First) {
        p.wild = SampleSchemePlayer<SlotModule::GiveWildPlayer>(*root, "GiveWildPlayer");
    } else {
        p.wildCells = SampleSchemePlayer<SlotModule::GiveWildPlayer_V2>(*root, "GiveWildPlayer_V2");
        // Shares the wild cells' object. It takes no place of its own in the chain, but is called
        // from the wild cells' stop listener below.
        p.wildRows = p.wildCells->sceneObject()->AddComponent<SlotModule::ReSetSiblingIndexPlayer>();
        p.ribbons = SampleSchemePlayer<SlotModule::AddRibbonsWildEffect>(*root, "AddRibbonsWildEffect");
    }
    p.banner = SampleSchemePlayer<SlotModule::GiveWildController>(*root, "GiveWildController");
    p.wildExpand = SampleSchemePlayer<SlotModule::WildExpandPlayer>(*root, "WildExpandPlayer");
    p.change = SampleSchemePlayer<SlotModule::GiveSymbolChangePlayer>(*root, "GiveSymbolChangePlayer");
    p.changeFlash = p.change->sceneObject()->AddComponent<SlotModule::SymbolPositionEffectPlayer>();
    p.row = SampleSchemePlayer<SlotModule::SymbolRowPlayer>(*root, "SymbolRowPlayer");
    p.expand = SampleSchemePlayer<SlotModule::SymbolExpandPlayer>(*root, "SymbolExpandPlayer");
    // A spin that passes enters the chain at the same place as one that stopped, so the features
    // and the pay table follow in both cases.
    spin._OnStop.AddPersistentListener(p.entrance, &SlotModule::SchemeEntrancePlayer::Play);
    spin._OnPass.AddPersistentListener(p.entrance, &SlotModule::SchemeEntrancePlayer::Play);
    // A player's work is in the record (a wild, a changed or expanded symbol): the window shows the record
    // before the next player.
    platform::Ref<WindowSymbolResult> window = p.window;
    // Builds a listener that redraws the window from the record and then calls the given method on
    // its target. The window reference and the method pointer are captured by value because the
    // listener outlives this function. Without a window the redraw is left out, but the next
    // player still starts, so the chain cannot stall here.
    auto redrawThen = [window](auto*, auto play) {
        return [window, play](auto& target, const SchemeResponse& r) {
            if (window) window->OnlyChangeWindowsSymbol(r);
            (target.*play)(r);
        };
    };
    // The two branches differ only between the entrance and the expanding wilds. Both end at
    // wildExpand, so everything after it is connected once for either choice.
    if (p.wild) {
        p.entrance->OnStop.AddPersistentListener(p.wild, &SlotModule::GiveWildPlayer::Play);
        p.wild->_OnStop.AddPersistentListener(p.wildExpand,
                                              redrawThen(p.wildExpand, &SlotModule::WildExpandPlayer::Play));
        // On a pass this player has put nothing new into the record, so the next one is bound
        // directly, without a redraw.
        p.wild->_OnPass.AddPersistentListener(p.wildExpand, &SlotModule::WildExpandPlayer::Play);
    } else {
        // the wild cells' effects are regrouped by row, the ribbons run over the reels, then the expanding
        // wilds follow on the window the record shows
        p.entrance->OnStop.AddPersistentListener(p.wildCells, &SlotModule::GiveWildPlayer_V2::Play);
        // The ribbons' stop event carries no response, yet the next player needs one. This shared
        // slot carries it across: the wild cells' stop fills it and the ribbons' stop empties it.
        // Both listeners hold the same slot, which keeps it alive as long as either of them
        // exists.
        auto played = std::make_shared<SchemeResponse>();
        p.wildCells->_OnStop.AddPersistentListener(
            p.ribbons, [rows = platform::Ref<SlotModule::ReSetSiblingIndexPlayer>(p.wildRows), played](
                           SlotModule::AddRibbonsWildEffect& ribbons, const SchemeResponse& r) {
                if (rows) rows->changeZorder();
                *played = r;
                // The slot is filled before the ribbons start, so the response is there even if
                // they finish within this very call.
                ribbons.WildPlay(r);
            });
        auto expandAfterRibbons = redrawThen(p.wildExpand, &SlotModule::WildExpandPlayer::Play);
        p.ribbons->_OnStop.AddPersistentListener(p.wildExpand,
                                                 [played, expandAfterRibbons](SlotModule::WildExpandPlayer& expand) {
                                                     // The response is taken out and the slot cleared
                                                     // before the chain goes on, so it holds nothing from
                                                     // this round once the following players run.
                                                     SchemeResponse r = *played;
                                                     played->reset();
                                                     expandAfterRibbons(expand, r);
                                                 });
        p.wildCells->_OnPass.AddPersistentListener(p.wildExpand, &SlotModule::WildExpandPlayer::Play);
        // the cell layout follows the window once the reels are there
        spin._OnStart.AddPersistentListener(p.wildCells,
                                            [](SlotModule::GiveWildPlayer_V2& w, const SchemeResponse&) { w.Init(); });
    }
    // Redrawn here so that wilds spread by the expanding player are on the window before single
    // symbols begin to change.
    p.wildExpand->_OnStop.AddPersistentListener(p.change,
                                                redrawThen(p.change, &SlotModule::GiveSymbolChangePlayer::Play));
    p.wildExpand->_OnPass.AddPersistentListener(p.change, &SlotModule::GiveSymbolChangePlayer::Play);
    p.change->_OnStop.AddPersistentListener(p.row, redrawThen(p.row, &SlotModule::SymbolRowPlayer::Play));
    p.change->_OnPass.AddPersistentListener(p.row, &SlotModule::SymbolRowPlayer::Play);
    // the expanding symbol is the server's: the window shows the record's before it expands
    p.row->_OnStop.AddPersistentListener(p.expand, redrawThen(p.expand, &SlotModule::SymbolExpandPlayer::Play));
    // Unlike the other passes this one redraws too, so the symbol expand starts from the record's
    // window whichever way the row player ended.
    p.row->_OnPass.AddPersistentListener(p.expand, redrawThen(p.expand, &SlotModule::SymbolExpandPlayer::Play));
    p.expand->_OnStop.AddPersistentListener(&producer, redrawThen(&producer, &PayTableProducer::GenerateWindowPrizes));
    p.expand->_OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);

    // ---- at the spin's start ----
    spin._OnStart.AddPersistentListener(p.expand, [](SlotModule::SymbolExpandPlayer& expand, const SchemeResponse& r) {
        // A start without a response prepares nothing, and the reels keep the stop types they had.
        if (!r) return;
        SampleSchemeHoldWildReels(*r);
        SampleSchemeLandUnchanged(*r);
        // The rank is set only when some cell expands and the record yields a readable symbol;
        // otherwise the player is not touched.
        if (SlotModule::SchemeSteps::AnyCell(*r, Scheme::Symbol_Expand))
            if (auto symbol = SlotModule::SchemeSteps::ReadExpandingSymbol(*r, "SymbolExpandPlayer"))
                expand.SetSymbolRank(symbol->rank);
    });
}

// Creates and connects the players between the pay table and the line results: full reels, symbol
// pay, symbol win, then the N-of-a-kind check. A win of one kind makes a detour through its hits
// and its card, any other goes straight to the lines, so both routes end at LinePayResultsPlayer.
void SampleSchemeJoinPay(SampleSchemePlayers& p, PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
    // Uses the root made by SampleSchemeJoinSpin, so both halves hang under one object. The root
    // created here otherwise is not stored in p.root, and BuildSampleSchemeFeatures does nothing
    // while that is null.
    SceneObject* root = p.root ? p.root : SceneObject::Create("SchemeFeatures");
    p.reelFull = SampleSchemePlayer<SlotModule::ReelFullPlayer>(*root, "ReelFullPlayer");
    p.symbolPay = SampleSchemePlayer<SlotModule::SymbolPayResultPlayer>(*root, "SymbolPayResultPlayer");
    p.symbolWin = SampleSchemePlayer<SlotModule::SymbolWinPlayer>(*root, "SymbolWinPlayer");
    p.kinds = SampleSchemePlayer<SlotModule::AllKindTypeSwitcher>(*root, "AllKindTypeSwitcher");
    p.kindHit = SampleSchemePlayer<SlotModule::KindOfKindHitPlayer>(*root, "KindOfKindHitPlayer");
    p.kindPay = SampleSchemePlayer<SlotModule::KindOfKindPayResultPlayer>(*root, "KindOfKindPayResultPlayer");
    p.card = SampleSchemePlayer<SlotModule::KindOfKindEffectControl>(*root, "KindOfKindEffectControl");

    producer._SlotModule_OnResponse.AddPersistentListener(p.reelFull, &SlotModule::ReelFullPlayer::Play);
    // Looping over the addresses of both events binds one listener to stop and pass alike. The
    // links below follow the same pattern: a player with nothing to show still hands the response
    // on.
    for (auto* end : {&p.reelFull->_OnStop, &p.reelFull->_OnPass})
        end->AddPersistentListener(p.symbolPay, &SlotModule::SymbolPayResultPlayer::Play);
    for (auto* end : {&p.symbolPay->_OnStop, &p.symbolPay->_OnPass})
        end->AddPersistentListener(p.symbolWin, &SlotModule::SymbolWinPlayer::Play);
    for (auto* end : {&p.symbolWin->_OnStop, &p.symbolWin->_OnPass})
        end->AddPersistentListener(p.kinds, &SlotModule::AllKindTypeSwitcher::CheckAllKindPrizeSetting);
    p.kinds->_OnAllOfKind.AddPersistentListener(p.kindHit, &SlotModule::KindOfKindHitPlayer::Play);
    p.kinds->_OnMixedOfKind.AddPersistentListener(p.kindHit, &SlotModule::KindOfKindHitPlayer::Play);
    // No N-of-a-kind: the hit and card players are skipped and the lines play at once.
    p.kinds->_OnPass.AddPersistentListener(&lines, &SlotModule::LinePayResultsPlayer::Play);
    for (auto* end : {&p.kindHit->_OnStop, &p.kindHit->_OnPass})
        end->AddPersistentListener(p.kindPay, &SlotModule::KindOfKindPayResultPlayer::Play);
    for (auto* end : {&p.kindPay->_OnStop, &p.kindPay->_OnPass})
        end->AddPersistentListener(&lines, &SlotModule::LinePayResultsPlayer::Play);

    // the kinds: 2 is the mixed one, every other id a normal N-of-a-kind; the pay table has folded the
    // lines into the prize already
    for (int32_t id = 1; id <= 254; ++id)
        p.kinds->_kindIdAndTypes.push_back({id, id == kSampleSchemeMixedKind ? SlotModule::AllKindSort::MixedKind
                                                                             : SlotModule::AllKindSort::NormalAllKind});
    p.kinds->_typeAndSettings = {{SlotModule::AllKindSort::NormalAllKind, false, false},
                                 {SlotModule::AllKindSort::MixedKind, false, false}};
    // the card's text, score, length and sound, and its end
    SlotModule::KindOfKindEffectControl* card = p.card;
    SlotModule::KindOfKindPayResultPlayer* kind = p.kindPay;
    // The card is fetched by name, so this has to be the name under which SampleSchemeCardTemplate
    // registers its template; both use the same constant.
    card->_EffectName = kSampleSchemeCard;
    // The pay player knows nothing of the card. It sends the prize, text key, duration and clip as
    // separate events, and these listeners pass each one to the card's setter.
    kind->_OnPlayerPrize.AddPersistentListener(card,
                                               [](SlotModule::KindOfKindEffectControl& c, double v) { c.Score(v); });
    kind->_KindStringEvent.AddPersistentListener(
        card, [](SlotModule::KindOfKindEffectControl& c, const std::string& key) { c.KeyString(key); });
    kind->_DurationEvent.AddPersistentListener(
        card, [](SlotModule::KindOfKindEffectControl& c, float s) { c.TimeDuration(s); });
    kind->_AudioEvent.AddPersistentListener(
        card,
        [](SlotModule::KindOfKindEffectControl& c, const std::shared_ptr<platform::AudioClip>& clip) { c.Clip(clip); });
    kind->_OnKindOfKindEffect.AddPersistentListener(card, &SlotModule::KindOfKindEffectControl::Play);
    // The way back: once the card has despawned, the pay player is told that its effect is over.
    card->_OnEffectDespawn.AddPersistentListener(kind, &SlotModule::KindOfKindPayResultPlayer::StopEffect);
}

// Registers the card that the N-of-a-kind control spawns by name. The lambda builds the object
// tree and connects the effect's events to its own texts, so each card fills itself.
void SampleSchemeCardTemplate(SceneObject& pool) {
    AddPoolTemplate(pool.transform(), kSampleSchemeCard, [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({600, 300});
        auto* card = root.AddComponent<SlotModule::KindOfKindEffect>();
        SceneObject* face = SampleFeatureRect(root, "Card", {600, 300});
        auto* look = face->AddComponent<platform::Image>();
        look->setColor(platform::Color::FromBytes(90, 20, 40, 230));
        look->setRaycastTarget(false);  // the card takes no tap: the spin button stays reachable
        platform::Text* title = SampleFeatureText(*face, "Title", {560, 60}, {0, 70});
        platform::Text* score = SampleFeatureText(*face, "Score", {560, 80}, {0, -30});
        auto* sound = root.CreateChild("Sound")->AddComponent<platform::AudioSource>();
        // The source must stay silent when the card appears; its sound belongs to the effect,
        // which is given the source below.
        sound->setPlayOnAwake(false);
        card->_AudioSource = sound;
        card->_OnStringKey.AddPersistentListener(title,
                                                 [](platform::Text& t, const std::string& key) { t.setText(key); });
        card->_OnScore.AddPersistentListener(score, [](platform::Text& t, double v) {
            // Whole numbers with grouped thousands, independent of the device's language: 12345 is
            // shown as 12,345.
            t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", v));
        });
        // Blanks the score at the start, so a card used again does not show the previous prize
        // until the new one arrives.
        card->_OnStart.AddPersistentListener(score, [](platform::Text& t) { t.setText(""); });
    });
}

// The second wilds' parts: the random wilds' cell layout (one rect per window cell, moved onto the window
// by the player's Init), the rows their effects are regrouped under, and a ribbon over each reel.
void BuildSampleSecondWilds(SlotTitleScene& title, SampleSchemePlayers& p, SceneObject& effects,
                            const std::shared_ptr<platform::AnimatorController>& controller) {
    // One root for all effects of the second wilds. The row regroup is given the same root further
    // down and looks for the wild cells' effects there, so the two settings have to stay equal.
    platform::Transform* root = effects.transform();
    // the plain wild reels stop a column at its effect's animation end: the column tile's end is its stop
    AddPoolTemplate(title.effectPool->transform(), kSampleSchemeWildColumn, [controller](SceneObject& o) {
        platform::EnsureRectTransform(o)->setSizeDelta({150, 430});
        auto* image = o.AddComponent<platform::Image>();
        image->setColor(platform::Color::FromBytes(40, 200, 90, 170));
        image->setRaycastTarget(false);
        o.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
        auto* effect = o.AddComponent<AnimationEffect>();
        effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) {
            // The end is announced while the tile is still in use, and only then does it go back
            // to the pool; the wild reel's stop depends on that announcement.
            e.AnimationEnd();
            e.Despawn();
        });
    });
    p.plainWildReels->_EffectName = kSampleSchemeWildColumn;
    p.plainWildReels->_EffectRoot = root;
    p.plainWildReels->delayTime = 0.1f;
    // Without a machine the layout falls back to 3 rows and 5 columns, which makes 15 cells.
    const auto rows = static_cast<int32_t>(title.machine ? title.machine->SlotModule_WindowRowCount() : 3);
    const auto columns = static_cast<int32_t>(title.machine ? title.machine->SlotModule_WindowColumnCount() : 5);
    SceneObject* layout = SampleFeatureRect(*title.canvas, "WildCells", {0, 0});
    // a window too large to count has no wild cells
    const int32_t cells = AnswerValue::Product(rows, columns).value_or(0);
    for (int32_t c = 0; c < cells; ++c) SampleFeatureRect(*layout, "Cell" + std::to_string(c), {140, 130});
    p.wildCells->Layout = layout->transform();
    // This tile is one of those registered by BuildSampleSchemeFeatures, and both kinds of random
    // wilds use it.
    p.wildCells->_EffectName = "WildRandom";
    p.wildCells->_EffectRoot = root;
    // the end comes while the effects still play, so that the row regroup finds them
    p.wildCells->specialDelayTime = 0.3f;
    p.wildCells->delayTime = 0.1f;
    p.wildCells->_OnEffectStart.AddPersistentListener(p.banner, &SlotModule::GiveWildController::Play);
    p.wildRows->_effectRoot = root;
    // One parent per window row, added in row order, so that an entry's place in the list is its
    // row number.
    for (int32_t r = 0; r < rows; ++r)
        p.wildRows->_ZorderRoot.emplace_back(
            SampleFeatureRect(effects, "WildRow" + std::to_string(r), {0, 0})->transform());
    p.ribbons->_EffectRoot = root;
    p.ribbons->EffectName = {"WildRibbon"};
    p.ribbons->SpEffect(1);
    for (int32_t c = 0; c < columns; ++c) {
        // Centres the columns around 0 at a spacing of 150. With 5 columns the middle index is 2,
        // so column 0 lies at -300, column 2 at 0 and column 4 at 300.
        const float x = (static_cast<float>(c) - (static_cast<float>(columns) - 1.0f) / 2.0f) * 150.0f;
        p.ribbons->_ReelPos.emplace_back(
            SampleFeatureRect(effects, "RibbonPos" + std::to_string(c), {150, 430}, {x, 0})->transform());
    }
}

}  // namespace

// Call this before the scene is built from the setup, and pass the result to
// BuildSampleSchemeFeatures afterwards. The choice of wilds is stored before the callbacks are
// installed, because the first of them reads it.
std::shared_ptr<SampleSchemePlayers> JoinSampleSchemeFeatures(SlotTitleSceneSetup& setup, SampleWilds wilds) {
    auto players = std::make_shared<SampleSchemePlayers>();
    players->wilds = wilds;
    // The callbacks hold the players by shared pointer, so the struct lives on inside the setup
    // even if the caller drops the returned pointer.
    setup.joinSpinToPay = [players](SpinPlayer& spin, PayTableProducer& producer) {
        SampleSchemeJoinSpin(*players, spin, producer);
    };
    setup.joinPayToLines = [players](PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
        SampleSchemeJoinPay(*players, producer, lines);
    };
    return players;
}

// Gives the joined players what they need to be seen and heard: pooled tiles, parents, overlays,
// clips, and the listeners that reset them at a new spin. It adds templates and listeners each
// time it runs, so it is meant for one call per scene.
void BuildSampleSchemeFeatures(SlotTitleScene& title, const std::shared_ptr<SampleSchemePlayers>& players) {
    // The root comes from the spin join and reelFull from the pay join, so this also checks that
    // both callbacks have run. Most of the other player pointers are used below without a test of
    // their own.
    if (!players || !players->root || !players->reelFull || !title.canvas || !title.effectPool) return;
    SampleSchemePlayers& p = *players;
    // Stays null without a bundle, or when the asset is not an AnimatorController; the tiles are
    // registered all the same, with the null controller.
    std::shared_ptr<platform::AnimatorController> controller;
    if (title.bundle) {
        std::string error;
        controller = std::dynamic_pointer_cast<platform::AnimatorController>(
            title.bundle->LoadAsset<platform::RuntimeAnimatorController>("SchemeEffect", error));
    }
    SceneObject& pool = *title.effectPool;
    // The tile sizes fit the reel spacing of 150 used below: five columns take 750, and the window
    // tile of 760 reaches 5 past them on either side.
    const platform::Vector2 cell{140, 130}, column{150, 430}, window{760, 430};
    struct Look {
        const char* name;
        platform::Vector2 size;
        platform::Color color;
    };
    // These names are the link between tiles and players: the players below are given the same
    // strings as effect names. Renaming a tile means renaming it in the player's settings too.
    for (const Look& look : {Look{"AllSameEntrance", window, platform::Color::FromBytes(255, 255, 255, 60)},
                             Look{"WildRandom", cell, platform::Color::FromBytes(120, 255, 200, 150)},
                             Look{"WildBanner", window, platform::Color::FromBytes(60, 220, 160, 60)},
                             Look{"WildExpand", column, platform::Color::FromBytes(60, 255, 120, 120)},
                             Look{"WildReel", column, platform::Color::FromBytes(40, 200, 90, 170)},
                             Look{"WildRibbon", column, platform::Color::FromBytes(255, 90, 140, 110)},
                             Look{"SymbolChange", cell, platform::Color::FromBytes(255, 120, 220, 150)},
                             Look{"ChangeFlash", cell, platform::Color::FromBytes(255, 255, 255, 90)},
                             Look{"SymbolRow", cell, platform::Color::FromBytes(200, 120, 255, 150)},
                             Look{"SymbolExpand", cell, platform::Color::FromBytes(255, 160, 60, 150)},
                             Look{"ReelFullHit", column, platform::Color::FromBytes(255, 230, 90, 140)},
                             Look{"ReelFullWin", column, platform::Color::FromBytes(255, 250, 180, 110)},
                             Look{"ScatterFrame", cell, platform::Color::FromBytes(120, 200, 255, 120)}})
        AddSampleBonusTile(pool, look.name, look.size, look.color, controller);

    SceneObject* effects = SampleFeatureRect(*title.canvas, "SchemeEffects", {0, 0});
    // Null if the canvas has no "HitEffects" child, and handed on as it is to the symbol pay and
    // the N-of-a-kind hits.
    platform::Transform* hits = title.canvas->transform()->Find("HitEffects");
    platform::Transform* root = effects->transform();

    // ---- the wild players ----
    SlotModule::EffectEvents reelRule;
    reelRule._EffectName = "WildReel";
    reelRule._Count = 1;
    reelRule._SpawnSingleAndMoreEffect = true;
    reelRule._DelayTime = 0.1f;
    if (p.wildReels) {
        p.wildReels->_EffectNames = {reelRule};
        p.wildReels->_EffectRoot = root;
        p.wildReels->_CanSkipAnimation = true;
    }
    p.entrance->OnPlay.AddPersistentListener(
        p.entrance, [root](SlotModule::SchemeEntrancePlayer& gate, const SchemeResponse&) {
            // The entrance player waits for its effect to end before the wilds may start, so this
            // listener must report the end in each case.
            Effect* e = SlotModule::SchemeSteps::SpawnAt("AllSameEntrance", root, root);
            // With no effect there is no stop event to wait for, so the end is reported at once;
            // otherwise the round would hang at the entrance.
            if (!e) {
                gate.OnExtranceEffectStop();
                return;
            }
            // The listener is added before the effect is played, so a stop that comes immediately
            // is not missed. It holds a checked reference because the effect could outlast the
            // entrance player.
            e->OnStop().AddListener(&gate, [ref = platform::Ref<SlotModule::SchemeEntrancePlayer>(&gate)] {
                if (ref) ref->OnExtranceEffectStop();
            });
            SlotModule::SchemeSteps::PlayEffect(e, 0, 0);
        });
    p.banner->_EffectName = "WildBanner";
    p.banner->_effectRoot = root;
    if (p.wild) {
        p.wild->_EffectName = "WildRandom";
        p.wild->_EffectRoot = root;
        p.wild->delayTime = 0.1f;
        p.wild->_OnEffectStart.AddPersistentListener(p.banner, &SlotModule::GiveWildController::Play);
    }
    // Both pointers are set in the same branch of the join, along with the rows and ribbons that
    // BuildSampleSecondWilds uses without testing.
    if (p.wildCells && p.plainWildReels) BuildSampleSecondWilds(title, p, *effects, controller);
    p.wildExpand->_expandEffectName = "WildExpand";
    p.wildExpand->_EffectRoot = root;

    // ---- the symbol players ----
    for (SlotModule_SymbolRank shown : kSampleSchemeRanks) {
        // Each pair of ranks gets an entry, a rank with itself included: 11 ranks give 121
        // changes. The expand list beside it needs only one entry per shown rank, so 11. A symbol
        // new to the sample has to be added to kSampleSchemeRanks to be covered here.
        for (SlotModule_SymbolRank target : kSampleSchemeRanks)
            p.change->_SymbolChangeData.push_back({shown, target, true, "SymbolChange"});
        p.expand->_SymbolChangeData.push_back({shown, "SymbolExpand"});
    }
    p.change->_EffectRoot = root;
    p.changeFlash->_effectName = "ChangeFlash";
    p.changeFlash->_effectRoot = root;
    p.change->_OnEffectIndex.AddPersistentListener(p.changeFlash, &SlotModule::SymbolPositionEffectPlayer::Play);
    p.row->_effectRoot = root;
    p.row->_rowEffectName = "SymbolRow";
    p.row->_immediatelyChanage = true;
    p.row->_delayTime = 0.2f;
    p.expand->_EffectRoot = root;
    p.symbolPay->_effectRoot = hits;
    p.symbolWin->_EffectRoot = root;
    using WinPlayType = SlotModule::WinPlayer::WinPlayType;
    p.symbolWin->_WinPlayType = WinPlayType::WinBet;
    for (auto [gate, clip] :
         {std::pair{5.0, "SymbolWin5"}, std::pair{10.0, "SymbolWin10"}, std::pair{20.0, "SymbolWin20"}})
        p.symbolWin->_WinBetAudios.push_back({gate, platform::AudioClip::Create(clip, 1.0f)});
    p.symbolWin->_DefaultClip = platform::AudioClip::Create("SymbolWin", 1.0f);
    // One source under the shared root serves both the symbol win and the N-of-a-kind.
    auto* sound = p.root->CreateChild("Sound")->AddComponent<platform::AudioSource>();
    sound->setPlayOnAwake(false);
    auto playClip = [](platform::AudioSource& s, const std::shared_ptr<platform::AudioClip>& c) {
        // An audio event without a clip is simply ignored.
        if (c) s.PlayOneShot(c);
    };
    p.symbolWin->_OnAudio.AddPersistentListener(sound, playClip);

    // ---- the full reels: an overlay and a hit position per reel ----
    SceneObject* overlays = SampleFeatureRect(*title.canvas, "ReelFulls", {0, 0});
    // under the title's effects: a big win counting over the machine shows over a full reel's glow
    if (platform::Transform* effects = title.canvas->transform()->Find("EffectRoot"))
        overlays->transform()->SetSiblingIndex(effects->GetSiblingIndex());
    // the reels' places, at the canvas's origin as the hit frames' root is, so that their x compare
    SceneObject* positions = SampleFeatureRect(*title.canvas, "ReelFullPos", {0, 0});
    // Counts the reels found under the machine, so no machine means no overlays and no positions.
    const size_t reels = title.machine ? title.machine->GetComponentsInChildren<SlotModule_Reel>(true).size() : 0;
    p.reelFull->_Scheme = Scheme::Score;
    p.reelFull->_EffectRoot = root;
    p.reelFull->FullSymbolHitEffectName = "ReelFullHit";
    p.reelFull->FullSymbolWinEffectName = "ReelFullWin";
    for (size_t r = 0; r < reels; ++r) {
        // The same centring as for the ribbons. An even count has no reel at 0: with 4 reels,
        // reels 1 and 2 lie at -75 and 75.
        const float x = (static_cast<float>(r) - (static_cast<float>(reels) - 1.0f) / 2.0f) * 150.0f;
        SceneObject* overlay = SampleFeatureRect(*overlays, "ReelFull" + std::to_string(r), column, {x, 0});
        auto* look = overlay->AddComponent<platform::Image>();
        look->setColor(platform::Color::FromBytes(255, 220, 90, 70));
        look->setRaycastTarget(false);
        p.reelFull->_ReelFulls.emplace_back(overlay->AddComponent<SlotModule::ReelFull>());
        // Created inactive, so no glow is seen before a reel is full. The component is added first
        // and kept in the list, through which the overlay is reached later.
        overlay->SetActive(false);
        SceneObject* at = SampleFeatureRect(*positions, "ReelPos" + std::to_string(r), column, {x, 0});
        // Grows in step with _ReelFulls, so index r means the same reel in both lists.
        p.reelFull->_ReelPos.emplace_back(at->transform());
    }
    // the held wild reels land on the record's window
    if (title.machine)
        for (SlotModule_Reel* reel : title.machine->GetComponentsInChildren<SlotModule_Reel>(true))
            reel->_OnLoopStop.AddPersistentListener(reel,
                                                    [](SlotModule_Reel& r, int32_t) { SampleSchemeLandHeldReel(r); });
    // a new spin: the overlays leave
    if (title.spin)
        title.spin->_OnStart.AddPersistentListener(p.reelFull,
                                                   [](SlotModule::ReelFullPlayer& f, const SchemeResponse&) {
                                                       // What the last spin recorded about full reels is
                                                       // cleared before its overlays are ended, so nothing
                                                       // carries over into the new result.
                                                       f.SpinReelFull();
                                                       f.ClearReelFullData();
                                                       for (const auto& overlay : f._ReelFulls)
                                                           if (overlay) overlay->End();
                                                   });
    if (title.win) {
        title.win->_OnStart.AddPersistentListener(p.reelFull, &SlotModule::ReelFullPlayer::PlayFullWinAnimation);
        title.win->_OnStart.AddPersistentListener(
            p.reelFull, [](SlotModule::ReelFullPlayer& f, const SchemeResponse&) { f.FairyHitPosX(); });
    }

    // ---- the N-of-a-kind ----
    p.kindHit->_effectRoot = hits;
    SlotModule::KindOfKindPayResultPlayer* kind = p.kindPay;
    kind->PlayWinEffect = true;
    kind->PlayEffectTime = 2;
    kind->WaitWinEffect = true;
    kind->_EffectRoot = root;
    kind->HasKindOfKindEffect = true;
    kind->KindOfKindClip = platform::AudioClip::Create("KindOfKind", 2.0f);
    kind->SymbolAudios = {{1, platform::AudioClip::Create("FiveOfAKind", 1.0f)}};
    kind->_OnAudio.AddPersistentListener(sound, playClip);
    // The card hangs on the canvas itself, not under the scheme effects' root.
    p.card->_effectRoot = title.canvas->transform();
    // the scatters of a whole-window win play their hints while it shows
    auto* hints = p.root->CreateChild("SymbolHintPlayer")->AddComponent<SlotModule::SymbolHintPlayer>();
    hints->_attachRank = SlotModule_SymbolRank::ScatterA;
    hints->_effectRoot = root;
    kind->_OnStart.AddPersistentListener(hints, &SlotModule::SymbolHintPlayer::Play);
    // The card's template goes into the canvas's "SlotObjectPool", not into the effect pool that
    // holds the tiles; without that child no template is registered.
    if (platform::Transform* slotPool = title.canvas->transform()->Find("SlotObjectPool"))
        SampleSchemeCardTemplate(*slotPool->sceneObject());

    // ---- the scatter hints' cells ----
    if (title.spin)
        if (auto* hints = title.spin->GetComponent<ReelStopEventManager>()) {
            // Added only when the spin player has a ReelStopEventManager, since the hints start
            // from its event. From there a hint goes to the irregular player, which reports a
            // cell, and the frame effect is played on that cell.
            auto* irregular = title.spin->sceneObject()->AddComponent<IrregularHintPlayer>();
            // ScatterA is the only symbol listed for these hints.
            irregular->_irregularHintSettings = {{{{SlotModule_SymbolRank::ScatterA, {}}}}};
            hints->_OnIrregularHint.AddPersistentListener(irregular, &IrregularHintPlayer::Play);
            auto* frames = title.spin->sceneObject()->AddComponent<SlotModule::SymbolPositionEffectPlayer>();
            frames->_effectName = "ScatterFrame";
            frames->_effectRoot = root;
            irregular->_OnHintIndex.AddPersistentListener(
                frames,
                [](SlotModule::SymbolPositionEffectPlayer& f, int32_t cell, SlotModule_SymbolRank) { f.Play(cell); });
            // Each spin begins with -1, which lies before the first reel's index 0, so the reel
            // reached in the last spin is forgotten.
            title.spin->_OnStart.AddPersistentListener(
                irregular, [](IrregularHintPlayer& h, const SchemeResponse&) { h.CurrentReelIndex(-1); });
        }
}

}  // namespace scenes
