/*
 * Turns a game's wait-list entry into an object address and raises it for loading. Control enters
 * through GetResource from outside or through the coroutine begun in Start, which ends in the same
 * call. GetResource copies the entry into the component's own record, and Load builds the address
 * from that record. The hub can go away between frames, so the later waits test for it each time.
 */
#include "hall/ActivityDynamicLoadController.h"

#include <algorithm>
#include <cctype>

#include "foundation/core/Debug.h"
#include "hall/MechActivityProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"

namespace {

std::string ActivityLoadLower(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void ActivityDynamicLoadController::Start() {
    StartCoroutine(StartRoutine());
}

platform::Routine ActivityDynamicLoadController::StartRoutine() {
    if (!MechActivityProxy::IsExist()) co_return;
    // While the flag is false the coroutine stays here, so setting it later still begins the load.
    co_await platform::WaitUntil{[this] { return _isLoadInStart; }};
    // A vanished hub also ends this wait and the next; without that test the lambda would ask a
    // missing instance, or the coroutine would wait for a game that never comes.
    co_await platform::WaitUntil{
        [] { return !MechActivityProxy::IsExist() || MechActivityProxy::Instance()->IsApiReceiveFinish(); }};
    co_await platform::WaitUntil{[] { return !MechActivityProxy::IsExist() || GameProxy::IsExist(); }};
    // The hub went with its scene while this waited: nothing to load from.
    if (!MechActivityProxy::IsExist() || !GameProxy::IsExist()) co_return;
    GetResource(GameProxy::Instance()->GameId());
}

void ActivityDynamicLoadController::GetResource(const std::string& gameId) {
    if (!MechActivityProxy::IsExist()) return;
    const MechInfoData* entry = MechActivityProxy::Instance()->GetMechInfoDataByGameIdAndLocation(gameId);
    // A dart board has no object; an entry without an activity (the stored record of a game without one)
    // has none either, and its address would name nothing.
    if (!entry || entry->_currentType == MechTypeEnum::dart || entry->_currentType == MechTypeEnum::none) return;
    // The location is left out of the copy: the component keeps its own, which becomes the last
    // part of the address.
    _MechInfoData._currentType = entry->_currentType;
    _MechInfoData._currentTypeString = entry->_currentTypeString;
    _MechInfoData._currentBundleType = entry->_currentBundleType;
    _MechInfoData.LangUse = entry->LangUse;
    Load();
}

void ActivityDynamicLoadController::Load() {
    if (_MechInfoData._currentType == MechTypeEnum::dart) return;
    const std::string address = GetAddressableName();
    // This only reports; the event below is raised either way.
    if (MechActivityProxy::IsExist() && MechActivityProxy::Instance()->currentTypeString().empty()) {
        platform::Transform* parent = transform()->parent();
        Debug::LogError("[ActivityDynamicLoadController] " +
                        (parent ? parent->sceneObject()->name() : std::string("(no parent)")) + " type \"" +
                        _MechInfoData._currentTypeString + "\" bundle \"" + _MechInfoData._currentBundleType +
                        "\" location \"" + _MechInfoData._currentLocationType + "\"");
    }
    _OnStartLoad.Invoke(address);
}

std::string ActivityDynamicLoadController::GetAddressableName() const {
    return ActivityLoadLower(_MechInfoData._currentTypeString) + "_" +
           ActivityLoadLower(_MechInfoData._currentBundleType) + "_" + _MechInfoData._currentLocationType;
}
