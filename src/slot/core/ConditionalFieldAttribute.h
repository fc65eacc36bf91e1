// ConditionalFieldAttribute: a note for the scene-editing tools that a field shows only when another
// field (ConditionalSourceField) is set. It has no effect when the client runs.
#pragma once

#include <string>

class ConditionalFieldAttribute {
  public:
    std::string ConditionalSourceField;  // the name of the controlling field
    bool HideInInspector = false;

    explicit ConditionalFieldAttribute(std::string conditionalSourceField)
        : ConditionalSourceField(std::move(conditionalSourceField)) {}
    ConditionalFieldAttribute(std::string conditionalSourceField, bool hideInInspector)
        : ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hideInInspector) {}
};
