#include "findfood/attach_find_food.h"

#include "findfood/find_food_window.h"
#include "mainwin/main_window_face.h"
#include "reference/reference_file.h"
#include "resources/command_ids.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

#include <memory>

namespace findfood {

void AttachFindFood(mainwin::MainWindowFace& window, LogToDiary log) {
    auto made = std::make_shared<QPointer<FindFoodWindow>>();
    const auto open = [&window, made, log = std::move(log)] {
        if (made->isNull()) {
            *made = new FindFoodWindow(
                window, window.Table().ProgramFiles() / reference::ReferenceFileName, log);
        }
        (*made)->Open();
    };
    window.SetCommand(resources::CmFindFood, open);
    // A key of the main window alone, not of the whole program: the
    // accelerator table keeps only F1.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &window.Widget());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window.Widget(), open);
}

} // namespace findfood
