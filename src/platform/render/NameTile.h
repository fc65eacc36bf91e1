// NameTile: how art without pictures shows what it is. A sprite that has a name but no pixels (all of the
// downloadable content's art) draws as a tile coloured from its name, with the name's last word on it
// in black or white, whichever reads on the tile, as large as fits:
//
//   Color tile = NameTile::ColorOf("Symbol_Queen");             // the same colour in every run
//   NameTile::DrawLabel(frame, NameTile::LabelOf("Symbol_Queen"), box, clip, NameTile::LabelColorOf(tile));
//
// The colour is a hue (and a little saturation and brightness) taken from a fixed hash of the name's bytes,
// so that it is the same on every machine. Boxes are in pixels of the target, y up, [x0, x1) by [y0, y1).
#pragma once

#include <string>
#include <string_view>

#include "platform/services/Picture.h"
#include "platform/text/Color.h"

namespace platform {

struct NameTileBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class NameTile {
  public:
    // The tile's colour for a name (opaque).
    static Color ColorOf(std::string_view name);
    // The word shown: what follows the name's last '_', ' ', '-', '/' or '.' ("Symbol_Queen" shows
    // "Queen"), the whole name when nothing follows; of a localized picture the word before its language
    // ("Title_Info1_en" shows "Info1"); a word of digits alone with the name's first word ("Fish_12" shows
    // "Fish 12"), so that it reads as no count or rank.
    static std::string LabelOf(std::string_view name);
    // Black or white, whichever contrasts more with the tile.
    static Color LabelColorOf(Color tile);
    // Draws `label` centred in `box`, upright, at the largest pixel size (up to kMaxLabelPixels) whose inked
    // box fits inside the box less a margin; nothing when even a legible size does not fit. Only pixels inside `clip`
    // change.
    static void DrawLabel(Picture& target, std::string_view label, const NameTileBox& box, const NameTileBox& clip,
                          Color color);

    // The smallest pixel size a label is drawn at.
    static constexpr int kMinLabelPixels = 5;
    // The largest: a tile as large as the screen (a backdrop) names itself without its letters filling it.
    static constexpr int kMaxLabelPixels = 56;
};

}  // namespace platform
