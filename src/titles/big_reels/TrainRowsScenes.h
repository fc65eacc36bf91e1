// The scenes of RevedoZidid (coin shots, and its train bonus "RevedoZidid_BonusGame" with the queue of
// waiting trains), DareZuduza (spreading wilds and the window opening row by row) and Verure (thunder,
// fire dragon and block rank), each a slot title scene of the title kit on its own bundle.
//
//   RevedoZidid  spin → stop → the coins shot into the counter → pay; a spin that won the train bonus
//                (feature 2) loads the bonus scene, whose bonus steps each run one train, car by car,
//                while the waiting heads move up; the last train's total goes to the balance
//   DareZuduza   spin → stop → spreading wilds → the level step (the window opens or closes) → pay
//   Verure       spin → stop → thunder → fire dragon → block rank → pay
#pragma once

#include <string_view>

namespace big_reels {

inline constexpr std::string_view kRevedoZidid = "RevedoZidid";
inline constexpr std::string_view kDareZuduza = "DareZuduza";
inline constexpr std::string_view kVerure = "Verure";
inline constexpr const char* kRevedoZididCounter = "RevedoZididCoinCounter";  // under "Canvas"
inline constexpr const char* kRevedoZididTrains = "RevedoZididTrains";        // under "Canvas"
inline constexpr const char* kRevedoZididQueue = "RevedoZididQueue";          // under "Canvas": Slot0 ..
inline constexpr const char* kDareZuduzaWindow = "DareZuduzaWindow";          // under "Canvas": Lock<cell>
inline constexpr const char* kVerureThunders = "VerureThunders";              // under "Canvas": Thunder<reel>

void RegisterTrainRowsScenes();

}  // namespace big_reels
