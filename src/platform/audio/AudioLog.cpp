/*
 * Reads and clears the entries held in the current AudioState. Both queries go through entries(),
 * so they see an empty log when there is no state.
 */
#include "platform/audio/AudioLog.h"

#include "platform/audio/AudioState.h"

namespace platform {

const std::deque<AudioLogEntry>& AudioLog::entries() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::deque<AudioLogEntry> none;
    auto* st = detail::AudioState::Find();
    return st ? st->log : none;
}

void AudioLog::Clear() {
    if (auto* st = detail::AudioState::Find()) st->log.clear();
}

std::vector<std::string> AudioLog::ClipsStarted(std::string_view sourcePath) {
    std::vector<std::string> out;
    for (const auto& e : entries()) {
        if (e.action != AudioAction::Play && e.action != AudioAction::PlayOneShot) continue;
        if (!sourcePath.empty() && e.source != sourcePath) continue;
        out.push_back(e.clip);
    }
    return out;
}

size_t AudioLog::Count(AudioAction action, std::string_view clipOrParameter) {
    size_t n = 0;
    // For SetParameter entries the clip field holds the parameter's name, so one filter serves
    // both kinds.
    for (const auto& e : entries())
        if (e.action == action && (clipOrParameter.empty() || e.clip == clipOrParameter)) ++n;
    return n;
}

}  // namespace platform
