// The protected storage of secrets (account, game and refresh tokens, the own-account password): texts
// under keys, with the preference store's operations, in a database file of its own that only the owner
// can read or write (mode 0600, kept so at every open). Deleted values are overwritten in the file.
// Nothing here writes a key or a value to a log; the errors name the file only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/store/PreferenceStore.h"

namespace platform {

class CredentialStore : private PreferenceStore {
  public:
    explicit CredentialStore(const std::filesystem::path& file);

    using PreferenceStore::DeleteAll;
    using PreferenceStore::DeleteKey;
    using PreferenceStore::file;
    using PreferenceStore::GetString;
    using PreferenceStore::HasKey;
    using PreferenceStore::HasUnsavedChanges;
    using PreferenceStore::Save;
    using PreferenceStore::SetString;
};

}  // namespace platform
