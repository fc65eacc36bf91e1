/*
 * Turns a symbol rank into what a reel cell shows, and feeds the value printed on it. Writing a
 * rank looks up the machine's identity, stores its sprites and effect names, settles the override
 * picture and size, and then tells the value attachment. During a spin, the view at the window's
 * top puts values into a list shared through the machine's registry, and the views of that reel
 * read their own place in it; at the stop, the game data takes over. Dimming and the rolling
 * picture share one override and its flag. Machine, pay table, player and effect pool may each be
 * absent, so they are tested before use.
 */
#include "slot/core/SlotModule_Symbol.h"

#include <cmath>
#include <memory>
#include <utility>

#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"

// ---- SlotModule_SymbolAttach ----

void SlotModule_SymbolAttach::Awake() {
    // The attachment sits on a child object, so its place in the column is that of its parent, the
    // symbol view. SetReelMode and Play both use this index to address the shared list.
    if (auto* t = transform(); t && t->parent()) SymbolIndex = t->parent()->GetSiblingIndex();
    // A reel assigned beforehand is kept. Without any reel, ReelIndex stays at its default and
    // Play shows no travelling value.
    if (!_Reel) _Reel = GetComponentInParent<SlotModule_Reel>(true);
    if (_Reel) ReelIndex = _Reel->_OrderIndex;
}

namespace {
// The machine's attachment table when the machine uses attachments; null otherwise.
const SlotModule::SlotModule_SymbolAttachParameter* SymbolAttachTableInUse() {
    if (!SlotsMachine::IsExist()) return nullptr;
    auto* machine = SlotsMachine::Instance();
    return machine->IsSymbolAttachUse() ? machine->SymbolAttachParameter() : nullptr;
}
const SlotModule::SlotModule_SymbolAttachParameter* SymbolAttachTable() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance()->SymbolAttachParameter() : nullptr;
}
// The value at `index` of a list; nullopt outside it.
std::optional<int32_t> SymbolAttachAt(const std::vector<int32_t>& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return std::nullopt;
    return list[static_cast<size_t>(index)];
}
}  // namespace

void SlotModule_SymbolAttach::Start() {
    // For 3 cells this makes 9 zeros, at the places 0 to 8. SetReelMode inserts at cells + 1, here
    // 4, so the list has to be sized before the first turn. The vector is refilled in place, which
    // keeps a pointer already in the registry valid.
    const size_t cells = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_ReelSymbolCount() : 0;
    SymbolAttachStreamerList->assign(cells * 2 + 3, 0);
}

void SlotModule_SymbolAttach::Play(SlotModule::SlotModule_SymbolRank rank) {
    const auto* table = SymbolAttachTableInUse();
    if (table && table->CarriesValue(rank)) {
        Play();
        return;
    }
    // The old value is dropped along with the display; otherwise a later SetView(false, ...) would
    // print the number of a symbol that has left.
    _Value = 0;
    _OnInit.Invoke();
}

void SlotModule_SymbolAttach::Play() {
    const auto* table = SymbolAttachTable();
    // Tested before the spin state: with a final-symbol table, a view that knows its window cell
    // shows the game data's value even while the reel still turns.
    if (table && table->IsFinalSymbol() && _FinalSymbolIndex >= 0) {
        SetView(true, _FinalSymbolIndex);
        return;
    }
    // the reel's first view shows nothing while the reel spins
    if (SymbolIndex == 0 || !_Reel || !_Reel->IsSpin() || !SlotsMachine::IsExist()) return;
    for (const auto& info : SlotsMachine::Instance()->GameSymbolAttachStreamerInfo()) {
        // Entries are found by reel order index, not by their place in the registry, since reels
        // register in the order in which they first turn.
        if (info.reelOrderIndex != ReelIndex || !info.StreamerList) continue;
        // A place outside the list leaves _Value as it was.
        if (auto v = SymbolAttachAt(*info.StreamerList, SymbolIndex)) _Value = *v;
        break;
    }
    // With attachments in use the index 0 is not read, because false selects the view's own value.
    SetView(false, 0);
}

void SlotModule_SymbolAttach::SetReelMode(int32_t index, int32_t mode, int32_t startPos, int32_t maxRange) {
    const auto* table = SymbolAttachTableInUse();
    if (!table) return;
    auto* machine = SlotsMachine::Instance();
    // Only one view of the column may feed the list, or one turn would insert several values. With
    // 3 cells it is the view at index 4.
    if (SymbolIndex != static_cast<int32_t>(machine->SlotModule_ReelSymbolCount()) + 1) return;
    const auto type =
        RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotModule::SlotType::None;
    // A strip position without a magnification enters as 0. It still has to enter, to keep the
    // list in step with the symbols; SetView shows nothing for it.
    _Value = table->GetMagnification(type, index, mode, startPos, maxRange).value_or(0);
    auto& list = *SymbolAttachStreamerList;
    // Inserting at the view's index moves the older values one place down and drops the last, so
    // the length stays the same. With 3 cells a value enters at 4, is at 5 after the next turn,
    // and leaves after place 8. An empty list, as before Start, is left alone.
    if (static_cast<size_t>(SymbolIndex) <= list.size() && !list.empty()) {
        list.insert(list.begin() + SymbolIndex, _Value);
        list.pop_back();
    }
    auto& registry = machine->GameSymbolAttachStreamerInfo();
    // One entry per reel is enough: it holds a pointer to the list, so later insertions are seen
    // without registering again.
    for (const auto& info : registry) {
        if (info.reelOrderIndex == ReelIndex) return;
    }
    registry.push_back({ReelIndex, SymbolAttachStreamerList});
}

void SlotModule_SymbolAttach::OnReelStop(int32_t index) {
    // Cleared first, because SetView raises no event when there is nothing to show, and the last
    // travelling value would then remain on the symbol.
    _OnInit.Invoke();
    SetView(true, index);
}

// Decides first which value counts and then how it is shown. Each return on the way leaves the
// display as it is, so a caller that wants it emptied has to raise _OnInit beforehand.
void SlotModule_SymbolAttach::SetView(bool isValue, int32_t index) {
    const auto* table = SymbolAttachTable();
    if (!table || !SlotsMachine::IsExist()) return;
    auto* machine = SlotsMachine::Instance();
    const bool inUse = machine->IsSymbolAttachUse();
    const auto& gameData = machine->SymbolAttachGameData();
    // 1. the value shown: the game data's value for the cell, 1 without game data, else the own value
    int32_t shown = _Value;
    // Without attachments in use the game data is taken even if the caller asked for the own
    // value. The result stays in a local, so _Value is not overwritten by it.
    if (!inUse || isValue) {
        if (gameData.empty()) {
            shown = 1;
        } else if (auto v = SymbolAttachAt(gameData, index)) {
            shown = *v;
        } else {
            // Game data exists but has no such cell: nothing is shown, and the 1 for missing data
            // does not apply.
            return;
        }
    }
    // Zero and negative values mean no value, so neither is printed nor looked up as a key.
    if (shown <= 0) return;
    // 2. plain numbers
    if (table->IsValue()) {
        _SetNumber.Invoke(shown);
        return;
    }
    // 3. a key into the table
    switch (table->GetIndexType(shown)) {
        case SlotModule::SlotModule_SymbolAttachType::None:
            return;
        case SlotModule::SlotModule_SymbolAttachType::Number: {
            // A _Value of 5 with a bet of 2.5 counts the bet as 2 and gives 10. The bet stays 0
            // when the pay table or the player is absent, or when the chosen levels lie outside
            // the bets.
            if (table->UseBet()) {
                // the bet cut to an integer
                double bet = 0;
                if (PayTable::IsExist() && PlayerProxy::IsExist()) {
                    const auto& bets = PayTable::Instance()->SlotModule_Bets();
                    auto* player = PlayerProxy::Instance();
                    const int32_t room = player->BetLevel(), sub = player->ChildBetLevel();
                    if (room >= 0 && static_cast<size_t>(room) < bets.size() && sub >= 0 &&
                        static_cast<size_t>(sub) < bets[static_cast<size_t>(room)].SubBet.size())
                        bet = bets[static_cast<size_t>(room)].SubBet[static_cast<size_t>(sub)];
                }
                // the product in a double (exact while it fits 32 bits), held at 32 bits' end beyond them;
                // one no double counts in whole units is no number, and the symbol shows the one it has
                const std::optional<double> product =
                    AnswerValue::Product(static_cast<double>(_Value), std::trunc(bet));
                if (!product) {
                    Debug::LogError("SlotModule_SymbolAttach: the value times the bet is beyond any count; not shown");
                    return;
                }
                _Value = AnswerValueHeld<int32_t>(*product);
            }
            int32_t number = _Value;
            // For a window cell the key only decided that a number is shown; the number itself
            // comes from the prize data. A cell without a prize sends 0.
            if (isValue) number = SymbolAttachAt(machine->SymbolAttachPrizeData(), index).value_or(0);
            _SetNumber.Invoke(number);
            return;
        }
        case SlotModule::SlotModule_SymbolAttachType::Text:
            _SetString.Invoke(table->GetIndexText(shown));
            return;
        case SlotModule::SlotModule_SymbolAttachType::Sprite:
            _SetSprite.Invoke(table->GetIndexSprite(shown));
            return;
        default:
            Debug::LogError("SymbolAttachParameter 沒有設定好！！！");
            return;
    }
}

// ---- SlotModule_Symbol ----

void SlotModule_Symbol::Awake() {
    if (!_Image) _Image = GetComponent<platform::Image>();
    if (!_SymbolAttach) _SymbolAttach = GetComponentInChildren<SlotModule_SymbolAttach>(true);
}

SlotModule_SymbolAttach* SlotModule_Symbol::SymbolAttach() {
    // Looked up here too, since a rank can be written before Awake has run. A found attachment is
    // kept; a missing one is searched for again on the next call.
    if (!_SymbolAttach) _SymbolAttach = GetComponentInChildren<SlotModule_SymbolAttach>(true);
    return _SymbolAttach.get();
}

void SlotModule_Symbol::Rank(SlotModule::SlotModule_SymbolRank value) {
    _OnSetRank.Invoke(value);
    const SlotModule::SlotModule_SymbolIdentity* identity = nullptr;
    // Rank 0 is never looked up: it is the blank. Without a machine every rank ends as a blank
    // too.
    if (value != SlotModule::SlotModule_SymbolRank{} && SlotsMachine::IsExist())
        identity = SlotsMachine::Instance()->FindIdentity(value);
    // Listeners have already heard the requested rank, so they are corrected: an unknown 128
    // raises 128 and then 0. A requested 0 raises its event just once.
    if (value != SlotModule::SlotModule_SymbolRank{} && !identity)
        _OnSetRank.Invoke(SlotModule::SlotModule_SymbolRank{});
    if (!identity) {
        _Rank = SlotModule::SlotModule_SymbolRank{};
        if (_Image) {
            _Image->setSprite(nullptr);
            _Image->setEnabled(false);
        }
        // Cleared together with the rank, so that a later Black or PlayHintEffect finds nothing of
        // the previous symbol.
        _ImageSprite = _BlackSprite = _rollSprite = nullptr;
        _HitEffectName = _WinEffectName = _HintEffectName = _SkipEffectName = _FeatureEffectName = _AllKindEffectName =
            _OtherEffectName = "";
    } else {
        _Rank = value;
        _ImageSprite = identity->Sprite();
        _BlackSprite = identity->BlackSprite();
        _rollSprite = identity->RollSprite();
        if (_Image) {
            _Image->setSprite(_ImageSprite);
            _Image->setEnabled(true);
        }
        _HitEffectName = identity->HitEffectName();
        _WinEffectName = identity->WinEffectName();
        _HintEffectName = identity->HintEffectName();
        _SkipEffectName = identity->SkipEffectName();
        _FeatureEffectName = identity->FeatureEffectName();
        _AllKindEffectName = identity->AllKindEffectName();
        _OtherEffectName = identity->OtherEffectName();
        // Has to follow the sprite assignments, as it reads _rollSprite. If the view is not set to
        // roll, this call removes an override left by the previous symbol.
        Rolling(true);
        SetOutFrame(value);
    }
    // Passes _Rank and not the argument, so the attachment of an unknown rank is told 0.
    if (auto* attach = SymbolAttach()) attach->Play(_Rank);
}

SlotModule::SlotModule_SymbolAndAttachementRank SlotModule_Symbol::SymbolAndAttachementRank() const {
    return {_Rank, _Attachement ? _Attachement->Rank() : SlotModule::SlotModule_SymbolRank{}};
}

void SlotModule_Symbol::SymbolAndAttachementRank(const SlotModule::SlotModule_SymbolAndAttachementRank& pair) {
    Rank(pair.Rank);
    // Without an attachment view the second rank is dropped, and reading the pair back gives 0 for
    // it.
    if (_Attachement) _Attachement->Rank(pair.AttachementRank);
}

void SlotModule_Symbol::ShowOverride(std::shared_ptr<platform::Sprite> sprite) {
    // Black() and Rolling() both answer from this flag, so either is true whenever an override is
    // set, whichever call set it. It is set even when the sprite is null.
    overrideShown_ = true;
    if (_Image) _Image->setOverrideSprite(std::move(sprite));
}

void SlotModule_Symbol::ClearOverride() {
    overrideShown_ = false;
    if (_Image) _Image->setOverrideSprite(nullptr);
}

void SlotModule_Symbol::Black(bool black) {
    if (black) {
        if (_BlackSprite) {
            ShowOverride(_BlackSprite);
        } else if (_Image) {
            // No dark picture exists, so the normal one is set again and darkened by colour, to
            // 140/255 or about 0.55 of its brightness.
            _Image->setSprite(_ImageSprite);
            _Image->setColor(platform::Color(kBlackTint, kBlackTint, kBlackTint, 1.0f));
        }
    } else {
        // Undoes both ways of dimming, since which of them was used is not recorded. It also
        // removes a rolling picture, which uses the same override.
        ClearOverride();
        if (_Image) _Image->setColor(platform::Color::white());
    }
    // A view that names itself as its attachment would otherwise call itself without end.
    if (_Attachement && _Attachement.get() != this) _Attachement->Black(black);
}

// The argument is ignored: what counts is the state stored by Roll(bool), which therefore has to
// be set before a rank is written.
void SlotModule_Symbol::Rolling(bool) {
    if (roll_) {
        ShowOverride(_rollSprite);
    } else {
        ClearOverride();
    }
}

bool SlotModule_Symbol::Transparent() const {
    return _Image && !_Image->enabled();
}

void SlotModule_Symbol::Transparent(bool enable) {
    // A blank keeps its image disabled; switching it on would draw an image that has no sprite.
    if (_Rank == SlotModule::SlotModule_SymbolRank{}) return;
    if (_Image) _Image->setEnabled(!enable);
    if (SlotsMachine::IsExist()) {
        auto* machine = SlotsMachine::Instance();
        // Sets the attachment's image directly instead of calling Transparent on it, so the
        // attachment's own rank is not considered.
        if (machine->IsSameGame() && machine->AttachementSymbolTransparent() && _Attachement && _Attachement->_Image)
            _Attachement->_Image->setEnabled(!enable);
    }
}

void SlotModule_Symbol::SetOutFrame(SlotModule::SlotModule_SymbolRank rank) {
    if (!SlotsMachine::IsExist() || !SlotsMachine::Instance()->HasOutFrames()) return;
    auto* machine = SlotsMachine::Instance();
    if (RandEngineProxy::IsExist()) {
        const auto& attachTable = RandEngineProxy::Instance()->_AttachSymbolRankParameter;
        // Attachment ranks return before any size is written, so the view keeps the size its main
        // symbol gave it.
        if (attachTable && attachTable->HasRank(rank)) return;
    }
    auto* rect = platform::RectTransform::Of(sceneObject());
    auto* attachRect = _Attachement ? platform::RectTransform::Of(_Attachement->sceneObject()) : nullptr;
    const auto* info = machine->OutFrameInfoOf(rank);
    const bool outFrame = info && IsSymbolCanOutFrame;
    // The original size is written back for ordinary ranks as well, because a view is reused for
    // one rank after another and would otherwise keep the size of an earlier large symbol.
    if (rect) rect->setSizeDelta(outFrame ? info->_OutSymbolSize : machine->OriginSymbolSize());
    if (attachRect) attachRect->setAnchoredPosition(outFrame ? info->_OutAttachePos : machine->OriginAttachePos());
}

void SlotModule_Symbol::PlayHintEffect() {
    if (_HintEffectName.empty() || !EffectPool::IsExist()) return;
    Effect* effect = EffectPool::Instance()->GetEffect(_HintEffectName, transform(), transform());
    if (!effect) return;
    // Without an effect root no listeners are added: the effect plays under this view and the
    // picture stays on.
    if (_effectRoot) {
        // a view without its own attachment view drops its still picture while the hint plays, on
        // machines that ask so
        auto closesImage = [this] {
            // Evaluated anew at play and at stop, so it follows the attachment and the machine's
            // setting at each of those moments.
            return !_Attachement && SlotsMachine::IsExist() && SlotsMachine::Instance()->IsAttachHintCloseStaticImage;
        };
        // the pool lends the same effect again later: its listeners for this play go when it stops
        auto ids = std::make_shared<std::pair<int, int>>(0, 0);
        ids->first = effect->OnPlay().AddListener(this, [this, effect, closesImage] {
            if (_effectRoot) effect->transform()->SetParent(_effectRoot.get());
            if (closesImage() && _Image) _Image->setEnabled(false);
        });
        // The listener needs its own id to remove itself, but the id exists only once it has been
        // added. Both listeners' ids therefore live in a shared pair that is read when the effect
        // stops.
        ids->second = effect->OnStop().AddListener(this, [this, effect, closesImage, ids] {
            effect->OnPlay().RemoveListener(ids->first);
            effect->OnStop().RemoveListener(ids->second);
            if (SlotsMachine::IsExist()) SlotsMachine::Instance()->SlotModule_SymbolTransparent(this, false);
            if (closesImage() && _Image) _Image->setEnabled(true);
        });
    }
    // Comes last, so that both listeners are in place before the effect starts.
    effect->Play();
}
