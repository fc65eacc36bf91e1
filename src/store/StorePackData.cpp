/*
 * Turns one JSON entry of a pack list into a StorePackData, or into nothing when its shape is
 * wrong. Both functions read the entry with one StoreRecordReader and its "detail" map with a
 * second, giving every field a fallback for a missing key. The readers' state is tested once,
 * after all fields are read, so a single bad field drops the whole pack and no half-read pack gets
 * out.
 */
#include "store/StorePackData.h"

#include "foundation/core/Debug.h"
#include "store/StoreRecordReader.h"

std::optional<StorePackData> StorePackData::FromPackList(const platform::Json& entry) {
    StoreRecordReader read(entry);
    StorePackData pack;
    pack.id = read.Get<std::string>("id", "");
    pack.productId = read.Get<std::string>("productId", "");
    pack.type = read.Get<std::string>("type", "");
    pack.price = read.Get<int64_t>("price", -1);
    pack.vipPoint = read.Get<int64_t>("vipPoint", -1);
    pack.currency = read.Get<std::string>("currency", "");
    StoreRecordReader detail(read.Map("detail"));
    pack.bannerB = detail.Get<std::string>("bannerB", "");
    pack.bannerS = detail.Get<std::string>("bannerS", "");
    pack.buttonTxt = detail.Get<std::string>("buttonTxt", "");
    pack.infoDetail = detail.Get<std::string>("infoDetail", "");
    pack.remainingSec = read.Get<int32_t>("remainingSec", -1);
    pack.remainingAmount = read.Get<int32_t>("remainingAmount", -1);
    pack.remainingCanBuy = read.Get<int32_t>("remainingCanBuy", 0);
    pack.cycleType = read.Get<std::string>("cycleType", "");
    pack.cdTime = read.Get<int32_t>("cdTime", 0);
    pack.recommend = read.Get<std::string>("recommend", "");
    // The two readers report separately, so a bad banner inside "detail" shows only in
    // detail.ok().
    if (!read.ok() || !detail.ok()) {
        Debug::LogError("[StorePackData] a pack of the wrong shape is skipped: " + entry.dump());
        return std::nullopt;
    }
    return pack;
}

std::optional<StorePackData> StorePackData::FromPremiumList(const platform::Json& entry) {
    StoreRecordReader read(entry);
    StorePackData pack;
    pack.id = read.Get<std::string>("id", "");
    pack.productId = read.Get<std::string>("productId", "");
    pack.type = read.Get<std::string>("type", "");
    // Price and currency keep the member defaults here, so the price is 0 where FromPackList would
    // give -1 for a missing one.
    pack.vipPoint = read.Get<int64_t>("vipPoint", -1);
    StoreRecordReader detail(read.Map("detail"));
    pack.bannerB = detail.Get<std::string>("bannerB", "");
    pack.infoDetail = detail.Get<std::string>("infoDetail", "");
    pack.bannerS = detail.Get<std::string>("bannerS", "");
    pack.buttonTxt = detail.Get<std::string>("buttonTxt", "");
    // Missing limits read 0 here but -1 in FromPackList. Since -1 stands for "no limit", a premium
    // entry has to send -1 itself to be unlimited.
    pack.remainingSec = read.Get<int32_t>("remainingSec", 0);
    pack.remainingAmount = read.Get<int32_t>("remainingAmount", 0);
    pack.remainingCanBuy = read.Get<int32_t>("remainingCanBuy", 0);
    pack.cdTime = read.Get<int32_t>("cdTime", 0);
    pack.cycleType = read.Get<std::string>("cycleType", "");
    pack.recommend = read.Get<std::string>("recommend", "");
    if (!read.ok() || !detail.ok()) {
        Debug::LogError("[StorePackData] a premium pack of the wrong shape is skipped: " + entry.dump());
        return std::nullopt;
    }
    return pack;
}
