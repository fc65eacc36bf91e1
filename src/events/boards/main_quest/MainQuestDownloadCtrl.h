// MainQuestDownloadCtrl: the main quest's download gate. Once the feature's content is there it opens the
// main panel (PanelType 0) or the completion panel (1); any other type opens nothing.
#pragma once

#include <cstdint>
#include <string>

#include "content/SystemDownloadCtrl.h"
#include "platform/core/Object.h"

class MainQuestProxy;

class MainQuestDownloadCtrl : public SystemDownloadCtrl {
  public:
    int32_t PanelType = -1;

    void OpenPanel();
    void OpenPanel(const std::string& bundle);
    void OpenMainQuestCompletePanel();
    void OpenMainQuestCompletePanel(const std::string& bundle);
    MainQuestProxy* Proxy();

  protected:
    void Initialize() override;

  private:
    platform::Ref<MainQuestProxy> _systamProxy;
};
