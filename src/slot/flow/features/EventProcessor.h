// EventProcessor: a small component that passes texts on: its listener takes a value of any type and,
// when it is a text, keeps it and raises _onString with it; other values change nothing.
#pragma once

#include <string>
#include <type_traits>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class EventProcessor : public platform::Component {
  public:
    std::string _string;
    StringEvent _onString;

    const std::string& String() const { return _string; }
    void String(std::string v) { _string = std::move(v); }

    template <class T>
    void EventListener(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string> && !std::is_arithmetic_v<T>) {
            _string = std::string(value);
            _onString.Invoke(_string);
        }
    }
};
