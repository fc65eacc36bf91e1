/*
 * Gives testers a template copy, a log line of a sample pack and the height of a list element; the
 * three components share no state.
 */
#include "devtools/TestLeftovers.h"

#ifdef GLIX_TESTER_TOOLS

#include "foundation/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/RectTransform.h"
#include "store/DepartmentStoreData.h"

platform::SceneObject* TestAddressable::Initialize(const platform::SceneObject* obj) {
    return obj ? platform::Object::Instantiate(obj) : nullptr;
}

void TestCodeSample::RunTest() {
    CommonPack commonPack;
    // The values all differ, so two swapped arguments in TestCode would show up in the log line.
    commonPack.value = 100;
    commonPack.oriValue = 200;
    commonPack.ticket = 300;
    commonPack.vipPoint = 400;
    commonPack.premiumDays = 99;
    TestCode(commonPack);
}

void TestCodeSample::TestCode(const CommonPack& commonPack) {
    Debug::Log(platform::Format(
        "[Log] CommonPack value = {0} , oriValue = {1} , ticket = {2} , vipPoint = {3} , premiumDays = {4} ",
        commonPack.value, commonPack.oriValue, commonPack.ticket, commonPack.vipPoint, commonPack.premiumDays));
}

platform::RectTransform* ScrollElementTestTool::RectTransform() {
    // Looked up on first use and then kept; as long as none is found, each call searches again.
    if (!_rectTransform) _rectTransform = GetComponent<platform::RectTransform>();
    return _rectTransform.get();
}

float ScrollElementTestTool::ElementHeight() {
    platform::RectTransform* rect = RectTransform();
    // An element without a rect transform reports height 0 instead of failing.
    return rect ? rect->rect().height : 0.0f;
}

#endif
