// ParameterJson: reads the fields of an editor-made parameter asset from its JSON form, for the assets
// whose records hold references (sprites) that the record serialiser cannot read. Each read takes the
// member of an object by name and gives the fallback when the member is missing, null or of another kind
// (an integer outside the field's range counts as another kind), so a broken entry keeps the defaults of
// its record instead of failing the whole asset.
//
// A sprite is written as its name ("flag_tw") or as an object with its name and size in pixels
// ({"name": "flag_tw", "width": 64, "height": 48}); sprites carry no pixels here. A colour is an object
// of its channels from 0 to 1 ({"r": 1, "g": 0.5, "b": 0, "a": 1}), a 2D vector one of "x" and "y"; a
// channel or coordinate left out is 0.
//
//   entry.countryCode = ParameterJson::Text(item, "countryCode");
//   entry.icon = ParameterJson::Sprite(item, "icon");
//   table = ParameterJson::List<CountrySpriteData>(data, "_countrySpriteData", ReadEntry);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Json.h"
#include "platform/text/Color.h"

namespace platform {
class Sprite;
}

class ParameterJson {
  public:
    static std::string Text(const platform::Json& obj, std::string_view key, std::string fallback = {});
    static int32_t Int32(const platform::Json& obj, std::string_view key, int32_t fallback = 0);
    static double Double(const platform::Json& obj, std::string_view key, double fallback = 0.0);
    // A number read as Double, narrowed to a float; the fallback too when it is beyond a float's range.
    static float Single(const platform::Json& obj, std::string_view key, float fallback = 0.0f);
    static bool Flag(const platform::Json& obj, std::string_view key, bool fallback = false);
    static platform::Color Color(const platform::Json& obj, std::string_view key, platform::Color fallback = {});
    static platform::Vector2 Vector2(const platform::Json& obj, std::string_view key, platform::Vector2 fallback = {});
    // None when the member is missing, null, an empty name or of another kind.
    static std::shared_ptr<platform::Sprite> Sprite(const platform::Json& obj, std::string_view key);

    // The member's array read entry by entry (an entry that is no object reads from an empty object);
    // empty when the member is no array.
    template <class T, class ReadOne>
    static std::vector<T> List(const platform::Json& obj, std::string_view key, ReadOne readOne) {
        std::vector<T> out;
        const platform::Json* items = Member(obj, key);
        if (!items || !items->is_array()) return out;
        out.reserve(items->size());
        for (const platform::Json& item : *items) out.push_back(readOne(item.is_object() ? item : EmptyObject()));
        return out;
    }

    // The member of that name; null when `obj` is no object or lacks it.
    static const platform::Json* Member(const platform::Json& obj, std::string_view key);

  private:
    static const platform::Json& EmptyObject();
};
