#include "foundation/assets/UIColorContorl.h"

namespace {

template <class G, class F>
void UIColorChangeChannel(G* graphic, F change) {
    if (!graphic) return;
    platform::Color c = graphic->color();
    change(c);
    graphic->setColor(c);
}

}  // namespace

void UIColorContorl::Start() {
    found_ = false;
    Text();
}

platform::Text* UIColorContorl::Text() {
    if (!found_) {
        text = GetComponent<platform::Text>();
        image = GetComponent<platform::Image>();
        found_ = true;
    }
    return text.get();
}

platform::Image* UIColorContorl::Image() {
    Text();
    return image.get();
}

void UIColorContorl::ChangeTextColor(platform::Color color) {
    if (auto* t = Text()) t->setColor(color);
}
void UIColorContorl::ChangeTextColorRedModel(float r) {
    UIColorChangeChannel(Text(), [r](platform::Color& c) { c.r = r; });
}
void UIColorContorl::ChangeTextColorGreenModel(float g) {
    UIColorChangeChannel(Text(), [g](platform::Color& c) { c.g = g; });
}
void UIColorContorl::ChangeTextColorBlueModel(float b) {
    UIColorChangeChannel(Text(), [b](platform::Color& c) { c.b = b; });
}
void UIColorContorl::ChangeTextColorAlphaModel(float a) {
    UIColorChangeChannel(Text(), [a](platform::Color& c) { c.a = a; });
}

void UIColorContorl::ChangeImageColor(platform::Color color) {
    if (auto* i = Image()) i->setColor(color);
}
void UIColorContorl::ChangeImageColorRedModel(float r) {
    UIColorChangeChannel(Image(), [r](platform::Color& c) { c.r = r; });
}
void UIColorContorl::ChangeImageColorGreenModel(float g) {
    UIColorChangeChannel(Image(), [g](platform::Color& c) { c.g = g; });
}
void UIColorContorl::ChangeImageColorBlueModel(float b) {
    UIColorChangeChannel(Image(), [b](platform::Color& c) { c.b = b; });
}
void UIColorContorl::ChangeImageColorAlphaModel(float a) {
    UIColorChangeChannel(Image(), [a](platform::Color& c) { c.a = a; });
}
