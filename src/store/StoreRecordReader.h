// StoreRecordReader: reads the members of one record of a store answer (a pack, a piggy, a product, a news
// item) with the record's own defaults. A member that is missing or null gives the default; a member of a
// kind that does not convert (a text where a number belongs, a list where a map belongs) marks the record
// bad, so that the caller skips the whole record with a log instead of showing half of it.
//
//   StoreRecordReader read(entry);
//   pack.price = read.Get<int64_t>("price", -1);
//   if (!read.ok()) { Debug::LogError(...); continue; }
#pragma once

#include <string>
#include <string_view>

#include "foundation/core/AnswerValue.h"
#include "platform/data/Json.h"

class StoreRecordReader {
  public:
    explicit StoreRecordReader(const platform::Json& record) : _record(record), _ok(record.is_object()) {}

    // The member as T (int32_t, int64_t, double, bool or std::string); `fallback` when it has no value.
    template <class T>
    T Get(std::string_view key, T fallback) {
        if (!_ok) return fallback;
        if constexpr (std::is_same_v<T, std::string>) {
            // an empty text is a text of its own
            if (!AnswerValue::HasText(_record, key)) return fallback;
            std::optional<std::string> value = AnswerValue::Read<std::string>(_record, key);
            if (!value) _ok = false;
            return value.value_or(fallback);
        } else {
            T out = fallback;
            if (!AnswerValue::ReadOr<T>(_record, key, fallback, out)) _ok = false;
            return out;
        }
    }
    // Whether the member is present and not null.
    bool Has(std::string_view key) const { return _ok && AnswerValue::HasText(_record, key); }
    // The member that must be a map when present: an empty map when it is missing or null.
    const platform::Json& Map(std::string_view key) {
        static const platform::Json empty = platform::Json::object();
        if (!_ok) return empty;
        auto it = _record.find(std::string(key));
        if (it == _record.end() || it->is_null()) return empty;
        if (!it->is_object()) {
            _ok = false;
            return empty;
        }
        return *it;
    }
    bool ok() const { return _ok; }

  private:
    const platform::Json& _record;
    bool _ok;
};
