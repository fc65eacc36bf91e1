/*
 * Builds a short text from the local clock: Now scales the tick count and EncodeTimeStamp writes
 * it in base 64 with the digits of Alphabet, a table built once on first use.
 */
#include "net/socket/TimeStamp.h"

#include "platform/time/WallClock.h"

namespace socket_io {

const std::vector<std::string>& TimeStamp::Alphabet() {
    static const std::vector<std::string> alphabet = [] {
        const std::string list =
            "0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,"
            "q,r,s,t,u,v,w,x,y,z,-,_";
        std::vector<std::string> out;
        size_t start = 0;
        // The last digit leaves start at list.size() + 1, which ends the loop with 64 entries.
        while (start <= list.size()) {
            size_t comma = list.find(',', start);
            if (comma == std::string::npos) comma = list.size();
            out.push_back(list.substr(start, comma - start));
            start = comma + 1;
        }
        return out;
    }();
    return alphabet;
}

std::string TimeStamp::EncodeTimeStamp(int64_t value) {
    const auto& alphabet = Alphabet();
    // Tick counts are never negative; a negative value is written as 0 rather than indexing outside.
    if (value < 0) value = 0;
    std::string encoded;
    do {
        // The lowest digit comes first, hence the insert at the front: 130 gives "2", then "22".
        encoded.insert(0, alphabet[static_cast<size_t>(value % 64)]);
        value /= 64;
    } while (value > 0);
    return encoded;
}

std::string TimeStamp::Now() {
    int64_t localTicks = platform::WallClock::UtcNowTicks() + platform::WallClock::LocalOffset().Ticks();
    // One step is 0.1 ms, so two calls within the same step return the same text.
    return EncodeTimeStamp(localTicks / 1000);
}

}  // namespace socket_io
