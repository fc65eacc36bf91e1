#include "scenes/SampleOutFrame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace scenes {

namespace {

// ScatterA out of the frame grows past its cell on every side by this share of its cell, as far as the
// reel frame's border leaves room: it reaches over the border, never past the frame onto the screen
// around the machine (the buttons beside it).
constexpr float kSampleOutFrameGrowth = 0.15f;
constexpr float kSampleOutFrameInset = 2.0f;  // points kept between the grown symbol and the frame's edge

// A copy of a view's rectangle (size and place in its reel).
void SampleOutFrameCopyRect(platform::SceneObject& from, platform::SceneObject& to) {
    auto* source = platform::RectTransform::Of(&from);
    auto* target = platform::EnsureRectTransform(to);
    if (!source) return;
    target->setSizeDelta(source->sizeDelta());
    target->setAnchoredPosition(source->anchoredPosition());
}

}  // namespace

void BuildSampleOutFrame(SlotTitleScene& title) {
    SlotsMachine* machine = title.machine;
    if (!machine || !title.canvas) return;
    platform::SceneObject* machineObject = machine->sceneObject();
    platform::SceneObject* frameObject = title.canvas->CreateChild(kSampleOutFrame);
    SampleOutFrameCopyRect(*machineObject, *frameObject);
    // a machine shown smaller to fit its room has its set over it at the same scale
    frameObject->transform()->setLocalScale(machineObject->transform()->localScale());
    // drawn right over the machine, under the panels built after it
    frameObject->transform()->SetSiblingIndex(machineObject->transform()->GetSiblingIndex() + 1);
    auto* frame = frameObject->AddComponent<SlotsMachineOutFrame>();
    // the title's spin player, whose speed the set takes as it wakes
    frame->_spinPlayer = title.spin;

    platform::Vector2 cell{0, 0};
    // how far the outermost cells lie inside the frame's edge, on its sides and at its top and foot
    float reelsLeft = 0, reelsRight = 0, reelWidth = 0, reelHeight = 0, rowPitch = 0;
    std::vector<SlotModule_Reel*> machineReels;
    for (int r = 0;; ++r) {
        platform::Transform* t = machineObject->transform()->Find("SlotModule_Reel" + std::to_string(r));
        auto* reel = t ? t->sceneObject()->GetComponent<SlotModule_Reel>() : nullptr;
        if (!reel) break;
        machineReels.push_back(reel);
        if (const auto* rect = platform::RectTransform::Of(reel->sceneObject())) {
            const float x = rect->anchoredPosition().x, half = rect->sizeDelta().x / 2;
            reelsLeft = machineReels.size() == 1 ? x - half : std::min(reelsLeft, x - half);
            reelsRight = machineReels.size() == 1 ? x + half : std::max(reelsRight, x + half);
            reelWidth = rect->sizeDelta().x;
            reelHeight = rect->sizeDelta().y;
        }
        platform::SceneObject* reelObject = frameObject->CreateChild(kSampleOutFrameReel + std::to_string(r));
        SampleOutFrameCopyRect(*reel->sceneObject(), *reelObject);
        auto* animator = reelObject->AddComponent<platform::Animator>();
        if (title.assets.reelController) animator->setRuntimeAnimatorController(title.assets.reelController);
        auto* mask = reelObject->AddComponent<platform::RectMask2D>();
        // the window the player left stands out of the frame until the first spin clips it
        mask->setEnabled(false);
        frame->OutFrameReelMask.emplace_back(mask);
        auto* outReel = reelObject->AddComponent<SlotModule_Reel>();
        outReel->_OrderIndex = r;
        outReel->_StopType = ReelStopType::NormalStop;
        frame->Reels.emplace_back(outReel);
        frame->reelPos.push_back(r);
        const int views = reel->sceneObject()->transform()->childCount();
        for (int v = 0; v < views; ++v) {
            platform::SceneObject* source = reel->sceneObject()->transform()->GetChild(v)->sceneObject();
            if (!source->GetComponent<SlotModule_Symbol>()) continue;
            platform::SceneObject* view = reelObject->CreateChild("SlotModule_Symbol" + std::to_string(v));
            SampleOutFrameCopyRect(*source, *view);
            if (auto* rect = platform::RectTransform::Of(source); rect && cell.x <= 0) cell = rect->sizeDelta();
            if (v > 0 && rowPitch <= 0)
                if (auto *a = platform::RectTransform::Of(reel->sceneObject()->transform()->GetChild(v - 1)->sceneObject()),
                    *b = platform::RectTransform::Of(source);
                    a && b)
                    rowPitch = std::abs(a->anchoredPosition().y - b->anchoredPosition().y);
            // blank until given a symbol (the spare views above the frame stood as white cells over it)
            view->AddComponent<platform::Image>()->setEnabled(false);
            auto* symbol = view->AddComponent<SlotModule_Symbol>();
            platform::SceneObject* over = view->CreateChild("Attachement");
            platform::EnsureRectTransform(*over)->setSizeDelta(platform::RectTransform::Of(view)->sizeDelta());
            over->AddComponent<platform::Image>()->setEnabled(false);
            symbol->_Attachement = over->AddComponent<SlotModule_Symbol>();
        }
    }
    const platform::Vector2 frameSize = platform::RectTransform::Of(machineObject)
                                            ? platform::RectTransform::Of(machineObject)->sizeDelta()
                                            : platform::Vector2{0, 0};
    const float side = (frameSize.x - (reelsRight - reelsLeft)) / 2 + (reelWidth - cell.x) / 2;
    const float end = (frameSize.y - reelHeight) / 2 + (rowPitch - cell.y) / 2;
    const float growth =
        std::max(0.0f, std::min({kSampleOutFrameGrowth * std::min(cell.x, cell.y), side - kSampleOutFrameInset,
                                 end - kSampleOutFrameInset}));
    frame->SlotsMachineOutFrameInformation = {
        {SlotModule::SlotModule_SymbolRank::ScatterA, {cell.x + 2 * growth, cell.y + 2 * growth}, {}}};
    // the next spin's start clips every reel again
    frame->_spinOpenMask = true;
    machine->_SlotsMachineOutFrameInfo.push_back({frame});
    // the machine's other symbols keep the size of their cell
    machine->_OriginSymbolSize = cell;

    if (title.spin) {
        title.spin->_OnStart.AddPersistentListener(frame, [](SlotsMachineOutFrame& f, const auto&) {
            f.StartSpinCheckOpenMask();
        });
        // each out-of-frame reel starts with the machine's, leaving the cells it showed empty
        title.spin->_OutReelStartSpin.AddPersistentListener(frame, [](SlotsMachineOutFrame& f, const int32_t& r) {
            if (SlotsMachine::IsExist()) SlotsMachine::Instance()->SlotModule_AllOutFrameStartSpin(r);
            f.CloseFrontOutFrame(r);
        });
        // a result whose reels do not spin puts a new window in place: nothing of the old stands out
        title.spin->_OnPass.AddPersistentListener(frame, [](SlotsMachineOutFrame& f, const auto&) {
            f.CloseAllOutFrame();
        });
    }
    for (size_t r = 0; r < machineReels.size(); ++r) {
        const auto order = static_cast<int32_t>(r);
        // the machine reel's stop gives its out-of-frame reel the stop's ScatterA cells (none of the last
        // stop's are left, should the stop bring no entry) and stops it
        machineReels[r]->_OnSpinStop.AddPersistentListener(frame, &SlotsMachineOutFrame::CloseFinalOutFrame, order);
        machineReels[r]->_OnSpinStop.AddPersistentListener(machine, &SlotsMachine::SlotModule_AllOutFrameStopSpin,
                                                           order);
        // stopped, its mask opens and the slot below its window takes its size
        SlotModule_Reel* outReel = frame->Reels[r].get();
        outReel->_OnSpinStop.AddPersistentListener(frame, &SlotsMachineOutFrame::CloseRectMask, order);
        outReel->_OnSpinStop.AddPersistentListener(frame, &SlotsMachineOutFrame::ResetOutFrameRank, order);
        outReel->_OnSpinStop.AddPersistentListener(frame, [](SlotsMachineOutFrame& f) { f.SpinOpenMask(true); });
    }
}

}  // namespace scenes
