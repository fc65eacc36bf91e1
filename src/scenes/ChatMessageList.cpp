#include "scenes/ChatMessageList.h"

#include <algorithm>
#include <utility>

#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "foundation/widgets/DynamicScrollElementManager.h"
#include "foundation/widgets/ScrollRectContentTool.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "social/chat/ChatRoomPanels.h"

namespace scenes {

namespace {

constexpr const char* kChatMessageRow = "ChatRoomMessageSample";
constexpr float kChatMessageMinHeight = 48;  // a row of one line
constexpr float kChatMessagePadding = 8;     // above and below a message of several lines
constexpr int32_t kChatMessageFontSize = 20;

// A row's height for the message it shows: one line's, or as many lines as its message wraps into.
void ChatMessageFit(platform::SceneObject& row) {
    float height = kChatMessageMinHeight;
    if (platform::Transform* found = row.transform()->Find("Message"))
        if (auto* message = found->sceneObject()->GetComponent<platform::Text>()) {
            height = std::max(height, message->preferredHeight() + kChatMessagePadding);
            platform::RectTransform* rect = message->rectTransform();
            rect->setSizeDelta({rect->sizeDelta().x, height - kChatMessagePadding / 2});
        }
    platform::RectTransform* rect = platform::RectTransform::Of(&row);
    rect->setSizeDelta({rect->sizeDelta().x, height});
    if (auto* element = row.GetComponent<platform::LayoutElement>()) element->setPreferredHeight(height);
}

// The chat row, placed by its top, told its index by the list and as high as its message.
void BuildChatMessageRow(platform::SceneObject& root, const ChatMessageFill& fill) {
    if (auto prefab = platform::PrefabRegistry::Find(kChatMessageRow)) {
        prefab->builder()(root);
    } else {
        Debug::LogError(std::string("chat list: no row template ") + kChatMessageRow);
    }
    platform::RectTransform* rect = platform::EnsureRectTransform(root);
    rect->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {rect->sizeDelta().x, kChatMessageMinHeight});
    // a long message wraps onto more lines of its row
    if (platform::Transform* found = root.transform()->Find("Message"))
        if (auto* message = found->sceneObject()->GetComponent<platform::Text>()) {
            message->setResizeTextForBestFit(false);
            message->setFontSize(kChatMessageFontSize);
            message->setHorizontalOverflow(platform::HorizontalWrapMode::Wrap);
            message->setVerticalOverflow(platform::VerticalWrapMode::Overflow);
        }
    root.AddComponent<platform::LayoutElement>()->setPreferredHeight(kChatMessageMinHeight);
    auto* element = root.AddComponent<DynamicScrollElement>();
    element->_gettingIndex.AddPersistentListener(&root, [fill](platform::SceneObject& o, int32_t index) {
        if (auto* row = o.GetComponent<ChatRoomMessage>(); row && fill) fill(*row, index);
        ChatMessageFit(o);
    });
}

// Spawns the rows about the view's position whenever it has moved since the last frame (a drag, a fling,
// the follow of a new message), read late in the frame after the view's own update.
class ChatMessageListScroll : public platform::Component {
  public:
    platform::Ref<ScrollRectContentTool> tool;

  protected:
    void LateUpdate() override {
        platform::ScrollRect* view = tool ? tool->scrollRect() : nullptr;
        if (!view) return;
        const float at = view->verticalNormalizedPosition();
        if (at == _at) return;
        _at = at;
        tool->Scrolled({0, at});
    }

  private:
    float _at = -1;
};

}  // namespace

ChatMessageList BuildChatMessageList(platform::SceneObject& view, const std::string& content, ChatMessageFill fill) {
    platform::RectTransform* viewRect = platform::EnsureRectTransform(view);
    platform::SceneObject* rows = view.CreateChild(content);
    platform::RectTransform* rowsRect = platform::EnsureRectTransform(*rows);
    rowsRect->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* scroll = view.GetComponent<platform::ScrollRect>();
    if (!scroll) scroll = view.AddComponent<platform::ScrollRect>();
    scroll->setContent(rowsRect);
    scroll->setViewport(viewRect);
    scroll->setHorizontal(false);
    scroll->setMovementType(platform::ScrollRect::MovementType::Clamped);

    platform::SceneObject* holder = view.CreateChild("RowTemplates");
    platform::EnsureRectTransform(*holder);
    platform::SceneObject* row = platform::BuildTemplate(
        kChatMessageRow, [fill = std::move(fill)](platform::SceneObject& root) { BuildChatMessageRow(root, fill); },
        holder->transform());
    row->SetActive(false);
    holder->AddComponent<PrefabPool>()->Prefab = row;

    auto* tool = view.AddComponent<ScrollRectContentTool>();
    tool->_Prefab = row->GetComponent<DynamicScrollElement>();
    tool->_InitPosition = 0;  // the newest messages, at the bottom
    auto* measure = view.AddComponent<DynamicScrollElementManager>();
    measure->_elementPrefab = row;
    // a message is measured as it comes, while the chat may be closed: on an object of its own that stays
    // active (its clone handed back at once)
    platform::SceneObject* place = platform::SceneObject::Create(view.name() + "Measure");
    platform::EnsureRectTransform(*place);
    measure->_root = place->transform();
    measure->_scrollRectContentTool = tool;
    view.AddComponent<ChatMessageListScroll>()->tool = tool;
    return {tool, measure};
}

void ChatMessageListAdd(const ChatMessageList& list, size_t count, bool follow) {
    if (!list.tool || !list.measure || count == 0) return;
    list.measure->Initialize(static_cast<int32_t>(count - 1));
    if (follow) {
        list.tool->ReloadItmes();
        return;
    }
    // the rows about the place the player scrolled to
    platform::ScrollRect* view = list.tool->scrollRect();
    list.tool->ClearAllItems();
    list.tool->SpawnElements(view ? view->verticalNormalizedPosition() : 0.0f);
}

void ChatMessageListShow(const ChatMessageList& list, size_t count) {
    if (!list.tool || !list.measure) return;
    list.tool->ClearScrollRectElementToolList();
    for (size_t i = 0; i < count; ++i) list.measure->Initialize(static_cast<int32_t>(i));
    list.tool->ReloadItmes();
}

void ChatMessageListClear(const ChatMessageList& list) {
    if (!list.tool) return;
    list.tool->ClearAllItems();
    list.tool->ClearScrollRectElementToolList();
}

}  // namespace scenes
