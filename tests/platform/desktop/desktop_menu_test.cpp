/*
 * Runs DesktopMenu against temporary data and config folders and reads back what it wrote.
 * CreateGroup yields a menu file and a directory entry, AddItem a launcher and an icon, and the
 * path getters tell the tests where to look. Contents are judged by parsing the entries, by taking
 * the Exec line apart again and by running desktop-file-validate. The later tests turn to folders
 * that cannot be written, a full disk, the CanWrite check, launchers named after an ID, refused
 * names and the environment variables that choose the folders.
 */
#include "platform/desktop/desktop_menu.h"

#include "desktop_entry_reader.h"
#include "full_folder.h"
#include "menu_test_support.h"

#include <QXmlStreamReader>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using platform::DesktopMenu;
using platform::MenuFolders;
using platform_test::ReadDesktopEntry;
using platform_test::TemporaryMenuFolders;
using platform_test::UnescapeString;
using platform_test::ValidatorComplaints;

// The texts of the elements of a menu file, by element name, in order.
QMultiMap<QString, QString> MenuElements(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QMultiMap<QString, QString> elements;
    while (!xml.atEnd()) {
        // Menu and Include hold child elements, so the loop steps into them instead of asking for
        // their text: readElementText reports an error when it meets a child element.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() != u"Menu" &&
            xml.name() != u"Include") {
            // The name is copied before readElementText moves the reader on, because name() is
            // only a view of the current token.
            const QString name = xml.name().toString();
            elements.insert(name, xml.readElementText());
        }
    }
    // atEnd() also turns true after a parse error, so the loop alone cannot tell a complete file
    // from a broken one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return elements;
}

TEST(DesktopMenu, MakesAValidFolderAndLauncherInTheApplicationsMenu) {
    TemporaryMenuFolders temp;
    DesktopMenu menu = temp.Menu();
    const QString program = "/home/ann/gramwise/grws";
    ASSERT_TRUE(menu.CreateGroup("Gramwise"));
    ASSERT_TRUE(menu.AddItem("Gramwise", program, "Gramwise"));

    // Files() returns a sorted list, so the expected names stand in sorted order too. The group's
    // own files are named after the group alone, while the launcher and its icon carry group and
    // title.
    EXPECT_EQ(temp.Files(), (QStringList{
                                "config/menus/applications-merged/progman.Gramwise.menu",
                                "data/applications/progman.Gramwise.Gramwise.desktop",
                                "data/desktop-directories/progman.Gramwise.directory",
                                "data/icons/hicolor/32x32/apps/progman.Gramwise.Gramwise.png",
                            }));
    const QString launcher = menu.LauncherPath("Gramwise", "Gramwise");
    const QString directory = menu.DirectoryEntryPath("Gramwise");
    EXPECT_EQ(ValidatorComplaints(launcher), "");
    EXPECT_EQ(ValidatorComplaints(directory), "");

    const auto entry = ReadDesktopEntry(launcher);
    EXPECT_EQ(entry["Type"], "Application");
    EXPECT_EQ(entry["Name"], "Gramwise");
    // Comparing with a list of one shows that the command is neither split into several arguments
    // nor given extra ones.
    EXPECT_EQ(platform_test::ParseExec(entry["Exec"]), QStringList{program});
    EXPECT_EQ(entry["Path"], "/home/ann/gramwise") << "help is found beside the program";

    const QString iconPath = menu.IconPath("Gramwise", "Gramwise");
    EXPECT_EQ(entry["Icon"], iconPath);
    QImage icon;
    ASSERT_TRUE(icon.load(iconPath, "PNG"));
    EXPECT_EQ(icon.size(), QSize(32, 32));
    // The size check would pass for a blank picture as well; one known pixel shows that the
    // drawing itself was saved.
    EXPECT_EQ(icon.pixelColor(16, 20), QColor("#C00000")) << "the apple's red";

    const auto folderEntry = ReadDesktopEntry(directory);
    EXPECT_EQ(folderEntry["Type"], "Directory");
    EXPECT_EQ(folderEntry["Name"], "Gramwise");

    // The menu file puts the folder into Applications and the launcher into it.
    const auto menuFile = MenuElements(menu.MenuFilePath("Gramwise"));
    // QMultiMap gives the values of one key with the latest insertion first. "Applications" is
    // read first, as the outer menu's name, and so comes last here.
    EXPECT_EQ(menuFile.values("Name"), (QStringList{"progman.Gramwise", "Applications"}));
    EXPECT_EQ(menuFile.value("Directory"), QFileInfo(directory).fileName());
    // The category ties the launcher to its folder: the menu file includes what carries it.
    // Categories is a list that ends each item with a semicolon, so a menu category X-Progman-Food
    // would match the entry "X-Progman-Food;".
    EXPECT_EQ(entry["Categories"], menuFile.value("Category") + ";");
}

TEST(DesktopMenu, ExecStartsExactlyTheProgramWhateverItsPathHolds) {
    // Each path holds characters with a meaning of their own in an Exec line or a shell: spaces,
    // quotes, dollar signs, backslashes, percent codes, backticks and operators; the last has
    // letters outside ASCII. The programs need not exist, as AddItem goes by the path's text.
    const QString programs[] = {
        "/home/ann/My Programs/grws",  R"(/tmp/say "hi"/grws)", "/tmp/$HOME/${USER}/grws",
        R"(/tmp/back\slash\/grws)",    "/tmp/100%/%f %u/grws",  "/tmp/`id`/$(id)/grws",
        "/tmp/it's;a|b&c<d>*?#~/grws", "/tmp/Ünïcødé ☃/grws",
    };
    for (const QString& program : programs) {
        TemporaryMenuFolders temp;
        DesktopMenu menu = temp.Menu();
        ASSERT_TRUE(menu.CreateGroup("Gramwise"));
        ASSERT_TRUE(menu.AddItem("Gramwise", program, "Gramwise")) << program.toStdString();
        const QString launcher = menu.LauncherPath("Gramwise", "Gramwise");
        const auto entry = ReadDesktopEntry(launcher);
        EXPECT_EQ(platform_test::ParseExec(entry["Exec"]), QStringList{program})
            << entry["Exec"].toStdString();
        // Path is a plain string and not a command line, so undoing the string escapes is enough.
        // Exec has argument quoting and percent codes on top, which is why it goes through
        // ParseExec.
        EXPECT_EQ(UnescapeString(entry["Path"]), QFileInfo(program).path());
        EXPECT_EQ(ValidatorComplaints(launcher), "") << program.toStdString();
    }
}

TEST(DesktopMenu, ARelativeProgramPathIsTakenFromTheCurrentFolder) {
    TemporaryMenuFolders temp;
    DesktopMenu menu = temp.Menu();
    ASSERT_TRUE(menu.CreateGroup("G"));
    ASSERT_TRUE(menu.AddItem("G", "gramwise/grws", "Gramwise"));
    const auto entry = ReadDesktopEntry(menu.LauncherPath("G", "Gramwise"));
    // Run from /work, the launcher must name /work/gramwise/grws. A relative path kept as it is
    // would depend on the folder the launcher is started from.
    EXPECT_EQ(platform_test::ParseExec(entry["Exec"]),
              QStringList{QDir::current().absoluteFilePath("gramwise/grws")});
}

TEST(DesktopMenu, GroupNamesStayInsideTheMenuFoldersAndKeepTheirText) {
    // The names try separators, steps to a parent folder, a line break, a leading dot, outer
    // spaces, a backslash and letters outside ASCII. The file names have to disarm them while the
    // Name key gives back the exact text.
    const QString groups[] = {"a/b",     "..",       "../../../../tmp/evil", "/",    "two\nlines",
                              ".hidden", " spaced ", "back\\slash",          "Ünï ☃"};
    for (const QString& group : groups) {
        TemporaryMenuFolders temp;
        DesktopMenu menu = temp.Menu();
        ASSERT_TRUE(menu.CreateGroup(group)) << group.toStdString();
        ASSERT_TRUE(menu.AddItem(group, "/opt/gw/grws", group)) << group.toStdString();
        const QStringList files = temp.Files();
        // Two files for the group and two for the item. Files() looks only below the temporary
        // folder, so a file that landed elsewhere would show up here as a missing one.
        ASSERT_EQ(files.size(), 4);
        for (const QString& file : files) {
            const QString folder = QFileInfo(file).path();
            EXPECT_TRUE(folder == "config/menus/applications-merged" ||
                        folder == "data/applications" || folder == "data/desktop-directories" ||
                        folder == "data/icons/hicolor/32x32/apps")
                << file.toStdString();
            // A name such as ".hidden" must not put its dot first in a file name, or the file
            // itself would be hidden.
            EXPECT_FALSE(QFileInfo(file).fileName().startsWith(u'.')) << file.toStdString();
        }
        const QString directory = menu.DirectoryEntryPath(group);
        // The entry stores one key per line, so a line break in the name has to be written as an
        // escape; UnescapeString turns it back before the comparison.
        EXPECT_EQ(UnescapeString(ReadDesktopEntry(directory)["Name"]), group);
        EXPECT_EQ(UnescapeString(ReadDesktopEntry(menu.LauncherPath(group, group))["Name"]), group);
        EXPECT_EQ(ValidatorComplaints(directory), "") << group.toStdString();
        EXPECT_EQ(ValidatorComplaints(menu.LauncherPath(group, group)), "") << group.toStdString();
    }
}

TEST(DesktopMenu, GroupsWhoseNamesOnlyLookAlikeGetTheirOwnFiles) {
    TemporaryMenuFolders temp;
    DesktopMenu menu = temp.Menu();
    ASSERT_TRUE(menu.CreateGroup("a/b"));
    // File names write a special character as an underscore and its hex code, as "Read me" becomes
    // Read_20me. "a/b" would thus give a_2Fb, the literal text of this second group, unless the
    // underscore is told apart as well.
    ASSERT_TRUE(menu.CreateGroup("a_2Fb"));
    ASSERT_TRUE(menu.CreateGroup("a b"));
    // Three groups with two files each make six; a clash would overwrite files and leave fewer.
    EXPECT_EQ(temp.Files().size(), 6);
    EXPECT_EQ(ReadDesktopEntry(menu.DirectoryEntryPath("a/b"))["Name"], "a/b");
}

TEST(DesktopMenu, FailsWhenAFileCannotBeWritten) {
    struct Case {
        const char* Blocked; // made a regular file, under the temporary folder
        bool GroupWritten;
        bool ItemWritten;
    };
    // The first three rows hit folders CreateGroup writes to, the last two those of AddItem. Each
    // call fails only for its own folders: an item can be written even though its group's files
    // were not. Blocking config/menus also stops the folder below it from being made.
    const Case cases[] = {
        {"data/desktop-directories", false, true},
        {"config/menus/applications-merged", false, true},
        {"config/menus", false, true},
        {"data/applications", true, false},
        {"data/icons/hicolor", true, false},
    };
    for (const Case& c : cases) {
        TemporaryMenuFolders temp;
        DesktopMenu menu = temp.Menu();
        temp.BlockFolder(temp.Root.filePath(c.Blocked));
        // CanWrite answers for all the folders together, so it is false in every row although one
        // of the two writes still succeeds.
        EXPECT_FALSE(menu.CanWrite()) << c.Blocked;
        EXPECT_EQ(menu.CreateGroup("G"), c.GroupWritten) << c.Blocked;
        EXPECT_EQ(menu.AddItem("G", "/opt/gw/grws", "Gramwise"), c.ItemWritten) << c.Blocked;
    }
}

TEST(DesktopMenu, AFullDiskFailsTheWriteAndLeavesNoTemporaryFile) {
    testsupport::FullFolder full;
    // The test needs a folder on a file system without free room; where none can be had it is
    // skipped with the reason, not failed.
    if (!full.WhyNot().empty()) {
        GTEST_SKIP() << full.WhyNot();
    }
    const QString root = QString::fromStdString(full.Path().string());
    DesktopMenu menu({root + "/data", root + "/config"}, QImage(resources::ProgramIcon));
    EXPECT_FALSE(menu.CreateGroup("Gramwise"));
    EXPECT_FALSE(menu.AddItem("Gramwise", "/opt/gw/grws", "Gramwise"));
    // The folders are made (they take no room), so the files' writes met the
    // full disk.
    EXPECT_TRUE(QFileInfo(root + "/data/desktop-directories").isDir());
    EXPECT_TRUE(QFileInfo(root + "/data/icons/hicolor/32x32/apps").isDir());
    QStringList files;
    // Hidden files are listed too, because a leftover temporary file may have a name that begins
    // with a dot.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(QDir(root).relativeFilePath(it.next()));
    }
    // Only the file that fills the disk may remain: no half-written target and no temporary file
    // beside it.
    EXPECT_EQ(files, QStringList{QString::fromStdString(testsupport::FullFolder::FillerName())});
}

TEST(DesktopMenu, CanWriteMakesNothingAndTheEntryMakesItsFolders) {
    TemporaryMenuFolders temp;
    DesktopMenu menu = temp.Menu();
    // Neither data nor config exists yet, so the answer has to come from the nearest folder that
    // does, the temporary root.
    EXPECT_TRUE(menu.CanWrite());
    EXPECT_TRUE(QDir(temp.Root.path()).isEmpty()) << "the check made folders";

    // Some folders there already, the rest still to be made.
    ASSERT_TRUE(QDir().mkpath(temp.Root.filePath("data/applications")));
    // The nearest existing folder now differs by target: data/applications is there itself, the
    // icon and directory folders fall back to data, and the config side still falls back to the
    // root.
    EXPECT_TRUE(menu.CanWrite());
    ASSERT_TRUE(menu.CreateGroup("G"));
    ASSERT_TRUE(menu.AddItem("G", "/opt/gw/grws", "Gramwise"));
    EXPECT_TRUE(QFileInfo(temp.Root.filePath("config/menus/applications-merged")).isDir());
    EXPECT_TRUE(QFileInfo(temp.Root.filePath("data/icons/hicolor/32x32/apps")).isDir());
}

TEST(DesktopMenu, CanWriteWantsTheNearestExistingFolderWritable) {
    TemporaryMenuFolders temp;
    // A folder on the way that cannot be written, and one path whose nearest
    // existing part is no folder.
    ASSERT_TRUE(QDir().mkpath(temp.Root.filePath("data")));
    ASSERT_TRUE(QFile::setPermissions(temp.Root.filePath("data"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The expected answer depends on who runs the test, so it is worked out from the effective
    // user.
    const bool root = ::geteuid() == 0;
    // Root may write any folder; a read-only folder stops only others.
    EXPECT_EQ(temp.Menu().CanWrite(), root);
    // Write permission comes back so that the last check can fail only because of the blocked
    // config path, and so that the temporary folder can be removed afterwards.
    QFile::setPermissions(temp.Root.filePath("data"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    temp.BlockFolder(temp.Root.filePath("config"));
    EXPECT_FALSE(temp.Menu().CanWrite());
}

TEST(DesktopMenu, TheLauncherNamesTheWindowClassOfTheProgram) {
    TemporaryMenuFolders temp;
    // The third argument is the window class. It ends up in StartupWMClass, by which a desktop
    // matches a running window to its launcher.
    DesktopMenu menu(temp.Folders, QImage(resources::ProgramIcon), "GramWise");
    ASSERT_TRUE(menu.CreateGroup("G"));
    ASSERT_TRUE(menu.AddItem("G", "/opt/gw/grws", "Gramwise"));
    const QString launcher = menu.LauncherPath("G", "Gramwise");
    EXPECT_EQ(ReadDesktopEntry(launcher)["StartupWMClass"], "GramWise");
    EXPECT_EQ(ValidatorComplaints(launcher), "");

    // Without a class, no key.
    ASSERT_TRUE(temp.Menu().AddItem("G", "/opt/gw/grws", "Other"));
    // The item was written by a second menu object made without a class. Both objects work in the
    // same folders, so the first one's LauncherPath still finds the file.
    EXPECT_FALSE(ReadDesktopEntry(menu.LauncherPath("G", "Other")).contains("StartupWMClass"));
}

TEST(DesktopMenu, AProgramKnownByAnIdHasOneLauncherNamedAfterItInWhateverGroup) {
    TemporaryMenuFolders temp;
    // The last argument maps a program's file name to an ID. /opt/gw/grws ends in grws and gets
    // files named org.example.gw, while readme has no ID and keeps the name built from group and
    // title.
    DesktopMenu menu(temp.Folders, QImage(resources::ProgramIcon), "GramWise",
                     {{"grws", "org.example.gw"}});
    ASSERT_TRUE(menu.CreateGroup("Food"));
    ASSERT_TRUE(menu.AddItem("Food", "/opt/gw/grws", "Gramwise"));
    ASSERT_TRUE(menu.AddItem("Food", "/opt/gw/readme", "Read me"));
    EXPECT_EQ(temp.Files(), (QStringList{
                                "config/menus/applications-merged/progman.Food.menu",
                                "data/applications/org.example.gw.desktop",
                                "data/applications/progman.Food.Read_20me.desktop",
                                "data/desktop-directories/progman.Food.directory",
                                "data/icons/hicolor/32x32/apps/org.example.gw.png",
                                "data/icons/hicolor/32x32/apps/progman.Food.Read_20me.png",
                            }));
    const QString launcher = temp.Root.filePath("data/applications/org.example.gw.desktop");
    // The program's path is passed as well, because the ID hangs on its file name and not on group
    // or title.
    EXPECT_EQ(menu.LauncherPath("Food", "Gramwise", "/opt/gw/grws"), launcher);
    EXPECT_EQ(ValidatorComplaints(launcher), "");
    auto entry = ReadDesktopEntry(launcher);
    EXPECT_EQ(entry["Categories"], "X-Progman-Food;"); // shown in its group's folder
    EXPECT_EQ(entry["Icon"],
              temp.Root.filePath("data/icons/hicolor/32x32/apps/org.example.gw.png"));
    EXPECT_EQ(entry["StartupWMClass"], "GramWise");

    // A later install into another group replaces it: still one launcher.
    ASSERT_TRUE(menu.CreateGroup("Other"));
    ASSERT_TRUE(menu.AddItem("Other", "/home/ann/gw/grws", "Gramwise"));
    entry = ReadDesktopEntry(launcher);
    // The category moves the launcher: the same file now belongs to the folder of "Other" and no
    // longer to that of "Food".
    EXPECT_EQ(entry["Categories"], "X-Progman-Other;");
    EXPECT_EQ(platform_test::ParseExec(entry["Exec"]), QStringList{"/home/ann/gw/grws"});
    // The two are the shared launcher and the "Read me" one from Food; a second copy for the new
    // group would make three.
    EXPECT_EQ(temp.Files().filter("data/applications/").size(), 2);
}

TEST(DesktopMenu, RefusesNamesAndPathsNoLauncherCanCarry) {
    TemporaryMenuFolders temp;
    DesktopMenu menu = temp.Menu();
    EXPECT_FALSE(menu.CreateGroup(""));
    // A bell is a control character and is refused, unlike the line break in a group name above,
    // which can be written as an escape.
    EXPECT_FALSE(menu.CreateGroup("bell\a"));
    ASSERT_TRUE(menu.CreateGroup("G"));
    EXPECT_FALSE(menu.AddItem("G", "/opt/bell\a/grws", "Gramwise"));
    EXPECT_FALSE(menu.AddItem("G", "", "Gramwise"));
    EXPECT_FALSE(menu.AddItem("G", "/opt/gw/grws", ""));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // A null value unsets the variable, while an empty one sets it to an empty string. The old
    // state is read in the initialisers, before the body changes it. The name is kept as a bare
    // pointer, so it must outlive the object, as a string literal does.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedEnvironment() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char* name_;
    // Tells a variable that was set but empty from one that was not set, so that each gets its own
    // state back.
    bool had_;
    QByteArray old_;
};

TEST(MenuFolders, HonourTheXdgVariablesAndTheirDefaults) {
    struct Case {
        QByteArray DataHome; // null: unset
        QByteArray ConfigHome;
        QString ExpectedData;
        QString ExpectedConfig;
    };
    // In turn: both variables set, both unset, both empty, and a relative data path. The last row
    // shows that each variable is judged by itself: the data folder falls back to its default
    // while the config folder keeps its given value.
    const Case cases[] = {
        {"/srv/data", "/srv/config", "/srv/data", "/srv/config"},
        {QByteArray(), QByteArray(), "/home/ann/.local/share", "/home/ann/.config"},
        {"", "", "/home/ann/.local/share", "/home/ann/.config"},
        {"relative/data", "/srv/config", "/home/ann/.local/share", "/srv/config"},
    };
    // The defaults are built from HOME, so it is fixed to give the same paths on any machine.
    ScopedEnvironment home("HOME", "/home/ann");
    for (const Case& c : cases) {
        ScopedEnvironment data("XDG_DATA_HOME", c.DataHome);
        ScopedEnvironment config("XDG_CONFIG_HOME", c.ConfigHome);
        const MenuFolders folders = MenuFolders::FromEnvironment();
        EXPECT_EQ(folders.DataHome, c.ExpectedData) << c.DataHome.constData();
        EXPECT_EQ(folders.ConfigHome, c.ExpectedConfig) << c.ConfigHome.constData();
    }
}

} // namespace
