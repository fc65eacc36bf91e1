/*
 * Puts localized texts and sprites into scene elements. A fetcher waits from its start for the
 * text table, then fetches its key and hands the text to its event. Texts given directly go
 * through AnalyticTextString, which swaps each quoted variable for a numbered placeholder, has
 * GetStringValue work out the values and fills them in last. The sprite control sets its target
 * images from one parameter object and then raises its event.
 */
#include "content/MultiLanguageFetcher.h"

#include <cctype>

#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"

namespace {

// Every "{i}" with i below the number of messages becomes message i; other braces stay as they are.
std::string MultiLanguageFetcherFill(const std::string& text, const std::vector<std::string>& messages) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t end = i + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            // At least one digit and a closing brace are required, so "{}" and "{x}" stay. The
            // limit of 10 allows nine digits, which keeps std::stoul from overflowing.
            if (end > i + 1 && end < text.size() && text[end] == '}' && end - i <= 10) {
                const size_t index = std::stoul(text.substr(i + 1, end - i - 1));
                if (index < messages.size()) {
                    out += messages[index];
                    // The loop's own increment then steps past the closing brace. The inserted
                    // message is not scanned again, so braces inside it stay as they are.
                    i = end;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::string MultiLanguageFetcherRoom() {
    // Without a player the room is "0", and the table is asked for a row such as "ROOM_TYPE_0".
    return std::to_string(PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0);
}

}  // namespace

// ---- fetching ----

void MultiLanguageFetcher::Start() {
    StartCoroutine(WaitForTable());
}

platform::Routine MultiLanguageFetcher::WaitForTable() {
    // A table that failed to load ends the wait: the element keeps what it shows.
    co_await platform::WaitUntil{[] { return Mgl::I18n::isInit() || Mgl::I18n::isLoadFailed(); }};
    if (!Mgl::I18n::isInit()) co_return;
    // A ReFetch made during the wait has set the flag, so the text is not fetched a second time.
    if (!IsAlreadyFetch) Fetch(_Key);
}

// A text equal to its key counts as not found: the event is not raised and the element keeps what
// it shows, but the caller still gets the string.
std::string MultiLanguageFetcher::NewFetch(const std::string& key, const std::vector<std::string>& args) {
    std::string text = MultilanguageManager::__(key, _isAnalyticText, args);
    if (text != key) _OnFetch.Invoke(text);
    return text;
}

void MultiLanguageFetcher::InvokeFetch(const std::string& key) {
    if (!key.empty()) Fetch(key);
}

void MultiLanguageFetcher::InvokeFetchAfterCheck(const std::string& key) {
    if (!_Key.empty()) return;
    // Storing the key lets WaitForTable fetch it later if the table has not arrived yet. An empty
    // key stores nothing, so a later call can still set one.
    _Key = key;
    InvokeFetch(key);
}

void MultiLanguageFetcher::CheckIsAlreadyFetch() {
    if (!IsAlreadyFetch) Fetch(_Key);
}

// Fetches whatever the flag says, then sets it so that CheckIsAlreadyFetch and a pending
// WaitForTable do nothing more.
void MultiLanguageFetcher::ReFetch() {
    Fetch(_Key);
    IsAlreadyFetch = true;
}

// ---- texts with quoted variables ----

void MultiLanguageFetcher::FetchWithText(const std::string& text) {
    if (text.empty()) return;
    const std::string result = AnalyticTextString(text);
    platform::Text* element = sceneObject()->GetComponent<platform::Text>();
    // Both kinds of listener count, those set up with the scene and those added in code. Without a
    // Text the event is raised even with no listener, so a null element is not used.
    if (_OnFetch.GetPersistentEventCount() + _OnFetch.GetListenerCount() > 0 || !element) {
        _OnFetch.Invoke(result);
    } else {
        element->setText(result);
    }
}

// The variable must come with both its quotes, as AnalyticTextString cuts it; a shorter string
// would break the length taken below.
std::string MultiLanguageFetcher::GetStringValue(const std::string& variable) const {
    const MultiLanguageTextParameter* table =
        _MultiLanguageTextParameter.empty() ? nullptr : _MultiLanguageTextParameter.front().get();
    // Between the quotes: a name, and after a first "&" an argument.
    std::string inner = variable.substr(1, variable.size() - 2);
    std::string name = inner;
    std::string argument;
    // "$ROOM_TYPE&5" splits into "$ROOM_TYPE" and "5" and reads the row "ROOM_TYPE_5". The other
    // names ignore their argument.
    if (size_t amp = inner.find('&'); amp != std::string::npos) {
        name = inner.substr(0, amp);
        argument = inner.substr(amp + 1);
    }
    std::string value;
    if (name == "$ROOM_TYPE_JP") {
        value = table ? table->GetValue("ROOM_TYPE_JP_" + MultiLanguageFetcherRoom()) : std::string();
    } else if (name == "$ROOM_TYPE") {
        value = table ? table->GetValue("ROOM_TYPE_" + (argument.empty() ? MultiLanguageFetcherRoom() : argument))
                      : std::string();
    } else if (name == "$GAME_TYPE") {
        const std::string game = GameProxy::IsExist() ? GameProxy::Instance()->GameId() : std::string();
        value = table ? table->GetValue("GAME_TYPE_" + game) : std::string();
    } else {
        value = !name.empty() && name.front() == '$' ? name.substr(1) : name;
    }
    // A value that is a text key shows its text; any other comes back as it is.
    std::string looked = MultilanguageManager::GetMultiLanguageData(value);
    return looked.empty() ? value : looked;
}

std::string MultiLanguageFetcher::AnalyticTextString(const std::string& source) const {
    std::string text = MultilanguageManager::RestoreLineBreaks(source);
    if (text.find('\'') == std::string::npos) return text;
    // The stretches from the 1st to the 2nd quote, the 3rd to the 4th, ...; a quote without a partner is
    // left as it is.
    std::vector<std::string> variables;
    for (size_t open = text.find('\''); open != std::string::npos;) {
        const size_t close = text.find('\'', open + 1);
        if (close == std::string::npos) {
            Debug::LogErrorFormat("[LOG ERROR] A quote without a partner is left as it is: {0}", source);
            break;
        }
        variables.push_back(text.substr(open, close - open + 1));
        // The search goes on behind the closing quote, so a quote belongs to one pair at most.
        open = text.find('\'', close + 1);
    }
    if (_MultiLanguageTextParameter.empty()) return text;
    std::vector<std::string> messages;
    for (const std::string& variable : variables) {
        // The number is the index its message is about to get, so exactly one message must be
        // pushed per variable, repeats included. For "'$hall' and '$hall'" the first turn replaces
        // both with "{0}"; the second finds nothing to replace and its message stays unused.
        const std::string placeholder = "{" + std::to_string(messages.size()) + "}";
        MultiLanguageTool::ReplaceAll(text, variable, placeholder);
        messages.push_back(GetStringValue(variable));
    }
    // Filling comes after all replacing, so a quote inside a value is not taken for part of a
    // variable.
    return MultiLanguageFetcherFill(text, messages);
}

// ---- per-language sprites ----

void MultiLanguageObjControl::Fetch() {
    if (!_spriteParameter) {
        Debug::LogErrorFormat("[ERROR]_spriteParameter is null, gameobj Name:{0}", sceneObject()->name());
        return;
    }
    for (MultiLanguageObjTarget& target : _Target) {
        if (!target._image || target._AssetName.empty()) continue;
        target._image->setSprite(_spriteParameter->GetSpriteFromSpriteList(target._AssetName));
    }
    // Raised once after the whole list, even if every target was skipped, but not when the sprite
    // parameter is missing.
    _OnNext.Invoke();
}
