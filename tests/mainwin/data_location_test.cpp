// Where grws keeps its data: next to the program when a data file is there,
// else a packaged install's user's own copy of the shipped files, made on
// the first start; and how a start on each place goes.
#include "main_window_fixture.h"

#include "mainwin/data_location.h"
#include "nutrition/data_file.h"
#include "platform/window/help_viewer.h"
#include "resources/command_ids.h"

#include <QDir>
#include <QTextBrowser>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using testsupport::Food;

// Missing parent folders are made first, so a test can name a file in a tree that does not exist
// yet. A file already there is replaced, not added to.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that is missing or cannot be opened reads as an empty text, so comparing it with a
// non-empty text fails instead of throwing.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The mask drops the file type bits and keeps the permissions with the set-id and sticky bits, so
// a folder whose st_mode is 040700 gives 0700. If stat fails, the zeroed status gives 0 and the
// test is marked as failed.
unsigned ModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// A packaged install under folder: usr/bin for the program, usr/share/gramwise
// with the shipped table, sample week and help; home/.local/share as the
// user's data home.
class PackagedInstall : public MainWindowFixture {
protected:
    // It leaves bin empty and does not make home. An empty bin beside a shipped table is what
    // makes Location() report a packaged install. A test may call this again to lay the tree out
    // afresh.
    void SetUp() override {
        WriteText(Shared() / "calorie.dbt", "shipped table");
        WriteText(Shared() / "sample.mnu", "shipped week");
        WriteText(Shared() / "gramwise.hlp", "<html><body>Shipped help</body></html>");
        fs::create_directories(Bin());
    }
    fs::path Bin() const { return folder.Path() / "usr" / "bin"; }
    fs::path Shared() const { return folder.Path() / "usr" / "share" / "gramwise"; }
    fs::path DataHome() const { return folder.Path() / "home" / ".local" / "share"; }
    fs::path UserFolder() const { return DataHome() / "gramwise"; }
    // The place is looked up anew at each call, so it reflects the files as they stand then. A
    // test that changes the tree must call it after the change.
    mainwin::DataLocation Location() const { return mainwin::FindDataLocation(Bin(), DataHome()); }
};

TEST_F(PackagedInstall, EachPlaceIsFoundByWhatLiesBesideTheProgram) {
    struct Case {
        const char* what;
        // The arrange lambdas capture nothing, so they convert to a plain function pointer; what
        // they need comes in as the two folders.
        void (*arrange)(const fs::path& bin, const fs::path& shared);
        // True expects the data in the user's folder and the program files where they ship; false
        // expects both beside the program.
        bool userCopy;
    };
    const Case cases[] = {
        {"a packaged install", [](const fs::path&, const fs::path&) {}, true},
        {"a data file beside the program wins",
         [](const fs::path& bin, const fs::path&) { WriteText(bin / "calorie.dbt", "own table"); },
         false},
        {"even a dangling link named calorie.dbt",
         [](const fs::path& bin, const fs::path&) {
             // The link's target is never made, so a check that follows links, as fs::exists does,
             // would find nothing here. The case holds only if the link itself counts as the data
             // file.
             fs::create_symlink(bin / "nowhere", bin / "calorie.dbt");
         },
         false},
        {"no shipped table",
         [](const fs::path&, const fs::path& shared) { fs::remove(shared / "calorie.dbt"); },
         false},
        {"a folder in place of the shipped table",
         [](const fs::path&, const fs::path& shared) {
             // The file must go first, because create_directory cannot make a folder where a file
             // has the name. Afterwards the name exists but is no regular file, so a mere test for
             // existence would give the wrong answer.
             fs::remove(shared / "calorie.dbt");
             fs::create_directory(shared / "calorie.dbt");
         },
         false},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh install; otherwise the calorie.dbt that the second case
        // puts in bin would decide all the later ones.
        fs::remove_all(folder.Path() / "usr");
        SetUp();
        c.arrange(Bin(), Shared());
        const mainwin::DataLocation location = Location();
        EXPECT_EQ(location.UserCopy, c.userCopy) << c.what;
        if (c.userCopy) {
            EXPECT_EQ(location.DataFolder, UserFolder()) << c.what;
            EXPECT_EQ(location.ProgramFiles, Shared()) << c.what;
            EXPECT_EQ(location.DataFile(), UserFolder() / "calorie.dbt") << c.what;
        } else {
            EXPECT_EQ(location.DataFolder, Bin()) << c.what;
            EXPECT_EQ(location.ProgramFiles, Bin()) << c.what;
        }
    }
}

TEST_F(PackagedInstall, TheUsersFoldersAreMadeForTheUserAlone) {
    fs::create_directories(folder.Path() / "home");
    // The mode is set outright because the umask cuts down what create_directories gives. 0755
    // differs from the 0700 expected of new folders, so a change to home would show.
    ASSERT_EQ(::chmod((folder.Path() / "home").c_str(), 0755), 0);
    ASSERT_TRUE(mainwin::MakeDataFolder(Location()));
    EXPECT_EQ(ModeOf(folder.Path() / "home"), 0755u); // there before: left alone
    EXPECT_EQ(ModeOf(DataHome().parent_path()), 0700u);
    EXPECT_EQ(ModeOf(DataHome()), 0700u);
    EXPECT_EQ(ModeOf(UserFolder()), 0700u);
    EXPECT_TRUE(mainwin::MakeDataFolder(Location())); // and again, when it is there

    // A file where the folder should be.
    fs::remove_all(folder.Path() / "home");
    // This makes home/.local as a folder and share as a file, so gramwise cannot be made below it.
    WriteText(DataHome(), "in the way");
    EXPECT_FALSE(mainwin::MakeDataFolder(Location()));
}

TEST_F(PackagedInstall, TheFirstStartCopiesTheShippedFilesAndLaterStartsCopyNothing) {
    // The folder has to be there before MakeUserCopy puts files into it, hence the order of the
    // two calls.
    const mainwin::DataLocation location = Location();
    ASSERT_TRUE(mainwin::MakeDataFolder(location));
    ASSERT_TRUE(mainwin::MakeUserCopy(location));
    EXPECT_EQ(ReadText(UserFolder() / "calorie.dbt"), "shipped table");
    EXPECT_EQ(ReadText(UserFolder() / "sample.mnu"), "shipped week");
    EXPECT_FALSE(fs::exists(UserFolder() / "gramwise.hlp")); // read where it ships

    // The user's own files are never replaced, and a week the user removed
    // is not brought back once the data file is there.
    WriteText(UserFolder() / "calorie.dbt", "my foods");
    fs::remove(UserFolder() / "sample.mnu");
    ASSERT_TRUE(mainwin::MakeUserCopy(location));
    EXPECT_EQ(ReadText(UserFolder() / "calorie.dbt"), "my foods");
    EXPECT_FALSE(fs::exists(UserFolder() / "sample.mnu"));
}

TEST_F(PackagedInstall, AWeekTheUserAlreadyHasIsKeptOnTheFirstStart) {
    // Writing the week also makes the user's folder, so MakeDataFolder is not needed here. With no
    // data file yet, this still counts as a first start: the table is copied and only the week is
    // left alone.
    WriteText(UserFolder() / "sample.mnu", "my week");
    ASSERT_TRUE(mainwin::MakeUserCopy(Location()));
    EXPECT_EQ(ReadText(UserFolder() / "sample.mnu"), "my week");
    EXPECT_EQ(ReadText(UserFolder() / "calorie.dbt"), "shipped table");
}

TEST_F(PackagedInstall, ACopyThatFailsLeavesNoDataFileSoTheNextStartTriesAgain) {
    // The sample week cannot be read: the data file, copied last, is not made.
    fs::remove(Shared() / "sample.mnu");
    // A folder under the week's name exists but cannot be read as a file, which makes the copy
    // fail even for root.
    fs::create_directory(Shared() / "sample.mnu");
    ASSERT_TRUE(mainwin::MakeDataFolder(Location()));
    EXPECT_FALSE(mainwin::MakeUserCopy(Location()));
    EXPECT_FALSE(fs::exists(UserFolder() / "calorie.dbt"));
    // The folder must be quite empty: no partly written or temporary file may stay behind either.
    EXPECT_EQ(std::distance(fs::directory_iterator(UserFolder()), {}), 0);
}

TEST_F(PackagedInstall, AFirstStartThatCannotWriteEndsWithCodeTwo) {
    // Not even root can write below a file.
    WriteText(DataHome(), "in the way");
    // A failed start returns no state, shows one message without an owner, as there is no window
    // yet, and hands over its exit code, which the fixture records so that the test can go on.
    state = mainwin::StartUp(Location());
    EXPECT_EQ(state, nullptr);
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Cannot open Calorie.dbt for output"});
    EXPECT_EQ(messages.Messages()[0].Caption, "Error");
    EXPECT_EQ(messages.Messages()[0].Owner, nullptr);
    EXPECT_EQ(exits.Codes(), std::vector<int>{2});
}

TEST_F(PackagedInstall, AStartKeepsDataInTheUsersFolderAndReadsHelpWhereItShips) {
    // A real table to start on.
    fs::remove(Shared() / "calorie.dbt");
    nutrition::FoodList foods;
    foods.Insert(Food("Bread", 120, 4.0));
    const auto bytes = nutrition::SerializeDataFile({}, {}, foods);
    // The bytes are kept to compare with the shipped file at the end, when the user's copy has
    // changed.
    ASSERT_EQ(nutrition::SaveFileSafely(Shared() / "calorie.dbt", bytes),
              nutrition::SaveError::None);
    const mainwin::DataLocation location = Location();
    ASSERT_TRUE(mainwin::MakeDataFolder(location));

    state = mainwin::StartUp(location);
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(state->Foods.Count(), 1);
    EXPECT_EQ(state->ProgramDirectory, UserFolder());
    // Load Menu and Store Menu open in the current folder.
    EXPECT_EQ(fs::current_path(), UserFolder());

    window = std::make_unique<mainwin::MainWindow>(*state);
    window->show();
    // Bread is the only food, so it is the selected one, and adding it once brings the total to
    // the 120 calories looked for in the user's file after the window closes.
    window->Dispatch(resources::CmAdd);
    window->Dispatch(resources::CmHelpIndex);
    auto* help = qobject_cast<QTextBrowser*>(platform::HelpWindow());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->toPlainText().contains("Shipped help"));
    delete help;
    window->close();

    // The user's file holds the change; the shipped one is as it was.
    EXPECT_EQ(nutrition::ParseDataFile(*nutrition::ReadWholeFile(UserFolder() / "calorie.dbt"))
                  .Totals.Calories,
              120);
    EXPECT_EQ(*nutrition::ReadWholeFile(Shared() / "calorie.dbt"), bytes);
}

} // namespace

namespace {

// Sets or clears environment variables for one test, and puts them back.
class Environment {
public:
    // A null value clears the variable, while an empty string sets it to nothing. The old value is
    // copied into a string before the change, since setenv may invalidate what getenv returned.
    // Give each name only once: values are put back in list order, so a repeated name would end
    // with the first value given here instead of the original.
    Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name);
            kept_.push_back({name, before != nullptr, before != nullptr ? before : ""});
            if (value != nullptr) {
                ::setenv(name, value, 1);
            } else {
                ::unsetenv(name);
            }
        }
    }
    // A copy would put the old values back a second time, perhaps over a later change.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (const Kept& kept : kept_) {
            if (kept.set) {
                ::setenv(kept.name, kept.value.c_str(), 1);
            } else {
                ::unsetenv(kept.name);
            }
        }
    }

private:
    struct Kept {
        // Only the pointer is kept, so the name must outlive the object, as a string literal does.
        const char* name;
        // Tells a variable that was unset from one that was set but empty; both have an empty
        // value below.
        bool set;
        std::string value;
    };
    std::vector<Kept> kept_;
};

TEST(UserDataHome, OnlyAnAbsoluteFolderCounts) {
    struct Case {
        const char* what;
        // Null stands for a variable that is not set, here and in home. An empty expected text
        // means that no data home was found.
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // With XDG_DATA_HOME as rel/data and HOME as /home/ann, the first is passed over and
    // .local/share is added to the second. When HOME is missing or relative too, the answer is an
    // empty path, not one below the current folder.
    const Case cases[] = {
        {"an absolute XDG_DATA_HOME", "/srv/ann data", "/home/ann", "/srv/ann data"},
        {"a relative one is ignored", "rel/data", "/home/ann", "/home/ann/.local/share"},
        {"so is a dot", ".", "/home/ann", "/home/ann/.local/share"},
        {"an empty one", "", "/home/ann", "/home/ann/.local/share"},
        {"none at all", nullptr, "/home/ann", "/home/ann/.local/share"},
        {"no HOME, but an absolute XDG_DATA_HOME", "/srv/data", nullptr, "/srv/data"},
        {"no HOME and a relative XDG_DATA_HOME", "rel/data", nullptr, ""},
        {"neither", nullptr, nullptr, ""},
        {"a relative HOME", nullptr, "home/ann", ""},
        {"bytes that are no UTF-8", "/srv/lat\xe9\xff", nullptr, "/srv/lat\xe9\xff"},
    };
    for (const Case& c : cases) {
        // It lives for one pass of the loop, so the real values are back before the next case sets
        // its own.
        const Environment environment{{"XDG_DATA_HOME", c.dataHome}, {"HOME", c.home}};
        EXPECT_EQ(mainwin::UserDataHome().string(), c.expected) << c.what;
    }
}

} // namespace

TEST_F(PackagedInstall, WithNoDataHomeAPackagedStartRefusesNamingTheVariables) {
    // The empty path stands for what UserDataHome gives when neither variable will do.
    const mainwin::DataLocation location = mainwin::FindDataLocation(Bin(), {});
    EXPECT_TRUE(location.NoDataHome);
    EXPECT_FALSE(location.UserCopy);
    // There is no user folder to make, so this succeeds; the refusal and its message come from
    // CanStartAt.
    EXPECT_TRUE(mainwin::MakeDataFolder(location));
    EXPECT_FALSE(mainwin::CanStartAt(location));
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string text = messages.Texts()[0];
    EXPECT_NE(text.find("HOME is not set to an absolute path"), std::string::npos) << text;
    EXPECT_NE(text.find("XDG_DATA_HOME"), std::string::npos) << text;
    // Nothing was made anywhere: not at the root, not beside the program.
    EXPECT_EQ(std::distance(fs::directory_iterator(Bin()), {}), 0);

    // A data file beside the program needs no data home.
    WriteText(Bin() / "calorie.dbt", "own table");
    // The same empty data home is passed again, so only the new file in bin changes the answer.
    // The message count at the end stays at 1 because neither of the next two checks refuses.
    const mainwin::DataLocation own = mainwin::FindDataLocation(Bin(), {});
    EXPECT_FALSE(own.NoDataHome);
    EXPECT_TRUE(mainwin::CanStartAt(own));
    EXPECT_TRUE(mainwin::CanStartAt(Location()));
    EXPECT_EQ(messages.Texts().size(), 1u);
}
