/*
 * Builds one slot title's scene: a single features object carries the title's players, and
 * listeners join them into the shared slot scene. While the reels turn, the spin's special-effect
 * event runs the check, which starts the wild reel, wild drop and listen shows and then releases
 * the spin. After the stop, control goes through the rank change, the prize producer, the line
 * player and the pick bonus to the prize check. The players share flags and cell anchors in
 * DadirOruved_SpecialPlayerData, which each spin start clears before the shows use them. The join
 * callbacks must run inside BuildSlotTitleScene, because the wiring after it uses pointers they
 * fill in.
 */
#include "titles/hold_spin/DadirOruvedScene.h"

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/flow/machines/WindowSymbolResult.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/AutoSpiner.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_BonusGame.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_FeatureState.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_HideWindowSymbol.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_LinePayResultPlayer.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_RankChange.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_WildPlayers.h"

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
using Clip = std::shared_ptr<platform::AudioClip>;
using SlotModule::SlotModule_SymbolRank;

// The edge of one window cell; larger pictures are multiples of it, so three cells give 390 and
// five give 650. The sprites below are created with 130 and 390 written out, so a change here has
// to be carried over to them.
constexpr float kDadirOruvedCell = 130.0f;
// One anchor and one overlay are made for each of these cells. Anchors are paired with window
// symbols by index, so a window with more symbols than this would leave the extra ones without an
// anchor.
constexpr int32_t kDadirOruvedCells = 15;
constexpr float kDadirOruvedWildReelShow = 0.8f;  // the wild picture stays this long before the flag clears
// The pool template is registered under this name and the bonus player is given the same one to
// ask for, so both must keep using this constant.
const char* const kDadirOruvedBonusItem = "DadirOruved_BonusItem";

// The bonus item's pooled effect: on screen from its play until it goes back to the pool.
class DadirOruvedItemEffect : public Effect {
  public:
    // Neither override starts a timer or an animation, so nothing in this class ends the effect by
    // itself; something outside has to stop it or hand it back.
    void Play() override { RaiseBegin(); }
    void Stop() override { RaiseEnd(); }
};

// Shows the wild reels of a spin: the big picture over an adjacent block (centred by the centring step),
// else a picture per wild reel; stops each wild reel at its loop, hides its symbols behind the picture and
// clears ShouldPlayWildReel when the show is done.
class DadirOruvedWildReelShow : public platform::Component {
  public:
    // Parent of the pooled pictures, set by the scene builder; the big picture also uses it as its
    // place.
    platform::Ref<platform::Transform> _EffectRoot;
    // Both this and _Hide may be empty: each use tests them first, and the show then runs without
    // that step.
    platform::Ref<DadirOruved_Wild3ChangeRoot> _Centre;
    platform::Ref<DadirOruved_HideWindowSymbol> _Hide;

    // The coroutine takes the response by value, so its own shared pointer keeps the data alive
    // across the waits, whatever the caller does with its copy.
    void Play(Response response) {
        if (response) StartCoroutine(Show(std::move(response)));
    }
    // The picture of one wild reel over the machine reel of that order.
    void PlayReelPicture(int32_t order) {
        // The reel is matched by _OrderIndex and not by its position in the machine's list, so the
        // two need not agree. An order that no reel has shows nothing. The wild drops call this
        // for a column they have filled.
        if (!SlotsMachine::IsExist() || !EffectPool::IsExist()) return;
        for (const auto& r : SlotsMachine::Instance()->SlotModule_Reels)
            if (r && r->_OrderIndex == order) PlayReelPicture(*r);
    }

  private:
    void PlayReelPicture(SlotModule_Reel& reel) {
        if (!EffectPool::IsExist()) return;
        // A reel without a parent serves as its own place. The picture is afterwards moved to the
        // reel's own position, since the parent may stand elsewhere.
        platform::Transform* at = reel.transform()->parent() ? reel.transform()->parent() : reel.transform();
        if (Effect* e = EffectPool::Instance()->GetEffect("DadirOruved_WildReel", at, _EffectRoot.get())) {
            e->transform()->setPosition(reel.transform()->position());
            e->Play();
        }
    }

    // Runs in three stages: the big picture if the wild reels form a block, then each wild reel
    // stopped in turn, then a fixed pause before the flag is cleared. Objects that may vanish
    // during a wait are looked up or tested again after it.
    platform::Routine Show(Response response) {
        auto* data = DadirOruved_SpecialPlayerData::IsExist() ? DadirOruved_SpecialPlayerData::Instance() : nullptr;
        if (!data || !SlotsMachine::IsExist()) co_return;
        // Reads the cells' scheme from the response and keeps the reels flagged as wild reels;
        // columns and rows come from the shared data, so they must match the layout of the scheme.
        const auto reels =
            DadirOruved_SpecialPlayerData::FlaggedReels(DadirOruved_SpecialPlayerData::EntryScheme(*response),
                                                        data->SchemeType_WildReel, data->Columns(), data->Rows());
        // Read once before the first wait, so every later step takes the same branch even if the
        // shared data changes while the show is running.
        const bool block = data->PlayWildReelIsContinuous();
        if (block && EffectPool::IsExist()) {
            if (Effect* big = EffectPool::Instance()->GetEffect("DadirOruved_BigWildReel", _EffectRoot.get(),
                                                                _EffectRoot.get())) {
                big->Play();
                // The still image is switched on before the centre step receives the effect.
                // Nothing in this show switches it off again; the next spin start does.
                if (_Centre) {
                    if (_Centre->_BigReelImage) _Centre->_BigReelImage->sceneObject()->SetActive(true);
                    _Centre->Play(big);
                }
            }
        }
        // The reels are taken one after another, because the wait sits inside the loop. With reels
        // 0 and 3 flagged and no block, reel 3 gets its picture after reel 0 has been stopped and
        // its symbols hidden.
        for (int32_t c : reels) {
            // Held as a reference and not as a plain pointer, since the reel is used again after a
            // wait during which it could be destroyed.
            platform::Ref<SlotModule_Reel> reel;
            for (const auto& r : SlotsMachine::Instance()->SlotModule_Reels)
                if (r && r->_OrderIndex == c) reel = r.get();
            if (!reel) continue;
            if (!block) PlayReelPicture(*reel);
            // A reel that has already stopped skips both the wait and the stop, and goes straight
            // to the hiding of its symbols.
            if (reel->IsSpin()) {
                // Stopping waits until the reel's animator has reached its steady loop. The
                // condition also holds once the reel is gone, has stopped or has no animator, as
                // the loop state could then never be seen; the limit covers an animator that never
                // gets there.
                co_await SlotBoundedWait(
                    [reel] {
                        return !reel || !reel->IsSpin() || !reel->_Animator ||
                               reel->_Animator->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin");
                    },
                    kDadirOruvedWaitLimit);
                // Tested again because the wait can end for several reasons, among them a reel
                // that stopped by itself. A reel still turning when the limit runs out is stopped
                // here too.
                if (reel && reel->IsSpin()) reel->StopSpin();
            }
            if (_Hide && !block) _Hide->Play(c);
        }
        // A block is hidden by a single call with its first reel, after all its reels have been
        // handled: for reels 1, 2 and 3 that is Play(1). The 0 merely keeps front() from being
        // called on an empty list.
        if (_Hide && block) _Hide->Play(reels.empty() ? 0 : reels.front());
        // The pause is taken even when no reel was flagged, so the flag is cleared at the same
        // distance from the last stop in each case.
        co_await platform::WaitForSeconds{kDadirOruvedWildReelShow};
        // The instance is fetched again instead of reusing the earlier pointer, which may no
        // longer be valid after the waits.
        if (DadirOruved_SpecialPlayerData::IsExist())
            DadirOruved_SpecialPlayerData::Instance()->ShouldPlayWildReel(false);
    }
};

// The cell anchors follow the window's symbols (laid at each spin, and at a bonus rebuilt on entry).
void DadirOruvedLayAnchors(DadirOruved_SpecialPlayerData& data) {
    // Positions are copied and the anchors are not attached to the symbols, so they go stale when
    // the symbols move and must be laid again. Without a machine the window is empty and the
    // anchors stay where they were.
    const auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                : std::vector<SlotModule_Symbol*>{};
    // Symbol i goes with anchor i, up to the shorter of the two lists; a missing symbol or anchor
    // skips that cell without shifting the others.
    for (size_t i = 0; i < window.size() && i < data.ListSymbolRectTransform.size(); ++i)
        if (window[i] && data.ListSymbolRectTransform[i])
            data.ListSymbolRectTransform[i]->setPosition(window[i]->transform()->position());
}

// Under auto spin nobody taps: the bonus picks an item by itself after a moment.
constexpr float kDadirOruvedAutoPickSeconds = 1.5f;

// The bonus player is held by reference through the wait, as the scene may close meanwhile. A
// negative SelectIndex means nothing has been picked yet, so a tap made within the 1.5 seconds
// keeps its choice and no second pick follows.
platform::Routine DadirOruvedAutoPick(platform::Ref<DadirOruved_BonusGamePlayer> bonus) {
    co_await platform::WaitForSeconds{kDadirOruvedAutoPickSeconds};
    if (bonus && bonus->SelectIndex() < 0) bonus->RandSelectItem();
}

// Looks through the scene's root objects alone, not their children, and returns the first match.
// On null the builder registers no effect templates but still wires everything else.
platform::SceneObject* DadirOruvedEffectPool(platform::Scene& scene) {
    for (platform::SceneObject* top : scene.GetRootGameObjects())
        if (top && top->name() == "EffectPool") return top;
    return nullptr;
}

// Makes a named child that serves as the parent for one kind of effect. The child belongs to the
// scene, so the caller must not delete the returned transform.
platform::Transform* DadirOruvedRoot(platform::SceneObject& parent, const std::string& name) {
    platform::SceneObject* root = parent.CreateChild(name);
    platform::EnsureRectTransform(*root);
    return root->transform();
}

Clip DadirOruvedClip(const std::string& name, float seconds = 0.8f) {
    return std::make_shared<platform::AudioClip>(name, seconds, 44100, 1);
}

// Maps ranks to pool effect names for the rank change. All nine ranks listed share one outgoing
// effect, while three of them also have an incoming effect and a dance.
std::shared_ptr<DadirOruved_SymbolChangeRankParameter> DadirOruvedRankTable() {
    using R = SlotModule_SymbolRank;
    auto table = std::make_shared<DadirOruved_SymbolChangeRankParameter>();
    for (R r : {R::Two, R::Three, R::Four, R::Five, R::Six, R::Seven, R::Jack, R::Queen, R::King})
        table->_ChangeOutEffect.push_back({"DadirOruved_ChangeOut", r});
    // the court cards are the title's animals: the monkey, the tiger and the lion
    const std::pair<R, const char*> animals[] = {{R::Jack, "Monkey"}, {R::Queen, "Tiger"}, {R::King, "Lion"}};
    for (const auto& [rank, name] : animals) {
        // The names are put together here and must equal the pool templates registered by the
        // builder. Jack, for example, gives DadirOruved_ChangeInMonkey and, on the next line,
        // DadirOruved_DanceMonkey.
        table->_ChangeInEffect.push_back({std::string("DadirOruved_ChangeIn") + name, rank});
        table->_DanceEffectName.push_back({std::string("DadirOruved_Dance") + name, rank});
    }
    return table;
}

// The bonus item: its button, the count-up and its text, the particle and the flight.
void DadirOruvedItemTemplate(platform::SceneObject& pool) {
    // The callback fills the template's root object. Components that others refer to are added
    // first, since the listeners below take pointers to them.
    scenes::AddPoolTemplate(pool.transform(), kDadirOruvedBonusItem, [](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({120, 120});
        root.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("DadirOruved_BonusItem", 120, 120));
        root.AddComponent<DadirOruvedItemEffect>();
        auto* item = root.AddComponent<DadirOruved_BonusGameItem>();
        auto* button = root.AddComponent<platform::Button>();
        item->CocoButton = button;
        // The click handler keeps a reference that it tests, so a click arriving after the item is
        // destroyed does nothing.
        platform::Ref<DadirOruved_BonusGameItem> ref = item;
        button->onClick().AddListener([ref] {
            if (ref) ref->SelectObj();
        });
        platform::SceneObject* score = root.CreateChild("Score");
        platform::EnsureRectTransform(*score)->setSizeDelta({120, 40});
        auto* text = score->AddComponent<platform::Text>();
        item->ScoreText = text;
        auto* counter = score->AddComponent<DoubleCounter>();
        item->intCounter = counter;
        // The counter reports each value to the text, so the text needs no update of its own while
        // a count is running.
        counter->_OnValue.AddPersistentListener(text, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
        // The picked item counts up to its amount through the counter; on an item that was not
        // picked, the next listener writes the amount into the text directly, with no count.
        item->_OnSelect.AddPersistentListener(counter, [](DoubleCounter& c, double v) { c.Play(v); });
        item->_OnNonSelect.AddPersistentListener(text, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
        // The item listens to its own event here, so the end of its score display comes back to it
        // as OnScoreAddStop.
        item->_OnSelectScoreSetStop.AddPersistentListener(item, &DadirOruved_BonusGameItem::OnScoreAddStop);
        platform::SceneObject* particle = root.CreateChild("Particle");
        platform::EnsureRectTransform(*particle);
        item->PartiaclItem = particle->transform();
        auto* move = root.AddComponent<DadirOruved_BonusGameItemMove>();
        move->_spendTime = 0.6f;
        // the flight starts with the item's appearance, as its animation's event would start it
        move->_immediatelyStart = false;
        auto* flag = root.AddComponent<DadirOruved_BonusGameItemMoveFlag>();
        flag->DadirOruvedObjectMove = move;
        // The flight hangs on the effect's play event through the flag component. The effect
        // component must therefore already be on the root, or GetComponent would have nothing to
        // return.
        root.GetComponent<DadirOruvedItemEffect>()->OnPlay().AddPersistentListener(
            flag, &DadirOruved_BonusGameItemMoveFlag::StartMove);
    });
}

// Runs once per scene and in a fixed order: components, join callbacks, shared scene, pool
// templates, cells, then the listeners between the features. Most later steps use pointers made by
// earlier ones.
void BuildDadirOruved(platform::Scene& scene) {
    // The players sit together on this object because the spin-start listener at the end finds
    // several of them with GetComponent; one moved elsewhere would no longer be reset.
    platform::SceneObject* features = platform::SceneObject::Create("DadirOruvedFeatures");
    auto* data = features->AddComponent<DadirOruved_SpecialPlayerData>();
    auto* check = features->AddComponent<DadirOruved_SpecialPlayerCheck>();
    auto* router = features->AddComponent<DadirOruved_CheckChangeWindowSymbol>();
    auto* give = features->AddComponent<DadirOruved_GiveWildSymbolPlayer>();
    auto* centre = features->AddComponent<DadirOruved_Wild3ChangeRoot>();
    auto* hide = features->AddComponent<DadirOruved_HideWindowSymbol>();
    auto* rank = features->AddComponent<DadirOruved_RankChangeEffectPlayer>();
    auto* dance = features->AddComponent<DadirOruved_AnimalDancePlayer>();
    auto* reelShow = features->AddComponent<DadirOruvedWildReelShow>();
    auto* bonus = features->AddComponent<DadirOruved_BonusGamePlayer>();
    auto* sounds = features->AddComponent<DadirOruved_RandAudio>();
    auto* linePay = features->AddComponent<DadirOruved_LinePayResultPlayer>();
    // Stays null until the shared scene builder calls joinListen, since this player has to be
    // added to the spin player's object, which does not exist yet.
    DadirOruved_ReelListenWildPlayer* listen = nullptr;
    data->SymbolRankChangeParameter = DadirOruvedRankTable();

    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = kDadirOruvedScene;
    setup.bundleName = kDadirOruvedScene;
    // the suspense stop of the reels beside the wild reels
    setup.joinListen = [&listen](SpinPlayer& spin) {
        // Stored through a reference to a local of the builder, so this callback must not be kept
        // and called after the builder has returned. The same holds for the one that sets pay.
        listen = spin.sceneObject()->AddComponent<DadirOruved_ReelListenWildPlayer>();
        listen->_SpinPlayer = &spin;
        spin._OnListen.AddPersistentListener(&spin, &SpinPlayer::NormalStop);
    };
    // the rank change between the reels' stop and the pay
    // the reels land on their strips; the result's window (wilds, bonus symbols) goes onto the views first
    auto shown = std::make_shared<platform::Ref<WindowSymbolResult>>();
    // The holder named shown is still empty here: the window view can be searched for only after
    // the scene exists. The listener reads the holder when the reels stop, by which time the
    // builder has filled it.
    setup.joinSpinToPay = [rank, shown](SpinPlayer& spin, PayTableProducer& producer) {
        spin._OnStop.AddPersistentListener(rank, [shown](DadirOruved_RankChangeEffectPlayer& p, const Response& r) {
            if (*shown && r) (*shown)->ChangeWindowsSymbol(r);
            p.Play(r);
        });
        // A spin or a rank change that is passed over goes straight to the prizes. A rank change
        // that does play gets there from its _OnStop listener further down, after the new ranks
        // have been written.
        spin._OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        rank->_OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    // a later entry: the window change the features named, then its pay
    PayTableProducer* pay = nullptr;
    setup.joinNextEntryToPay = [router, &pay](CheckPrizeDataPlayer& c, PayTableProducer& producer) {
        pay = &producer;
        // The entry goes to the router and not to the producer; the redraw listener below hands it
        // on to GenerateWindowPrizes once the window has been changed.
        c.PayTableProducer.AddPersistentListener(router, &DadirOruved_CheckChangeWindowSymbol::Play);
    };
    setup.joinPayToLines = [linePay](PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
        // The title's line player is placed between the producer and the shared line player, so it
        // needs this pointer before the first response arrives.
        linePay->_LinePlayer = &lines;
        lines.hasFrameAndEffectDifferent = true;  // so that covered cells skip their win effect
        producer._SlotModule_OnResponse.AddPersistentListener(linePay, &DadirOruved_LinePayResultPlayer::Play);
    };
    // the pick bonus after the wins, before the spin is booked
    setup.joinPaidToCheck = [bonus](SlotModule::SlotModule_SlotsResponseEvent& paid, CheckPrizeDataPlayer& checkPrize) {
        paid.AddPersistentListener(bonus, &DadirOruved_BonusGamePlayer::Play);
        using Check = void (CheckPrizeDataPlayer::*)(CheckPrizeDataPlayer::Response);
        // The cast picks one overload of Check, whose address would otherwise be ambiguous. Both
        // exits of the bonus, pass and stop, lead to it, so the spin goes on to the prize check
        // with or without a bonus.
        bonus->_OnPass.AddPersistentListener(&checkPrize, static_cast<Check>(&CheckPrizeDataPlayer::Check));
        bonus->_OnStop.AddPersistentListener(&checkPrize, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    // The join callbacks have run by now, so listen and pay are set if the shared scene made the
    // objects for them. Everything below dereferences these pointers, hence the early return.
    if (!title.canvas || !title.spin || !title.machine || !listen || !pay) return;
    SpinPlayer* spin = title.spin;
    platform::SceneObject* pool = DadirOruvedEffectPool(scene);
    if (pool) {
        const auto hit = title.assets.hitEffect;
        // These effects share one animator and differ by name alone. The players, the wild reel
        // show and the rank table ask for them by these strings, so a rename has to be made on
        // both sides.
        for (const char* name :
             {"DadirOruved_WildDrop", "DadirOruved_WildReel", "DadirOruved_BigWildReel", "DadirOruved_ChangeOut",
              "DadirOruved_ChangeInMonkey", "DadirOruved_ChangeInTiger", "DadirOruved_ChangeInLion",
              "DadirOruved_DanceMonkey", "DadirOruved_DanceTiger", "DadirOruved_DanceLion"})
            scenes::AddPassingEffectTemplate(pool->transform(), name, hit, {kDadirOruvedCell, kDadirOruvedCell});
        // Covers the whole window instead of one cell: 5 × 130 by 3 × 130, which is 650 by 390.
        scenes::AddPassingEffectTemplate(pool->transform(), "DadirOruved_Listen",
                                         scenes::LoadTitleAnimator(title, "DadirOruvedListen"),
                                         {kDadirOruvedCell * 5, kDadirOruvedCell * 3});
        DadirOruvedItemTemplate(*pool);
    }

    // ---- the cells: an anchor and a wild overlay per window cell, laid over the window at each spin ----
    platform::SceneObject* cells = title.canvas->CreateChild("DadirOruvedCells");
    platform::EnsureRectTransform(*cells);
    // Cells are created in index order because the anchors are later paired with the window's
    // symbols by index.
    for (int32_t i = 0; i < kDadirOruvedCells; ++i) {
        platform::SceneObject* anchor = cells->CreateChild("Cell" + std::to_string(i));
        platform::EnsureRectTransform(*anchor)->setSizeDelta({kDadirOruvedCell, kDadirOruvedCell});
        platform::SceneObject* overlay = anchor->CreateChild("WildOverlay");
        platform::EnsureRectTransform(*overlay)->setSizeDelta({kDadirOruvedCell, kDadirOruvedCell});
        auto* image = overlay->AddComponent<platform::Image>();
        image->setSprite(platform::Sprite::Create("DadirOruved_WildOverlay", 130, 130));
        // The overlay starts disabled, so no cell looks wild before a drop.
        image->setEnabled(false);
        // The two lists are filled together, so index i names the same cell in both; adding to one
        // alone would pair anchors with the wrong images.
        data->ListSymbolRectTransform.emplace_back(anchor->transform());
        data->ListSymbolImage.emplace_back(image);
    }
    platform::SceneObject* bigReel = title.canvas->CreateChild("DadirOruvedBigWildReel");
    platform::EnsureRectTransform(*bigReel)->setSizeDelta({kDadirOruvedCell * 3, kDadirOruvedCell * 3});
    bigReel->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("DadirOruved_BigWildReel", 390, 390));
    // Hidden until the wild reel show meets an adjacent block; each spin start hides it again.
    bigReel->SetActive(false);
    centre->_BigReelImage = bigReel->transform();

    // ---- the features while the reels turn ----
    check->_AfterAnimalDanceWaitForSec = 0.4f;
    dance->_EffectRoot = DadirOruvedRoot(*title.canvas, "DadirOruvedDance");
    // The rank change places its dance under the same root as the dance player, so this line must
    // follow the one that creates that root.
    rank->_DanceEffectRoot = dance->_EffectRoot;
    rank->_EffectRoot = DadirOruvedRoot(*title.canvas, "DadirOruvedRankEffects");
    rank->WaitAnimalEffectTime = 0.4f;
    give->_EffectNames = "DadirOruved_WildDrop";
    give->_EffectRoot = DadirOruvedRoot(*title.canvas, "DadirOruvedWildDrops");
    give->_WaitForSecOpenBackGround = 0.15f;
    give->_EffectDuration = 0.15f;
    reelShow->_EffectRoot = DadirOruvedRoot(*title.canvas, "DadirOruvedWildReels");
    reelShow->_Centre = centre;
    reelShow->_Hide = hide;
    hide->_SpinPlayer = spin;
    listen->_EffectRoot = DadirOruvedRoot(*title.canvas, "DadirOruvedListenEffects");
    listen->_wildReelCount = 3;
    listen->_ListenDuration = 0.6f;

    // Goes with the release listeners below, which tell the spin player that the special effects
    // are over.
    spin->WaitSpecialEffect = true;
    spin->_OnPlaySpecialEffect.AddPersistentListener(check, [](DadirOruved_SpecialPlayerCheck& c, const Response& r) {
        // The per-spin data is initialised in the same listener as the check, so the check cannot
        // run on data left from the spin before.
        if (DadirOruved_SpecialPlayerData::IsExist()) DadirOruved_SpecialPlayerData::Instance()->SpDataInit();
        c.SpecialPlayerCheck(r);
    });
    // Hooked to both the stop and the pass of the check, so the spin player is told to go on
    // whether or not a feature was played.
    auto release = [](SpinPlayer& s, const Response&) { s.StopSpecailEffectStop(); };
    check->_OnStop.AddPersistentListener(spin, release);
    check->_OnPass.AddPersistentListener(spin, release);
    // The event carries no name, so the effect is fixed here: the lion announces wild reels and
    // the monkey, below, wild symbols.
    check->_OnPlayWildReelDance.AddPersistentListener(
        dance, [](DadirOruved_AnimalDancePlayer& d) { d.AnimalDanceEffectPlayer("DadirOruved_DanceLion"); });
    check->_OnPlayWildSymbolDance.AddPersistentListener(
        dance, [](DadirOruved_AnimalDancePlayer& d) { d.AnimalDanceEffectPlayer("DadirOruved_DanceMonkey"); });
    check->_OnPlayWildReel.AddPersistentListener(reelShow, &DadirOruvedWildReelShow::Play);
    check->_OnPlayWildSymbol.AddPersistentListener(give, &DadirOruved_GiveWildSymbolPlayer::Play);
    // The wild reel show clears its flag itself, whereas for the dropped wilds this listener does
    // it. It is attached to both exits, so a response without drops lowers the flag as well.
    auto symbolsDone = [](DadirOruved_GiveWildSymbolPlayer&, const Response&) {
        if (DadirOruved_SpecialPlayerData::IsExist())
            DadirOruved_SpecialPlayerData::Instance()->ShouldPlayWildSymbol(false);
    };
    give->_OnStop.AddPersistentListener(give, symbolsDone);
    give->_OnPass.AddPersistentListener(give, symbolsDone);
    give->_OnEffectStartAfterStopReel.AddPersistentListener(hide, &DadirOruved_HideWindowSymbol::GiveWildPlay);
    // a column filled by dropped wilds: its reel picture goes up as its top cell drops; once the drops are
    // done the picture covers the column, whose cell overlays close
    auto filledColumns = std::make_shared<std::vector<int32_t>>();
    // The list and this reference are shared by the listeners below: one collects the filled
    // columns while wilds drop, the other uses them up at the end.
    platform::Ref<DadirOruvedWildReelShow> reelShowRef = reelShow;
    give->_OnEffectStartAfter.AddPersistentListener(
        give, [filledColumns, reelShowRef](DadirOruved_GiveWildSymbolPlayer&, int32_t order) {
            filledColumns->push_back(order);
            if (reelShowRef) reelShowRef->PlayReelPicture(order);
        });
    // With columns 1 and 3 collected, this closes the overlays of 1 and then of 3. The list is
    // emptied afterwards, or the next spin would close overlays in columns it had not filled.
    give->_OnStop.AddPersistentListener(give, [filledColumns](DadirOruved_GiveWildSymbolPlayer& g, const Response&) {
        for (int32_t order : *filledColumns) g.CloseImage(order);
        filledColumns->clear();
    });
    check->_CheckPlayWildSymbolEnd.AddPersistentListener(listen, &DadirOruved_ReelListenWildPlayer::Play);
    // The listen show was started by the check, and its end is reported back here by lowering the
    // rolling state.
    listen->_OnStop.AddPersistentListener(
        check, [](DadirOruved_SpecialPlayerCheck& c, const Response&) { c.IsReelListenRollingState(false); });
    listen->_BeforeListenReelStop.AddPersistentListener(
        listen, [](DadirOruved_ReelListenWildPlayer& l, const Response&) {
            if (EffectPool::IsExist())
                if (Effect* e = EffectPool::Instance()->GetEffect("DadirOruved_Listen", l._EffectRoot.get(),
                                                                  l._EffectRoot.get()))
                    e->Play();
        });

    // ---- the rank change: the cells hidden under the change, the new animal written in at its end ----
    dance->_EffectRoot->sceneObject()->SetActive(true);
    rank->_OnStartPlayDanceEffect.AddPersistentListener(dance, &DadirOruved_AnimalDancePlayer::AnimalDanceEffectPlayer);
    // Scale 0 hides the old symbols when the effect starts; the stop listener below sets it back
    // to 1.
    rank->_OnEffectStart.AddPersistentListener(hide, [](DadirOruved_HideWindowSymbol& h) { h.SetSymboScale(0); });
    platform::Ref<PayTableProducer> payRef = pay;
    // The order inside matters: the new ranks are written while the symbols are still hidden, then
    // the symbols are shown, then the prizes are produced from the finished window.
    rank->_OnStop.AddPersistentListener(hide, [payRef](DadirOruved_HideWindowSymbol& h, const Response& r) {
        if (r && !r->SCRIPT_DATA_ST.empty() && SlotsMachine::IsExist() && DadirOruved_SpecialPlayerData::IsExist()) {
            const auto scheme = DadirOruved_SpecialPlayerData::EntryScheme(*r);
            const auto& last = r->SCRIPT_DATA_ST.back().symbol;
            const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
            // The scheme value of a cell is tested as bits, so a cell can carry other flags
            // besides the rank change.
            const int32_t mask = static_cast<int32_t>(DadirOruved_SpecialPlayerData::Instance()->SchemeType_RankChange);
            // Only flagged cells are rewritten, each from the same index of the last entry: if
            // just cell 4 is flagged, window[4] takes the rank of (*last)[4]. The bounds cover
            // lists of different lengths.
            for (size_t i = 0; i < scheme.size() && i < window.size(); ++i)
                if ((scheme[i] & mask) > 0 && last && i < last->size() && window[i])
                    window[i]->Rank(ReelTool::TransFormToSymbolRank((*last)[i]));
        }
        // Stands outside the checks above, so the symbols return even when the response holds no
        // entries.
        h.SetSymboScale(1);
        if (payRef) payRef->GenerateWindowPrizes(r);
    });

    // ---- the window change of a later entry: its window drawn, then its pay ----
    platform::Ref<WindowSymbolResult> windowResult;
    // Takes the first window view found under the root objects. If there is none, the redraws are
    // skipped but the prizes are still produced.
    for (platform::SceneObject* top : scene.GetRootGameObjects())
        if (auto* w = top ? top->GetComponentInChildren<WindowSymbolResult>(true) : nullptr) {
            windowResult = w;
            break;
        }
    *shown = windowResult;
    // The nested tests guard the drawing alone. The prize call comes after them in every case,
    // since the flow of a later entry would stop here without it.
    auto redraw = [windowResult, payRef](DadirOruved_CheckChangeWindowSymbol&, const Response& r) {
        if (r)
            if (const auto* entry = r->GetCurSCRIPT_DATA_ST())
                if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(entry->symbol)) {
                    // Written into the shared response itself, so whoever reads this response
                    // later sees the new window too; it must be set before the view is redrawn
                    // from it.
                    r->WindowSymbolAndAttachementRanks = *ranks;
                    if (windowResult) windowResult->ChangeWindowsSymbol(r);
                }
        if (payRef) payRef->GenerateWindowPrizes(r);
    };
    // All five exits of the router, the pass included, end in the same redraw, so a later entry
    // gets its window and prizes whichever change was named.
    for (auto* event : {&router->_GiveWildReelChangeWindowSymbol, &router->_GiveWildSymbolChangeWindowSymbol,
                        &router->_GiveWildSymbolAndReelChangeSymbol, &router->_SymbolRankChangeStop, &router->_OnPass})
        event->AddPersistentListener(router, redraw);

    // ---- the pick bonus ----
    platform::SceneObject* backdrop = title.canvas->CreateChild("DadirOruvedBonusBackground");
    platform::EnsureRectTransform(*backdrop)->setSizeDelta({700, 420});
    backdrop->AddComponent<platform::Image>()->setSprite(
        platform::Sprite::Create("DadirOruved_BonusBackground", 700, 420));
    platform::SceneObject* items = backdrop->CreateChild("BonusItems");
    platform::EnsureRectTransform(*items);
    // Places are 140 apart and centred on the middle one: k = 0 gives -280, k = 2 gives 0 and k =
    // 4 gives 280. With items 120 wide that leaves a gap of 20.
    for (int32_t k = 0; k < 5; ++k) {
        platform::SceneObject* end = backdrop->CreateChild("ItemPlace" + std::to_string(k));
        platform::EnsureRectTransform(*end)->setAnchoredPosition({(static_cast<float>(k) - 2.0f) * 140.0f, 0.0f});
        bonus->BounusGameEndPosition.emplace_back(end->transform());
    }
    // Closed until the bonus asks for it through _OnStartBgBackground. The items and their places
    // are its children, so they are hidden with it.
    backdrop->SetActive(false);
    bonus->BGBackground = backdrop;
    bonus->BonusGameItemRoot = items->transform();
    bonus->_BonusItemEffectName = kDadirOruvedBonusItem;
    bonus->WaitForSecStartBgBackground = 0.8f;
    bonus->WaitForSecShowOtherScore = 0.8f;
    bonus->WaitForSecCloseBgBackground = 1.0f;
    bonus->_ParticalRotations = {{0, {0, 0, -20}}, {1, {0, 0, 0}}, {2, {0, 0, 20}}};
    BonusGameController* controller = features->CreateChild("BonusGameController")->AddComponent<BonusGameController>();
    controller->_PayTableParameter = title.assets.payTable;
    controller->_BonusGameToServer = true;
    if (title.engine)
        title.engine->_OnChooseData.AddPersistentListener(
            controller, [](BonusGameController& c, const ChooseResult& d) { c.ChooseData(d); });
    if (title.backend) {
        // The controller's request for a bonus round leaves through this event. The error listener
        // below brings a failed request back to the controller, whose _OnFail then closes the
        // bonus.
        controller->GetBonusSpinAPI.AddPersistentListener(
            title.backend, [](ServerSlotsMachineBackend& b, const BonusResponse& r) { b.GetSpinAPI(r); });
        title.backend->_APIError.AddPersistentListener(controller,
                                                       [](BonusGameController& c) { c.BonusAnswerFailed(); });
    }
    // The anchors are laid before the controller is initialised, because the symbols may have
    // moved or been rebuilt since the last spin start.
    bonus->_OnStart.AddPersistentListener(
        data, [](DadirOruved_SpecialPlayerData& d, const Response&) { DadirOruvedLayAnchors(d); });
    bonus->_OnStart.AddPersistentListener(controller,
                                          [](BonusGameController& c, const Response& r) { c.Initialize(r); });
    // The backdrop must be active before its items can be seen. An entry whose effect is missing
    // is skipped; ItemIndex 2 becomes BonusItem2.
    bonus->_OnStartBgBackground.AddPersistentListener(bonus, [](DadirOruved_BonusGamePlayer& b, const Response&) {
        if (b.BGBackground) b.BGBackground->SetActive(true);
        // each item is named by its place, so that a tap finds it
        for (const auto& entry : b.EffectList)
            if (entry._Effect) entry._Effect->sceneObject()->setName("BonusItem" + std::to_string(entry.ItemIndex));
    });
    // The auto spin state is read once, as the backdrop opens: switching auto spin on afterwards
    // does not start the automatic pick for this bonus.
    bonus->_OnStartBgBackground.AddPersistentListener(bonus, [](DadirOruved_BonusGamePlayer& b, const Response&) {
        if (AutoSpiner::IsExist() && AutoSpiner::Instance()->isInAutoSpinState)
            b.StartCoroutine(DadirOruvedAutoPick(&b));
    });
    // The picked index is dropped here: the controller just asks for the next round's result, and
    // its _OnPlay event brings the answer back to the selected item.
    bonus->_OnSelectBonusItem.AddPersistentListener(controller,
                                                    [](BonusGameController& c, int32_t) { c.NextRoundResult(); });
    controller->_OnPlay.AddPersistentListener(bonus, &DadirOruved_BonusGamePlayer::SelectItemEffectPlay);
    // a pick whose answer failed ends the bonus with what the answer held (nothing), instead of waiting on
    controller->_OnFail.AddPersistentListener(bonus, [](DadirOruved_BonusGamePlayer& b, const BonusResponse&) {
        Debug::LogError("DadirOruved: the bonus pick's answer failed; the bonus ends");
        b.WaitUntilBonusScoreStopState(true);
    });
    // each bonus symbol leaves its cell as its item flies out and is back when the backdrop closes
    auto outputCells = std::make_shared<std::vector<int32_t>>();
    // Collects the cells whose symbols were scaled to zero, so that exactly these are restored on
    // closing. The list is shared with the close listener below.
    bonus->_OnEffectStartOutputIndex.AddPersistentListener(
        hide, [outputCells](DadirOruved_HideWindowSymbol& h, int32_t cell) {
            outputCells->push_back(cell);
            h.SetSymbolScaleZero(cell);
        });
    // Besides hiding the backdrop, this reports the closing to the bonus player through its wait
    // state; without that call the player would not learn from here that the backdrop is gone.
    bonus->_OnCloseBgBackground.AddPersistentListener(bonus, [](DadirOruved_BonusGamePlayer& b) {
        if (b.BGBackground) b.BGBackground->SetActive(false);
        b.WaitForBgBackgroundCloseStopState(true);
    });
    // Cells 3, 7 and 11, if those were collected, are scaled back to one. Clearing the list keeps
    // the next bonus from touching them again.
    bonus->_OnCloseBgBackground.AddPersistentListener(hide, [outputCells](DadirOruved_HideWindowSymbol& h) {
        for (int32_t cell : *outputCells) h.SetSymbolScaleOne(cell);
        outputCells->clear();
    });
    // a bonus rebuilt on entry starts from the stored window, every symbol shown with its picture
    bonus->_ReConnectToBonusGame.AddPersistentListener(
        hide, [](DadirOruved_HideWindowSymbol& h, const Response&) { h.WinPlayerSetWindowSymbolScale(1); });
    // The same _OnStop also leads to the prize check, joined earlier during the scene build; this
    // listener drops the finished bonus's data.
    bonus->_OnStop.AddPersistentListener(bonus, [](DadirOruved_BonusGamePlayer& b, const Response&) { b.ClearData(); });
    if (title.reconnect)
        title.reconnect->_LastRollEvent.AddPersistentListener(bonus,
                                                              &DadirOruved_BonusGamePlayer::BonusGameReConnectCheck);
    // A bonus resumed on entry joins the normal course at Play, the same method a paid spin calls,
    // so both share all the listeners above.
    bonus->_ReConnectToBonusGame.AddPersistentListener(bonus, &DadirOruved_BonusGamePlayer::Play);

    // ---- the sounds: a call per wild drop, cycling through the drop set ----
    auto* source = features->CreateChild("DadirOruvedAudio")->AddComponent<platform::AudioSource>();
    source->setPlayOnAwake(false);
    CustomizedArrayAudio drops;
    // The key is the text used by the drop listener below to choose this set, so the two strings
    // must match.
    drops.Key = "WildDrop";
    // Makes three clips, named with the endings 0, 1 and 2, for the cycle to step through.
    for (int c = 0; c < 3; ++c) drops.AudioClip.push_back(DadirOruvedClip("DadirOruved_WildDrop" + std::to_string(c)));
    drops.AudioSource = source;
    sounds->_CustomizedCycleAudio.push_back(std::move(drops));
    give->_OnEffectStartBefore.AddPersistentListener(
        sounds, [](DadirOruved_RandAudio& a, const Response&) { a.PlayCycleCustomizedAudio("WildDrop"); });

    // ---- each spin: the hidden symbols come back as the reels turn, the flags and effects start clear ----
    for (SlotModule_Reel* reel : title.machine->GetComponentsInChildren<SlotModule_Reel>(true)) {
        // Copied per reel and captured by value, since the listeners outlive this loop and each
        // must keep its own reel's order.
        const int32_t order = reel->_OrderIndex;
        reel->_OnTurnSymbol.AddPersistentListener(
            hide, [order](DadirOruved_HideWindowSymbol& h, int32_t, int32_t, int32_t, int32_t) {
                h.TurnSymbolSetSymbolToScaleOne(order);
            });
        // Restores the reel's symbols at its stop as well as on its turns, each time for this
        // reel's order alone.
        reel->_OnSpinStop.AddPersistentListener(
            hide, [order](DadirOruved_HideWindowSymbol& h) { h.OnSpinStopSetSymbolScaleOne(order); });
    }
    platform::Ref<platform::SceneObject> big = bigReel;
    // Clears what the last spin left before the new one shows anything. The players are looked up
    // on the features object, and the ones tested for null are skipped if absent.
    spin->_OnStart.AddPersistentListener(features, [big](platform::SceneObject& f, const Response&) {
        auto* d = f.GetComponent<DadirOruved_SpecialPlayerData>();
        auto* h = f.GetComponent<DadirOruved_HideWindowSymbol>();
        if (h) {
            h->ResetSymbol(0);
            h->ClearData();
            h->ScaleZeroSymbolNum();
        }
        if (d) {
            d->ClearData();
            // The three flags are lowered explicitly after ClearData, so a feature played in the
            // last spin does not count as played in this one.
            d->HavePlayWildReel(false);
            d->HavePlayWildSymbol(false);
            d->HavePlayRankChange(false);
            // Laid again at each start, because the anchors do not follow the symbols by
            // themselves.
            DadirOruvedLayAnchors(*d);
        }
        if (auto* g = f.GetComponent<DadirOruved_GiveWildSymbolPlayer>()) g->ClearListEffects();
        if (auto* r = f.GetComponent<DadirOruved_RankChangeEffectPlayer>()) r->EffectListClear();
        if (big) big->SetActive(false);
    });
    // The listen player has its own listener because it sits on the spin player's object, where
    // the lookup on the features object would not find it.
    spin->_OnStart.AddPersistentListener(listen,
                                         [](DadirOruved_ReelListenWildPlayer& l, const Response&) { l.ClearData(); });
}

}  // namespace

// Registers the shared slot scene support first, then the builder under the title's scene name.
// The builder is passed as a function and not run here, so this has to be called before the scene
// is opened by name.
void RegisterDadirOruvedScene() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kDadirOruvedScene, BuildDadirOruved);
}
