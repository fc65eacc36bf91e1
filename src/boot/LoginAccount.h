// The boot scene's panels of the own account ("glix"): LoginAccount opens the log-in form and fills in the
// account name this device last used; ForgetAccountPasswordControl is the recovery form (a dialling code
// from the phone country table, a phone number, the recovery request); CellPhoneNumberItem is one row of
// its dialling-code list; CountryDataControl turns a country code into the country's name and flag. The
// requests themselves are CheckVertivication's; these panels hand over their arguments through events.
#pragma once

#include <memory>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CellPhoneParameter;
class CountrySpriteParameter;

namespace platform {
class RectTransform;
class SceneObject;
class Text;
}  // namespace platform

class LoginAccount : public platform::Component {
  public:
    BoolEvent _OnUIShowEvent;
    StringEvent _OnAccountEvent;

    void Initialize();
};

class CellPhoneNumberItem : public platform::Component {
  public:
    // ---- fields ----
    platform::Ref<platform::Text> _text;  // the row's label
    platform::Ref<platform::SceneObject> ItemLight;
    platform::Ref<platform::SceneObject> ItemDark;
    StringEvent _OnText;
    StringEvent _OnNumber;
    StringEvent _OnCountry;
    StringEvent _OnCombineText;
    std::string _Country;  // the country name shown
    std::string _Number;   // the dialling code, such as "+886"

    const std::string& Number() const { return _Number; }

    // ---- operations ----
    void SetItemDataText(const std::string& countyName, const std::string& number);
    void CheckButtonIsClick(bool isSelect);
    void DoClick();
    static void ResetLayout(platform::RectTransform* rect);
    platform::Text* GetTextFormator() const { return _text.get(); }
};

class CountryDataControl : public platform::Component {
  public:
    std::shared_ptr<CellPhoneParameter> _parameter;
    std::shared_ptr<CountrySpriteParameter> _countrySpriteParameter;
    StringEvent _OnCountrySet;
    SpriteEvent _OnSpriteEvent;

    void GetCountry(const std::string& code);
    void GetCountrySprite(const std::string& code);
};

class ForgetAccountPasswordControl : public platform::Component {
  public:
    enum class CreateItemType { Country = 0, CountryAndNumber = 1 };
    static constexpr const char* kDefaultType = "account";
    static constexpr const char* kDefaultCountryNumber = "+886";
    static constexpr const char* kOtherCountryCode = "OTHER";

    // ---- fields ----
    CreateItemType _createItemType = CreateItemType::CountryAndNumber;
    Event<> _OnStart;
    StringStringEvent _OnSend;  // recovery type and full phone number
    std::shared_ptr<CellPhoneParameter> _CellPhoneParameter;
    platform::Ref<platform::SceneObject> _Root;        // the list's container
    platform::Ref<platform::Text> _CurrentNumberText;  // the chosen dialling code
    std::string SampleNumberItem = "SampleItem_Btn_border";
    std::string SampleCountryItem = "SampleItem_Btn_border";
    StringEvent _OnCountryName;
    StringEvent _OnNumberSet;
    std::string _ForgetType;
    std::string _CountryNumber = kDefaultCountryNumber;
    std::string _CellNumber;

    const std::string& ForgetType() const { return _ForgetType; }
    void ForgetType(const std::string& value) { _ForgetType = value; }
    const std::string& CountryNumber() const { return _CountryNumber; }
    void CountryNumber(const std::string& value) { _CountryNumber = value; }
    const std::string& CellNumber() const { return _CellNumber; }
    void CellNumber(const std::string& value) { _CellNumber = value; }

    // ---- operations called by the scene ----
    void OpenPanel() { _OnStart.Invoke(); }
    void Init();
    void CreateNumberItem();
    void CreateCountryItem();
    void SendForgetAccountPassword();
    void CheckOtherInput(const std::string& input);

  private:
    platform::SceneObject* TakeRow(const std::string& name);
};
