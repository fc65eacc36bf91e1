// JsonLoader: fetches one JSON file of the static file server with a plain GET through the transport on
// its scene object; the answer reaches the listeners that the scene binds to the transport. The address
// comes from the WebParameter: when it builds none (an unknown asset-bundle source), nothing is requested.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class WebParameter;
class WebRequesterBase;

class JsonLoader : public platform::Component {
  public:
    std::shared_ptr<const WebParameter> _WebParameter;  // the address builder (scene data)
    std::string _JsonName;                              // the path of the file
    platform::Ref<WebRequesterBase> _WebRequester;      // the transport of the same object, found at start

    void Load();

  protected:
    void Start() override;
};
