// Dizo's layout by orientation, driven by the screen's turns: Dizo entered from its lobby tile on a long
// phone, the screen turned to portrait by the zone manager's request and back again. Each turn reaches the
// manager through the client (its canvas changes from wide to tall), which scales the layout parts by the
// canvas' ratio against 9 : 16.
#include <gtest/gtest.h>

#include <cmath>

#include "LobbyClientTest.h"
#include "platform/app/Screen.h"
#include "platform/ui/RectTransform.h"
#include "titles/pick_wheel/Dizo/DizoLayout.h"

namespace {

class DizoScreenTurnTest : public glix::integration::LobbyClientTest {
  protected:
    static float RatioOf(const platform::RectTransform& rect) { return rect.rect().width / rect.rect().height; }
    static bool Near(const platform::Vector3& a, const platform::Vector3& b) {
        return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
    }
};

TEST_F(DizoScreenTurnTest, EachTurnScalesTheMachineByTheCanvasRatio) {
    platform::Screen::SetDevice(2340, 1080, 400);
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9611", "Dizo"));
    auto* zone = engine_->FindComponent<Dizo_SlotZoneManager>("Canvas");
    ASSERT_NE(zone, nullptr);
    ASSERT_TRUE(zone->canvasRect);
    ASSERT_EQ(zone->zoneManagers.size(), 1u);
    const Dizo_SlotZoneManager::DizoZoneManager recorded = zone->zoneManagers[0];
    ASSERT_TRUE(recorded.childRect);
    platform::RectTransform& machine = *recorded.childRect;
    platform::RectTransform& canvas = *zone->canvasRect;
    ASSERT_GT(RatioOf(canvas), 1.0f);

    // to portrait: once the canvas stands tall, the portrait check lays the parts out from what they held
    // when the scene was made, times 9/16 over the canvas' ratio (the magnification is 1)
    zone->ScreenPortrait();
    ASSERT_TRUE(StepUntil([&] { return RatioOf(canvas) < 1.0f; }));
    const float tall = RatioOf(canvas);
    const float c = zone->normalRatio / tall;
    ASSERT_GT(c, 1.05f);  // a long phone's portrait canvas is narrower than 9 : 16
    const platform::Vector3 portraitScale = recorded.scale * c;
    const platform::Vector3 portraitPos{c * recorded.pos.x, c * recorded.pos.y, recorded.pos.z};
    ASSERT_TRUE(StepUntil([&] { return Near(machine.localScale(), portraitScale); }, std::chrono::seconds(10)))
        << machine.localScale().x << " for " << portraitScale.x;
    EXPECT_TRUE(Near(machine.localPosition(), portraitPos));
    EXPECT_FLOAT_EQ(zone->screenRatio, tall);

    // back to landscape: the request turns a portrait screen back, and the layout builds on what the parts
    // hold now (9/16 over the wide ratio, times the portrait scale)
    zone->ScreenPortrait();
    ASSERT_TRUE(StepUntil([&] { return RatioOf(canvas) > 1.0f; }));
    const float wide = RatioOf(canvas);
    const platform::Vector3 landscapeScale = portraitScale * (zone->normalRatio / wide);
    ASSERT_TRUE(StepUntil([&] { return Near(machine.localScale(), landscapeScale); }, std::chrono::seconds(10)))
        << machine.localScale().x << " for " << landscapeScale.x;
    // it stays so: in landscape the portrait check keeps waiting and lays nothing out again
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    StepUntil([&] { return std::chrono::steady_clock::now() > until; }, std::chrono::seconds(5));
    EXPECT_TRUE(Near(machine.localScale(), landscapeScale));
}

}  // namespace
