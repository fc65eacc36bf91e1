/*
 * Runs PanelOrderManager frame by frame in a test scene with three panels. Queue and Close play
 * the part of a real panel by setting its status, Step lets the manager's Update run, and a
 * listener on _OnOpenPanel records the order of opening. The tests depend on exact frame counts,
 * because an Update takes at most one entry from the queue.
 */
#include "foundation/core/PanelOrderManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"

using platform::SceneObject;

namespace {

// Three self-opening panels and the scene's manager; `opened` lists the panels in the order they opened.
class PanelOrderTest : public platform::testing::EngineFixture {
  protected:
    // The manager has to exist before a test queues a panel, since queuing looks it up through
    // Instance.
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            SceneObject::Create("PanelOrderManager")->AddComponent<PanelOrderManager>();
            for (const char* name : {"Announcement", "Evaluation", "ConnectHint"}) {
                PanelProxy* p = SceneObject::Create(name)->AddComponent<PanelProxy>();
                p->_OnOpenPanel.AddPersistentListener(p, [this](PanelProxy& self) { opened.push_back(self.name()); });
                panels.push_back(p);
            }
        });
        Step();
    }

    // Open is set before queuing: a panel that still reads Close when it becomes current is passed
    // over on the next frame.
    void Queue(int index) {
        panels[static_cast<size_t>(index)]->PanelStatus(PanelStatus::Open);
        panels[static_cast<size_t>(index)]->EnqueueToPanelOrderManager();
    }
    void Close(int index) {
        // The status alone frees the place for the next panel; the manager does not listen to
        // _OnClosePanel.
        panels[static_cast<size_t>(index)]->PanelStatus(PanelStatus::Close);
        panels[static_cast<size_t>(index)]->_OnClosePanel.Invoke();
    }

    std::vector<PanelProxy*> panels;
    std::vector<std::string> opened;
};

TEST_F(PanelOrderTest, EachPanelOpensOnlyAfterThePreviousOneClosed) {
    Queue(0);
    Queue(1);
    EXPECT_TRUE(opened.empty());
    Step();
    EXPECT_EQ(opened, (std::vector<std::string>{"Announcement"}));
    Step(10);
    EXPECT_EQ(opened.size(), 1u);
    Close(0);
    Step();
    EXPECT_EQ(opened, (std::vector<std::string>{"Announcement", "Evaluation"}));
    Close(1);
    Step(3);
    EXPECT_EQ(opened.size(), 2u);  // an empty queue raises nothing
    // The Update after the last close dequeues from an empty queue and so clears the current
    // panel.
    EXPECT_FALSE(PanelOrderManager::Instance()->_PanelProxy);
    EXPECT_TRUE(PanelOrderManager::Instance()->_IsClose());
}

TEST_F(PanelOrderTest, ADestroyedPanelCountsAsClosed) {
    Queue(0);
    Queue(1);
    Step();
    platform::Object::Destroy(panels[0]->sceneObject());
    Step();  // the object goes at the end of this frame
    Step();
    EXPECT_EQ(opened, (std::vector<std::string>{"Announcement", "Evaluation"}));
}

TEST_F(PanelOrderTest, APanelQueuedWhileClosedDoesNotHoldTheNextOne) {
    panels[0]->EnqueueToPanelOrderManager();  // still reads Close
    Queue(1);
    Step();
    EXPECT_EQ(opened, (std::vector<std::string>{"Announcement"}));
    Step();
    EXPECT_EQ(opened, (std::vector<std::string>{"Announcement", "Evaluation"}));
}

TEST_F(PanelOrderTest, APanelDestroyedWhileWaitingIsSkipped) {
    Queue(0);
    Queue(1);
    Queue(2);
    Step();
    platform::Object::Destroy(panels[1]->sceneObject());
    Step();
    Close(0);
    // Two frames are needed: the first takes the dead entry and opens nothing, the second opens
    // ConnectHint.
    Step(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"Announcement", "ConnectHint"}));
}

}  // namespace
