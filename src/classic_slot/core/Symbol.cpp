/*
 * Turns a rank into what a symbol shows and starts its hint effect. Rank copies sprites and effect
 * names from the identity, Black and Rolling lay one of those sprites over the picture through
 * Override, and PlayHintEffect borrows the named effect from the pool.
 */
#include "classic_slot/core/Symbol.h"

#include "classic_slot/core/SlotsMachineParameter.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

void Symbol::Awake() {
    if (!_Image) _Image = GetComponent<platform::Image>();
}

// A non-zero rank without an identity keeps the picture enabled but gives it no sprite. An
// override from Black or Rolling is not lifted here.
void Symbol::Rank(SymbolRank rank) {
    _Rank = rank;
    const SymbolIdentity* identity =
        static_cast<int32_t>(rank) != 0 && _Parameter ? _Parameter->FindIdentity(rank) : nullptr;
    if (_Image) {
        _Image->setEnabled(static_cast<int32_t>(rank) != 0);
        _Image->setSprite(identity ? identity->Sprite() : nullptr);
    }
    _BlackSprite = identity ? identity->BlackSprite() : nullptr;
    _rollSprite = identity ? identity->RollSprite() : nullptr;
    _HitEffectName = identity ? identity->HitEffectName() : std::string();
    _WinEffectName = identity ? identity->WinEffectName() : std::string();
    _HintEffectName = identity ? identity->HintEffectName() : std::string();
    _SkipEffectName = identity ? identity->SkipEffectName() : std::string();
}

SymbolAndAttachementRank Symbol::GetSymbolAndAttachementRank() const {
    return {_Rank, _Attachement ? _Attachement->Rank() : SymbolRank{}};
}

// Without an attachment layer the second rank is dropped and reads back as 0.
void Symbol::SetSymbolAndAttachementRank(const SymbolAndAttachementRank& pair) {
    Rank(pair.Rank);
    if (_Attachement) _Attachement->Rank(pair.AttachementRank);
}

void Symbol::Override(std::shared_ptr<platform::Sprite> sprite) {
    // Read before the move empties the pointer. Black(true) on a symbol without a dark face
    // therefore leaves Black() false.
    overrideShown_ = sprite != nullptr;
    if (_Image) _Image->setOverrideSprite(std::move(sprite));
}

void Symbol::Black(bool black) {
    // an attachment chain that loops back stops at the first symbol seen again
    for (Symbol* s = this; s; s = s->_Attachement.get()) {
        s->Override(black ? s->_BlackSprite : nullptr);
        if (s->_Attachement.get() == this) break;
    }
}

void Symbol::Rolling(bool) {
    Override(roll_ ? _rollSprite : nullptr);
}

void Symbol::PlayHintEffect() {
    if (_HintEffectName.empty() || !EffectPool::IsExist()) return;
    Effect* effect = EffectPool::Instance()->GetEffect(_HintEffectName, transform(), transform());
    if (!effect) return;
    // The listener has to know its own id to remove itself, but AddListener returns the id only
    // after the lambda is built; the shared int carries it in.
    if (_effectRoot) {
        // the pool lends the same effect again later: the move belongs to this play only
        auto id = std::make_shared<int>(0);
        *id = effect->OnPlay().AddListener(this, [this, effect, id] {
            effect->OnPlay().RemoveListener(*id);
            if (_effectRoot) effect->transform()->SetParent(_effectRoot.get());
        });
    }
    effect->Play();
}
