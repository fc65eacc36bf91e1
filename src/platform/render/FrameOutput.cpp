/*
 * Draws into one reused picture and decides after each engine frame whether it goes to a window, a
 * numbered PNG, both or nowhere. Start prepares the outputs and comes before the first AfterFrame.
 * AfterFrame notices scene changes and keeps one snapshot pending, which WritePending saves from
 * the picture as last drawn. Finish closes the window, then writes what is still owed.
 */
#include "platform/render/FrameOutput.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/CanvasRenderer.h"

namespace platform {

FrameOutput::FrameOutput(FrameOutputOptions options) : options_(std::move(options)) {}

int FrameOutput::LastSnapshotNumber(const std::string& folder) {
    int last = 0;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop, so the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // "NNN-<scene>.png": three digits or more, a dash
        size_t digits = 0;
        while (digits < name.size() && digits < 9 && name[digits] >= '0' && name[digits] <= '9') ++digits;
        // "002-Lobby.png" counts as 2, while "12-Short.png" has too few digits. Stopping at nine
        // digits keeps stoi within int; a tenth fails the dash test.
        if (digits < 3 || digits >= name.size() || name[digits] != '-' || entry.path().extension() != ".png") continue;
        last = std::max(last, std::stoi(name.substr(0, digits)));
    }
    return last;
}

bool FrameOutput::Start(std::string& error) {
    // A screen capture asks for a picture itself, so it always draws the frame (only then).
    CanvasRenderer::DrawCaptures();
    if (!wantsPictures()) return true;
    if (!options_.snapshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.snapshotDir, ec);
        if (ec) {
            error = "cannot make the snapshot folder " + options_.snapshotDir + ": " + ec.message();
            return false;
        }
        written_ = LastSnapshotNumber(options_.snapshotDir);
    }
    if (options_.window && !window_.Open("glixslots")) {
        error = window_.error();
        return false;
    }
    return true;
}

bool FrameOutput::AfterFrame() {
    bool open = true;
    if (options_.window) open = window_.PumpEvents();
    const long frame = Time::frameCount();
    // Without a snapshot folder active stays null, so nothing ever becomes pending.
    Scene* active = frame > 0 && !options_.snapshotDir.empty() ? SceneManager::GetActiveScene() : nullptr;
    bool sceneChanged = active && active->handle() != lastScene_;
    // the frame still holds the last one drawn before the loading screen came up
    if (std::exchange(leaving_, false) && pending_) WritePending();
    // The last frame drawn of the scene that is left is its snapshot.
    if (sceneChanged && pending_) WritePending();
    if (sceneChanged) {
        lastScene_ = active->handle();
        pending_ = true;
        pendingName_ = active->name();
        pendingUntil_ = frame + kSettleFrames;
        pendingUntilTime_ = Time::time() + kSettleSeconds;
    }
    if (!options_.window && !pending_) return open;
    CanvasRenderer::DrawFrame(frame_);
    if (options_.window) window_.Present(frame_);
    // Both limits must pass: at 60 frames a second, 30 frames take 0.5 s, so the 1.0 s of game
    // time decides.
    if (pending_ && frame >= pendingUntil_ && Time::time() >= pendingUntilTime_) WritePending();
    return open;
}

void FrameOutput::WritePending() {
    // Cleared first, so a failed write is not tried again. The number advances only on success,
    // leaving no gap in the files.
    pending_ = false;
    if (frame_.width() <= 0 || frame_.height() <= 0) return;
    char number[16];
    std::snprintf(number, sizeof number, "%03d-", written_ + 1);
    std::string name = pendingName_;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == '.' || c == ' ') c = '_';  // a scene name stays one file name
    std::string path = (std::filesystem::path(options_.snapshotDir) / (number + name + ".png")).string();
    if (WritePng(frame_, path))
        ++written_;
    else
        Log::Warning("FrameOutput: cannot write the snapshot " + path);
}

bool FrameOutput::Finish(std::string& error) {
    window_.Close();
    if (pending_) {
        CanvasRenderer::DrawFrame(frame_);
        WritePending();
    }
    if (options_.snapshotFile.empty()) return true;
    CanvasRenderer::DrawFrame(frame_);
    if (!WritePng(frame_, options_.snapshotFile)) {
        error = "cannot write the snapshot " + options_.snapshotFile;
        return false;
    }
    return true;
}

bool FrameOutput::WritePng(const Picture& picture, const std::string& path) {
    std::vector<uint8_t> png = picture.EncodeToPNGQuickly();
    // An empty encoding returns before the stream opens, so an existing file is not truncated.
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace platform
