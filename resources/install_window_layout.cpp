/*
 * Keeps the installer window's controls in one constant table and returns a view of it that stays
 * valid throughout the run.
 */
#include "resources/install_window_layout.h"

namespace resources {
namespace {

using enum WindowControlKind;

// ValueField::None is spelled out in the last row so that GroupNameLimit can follow it.
constexpr WindowControl Controls[] = {
    {IdInstallButton, DefaultPushButton, "Install", 50, 175, 75, 25},
    {IdCancelButton, PushButton, "Cancel", 175, 175, 75, 25},
    {103, Label, "Directory", 10, 10, 100, 15},
    {104, Label, "Group Name", 10, 70, 100, 15},
    {IdProgressText, Label, "0% Done", 100, 130, 100, 15},
    {IdDirectoryField, Edit, "", 20, 25, 250, 25},
    {IdGroupNameField, Edit, "Gramwise", 20, 85, 250, 25, ValueField::None, GroupNameLimit},
};

} // namespace

std::span<const WindowControl> InstallWindowControls() {
    return Controls;
}

} // namespace resources
