/*
 * Looks an error code up in a fixed table and carries out the reaction found: a toast, leaving for
 * the error scene, or nothing. After any reaction, an exit included, the envelope goes to the
 * listener row waiting for that code. Texts pass through Text and Toast, which give up quietly
 * when the singleton they need does not exist.
 */
#include "fish/net/NormalErrorManager.h"

#include <string_view>

#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/text/Format.h"

namespace {

// A row holds up to 15 codes and the longest one is full; slots left over are empty views.
struct NormalErrorRow {
    std::string_view codes[15];
    NormalErrorManager::CodeReaction reaction;
};

using R = NormalErrorManager::Reaction;

// The code table; codes not listed (the fire refusals among them) show nothing here.
const NormalErrorRow kNormalErrorRows[] = {
    {{"003.001", "003.002", "007.002", "008.003", "010.002", "011.002"}, {R::Exit, "ServerError"}},
    {{"408", "1005.010", "1005.014", "1006.010", "1006.014", "1008.004", "1008.005", "5511.001", "5512.001", "5513.001",
      "5514.001", "5514.002", "5515.001", "5515.002", "5515.003"},
     {R::Toast, "fishgame0001"}},
    {{"200.003"}, {R::Toast, "fishgame0002"}},
    {{"1008.003"}, {R::Toast, "fishgame0004"}},
    {{"5510.001"}, {R::Toast, "fishgame0006"}},
    {{"004.001", "004.002", "004.005", "005.001", "005.002", "006.001", "006.002", "006.003", "008.001", "008.002"},
     {R::Toast, "BET0010"}},
    {{"004.003"}, {R::Toast, "BET0006"}},
    {{"004.004"}, {R::Toast, "BET0036"}},
    {{"5507.001", "5508.001"}, {R::PlainToast, "fishgame0003"}},
    {{"1004.001", "1004.002", "1004.003", "1014.001", "5501.002", "5503.001", "5504.001", "5507.002", "5507.003",
      "5508.002", "5511.002", "5513.002"},
     {R::ExitWithCode, "fishgame0002"}},
};

}  // namespace

// The first row holding the code wins, so a code belongs in one row only. Unused slots are
// skipped, and an unlisted code gives Reaction::None.
NormalErrorManager::CodeReaction NormalErrorManager::ReactionOf(const std::string& code) {
    for (const NormalErrorRow& row : kNormalErrorRows)
        for (std::string_view c : row.codes)
            if (!c.empty() && c == code) return row.reaction;
    return {};
}

std::string NormalErrorManager::Text(const char* key) {
    std::string text = SystemProxy::IsExist() ? SystemProxy::Instance()->GetMultiLanguageData(key) : std::string();
    // The text table answers a key without text with the key itself: that is no text to show.
    return text == key ? std::string() : text;
}

void NormalErrorManager::Toast(const std::string& text) {
    if (!text.empty() && WindowManager::IsExist()) WindowManager::Instance()->Prompt(text);
}

void NormalErrorManager::ReceiveNormalSocketError(const platform::Json& backDic) {
    if (!backDic.is_object()) return;
    auto it = backDic.find("code");
    if (it == backDic.end() || it->is_null()) return;
    std::string code = JsonValueCheck::GetString(backDic, "code");
    CodeReaction r = ReactionOf(code);
    switch (r.reaction) {
        case Reaction::Toast: {
            // Without a text there is no toast at all, rather than a bare code.
            std::string text = Text(r.textKey);
            if (!text.empty()) Toast(_FishModuleErrorFormat ? platform::Format("CODE:{0}, {1}", code, text) : text);
            break;
        }
        case Reaction::PlainToast:
            Toast(Text(r.textKey));
            break;
        case Reaction::Exit:
            GotoSceneExitRoom();
            break;
        case Reaction::ExitWithCode: {
            // The code is put in front whatever _FishModuleErrorFormat says, and the same text
            // serves the toast and the error scene.
            std::string text = platform::Format("CODE:{0}, {1}", code, Text(r.textKey));
            Toast(text);
            GotoSceneExitRoom(text);
            break;
        }
        case Reaction::None:
            break;
    }
    // Only the first row with this key is called; a second row for the same code would never hear
    // it.
    for (FishErrorEvent& row : _ReceiveErrorEvent)
        if (row.key == code) {
            row._OnReceiveErrorFinishDicEvent.Invoke(backDic);
            break;
        }
}

void NormalErrorManager::GotoSceneExitRoom(const std::string& msg) {
    if (_RpcRequester) _RpcRequester->ShowErrorAndGoToExitRoom(msg);
}

// Passes the key "ServerError" instead of a finished text; the tests expect that key's text in the
// error scene.
void NormalErrorManager::GotoSceneExitRoom() {
    if (_RpcRequester) _RpcRequester->ShowErrorAndGoToExitRoom(std::string("ServerError"), true);
}
