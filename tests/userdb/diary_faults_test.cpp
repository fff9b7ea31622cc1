// Faults made to happen while the diary is logged: a kill at a random
// moment, again and again, and a disk with no room (a file size limit).

#include "userdb/diary_store.h"

#include "diary_change.h"
#include "full_folder.h"
#include "nutrition_test_support.h"
#include "userdb_test_support.h"
#include "writer_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace userdb {
namespace {

namespace fs = std::filesystem;
using diary::Date;
using diary::Entry;
using nutrition::testing::InChild;
using nutrition::testing::TempDirectory;
using testing::DiaryChange;
using testing::IntegrityOf;
using testing::Writer;
using testing::WriterChanges;
using testing::WriterRun;

// Every entry is one change's, whole, in the order logged; every change a
// run reported is there, and nothing else but the uncertain one after.
void ExpectWholeOrAbsent(const fs::path& folder, const std::vector<WriterRun>& runs) {
    // Opening the database lets SQLite roll back a change that the kill cut short, so what is read
    // below is the state after recovery.
    UserDatabase database(folder);
    DiaryStore store(database);
    // The range ends at the day of Last + 1, because the change after the last one reported may
    // have been committed and would otherwise be missed when it opens a new day.
    const auto read =
        store.EntriesBetween(DiaryChange(0).Day, DiaryChange(runs.back().Last + 1).Day);
    ASSERT_TRUE(read.Ok()) << read.Problem->Message();
    std::int64_t previous = 0;
    std::size_t run = 0;
    std::vector<std::int64_t> found;
    for (const Entry& entry : read.Value) {
        // DiaryChange uses the change number as the amount, so an entry itself says which change
        // it must equal.
        const std::int64_t g = entry.Eaten.Value;
        // Strictly greater, so an entry logged twice fails here too.
        ASSERT_GT(g, previous) << "out of order";
        previous = g;
        Entry expected = DiaryChange(g);
        // The id is given by the store and not by DiaryChange, so it is copied over before the
        // whole entries are compared.
        expected.Id = entry.Id;
        ASSERT_EQ(entry, expected) << "change " << g << " not whole";
        // A run may own one change past its last report, committed just before the kill. With runs
        // 1 to 5 and 7 to 9, change 6 still belongs to the first, and 7 moves on to the second.
        while (run < runs.size() && g > runs[run].Last + 1) {
            ++run;
        }
        ASSERT_TRUE(run < runs.size() && g >= runs[run].First) << "change " << g << " never made";
        found.push_back(g);
    }
    for (const WriterRun& each : runs) {
        for (std::int64_t g = each.First; g <= each.Last; ++g) {
            // The search needs found in ascending order, which the order check above has ensured.
            ASSERT_TRUE(std::binary_search(found.begin(), found.end(), g))
                << "change " << g << " was committed and is lost";
        }
    }
}

TEST(DiaryFaults, AKillAtAnyMomentOfLoggingLeavesEachEntryWholeOrAbsent) {
    // A fixed seed repeats the same waits in each run of the test, though where a kill lands still
    // depends on the machine.
    std::mt19937 random(20270105);
    const auto start = std::chrono::steady_clock::now();
    TempDirectory dir;
    const fs::path file = dir / "gramwise.db";
    const fs::path journal = dir / "gramwise.db-journal";
    int midCommit = 0;
    std::vector<WriterRun> runs;
    constexpr int Kills = 200;
    for (int kill = 0; kill < Kills; ++kill) {
        // Now and then from no file at all, so that a kill meets the tables
        // being made.
        const bool fromNothing = kill % 50 == 0;
        if (fromNothing) {
            // The journal must go with the file: SQLite could take one left behind for the new
            // database's and play it back. The runs are forgotten too, since their changes went
            // with the file.
            fs::remove(file);
            fs::remove(journal);
            runs.clear();
        }
        // Last + 1 is skipped because it may already be in the file, and logging it again would
        // make a duplicate. After a run whose last report was 12, the next starts at 14.
        const std::int64_t first = runs.empty() ? 1 : runs.back().Last + 2;
        Writer writer(dir.Path(), first, WriterChanges::DiaryEntries);
        if (!fromNothing) {
            // Waits for one to four reported changes, so the kill meets a writer at work. A run
            // from nothing skips the wait, so that the kill can fall before the first entry.
            ASSERT_TRUE(writer.WaitFor(first + static_cast<std::int64_t>(random() % 4)));
        }
        ::usleep(static_cast<useconds_t>(random() % 3000));
        writer.Kill();
        // Last is asked for after the kill, when no further change can be made.
        runs.push_back({first, writer.Last()});
        // The kill came before the file was made, so there is nothing to check.
        if (!fs::exists(file)) {
            continue;
        }
        // Looked at before IntegrityOf opens the file, since opening it can roll the journal back
        // and remove it. A journal that is not empty means that the kill fell inside a change.
        midCommit += fs::exists(journal) && fs::file_size(journal) > 0 ? 1 : 0;
        ASSERT_EQ(IntegrityOf(file), "ok") << "after kill " << kill;
        ExpectWholeOrAbsent(dir.Path(), runs);
        // An ASSERT inside ExpectWholeOrAbsent ends only that function, so the loop has to look
        // for the failure itself and stop on it.
        if (::testing::Test::HasFailure()) {
            FAIL() << "after kill " << kill << ", change " << writer.Last();
        }
    }
    // A change's time goes mostly to its commit: many kills must meet one.
    EXPECT_GE(midCommit, Kills / 10);
    std::printf("%d kills, %d inside a commit, %.1f s\n", Kills, midCommit,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Logs day's entries one by one until one fails: its kind, or -1.
int KindOfFirstRefusedEntry(const fs::path& folder) {
    UserDatabase database(folder);
    DiaryStore store(database);
    // Numbers from 1000 on fall on days from 20873, while LogFirst's 40 changes end on day 20825.
    // Entries that still fit before the refusal therefore stay out of the range ExpectLogged
    // reads.
    for (std::int64_t g = 1000; g < 100000; ++g) {
        if (const Status problem = store.Log(DiaryChange(g)).Problem) {
            std::fprintf(stderr, "%s\n", problem->Message().c_str());
            // The kind counts only when the problem names the database file; -2 marks one that
            // names another.
            return problem->File == database.File() ? static_cast<int>(problem->Kind) : -2;
        }
    }
    return -1;
}

// Logs changes 1..count in folder; the entries as logged.
std::vector<Entry> LogFirst(const fs::path& folder, std::int64_t count) {
    UserDatabase database(folder);
    DiaryStore store(database);
    std::vector<Entry> logged;
    for (std::int64_t g = 1; g <= count; ++g) {
        logged.push_back(DiaryChange(g));
        const Answer<std::int64_t> id = store.Log(logged.back());
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that gives one back.
        EXPECT_TRUE(id.Ok()) << id.Problem->Message();
        logged.back().Id = id.Value;
    }
    return logged;
}

void ExpectLogged(const fs::path& folder, const std::vector<Entry>& logged) {
    ASSERT_EQ(IntegrityOf(folder / "gramwise.db"), "ok");
    UserDatabase database(folder);
    DiaryStore store(database);
    const auto read = store.EntriesBetween(logged.front().Day, logged.back().Day);
    ASSERT_TRUE(read.Ok()) << read.Problem->Message();
    // The ids and the order are compared too, as LogFirst stored each id in its entry.
    EXPECT_EQ(read.Value, logged);
}

TEST(DiaryFaults, AFileSizeLimitRefusesTheEntryAndLosesNothingLogged) {
    TempDirectory dir;
    const std::vector<Entry> logged = LogFirst(dir.Path(), 40);
    // 8192 bytes above the present size, so the file can grow a little before a write is refused.
    const auto limit = static_cast<rlim_t>(fs::file_size(dir / "gramwise.db")) + 8192;
    const int kind = InChild([&] {
        // By default this signal ends the process at the limit. Ignored, it lets the write fail
        // with an error that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        // The limit holds for the whole process, so it is set in a child, and the checks
        // afterwards run without it.
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
            return 101;
        }
        return KindOfFirstRefusedEntry(dir.Path());
    });
    EXPECT_EQ(kind, static_cast<int>(ProblemKind::Full));
    ExpectLogged(dir.Path(), logged);
}

TEST(DiaryFaults, AFullDiskRefusesTheEntryAndLosesNothingLogged_NeedsRoot) {
    testsupport::FullFolder full(256);
    if (!full.WhyNot().empty()) {
        GTEST_SKIP() << full.WhyNot();
    }
    // Room for the database first, then the disk filled up again.
    fs::remove(full.Path() / testsupport::FullFolder::FillerName());
    const std::vector<Entry> logged = LogFirst(full.Path(), 10);
    {
        std::ofstream filler(full.Path() / testsupport::FullFolder::FillerName(), std::ios::binary);
        const std::string block(4096, '\0');
        // Writes blocks until the stream fails, which is when the disk has no more room. The
        // stream closes at the end of this block, before the logging starts.
        while (filler.write(block.data(), block.size())) {
        }
    }
    // Needs no child: the lack of room is the folder's and not this process's.
    EXPECT_EQ(KindOfFirstRefusedEntry(full.Path()), static_cast<int>(ProblemKind::Full));
    ExpectLogged(full.Path(), logged);
}

} // namespace
} // namespace userdb
