// The visibility notifier tells its object once when it comes into the view and once when it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/VisibilityNotifier2D.h"
#include "platform/testing/EngineFixture.h"

using namespace platform;

namespace {

class VisibilityListener : public Component {
  public:
    VisibilityListener() {
        RegisterMessage(VisibilityNotifier2D::kBecameVisible, [this] { heard.push_back("visible"); });
        RegisterMessage(VisibilityNotifier2D::kBecameInvisible, [this] { heard.push_back("invisible"); });
    }
    std::vector<std::string> heard;
};

class VisibilityNotifier2DTest : public platform::testing::EngineFixture {};

TEST_F(VisibilityNotifier2DTest, AnObjectHearsOnceWhenItEntersAndOnceWhenItLeavesTheView) {
    VisibilityListener* listener = nullptr;
    SceneObject* fish = nullptr;
    LoadScene([&](Scene&) {
        VisibilityNotifier2D::SetView(Bounds2D{{-9, -5}, {9, 5}});
        fish = SceneObject::Create("Fish");
        fish->transform()->setPosition({-10.5f, 0, 0});
        fish->AddComponent<BoxCollider2D>()->setSize({2, 1});  // reaches x -9.5
        fish->AddComponent<VisibilityNotifier2D>();
        listener = fish->AddComponent<VisibilityListener>();
    });
    Step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"invisible"}));
    fish->transform()->setPosition({-9.8f, 0, 0});  // its edge at -8.8 is in view
    Step(3);
    fish->transform()->setPosition({0, 10, 0});
    Step(2);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"invisible", "visible", "invisible"}));

    // Without a view everything is in view; a notifier turned off and on tests afresh.
    VisibilityNotifier2D::SetView(std::nullopt);
    Step();
    auto* notifier = fish->GetComponent<VisibilityNotifier2D>();
    notifier->setEnabled(false);
    notifier->setEnabled(true);
    Step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"invisible", "visible", "invisible", "visible", "visible"}));
}

}  // namespace
