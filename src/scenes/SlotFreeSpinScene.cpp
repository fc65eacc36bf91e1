/*
 * Builds the free-spin side of a slot screen and joins its parts by persistent listeners, so that
 * none of them calls another directly. The box and the game side live on objects of their own,
 * while the count text, the window and the side button are children of the canvas. Using a row
 * hands its index to the box, and the box's open event starts the game side, whose own events show
 * the count and hold the side button. A response at the chain's end makes the box check the
 * entry's count, and its stop event ends auto spin and closes the game side. The count text and
 * the window are wired first and then hidden until an event shows them.
 */
#include "scenes/SlotFreeSpinScene.h"

#include <memory>
#include <string>

#include "content/SceneStarter.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/RpcRequesterPrefab.h"
#include "slot/core/PayTable.h"
#include "slot/present/AutoSpiner.h"
#include "slot/present/BetLevelAPI.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "social/mail/FreeSpinBoxItem.h"
#include "social/mail/FreeSpinBoxProxy.h"
#include "social/mail/FreeSpinBoxRequest.h"
#include "social/mail/FreeSpinGameProxy.h"

namespace scenes {

namespace {

using platform::SceneObject;

SceneObject* SlotFreeSpinRect(SceneObject& parent, const std::string& name, platform::Vector2 size,
                              platform::Vector2 position) {
    SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(position);
    return object;
}

platform::Button* SlotFreeSpinButton(SceneObject& parent, const std::string& name, const std::string& caption,
                                     platform::Vector2 size, platform::Vector2 position) {
    SceneObject* object = SlotFreeSpinRect(parent, name, size, position);
    auto* button = object->AddComponent<platform::Button>();
    button->setTargetGraphic(object->AddComponent<platform::Image>());
    BuildButtonLabel(*object, caption);
    return button;
}

// Takes no raycasts, so a label lying over a button or a row does not catch the tap meant for what
// is under it.
platform::Text* SlotFreeSpinText(SceneObject& parent, const std::string& name, platform::Vector2 size,
                                 platform::Vector2 position) {
    auto* text = SlotFreeSpinRect(parent, name, size, position)->AddComponent<platform::Text>();
    text->setRaycastTarget(false);
    return text;
}

// "remaining/total" of a row or of the entry in use, kept as the two events come.
struct SlotFreeSpinCounts {
    // Each event carries just one of the two numbers, so the other has to be remembered here to
    // write the pair. With 5 remaining reported first the text reads "5/0", and once a total of 10
    // comes it reads "5/10".
    int32_t remaining = 0;
    int32_t total = 0;
    std::string Text() const { return std::to_string(remaining) + "/" + std::to_string(total); }
};

}  // namespace

// Both chainEnd and autoSpiner may be null: the box, the window and the button are still built,
// and just the listener that needs the missing one is left out. Without chainEnd nothing here asks
// the box to check its count after a spin.
void BuildSlotFreeSpin(SceneObject& canvas, CheckPrizeDataPlayer* chainEnd, AutoSpiner* autoSpiner) {
    // ---- the box and its list ----
    SceneObject* boxObject = SceneObject::Create(kSlotFreeSpinBox);
    // Has to come before the request is set up, which fetches the RpcRequester from this same
    // object.
    BuildRpcRequester(*boxObject);
    auto* box = boxObject->AddComponent<FreeSpinBoxProxy>();
    auto* request = boxObject->AddComponent<FreeSpinBoxRequest>();
    request->_RpcRequester = boxObject->GetComponent<RpcRequester>();
    // An entry kept from an earlier visit resumes once the list is back (the box's start has cleared the
    // in-use flag; the kept record was read when the box was made).
    request->_OnInitEnd.AddPersistentListener(box, &FreeSpinBoxProxy::CheckEntryOpenFreeSpin);
    // The list is asked for when the scene starts, for a player who has logged in.
    boxObject->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(request, [](FreeSpinBoxRequest& r) {
        if (PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty()) r.InitFreeSpinBoxListRequest();
    });

    // ---- the game side: the bet of the entry and its count ----
    SceneObject* gameObject = SceneObject::Create(kSlotFreeSpinGame);
    auto* game = gameObject->AddComponent<FreeSpinGameProxy>();
    // A bet API for the game side alone: it sits on this object and is given no panel, layout or
    // item template here.
    auto* bet = gameObject->AddComponent<BetLevelAPI>();
    game->_betLevelAPI = bet;
    box->_OnFreeSpinOpen.AddPersistentListener(game, &FreeSpinGameProxy::FreeSpinOpen);

    platform::Text* count = SlotFreeSpinText(canvas, kSlotFreeSpinCount, {300, 60}, {360, 300});
    // Shared by the two listeners below and kept alive by their captures after this function
    // returns. The rows do the same with a pair of their own, so their counts never mix with this
    // one.
    auto counts = std::make_shared<SlotFreeSpinCounts>();
    game->_OnCurCount.AddPersistentListener(count, [counts](platform::Text& t, int32_t v) {
        counts->remaining = v;
        t.setText("Free spins " + counts->Text());
    });
    game->_OnMaxCount.AddPersistentListener(count, [counts](platform::Text& t, int32_t v) {
        counts->total = v;
        t.setText("Free spins " + counts->Text());
    });
    game->_OnFreeSpinOpen.AddPersistentListener(count->sceneObject(), [](SceneObject& o) { o.SetActive(true); });
    game->_OnFreeSpinClose.AddPersistentListener(count->sceneObject(), [](SceneObject& o) { o.SetActive(false); });
    count->sceneObject()->SetActive(false);

    // After each spin's chain: with no spin left on the entry, auto spin stops, the player is told, and the
    // machine goes back to paid spins at the bet chosen before.
    if (chainEnd)
        chainEnd->OnResponse.AddPersistentListener(
            box, [](FreeSpinBoxProxy& b, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
                // The response itself is not read; its arrival is just the moment to check.
                b.CheckCurFreeSpinUseCount();
            });
    if (autoSpiner) box->_OnAutoSpinStop.AddPersistentListener(autoSpiner, [](AutoSpiner& a) { a.Stop(); });
    // The stop event closes the game side only while the box says an entry is in use, so a stop
    // raised without one leaves the paid game as it is.
    box->_OnAutoSpinStop.AddPersistentListener(game, [](FreeSpinGameProxy& g) {
        if (FreeSpinBoxProxy::IsExist() && FreeSpinBoxProxy::Instance()->IsUseFreeSpin()) g.FreeSpinClose();
    });

    // ---- the window: a row per entry of the player's room ----
    SceneObject* panelObject = SlotFreeSpinRect(canvas, kSlotFreeSpinPanel, {700, 520}, {0, 0});
    panelObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(24, 48, 40));
    auto* panel = panelObject->AddComponent<FreeSpinBoxPanel>();
    SlotFreeSpinText(*panelObject, "Title", {600, 60}, {0, 220})->setText("Free spins");
    platform::Text* empty = SlotFreeSpinText(*panelObject, "Empty", {600, 60}, {0, 0});
    empty->setText("No free spins for this room");
    panel->_OnListEmpty.AddPersistentListener(empty->sceneObject(), [](SceneObject& o) { o.SetActive(true); });
    panel->_OnListNotEmpty.AddPersistentListener(empty->sceneObject(), [](SceneObject& o) { o.SetActive(false); });
    panel->_OnOpenPanel.AddPersistentListener(panelObject, [](SceneObject& o) { o.SetActive(true); });
    panel->_OnClosePanel.AddPersistentListener(panelObject, [](SceneObject& o) { o.SetActive(false); });

    std::vector<platform::Ref<FreeSpinBoxItem>> rows;
    for (int i = 0; i < kSlotFreeSpinRows; ++i) {
        // Rows are 80 high and set 90 apart, which leaves a gap of 10: row 0 is at 130, row 1 at
        // 40 and row 2 at -50.
        SceneObject* row =
            SlotFreeSpinRect(*panelObject, "Item" + std::to_string(i), {640, 80}, {0, 130.0f - 90.0f * i});
        auto* item = row->AddComponent<FreeSpinBoxItem>();
        platform::Text* kind = SlotFreeSpinText(*row, "Game", {260, 70}, {-180, 0});
        platform::Text* left = SlotFreeSpinText(*row, "Count", {140, 70}, {40, 0});
        platform::Button* use = SlotFreeSpinButton(*row, kSlotFreeSpinUseButton, "Use", {160, 70}, {220, 0});
        auto rowCounts = std::make_shared<SlotFreeSpinCounts>();
        item->_OnRemainCount.AddPersistentListener(left, [rowCounts](platform::Text& t, int32_t v) {
            rowCounts->remaining = v;
            t.setText(rowCounts->Text());
        });
        item->_OnMAxCount.AddPersistentListener(left, [rowCounts](platform::Text& t, int32_t v) {
            rowCounts->total = v;
            t.setText(rowCounts->Text());
        });
        // the row names its game and bet by its type
        static const char* const kSlotFreeSpinTypeNames[] = {"All games, max bet", "This game, max bet",
                                                             "All games, min bet", "This game, min bet"};
        // Events and names are paired by index, so an event added to _OnFreeSpinType needs its
        // name at the same place in the table. Each listener holds its own copy of its name.
        for (size_t t = 0; t < item->_OnFreeSpinType.size(); ++t)
            item->_OnFreeSpinType[t].AddPersistentListener(
                kind, [name = std::string(kSlotFreeSpinTypeNames[t])](platform::Text& text) { text.setText(name); });
        item->_OnUse.AddPersistentListener(use->sceneObject(), [](SceneObject& o) { o.SetActive(true); });
        item->_OnNoUse.AddPersistentListener(use->sceneObject(), [](SceneObject& o) { o.SetActive(false); });
        platform::Ref<FreeSpinBoxItem> itemRef(item);
        use->onClick().AddListener([itemRef] {
            if (itemRef) itemRef->ClickUse();
        });
        // a row's use plays its entry and closes the window
        item->_OnUseFreeSpinEvent.AddPersistentListener(box, &FreeSpinBoxProxy::ClickUseFreeSpinByIndex);
        // The index matters to the box alone; the panel just closes, whichever row was used.
        item->_OnUseFreeSpinEvent.AddPersistentListener(panel, [](FreeSpinBoxPanel& p, int32_t) { p.ClosePanel(); });
        rows.emplace_back(item);
    }
    platform::Button* close = SlotFreeSpinButton(*panelObject, kSlotFreeSpinCloseButton, "Close", {200, 64}, {0, -220});
    platform::Ref<FreeSpinBoxPanel> panelRef(panel);
    close->onClick().AddListener([panelRef] {
        if (panelRef) panelRef->ClosePanel();
    });

    // The page of a room: its entries into the rows (rows beyond it hidden), then the window's checks.
    box->_OnPageOpenWithIndex.AddPersistentListener(panel, [rows](FreeSpinBoxPanel& p, int32_t room) {
        FreeSpinBoxProxy* proxy = FreeSpinBoxProxy::Instance();
        // The page is chosen and its show list made before the size is read, since the number of
        // visible rows comes from that list.
        proxy->CurrentPage(room);
        proxy->SetShowRoomTypePlayListInfo(room);
        const size_t shown = proxy->FreeSpinPlayShowInfoDic().size();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i]) continue;
            // With 2 entries, rows 0 and 1 show and the rest are hidden, which also clears rows
            // left from a longer page. Entries beyond the last row get no row.
            rows[i]->sceneObject()->SetActive(i < shown);
            // Hidden rows are given their index too, so SetData has to accept one at or past the
            // number of entries.
            rows[i]->SetData(static_cast<int32_t>(i));
        }
        p.OpenPanel();
        p.CheckCanUse();
        p.CheckListIsEmpty();
        p.CheckVipLevel();
    });
    panelObject->SetActive(false);

    // ---- the side button: the box on the player's room ----
    SceneObject* side = SlotFreeSpinRect(canvas, kSlotFreeSpinLeftControl, {150, 80}, {-460, 0});
    auto* control = side->AddComponent<FreeSpinLeftControl>();
    platform::Button* open = SlotFreeSpinButton(*side, kSlotFreeSpinButton, "Free spins", {150, 80}, {0, 0});
    control->_FreeSpinIconButton.emplace_back(open);
    platform::Ref<FreeSpinLeftControl> controlRef(control);
    open->onClick().AddListener([controlRef] {
        if (controlRef) controlRef->OpenBoxCurPage();
    });
    // the box is not chosen while an entry plays
    game->_OnFreeSpinOpen.AddPersistentListener(control, [](FreeSpinLeftControl& c) { c.IconGroupInterable(false); });
    // Undoes the hold above, so each way of ending an entry has to raise the close event or the
    // button stays held.
    game->_OnFreeSpinClose.AddPersistentListener(control, [](FreeSpinLeftControl& c) { c.IconGroupInterable(true); });
}

}  // namespace scenes
