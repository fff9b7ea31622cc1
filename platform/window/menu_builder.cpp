#include "platform/window/menu_builder.h"

#include "platform/window/control_id.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace platform {
namespace {

// A screen reader names a menu that drops down by this name before its first
// item; Qt gives a popup menu none of its own. The title's text without its
// mnemonic mark, as Qt reads the title on the menu bar.
QMenu* NamedForReaders(QMenu* menu) {
    menu->setAccessibleName(menu->menuAction()->iconText());
    return menu;
}

void AddEntries(QMenu* menu, std::span<const resources::MenuNode> entries,
                const std::function<void(int)>& onCommand) {
    for (const resources::MenuNode& entry : entries) {
        if (entry.IsSeparator()) {
            menu->addSeparator();
        } else if (entry.IsPopup()) {
            AddEntries(NamedForReaders(menu->addMenu(QString::fromLatin1(entry.Text))),
                       entry.Children, onCommand);
        } else {
            QAction* action = menu->addAction(QString::fromLatin1(entry.Text));
            SetControlId(action, entry.Command);
            const int command = entry.Command;
            QObject::connect(action, &QAction::triggered, action,
                             [onCommand, command] { onCommand(command); });
        }
    }
}

QKeySequence KeyOf(int virtualKey) {
    // Function keys F1..F12 are the only accelerators the program carries.
    if (virtualKey >= resources::VirtualKeyF1 && virtualKey < resources::VirtualKeyF1 + 12) {
        return QKeySequence(Qt::Key_F1 + (virtualKey - resources::VirtualKeyF1));
    }
    return {};
}

} // namespace

void BuildMenuBar(QMenuBar* bar, std::span<const resources::MenuNode> menu,
                  const std::function<void(int)>& onCommand) {
    for (const resources::MenuNode& popup : menu) {
        AddEntries(NamedForReaders(bar->addMenu(QString::fromLatin1(popup.Text))), popup.Children,
                   onCommand);
    }
}

void AttachAccelerators(QWidget* window, std::span<const resources::Accelerator> table,
                        const std::function<void(int)>& onCommand) {
    for (const resources::Accelerator& accelerator : table) {
        auto* shortcut = new QShortcut(KeyOf(accelerator.VirtualKey), window);
        shortcut->setContext(Qt::ApplicationShortcut);
        const int command = accelerator.Command;
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [onCommand, command] { onCommand(command); });
    }
}

} // namespace platform
