/*
 * Turns medal, title, plate and whereabouts records into events for the scene's widgets. A list
 * view tells whether it has data, takes a row per record from the builder, fills the row's item
 * and then switches the row on. Initialize() adds to the rows already there, so a refill needs
 * Despawn() first. Removed rows can stay among the children until they are really destroyed, which
 * is why counting and removing both look at destroyRequested().
 */
#include "social/profile/ProfileViews.h"

#include "foundation/assets/SpriteParameter.h"
#include "platform/core/SceneObject.h"

namespace {

std::shared_ptr<platform::Sprite> ProfileViewSprite(const std::shared_ptr<const SpriteParameter>& table,
                                                    const std::string& key) {
    // A key without a sprite takes the "Default" entry; without a table the result is null, and
    // the callers raise their event with that.
    if (!table) return nullptr;
    if (auto sprite = table->GetSpriteFromSpriteList(key)) return sprite;
    return table->GetSpriteFromSpriteList("Default");
}

void ProfileViewRemove(platform::SceneObject* row) {
    if (!row) return;
    // Hidden at once, because a destroyed row can stay under its parent for a while and would
    // still be seen.
    row->SetActive(false);
    platform::Object::Destroy(row);
}

}  // namespace

// ---- rows ----

platform::SceneObject* ProfileRowContent::TakeRow() {
    if (!_rowBuilder) return nullptr;
    // The new row's index is the number of live rows before it: with two rows standing and a third
    // on its way out, the builder gets 2.
    return _rowBuilder(*sceneObject(), RowCount());
}

namespace profile_rows {

int32_t Count(const platform::SceneObject& root) {
    int32_t count = 0;
    for (int i = 0; i < root.childCount(); ++i)
        if (!root.child(i)->destroyRequested()) ++count;
    return count;
}

void Remove(platform::SceneObject& root) {
    for (int i = root.childCount() - 1; i >= 0; --i) {
        platform::SceneObject* row = root.child(i);
        // A row already marked would otherwise have "(gone)" added to its name again.
        if (row->destroyRequested()) continue;
        row->setName(row->name() + "(gone)");
        ProfileViewRemove(row);
    }
}

}  // namespace profile_rows

// ---- medals ----

void MedalItem::Initialize(const MedalItemData& data) {
    if (data.gameId.empty()) {
        _state = eMedalItemState::eOther;
        _OnMedalIconEvent.Invoke(ProfileViewSprite(_medalSpriteParameter, data.iconId));
    } else {
        _state = eMedalItemState::eGame;
        _OnGameIdEvent.Invoke(data.gameId);
        _OnRoomEvent.Invoke(ProfileViewSprite(_medalRoomSpriteParameter, std::to_string(data.room)));
    }
    for (auto& entry : _OnStateEvents) {
        if (entry.Status == _state) {
            entry.OnEvent.Invoke();
            break;
        }
    }
}

void MedalItem::Despawn() {
    ProfileViewRemove(sceneObject());
}

void MedalContent::Initialize(const std::vector<MedalItemData>& datas) {
    // An empty list still ends with _OnInitialized, unlike in TitleContent.
    _OnNoDataEvent.Invoke(datas.empty());
    for (const MedalItemData& medal : datas) {
        platform::SceneObject* row = TakeRow();
        if (!row) continue;
        if (auto* item = row->GetComponent<MedalItem>()) item->Initialize(medal);
        row->SetActive(true);
    }
    _OnInitialized.Invoke();
}

// ---- titles ----

void TitleItem::Initialize(const TitleItemData& data) {
    // Room 2 and rank 1 look up group "2", key "1". There is no "Default" here: without a table
    // the event carries null.
    _OnIconEvent.Invoke(_gameRankSpriteParameter
                            ? _gameRankSpriteParameter->GetSprite(std::to_string(data.room), std::to_string(data.rank))
                            : nullptr);
    if (data.type == "gameWin") {
        _OnGameIconEvent.Invoke(data.gameId);
    } else {
        _OnSpecTitleIconEvent.Invoke(
            _specTitleIconParameter ? _specTitleIconParameter->GetSpriteFromSpriteList(data.type) : nullptr);
    }
}

void TitleItem::Despawn() {
    ProfileViewRemove(sceneObject());
}

void TitleContent::Initialize(const std::vector<TitleItemData>& datas) {
    if (datas.empty()) {
        _OnHaveDataEvent.Invoke(false);
        return;
    }
    if (!_rowBuilder) return;
    _OnHaveDataEvent.Invoke(true);
    for (const TitleItemData& title : datas) {
        platform::SceneObject* row = TakeRow();
        if (!row) continue;  // a template the scene cannot give is skipped
        if (auto* item = row->GetComponent<TitleItem>()) item->Initialize(title);
        row->SetActive(true);
    }
    _OnInitialized.Invoke();
}

// ---- plates ----

void PlateImageState::Initialize(const PlateImageInfo& info) {
    const bool locked = info.state == 0;
    _OnLockEvent.Invoke(locked);
    // A locked plate raises no picture event, so the widgets keep what they showed before.
    if (locked) return;
    if (info.url.empty()) {
        _OnSetImageEvent.Invoke("");
        _OnImageTicEvent.Invoke(true);
    } else {
        _OnImageTicEvent.Invoke(false);
        _OnSetImageEvent.Invoke(info.url);
    }
}

// ---- whereabouts ----

ProfileStatusEvent* ProfileStatus::Current() {
    for (auto& entry : _OnStateEvents)
        if (entry.State == _state) return &entry;
    return nullptr;
}

void ProfileStatus::Initialize(const ProfileStatusData& status) {
    // While in a game, state holds the game id, so inGame is tested before the text.
    if (status.inGame) {
        _state = eProfileStatusState::eInGame;
        _OnGameIconEvent.Invoke(ProfileViewSprite(_gameIconSpriteParameter, status.state));
        _OnRoomEvent.Invoke(status.room);
        _OnNumberEvent.Invoke(std::to_string(status.number));
        _OnGameNameEvent.Invoke(status.state);
    } else if (status.state == "offline") {
        _state = eProfileStatusState::eOffline;
    } else {
        _state = eProfileStatusState::eLobby;
        // _state is set first, since Current() searches by it. "mall" goes out as it stands,
        // "lobby" as the key "placeLobby".
        if (ProfileStatusEvent* look = Current())
            look->OnPostionEvent.Invoke(status.state == "lobby" ? std::string("placeLobby") : status.state);
    }
    if (ProfileStatusEvent* look = Current()) look->OnLayout.Invoke();
}
