// The download gates of the mail window: MailDownloadCtrl opens the mail tabs or the present box of the
// downloaded window; MailProxyDownloadCtrl opens the bingo quest's window. MailCollectSkip: the area whose
// press skips the collect show.
#pragma once

#include <string>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Events.h"
#include "platform/input/PointerEvents.h"

class PageControl;
class PresentBoxProxy;
class BingoQuestMainPanel;

class MailDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<PageControl> _systamProxy;
    platform::Ref<PresentBoxProxy> _presentBoxProxy;

    // Finds the tabs and the present box among the downloaded object's children (inactive ones too).
    void Initialize() override;
    // "mail" opens the tabs at their start tab; "presentBox" starts the present box; anything else nothing.
    void Initialize(const std::string& eventString) override;
};

class MailProxyDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<BingoQuestMainPanel> _systamProxy;

    void Initialize() override;
};

class MailCollectSkip : public platform::Component, public platform::IPointerDownHandler {
  public:
    Event<> _OnClick;

    void OnPointerDown(platform::PointerEventData&) override { _OnClick.Invoke(); }
};
