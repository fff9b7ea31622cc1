#pragma once

#include <QObject>

#include <vector>

namespace platform {

/// Gives a widget its control id, the number by which its window and the
/// tests know it.
void SetControlId(QObject* control, int id);

/// The control id of a widget, or 0 when it has none.
int ControlId(const QObject* control);

/// The first child of parent (at any depth) with the control id, or null.
QObject* FindControl(const QObject* parent, int id);

/// Every child of parent (at any depth) with the control id, in the order
/// they were made: for the windows whose labels share an id.
std::vector<QObject*> FindControls(const QObject* parent, int id);

template <typename T> T* FindControlAs(const QObject* parent, int id) {
    return qobject_cast<T*>(FindControl(parent, id));
}

} // namespace platform
