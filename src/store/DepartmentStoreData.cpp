/*
 * Turns the store's JSON into typed product records. SingleProduct::FromJson reads dataType first,
 * builds the pack class that belongs to it and hands the same reader to DepartmentStoreDataShared
 * for the texts and the reward. Each Get names a default for its member, and the reader's ok() is
 * asked once at the end, so an element is either kept as a product or dropped with a log.
 */
#include "store/DepartmentStoreData.h"

#include "foundation/core/Debug.h"
#include "store/StoreRecordReader.h"

LanguagePack LanguagePack::FromJson(const platform::Json& language) {
    StoreRecordReader read(language);
    LanguagePack pack;
    pack.title = read.Get<std::string>("title", "");
    pack.treasureContent = read.Get<std::string>("treasureContent", "");
    pack.roundInfo = read.Get<std::string>("roundInfo", "");
    pack.condition = read.Get<std::string>("condition", "");
    pack.propInfo = read.Get<std::string>("propInfo", "");
    pack.extraContent = read.Get<std::string>("extraContent", "");
    return pack;
}

namespace {

// The members every kind shares: its texts and its reward.
void DepartmentStoreDataShared(StoreRecordReader& read, BasePack& pack) {
    pack.languagePack = LanguagePack::FromJson(read.Map("languagePack"));
    pack.reward = std::make_shared<CollectRewardData>(read.Map("reward"));
}

}  // namespace

std::optional<SingleProduct> SingleProduct::FromJson(const platform::Json& element) {
    StoreRecordReader read(element);
    // A dataType that matches no branch below leaves the default BasePack in place, so basePack is
    // not null in a returned product and DepartmentStoreAllProduct::Initialize may read its type
    // without a test.
    SingleProduct product;
    product.dataType = read.Get<std::string>("dataType", "");
    if (product.dataType == "pack") {
        auto pack = std::make_shared<SpecialPack>();
        pack->productId = read.Get<std::string>("productId", "");
        pack->id = read.Get<std::string>("id", "");
        pack->type = read.Get<std::string>("type", "");
        pack->price = read.Get<int64_t>("price", -1);
        // The default -1 has to differ from 0, which means sold out:
        // DepartmentStoreAllProduct::Shown hides a pack only at 0, so a pack without this member
        // stays visible.
        pack->remainingAmount = read.Get<int32_t>("remainingAmount", -1);
        pack->remainingCanBuy = read.Get<int32_t>("remainingCanBuy", -1);
        pack->remainingAllAmount = read.Get<int32_t>("remainingAllAmount", -1);
        pack->remainingAllCanBuy = read.Get<int32_t>("remainingAllCanBuy", -1);
        pack->remainingSec = read.Get<int32_t>("remainingSec", -1);
        pack->cycleType = read.Get<std::string>("cycleType", "");
        pack->cdTime = read.Get<int32_t>("cdTime", -1);
        pack->ishot = read.Get<bool>("isHot", false);
        pack->recommend = read.Get<bool>("recommend", false);
        pack->multi = read.Get<int32_t>("multi", -1);
        pack->icon = read.Get<std::string>("icon", "");
        pack->days = read.Get<int32_t>("days", -1);
        DepartmentStoreDataShared(read, *pack);
        product.basePack = pack;
    } else if (product.dataType == "common") {
        auto pack = std::make_shared<CommonPack>();
        pack->type = read.Get<std::string>("type", "");
        pack->productId = read.Get<std::string>("productId", "");
        pack->price = read.Get<int64_t>("price", -1);
        pack->value = read.Get<int64_t>("value", -1);
        pack->oriValue = read.Get<int64_t>("oriValue", -1);
        pack->ticket = read.Get<int64_t>("diamond", -1);
        pack->premiumDays = read.Get<int32_t>("premiumDays", -1);
        pack->vipPoint = read.Get<int64_t>("vipPoint", -1);
        pack->ishot = read.Get<bool>("isHot", false);
        DepartmentStoreDataShared(read, *pack);
        product.basePack = pack;
    } else if (product.dataType == "virtual") {
        auto pack = std::make_shared<VirtualItemExchangePack>();
        pack->id = read.Get<std::string>("id", "");
        // Here "virtualType" fills type, the field the card template is looked up by, because this
        // kind's "type" member holds the period of the limit and goes to limitedType below.
        pack->type = read.Get<std::string>("virtualType", "");
        pack->virtualId = read.Get<std::string>("virtualId", "");
        pack->virtualValue = read.Get<int64_t>("virtualValue", -1);
        pack->limitedType = read.Get<std::string>("type", "");
        pack->amount = read.Get<int32_t>("amount", -1);
        pack->canBuy = read.Get<int32_t>("canBuy", -1);
        pack->displaySell = read.Get<bool>("displaySell", false);
        pack->sellPrice = read.Get<int64_t>("sellPrice", -1);
        pack->sellPricePremium = read.Get<int64_t>("sellPricePremium", -1);
        pack->remainingSec = read.Get<int32_t>("remainingSec", -1);
        pack->cdTime = read.Get<int32_t>("cdTime", -1);
        DepartmentStoreDataShared(read, *pack);
        product.basePack = pack;
    }
    // Asked after the branches, so that one test covers the members read through this reader,
    // whichever kind of pack was built; the half-filled pack is released with product on the early
    // return.
    if (!read.ok()) {
        Debug::LogError("[DepartmentStoreProxy] a product of the wrong shape is skipped: " + element.dump());
        return std::nullopt;
    }
    return product;
}
