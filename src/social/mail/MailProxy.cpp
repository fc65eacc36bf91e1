/*
 * Keeps the scene's mails in one vector and serves them by index: the board and rows are refreshed
 * through events that carry an index, and a row component reads its mail back with it. Removal and
 * button changes go by mail id instead, since an index shifts when the list is sorted or
 * shortened. Collect-all is a loop spread over calls: CollectAllContinue asks for one mail and
 * returns, and CheckContinueCollectMail resumes it after that mail's outcome.
 */
#include "social/mail/MailProxy.h"

#include <algorithm>
#include <cctype>

#include "foundation/core/Debug.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "social/mail/MailPanels.h"

void MailProxy::ReOrderMailList() {
    std::stable_sort(_MailDataList.begin(), _MailDataList.end(), [](const MailData& a, const MailData& b) {
        if (a.isTop != b.isTop) return a.isTop;
        // The comparison is strict, as std::stable_sort requires: two mails with the same pin
        // state and date compare false both ways and keep their places.
        return a.publishDate > b.publishDate;
    });
}

const MailData* MailProxy::MailAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _MailDataList.size()) return nullptr;
    // The pointer goes straight into the vector, so it holds only until the list is next changed;
    // don't keep it.
    return &_MailDataList[static_cast<size_t>(index)];
}

int32_t MailProxy::IndexOf(const std::string& mailId) const {
    for (size_t i = 0; i < _MailDataList.size(); ++i)
        if (_MailDataList[i].id == mailId) return static_cast<int32_t>(i);
    return -1;
}

// ---- rows ----

void MailProxy::SetItemData(DynamicScrollElement& element) {
    const int32_t index = element.Index();
    const MailData* mail = MailAt(index);
    if (!mail) return;
    const char* child = mail->class1 == "special" ? "Mail02_Special" : "Mail01";
    platform::Transform* row = element.transform()->Find(child);
    MailItemPanel* panel = row ? row->sceneObject()->GetComponent<MailItemPanel>() : nullptr;
    if (!panel) return;
    // This test must agree with the one that chose the child above, since the two children are
    // filled by different methods.
    if (mail->class1 == "special") {
        panel->GetSpDate(index);
    } else {
        panel->GetDate(index);
    }
}

void MailProxy::ResetDynamicViewport() {
    for (size_t i = 0; i < _MailDataList.size(); ++i) _OnUpdateDynamicViewport.Invoke(static_cast<int32_t>(i));
}

void MailProxy::ReloadItmes(bool resetPos) {
    RefreshMailBoard();
    if (resetPos) {
        _OnReloadItmesBoard.Invoke();
    } else {
        _OnReloadItmesBoardWithOldPos.Invoke();
    }
}

void MailProxy::RefreshMailBoard() {
    _OnStartResetBoraed.Invoke();
    for (size_t i = 0; i < _MailDataList.size(); ++i) _OnResetBoard.Invoke(static_cast<int32_t>(i));
}

// ---- states ----

void MailProxy::UpdateMailRemoveData(const std::string& mailId) {
    std::erase_if(_MailDataList, [&](const MailData& m) { return m.id == mailId; });
    ReloadItmes(true);
}

void MailProxy::UpdateButtonTypeToDelete(const std::string& mailId) {
    int32_t index = IndexOf(mailId);
    if (index >= 0) {
        _MailDataList[static_cast<size_t>(index)].listButton = "delete";
        _MailDataList[static_cast<size_t>(index)].detailButton = "delete";
    }
    ReloadItmes(false);
}

void MailProxy::SetIsReadInClient(const std::string& mailId) {
    for (auto& m : _MailDataList)
        if (m.id == mailId) m.isRead = true;
}

void MailProxy::SetIsReadInClient(int32_t index) {
    if (MailAt(index)) _MailDataList[static_cast<size_t>(index)].isRead = true;
}

void MailProxy::DoSendServerRead(int32_t index) {
    if (const MailData* mail = MailAt(index)) _OnSendRead.Invoke(mail->id);
}

bool MailProxy::CheckMailIsRead(const std::string& mailId) const {
    int32_t index = IndexOf(mailId);
    return index >= 0 && _MailDataList[static_cast<size_t>(index)].isRead;
}

// ---- collect all ----

void MailProxy::TellPanel(bool canControl) {
    if (auto* panel = sceneObject()->GetComponent<MailPanel>()) panel->MailPanelControl(canControl);
}

void MailProxy::CollectAllContinue() {
    // StopContinueCollectMail drops only the flag, so the ids of a stopped run are still here and
    // must be forgotten before a new run starts.
    if (!_collectAllStart) _askedInRun.clear();
    _collectAllStart = true;
    TellPanel(true);
    for (const MailData& mail : _MailDataList) {
        if (mail.listButton != "collect" || _askedInRun.count(mail.id)) continue;
        // The id is noted before the event, so a listener that re-enters finds this mail already
        // asked. The return then leaves the loop at once, because listeners may have changed the
        // list being walked.
        _askedInRun.insert(mail.id);
        _OnMailContinueCollect.Invoke(mail.id);
        return;
    }
    _collectAllStart = false;
    _askedInRun.clear();
    TellPanel(false);
}

void MailProxy::CheckContinueCollectMail() {
    if (_collectAllStart) CollectAllContinue();
}

bool MailProxy::OpenURL(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) {
        if (!url.empty()) Debug::LogError("[MailProxy] only web addresses are opened");
        return false;
    }
    platform::Application::OpenURL(url);
    return true;
}
