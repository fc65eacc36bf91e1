/*
 * Builds a template row, copies it through TestAddressable and reads the height from the copy, so
 * both the component and the size must survive copying.
 */
#include <gtest/gtest.h>

#ifdef GLIX_TESTER_TOOLS

#include "devtools/TestLeftovers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"

namespace {

class TestLeftoversTest : public platform::testing::EngineFixture {};

TEST_F(TestLeftoversTest, ACopyOfATemplateAndAnElementsHeight) {
    platform::SceneObject* holder = platform::SceneObject::Create("Holder");
    platform::SceneObject* row = platform::BuildTemplate(
        "Row",
        [](platform::SceneObject& root) {
            // The height of 48 is what ElementHeight has to report for the copy below.
            platform::EnsureRectTransform(root)->setSizeDelta({300, 48});
            root.AddComponent<ScrollElementTestTool>();
        },
        holder->transform());
    auto* tool = holder->AddComponent<TestAddressable>();
    platform::SceneObject* copy = tool->Initialize(row);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Row(Clone)");
    EXPECT_FLOAT_EQ(copy->GetComponent<ScrollElementTestTool>()->ElementHeight(), 48);
    // A null template gives a null result, so callers have to check what they get back.
    EXPECT_EQ(tool->Initialize(nullptr), nullptr);
}

}  // namespace

#endif
