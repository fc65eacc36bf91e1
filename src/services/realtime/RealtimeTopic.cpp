#include "services/realtime/RealtimeTopic.h"

#include "foundation/core/Debug.h"
#include "platform/data/JsonText.h"

namespace RealtimeTopic {

std::string Fill(std::string path, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [placeholder, value] : values) {
        if (placeholder.empty()) continue;
        size_t at = 0;
        while ((at = path.find(placeholder, at)) != std::string::npos) {
            path.replace(at, placeholder.size(), value);
            at += value.size();  // the value itself is never searched again
        }
    }
    return path;
}

bool DecodeObject(const platform::services::DatabaseEvent& event, platform::Json& object) {
    if (event.failed()) return false;
    platform::Json value;
    if (!platform::TryParseJson(event.json, value) || !value.is_string()) return false;
    platform::Json decoded;
    if (!platform::TryParseJson(value.get<std::string>(), decoded) || !decoded.is_object()) return false;
    object = std::move(decoded);
    return true;
}

platform::services::DatabaseListener ObjectListener(std::string owner,
                                                    std::function<void(const platform::Json&)> take) {
    return [owner = std::move(owner), take = std::move(take)](const platform::services::DatabaseEvent& event) {
        if (event.failed()) {
            Debug::LogError("[" + owner + "] database error: " + event.error);
            return;
        }
        platform::Json object;
        if (DecodeObject(event, object)) take(object);
    };
}

bool Subscription::Subscribe(const platform::services::DatabaseReference& root, const std::string& path, Kind kind,
                             platform::services::DatabaseListener handler) {
    Unsubscribe();
    if (!root || path.empty()) return false;
    reference_ = root.Child(path);
    id_ = kind == Kind::ChildChanged ? reference_.AddChildChangedListener(std::move(handler))
                                     : reference_.AddValueChangedListener(std::move(handler));
    return id_ > 0;
}

void Subscription::Unsubscribe() {
    if (id_ > 0 && reference_) reference_.RemoveListener(id_);
    id_ = 0;
    reference_ = {};
}

}  // namespace RealtimeTopic
