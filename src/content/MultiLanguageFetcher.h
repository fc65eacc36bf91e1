// The components that put translated texts and per-language pictures into screens. MultiLanguageFetcher
// waits for the text table, looks its key up and hands the text on (a missing key raises nothing, so the
// element keeps what it showed); it also resolves texts with quoted variables ('$ROOM_TYPE', '$GAME_TYPE',
// 'key'), whose parts are looked up themselves. MultiLanguageControl picks one of two keys by a flag,
// MultiLanguageObjControl puts the sprites of a per-language sprite table into images, and
// MultiLanguageBundleLoad raises a load when its scene starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/MultiLanguageParameters.h"
#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Image;
}

class MultiLanguageFetcher : public platform::Component {
  public:
    // ---- fields ----
    std::string _Key;
    bool _isAnalyticText = false;
    bool IsAlreadyFetch = false;
    std::vector<std::shared_ptr<MultiLanguageTextParameter>> _MultiLanguageTextParameter;
    StringEvent _OnFetch;

    // ---- fetching ----
    std::string NewFetch(const std::string& key, const std::vector<std::string>& args);
    std::string Fetch(const std::string& key) { return NewFetch(key, {}); }
    void FetchOnly(const std::string& key) { Fetch(key); }
    void InvokeFetch(const std::string& key);
    void InvokeFetchAfterCheck(const std::string& key);
    void CheckIsAlreadyFetch();
    void ReFetch();
    void SetKey(const std::string& newKey) { _Key = newKey; }
    void DynamicFetch(int32_t key) { Fetch(std::to_string(key)); }
    void DynamicFetch(const std::string& newKey) { Fetch(newKey); }
    void SetDynamicValue() { DynamicFetch("1"); }
    std::string FetchGameName(const std::string& gameId) { return NewFetch("game.name", {gameId}); }
    std::string FetchRoomName(int32_t roomID) { return NewFetch("room.name", {std::to_string(roomID)}); }
    std::string FetchRoomName(const std::string& roomID) { return NewFetch("room.name", {roomID}); }

    // ---- texts with quoted variables ----
    void FetchWithText(const std::string& text);
    // The text with its line breaks restored and its quoted variables resolved.
    std::string AnalyticTextString(const std::string& text) const;

    // ---- debug buttons ----
    void TestSetMultiLanguage() { NewFetch("someoneInvite", {"Tester", "1", "1001"}); }
    void TestSetMultiLanguageGame() { FetchGameName("1001"); }
    void TestSetMultiLanguageRoom() { FetchRoomName("2"); }

  protected:
    void Start() override;

  private:
    platform::Routine WaitForTable();
    std::string GetStringValue(const std::string& variable) const;
};

class MultiLanguageControl : public platform::Component {
  public:
    std::string _PositiveKey;
    std::string _NegtiveKey;
    StringEvent _OnFetch;

    void InvokeString(bool result) { _OnFetch.Invoke(result ? _PositiveKey : _NegtiveKey); }
};

struct MultiLanguageObjTarget {
    std::string _AssetName;
    platform::Ref<platform::Image> _image;
};

class MultiLanguageObjControl : public platform::Component {
  public:
    std::shared_ptr<SpriteParameter> _spriteParameter;
    std::vector<MultiLanguageObjTarget> _Target;
    Event<> _OnNext;

    void Fetch();
    void SetSpriteParameter(std::shared_ptr<SpriteParameter> data) { _spriteParameter = std::move(data); }

  protected:
    void Start() override { Fetch(); }
};

class MultiLanguageBundleLoad : public platform::Component {
  public:
    Event<> OnStartLoad;

  protected:
    void Start() override { OnStartLoad.Invoke(); }
};
