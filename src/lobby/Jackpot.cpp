/*
 * Gives a JackpotClass its record name; values other than premiumJp give "gameJp".
 */
#include "lobby/Jackpot.h"

const char* JackpotClassName(JackpotClass jpClass) {
    return jpClass == JackpotClass::premiumJp ? "premiumJp" : "gameJp";
}
