// GameAllOfKindMultilanguageTransform: the text of an N-of-a-kind card. InvokeFetch looks its key up in
// the text tables, turns each "\n" written in the text into a line break and puts the text into the text
// widget beside it, or hands it to _OnFetch when the scene listens there (or there is no widget).
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class GameAllOfKindMultilanguageTransform : public platform::Component {
  public:
    StringEvent _OnFetch;

    void InvokeFetch(const std::string& key);
};
