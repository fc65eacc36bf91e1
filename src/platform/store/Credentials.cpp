#include "platform/store/Credentials.h"

#include "platform/store/CredentialStore.h"
#include "platform/store/StoreHolder.h"

namespace platform {
namespace {

constexpr char kFileName[] = "Credentials.sqlite";
using Holder = store_detail::StoreHolder<CredentialStore, kFileName>;

}  // namespace

CredentialStore& Credentials::Store() {
    return Holder::Current().Get();
}

bool Credentials::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
std::string Credentials::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Credentials::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
void Credentials::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Credentials::DeleteAll() {
    Store().DeleteAll();
}

void Credentials::Save() {
    try {
        Store().Save();
    } catch (const StoreError& e) {
        Log::Error(e.what());
    }
}

}  // namespace platform
