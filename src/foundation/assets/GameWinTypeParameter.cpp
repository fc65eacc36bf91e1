/*
 * With Times of 50 then 20, a multiple of 30 takes the second.
 */
#include "foundation/assets/GameWinTypeParameter.h"

std::string GameWinTypeParameter::GetWinTypeName(double times) const {
    for (const auto& entry : _gameWinTypeData) {
        if (entry.Times <= times) return entry.winType;
    }
    return {};
}
