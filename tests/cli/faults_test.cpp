// idcalc-cli under faults from outside: a full disk, too little memory, too few threads, lines
// past the limit; each ends with its own status and message, never with an abort.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using idcalc::test::Outcome;
using idcalc::test::RunCli;
using idcalc::test::RunCliAfter;

constexpr int kIoFailed = 3, kOutOfMemory = 4, kNoThread = 5;

// Address and thread sanitizers reserve more address space than any limit here leaves (gcc
// says so by macros, clang by __has_feature).
#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || \
    __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(Faults, AFullDiskEndsWithTheWriteStatusAndItsReason) {
  const std::string cases = "3;25;60;99000\n4;20;7.3;101325\n";
  const std::vector<std::vector<std::string>> commands = {
      {"3", "25", "60", "99000"},
      {"--json", "3", "25", "60", "99000"},
      {"--batch"},
      {"--batch", "--json"},
      {"--batch", "--jobs", "3"},
      {"--batch", "--json", "--jobs", "2"},
      {"--help"},
      {"--version"},
      {"--chain", IDCALC_SOURCE_DIR "/examples/winter.idchain.json"},
  };
  for (const auto& args : commands) {
    const Outcome o = RunCliAfter("", args, cases, "/dev/full");
    EXPECT_EQ(o.status, kIoFailed) << args[0];
    EXPECT_EQ(o.err, "idcalc-cli: write failed: No space left on device\n") << args[0];
  }
}

TEST(Faults, TooLittleMemoryEndsWithItsStatusNeverAnAbort) {
  if (kSanitized) GTEST_SKIP() << "sanitizers need more address space";
  std::string cases;
  for (int i = 0; i < 20000; ++i) cases += "3;25;60;99000\n";
  // From the least memory the program starts in (below it nothing, not even an exception, can
  // be made), upwards.
  int least = 2000;
  while (least < 100000 &&
         RunCliAfter("ulimit -v " + std::to_string(least) + ";", {"--version"}).status != 0)
    least += 1000;
  bool outOfMemory = false;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--batch"}, {"--batch", "--json", "--jobs", "2"}}) {
    for (int kib = least; kib <= least + 40000; kib += 2000) {
      const Outcome o = RunCliAfter("ulimit -v " + std::to_string(kib) + ";", args, cases);
      EXPECT_TRUE(o.status == 0 || o.status == kOutOfMemory || o.status == kNoThread)
          << kib << " KiB: " << o.status << " " << o.err;
      if (o.status == kOutOfMemory) {
        EXPECT_EQ(o.err, "idcalc-cli: out of memory\n");
        outOfMemory = true;
      }
    }
  }
  EXPECT_TRUE(outOfMemory);
}

TEST(Faults, AThreadThatCannotStartIsReported) {
  if (kSanitized) GTEST_SKIP() << "sanitizers need more address space";
  // Each thread's stack takes 8 MiB of the address space: 64 of them do not fit in 200 MB.
  const Outcome o =
      RunCliAfter("ulimit -s 8192; ulimit -v 200000;", {"--batch", "--jobs", "64"}, "1;1;1;1\n");
  EXPECT_EQ(o.status, kNoThread);
  EXPECT_EQ(o.err.rfind("idcalc-cli: cannot start thread ", 0), 0u) << o.err;
  EXPECT_EQ(o.out, "");
}

TEST(Faults, ALineLongerThanOneMebibyteIsRefusedAndTheBatchReadsOn) {
  const std::string input = "3;25;60;99000\n3;" + std::string(3 << 20, '7') + ";60;99000\n" +
                            std::string(1 << 20, 'x') + "\n4;20;7.3;101325";
  for (const std::string jobs : {"1", "3"}) {
    const Outcome o = RunCli({"--batch", "--jobs", jobs}, input);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out,
              "25;12.5821;57.1598;60;19.8158;18.084\n"
              "error: строка длиннее 1 МиБ\n"
              "error: expected four fields: TYPE;FIRST;SECOND;PRESSURE\n"
              "20;7.3;38.6128;50.2028;13.326;9.4325\n");
    EXPECT_EQ(o.err,
              "line 2: строка длиннее 1 МиБ\n"
              "line 3: expected four fields: TYPE;FIRST;SECOND;PRESSURE\n");
    const Outcome json = RunCli({"--batch", "--json", "--jobs", jobs}, input);
    EXPECT_NE(json.out.find("\n{\"error\":\"строка длиннее 1 МиБ\"}\n"), std::string::npos);
    EXPECT_EQ(json.err, o.err);
  }
}

// The tool's peak resident set, in KiB, for a run with standard input from `input` and its
// output thrown away; -1 when it could not be run.
long PeakKiB(const std::vector<std::string>& args, const std::string& input) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{const_cast<char*>(IDCALC_CLI)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  const int spawned = posix_spawn(&pid, IDCALC_CLI, &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return -1;
  int status;
  rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  return usage.ru_maxrss;
}

// Lines of a megabyte of control bytes, each refused with its text escaped six times its size in
// JSON and four times on standard error: the bytes in flight stay a few MB a job, however many
// jobs and slots (once 866 MB with 15 jobs, 10 GB with 256).
TEST(Faults, TheBytesInFlightOfTheJobsAreBounded) {
  if (kSanitized) GTEST_SKIP() << "a sanitizer's shadow memory is no measure of the tool's";
  const std::string input = (idcalc::test::TestFolder() / "control-lines").string();
  {
    std::ofstream out(input, std::ios::binary);
    const std::string line = "3;" + std::string(999990, '\x1b') + ";60;101325\n";
    for (int i = 0; i < 24; ++i) out << line;
  }
  const struct {
    std::vector<std::string> args;
    long jobs;
  } cases[] = {
      {{"--batch", "--json", "--jobs", "1"}, 1},   {{"--batch", "--json", "--jobs", "4"}, 4},
      {{"--batch", "--json", "--jobs", "15"}, 15}, {{"--batch", "--json", "--jobs", "64"}, 64},
      {{"--batch", "--jobs", "15"}, 15},
  };
  for (const auto& c : cases) {
    const long peak = PeakKiB(c.args, input);
    ASSERT_GT(peak, 0);
    EXPECT_LT(peak, (40 + 3 * c.jobs) * 1024) << c.args.back() << " jobs, " << c.args[1];
  }
}

}  // namespace
