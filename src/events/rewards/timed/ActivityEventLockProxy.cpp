/*
 * Keeps one class-wide list of locks and puts its records onto the scene's entrances.
 * SetActivityEventLockDatas only fills the list; Start gathers the entrances and
 * RunActivityEventStatus matches them by object name, while a push edits the list first and then
 * applies it again. An entrance can also fetch its own record, by _lockEventName, when it is
 * enabled. The festival half joins the stored festival name and a control's image id into the
 * catalog name that the control's listeners receive.
 */
#include "events/rewards/timed/ActivityEventLockProxy.h"

#include "foundation/core/Debug.h"
#include "foundation/state/SharedInformationProxy.h"
#include "platform/core/SceneObject.h"

namespace {

// The list is built on the first call, so it can be filled before a proxy exists, and every caller
// works on the same object.
std::vector<ActivityEventLockData>& ActivityLockList() {
    static std::vector<ActivityEventLockData> list;
    return list;
}

// A value of another type counts as a missing one, so get never meets a number or null.
std::string ActivityLockText(const platform::Json& item, const char* key) {
    auto it = item.find(key);
    return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A name that can only be a catalog key: no path separators, no parent steps, no control characters.
bool FestivalCatalogName(const std::string& name) {
    // Two dots are refused anywhere in the name, so "a..b" fails as well as "../a".
    if (name.find("..") != std::string::npos) return false;
    // The bytes are read unsigned: as signed chars, the bytes of non-ASCII UTF-8 letters could be
    // negative and fail the control character test.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c < 0x20) return false;
    }
    // An empty name passes, so a caller that needs text has to test for it first.
    return true;
}

}  // namespace

ActivityEventLockData ActivityEventLockData::FromJson(const platform::Json& item) {
    ActivityEventLockData data;
    if (!item.is_object()) return data;
    data.type = ActivityLockText(item, "type");
    data.name = ActivityLockText(item, "name");
    data.restrict = ActivityLockText(item, "restrict");
    data.redirect = ActivityLockText(item, "redirect");
    auto lock = item.find("islock");
    data.islock = lock != item.end() && lock->is_boolean() && lock->get<bool>();
    return data;
}

// ---- the entrance ----

void ActivityEventLockItem::SetLockStatus(const ActivityEventLockData& data) {
    // Stored before the events go out, so a listener that reads the entrance's record sees the new
    // one.
    activityEventLockData = data;
    if (!_TypeStructs.empty() && !data.type.empty()) {
        for (auto& t : _TypeStructs) {
            // Only the first row of the type raises its layout; a type without a row still gets
            // the two events below.
            if (t.type == data.type) {
                t.layoutEvent.Invoke();
                break;
            }
        }
    }
    // Raised for open records too, which is how a locked entrance opens again.
    _OnLockvent.Invoke(data.islock);
    _OnRestrictEvent.Invoke(data.restrict);
}

void ActivityEventLockItem::RefreshActivityEventLockItem() {
    if (_lockEventName.empty()) return;
    // A name without a record leaves the entrance as it last was.
    if (auto data = ActivityEventLockProxy::GetEventStatus(_lockEventName)) SetLockStatus(*data);
}

void ActivityEventLockItem::OnEnable() {
    if (_OnEnableRefresh) RefreshActivityEventLockItem();
}

// ---- the list ----

void ActivityEventLockProxy::SetActivityEventLockDatas(const platform::Json& objs) {
    auto& list = ActivityLockList();
    // Cleared before the type check, so an answer that is not an array leaves no locks rather than
    // the old ones.
    list.clear();
    if (!objs.is_array()) return;
    for (const auto& item : objs) {
        if (item.is_object()) list.push_back(ActivityEventLockData::FromJson(item));
    }
}

const std::vector<ActivityEventLockData>& ActivityEventLockProxy::ActivityEventLockDatas() {
    return ActivityLockList();
}

std::optional<ActivityEventLockData> ActivityEventLockProxy::GetEventStatus(const std::string& name) {
    for (const auto& data : ActivityLockList()) {
        if (data.name == name) return data;
    }
    return std::nullopt;
}

bool ActivityEventLockProxy::GetEventIsLock(const std::string& name) {
    auto data = GetEventStatus(name);
    return data && data->islock;
}

void ActivityEventLockProxy::Start() {
    std::vector<platform::Ref<ActivityEventLockItem>> items;
    for (auto* item : platform::Object::FindObjectsOfType<ActivityEventLockItem>(true)) items.emplace_back(item);
    // Without entrances the member stays unset, and RunActivityEventStatus then returns before it
    // could log every lobby activity as missing.
    if (items.empty()) return;
    _activityEventLockItems = std::move(items);
    RunActivityEventStatus();
}

void ActivityEventLockProxy::RunActivityEventStatus() {
    if (!_activityEventLockItems) return;
    // a copy: an entrance's listeners may change the list
    const std::vector<ActivityEventLockData> list = ActivityLockList();
    for (const auto& record : list) {
        bool found = false;
        for (const auto& item : *_activityEventLockItems) {
            // No break follows a match, so several entrances with the same name all get the
            // record.
            if (!item || item->sceneObject()->name() != record.name) continue;
            item->SetLockStatus(record);
            found = true;
        }
        // a lobby activity the scene has no entrance for: the lock is kept, nothing shows it
        if (!found && record.type == "event")
            Debug::LogErrorFormat("ActivityEventLockProxy: no entrance named \"{0}\" to lock", record.name);
    }
}

void ActivityEventLockProxy::ChangeActivityEventStatus(const ActivityEventLockData& chgData) {
    for (auto& record : ActivityLockList()) {
        if (record.name == chgData.name) {
            record = chgData;
            // The loop must end right after this call, because listeners may change the list it
            // walks.
            RunActivityEventStatus();
            return;
        }
    }
}

// ---- festival themes ----

void FestivalCtrl::Festivaldownload(const std::string& festival) {
    if (festival.empty()) return;
    // Both parts are checked, since either one could spoil the joined name.
    if (!FestivalCatalogName(festival) || !FestivalCatalogName(_imageId)) {
        Debug::LogError("FestivalCtrl: \"" + festival + "_" + _imageId + "\" is not a catalog name; nothing loaded");
        return;
    }
    _OnFestivalDownloadEvent.Invoke(festival + "_" + _imageId);
}

#ifdef GLIX_TESTER_TOOLS
void FestivalCtrl::TestFestivaldownload() {
    _OnFestivalDownloadEvent.Invoke("Christmas_" + _imageId);
}
#endif

std::vector<FestivalCtrl*> FestivalProxy::FindFestivalCtrl() {
    return platform::Object::FindObjectsOfType<FestivalCtrl>(true);
}

void FestivalProxy::Initialize() {
    const std::string festival =
        SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance()->Festival() : "";
    if (festival.empty()) return;
    // The controls are looked up on each call, so ones created since the last call are reached
    // too.
    for (auto* ctrl : FindFestivalCtrl()) ctrl->Festivaldownload(festival);
}

#ifdef GLIX_TESTER_TOOLS
void FestivalProxy::TestInitialize() {
    Debug::Log("FestivalProxy: the scene's texts keep their fonts");
}
#endif
