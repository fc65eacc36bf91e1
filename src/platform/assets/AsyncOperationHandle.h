// The handle of one operation of the asset delivery system (a catalog check, a download, a load): its
// status, result, progress and download status, completion callbacks, and its release.
//
//   auto load = Addressables::LoadAssetAsync<Sprite>("icons[coin]");
//   load.AddCompleted([](const AsyncOperationHandle<std::shared_ptr<Sprite>>& op) {
//       if (op.Status() == AsyncOperationStatus::Succeeded) image->setSprite(op.Result());
//   });
//   ... later: load.Release();           // the bundle may be unloaded; the sprite stays with its holders
//   // or inside a routine: co_await load;
//
// Operations end on the main thread, from the frame loop, never inside the call that starts them; a
// callback added to an operation that has ended runs at once. Copies of a handle name the same operation;
// once it is released, every copy is invalid (IsValid() false, no more callbacks).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

// The bytes an operation downloads.
struct DownloadStatus {
    int64_t TotalBytes = 0;
    int64_t DownloadedBytes = 0;
    bool IsDone = false;
    // Downloaded of total; with nothing to download, 1 once done and 0 before.
    float Percent() const {
        if (TotalBytes > 0) return static_cast<float>(static_cast<double>(DownloadedBytes) / TotalBytes);
        return IsDone ? 1.0f : 0.0f;
    }
};

namespace detail {

// What every operation keeps, whatever its result.
struct OperationBase {
    std::string name;  // what it does, for messages
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    bool released = false;
    bool autoRelease = false;
    int refCount = 1;
    float progress = 0.0f;  // of the work before its end
    std::string error;      // why it failed
    DownloadStatus download;
    std::vector<std::function<void()>> completed;
    std::vector<std::function<void()>> onRelease;  // gives back what the result holds (bundles, instances)

    virtual ~OperationBase() = default;

    // Ends it, runs the completion callbacks, then releases it when it releases itself.
    void Complete(bool succeeded, std::string failure = {});
    void Release();
    void AddCompleted(std::function<void()> callback);
    float PercentComplete() const { return done ? 1.0f : progress; }
};

template <class R>
struct Operation : OperationBase {
    R result{};
};

// Suspends a routine until the operation has ended or been released.
void AwaitOperation(Routine::Handle h, std::shared_ptr<OperationBase> op);

}  // namespace detail

template <class R>
class AsyncOperationHandle {
  public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::Operation<R>> op) : op_(std::move(op)) {}

    // ---- state ----
    // Made by the asset system and not released.
    bool IsValid() const { return op_ && !op_->released; }
    bool IsDone() const { return op_ && op_->done; }
    AsyncOperationStatus Status() const { return op_ ? op_->status : AsyncOperationStatus::None; }
    // The result; the empty value until it succeeded, and after it was released.
    const R& Result() const {
        static const R empty{};
        return IsValid() && op_->status == AsyncOperationStatus::Succeeded ? op_->result : empty;
    }
    float PercentComplete() const { return op_ ? op_->PercentComplete() : 0.0f; }
    DownloadStatus GetDownloadStatus() const { return op_ ? op_->download : DownloadStatus{}; }
    // Why it failed; "" when it did not.
    const std::string& OperationException() const {
        static const std::string none;
        return op_ ? op_->error : none;
    }

    // ---- completion ----
    void AddCompleted(std::function<void(const AsyncOperationHandle&)> callback) const {
        if (!IsValid() || !callback) return;
        std::weak_ptr<detail::Operation<R>> weak = op_;  // the operation does not keep itself alive
        op_->AddCompleted([weak, callback = std::move(callback)] {
            if (auto op = weak.lock()) callback(AsyncOperationHandle(op));
        });
    }

    // ---- release ----
    // Gives the operation back: its result may be unloaded (assets already handed out stay with their
    // holders; an instantiated object is destroyed). Releasing an invalid handle does nothing.
    void Release() const {
        if (IsValid()) op_->Release();
    }

    // `co_await handle;` inside a routine continues once it has ended (or was released).
    bool await_ready() const noexcept { return !IsValid() || IsDone(); }
    void await_suspend(Routine::Handle h) const { detail::AwaitOperation(h, op_); }
    void await_resume() const noexcept {}

    // The untyped operation, for the asset system itself.
    const std::shared_ptr<detail::Operation<R>>& operation() const { return op_; }

  private:
    std::shared_ptr<detail::Operation<R>> op_;
};

}  // namespace platform
