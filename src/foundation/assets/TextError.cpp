/*
 * Fills one fixed format and raises it.
 */
#include "foundation/assets/TextError.h"

#include "platform/text/Format.h"

// `::` names the struct, which the method's name hides here.
void TextError::ErrorInfo(const ::ErrorInfo& error) {
    _OnError.Invoke(platform::Format("Code: {0} Message: {1}", error.Code, error.Message));
}
