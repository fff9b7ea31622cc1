/* The code a start never runs (the planner's meals, printing, CSV import and
   export, the dialogs) is kept together after the code it does run, so that
   the kernel's read-around on the first touch of a page maps start-up code,
   not whole stretches of printing code: grws starts with fewer pages
   resident and fewer page faults. A file listed here by mistake costs a page
   or two at start, nothing else. Object files are named as CMake names them
   (source.cpp.o) inside their static library.

   Run at start, so not listed: the planner's and the menu printing's set-up
   (attach_planner, menu_printing, printer_system, and the planner's moc
   code, which Qt asks for the meta-objects). The planner's windows and
   commands come first, as their constructors run at start too. */
SECTIONS
{
  .text.later :
  {
    *libgw_planner.a:meal_planner.cpp.o(.text .text.*)
    *libgw_planner.a:menu_commands.cpp.o(.text .text.*)
    EXCLUDE_FILE(*libgw_planner.a:attach_planner.cpp.o *libgw_planner.a:menu_printing.cpp.o
                 *libgw_planner.a:mocs_compilation.cpp.o)
      *libgw_planner.a:*(.text .text.*)
    *libgw_planner_core.a:*(.text .text.*)
    EXCLUDE_FILE(*libgw_printing.a:printer_system.cpp.o) *libgw_printing.a:*(.text .text.*)
    *libgw_platform_print.a:*(.text .text.*)
    *libgw_exchange.a:*(.text .text.*)
    *libcsv.a:*(.text .text.*)

    /* The dialogs and what only an edit, an import or a save runs. */
    *libgw_mainwin.a:import_summary_dialog.cpp.o(.text .text.*)
    *libgw_mainwin.a:item_dialog.cpp.o(.text .text.*)
    *libgw_mainwin_core.a:food_import_step.cpp.o(.text .text.*)
    *libgw_mainwin_core.a:food_speech.cpp.o(.text .text.*)
    *libgw_mainwin_core.a:import_summary_text.cpp.o(.text .text.*)
    *libgw_mainwin_core.a:item_edit.cpp.o(.text .text.*)
    *libgw_platform.a:cell_height_font.cpp.o(.text .text.*)
    *libgw_platform.a:dialog_builder.cpp.o(.text .text.*)
    *libgw_platform.a:file_dialog.cpp.o(.text .text.*)
    *libgw_platform.a:fit_width_validator.cpp.o(.text .text.*)
    *libgw_platform.a:help_viewer.cpp.o(.text .text.*)
    *libgw_platform.a:message_box.cpp.o(.text .text.*)
    *libgw_platform.a:question_box.cpp.o(.text .text.*)
    *libgw_platform.a:single_byte_validator.cpp.o(.text .text.*)
    *libgw_nutrition.a:food_item.cpp.o(.text .text.*)
    *libgw_nutrition.a:menu_file.cpp.o(.text .text.*)
    *libgw_nutrition.a:power_of_ten.cpp.o(.text .text.*)
    *libgw_nutrition.a:text_reading.cpp.o(.text .text.*)

    /* The cold parts the compiler splits off every function: what runs when
       something fails. */
    *(.text.unlikely .text.*_unlikely .text.unlikely.*)
  }
}
INSERT AFTER .text;
