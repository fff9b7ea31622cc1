/*
 * Turns program groups and items into freedesktop menu files under the user's data and
 * configuration folders. A group becomes a directory entry plus a menu file, an item becomes a PNG
 * icon plus a launcher, and the two are tied together by a category that the menu file includes
 * and the launcher lists. The public path methods and the writers build names through the same id
 * helpers, so a path asked for matches the file written, and writing the same names again replaces
 * the earlier files. Output goes through one whole-file writer that makes missing folders on the
 * way.
 */
#include "platform/desktop/desktop_menu.h"

#include "nutrition/safe_writer.h"
#include "platform/desktop/desktop_entry_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Every file this menu writes starts with this, so they are easy to tell
// from the user's other launchers; ids never hold a '.', so the dots keep
// a group's and an item's ids apart.
const QString FilePrefix = QStringLiteral("progman.");

QString GroupId(const QString& group) {
    return FilePrefix + SafeFileId(group);
}

QString ItemId(const QString& group, const QString& name) {
    return GroupId(group) + u'.' + SafeFileId(name);
}

// The menu file of CreateGroup and the launcher of AddItem must both take the category from here:
// the desktop puts a launcher in the group's folder because the two strings are equal.
QString GroupCategory(const QString& group) {
    return QStringLiteral("X-Progman-") + SafeFileId(group);
}

QString ApplicationsFolder(const MenuFolders& f) {
    return f.DataHome + "/applications";
}
QString DirectoriesFolder(const MenuFolders& f) {
    return f.DataHome + "/desktop-directories";
}
QString IconsFolder(const MenuFolders& f) {
    return f.DataHome + "/icons/hicolor/32x32/apps";
}
QString MergedMenusFolder(const MenuFolders& f) {
    return f.ConfigHome + "/menus/applications-merged";
}

// An unset, empty or relative variable gives an empty string, which FromEnvironment takes as the
// sign to use its default.
QString AbsoluteEnvironmentPath(const char* name) {
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

// Writes a whole file through a temporary one, so a reader never meets half
// of it and a failure leaves the old file.
bool WriteWholeFile(const QString& path, const QByteArray& contents) {
    // mkpath also succeeds when the folder is already there, so the first write and later ones
    // take the same way.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    nutrition::SafeWriter file(QFile::encodeName(path).toStdString(), 0666);
    const std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t*>(contents.constData()),
        static_cast<std::size_t>(contents.size()));
    // Commit is reached only after a successful Write, so half-written contents never take the
    // place of the old file.
    return file.Write(bytes) && file.Commit();
}

// True when folder exists and can be written, or its nearest existing
// ancestor is a folder that can: whatever is missing below it can then be
// made. access() asks the system, which knows root and read-only disks.
bool CouldMake(const QString& folder) {
    // A clean absolute path has no ".." or trailing slash, so that each step up in the loop drops
    // exactly one folder.
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    struct stat status {};
    // Climbs until something exists: with only /home/u/.local present,
    // /home/u/.local/share/applications and then /home/u/.local/share give ENOENT, and
    // /home/u/.local is the one tested below. lstat also finds a link whose target is missing;
    // isDir then refuses it, where a climb past it would have judged the wrong folder.
    while (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        // Errors other than a missing entry, such as a parent that is a plain file or may not be
        // searched, say that nothing can be made here. The test for "/" ends the climb at the
        // root.
        if (errno != ENOENT || path == QStringLiteral("/")) {
            return false;
        }
        path = QFileInfo(path).path();
    }
    // A link to a folder is followed, as mkpath would.
    return QFileInfo(path).isDir() &&
           ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

// A desktop entry group from key and already escaped value pairs.
QByteArray DesktopEntry(const std::vector<std::pair<QString, QString>>& keys) {
    // Values must come in escaped, since a raw line break in one would begin a new line of the
    // entry. The pair Type and Directory becomes the line "Type=Directory"; the order of the pairs
    // is kept.
    QString text = QStringLiteral("[Desktop Entry]\n");
    for (const auto& [key, value] : keys) {
        text += key + u'=' + value + u'\n';
    }
    return text.toUtf8();
}

} // namespace

MenuFolders MenuFolders::FromEnvironment() {
    const QString home = QDir::homePath();
    MenuFolders folders{AbsoluteEnvironmentPath("XDG_DATA_HOME"),
                        AbsoluteEnvironmentPath("XDG_CONFIG_HOME")};
    if (folders.DataHome.isEmpty()) {
        folders.DataHome = home + "/.local/share";
    }
    if (folders.ConfigHome.isEmpty()) {
        folders.ConfigHome = home + "/.config";
    }
    return folders;
}

DesktopMenu::DesktopMenu(MenuFolders folders, QImage icon, QString windowClass,
                         std::vector<ApplicationLauncher> applications)
    : folders_(std::move(folders)), icon_(std::move(icon)), windowClass_(std::move(windowClass)),
      applications_(std::move(applications)) {}

QString DesktopMenu::ItemFileId(const QString& group, const QString& name,
                                const QString& programPath) const {
    // "/opt/tool/run" gives "run". Without a slash lastIndexOf gives -1, so mid starts at 0 and
    // keeps the whole text.
    const QString program = programPath.mid(programPath.lastIndexOf(u'/') + 1);
    for (const ApplicationLauncher& application : applications_) {
        // The path methods may be called with no program path, and an empty name must not match an
        // entry whose ProgramName is empty. The comparison heeds letter case, and the first match
        // wins.
        if (!program.isEmpty() && program == application.ProgramName) {
            return application.ApplicationId;
        }
    }
    return ItemId(group, name);
}

bool DesktopMenu::CanWrite() const {
    for (const QString& folder : {ApplicationsFolder(folders_), DirectoriesFolder(folders_),
                                  IconsFolder(folders_), MergedMenusFolder(folders_)}) {
        if (!CouldMake(folder)) {
            return false;
        }
    }
    return true;
}

QString DesktopMenu::DirectoryEntryPath(const QString& group) const {
    return DirectoriesFolder(folders_) + u'/' + GroupId(group) + ".directory";
}

QString DesktopMenu::MenuFilePath(const QString& group) const {
    return MergedMenusFolder(folders_) + u'/' + GroupId(group) + ".menu";
}

QString DesktopMenu::LauncherPath(const QString& group, const QString& name,
                                  const QString& programPath) const {
    return ApplicationsFolder(folders_) + u'/' + ItemFileId(group, name, programPath) + ".desktop";
}

QString DesktopMenu::IconPath(const QString& group, const QString& name,
                              const QString& programPath) const {
    return IconsFolder(folders_) + u'/' + ItemFileId(group, name, programPath) + ".png";
}

bool DesktopMenu::CreateGroup(const QString& group) {
    const std::optional<QString> shownName = DesktopStringValue(group);
    // Both checks come before any write, so a group that cannot be named leaves no files behind.
    if (group.isEmpty() || !shownName) {
        return false;
    }
    const QByteArray entry = DesktopEntry({{"Type", "Directory"}, {"Name", *shownName}});

    // The ids hold only letters, digits, '-', '_' and '.', nothing XML
    // would read as markup.
    const QString menuName = GroupId(group);
    // The Directory element must equal the file name that DirectoryEntryPath gives, without its
    // folder. The outer Name is that of the menu to merge into, and the inner one makes the
    // group's submenu. Passing both texts to one arg call fills them in a single pass, so neither
    // is searched for place markers.
    const QByteArray menu =
        QStringLiteral("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
                       "<Menu>\n"
                       "  <Name>Applications</Name>\n"
                       "  <Menu>\n"
                       "    <Name>%1</Name>\n"
                       "    <Directory>%1.directory</Directory>\n"
                       "    <Include>\n"
                       "      <Category>%2</Category>\n"
                       "    </Include>\n"
                       "  </Menu>\n"
                       "</Menu>\n")
            .arg(menuName, GroupCategory(group))
            .toUtf8();
    // The menu file comes second, so it is not written when the directory entry it refers to
    // fails. If only the menu file fails, the new directory entry stays; a repeated call rewrites
    // both.
    return WriteWholeFile(DirectoryEntryPath(group), entry) &&
           WriteWholeFile(MenuFilePath(group), menu);
}

bool DesktopMenu::AddItem(const QString& group, const QString& programPath, const QString& name) {
    if (group.isEmpty() || programPath.isEmpty() || name.isEmpty()) {
        return false;
    }
    // The launcher is started later from some other current folder, so a relative path has to be
    // fixed to today's folder now.
    const QString program = QDir::isAbsolutePath(programPath)
                                ? programPath
                                : QDir::current().absoluteFilePath(programPath);
    const qsizetype slash = program.lastIndexOf(u'/');
    // "/opt/tool/run" gives "/opt/tool". For "/run" the slash is at 0 and left would give an empty
    // text, so the root is named outright.
    const QString programFolder = slash == 0 ? QStringLiteral("/") : program.left(slash);
    const QString iconPath = IconPath(group, name, program);

    const std::optional<QString> exec = DesktopExecValue(program);
    const std::optional<QString> shownName = DesktopStringValue(name);
    const std::optional<QString> folder = DesktopStringValue(programFolder);
    const std::optional<QString> icon = DesktopStringValue(iconPath);
    // All required texts are checked before the icon is written, so a text that cannot be carried
    // leaves no file.
    if (!exec || !shownName || !folder || !icon) {
        return false;
    }

    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    // The icon goes first, so a new launcher does not point to an icon that failed to be written.
    // An empty image cannot be saved as PNG, which makes the whole item fail.
    if (!icon_.save(&pngBuffer, "PNG") || !WriteWholeFile(iconPath, png)) {
        return false;
    }
    std::vector<std::pair<QString, QString>> keys = {{"Type", "Application"},
                                                     {"Name", *shownName},
                                                     {"Exec", *exec},
                                                     {"Path", *folder},
                                                     {"Icon", *icon},
                                                     {"Terminal", "false"},
                                                     {"Categories", GroupCategory(group) + u';'}};
    // The window class is optional: one that is empty or cannot be carried just leaves the key
    // out, and the item is still made.
    if (const std::optional<QString> windowClass = DesktopStringValue(windowClass_);
        windowClass && !windowClass_.isEmpty()) {
        keys.emplace_back("StartupWMClass", *windowClass);
    }
    const QByteArray launcher = DesktopEntry(keys);
    // Takes the same absolute program as IconPath above, so both files get the same base name.
    return WriteWholeFile(LauncherPath(group, name, program), launcher);
}

} // namespace platform
