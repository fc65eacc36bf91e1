// PushMessageParameter: the editor-made table of reminder messages: per kind, the text keys of its
// message variants.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"

enum class PushIDType { GetFreeCoin = 0, GetLuckyCoin = 1, LeaveTooLong = 2, None = 3 };

class PushMessageParameter {
  public:
    struct KeyPair {
        std::string id;  // the kind's name
        PushIDType type = PushIDType::None;
        std::vector<std::string> _value;  // text keys, one per variant

        static constexpr auto Fields() {
            return std::tuple{platform::Field("id", &KeyPair::id), platform::Field("type", &KeyPair::type),
                              platform::Field("_value", &KeyPair::_value)};
        }
    };

    std::vector<KeyPair> _MessageTable;
    const std::vector<KeyPair>& MessageTable() const { return _MessageTable; }

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_MessageTable", &PushMessageParameter::_MessageTable)};
    }

    // The key at `index` of the first entry with that id; "" for an empty id, no entry or no such index.
    std::string GetKey(const std::string& id, int32_t index) const;
    // A key drawn uniformly from the entry's keys; "" for an empty id, no entry or no keys.
    std::string GetRandomKey(const std::string& id) const;
    PushIDType GetType(const std::string& id) const;

  private:
    const KeyPair* Find(const std::string& id) const;
};
