// StoreTabRequest: the one list request of a store tab, with its loading cover. Stopping it drops the
// answer that may still come (each start counts a new generation, and only the answer of the current one
// is taken), so a tab reopened or closed in between never shows an old list.
//
//   const int32_t generation = _request.Begin(LoadingWaitPanel.get());   // the cover shows
//   ... [self, generation](answer) { if (!self->_request.Current(generation)) return; ...;
//                                    self->_request.End(self->LoadingWaitPanel.get()); }
#pragma once

#include <cstdint>

#include "platform/core/SceneObject.h"

struct StoreTabRequest {
    bool loading = false;
    int32_t generation = 0;

    int32_t Begin(platform::SceneObject* cover) {
        Show(cover, true);
        return ++generation;
    }
    // The request in flight (if any) is dropped and its cover hides.
    void Stop(platform::SceneObject* cover) {
        if (!loading) return;
        ++generation;
        Show(cover, false);
    }
    bool Current(int32_t g) const { return g == generation; }
    void End(platform::SceneObject* cover) { Show(cover, false); }

  private:
    void Show(platform::SceneObject* cover, bool shown) {
        loading = shown;
        if (cover) cover->SetActive(shown);
    }
};
