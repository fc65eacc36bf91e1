#include "platform/store/CredentialStore.h"

namespace platform {

CredentialStore::CredentialStore(const std::filesystem::path& file)
    : PreferenceStore(file, KeyValueDatabase::Options{.ownerOnly = true, .secureDelete = true}) {}

}  // namespace platform
