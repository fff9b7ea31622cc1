#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace platform {

/// Where a user's own menu folders and launchers live: the base folders of
/// the desktop's data and configuration.
struct MenuFolders {
    QString DataHome;   ///< holds applications/, desktop-directories/, icons/
    QString ConfigHome; ///< holds menus/applications-merged/

    /// XDG_DATA_HOME and XDG_CONFIG_HOME when set to absolute paths, else
    /// $HOME/.local/share and $HOME/.config.
    static MenuFolders FromEnvironment();
};

/// A program that a desktop knows by an application id (reverse-DNS): its
/// launcher and icon are named after the id rather than after their group and
/// item, so the user has one launcher for it, which a later install into any
/// group replaces and which stands in for a system-wide launcher of that name.
struct ApplicationLauncher {
    QString ProgramName;   ///< the program file's name, as "grws"
    QString ApplicationId; ///< the id; the launcher is <id>.desktop
};

/// The user's application menu the freedesktop way. A group is a folder of
/// the Applications menu: a directory entry naming it and a menu file that
/// merges it in. An item is a launcher in that folder. Files are named from
/// safe ids, so whatever a name holds, every file stays in its menu folder;
/// each file is written whole or not at all.
class DesktopMenu {
public:
    /// A menu in folders whose launchers show icon. windowClass is the class
    /// (X11 WM_CLASS) the programs it starts give their windows, so that a
    /// dock shows a running one under its launcher; empty for none.
    /// applications name the launchers of the programs known by an id.
    DesktopMenu(MenuFolders folders, QImage icon, QString windowClass = {},
                std::vector<ApplicationLauncher> applications = {});

    /// True when every menu folder could be written: each exists and can be
    /// written, or the nearest folder above it that exists can. Makes
    /// nothing; the folders are made when a group or an item is written.
    bool CanWrite() const;

    /// Makes the folder for group, shown as the group's text, or renews it.
    /// False when a file cannot be written.
    bool CreateGroup(const QString& group);

    /// Puts a launcher named name into group's folder that starts the
    /// program at programPath (a relative path taken from the current
    /// folder) in the program's own folder, with the menu's icon saved as a
    /// PNG beside the user's other icons. False when a file cannot be
    /// written or a text cannot be carried in a launcher.
    bool AddItem(const QString& group, const QString& programPath, const QString& name);

    /// The files that CreateGroup and AddItem write, for a group and item
    /// (and the program it starts, which names the launcher and icon of a
    /// program known by an application id).
    QString DirectoryEntryPath(const QString& group) const;
    QString MenuFilePath(const QString& group) const;
    QString LauncherPath(const QString& group, const QString& name,
                         const QString& programPath = {}) const;
    QString IconPath(const QString& group, const QString& name,
                     const QString& programPath = {}) const;

private:
    /// The base name of the launcher and icon for an item.
    QString ItemFileId(const QString& group, const QString& name, const QString& programPath) const;

    MenuFolders folders_;
    QImage icon_;
    QString windowClass_;
    std::vector<ApplicationLauncher> applications_;
};

} // namespace platform
