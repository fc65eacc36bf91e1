#include "foundation/assets/UIColorContorller.h"

#include "foundation/assets/UIColorContorl.h"
#include "platform/core/SceneObject.h"

void UIColorContorller::Play(bool check) {
    for (UIColorContorl* control : platform::Object::FindObjectsOfType<UIColorContorl>(true)) {
        control->ChangeImageColorAlphaModel(check ? 0.0f : _imageAlpha);
        control->ChangeTextColorAlphaModel(check ? 0.0f : _textAlpha);
    }
}
