/*
 * Drives the account panels' phone number rows, country display and password request, handing
 * results on through events. The password control returns old rows to the pool, sets its defaults
 * and then builds number or country rows from the phone table. A number row reports its country
 * and number when clicked, and typed country numbers are matched against the same table.
 */
#include "boot/LoginAccount.h"

#include <vector>

#include "boot/AccountPanelSupport.h"
#include "boot/CellPhoneParameter.h"
#include "foundation/assets/CountrySpriteParameter.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

void LoginAccount::Initialize() {
    _OnUIShowEvent.Invoke(true);
    PlayerProxy* player = account_panels::Player();
    // The name is passed on for accounts registered as "AA" alone; with no player or another type,
    // the panel is still shown but the account event stays silent.
    if (player && player->RegType() == "AA") _OnAccountEvent.Invoke(player->AccountName());
}

// ---- CellPhoneNumberItem ----

void CellPhoneNumberItem::SetItemDataText(const std::string& countyName, const std::string& number) {
    _Country = countyName;
    _Number = number;
    _OnText.Invoke(platform::Format("{0} {1}", countyName, number));
}

void CellPhoneNumberItem::CheckButtonIsClick(bool isSelect) {
    if (ItemLight) ItemLight->SetActive(isSelect);
    if (ItemDark) ItemDark->SetActive(!isSelect);
}

void CellPhoneNumberItem::DoClick() {
    _OnNumber.Invoke(_Number);
    _OnCountry.Invoke(_Country);
    _OnCombineText.Invoke(platform::Format("{0} {1}", _Country, _Number));
}

void CellPhoneNumberItem::ResetLayout(platform::RectTransform* rect) {
    if (rect) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// ---- CountryDataControl ----

void CountryDataControl::GetCountry(const std::string& code) {
    const std::string key = _parameter ? _parameter->GetCountryMultilanguageKey(code) : std::string();
    // The event is raised even when no key is found, with an empty text, so a listener does not
    // keep showing the previous country.
    _OnCountrySet.Invoke(key.empty() ? std::string() : account_panels::Text(key));
}

void CountryDataControl::GetCountrySprite(const std::string& code) {
    _OnSpriteEvent.Invoke(_countrySpriteParameter ? _countrySpriteParameter->GetSpite(code) : nullptr);
}

// ---- ForgetAccountPasswordControl ----

platform::SceneObject* ForgetAccountPasswordControl::TakeRow(const std::string& name) {
    // Returns null without a root or a pool, so callers have to check the row before using it.
    if (!_Root || !GameObjectPool::IsExist()) return nullptr;
    platform::SceneObject* row =
        GameObjectPool::Instance()->GetGameObject(name, _Root->transform(), _Root->transform());
    if (row) row->SetActive(true);
    return row;
}

void ForgetAccountPasswordControl::Init() {
    if (_Root && GameObjectPool::IsExist()) {
        std::vector<platform::SceneObject*> rows;
        platform::Transform* root = _Root->transform();
        // Rows are gathered first and handed back afterwards, because returning one to the pool
        // may change the child list being walked. Children without a CellPhoneNumberItem stay in
        // place.
        for (int i = 0; i < root->childCount(); ++i) {
            platform::SceneObject* child = root->GetChild(i)->sceneObject();
            if (child->GetComponent<CellPhoneNumberItem>()) rows.push_back(child);
        }
        for (platform::SceneObject* row : rows) GameObjectPool::Instance()->DesGameObject(row, 0.0f);
    }
    ForgetType(kDefaultType);
    CountryNumber(kDefaultCountryNumber);
    if (_createItemType == CreateItemType::Country) {
        CreateCountryItem();
    } else {
        CreateNumberItem();
    }
}

void ForgetAccountPasswordControl::CreateNumberItem() {
    if (!_CellPhoneParameter) return;
    const std::string current = _CurrentNumberText ? _CurrentNumberText->text() : std::string();
    for (const CellPhoneParameter::KeyPair& entry : _CellPhoneParameter->CellPhoneNumberTable()) {
        platform::SceneObject* row = TakeRow(SampleNumberItem);
        CellPhoneNumberItem* item = row ? row->GetComponent<CellPhoneNumberItem>() : nullptr;
        if (!item) continue;
        item->SetItemDataText(account_panels::Text(entry.MultilanguageKey), entry.Number);
        // The highlight compares the shown number text with the entry's number exactly, so a
        // difference in format leaves the row dark.
        item->CheckButtonIsClick(current == entry.Number);
    }
}

void ForgetAccountPasswordControl::CreateCountryItem() {
    if (!_CellPhoneParameter) return;
    for (const CellPhoneParameter::KeyPair& entry : _CellPhoneParameter->CellPhoneNumberTable()) {
        (void)account_panels::Text(entry.MultilanguageKey);
        TakeRow(SampleCountryItem);
    }
}

void ForgetAccountPasswordControl::SendForgetAccountPassword() {
    // An empty cell number ends in an alert and nothing is sent. An empty type, by contrast, is
    // replaced by the default one.
    if (CellNumber().empty()) {
        account_panels::Alert(account_panels::Text("a050"));
        return;
    }
    const std::string type = ForgetType().empty() ? std::string(kDefaultType) : ForgetType();
    _OnSend.Invoke(type, CountryNumber() + account_panels::DropLeadingZero(CellNumber()));
}

void ForgetAccountPasswordControl::CheckOtherInput(const std::string& input) {
    if (!_CellPhoneParameter) return;
    const auto& table = _CellPhoneParameter->CellPhoneNumberTable();
    // Exact numbers are searched through the whole table before the fallback is considered; in a
    // single pass, an "other" row placed early would hide a match further down.
    for (const CellPhoneParameter::KeyPair& entry : table) {
        if (entry.Number == input) {
            _OnCountryName.Invoke(account_panels::Text(entry.MultilanguageKey));
            _OnNumberSet.Invoke(entry.Number);
            return;
        }
    }
    for (const CellPhoneParameter::KeyPair& entry : table) {
        // The fallback row supplies the country name, but the typed number is passed on instead of
        // the row's own. If the table has no such row, neither event is raised.
        if (entry.CountryCode == kOtherCountryCode) {
            _OnCountryName.Invoke(account_panels::Text(entry.MultilanguageKey));
            _OnNumberSet.Invoke(input);
            return;
        }
    }
}
