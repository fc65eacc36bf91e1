#include "slot/core/SlotModule_Symbol.h"

#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"

// ---- SlotModule_SymbolAttach ----

void SlotModule_SymbolAttach::Awake() {
    if (auto* t = transform(); t && t->parent()) SymbolIndex = t->parent()->GetSiblingIndex();
    if (!_Reel) _Reel = GetComponentInParent<SlotModule_Reel>(true);
    if (_Reel) ReelIndex = _Reel->_OrderIndex;
}

void SlotModule_SymbolAttach::Play(SlotModule::SlotModule_SymbolRank) {
    // value attachments show only through an attachment table, which this machine does not use
    _Value = 0;
    _OnInit.Invoke();
}

// ---- SlotModule_Symbol ----

void SlotModule_Symbol::Awake() {
    if (!_Image) _Image = GetComponent<platform::Image>();
    if (!_SymbolAttach) _SymbolAttach = GetComponentInChildren<SlotModule_SymbolAttach>(true);
}

SlotModule_SymbolAttach* SlotModule_Symbol::SymbolAttach() {
    if (!_SymbolAttach) _SymbolAttach = GetComponentInChildren<SlotModule_SymbolAttach>(true);
    return _SymbolAttach.get();
}

void SlotModule_Symbol::Rank(SlotModule::SlotModule_SymbolRank value) {
    _OnSetRank.Invoke(value);
    const SlotModule::SlotModule_SymbolIdentity* identity = nullptr;
    if (value != SlotModule::SlotModule_SymbolRank{} && SlotsMachine::IsExist())
        identity = SlotsMachine::Instance()->FindIdentity(value);
    if (value != SlotModule::SlotModule_SymbolRank{} && !identity)
        _OnSetRank.Invoke(SlotModule::SlotModule_SymbolRank{});
    if (!identity) {
        _Rank = SlotModule::SlotModule_SymbolRank{};
        if (_Image) {
            _Image->setSprite(nullptr);
            _Image->setEnabled(false);
        }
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
        Rolling(true);
    }
    if (auto* attach = SymbolAttach()) attach->Play(_Rank);
}

SlotModule::SlotModule_SymbolAndAttachementRank SlotModule_Symbol::SymbolAndAttachementRank() const {
    return {_Rank, _Attachement ? _Attachement->Rank() : SlotModule::SlotModule_SymbolRank{}};
}

void SlotModule_Symbol::SymbolAndAttachementRank(const SlotModule::SlotModule_SymbolAndAttachementRank& pair) {
    Rank(pair.Rank);
    if (_Attachement) _Attachement->Rank(pair.AttachementRank);
}

void SlotModule_Symbol::ShowOverride(std::shared_ptr<platform::Sprite> sprite) {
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
            _Image->setSprite(_ImageSprite);
            _Image->setColor(platform::Color(kBlackTint, kBlackTint, kBlackTint, 1.0f));
        }
    } else {
        ClearOverride();
        if (_Image) _Image->setColor(platform::Color::white());
    }
    if (_Attachement && _Attachement.get() != this) _Attachement->Black(black);
}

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
    if (_Rank == SlotModule::SlotModule_SymbolRank{}) return;
    if (_Image) _Image->setEnabled(!enable);
    if (SlotsMachine::IsExist()) {
        auto* machine = SlotsMachine::Instance();
        if (machine->IsSameGame() && machine->AttachementSymbolTransparent() && _Attachement && _Attachement->_Image)
            _Attachement->_Image->setEnabled(!enable);
    }
}
