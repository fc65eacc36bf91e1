// ClassicWinCounter: the number a classic title shows of a spin's presented prizes: it starts each spin
// at 0, adds every prize the steps announce and takes the total a skip shows.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class ClassicWinCounter : public platform::Component {
  public:
    double _Value = 0;

    void Clear() { Set(0); }
    void Add(double prize) { Set(AnswerValue::Sum(_Value, prize).value_or(_Value)); }
    void Set(double value) {
        _Value = value;
        if (auto* text = GetComponent<platform::Text>())
            text->setText(std::to_string(AnswerValue::Whole(std::round(_Value)).value_or(0)));
    }
};
