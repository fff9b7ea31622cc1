/*
 * Stores each control's id on the object itself as a dynamic Qt property, so lookups walk the
 * object tree and no separate table needs updating.
 */
#include "platform/window/control_id.h"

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
    return control->property(IdProperty).toInt();
}

QObject* FindControl(const QObject* parent, int id) {
    const std::vector<QObject*> found = FindControls(parent, id);
    return found.empty() ? nullptr : found.front();
}

std::vector<QObject*> FindControls(const QObject* parent, int id) {
    std::vector<QObject*> found;
    for (QObject* child : parent->findChildren<QObject*>()) {
        // An unset id reads as 0, so a search for 0 also matches descendants that were never given
        // one.
        if (ControlId(child) == id) {
            found.push_back(child);
        }
    }
    return found;
}

} // namespace platform
