/*
 * Append goes through the setter, so each call raises exactly once.
 */
#include "foundation/assets/TextAppender.h"

void TextAppender::Text(std::string value) {
    _Text = std::move(value);
    _OnAppend.Invoke(_Text);
}

void TextAppender::Append(const std::string& text) {
    Text(_Text + text + "\n");
}
