// The scene events bound to sticker views: one stamp of the album (or none), and a list of stamps.
#pragma once

#include <optional>
#include <vector>

#include "events/rewards/StampAlbumTextureData.h"
#include "foundation/core/Event.h"

class StampAlbumTextureDataEvent : public Event<std::optional<StampAlbumTextureData>> {};
class StampAlbumTextureDatasEvent : public Event<std::vector<StampAlbumTextureData>> {};
