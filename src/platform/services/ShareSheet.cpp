#include "platform/services/ShareSheet.h"

#include "platform/services/Services.h"

namespace platform::services {

ShareSheet& ShareSheet::Current() {
    return Services::Get<ShareSheet>([] { return std::make_unique<ShareSheetStandIn>(); });
}

ShareSheetStandIn& ShareSheetStandIn::Current() {
    return dynamic_cast<ShareSheetStandIn&>(ShareSheet::Current());
}

void ShareSheetStandIn::Share(ShareRequest request, Done done) {
    Json args = {{"subject", request.subject}, {"text", request.text}, {"url", request.url}, {"type", request.type}};
    if (request.picture) args["picture"] = {{"width", request.picture->width()}, {"height", request.picture->height()}};
    Record("Share", std::move(args));
    requests_.push_back(std::move(request));
    Deliver(NextReply("Share", StandInReply::Answer({{"app", "Messages"}})), [done](const StandInReply& reply) {
        if (!done) return;
        if (reply.cancelled()) return done(ShareResult::NotShared, "");
        if (!reply.answered()) return done(ShareResult::Unknown, "");
        std::string app;
        if (reply.value.is_object() && reply.value.contains("app") && reply.value["app"].is_string())
            app = reply.value["app"].get<std::string>();
        done(ShareResult::Shared, app);
    });
}

}  // namespace platform::services
