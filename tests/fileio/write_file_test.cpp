// The one file writer and reader against hostile targets: folders, FIFOs, devices, links that
// dangle or loop, read-only files, a full disk and a writer killed in the middle.
#include "fileio/write_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "fileio/read_file.h"
#include "tests/fileio/fixtures.h"

namespace idcalc::fileio {
namespace {

namespace fs = std::filesystem;
using test::WithinSeconds;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Put(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ =
        fs::path(::testing::TempDir()) / ("idcalc_fileio_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

// A target the rule refuses: how to make it, the reason, and what must stay as it was.
struct Refused {
  const char* name;
  std::function<fs::path(const fs::path& dir)> make;
  const char* reason;
};

const Refused kRefused[] = {
    {"Folder",
     [](const fs::path& d) {
       fs::create_directory(d / "t.json");
       return d / "t.json";
     },
     "это каталог"},
    {"Fifo",
     [](const fs::path& d) {
       ::mkfifo((d / "t.json").c_str(), 0644);
       return d / "t.json";
     },
     "это не обычный файл"},
    {"LinkToFifo",
     [](const fs::path& d) {
       ::mkfifo((d / "fifo").c_str(), 0644);
       fs::create_symlink(d / "fifo", d / "t.json");
       return d / "t.json";
     },
     "это не обычный файл"},
    {"LinkToADevice",
     [](const fs::path& d) {
       fs::create_symlink("/dev/null", d / "t.json");
       return d / "t.json";
     },
     "это не обычный файл"},
    {"DanglingLink",
     [](const fs::path& d) {
       fs::create_symlink(d / "nothing.json", d / "t.json");
       return d / "t.json";
     },
     "символьная ссылка ведёт к несуществующему файлу"},
    {"LinkLoop",
     [](const fs::path& d) {
       fs::create_symlink(d / "b.json", d / "t.json");
       fs::create_symlink(d / "t.json", d / "b.json");
       return d / "t.json";
     },
     "Слишком много уровней символьных ссылок"},
    {"ReadOnlyFile",
     [](const fs::path& d) {
       Put(d / "t.json", "old");
       ::chmod((d / "t.json").c_str(), 0444);
       return d / "t.json";
     },
     "файл только для чтения"},
    {"LinkToAReadOnlyFile",
     [](const fs::path& d) {
       Put(d / "old.json", "old");
       ::chmod((d / "old.json").c_str(), 0444);
       fs::create_symlink(d / "old.json", d / "t.json");
       return d / "t.json";
     },
     "файл только для чтения"},
};

class RefusedTarget : public FileTest, public ::testing::WithParamInterface<Refused> {};

// What the folder holds, with each entry's type and, for a file, its bytes.
std::string Snapshot(const fs::path& dir) {
  std::string shot;
  for (const std::string& name : Entries(dir)) {
    struct stat st;
    ::lstat((dir / name).c_str(), &st);
    shot += name + " " + std::to_string(st.st_mode) + " " + std::to_string(st.st_ino);
    if (S_ISREG(st.st_mode)) shot += " " + Slurp(dir / name);
    shot += "\n";
  }
  return shot;
}

TEST_P(RefusedTarget, IsRefusedAtOnceWithTheReasonAndLeftAsItWas) {
  const Refused& r = GetParam();
  const fs::path target = r.make(dir_);
  const std::string before = Snapshot(dir_);
  struct stat null;
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  // In a child that is killed if it waits, as opening a FIFO for writing would.
  const auto message = WithinSeconds(
      5, [&] { return MessageOr(WriteFileAtomically(target.string(), "new"), "ok"); });
  ASSERT_TRUE(message) << "did not return";
  EXPECT_EQ(*message, "Не удалось записать файл «" + target.string() + "»: " + r.reason);
  EXPECT_EQ(Snapshot(dir_), before);
  struct stat after;
  ASSERT_EQ(::stat("/dev/null", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_rdev, null.st_rdev);
}

INSTANTIATE_TEST_SUITE_P(Targets, RefusedTarget, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileTest, ANewFileGetsTheUmasksModeAndAnOldOneKeepsItsOwn) {
  const mode_t mask = ::umask(027);
  const fs::path fresh = dir_ / "fresh.csv";
  EXPECT_FALSE(WriteFileAtomically(fresh.string(), "a;b\n"));
  EXPECT_EQ(::umask(mask), 027u);  // the writer left the umask alone
  struct stat st;
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Slurp(fresh), "a;b\n");

  ASSERT_EQ(::chmod(fresh.c_str(), 0604), 0);
  EXPECT_FALSE(WriteFileAtomically(fresh.string(), std::string(100000, 'x')));
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(Slurp(fresh), std::string(100000, 'x'));
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"fresh.csv"});
}

TEST_F(FileTest, LinksAreFollowedToTheRegularFileTheyNameAndStay) {
  Put(dir_ / "real.json", "old");
  fs::create_symlink(dir_ / "real.json", dir_ / "first.json");
  fs::create_symlink("first.json", dir_ / "second.json");  // relative, and a link to a link
  EXPECT_FALSE(WriteFileAtomically((dir_ / "second.json").string(), "new"));
  EXPECT_EQ(Slurp(dir_ / "real.json"), "new");
  EXPECT_TRUE(fs::is_symlink(dir_ / "first.json"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "second.json"));
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"first.json", "real.json", "second.json"}));
}

TEST_F(FileTest, NamesAreBytesNeverReencoded) {
  const std::string name = (dir_ / "\xff\xfe.json").string();
  EXPECT_FALSE(WriteFileAtomically(name, "{}"));
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"\xff\xfe.json"});
  std::string read;
  EXPECT_FALSE(ReadSmallFile(name, 100, read));
  EXPECT_EQ(read, "{}");
}

TEST_F(FileTest, AFullDiskLeavesTheOldFileWholeAndSaysSo) {
  test::SmallDisk disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
  const fs::path target = fs::path(disk.path()) / "page.pdf";
  const std::string old(3000, 'o');
  Put(target, old);
  EXPECT_EQ(WriteFileAtomically(target.string(), std::string(1 << 20, 'n'))->message(),
            "Не удалось записать файл «" + target.string() +
                "»: На устройстве не осталось свободного места");
  EXPECT_EQ(Slurp(target), old);
  EXPECT_EQ(Entries(disk.path()), std::vector<std::string>{"page.pdf"});
  // What fits is written.
  EXPECT_FALSE(WriteFileAtomically(target.string(), "fits"));
  EXPECT_EQ(Slurp(target), "fits");
}

TEST_F(FileTest, AWriterKilledMidwayLeavesTheOldFileAndTheNextWriteClearsUp) {
  const fs::path target = dir_ / "chain.json";
  const std::string old = "old and whole";
  Put(target, old);
  const std::string prefix = TemporaryPrefix("chain.json");
  const std::string big(64 << 20, 'n');
  std::size_t leftovers = 0;
  for (int kill = 0; kill < 5; ++kill) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      for (;;) (void)WriteFileAtomically(target.string(), big);
    }
    test::KilledChild child(pid);
    // Killed once its temporary file has begun to fill, a little later each time.
    bool started = false;
    for (int i = 0; i < 5000 && !started; ++i) {
      for (const std::string& name : Entries(dir_)) {
        std::error_code gone;  // renamed meanwhile
        started =
            started || (name.starts_with(prefix) && fs::file_size(dir_ / name, gone) > 0 && !gone);
      }
      if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kill));
    child.kill();
    ASSERT_TRUE(started);
    // Either the old file whole or, had a write finished, the new one whole.
    const std::string now = Slurp(target);
    EXPECT_TRUE(now == old || now == big) << now.size();
    if (now == big) Put(target, old);
    // The target, and the leftover unless the kill fell between two writes.
    const std::size_t entries = Entries(dir_).size();
    EXPECT_LE(entries, 2u);
    leftovers += entries - 1;
  }
  EXPECT_GT(leftovers, 0u);
  EXPECT_FALSE(WriteFileAtomically(target.string(), "next"));
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"chain.json"});
  EXPECT_EQ(Slurp(target), "next");
}

TEST_F(FileTest, OnlyLeftoversOfTheSameTargetThatNoWriterHoldsAreRemoved) {
  const std::string prefix = TemporaryPrefix("t.json");
  ASSERT_EQ(prefix, ".idcalc-t.json.");
  const std::vector<std::string> kept = {
      prefix + "Held00",        // a living writer's, locked
      prefix + "Short",         // not a temporary name: five letters
      prefix + "Abc123.bak",    // nor this
      ".idcalc-u.json.Abc123",  // another target's
      prefix + "Link00",        // a link, never followed
  };
  for (const std::string& name : kept) Put(dir_ / name, "x");
  fs::remove(dir_ / (prefix + "Link00"));
  fs::create_symlink(dir_ / "t.json", dir_ / (prefix + "Link00"));
  Put(dir_ / (prefix + "Dead00"), "left by a killed writer");
  const int held = ::open((dir_ / (prefix + "Held00")).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  EXPECT_FALSE(WriteFileAtomically((dir_ / "t.json").string(), "new"));
  ::close(held);
  std::vector<std::string> expected = kept;
  expected.push_back("t.json");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(dir_), expected);
}

// A name to read that is not a regular file is refused at once, never waited on.
TEST_F(FileTest, ReadingRefusesAFifoADeviceAndBrokenLinksAtOnce) {
  ::mkfifo((dir_ / "fifo.json").c_str(), 0644);
  fs::create_symlink(dir_ / "nothing.json", dir_ / "dangling.json");
  fs::create_symlink(dir_ / "loop.json", dir_ / "loop.json");
  const std::pair<std::string, std::string> kCases[] = {
      {(dir_ / "fifo.json").string(), "«" + (dir_ / "fifo.json").string() + "» — не обычный файл"},
      {"/dev/zero", "«/dev/zero» — не обычный файл"},
      {(dir_ / "dangling.json").string(), "Не удалось открыть «" +
                                              (dir_ / "dangling.json").string() +
                                              "»: Нет такого файла или каталога"},
      {(dir_ / "loop.json").string(), "Не удалось открыть «" + (dir_ / "loop.json").string() +
                                          "»: Слишком много уровней символьных ссылок"},
  };
  for (const auto& [name, reason] : kCases) {
    const std::string& path = name;  // a lambda may not capture a structured binding in clang 14
    const auto message = WithinSeconds(5, [&] {
      std::string out;
      return MessageOr(ReadSmallFile(path, 1000, out), "read");
    });
    ASSERT_TRUE(message) << path << " did not return";
    EXPECT_EQ(*message, reason);
  }
}

}  // namespace
}  // namespace idcalc::fileio
