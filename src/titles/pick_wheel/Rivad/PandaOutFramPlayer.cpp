/*
 * Keeps four lists of child parts, filled in Awake, and drives them by window cell index. Until
 * Awake has run the lists are empty and the methods find nothing to act on. Drop-in and idle calls
 * read the cell ranks and act only on WildAll cells, while the colour and frame calls work on the
 * pictures alone. Lookups by cell go through PandaOutFramAt, so a cell without a part is skipped.
 * Timed hides start a coroutine that shows the pictures again later.
 */
#include "titles/pick_wheel/Rivad/PandaOutFramPlayer.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace Rivad {

using SlotModule::Scheme;
using SlotModule::SlotModule_SymbolRank;

namespace {

// Both played and tested by this name: PlayOutEffect and HideFrame recognise a dropped-in cell by
// it, so it must match the animator's state.
constexpr const char* kPandaOutFramIn = "BigReelInAnimation";
// About 0.55, applied to red, green and blue alike while alpha stays 1, so dimmed pictures darken
// without turning transparent.
constexpr float kPandaOutFramDim = 140.0f / 255.0f;

// The sign is tested before the cast, since a negative index would turn into a huge size_t. Null
// stands for a bad index as well as for an empty Ref.
template <class T>
T* PandaOutFramAt(const std::vector<platform::Ref<T>>& list, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

bool PandaOutFramInDropIn(platform::Animator* animator) {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(kPandaOutFramIn);
}

// Without a RandEngineProxy the game counts as the main game, which makes FramePicture use the
// two-pictures-per-cell layout.
bool PandaOutFramMainGame() {
    return !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
}

}  // namespace

// A part's position in its list is its only tie to a cell, so adding or reordering children in the
// scene shifts the cells that the methods below address.
void PandaOutFramPlayer::Awake() {
    for (auto* s : GetComponentsInChildren<SlotModule_Symbol>(true)) _Symbols.push_back(s);
    for (auto* a : GetComponentsInChildren<platform::Animator>(true)) _anim.push_back(a);
    for (auto* m : GetComponentsInChildren<platform::RectMask2D>(true)) _mask.push_back(m);
    for (auto* p : GetComponentsInChildren<platform::Image>(true)) _images.push_back(p);
}

// ---- drop-in ----

void PandaOutFramPlayer::DropIn(int32_t i, float boost) {
    Response current = RivadCurrentResponse();
    if (!current || i < 0 || static_cast<size_t>(i) >= current->WindowSymbolAndAttachementRanks.size()) return;
    const auto& cell = current->WindowSymbolAndAttachementRanks[static_cast<size_t>(i)];
    if (cell.Rank != SlotModule_SymbolRank::WildAll) return;
    // The attached symbol is set before the animation starts, so the cell drops in with the right
    // picture. A layer without symbol views still plays the animation.
    if (!_Symbols.empty())
        if (SlotModule_Symbol* symbol = PandaOutFramAt(_Symbols, i)) symbol->Rank(cell.AttachementRank);
    if (platform::Animator* animator = PandaOutFramAt(_anim, i)) {
        animator->Play(kPandaOutFramIn, 0, 0.0f);
        animator->SetFloat("Boost", boost);
    }
}

void PandaOutFramPlayer::PlayInEffect(int32_t i) {
    DropIn(i, 4.0f);
}

void PandaOutFramPlayer::PlaySkipInEffect(int32_t i) {
    DropIn(i, 5.0f);
}

void PandaOutFramPlayer::PlayInEffect() {
    Response current = RivadCurrentResponse();
    if (!current) return;
    const auto cells = static_cast<int32_t>(current->WindowSymbolAndAttachementRanks.size());
    for (int32_t i = 0; i < cells; ++i) PlayInEffect(i);
}

void PandaOutFramPlayer::PlayOutEffect() {
    for (const auto& animator : _anim) {
        // Cells that are not in the drop-in state get no "End" trigger; the test also rejects a
        // null animator, which makes the calls below valid.
        if (!PandaOutFramInDropIn(animator.get())) continue;
        animator->SetTrigger("End");
        animator->SetFloat("Boost", 4.0f);
    }
}

// ---- idle ----

platform::Image* PandaOutFramPlayer::IdlePicture(int32_t i) const {
    // Chooses the layout by the presence of symbol views, whereas FramePicture goes by the game
    // type. Cell 3 gives picture 6 with symbol views and picture 3 without.
    return PandaOutFramAt(_images, _Symbols.empty() ? i : 2 * i);
}

void PandaOutFramPlayer::Idle(const Ranks& ranks, bool jumpToEnd) {
    if (ranks.empty()) return;
    // a window of fewer cells than the layer's leaves the cells past its end alone
    const int32_t cells = std::min<int32_t>(kRivadCells, static_cast<int32_t>(ranks.size()));
    for (int32_t i = 0; i < cells; ++i) {
        const auto& cell = ranks[static_cast<size_t>(i)];
        if (cell.Rank != SlotModule_SymbolRank::WildAll) continue;
        if (platform::Animator* animator = PandaOutFramAt(_anim, i)) {
            animator->SetFloat("Boost", 999.0f);
            // The rank-list overload of OdleEffect enters at 0.99 of the animation, practically
            // its end state; the response overload starts it from the beginning.
            animator->Play(kPandaOutFramIn, 0, jumpToEnd ? 0.99f : 0.0f);
        }
        if (platform::RectMask2D* mask = PandaOutFramAt(_mask, i)) mask->setEnabled(false);
        if (!_Symbols.empty())
            if (SlotModule_Symbol* symbol = PandaOutFramAt(_Symbols, i)) symbol->Rank(cell.AttachementRank);
        if (platform::Image* picture = IdlePicture(i)) {
            // Switching off and on again leaves the picture enabled whatever its state was before.
            picture->setEnabled(false);
            picture->setEnabled(true);
        }
    }
}

void PandaOutFramPlayer::OdleEffect(const Ranks& windowSymbolRanks) {
    Idle(windowSymbolRanks, true);
}

void PandaOutFramPlayer::OdleEffect(Response response) {
    if (response) Idle(response->WindowSymbolAndAttachementRanks, false);
}

// ---- masks ----

void PandaOutFramPlayer::OpenMask() {
    for (const auto& mask : _mask)
        if (mask) mask->setEnabled(true);
}

void PandaOutFramPlayer::HideMask() {
    for (const auto& mask : _mask)
        if (mask) mask->setEnabled(false);
}

void PandaOutFramPlayer::CheckHideMask(int32_t orderIndex) {
    if (!SlotsMachine::IsExist()) return;
    SlotModule_Reel* reel = RivadReelOfOrder(*SlotsMachine::Instance(), orderIndex);
    if (!reel) return;
    const auto cells = reel->FinalSymbols();
    // With no cells the loop below would find no objection and the mask would be hidden, hence the
    // early return. A single cell that is not WildAll also keeps the mask.
    if (cells.empty()) return;
    for (const auto& cell : cells)
        if (cell.Rank != SlotModule_SymbolRank::WildAll) return;
    if (platform::RectMask2D* mask = PandaOutFramAt(_mask, orderIndex)) mask->setEnabled(false);
}

// ---- colours ----

std::vector<platform::Image*> PandaOutFramPlayer::AllPictures() const {
    std::vector<platform::Image*> out;
    for (const auto& p : _images)
        if (p) out.push_back(p.get());
    return out;
}

void PandaOutFramPlayer::Colour(const std::vector<platform::Image*>& pictures, float r, float g, float b, float a) {
    for (auto* p : pictures)
        if (p) p->setColor({r, g, b, a});
}

// Changes only the colour of all pictures, the second one of each pair included. ShowOutFrame can
// undo this, but it does not bring back a picture whose object HideFrame deactivated.
void PandaOutFramPlayer::HideOutFrame() {
    Colour(AllPictures(), 1, 1, 1, 0);
}

void PandaOutFramPlayer::ShowOutFrame() {
    Colour(AllPictures(), 1, 1, 1, 1);
}

void PandaOutFramPlayer::NormalOutFrame() {
    Colour(AllPictures(), 1, 1, 1, 1);
}

void PandaOutFramPlayer::BlackOutFrame() {
    Colour(AllPictures(), kPandaOutFramDim, kPandaOutFramDim, kPandaOutFramDim, 1);
}

platform::Image* PandaOutFramPlayer::FramePicture(int32_t i) const {
    // In the main game cell 4 uses picture 8, the first of its pair; in other games it uses
    // picture 4.
    return PandaOutFramAt(_images, PandaOutFramMainGame() ? 2 * i : i);
}

void PandaOutFramPlayer::ShowOutFrame(int32_t i) {
    Response current = RivadCurrentResponse();
    if (RivadCarries(RivadEntryScheme(current.get()), i, Scheme::All_Same)) return;
    if (platform::Image* picture = FramePicture(i)) picture->setColor({1, 1, 1, 1});
}

void PandaOutFramPlayer::HideFrame(Response response) {
    if (!response) return;
    const auto cells = static_cast<int32_t>(response->WindowSymbolAndAttachementRanks.size());
    for (int32_t i = 0; i < cells; ++i) {
        if (response->WindowSymbolAndAttachementRanks[static_cast<size_t>(i)].Rank != SlotModule_SymbolRank::ScatterA)
            continue;
        // A ScatterA cell loses its frame only while its animator is in the drop-in state; the
        // others keep theirs.
        if (!PandaOutFramInDropIn(PandaOutFramAt(_anim, i))) continue;
        if (platform::Image* picture = FramePicture(i)) picture->sceneObject()->SetActive(false);
    }
}

void PandaOutFramPlayer::HideFrame(int32_t i) {
    StartCoroutine(HideFrameLater(i));
}

platform::Routine PandaOutFramPlayer::HideFrameLater(int32_t i) {
    co_await platform::WaitForSeconds{0.25f};
    // The picture is looked up after the wait, so the game type at that moment decides which one
    // is hidden.
    if (platform::Image* picture = FramePicture(i)) picture->sceneObject()->SetActive(false);
}

void PandaOutFramPlayer::HideHitOutFrame(Response response) {
    if (!response) return;
    // Lines may share cells, so each position is kept once: lines {0, 4, 8} and {0, 5, 8} give 0,
    // 4, 8, 5.
    std::vector<int32_t> cells;
    for (const auto& line : response->LinePayResults)
        for (int32_t p : line.Position)
            if (std::find(cells.begin(), cells.end(), p) == cells.end()) cells.push_back(p);
    std::vector<platform::Ref<platform::Image>> pictures;
    for (int32_t p : cells)
        if (platform::Image* picture = FramePicture(p)) {
            picture->setColor({1, 1, 1, 0});
            pictures.push_back(picture);
        }
    // The coroutine gets the very pictures cleared here, so the same ones return even if the game
    // type changes meanwhile. It tests each Ref again after the wait.
    StartCoroutine(ShowHitOutFrame(std::move(pictures)));
}

platform::Routine PandaOutFramPlayer::ShowHitOutFrame(std::vector<platform::Ref<platform::Image>> pictures) {
    co_await platform::WaitForSeconds{1.4f};
    for (const auto& p : pictures)
        if (p) p->setColor({1, 1, 1, 1});
}

void PandaOutFramPlayer::HideHitOutFrameOnKindOfKind() {
    HideOutFrame();
    StartCoroutine(ShowHitOutFrameOnKindOfKind());
}

platform::Routine PandaOutFramPlayer::ShowHitOutFrameOnKindOfKind() {
    co_await platform::WaitForSeconds{3.8f};
    // Sets every picture to full white, not to the colour it had before, so an earlier dimming is
    // not restored.
    ShowOutFrame();
}

}  // namespace Rivad
