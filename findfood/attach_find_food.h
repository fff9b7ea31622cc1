#pragma once

#include "findfood/find_food_window.h"

namespace mainwin {
class MainWindowFace;
}

namespace findfood {

/// Gives the main window Find Food: the Food List menu's command (117) and
/// Ctrl+F in the main window open one Find Food window, made on first use
/// (the reference file is opened then, never at start) and kept, hidden when
/// closed, as long as the main window lives. The reference file is
/// reference.db among the program's own files. Log to Diary hands the
/// chosen portion's entry to log (the button is not shown without one).
void AttachFindFood(mainwin::MainWindowFace& window, LogToDiary log = {});

} // namespace findfood
