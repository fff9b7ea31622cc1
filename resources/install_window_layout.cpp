#include "resources/install_window_layout.h"

namespace resources {
namespace {

using enum DialogControlKind;

constexpr DialogControlStyle Field = StyleBorder | StyleTabStop | StyleGroup;

constexpr DialogControl Controls[] = {
    {IdInstallButton, PushButton, "Install", 50, 175, 75, 25,
     StyleDefaultButton | StyleTabStop | StyleGroup},
    {IdCancelButton, PushButton, "Cancel", 175, 175, 75, 25, StyleTabStop | StyleGroup},
    {103, Static, "Directory", 10, 10, 100, 15, StyleGroup},
    {104, Static, "Group Name", 10, 70, 100, 15, StyleGroup},
    {IdProgressText, Static, "0% Done", 100, 130, 100, 15, StyleGroup},
    {IdDirectoryField, Edit, "", 20, 25, 250, 25, Field},
    {IdGroupNameField, Edit, "Gramwise", 20, 85, 250, 25, Field, GroupNameLimit},
};

} // namespace

std::span<const DialogControl> InstallWindowControls() {
    return Controls;
}

} // namespace resources
