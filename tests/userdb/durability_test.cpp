// Faults made to happen while the database is written: a kill at a random
// moment of a commit, and a disk with no room (a file size limit).

#include "userdb/user_database.h"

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
using nutrition::FoodItem;
using nutrition::testing::InChild;
using nutrition::testing::TempDirectory;
using testing::IntegrityOf;
using testing::ManyValues;
using testing::Writer;
using testing::WriterRun;
using testsupport::Food;

FoodItem FoodOfChange(std::int64_t g) {
    return FoodItem::Make("Food " + std::to_string(g % 20), static_cast<std::int16_t>(g % 30000),
                          nutrition::Real48::FromInt(0), 7);
}

// What the runs left: each food holds one change's values whole (its three
// values tell which change), the latest committed change of that food or
// the uncertain one after a run's last, and the totals are the last run's.
void ExpectBeforeOrAfter(const fs::path& folder, const std::vector<WriterRun>& runs) {
    UserDatabase database(folder);
    for (int food = 0; food < 20; ++food) {
        std::int64_t latestCommitted = 0;
        std::vector<std::int64_t> found;
        for (const WriterRun& run : runs) {
            for (std::int64_t g = run.First; g <= run.Last + 1; ++g) {
                if (g % 20 != food) {
                    continue;
                }
                latestCommitted = g <= run.Last ? g : latestCommitted;
                const auto answer = database.ExtrasOf(FoodOfChange(g));
                ASSERT_TRUE(answer.Ok()) << answer.Problem->Message();
                if (!answer.Value) {
                    continue;
                }
                found.push_back(g);
                ASSERT_EQ(answer.Value->Values.size(), 150u) << g;
                for (const NutrientAmount& amount : answer.Value->Values) {
                    ASSERT_EQ(amount.Thousandths, g) << "nutrient " << amount.Nutrient;
                }
                EXPECT_EQ(answer.Value->ServingMilligrams, g);
            }
        }
        if (latestCommitted == 0) {
            EXPECT_LE(found.size(), 1u) << "food " << food;
        } else {
            ASSERT_EQ(found.size(), 1u) << "food " << food << " lost change " << latestCommitted;
            EXPECT_GE(found[0], latestCommitted) << "food " << food << ": an older change won";
        }
    }
    // The totals are those of the last change reported, or of the next one.
    const WriterRun& run = runs.back();
    int matching = 0;
    for (const std::int64_t g : {run.Last, run.Last + 1}) {
        const Answer<ExtraTotals> totals =
            database.TotalsFor({static_cast<std::int16_t>(g % 30000), {}, 0});
        ASSERT_TRUE(totals.Ok());
        matching += totals.Value.Known() && totals.Value.Sum(1) == g ? 1 : 0;
    }
    if (run.Last >= run.First) {
        EXPECT_EQ(matching, 1) << "totals of neither change";
    }
}

TEST(Durability, AKillAtAnyMomentLeavesTheDatabaseBeforeOrAfter) {
    std::mt19937 random(20270105);
    const auto start = std::chrono::steady_clock::now();
    TempDirectory dir;
    const fs::path file = dir / "gramwise.db";
    int kills = 0;
    int midCommit = 0;
    std::vector<WriterRun> runs;
    for (; kills < 50 && std::chrono::steady_clock::now() - start < std::chrono::seconds(60);
         ++kills) {
        // Now and then from no file at all, so that a kill meets the first
        // tables being made.
        const bool fromNothing = kills % 10 == 0;
        if (fromNothing) {
            fs::remove(file);
            fs::remove(dir / "gramwise.db-journal");
            runs.clear();
        }
        // Change numbers never repeat: a run starts past all that the last
        // one may have committed.
        const std::int64_t first = runs.empty() ? 1 : runs.back().Last + 2;
        Writer writer(dir.Path(), first);
        if (!fromNothing) {
            ASSERT_TRUE(writer.WaitFor(first + static_cast<std::int64_t>(random() % 25)));
        }
        ::usleep(static_cast<useconds_t>(random() % 4000));
        writer.Kill();
        runs.push_back({first, writer.Last()});

        if (!fs::exists(file)) {
            EXPECT_TRUE(fromNothing);
            continue;
        }
        // A journal with something in it: the kill came inside a commit, and
        // the next opening rolls it back.
        const fs::path journal = dir / "gramwise.db-journal";
        midCommit += fs::exists(journal) && fs::file_size(journal) > 0 ? 1 : 0;
        ASSERT_EQ(IntegrityOf(file), "ok") << "after kill " << kills;
        ExpectBeforeOrAfter(dir.Path(), runs);
        if (::testing::Test::HasFailure()) {
            FAIL() << "after kill " << kills << ", change " << writer.Last();
        }
    }
    EXPECT_GE(kills, 20) << "too few kills in the time";
    // Most of a change's time is spent inside its commit, waiting for the
    // disk: a fair share of the kills must have met one.
    EXPECT_GE(midCommit, kills / 10) << "of " << kills << " kills";
    std::printf("%d kills, %d inside a commit\n", kills, midCommit);
}

// count foods kept in folder, one change each; what ExpectKept reads back.
void Keep(const fs::path& folder, int count) {
    UserDatabase database(folder);
    for (int i = 0; i < count; ++i) {
        ASSERT_FALSE(database.SetExtras(Food("Kept " + std::to_string(i), 1, 0.0),
                                        ManyValues(150, i * 1000)));
    }
}

void ExpectKept(const fs::path& folder, int count) {
    ASSERT_EQ(IntegrityOf(folder / "gramwise.db"), "ok");
    UserDatabase database(folder);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(database.ExtrasOf(Food("Kept " + std::to_string(i), 1, 0.0)).Value,
                  ManyValues(150, i * 1000))
            << i;
    }
}

// Changes of 20 foods each until one fails: its kind, or -1 when none did.
int KindOfFirstFailure(const fs::path& folder) {
    UserDatabase database(folder);
    for (int i = 0; i < 1000; ++i) {
        std::vector<FoodWithExtras> foods;
        for (int j = 0; j < 20; ++j) {
            foods.push_back(
                {Food("New " + std::to_string(i * 20 + j), 2, 0.0), ManyValues(150, i)});
        }
        if (const Status problem = database.SetExtras(foods)) {
            if (problem->File != database.File()) {
                return -2;
            }
            std::fprintf(stderr, "%s\n", problem->Message().c_str());
            return static_cast<int>(problem->Kind);
        }
    }
    return -1;
}

TEST(Durability, AFileSizeLimitGivesAProblemAndLosesNothingKept) {
    // A limit on a page's edge refuses the write outright; one inside a page
    // cuts it short.
    for (const rlim_t past : {rlim_t{16384}, rlim_t{16384 + 700}}) {
        SCOPED_TRACE(past);
        TempDirectory dir;
        Keep(dir.Path(), 10);
        const auto limit = static_cast<rlim_t>(fs::file_size(dir / "gramwise.db")) + past;
        const int kind = InChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit fileSize{limit, limit};
            if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
                return 101;
            }
            return KindOfFirstFailure(dir.Path());
        });
        EXPECT_TRUE(kind == static_cast<int>(ProblemKind::Full) ||
                    kind == static_cast<int>(ProblemKind::Failed))
            << kind;
        ExpectKept(dir.Path(), 10);
        // With room again, the database takes changes as before.
        UserDatabase database(dir.Path());
        ASSERT_FALSE(database.SetExtras(Food("After", 3, 0.0), ManyValues(150, 5)));
        EXPECT_EQ(database.ExtrasOf(Food("After", 3, 0.0)).Value, ManyValues(150, 5));
    }
}

TEST(Durability, AFullDiskSaysSoAndLosesNothingKept_NeedsRoot) {
    // Room for the tables of every version and a few foods with a journal.
    testsupport::FullFolder full(256);
    if (!full.WhyNot().empty()) {
        GTEST_SKIP() << full.WhyNot();
    }
    // Room for the database first (the disk is small), then the disk filled
    // up again.
    fs::remove(full.Path() / testsupport::FullFolder::FillerName());
    Keep(full.Path(), 3);
    {
        std::ofstream filler(full.Path() / testsupport::FullFolder::FillerName(), std::ios::binary);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), block.size())) {
        }
    }
    EXPECT_EQ(KindOfFirstFailure(full.Path()), static_cast<int>(ProblemKind::Full));
    ExpectKept(full.Path(), 3);
}

} // namespace
} // namespace userdb
