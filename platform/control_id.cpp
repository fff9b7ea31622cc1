/*
 * Stores a numeric id on a QObject as a property and finds objects by it. FindControl searches all
 * descendants, not just direct children, and returns the first match or null.
 */
#include "platform/control_id.h"

#include <QObject>
#include <QVariant>

namespace platform {
namespace {
constexpr const char* IdProperty = "controlId";
}

void SetControlId(QObject* control, int id) {
    control->setProperty(IdProperty, id);
}

int ControlId(const QObject* control) {
    // An object without an id reads as 0, so 0 cannot tell a control apart.
    return control->property(IdProperty).toInt();
}

QObject* FindControl(const QObject* parent, int id) {
    for (QObject* child : parent->findChildren<QObject*>()) {
        if (ControlId(child) == id) {
            return child;
        }
    }
    return nullptr;
}

} // namespace platform
