// The data assets: a text asset (a text file: JSON tables, plain text) and a parameter asset (an
// editor-made data asset, kept as the JSON that the system's parameter types read themselves from).
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Object.h"
#include "platform/data/Json.h"

namespace platform {

class TextAsset : public Object {
  public:
    TextAsset(std::string name, std::string text) : Object(std::move(name)), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    // The same content as bytes.
    std::string_view bytes() const { return text_; }

  private:
    std::string text_;
};

class ParameterAsset : public Object {
  public:
    ParameterAsset(std::string name, Json data) : Object(std::move(name)), data_(std::move(data)) {}

    const Json& data() const { return data_; }

  private:
    Json data_;
};

}  // namespace platform
