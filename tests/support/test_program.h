#pragma once

// What every test program of ours does around its tests, as its main calls
// them.
//
// A time limit on each test of a program that runs many tests in one
// process: a test that runs past it is named, the processes it started are
// killed and the program aborts, so that one stuck test fails where it
// stuck instead of stalling the tests after it until CTest's limit for the
// whole run. The limit comes from the environment, as CTest sets it:
// GRAMWISE_TEST_TIMEOUT=<seconds>; without it no limit is kept.
//
// An exit code that tells CTest a run whose tests were all skipped (a
// scheduler that needs root, say): SkippedExitCode, never 0.

namespace testsupport {

/// The variable that gives each test's limit in seconds.
inline constexpr const char* TestTimeoutVariable = "GRAMWISE_TEST_TIMEOUT";

/// The exit code of a run in which tests were skipped and none ran to a
/// result (CTest's SKIP_RETURN_CODE).
inline constexpr int SkippedExitCode = 77;

/// Keeps the time limit for every test that runs after it, then runs all
/// tests; call once, after ::testing::InitGoogleTest. Returns the program's
/// exit code: RUN_ALL_TESTS()'s, or SkippedExitCode.
int RunTestsWithinTheirTime();

} // namespace testsupport
