/*
 * Cuts the room number out of a room information, asks the server about it and raises the event of
 * the entry that asked. The three entries differ only in that event and share RoomCheck for the
 * request and the refusal alert. Answers arrive later, so the callbacks test their Ref before they
 * touch the component.
 */
#include "lobby/RoomCheckProxy.h"

#include <charconv>

#include "foundation/dialogs/WindowManager.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"

int32_t RoomCheckProxy::RoomOf(const std::string& info) {
    const size_t first = info.find('_');
    if (first == std::string::npos) return 0;
    const size_t second = info.find('_', first + 1);
    // In "1006_2_15" the underscores are at 4 and 6, so substr(5, 1) gives "2".
    const std::string field =
        info.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    // from_chars reads "2x" as 2 and stops at the x, hence the check of the end as well as the
    // error.
    int32_t room = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), room);
    // A field that is not a whole number checks room 0.
    if (error != std::errc() || end != field.data() + field.size()) return 0;
    return room;
}

void RoomCheckProxy::RoomCheck(const std::string& info, callback done) {
    roomInfo = info;
    // Without a requester the entry stops silently: neither done nor an alert runs.
    if (!_RpcRequester) return;
    platform::Ref<RoomCheckProxy> self(this);
    _RpcRequester->Request(
        kCheckPath, platform::Json{{"room", RoomOf(info)}},
        [self, done](const platform::Json&) {
            if (self && done) done(self->roomInfo);
        },
        [](const ErrorInfo& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        });
}

void RoomCheckProxy::RandMachine(const std::string& info) {
    platform::Ref<RoomCheckProxy> self(this);
    RoomCheck(info, [self](const std::string& room) {
        if (self) self->_OnSuccessEvent.Invoke(room);
    });
}

void RoomCheckProxy::SpecifyMachine(const std::string& info) {
    platform::Ref<RoomCheckProxy> self(this);
    RoomCheck(info, [self](const std::string& room) {
        if (self) self->_OnSpecifyMacEvent.Invoke(room);
    });
}

void RoomCheckProxy::SpecifyFishMachine(const std::string& info) {
    platform::Ref<RoomCheckProxy> self(this);
    RoomCheck(info, [self](const std::string& room) {
        if (self) self->_OnSpecifyFishMacEvent.Invoke(room);
    });
}
