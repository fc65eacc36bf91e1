/*
 * Reads the server's album answers into pages and hands them on through events to the screen, its
 * labels, stamp cells, break-down dialog and ticket bar. An album answer passes through
 * SetTextureResult, which raises a StampAlbumData holding one entry per page; a break-down answer
 * raises only the changed figures and corrects the one cell it came from. Requests hold their
 * objects by Ref and test them when the answer arrives, since the scene may have changed
 * meanwhile. The proxy's _barValue is shared by both kinds of answer, so a later answer without a
 * bar value can fall back on the last one.
 */
#include "events/rewards/collect/StampAlbum.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "slot/core/ReelTool.h"
#include "social/chat/ChatTables.h"
#include "social/rewards/ChestShowProxy.h"

using platform::Json;

namespace {

// Stage and award lists are matched by index later on, so an unreadable entry must not be dropped:
// that would shift each later award to the wrong stage. A missing list gives an empty vector.
std::vector<int32_t> StampAlbumInts(const Json* list) {
    std::vector<int32_t> out;
    if (!list) return out;
    // an entry that is no number, or none that fits 32 bits, holds its place as 0
    for (const Json& v : *list) out.push_back(v.is_number() ? DimensionalArrayTool::ToInt32(v).value_or(0) : 0);
    return out;
}

// A stamp of the answer; nothing when its stars or copies are there but no number that fits.
std::optional<StampAlbumTextureData> StampAlbumStamp(const Json& o, const std::string& type) {
    // Missing stars or amount read as 0, and the fields not set here keep the struct's defaults.
    StampAlbumTextureData stamp;
    if (!AnswerValue::ReadOr(o, "stars", int32_t(0), stamp.stars) ||
        !AnswerValue::ReadOr(o, "amount", int32_t(0), stamp.amount))
        return std::nullopt;
    // Negative figures become 0, so a stamp with amount -2 counts as one the player does not own.
    stamp.stars = std::max(0, stamp.stars);
    stamp.amount = std::max(0, stamp.amount);
    stamp.id = JsonValueCheck::GetString(o, "id");
    stamp.categoryId = JsonValueCheck::GetString(o, "categoryId");
    stamp.languagePack = JsonValueCheck::GetString(o, "languagePack");
    stamp.type = type;
    return stamp;
}

// Lights the first `stars` places and switches the rest off: 3 stars on five places give on, on,
// on, off, off. Each place is told its state, so a cell used again for another stamp keeps none of
// the old stars.
void StampAlbumRarity(std::vector<BoolEvent>& places, int32_t stars) {
    for (size_t i = 0; i < places.size(); ++i) places[i].Invoke(static_cast<int32_t>(i) < stars);
}

std::shared_ptr<platform::Sprite> StampAlbumSprite(const std::shared_ptr<const EmojiSpriteParameter>& table,
                                                   const StampAlbumTextureData& stamp) {
    if (!table) return nullptr;
    // A stamp without a category is looked up by its id alone.
    return stamp.categoryId.empty() ? table->GetEmoji(stamp.id) : table->GetEmoji(stamp.categoryId, stamp.id);
}

}  // namespace

// ---- StampAlbumProxy ----

void StampAlbumProxy::Initialize(bool needInitial) {
    // Raised before the request, so listeners can prepare the screen before an answer comes. It is
    // raised even when there is no requester to ask.
    if (needInitial) _OnInitial.Invoke();
    if (!_RpcRequester) return;
    platform::Ref<StampAlbumProxy> self = this;
    _RpcRequester->Request(
        kListPath, "GET", Json(), Json::object(),
        [self](const Json& answer) {
            if (self) self->SetTextureResult(answer);
        },
        [](const ErrorInfo&) {});
}

// Turns an answer into pages without changing the proxy. A category's stamps are cut into runs of
// perPage, and each run becomes a page of its own; entries that do not read are left out, while
// the rest of the album is still shown.
StampAlbumData StampAlbumProxy::ReadAlbum(const Json& answer) const {
    StampAlbumData album;
    // At least 1, because the page count below divides by it.
    const int32_t perPage = std::max(1, _pageMaxTexture);
    if (const Json* categories = SafeJsonRead::List(answer, "categoryList")) {
        for (const Json& c : *categories) {
            if (!c.is_object()) continue;
            const std::string type = JsonValueCheck::GetString(c, "type");
            if (type != "common" && type != "exclusive") continue;
            // a category whose counts are there but no numbers that fit is not shown
            int32_t current = 0, threshold = 0, status = 0;
            if (!AnswerValue::ReadOr(c, "current", int32_t(0), current) ||
                !AnswerValue::ReadOr(c, "threshold", int32_t(0), threshold) ||
                !AnswerValue::ReadOr(c, "status", int32_t(0), status))
                continue;
            CollectRewardData reward;
            if (const Json* r = SafeJsonRead::Object(c, "reward")) reward = CollectRewardData(*r);
            std::vector<StampAlbumTextureData> stamps;
            if (const Json* list = SafeJsonRead::List(c, "textureList"))
                for (const Json& s : *list)
                    if (s.is_object())
                        if (std::optional<StampAlbumTextureData> stamp = StampAlbumStamp(s, type))
                            stamps.push_back(std::move(*stamp));
            // Counted after unreadable stamps are dropped, so they leave no gaps in a page. A
            // category left with no stamps gives no page at all.
            const size_t count = stamps.size();
            // Division rounded up: 10 stamps at 8 per page give (10 + 7) / 8 = 2 pages, one of 8
            // stamps and one of 2.
            const size_t pages = (count + static_cast<size_t>(perPage) - 1) / static_cast<size_t>(perPage);
            for (size_t p = 0; p < pages; ++p) {
                StampAlbumCategoryData page;
                page.type = type;
                page.title = JsonValueCheck::GetString(c, "title");
                page.id = JsonValueCheck::GetString(c, "id");
                const size_t from = p * static_cast<size_t>(perPage);
                // The last page may be short: with 10 stamps, page 1 runs from 8 to min(16, 10) =
                // 10.
                const size_t to = std::min(from + static_cast<size_t>(perPage), count);
                page.listTextureData.assign(stamps.begin() + static_cast<std::ptrdiff_t>(from),
                                            stamps.begin() + static_cast<std::ptrdiff_t>(to));
                // Every page of a category carries the whole category's reward, progress and
                // status, not a share of them, so each of its labels shows the same figures and
                // collects the same id.
                page.reward = reward;
                page.current = current;
                page.threshold = threshold;
                page.status = status;
                album.listCategory.push_back(std::move(page));
            }
        }
    }
    // Without "barInfo" the bar stays at its defaults: value 0, maximum 0, no stages.
    if (const Json* bar = SafeJsonRead::Object(answer, "barInfo")) {
        AnswerValue::Keep(*bar, "myValue", album.collectBarData.myVal);
        album.collectBarData.myVal = std::max(0, album.collectBarData.myVal);
        album.collectBarData.stage = StampAlbumInts(SafeJsonRead::List(*bar, "stage"));
        album.collectBarData.award = StampAlbumInts(SafeJsonRead::List(*bar, "award"));
        // The last stage is taken as the bar's full length, so the stages have to come in
        // ascending order: {50, 100} gives a maximum of 100.
        if (!album.collectBarData.stage.empty()) album.collectBarData.maxVal = album.collectBarData.stage.back();
    }
    return album;
}

// Replaces the whole album for the listeners; an answer without "categoryList" raises an album
// with no pages. _barValue is stored before the event, so a listener already finds the new value
// there.
void StampAlbumProxy::SetTextureResult(const Json& answer) {
    StampAlbumData album = ReadAlbum(answer);
    _barValue = album.collectBarData.myVal;
    _OnStampAlbumDataEvent.Invoke(album);
}

// Asks the server to break down copies of the cell's stamp. The cell's count stays as it is until
// SetTextureChange handles the answer; a failed request changes nothing here.
void StampAlbumProxy::TextureChange(StampAlbumTextureItem* item, int32_t chgAmount) {
    // The cell's data is read just below, and an empty slot has none.
    if (!_RpcRequester || !item || !item->StampAlbumTextureData()) return;
    // never more than the spare copies, never none
    const int32_t spare = item->StampAlbumTextureData()->amount - 1;
    // With 4 copies, 1 to 3 may go; with 1 copy the spare is 0 and every amount is refused.
    if (chgAmount < 1 || chgAmount > spare) return;
    platform::Ref<StampAlbumProxy> self = this;
    // Page changes and closing dialogs can outlive the request, so the cell is held by Ref. If it
    // is gone, SetTextureChange gets null and still updates the bar and the balance.
    platform::Ref<StampAlbumTextureItem> cell = item;
    _RpcRequester->Request(
        kChangePath, "POST", Json{{"textureId", item->StampAlbumTextureData()->id}, {"amount", chgAmount}}, Json(),
        [self, cell, chgAmount](const Json& answer) {
            if (self) self->SetTextureChange(cell.get(), chgAmount, answer);
        },
        [](const ErrorInfo&) {});
}

// Applies a break-down answer: bar value first, then the cell, then the player's balance, and the
// event last, so that its listeners see all three up to date.
void StampAlbumProxy::SetTextureChange(StampAlbumTextureItem* item, int32_t chgAmount, const Json& answer) {
    // a figure the answer leaves out, or gives as no number that fits, is none; the bar keeps its value
    StampAlbumChangeTextureData change;
    AnswerValue::Keep(answer, "times", change.times);
    AnswerValue::Keep(answer, "totalDiamonds", change.totalDiamond);
    AnswerValue::Keep(answer, "totalStars", change.stars);
    // The fallback goes in first and is replaced only by a value that reads: with the bar at 20
    // and no "barInfo" in the answer, listeners get 20 rather than 0.
    change.myVal = _barValue;
    if (const Json* bar = SafeJsonRead::Object(answer, "barInfo")) AnswerValue::Keep(*bar, "myValue", change.myVal);
    _barValue = change.myVal;
    // The count falls by the amount that was asked for; the answer is not consulted for it.
    if (item) item->UpdateAmount(-chgAmount);
    if (PlayerProxy::IsExist())
        AnswerValue::Take<double>(answer, "playerDiamonds", [](double v) { PlayerProxy::Instance()->Ticket(v); });
    _OnStampAlbumChangeTextureDataEvent.Invoke(change);
}

// Feeds a made-up answer through the same path as a server answer, so it also sets _barValue, to
// 20. With the default of 8 stamps per page, its 10 stamps make two pages, and amounts of 0, 1 and
// 2 cover locked, single and spare copies.
void StampAlbumProxy::_initializeTest() {
    Json stamps = Json::array();
    for (int i = 0; i < 10; ++i)
        stamps.push_back({{"id", "s" + std::to_string(i)}, {"categoryId", "c1"}, {"stars", i % 5}, {"amount", i % 3}});
    SetTextureResult(Json{{"categoryList", Json::array({{{"type", "common"},
                                                         {"id", "c1"},
                                                         {"title", "Sample"},
                                                         {"current", 3},
                                                         {"threshold", 10},
                                                         {"status", 0},
                                                         {"reward", {{"gold", 1000}}},
                                                         {"textureList", stamps}}})},
                          {"barInfo", {{"myValue", 20}, {"stage", {50, 100}}, {"award", {1, 2}}}}});
}

// Raises fixed figures without a request; unlike SetTextureChange it leaves _barValue and the
// player's balance alone.
void StampAlbumProxy::_textureChangeTest(StampAlbumTextureItem* item, int32_t chgAmount) {
    if (item) item->UpdateAmount(-chgAmount);
    StampAlbumChangeTextureData change;
    change.myVal = 70;
    change.totalDiamond = 100;
    change.stars = 250;
    _OnStampAlbumChangeTextureDataEvent.Invoke(change);
}

// ---- StampAlbumCollectProxy ----

void StampAlbumCollectProxy::StampCollect(const std::string& categoryId) {
    if (!_RpcRequester) return;
    platform::Ref<StampAlbumCollectProxy> self = this;
    _RpcRequester->Request(
        kCollectPath, "POST", Json{{"categoryId", categoryId}}, Json(),
        [self](const Json& answer) {
            if (self) self->SetCollect(answer);
        },
        [](const ErrorInfo& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        });
}

// The answer is read in three independent parts, so a missing part or an absent singleton skips
// only its own step. The album and balances are renewed before the reward display opens over them.
void StampAlbumCollectProxy::SetCollect(const Json& answer) {
    if (StampAlbumProxy::IsExist()) StampAlbumProxy::Instance()->SetTextureResult(answer);
    if (const Json* info = SafeJsonRead::Object(answer, "playerInfo"); info && PlayerProxy::IsExist()) {
        // the server's balances after the reward: set, not added
        PlayerProxy::Instance()->SetPlayerAssets(*info);
    }
    if (const Json* show = SafeJsonRead::Object(answer, "paytoshow"); show && ChestShowProxy::IsExist())
        ChestShowProxy::Instance()->OpenNormalAndChest(*show);
}

void StampAlbumCollectProxy::CollectHacker(const std::string& categoryId) {
#ifdef GLIX_TESTER_TOOLS
    if (!_RpcRequester) return;
    // Without the shared information the request still goes out, with an empty uid.
    const std::string uid = SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance()->UID() : "";
    platform::Ref<StampAlbumCollectProxy> self = this;
    _RpcRequester->Request(
        kHackerPath, "POST", Json{{"categoryId", categoryId}, {"uid", uid}}, Json(),
        [self](const Json&) {
            // The answer's content is not read, so the album on screen stays as it was; a listener
            // of the event has to ask for a new one.
            if (self) self->_CollectHackerEvent.Invoke();
        },
        [](const ErrorInfo& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        });
#else
    (void)categoryId;
#endif
}

// ---- StampAlbumLable ----

void StampAlbumLable::Initialize(const StampAlbumCategoryData& page, int32_t index) {
    Index(index);
    Id(page.id);
    Title(page.title);
    Current(page.current);
    Threshold(page.threshold);
    CollectRewardData_(page.reward);
    // The share is capped at full: 3 of 10 gives 0.3 and 12 of 10 gives 1. A threshold of 0 gives
    // 0 instead of a division by zero.
    _PercentEvent.Invoke(page.threshold > 0
                             ? std::min(1.0f, static_cast<float>(page.current) / static_cast<float>(page.threshold))
                             : 0.0f);
    // Exactly one of the three events fires for status 0, 1 or 2; another status fires none and
    // leaves the label's collect state as it was.
    if (page.status == 0) _CannotCollectEvent.Invoke(page.status);
    if (page.status == 1) _CanCollectEvent.Invoke(page.status);
    if (page.status == 2) _IsCollectedEvent.Invoke(page.status);
}

// ---- StampAlbumLayout ----

std::vector<float> StampAlbumLayout::LabelPositions(int32_t count, int32_t visible, float top, float height) {
    std::vector<float> pos;
    for (int32_t i = 0; i < count; ++i) pos.push_back(top + static_cast<float>(i) * height);
    // Everything fits, so no selection moves the list. This return also keeps the index count -
    // visible below from going negative.
    if (count <= visible) {
        std::fill(pos.begin(), pos.end(), top);
        return pos;
    }
    for (int32_t i = 0; i < visible; ++i) pos[static_cast<size_t>(i)] = top;
    const float last = pos[static_cast<size_t>(count - visible)];
    for (int32_t i = count - 1; i >= count - visible; --i) pos[static_cast<size_t>(i)] = last;
    return pos;
}

// Rebuilds the screen for a new album. The order matters: ChangePage reads the stored copy and
// _maxPage, and RefreshVerticalPos reads the positions that SpawnObject computes.
void StampAlbumLayout::Initialize(const StampAlbumData& data) {
    _stampAlbumData = data;
    _maxPage = static_cast<int32_t>(data.listCategory.size());
    _OnLayoutEvent.Invoke(true);
    DespawnObject();
    SpawnObject(data);
    if (_maxPage > 0) {
        // The open page survives a refresh, such as the one after a collect. If the album shrinks
        // to 3 pages while page 4 is open, page 2 is shown.
        _curPage = std::clamp(_curPage, 0, _maxPage - 1);
        ChangePage(_curPage);
        RefreshVerticalPos(_curPage);
    }
    // Raised even for an album without pages, as the bar belongs to the whole album.
    _OnStampAlbumTextureData.Invoke(data.collectBarData);
}

void StampAlbumLayout::DespawnObject() {
    // All labels are unselected before the first is destroyed, so listeners of the unselect event
    // still find the full list.
    for (auto& l : _lables)
        if (l) l->UnSelect();
    // Destroyed at once rather than later, because Initialize puts the new labels under the same
    // parent in the same call.
    for (auto& l : _lables)
        if (l) platform::Object::DestroyImmediate(l->sceneObject());
    _lables.clear();
    lablePosList.clear();
}

void StampAlbumLayout::SpawnObject(const StampAlbumData& data) {
    if (!CategoryListLayout || !CategorySample) return;
    for (size_t i = 0; i < data.listCategory.size(); ++i) {
        StampAlbumLable* label = CategorySample(*CategoryListLayout);
        if (!label) continue;
        label->sceneObject()->SetActive(true);
        // The label's index is its page's index; Click hands it to listeners, which can pass it on
        // to ChangePage.
        label->Initialize(data.listCategory[i], static_cast<int32_t>(i));
        _lables.emplace_back(label);
    }
    lablePosList =
        LabelPositions(static_cast<int32_t>(_lables.size()), visibleLableCount, startLableTopPos, lableHeight);
}

// Shows a page's title, stamps, number and label. It does not scroll the label list; callers that
// want that follow it with RefreshVerticalPos, as NextPage and PrePage do.
void StampAlbumLayout::ChangePage(int32_t page) {
    if (page < 0 || page >= _maxPage) return;
    _curPage = page;
    const StampAlbumCategoryData& data = _stampAlbumData.listCategory[static_cast<size_t>(page)];
    _OnTitleEvent.Invoke(data.title);
    // Slots past the page's last stamp get nothing, which makes a StampAlbumTextureItem hide
    // itself. A page of 2 stamps on 8 slots clears slots 2 to 7, so none keeps a stamp of the
    // previous page.
    for (size_t i = 0; i < _OnStampAlbumTextureDataEvent.size(); ++i)
        _OnStampAlbumTextureDataEvent[i].Invoke(i < data.listTextureData.size()
                                                    ? std::optional<StampAlbumTextureData>(data.listTextureData[i])
                                                    : std::nullopt);
    // Pages count from 0 inside and from 1 on screen: page 0 of 2 reads "1 / 2".
    _OnPageNumberEvent.Invoke(platform::Format("{0} / {1}", page + 1, _maxPage));
    if (page == 0)
        _OnPageNumberArrowEvent[0].Invoke();
    else if (page == _maxPage - 1)
        _OnPageNumberArrowEvent[1].Invoke();
    else
        _OnPageNumberArrowEvent[2].Invoke();
    _StampAlbumCategoryDataEvent.Invoke(data);
    SelectThis(page);
}

// Stops at the last page without raising the animation event; PrePage does the same at page 0.
void StampAlbumLayout::NextPage() {
    if (_curPage + 1 >= _maxPage) return;
    ChangePage(_curPage + 1);
    RefreshVerticalPos(_curPage);
    _OnChangePageEvent.Invoke(AnimatorCtrlInfo{"N", 0, true});
}

void StampAlbumLayout::PrePage() {
    if (_curPage <= 0) return;
    ChangePage(_curPage - 1);
    RefreshVerticalPos(_curPage);
    _OnChangePageEvent.Invoke(AnimatorCtrlInfo{"F", 0, true});
}

void StampAlbumLayout::RefreshVerticalPos(int32_t page) {
    // The position list is empty after DespawnObject, so a call on a closed screen moves nothing.
    if (!CategoryListLayout || page < 0 || static_cast<size_t>(page) >= lablePosList.size()) return;
    platform::Transform* t = CategoryListLayout->transform();
    platform::Vector3 at = t->localPosition();
    // Only the height changes; x and z keep the scene's values.
    at.y = lablePosList[static_cast<size_t>(page)];
    t->setLocalPosition(at);
}

// Clears every label first, so at most one stays selected; a page without a label leaves none
// selected.
void StampAlbumLayout::SelectThis(int32_t page) {
    for (auto& l : _lables)
        if (l) l->UnSelect();
    if (page >= 0 && static_cast<size_t>(page) < _lables.size() && _lables[static_cast<size_t>(page)])
        _lables[static_cast<size_t>(page)]->Select();
}

// _curPage and the album copy are kept, so the next Initialize opens on the page the player left.
void StampAlbumLayout::Close() {
    DespawnObject();
    _OnLayoutEvent.Invoke(false);
}

// ---- StampAlbumTextureItem ----

void StampAlbumTextureItem::Initialize(const std::optional<::StampAlbumTextureData>& data) {
    if (!data) {
        _data.reset();
        _OnLayoutEvent.Invoke(false);
        return;
    }
    _OnLayoutEvent.Invoke(true);
    _data = data;
    // The leading :: is needed because this class has a method of the same name, which hides the
    // type inside it.
    const ::StampAlbumTextureData& s = *_data;
    // No copies means locked and not clickable; one copy is enough to unlock.
    _OnLockEvent.Invoke(s.amount == 0);
    _OnButtonInteractable.Invoke(s.amount != 0);
    // Stays -1, with no layout event raised, when none of the cell's types matches the stamp's.
    _currentStampType = -1;
    for (size_t i = 0; i < _stampTypes.size(); ++i)
        if (_stampTypes[i].Type == s.type) {
            _currentStampType = static_cast<int32_t>(i);
            _stampTypes[i].OnLayout.Invoke();
            break;
        }
    StampAlbumRarity(_OnRarityEvent, s.stars);
    _OnTextureEvent.Invoke(StampAlbumSprite(_parameter, s));
    _OnAmountEvent.Invoke(s.amount);
    _OnBreakDownTipEvent.Invoke(s.amount > 1);
    _OnSpecialEvent.Invoke(s.type == "exclusive");
    _OnNewEvent.Invoke(s.isNew);
    _OnTitle.Invoke(s.title);
    _OnPremiumStatusEvent.Invoke(s.isPremium == 1);
    _OnLimitEvent.Invoke(s.isLimit == 1);
}

void StampAlbumTextureItem::UpdateAmount(int32_t delta) {
    if (!_data) return;
    // When the sum is refused, the count and what is shown stay unchanged.
    if (!AnswerValue::Add(_data->amount, delta, "a stamp's count")) return;
    _OnAmountEvent.Invoke(_data->amount);
    // The tip needs a spare copy: from 4 copies, a delta of -3 leaves 1 and turns it off. The lock
    // state is not raised again here.
    _OnBreakDownTipEvent.Invoke(_data->amount > 1);
}

void StampAlbumTextureItem::OpenDecompose() {
    if (_data && _data->amount > 1) _OnStampAlbumTextureItemEvent.Invoke(this);
}

void StampAlbumTextureItem::Despawn() {
    platform::Object::Destroy(sceneObject());
}

// ---- StampAlbumDecompose ----

void StampAlbumDecompose::Initialize(StampAlbumTextureItem* cell) {
    if (!cell || !cell->StampAlbumTextureData()) return;
    _item = cell;
    const StampAlbumTextureData& s = *cell->StampAlbumTextureData();
    _OnAmountEvent.Invoke(s.amount - 1);
    _OnSliderAmountEvent.Invoke(static_cast<float>(s.amount - 1));
    _changeAmount = static_cast<float>(s.amount - 1);
    _OnSpriteEvent.Invoke(_parameter ? _parameter->GetEmoji(s.categoryId, s.id) : nullptr);
    StampAlbumRarity(_OnRarityEvent, s.stars);
    _OnLayoutEvent.Invoke(true);
}

void StampAlbumDecompose::ClickChangeTexture() {
    if (!_item) return;
    // Only passes on the cell and the chosen amount, turned from the slider's float into a whole
    // number; the dialog stays open until Close is called.
    _OnStampAlbumChangeTextureEvent.Invoke(_item.get(), AnswerValueHeld<int32_t>(_changeAmount));
}

void StampAlbumDecompose::Close() {
    _changeAmount = 0;
    // With the cell forgotten, a late click on the change button does nothing.
    _item = nullptr;
    _OnLayoutEvent.Invoke(false);
}

// ---- StampAlbumTicket and StampAlbumCollectBar ----

void StampAlbumTicket::Initialize(const StampAlbumTicketData& data) {
    _data = data;
    _OnAmountEvent.Invoke(data.amount);
    _OnCollectEvent.Invoke(data.isCollect);
    _OnNoyetEvent.Invoke(!data.isCollect);
    // Switches off an effect left over from an earlier ShowCollectEffect on the same cell.
    _OnEffectEvent.Invoke(false);
}

void StampAlbumTicket::ShowCollectEffect() {
    // Plays once per ticket: a collected ticket ignores further calls until Initialize sets it
    // back to not collected.
    if (_data.isCollect) return;
    _data.isCollect = true;
    _OnEffectEvent.Invoke(true);
    _OnCollectEvent.Invoke(true);
    _OnNoyetEvent.Invoke(false);
}

void StampAlbumCollectBar::Initialize(const StampAlbumCollectBarData& bar) {
    _data = bar;
    // The maximum goes out before the value, so a listener that measures one against the other
    // already has the new range.
    _OnMaxValEvent.Invoke(bar.maxVal);
    _OnCurValEvent.Invoke(bar.myVal);
    // A ticket is collected once the bar reaches its stage: at 70 with stages {50, 100} the first
    // is and the second is not. A stage without an award shows 0, and cells beyond the stages are
    // left alone.
    for (size_t i = 0; i < _OnStampAlbumTicketDataEvent.size() && i < bar.stage.size(); ++i)
        _OnStampAlbumTicketDataEvent[i].Invoke(
            StampAlbumTicketData{bar.myVal >= bar.stage[i], i < bar.award.size() ? bar.award[i] : 0});
}

// Stores the new value but raises the stars for the bar's animation. The tickets are not touched
// here; PlayTicketItem compares against the value stored now, so it has to come after this.
void StampAlbumCollectBar::UpdateCollectBar(const StampAlbumChangeTextureData& change) {
    _data.myVal = change.myVal;
    _OnPlayBarValEvent.Invoke(change.stars);
}

// Shows every ticket as not collected, keeping its award. The stored bar value stays, so
// PlayTicketItem can still tell which stages are reached.
void StampAlbumCollectBar::ResetAllTicketItem() {
    for (size_t i = 0; i < _OnStampAlbumTicketDataEvent.size(); ++i)
        _OnStampAlbumTicketDataEvent[i].Invoke(
            StampAlbumTicketData{false, i < _data.award.size() ? _data.award[i] : 0});
}

// Raises the event for every stage reached, including those passed earlier; a StampAlbumTicket
// already collected ignores ShowCollectEffect.
void StampAlbumCollectBar::PlayTicketItem() {
    for (size_t i = 0; i < _OnPlayTicketItemEvent.size() && i < _data.stage.size(); ++i)
        if (_data.myVal >= _data.stage[i]) _OnPlayTicketItemEvent[i].Invoke();
}

void StampAlbumCollectBar::PlayAllTicketItem() {
    for (auto& e : _OnPlayTicketItemEvent) e.Invoke();
}

void StampAlbumCollectBar::TestInit() {
    _OnMaxValEvent.Invoke(100);
    _OnCurValEvent.Invoke(0);
    _OnPlayBarValEvent.Invoke(20);
}

// ---- StampTextureContent ----

void StampTextureContent::Initialize(const std::vector<StampAlbumTextureData>& list) {
    _OnNoDataEvent.Invoke(list.empty());
    if (_spawnCell)
        for (const auto& stamp : list)
            if (StampAlbumTextureItem* cell = _spawnCell(*sceneObject())) cell->Initialize(stamp);
    _OnInitialized.Invoke();
}

void StampTextureContent::Despawn() {
    // The cells are gathered before the first one is destroyed, so the loop does not walk a tree
    // that changes under it.
    for (auto* cell : sceneObject()->GetComponentsInChildren<StampAlbumTextureItem>(true))
        platform::Object::DestroyImmediate(cell->sceneObject());
}

// ---- StampAlbumDownloadCtrl ----

void StampAlbumDownloadCtrl::Initialize() {
    // A proxy set beforehand wins; otherwise the first one found under _object is taken and kept
    // for later calls. If there is none, nothing is requested.
    if (!_systamProxy && _object) {
        auto found = _object->GetComponentsInChildren<StampAlbumProxy>(true);
        if (!found.empty()) _systamProxy = found.front();
    }
    if (_systamProxy) _systamProxy->Initialize(true);
}
