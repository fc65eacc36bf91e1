// socket_io::TimeStamp: the cache-busting "t" value of the polling handshake: a number written in a
// 64-character alphabet ("0"-"9", "A"-"Z", "a"-"z", "-", "_"), most significant digit first.
//   EncodeTimeStamp(64) -> "10";  EncodeTimeStamp(63) -> "_";  EncodeTimeStamp(0) -> "0"
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace socket_io {

class TimeStamp {
  public:
    // The local clock's tick count (100 ns units since 0001-01-01, local time) divided by 1000, encoded.
    static std::string Now();
    static std::string EncodeTimeStamp(int64_t value);

  private:
    static const std::vector<std::string>& Alphabet();
};

}  // namespace socket_io
