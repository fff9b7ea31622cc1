#pragma once

namespace mainwin {
class MainWindowFace;
}

namespace exchangewin {

/// Routes "&Import Foods..." (114) and "E&xport Foods..." (115) of the Food
/// List menu.
///
/// Import asks for an existing file, reads it, shows the summary of what it
/// would do and, on Import, adds the foods in one step and writes the data
/// file once; the food list then shows the new table as after Add Item.
/// Export asks for a name (".csv" added to one without an extension, a
/// question before a file is replaced) and writes every food with the safe
/// save. Failures are told in a message box that names the file. The keyboard
/// focus goes back to the food list after both.
void AttachFoodExchangeCommands(mainwin::MainWindowFace& window);

} // namespace exchangewin
