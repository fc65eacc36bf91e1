// BonusGameDataParameter: the editor data of a pick game, offered by its BonusGameController (BonusData)
// to the title's own components: the picture of each item id, the animation triggers and the sounds of
// the reveals (a title gives each index its meaning, as "the credit, then the exit").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class AudioClip;
class Sprite;
}  // namespace platform

struct ChooseId {
    int32_t Id = 0;
    std::shared_ptr<platform::Sprite> sprite;
};

struct BonusGameDataParameter {
    std::vector<ChooseId> _ChooseObjectId;
    std::vector<std::string> _AnimatorTrigger;
    std::vector<std::shared_ptr<platform::AudioClip>> _Audio;
};
