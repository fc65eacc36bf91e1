// SlotsResponse: the spin result of the older slot layer. Its process flags hold one bit per kind of
// presentation step still to run; both are 0 once the spin has been presented.
#pragma once

#include <cstdint>

class SlotsResponse {
  public:
    int32_t _State = 0;        // steps of the first pass still to run
    int32_t _SecondState = 0;  // steps of the second pass still to run

    int32_t State() const { return _State; }
    void State(int32_t value) { _State = value; }
    int32_t SecondState() const { return _SecondState; }
    void SecondState(int32_t value) { _SecondState = value; }
};
