// MailProxy: the mail box of the current scene: the list of mails, its order, read marks and button
// states, the rows of the recycled list, and the collect-all loop (one collect request per mail, one at a
// time, each mail asked at most once per run, so that a mail whose collect fails cannot hold the loop).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "social/mail/MailData.h"

class DynamicScrollElement;

class MailProxy : public MonoSingleton<MailProxy> {
  public:
    std::vector<MailData> _MailDataList;
    bool _collectAllStart = false;

    IntEvent _OnUpdateDynamicViewport;
    Event<> _OnStartResetBoraed;
    Event<> _OnReloadItmesBoard;
    Event<> _OnReloadItmesBoardWithOldPos;
    IntEvent _OnResetBoard;
    StringEvent _OnSendRead;
    StringEvent _OnMailContinueCollect;

    std::vector<MailData>& MailDataList() { return _MailDataList; }
    void MailDataList(std::vector<MailData> list) { _MailDataList = std::move(list); }

    // ---- the list ----
    void AddMailInList(const MailData& data) { _MailDataList.push_back(data); }
    void ClearMailListData() { _MailDataList.clear(); }
    // Pinned mails first, each group newest first; equal dates keep their order.
    void ReOrderMailList();
    // The mail at `index`; null outside the list.
    const MailData* MailAt(int32_t index) const;
    // Index of the first mail with that id; -1 when none.
    int32_t IndexOf(const std::string& mailId) const;

    // ---- rows ----
    void SetItemData(DynamicScrollElement& element);
    void ResetDynamicViewport();
    void ReloadItmes(bool resetPos);
    void RefreshMailBoard();

    // ---- states ----
    void UpdateMailRemoveData(const std::string& mailId);
    void UpdateButtonTypeToDelete(const std::string& mailId);
    void SetIsReadInClient(const std::string& mailId);
    void SetIsReadInClient(int32_t index);
    void DoSendServerRead(int32_t index);
    bool CheckMailIsRead(const std::string& mailId) const;

    // ---- collect all ----
    void CollectAllContinue();
    void CheckContinueCollectMail();
    void StopContinueCollectMail() { _collectAllStart = false; }

    // Opens an http or https address in the system's browser; any other address is refused.
    static bool OpenURL(const std::string& url);

  private:
    void TellPanel(bool canControl);
    std::set<std::string> _askedInRun;  // mails asked by the running collect-all
};
