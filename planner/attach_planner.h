#pragma once

#include "planner/week_glance.h"

namespace mainwin {
class MainWindowFace;
}

namespace planner {

/// Gives the main window its menu planner: the 28 meal commands (121..184),
/// Clear Menu (192), Load Menu (193) and Store Menu (194), Copy Meal (196)
/// and Copy Day (197), Daily Goals (198) and Week Summary (199), Print Menu (191) and Printer Setup
/// (195) on the machine's printers, Add's append to the open meal, and the close of the meal window
/// before the data file is written at shutdown. The planner lives as long as the window. The Week
/// Summary's picked nutrients are read through readFood (none is known without it).
void AttachPlanner(mainwin::MainWindowFace& window, FoodAmountsReader readFood = {});

} // namespace planner
