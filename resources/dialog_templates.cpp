#include "resources/dialog_templates.h"

#include "resources/item_dialogs.h"

namespace resources {

std::span<const DialogTemplate* const> DialogTemplates() {
    static const DialogTemplate* const all[] = {
        &AddItemDialog(),
        &EditItemDialog(),
        &DeleteItemDialog(),
    };
    return all;
}

} // namespace resources
