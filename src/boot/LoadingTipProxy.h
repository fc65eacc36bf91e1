// LoadingTipProxy: a loading screen's tip, drawn from a text table when the screen starts, never the same
// row twice in a row when the table has two rows or more.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/MultiLanguageParameters.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class LoadingTipProxy : public platform::Component {
  public:
    std::shared_ptr<MultiLanguageTextParameter> _loadingTipParameter;
    StringEvent _OnTipEvent;
    int32_t _curIndex = -1;

    void changeTip() { _OnTipEvent.Invoke(GetMultiLanguageRand()); }
    // The text of the drawn row's key; "" without a table or rows.
    std::string GetMultiLanguageRand();

  protected:
    // At the start rather than at creation, so that the scene's listeners, bound after the component is
    // added, receive the first tip.
    void Start() override { changeTip(); }
};
