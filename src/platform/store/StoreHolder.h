// The open store behind a static facade: one per running engine (so each test's fresh engine opens the
// store of its own data folder), one for the process when no engine runs. It opens the file lazily in
// Application::persistentDataPath(), opens again when that folder changes, keeps the values in memory
// (":memory:") when there is no folder or the file cannot be opened, and saves when it closes, as the
// engine saves its preferences when the application quits.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueDatabase.h"

namespace platform::store_detail {

template <class Store, const char* FileName>
struct StoreHolder {
    std::string folder;
    std::unique_ptr<Store> store;

    ~StoreHolder() { Close(); }

    void Close() {
        if (!store) return;
        try {
            store->Save();
        } catch (const StoreError& e) {
            Log::Error(e.what());
        }
        store.reset();
    }

    Store& Get() {
        const std::string& current = Application::persistentDataPath();
        if (store && folder == current) return *store;
        Close();
        folder = current;
        if (!folder.empty()) {
            try {
                store = std::make_unique<Store>(std::filesystem::path(folder) / FileName);
                return *store;
            } catch (const StoreError& e) {
                Log::Error(e.what());
            }
        }
        store = std::make_unique<Store>(":memory:");
        return *store;
    }

    static StoreHolder& Current() {
        if (Engine* engine = Engine::Current()) return engine->Extension<StoreHolder>();
        static StoreHolder process;
        return process;
    }
};

}  // namespace platform::store_detail
