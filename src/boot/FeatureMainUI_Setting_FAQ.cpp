/*
 * Drives the page through a chain of selections: the list answer becomes category rows, selecting
 * a category builds its question rows, and selecting a question builds its answer blocks.
 * Categories and questions are siblings in one shared list object and are told apart only by the
 * component they carry. Rows come from a pool, so a level is given back before it is rebuilt. The
 * page also owns the banner table that the blocks read, and a request serial that keeps late
 * answers out.
 */
#include "boot/FeatureMainUI_Setting_FAQ.h"

#include "boot/AccountPanelSupport.h"
#include "foundation/assets/BasicSpriteParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/SystemProxy.h"
#include "lobby/CallerProxy.h"
#include "lobby/PlayerTutorialInfoProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"

using platform::Json;

namespace {

constexpr const char* kFaqTutorialMark = "tutorial_";
constexpr const char* kFaqVideoIcon = "DefaultVideoIcon";

// Gives null when there is no pool, no parent or no template name. Callers skip such a row, so an
// empty name from TemplateOf simply leaves its block out.
platform::SceneObject* FaqTake(PrefabObjectPool* pool, const std::string& name, platform::SceneObject* parent) {
    if (!pool || !parent || name.empty()) return nullptr;
    platform::SceneObject* row = pool->GetGameObject(name, parent->transform(), parent->transform());
    if (row) row->SetActive(true);
    return row;
}

// The direct children of `parent` that carry a component T, in sibling order.
template <class T>
std::vector<T*> FaqChildren(const platform::SceneObject* parent) {
    // The result is a separate vector, so callers can give rows back or move them while looping
    // without disturbing a walk over live child indexes.
    std::vector<T*> found;
    if (!parent) return found;
    platform::Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (T* c = t->GetChild(i)->sceneObject()->template GetComponent<T>()) found.push_back(c);
    }
    return found;
}

// Without a pool the row is only hidden and stays a child of its list.
void FaqGiveBack(PrefabObjectPool* pool, platform::SceneObject* row) {
    if (pool) {
        pool->DesGameObject(row, 0.0f);
    } else {
        row->SetActive(false);
    }
}

std::string FaqText(const Json& object, const char* key) {
    return account_panels::String(object, key);
}

// "light" as a flag: true only for true.
bool FaqFlag(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// The pointer leads into the given JSON, so that object must outlive it and stay unchanged while
// the list is walked. Null covers a missing key as well as a value that is not an array.
const Json* FaqList(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? &*it : nullptr;
}

// The search resumes where the last match was erased, so adjacent repeats go too:
// "tutorial_tutorial_3" becomes "tutorial_3", then "3". The part must not be empty, because an
// empty one matches forever without shortening the text.
std::string FaqRemoveAll(std::string text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

}  // namespace

// ---- the page ----

std::string FeatureMainUI_Setting_FAQ::BannerAddress(const std::string& serverKey) const {
    // With the default base name, "es" gives "faqbanner_es". Every other key, the empty one
    // included, gives "faqbanner_en-US".
    return _faqBannerAddressable + "_" + (serverKey == "es" ? std::string("es") : std::string("en-US"));
}

void FeatureMainUI_Setting_FAQ::Start() {
    std::string key;
    if (SystemProxy::IsExist()) {
        key = MultilanguageManager::GetLanguageServerKey(SystemProxy::Instance()->Language()).value_or("");
    }
    // The load can finish after the page has gone, so the callback holds a Ref and tests it before
    // touching a member.
    platform::Ref<FeatureMainUI_Setting_FAQ> self = this;
    _bannerLoad.DownloadObject(
        BannerAddress(key),
        [self](const std::shared_ptr<platform::ParameterAsset>& asset) {
            if (!self || !asset) return;
            // The leading :: is needed because this class has a method of the same name, which
            // hides the type here. The table is stored before isInitial is set, so the wait in
            // GetFAQList never ends on that flag with the table still unset.
            self->_BasicSpriteParameter =
                std::make_shared<::BasicSpriteParameter>(::BasicSpriteParameter::FromJson(asset->data()));
            self->isInitial = true;
        },
        false);
}

void FeatureMainUI_Setting_FAQ::OnDestroy() {
    _bannerLoad.Release();
}

void FeatureMainUI_Setting_FAQ::OpenPanel() {
    // The flag covers the wait for the banner table as well as the request, so a second open
    // during either is ignored. It is set before the coroutine starts because the coroutine itself
    // can clear it.
    if (_isGetList) return;
    _isGetList = true;
    _listRoutine = StartCoroutine(GetFAQList());
}

platform::Routine FeatureMainUI_Setting_FAQ::GetFAQList() {
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(true);
    // the banner table's load ends either way: a failed one (logged by the loader) shows the list without
    // banners rather than the cover for good
    co_await platform::WaitUntil{[this] {
        // A load that succeeded does not end the wait by itself; the callback from Start must also
        // have stored the table and set isInitial.
        const auto& load = _bannerLoad._asyncOperationHandle;
        return isInitial || (load.IsDone() && load.Status() != platform::AsyncOperationStatus::Succeeded);
    }};
    // The panel opens only after the wait, and the old rows leave before the request goes out,
    // because ShowList adds rows without clearing any.
    _OpenPanel.Invoke();
    DespawnObject();
    if (!_RpcRequester) {
        _isGetList = false;
        co_return;
    }
    // Each request remembers its own number. If request 1 is stopped, the counter moves to 2 and
    // the next open uses 3, so a late answer to request 1 matches nothing and is dropped.
    const int64_t serial = ++_requestSerial;
    platform::Ref<FeatureMainUI_Setting_FAQ> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kListPath, "GET", Json(), Json(),
        [self, serial](const Json& answer) {
            if (!self || serial != self->_requestSerial || !self->_isGetList) return;
            // Clearing the flag makes the other callbacks of the same request return early, so
            // only the first one to run takes effect.
            self->_isGetList = false;
            if (self->LoadingWaitPanel) self->LoadingWaitPanel->SetActive(false);
            self->ShowList(answer);
        },
        [self, serial](const ErrorInfo& error) {
            if (!self || serial != self->_requestSerial || !self->_isGetList) return;
            self->_isGetList = false;
            if (self->LoadingWaitPanel) self->LoadingWaitPanel->SetActive(false);
            account_panels::Alert(error.Message);
        },
        [self, serial] {
            // refused or settled without an answer: the cover comes down over the empty list
            if (!self || serial != self->_requestSerial || !self->_isGetList) return;
            self->_isGetList = false;
            if (self->LoadingWaitPanel) self->LoadingWaitPanel->SetActive(false);
        });
}

void FeatureMainUI_Setting_FAQ::ShowList(const Json& answer) {
    // Counts the rows actually built. If the second of three entries has no string id, the other
    // two get indexes 0 and 1.
    int32_t index = 0;
    if (const Json* list = FaqList(answer, "list")) {
        for (const Json& entry : *list) {
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
            platform::SceneObject* row = FaqTake(_PrefabObjectPool.get(), ButtonSample, ListLayout.get());
            FeatureMainUI_Setting_FAQ_Button* button =
                row ? row->GetComponent<FeatureMainUI_Setting_FAQ_Button>() : nullptr;
            if (!button) continue;
            // The category receives the page's own list, not one of its own. That is what lets its
            // questions appear between the category rows, and it must be set before SelectFirst
            // uses it.
            button->ListLayout = ListLayout;
            button->_PrefabObjectPool = _PrefabObjectPool;
            button->SetData(entry, index++);
        }
    }
    // This cascades: the first category selects its first question, so the page comes up with an
    // answer already open.
    SelectFirst();
}

std::vector<FeatureMainUI_Setting_FAQ_Button*> FeatureMainUI_Setting_FAQ::Categories() const {
    return FaqChildren<FeatureMainUI_Setting_FAQ_Button>(ListLayout.get());
}

void FeatureMainUI_Setting_FAQ::StopGetFAQList() {
    // Stopping the coroutine ends only the wait; a request already sent carries on. Raising the
    // serial makes its callbacks return early, and clearing the flag lets OpenPanel start anew.
    StopCoroutine(_listRoutine);
    _isGetList = false;
    ++_requestSerial;
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(false);
}

void FeatureMainUI_Setting_FAQ::ClosePanel() {
    // Stopping comes first, so that a late answer cannot fill the list of a closed page.
    StopGetFAQList();
    DespawnObject();
    _ClosePanel.Invoke();
}

void FeatureMainUI_Setting_FAQ::ReloadFAQList() {
    if (!sceneObject()->activeInHierarchy()) return;
    // OpenPanel returns at once while the flag is set, so a running fetch has to be stopped before
    // the page is opened again.
    StopGetFAQList();
    DespawnObject();
    OpenPanel();
}

void FeatureMainUI_Setting_FAQ::DespawnObject() {
    // Questions give back their answer blocks before they go themselves, so a reused question row
    // does not bring an old answer along. The categories then only need their selected look turned
    // off, as no questions are left.
    for (FeatureMainUI_Setting_FAQ_Detail* question : FaqChildren<FeatureMainUI_Setting_FAQ_Detail>(ListLayout.get())) {
        question->DespawnObject();
        FaqGiveBack(_PrefabObjectPool.get(), question->sceneObject());
    }
    for (FeatureMainUI_Setting_FAQ_Button* category : Categories()) {
        category->OnSelectEvent(false);
        FaqGiveBack(_PrefabObjectPool.get(), category->sceneObject());
    }
}

void FeatureMainUI_Setting_FAQ::SelectFirst() {
    std::vector<FeatureMainUI_Setting_FAQ_Button*> categories = Categories();
    if (!categories.empty()) categories.front()->SelectThis();
}

void FeatureMainUI_Setting_FAQ::OnAllChildSelectEvent(bool enabled) {
    // Changes only the selected look; no questions are built or removed.
    for (FeatureMainUI_Setting_FAQ_Button* category : Categories()) category->OnSelectEvent(enabled);
}

// ---- a category ----

void FeatureMainUI_Setting_FAQ_Button::SetData(const Json& data, int32_t index) {
    // The whole entry is kept, because the question rows are built from it only when the category
    // is selected.
    _Data = data;
    ButtonIndex = index;
    ButtonId(FaqText(data, "id"));
    ButtonName(FaqText(data, "name"));
}

std::vector<FeatureMainUI_Setting_FAQ_Detail*> FeatureMainUI_Setting_FAQ_Button::Questions() const {
    // The list is shared, so this finds the questions of any category. It amounts to this
    // category's own only because SelectThis clears the rest before building.
    return FaqChildren<FeatureMainUI_Setting_FAQ_Detail>(ListLayout.get());
}

void FeatureMainUI_Setting_FAQ_Button::SelectThis() {
    // The questions of every category leave the list; only this one's come back, right after it.
    for (FeatureMainUI_Setting_FAQ_Button* other : FaqChildren<FeatureMainUI_Setting_FAQ_Button>(ListLayout.get())) {
        if (other != this) other->OnSelectEvent(false);
    }
    // Also sends a false select event for this row, which is why the true one is sent only after
    // the questions are built. Selecting an open category again therefore rebuilds it rather than
    // closing it.
    DespawnObject();
    // The page whose list holds this row keeps the banner table that the blocks show.
    platform::Ref<FeatureMainUI_Setting_FAQ> page = GetComponentInParent<FeatureMainUI_Setting_FAQ>(true);
    // The questions go directly below this row: for a category at sibling index 1, three questions
    // take 2, 3 and 4.
    int32_t position = sceneObject()->transform()->GetSiblingIndex() + 1;
    if (const Json* details = FaqList(_Data, "detail")) {
        for (const Json& detail : *details) {
            if (!detail.is_object() || !detail.contains("id") || !detail["id"].is_string()) continue;
            platform::SceneObject* row = FaqTake(_PrefabObjectPool.get(), DetailSample, ListLayout.get());
            auto* question = row ? row->GetComponent<FeatureMainUI_Setting_FAQ_Detail>() : nullptr;
            if (!question) continue;
            question->_PrefabObjectPool = _PrefabObjectPool;
            // The question does not use the page itself; it hands it on to its blocks, which look
            // up their pictures there. It must be set before SelectFirst opens a question.
            question->_FeatureMainUI_Setting_FAQ = page;
            question->SetData(detail, this);
            // The position advances only for rows that were built, so skipped entries leave no
            // gap.
            row->transform()->SetSiblingIndex(position++);
        }
    }
    OnSelectEvent(true);
    SelectFirst();
}

void FeatureMainUI_Setting_FAQ_Button::DespawnObject() {
    OnSelectEvent(false);
    for (FeatureMainUI_Setting_FAQ_Detail* question : Questions()) {
        question->DespawnObject();
        FaqGiveBack(_PrefabObjectPool.get(), question->sceneObject());
    }
}

void FeatureMainUI_Setting_FAQ_Button::SelectFirst() {
    std::vector<FeatureMainUI_Setting_FAQ_Detail*> questions = Questions();
    if (!questions.empty()) questions.front()->SelectThis();
}

void FeatureMainUI_Setting_FAQ_Button::OnAllChildSelectEvent(bool enabled) {
    for (FeatureMainUI_Setting_FAQ_Detail* question : Questions()) question->OnSelectEvent(enabled);
}

// ---- a question ----

void FeatureMainUI_Setting_FAQ_Detail::SetData(const Json& data, FeatureMainUI_Setting_FAQ_Button* button) {
    _DetailId = FaqText(data, "id");
    DetailName(FaqText(data, "name"));
    DetailLight(FaqFlag(data, "light"));
    // Question rows are reused, and without this the blocks of the previous question would stay in
    // front of the new ones.
    contents.clear();
    if (const Json* blocks = FaqList(data, "content")) {
        for (const Json& block : *blocks) {
            // A block of a wrong shape is skipped; its type must be a whole number.
            if (!block.is_object() || !block.contains("type") || !block["type"].is_number_integer()) continue;
            const std::optional<int32_t> type = AnswerValue::Of<int32_t>(block["type"]);
            // The bounds match the cases of TemplateOf: 5 is kept and 6 is dropped. A new type has
            // to be added in both places, and in the block's SetData if it shows anything.
            if (!type || *type < 1 || *type > 5) continue;
            contents.push_back({*type, FaqText(block, "value"), FaqText(block, "extra")});
        }
    }
    _FeatureMainUI_Setting_FAQ_Button = button;
}

std::string FeatureMainUI_Setting_FAQ_Detail::TemplateOf(int32_t type) const {
    switch (type) {
        case 1:
            return ContentTextSample;
        case 2:
            return ContentBannerSample;
        case 3:
            return ContentLinkSample;
        case 4:
            return ContentVideoSample;
        case 5:
            return ContentGoButtonSample;
        default:
            return {};
    }
}

void FeatureMainUI_Setting_FAQ_Detail::SelectThis() {
    // The other questions are reached through the category's shared list. Clearing them keeps a
    // single answer open at a time.
    if (_FeatureMainUI_Setting_FAQ_Button) {
        for (FeatureMainUI_Setting_FAQ_Detail* other :
             FaqChildren<FeatureMainUI_Setting_FAQ_Detail>(_FeatureMainUI_Setting_FAQ_Button->ListLayout.get())) {
            if (other != this) other->DespawnObject();
        }
    }
    // This question's own blocks go too, so choosing it twice does not show the answer twice.
    DespawnObject();
    for (const ContentData& block : contents) {
        platform::SceneObject* row = FaqTake(_PrefabObjectPool.get(), TemplateOf(block.type), ListLayout.get());
        auto* content = row ? row->GetComponent<FeatureMainUI_Setting_FAQ_Content>() : nullptr;
        if (!content) continue;
        // Must come before SetData, which reads the banner table through this page.
        content->_FeatureMainUI_Setting_FAQ = _FeatureMainUI_Setting_FAQ;
        content->SetData(this, block.type, block.value, block.extra);
    }
    OnSelectEvent(true);
    _SelectThisEvent.Invoke();
}

void FeatureMainUI_Setting_FAQ_Detail::DespawnObject() {
    OnSelectEvent(false);
    if (!ListLayout) return;
    platform::Transform* area = ListLayout->transform();
    std::vector<platform::SceneObject*> blocks;
    // The blocks are collected first, because giving one back may change the child count during
    // the walk. Every child of the answer area goes, whatever component it carries.
    for (int i = 0; i < area->childCount(); ++i) blocks.push_back(area->GetChild(i)->sceneObject());
    for (platform::SceneObject* block : blocks) FaqGiveBack(_PrefabObjectPool.get(), block);
}

void FeatureMainUI_Setting_FAQ_Detail::OnAllChildSelectEvent(bool enabled) {
    // Passes the event up to the owning category, not down to the answer blocks.
    if (_FeatureMainUI_Setting_FAQ_Button) _FeatureMainUI_Setting_FAQ_Button->OnSelectEvent(enabled);
}

// ---- a block ----

void FeatureMainUI_Setting_FAQ_Content::SetData(FeatureMainUI_Setting_FAQ_Detail* detail, int32_t type,
                                                const std::string& value, const std::string& extra) {
    CurrentDetail = detail;
    _ContentType = type;
    _ContentValue = value;
    _ExtraValue = extra;
    // Stays null without a page or a loaded table; picture blocks then send a null sprite.
    std::shared_ptr<BasicSpriteParameter> banners =
        _FeatureMainUI_Setting_FAQ ? _FeatureMainUI_Setting_FAQ->BasicSpriteParameter() : nullptr;
    switch (type) {
        case 1:
            // The row may be a reused one, so it is switched on as well as off: empty text hides
            // it, any other text shows it.
            sceneObject()->SetActive(!value.empty());
            _ContentTextEvent.Invoke(value);
            break;
        case 2:
            sceneObject()->SetActive(!value.empty());
            _ContentBannerEvent.Invoke(banners ? banners->GetSprite(value) : nullptr);
            break;
        case 3:
            // A link shows its extra text and is hidden without one. Its value is the address that
            // OpenURL opens.
            sceneObject()->SetActive(!extra.empty());
            _ContentExtraEvent.Invoke(extra);
            break;
        case 4:
            // The picture is a fixed entry of the banner table, because the value of a video block
            // names the tutorial for OpenVideo.
            _ContentBannerEvent.Invoke(banners ? banners->GetSprite(kFaqVideoIcon) : nullptr);
            break;
        // Type 5 lands here and sends no event; its stored value is what GoToDirect uses.
        default:
            break;
    }
}

void FeatureMainUI_Setting_FAQ_Content::OpenURL() {
    // Only a web address (http or https) is opened.
    if (platform::Application::IsWebAddress(_ContentValue)) platform::Application::OpenURL(_ContentValue);
}

void FeatureMainUI_Setting_FAQ_Content::OpenVideo() {
    // A value without the mark opens nothing. With it, "tutorial_abc" is passed on as "abc", and
    // the callback turns off the light of the question this block belongs to.
    if (_ContentValue.find(kFaqTutorialMark) == std::string::npos || !PlayerTutorialInfoProxy::IsExist()) return;
    platform::Ref<FeatureMainUI_Setting_FAQ_Detail> detail = CurrentDetail;
    PlayerTutorialInfoProxy::Instance()->OpenTutorialVideo(FaqRemoveAll(_ContentValue, kFaqTutorialMark), [detail] {
        if (detail) detail->CloseDetailLight();
    });
}

void FeatureMainUI_Setting_FAQ_Content::GoToDirect() {
    // Listeners receive the path before the router acts on it.
    _OnGoToDirectEvent.Invoke(_ContentValue);
    // The path goes through the router's fixed table; an unknown one does what the router does with it.
    if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis(_ContentValue);
}
