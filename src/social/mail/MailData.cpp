/*
 * Builds a mail record from one entry of the list answer. The dates are read first, because one
 * that does not read ends the build without a record; texts, flags, the link and the amounts
 * follow. Amounts keep "none" apart from "unreadable", so that a later collect can be refused.
 */
#include "social/mail/MailData.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"

namespace {

using JV = JsonValueCheck;

// A collect amount: a missing or null key is none (0), one that does not read (an empty text, no number,
// beyond T) is kMailAmountUnreadable, which the detail's collect refuses; anything else its value.
template <class T>
T MailAmount(const platform::Json& collect, const char* key) {
    // Presence is tested first because an empty result from Read cannot tell a missing amount from
    // a malformed one.
    if (!AnswerValue::HasText(collect, key)) return T(0);
    return AnswerValue::Read<T>(collect, key).value_or(T(kMailAmountUnreadable));
}

}  // namespace

std::optional<MailData> MailData::FromJson(const platform::Json& entry) {
    MailData mail;
    // The field serves as its own fallback, so a date that is left out stays 0 and only a
    // malformed one rejects the mail.
    if (!AnswerValue::ReadOr(entry, "publishDate", mail.publishDate, mail.publishDate) ||
        !AnswerValue::ReadOr(entry, "endDate", mail.endDate, mail.endDate))
        return std::nullopt;
    mail.id = JV::GetString(entry, "id");
    mail.class1 = JV::GetString(entry, "class1");
    mail.icon = JV::GetString(entry, "icon");
    mail.eventType = JV::GetString(entry, "eventType");
    mail.isTop = JV::GetBool(entry, "isTop");
    mail.isNew = JV::GetBool(entry, "new");
    mail.title = JV::GetString(entry, "title");
    mail.title2 = JV::GetString(entry, "title2");
    mail.body = JV::GetString(entry, "body");
    mail.pic = JV::GetString(entry, "pic");
    mail.pic2 = JV::GetString(entry, "pic2");
    mail.isRead = JV::GetBool(entry, "isRead");
    mail.listButton = JV::GetString(entry, "listButton");
    mail.detailButton = JV::GetString(entry, "detailButton");
    auto go = entry.find("go");
    // A link that is missing or not an object leaves path and url empty, which GoClick takes as
    // nothing to open.
    if (go != entry.end() && go->is_object()) {
        mail.goData.url = JV::GetString(*go, "url");
        mail.goData.path = JV::GetString(*go, "path");
    }
    auto collect = entry.find("collect");
    // Without a collect object the amounts stay 0, and ShowAmounts sends no event for them.
    if (collect != entry.end() && collect->is_object()) {
        MailCollectData& c = mail.collectData;
        c.gold = MailAmount<double>(*collect, "gold");
        c.chip = MailAmount<double>(*collect, "chip");
        c.diamond = MailAmount<int64_t>(*collect, "diamond");
        c.EPoint = MailAmount<double>(*collect, "ePoint");
        c.gem = MailAmount<double>(*collect, "gem");
        c.freespin = MailAmount<int64_t>(*collect, "freeSpin");
        c.textureAmount = MailAmount<int64_t>(*collect, "textureAmount");
        c.presentAmount = MailAmount<int64_t>(*collect, "presentAmount");
        c.propAmount = MailAmount<int64_t>(*collect, "propAmount");
        c.luxuryAmount = MailAmount<int64_t>(*collect, "luxuryAmount");
    }
    return mail;
}
