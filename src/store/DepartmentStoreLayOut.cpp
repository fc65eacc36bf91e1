/*
 * Shows a loaded SingleMallConstruction in the store window. The controller keeps the construction
 * and raises events from it for the header, the VIP panel and the product list, so new data
 * reaches them only after SetDepartmentStoreData. The product list builds labelled sections from
 * pooled objects. Two coroutines there share the scroll position and the current label: _move
 * slides to a chosen label, _report names the label reached by scrolling, and each gives way when
 * the other is running.
 */
#include "store/DepartmentStoreLayOut.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "content/MultilanguageManager.h"
#include "fish/net/FishMachineProxy.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "foundation/widgets/BackGroundMusicController.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "store/DepartmentStoreSingleProduct.h"

// ---- the card template table ----

std::string DepartmentStoreProductParameter::GetTemplate(const std::string& dataType, const std::string& type) const {
    for (const Row& row : _oringinalImportDataArray) {
        if (row.dataType != dataType) continue;
        for (const TypePair& pair : row.keyValuesPairs)
            if (pair.type == type) return pair.name;
        return "";
    }
    return "";
}

// ---- the window controller ----

void DepartmentStoreLayOut::SetDepartmentStoreData(const SingleMallConstructionRef& construction) {
    // A null construction becomes an empty one, since the other methods dereference the pointer
    // without a test.
    _singleMallConstruction = construction ? construction : std::make_shared<SingleMallConstruction>();
}

void DepartmentStoreLayOut::SetVipEffect() {
    if (_singleMallConstruction->mallType == "vip") _OnVipEffectEvent.Invoke();
}

void DepartmentStoreLayOut::SetPlayerAsset() {
    PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    // at a fish table the header shows the seat's playable score, which is what the player can spend there
    if (SceneCheck::CheckInFishGame() && FishMachineProxy::IsExist())
        _OnSetPlayerGoldAssetEvent.Invoke(FishMachineProxy::Instance()->CurrentScore());
    else
        _OnSetPlayerGoldAssetEvent.Invoke(player ? player->Gold() : 0);
    // diamonds that no float holds (1e300) leave the header's number as it is
    if (const std::optional<float> ticket = AnswerValue::Float(player ? player->Ticket() : 0.0))
        _OnSetPlayerTicketAssetEvent.Invoke(*ticket);
    _OnSetPlayerEPointAssetEvent.Invoke(player ? player->EPoint() : 0);
    _OnSetPlayerGemAssetEvent.Invoke(player ? player->Gem() : 0);
    _OnSetPlayerPremiumStatusEvent.Invoke(_singleMallConstruction->playerAssetInfo.isPremium);
    _OnSetPlayerPremiumExEvent.Invoke(_singleMallConstruction->playerAssetInfo.premiumEx);
}

void DepartmentStoreLayOut::SetPlayerVIPStatus() {
    _OnSetPlayerVIPLevelEvent.Invoke(_singleMallConstruction->playerVIPStatus.vip);
}

void DepartmentStoreLayOut::OpenPlayerVIPStatus() {
    _OpenPlayerVIPStatusEvent.Invoke(_singleMallConstruction->playerVIPStatus);
}

void DepartmentStoreLayOut::PassProductListData() {
    // The clear goes out before the new list, so that a listener that removes old cards cannot
    // remove new ones. Sold-out products and placeholders count as entries here: the sold-out text
    // appears only when the list holds nothing at all.
    _OnClearProductListEvent.Invoke();
    if (!_singleMallConstruction->allProducts.empty()) {
        _PassProductListEvent.Invoke(_singleMallConstruction->allProducts);
        _OnShowAllSoldOutTextEvent.Invoke(false);
    } else {
        _OnShowAllSoldOutTextEvent.Invoke(true);
    }
}

void DepartmentStoreLayOut::OpenDepartmentStoreLayOut() {
    _OnOpenDepartmentStoreLayOutEvent.Invoke();
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->CloseFestival();
}

void DepartmentStoreLayOut::CloseDepartmentStoreLayOut() {
    _OnCloseDepartmentStoreLayOutEvent.Invoke();
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->SetAudioMixer();
}

// ---- the product list ----

bool DepartmentStoreAllProduct::Shown(const SingleProduct& product) {
    if (product.dataType.empty()) return false;
    if (const SpecialPack* pack = product.Special()) return pack->remainingAmount != 0;
    if (const VirtualItemExchangePack* item = product.Virtual()) return item->amount != 0;
    return true;
}

platform::RectTransform* DepartmentStoreAllProduct::Rect() {
    return sceneObject()->GetComponent<platform::RectTransform>();
}

std::vector<DepartmentStoreLabel*> DepartmentStoreAllProduct::Labels() const {
    std::vector<DepartmentStoreLabel*> labels;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* label = transform()->GetChild(i)->sceneObject()->GetComponent<DepartmentStoreLabel>())
            labels.push_back(label);
    return labels;
}

platform::SceneObject* DepartmentStoreAllProduct::Spawn(const std::string& name) {
    if (!_PrefabObjectPool || name.empty()) return nullptr;
    platform::SceneObject* object = _PrefabObjectPool->GetGameObject(name, transform(), transform());
    if (!object) return nullptr;
    // Moving the object to the end makes sibling order follow spawn order: a label, its cards,
    // then the next label.
    object->transform()->SetAsLastSibling();
    object->SetActive(true);
    return object;
}

// Only appends, so the children of an earlier list have to be removed by DeletePrefabs first.
// Products with the same order value form one section, under the label of the first of them.
void DepartmentStoreAllProduct::Initialize(const std::vector<SingleProduct>& products) {
    _StartEvent.Invoke();
    // The products may come in any category order, so a copy is sorted; the stable sort keeps
    // products of equal order in the sequence they had.
    std::vector<SingleProduct> sorted = products;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SingleProduct& a, const SingleProduct& b) { return a.order < b.order; });
    // Each turn handles the run from first up to, but not including, end. With orders 1, 1, 2 the
    // first turn has first 0 and end 2, the second first 2 and end 3.
    for (size_t first = 0; first < sorted.size();) {
        size_t end = first;
        while (end < sorted.size() && sorted[end].order == sorted[first].order) ++end;
        if (platform::SceneObject* object = Spawn(_Sample_Label)) {
            if (auto* label = object->GetComponent<DepartmentStoreLabel>()) {
                label->LabelType = sorted[first].label;
                label->LabelOrder = sorted[first].labelOrder;
                label->_OnLabelText.Invoke(MultilanguageManager::GetMultiLanguageData(sorted[first].label));
            }
        }
        // Stays false when the section holds only a placeholder, sold-out products or products
        // without a card; the coming-soon item then stands under the label.
        bool any = false;
        for (size_t i = first; i < end; ++i) {
            const SingleProduct& product = sorted[i];
            if (!Shown(product)) continue;
            const std::string name = _ProductTypeParameter
                                         ? _ProductTypeParameter->GetTemplate(product.dataType, product.basePack->type)
                                         : "";
            platform::SceneObject* object = Spawn(name);
            auto* card = object ? object->GetComponent<DepartmentStoreSingleProduct>() : nullptr;
            if (!card) {
                // a kind of product the card table does not name: no card rather than a wrong one
                Debug::LogError("[DepartmentStoreAllProduct] no card template for " + product.dataType + "/" +
                                product.basePack->type);
                if (object) PrefabPool::Despawn(object, 0);
                continue;
            }
            card->Initialize(product);
            any = true;
        }
        if (!any) Spawn(_Sample_CommingSoon);
        first = end;
    }
    _EndEvent.Invoke();
}

void DepartmentStoreAllProduct::DeletePrefabs() {
    // The label state goes with the cards: the emptied _LabelDatas makes the next ScrollRectUpdate
    // measure the new labels.
    currentLabel(0);
    _LabelDatas.clear();
    // back to the start of the scroll axis, the other axis kept
    if (platform::RectTransform* rect = Rect()) {
        platform::Vector2 at = rect->anchoredPosition();
        if (isVertical)
            at.y = 0;
        else
            at.x = 0;
        rect->setAnchoredPosition(at);
    }
    // the cards, and the labels and coming-soon items of the list before, go back to the pool
    std::vector<platform::SceneObject*> children;
    // Collected first, because a despawn that takes a child out of this transform would shift the
    // indexes of a direct loop.
    for (int i = 0; i < transform()->childCount(); ++i) children.push_back(transform()->GetChild(i)->sceneObject());
    for (platform::SceneObject* child : children) {
        if (auto* card = child->GetComponent<DepartmentStoreSingleProduct>())
            card->Despawn();
        else
            PrefabPool::Despawn(child, 0);
    }
}

void DepartmentStoreAllProduct::currentLabel(int32_t value) {
    if (value == _currentLabel) return;
    _currentLabel = value;
    _scrollRectControlEvent.Invoke(value);
}

void DepartmentStoreAllProduct::SetLabelGroup() {
    _LabelDatas.clear();
    for (DepartmentStoreLabel* label : Labels()) {
        platform::Vector3 local = label->transform()->localPosition();
        // The negated coordinate is the anchored position that MoveToLabel scrolls to for this
        // label: a vertical label at y -400 gets pos 400, a horizontal one at x 400 gets pos -400.
        _LabelDatas.push_back({label->LabelOrder, isVertical ? -local.y : -local.x});
    }
}

void DepartmentStoreAllProduct::SetLabelPos(const std::string& type) {
    DepartmentStoreLabel* target = nullptr;
    for (DepartmentStoreLabel* label : Labels()) {
        if (label->LabelType != type) continue;
        target = label;
        break;
    }
    if (!target) return;
    // A new target replaces a slide under way; the content jumps to the stored destination, so
    // that the next slide does not start from a halfway point.
    if (_move.isRunning()) {
        StopCoroutine(_move);
        if (auto* rect = Rect()) rect->setAnchoredPosition({destination.x, destination.y});
    }
    _move = StartCoroutine(MoveToLabel(target->transform()->localPosition(), target->LabelOrder));
}

platform::Routine DepartmentStoreAllProduct::MoveToLabel(platform::Vector3 local, int32_t order) {
    co_await platform::NextFrame{};
    const double start = platform::Time::time();
    destination =
        isVertical ? platform::Vector3{local.x, -local.y, local.z} : platform::Vector3{-local.x, local.y, local.z};
    platform::RectTransform* rect = Rect();
    if (!rect) co_return;
    auto distance = [&] {
        platform::Vector2 at = rect->anchoredPosition();
        return std::fabs(isVertical ? destination.y - at.y : destination.x - at.x);
    };
    // The slide ends within _minDistination of the target, after _maxScrollCount frames, or when a
    // page report is running. ScrollRectUpdate starts no report during a move, so such a report
    // was begun before it.
    for (int32_t frames = 0; distance() >= _minDistination && frames < _maxScrollCount && !_report.isRunning();
         ++frames) {
        // The blend grows to 1 in a third of a second and applies to the way that is left, not to
        // the whole way: from a gap of 300, t 0.1 leaves 270 and then t 0.2 leaves 216.
        float t = std::clamp(static_cast<float>(platform::Time::time() - start) * 3.0f, 0.0f, 1.0f);
        platform::Vector2 at = rect->anchoredPosition();
        rect->setAnchoredPosition({at.x + t * (destination.x - at.x), at.y + t * (destination.y - at.y)});
        co_await platform::NextFrame{};
    }
    // The frame limit or the minimum distance may leave a gap, which is closed here before the
    // label is reported. A slide cut short by a report does neither.
    if (!_report.isRunning()) {
        rect->setAnchoredPosition({destination.x, destination.y});
        currentLabel(order);
    }
}

void DepartmentStoreAllProduct::ScrollRectUpdate(platform::Vector2 position) {
    (void)position;
    // A slide moves the content itself and reports its own label at the end, so scroll updates are
    // ignored meanwhile.
    if (_move.isRunning()) return;
    // True for an empty list as well as for labels that all stood at 0 when measured; the
    // positions are taken now and the page is worked out at a later update.
    if (std::all_of(_LabelDatas.begin(), _LabelDatas.end(), [](const LabelData& d) { return d.pos == 0; })) {
        SetLabelGroup();
        return;
    }
    platform::RectTransform* rect = Rect();
    if (!rect) return;
    const platform::Vector2 at = rect->anchoredPosition();
    int32_t page = 0;
    for (size_t i = 0; i < _LabelDatas.size(); ++i) {
        // Positions rise down a vertical list and fall along a horizontal one, hence the opposite
        // tests. With pos 0, 400, 900 and at.y 450 the loop passes 0 and 400, stops at 900 and
        // leaves page 1.
        const bool stop = isVertical ? _LabelDatas[i].pos > at.y : _LabelDatas[i].pos < at.x;
        if (stop) break;
        page = static_cast<int32_t>(i);
    }
    if (!_report.isRunning()) _report = StartCoroutine(PageReport(page));
}

platform::Routine DepartmentStoreAllProduct::PageReport(int32_t page) {
    co_await platform::NextFrame{};
    co_await platform::EndOfFrame{};
    // Tested again after the wait, since a slide may have begun or DeletePrefabs may have emptied
    // the list. page is an index into _LabelDatas, while the event carries that label's order.
    if (!_move.isRunning() && page >= 0 && static_cast<size_t>(page) < _LabelDatas.size())
        currentLabel(_LabelDatas[static_cast<size_t>(page)].order);
}

// ---- the VIP panel ----

float DepartmentStorePlayerVIPStatus::BarRatio(const PlayerVIPStatus& status) {
    // the spans in fractions: a difference of two 64-bit points may pass 64 bits
    const double span = static_cast<double>(status.threshold) - static_cast<double>(status.preThreshold);
    if (span == 0) return 1.0f;
    // With preThreshold 1000, threshold 5000 and vipPoint 3000 this is 2000 of 4000, a ratio of
    // 0.5. The ratio is not clamped: 6000 points give 1.25.
    const double done = static_cast<double>(status.vipPoint) - static_cast<double>(status.preThreshold);
    return AnswerValue::Float(done / span).value_or(1.0f);
}

void DepartmentStorePlayerVIPStatus::OpenPlayerVIPStatus(const PlayerVIPStatus& status) {
    _OpenEvent.Invoke();
    _status = status;
    _vipEvent.Invoke(status.vip);
    _nextVipEvent.Invoke(status.vip + 1);
    // Despite its name, this event carries true while the level is below 100 and false from 100
    // on.
    _maxVipEvent.Invoke(VipLevelNotMax(status.vip));
    _nextVipPointEvent.Invoke(status.nextVipPoint);
    _thresholdEvent.Invoke(status.threshold);
    _vipPointEvent.Invoke(status.vipPoint);
    _BarRatioEvent.Invoke(BarRatio(status));
    _currentVipBonusEvent.Invoke(status.currentVipBonus);
    _nextVipBonusEvent.Invoke(status.nextVipBonus);
}

void DepartmentStorePlayerVIPStatus::TestVipStatus() {
    // preThreshold stays 0, so the sample's bar stands at 3000 / 5000 = 0.6, and level 100 makes
    // _maxVipEvent carry false.
    PlayerVIPStatus sample;
    sample.vip = 100;
    sample.nextVipPoint = 2000;
    sample.vipPoint = 3000;
    sample.threshold = 5000;
    sample.currentVipBonus = 110;
    sample.nextVipBonus = 120;
    OpenPlayerVIPStatus(sample);
}

// ---- the premium promotion ----

void DepartmentStorePremiumPromo::SelectFirstPremumPack(const SingleMallConstructionRef& construction) {
    // an empty category's answer holds only its placeholder, which is no pack to promote
    if (!construction || construction->allProducts.empty() || construction->allProducts.front().dataType.empty()) {
        _OnOpenGemStoreEvent.Invoke();
        return;
    }
    _OnOpenEvent.Invoke();
    _OnInitPremiumPackEvent.Invoke(construction->allProducts.front());
}
