/*
 * Lays effects over dragon symbols and later recolours, hides or stops them through the list each
 * one was put in. The laying methods differ in where they find the symbols, what anchors the
 * overlay and which list receives it; all of them end in Lay, which drops non-dragons and records
 * the order number. The colour methods go through all three lists, while the win methods look only
 * at effectPoint and find overlays by the number Lay recorded. Laying only appends, so an overlay
 * stays listed until the clear method of its own list runs.
 */
#include "titles/choice_rows/dragon_jackpot/Textureoverride.h"

#include <algorithm>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"
#include "titles/choice_rows/dragon_jackpot/ChangeWildPlayer.h"

using SlotModule::SlotModule_SymbolRank;

namespace {

bool TextureoverrideIsDragon(SlotModule_SymbolRank r) {
    return r == SlotModule_SymbolRank::King || r == SlotModule_SymbolRank::Queen || r == SlotModule_SymbolRank::Jack;
}

// Only an AnimationEffect that has an animator can receive the trigger; a null entry or another
// kind of effect is passed over.
void TextureoverrideStop(Effect* effect) {
    if (!effect) return;
    if (auto* animated = dynamic_cast<AnimationEffect*>(effect); animated && animated->Animator())
        animated->Animator()->SetTrigger("Stop");
}

platform::Image* TextureoverrideImage(Effect* effect) {
    return effect ? effect->sceneObject()->GetComponent<platform::Image>() : nullptr;
}

}  // namespace

// Reels set in the scene data win; the machine's reels are used only when that list is empty. With
// neither, _reels stays empty and the reel-based methods lay nothing.
void Textureoverride::Awake() {
    if (_reels.empty() && SlotsMachine::IsExist())
        for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels) _reels.emplace_back(reel.get());
}

const std::string& Textureoverride::TemplateOf(SlotModule_SymbolRank rank) const {
    // The method returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    switch (rank) {
        case SlotModule_SymbolRank::King:
            return _TextureName[0];
        case SlotModule_SymbolRank::Queen:
            return _TextureName[1];
        case SlotModule_SymbolRank::Jack:
            return _TextureName[2];
        default:
            return none;
    }
}

// Accepts a null symbol or anchor, so callers may pass window and anchor entries unchecked.
// `anchor` gives the place, `parent` the object the overlay hangs under, and `order` the number
// stored for later matching.
void Textureoverride::Lay(SlotModule_Symbol* symbol, const platform::Transform* anchor, platform::Transform* parent,
                          int32_t order, std::vector<platform::Ref<Effect>>& list) {
    if (!symbol || !anchor || !TextureoverrideIsDragon(symbol->Rank())) return;
    Effect* effect = SlotModule::SchemeSteps::SpawnAt(TemplateOf(symbol->Rank()), anchor, parent);
    if (!effect) return;
    // an overlay with a symbol of its own shows the covered symbol's attachment
    if (auto* own = effect->sceneObject()->GetComponent<SlotModule_Symbol>(); own && own->Attachement()) {
        // The value-initialised rank stands for no attachment. It is written as well, so that a
        // rank the overlay carried before does not remain.
        const SlotModule_SymbolRank attached =
            symbol->Attachement() ? symbol->Attachement()->Rank() : SlotModule_SymbolRank{};
        own->Attachement()->Rank(attached);
    }
    // CheckDragonWinEffect finds overlays by this number; one without DJP_Symbols is never hidden
    // for a win.
    if (auto* cell = effect->sceneObject()->GetComponent<DJP_Symbols>()) cell->Order(order);
    list.emplace_back(effect);
    effect->setDelaySecend(_effectDelayTime);
    effect->Play();
}

// Anchors at the symbols' present places, but parents to _EffectRoot, so the overlays are not
// children of the symbols.
void Textureoverride::Override() {
    if (!SlotsMachine::IsExist()) return;
    const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    for (size_t i = 0; i < window.size(); ++i)
        if (window[i]) Lay(window[i], window[i]->transform(), _EffectRoot.get(), static_cast<int32_t>(i), effectPoint);
}

// Anchors at the fixed cells of ChangeWildPos instead of at the symbols; the shorter of the two
// lists ends the loop.
void Textureoverride::OverrideInitialize() {
    if (!SlotsMachine::IsExist() || !ChangeWildPlayer) return;
    const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    const auto& anchors = ChangeWildPlayer->ChangeWildPos();
    for (size_t i = 0; i < window.size() && i < anchors.size(); ++i)
        Lay(window[i], anchors[i].get(), _EffectRoot.get(), static_cast<int32_t>(i), effectPoint);
}

void Textureoverride::OverrideReel(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _reels.size() || !_reels[static_cast<size_t>(index)] ||
        !ChangeWildPlayer)
        return;
    SlotModule_Reel* reel = _reels[static_cast<size_t>(index)].get();
    const auto& anchors = ChangeWildPlayer->ChangeWildPos();
    const auto rows = reel->FinalSymbol();
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
        // three rows a reel for the window's five reels; another index anchors at the first reel's cells
        const int32_t cell = index <= 4 ? 3 * index + i : i;
        if (cell < 0 || static_cast<size_t>(cell) >= anchors.size()) continue;
        Lay(rows[static_cast<size_t>(i)], anchors[static_cast<size_t>(cell)].get(), _EffectRoot.get(), cell,
            effectPoint);
    }
}

// The symbol is both anchor and parent here, so the overlay moves with it as the reel turns. With
// a ReelSymbolCount of 3, row 1 of reel 2 is numbered 1 + 2 * 3 = 7.
void Textureoverride::OverrideStart(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _reels.size() || !_reels[static_cast<size_t>(index)]) return;
    SlotModule_Reel* reel = _reels[static_cast<size_t>(index)].get();
    const auto rows = reel->FinalSymbol();
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
        SlotModule_Symbol* symbol = rows[static_cast<size_t>(i)];
        if (symbol)
            Lay(symbol, symbol->transform(), symbol->transform(), i + index * reel->ReelSymbolCount(),
                effectReelStartPoint);
    }
}

// Reads the symbols from the reel's children 1 to 3, passing over child 0. The order number is the
// running count of symbols found, so it equals 3 * reel + row only while every reel yields three;
// a reel that yields fewer shifts the numbers after it.
void Textureoverride::OverrideSymbol() {
    for (const auto& reel : _reels) {
        if (!reel) continue;
        platform::Transform* t = reel->transform();
        for (int child = 1; child <= 3 && child < t->childCount(); ++child)
            if (auto* s = t->GetChild(child)->sceneObject()->GetComponent<SlotModule_Symbol>())
                FinalSymbolScript.emplace_back(s);
    }
    for (size_t k = 0; k < FinalSymbolScript.size(); ++k) {
        SlotModule_Symbol* s = FinalSymbolScript[k].get();
        if (s) Lay(s, s->transform(), s->transform(), static_cast<int32_t>(k), effectSymbolPoint);
    }
    FinalSymbolScript.clear();
}

void Textureoverride::Clear() {
    for (const auto& e : effectPoint) {
        // Colour may have left the image dark or transparent, so it goes back to opaque white
        // before the stop.
        if (auto* image = TextureoverrideImage(e.get())) image->setColor({1, 1, 1, 1});
        TextureoverrideStop(e.get());
    }
    effectPoint.clear();
}

void Textureoverride::ClearStart() {
    for (const auto& e : effectReelStartPoint) TextureoverrideStop(e.get());
    effectReelStartPoint.clear();
}

void Textureoverride::ClearSymbol() {
    for (const auto& e : effectSymbolPoint) TextureoverrideStop(e.get());
    effectSymbolPoint.clear();
}

// `black` is 1 to darken and 0 to light the overlay's own symbol; a negative value changes the
// image alone.
void Textureoverride::Colour(float rgb, float alpha, int black) {
    for (auto* list : {&effectPoint, &effectSymbolPoint, &effectReelStartPoint})
        for (const auto& e : *list) {
            if (!e) continue;
            if (auto* image = TextureoverrideImage(e.get())) image->setColor({rgb, rgb, rgb, alpha});
            if (black < 0) continue;
            auto* own = e->sceneObject()->GetComponent<SlotModule_Symbol>();
            // Only an overlay that shows an attachment has its symbol switched.
            if (own && own->Attachement() && own->Attachement()->Rank() != SlotModule_SymbolRank{})
                own->Black(black == 1);
        }
}

void Textureoverride::TextureDark() {
    Colour(0.54f, 1.0f, 1);
}
void Textureoverride::TextureLight() {
    Colour(1.0f, 1.0f, 0);
}
void Textureoverride::TextureAlphaMax() {
    Colour(1.0f, 1.0f, -1);
}
// The colour goes to black along with the alpha; TextureAlphaMax brings both back to 1.
void Textureoverride::TextureAlphaMin() {
    Colour(0.0f, 0.0f, -1);
}

// Gathers the distinct winning cells first, then hides the overlays whose recorded order matches
// one of them.
void Textureoverride::CheckDragonWinEffect(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    if (effectPoint.empty() || !response) return;
    std::vector<int32_t> cells;
    for (const auto& line : response->LinePayResults) {
        if (!TextureoverrideIsDragon(line.Rank)) continue;
        // Position and LineSymbolRanks run in parallel. On a King line with positions 1, 4, 7 and
        // ranks King, Queen and a non-dragon, cells 1 and 4 are collected and 7 is left out.
        for (size_t j = 0; j < line.Position.size() && j < line.LineSymbolRanks.size(); ++j)
            if (TextureoverrideIsDragon(line.LineSymbolRanks[j]) &&
                std::find(cells.begin(), cells.end(), line.Position[j]) == cells.end())
                cells.push_back(line.Position[j]);
    }
    for (int32_t cell : cells)
        for (const auto& e : effectPoint) {
            if (!e) continue;
            auto* order = e->sceneObject()->GetComponent<DJP_Symbols>();
            if (!order || order->Order() != cell) continue;
            // Only the image is switched off; the effect keeps its place in the list, so
            // DragonEffectEnable can show it again.
            if (auto* image = TextureoverrideImage(e.get())) image->setEnabled(false);
        }
}

// Enables every listed overlay, hidden or not, so no record of the hidden cells is needed.
void Textureoverride::DragonEffectEnable() {
    for (const auto& e : effectPoint)
        if (auto* image = TextureoverrideImage(e.get())) image->setEnabled(true);
}
