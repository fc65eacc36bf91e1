/*
 * Turns the platform's callback-style Apple sign-in into events: Start records whether it is
 * supported, SignInWithApple ends in _OnLoginEvent or _OnErrorEvent, and the accessors then serve
 * what the last success stored.
 */
#include "boot/AppleLoginProxy.h"

#include "foundation/core/Debug.h"
#include "platform/services/SocialLogin.h"

namespace {

// Turns the credential's bytes into plain ASCII text of the same length; a byte from 0x80 up
// becomes '?', so 41 C3 42 gives "A?B".
std::string AppleAsciiText(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (uint8_t byte : bytes) text.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
    return text;
}

}  // namespace

void AppleLoginProxy::Start() {
    _hasManager = platform::services::AppleSignIn::Current().IsSupported();
    _OnSupportEvent.Invoke(_hasManager);
}

void AppleLoginProxy::SignInWithApple() {
    // Without the platform's sign-in the log-in cannot succeed; saying so lets the choice be made again.
    if (!_hasManager) {
        Debug::LogWarning("[AppleLoginProxy] Sign in with Apple is not supported here");
        _OnErrorEvent.Invoke();
        return;
    }
    platform::Ref<AppleLoginProxy> self = this;
    platform::services::AppleSignIn::Current().LoginWithAppleId(
        true, true,
        [self](const std::optional<platform::services::AppleCredential>& credential) {
            if (!self) return;
            if (!credential) {
                self->_OnErrorEvent.Invoke();
                return;
            }
            // The three fields are filled before _OnLoginEvent, so a listener can read them at
            // once. A failed attempt leaves the former values in place.
            self->_appleSingInData.userId = credential->userId;
            self->_appleSingInData.authorizationCode = AppleAsciiText(credential->authorizationCode);
            self->_appleSingInData.identityToken = AppleAsciiText(credential->identityToken);
            self->_OnLoginEvent.Invoke();
        },
        [self](const std::string& error) {
            Debug::LogWarning("[AppleLoginProxy] sign-in failed: " + error);
            if (self) self->_OnErrorEvent.Invoke();
        });
}
