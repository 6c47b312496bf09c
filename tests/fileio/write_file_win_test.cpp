// The one file writer and reader on Windows against its hostile targets: folders, devices, pipes,
// read-only and hidden files, names beyond the ANSI code page, and temporary files left by a
// writer that died or held by one at work.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fileio/read_file.h"
#include "fileio/win/handle.h"
#include "fileio/win/wide.h"
#include "fileio/write_file.h"

namespace idcalc::fileio {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path& p) {
  return win::Utf8(p.wstring());
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::wstring> Entries(const fs::path& dir) {
  std::vector<std::wstring> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().wstring());
  std::sort(names.begin(), names.end());
  return names;
}

class WindowsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("idcalc_fileio_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::GetCurrentProcessId()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      ::SetFileAttributesW(e.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(WindowsFile, WritesNewAndReplacesWholeUnderAnyUnicodeName) {
  for (const wchar_t* name : {L"plain.json", L"Цепочка «зима».json", L"\U0001F321 t°C.json"}) {
    const fs::path target = dir_ / name;
    ASSERT_FALSE(WriteFileAtomically(Utf8(target), "first")) << Utf8(target);
    ASSERT_FALSE(WriteFileAtomically(Utf8(target), "second, longer"));
    EXPECT_EQ(Slurp(target), "second, longer");
    std::string read;
    ASSERT_FALSE(ReadSmallFile(Utf8(target), 100, read));
    EXPECT_EQ(read, "second, longer");
  }
  // Nothing but the targets is left.
  EXPECT_EQ(Entries(dir_).size(), 3u);
}

TEST_F(WindowsFile, ReplacedFileKeepsItsAttributes) {
  const fs::path target = dir_ / "hidden.json";
  std::ofstream(target) << "old";
  ASSERT_TRUE(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_FALSE(WriteFileAtomically(Utf8(target), "new"));
  EXPECT_EQ(Slurp(target), "new");
  EXPECT_NE(::GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST_F(WindowsFile, TargetsThatAreNoWritableFileAreRefusedAndLeftAlone) {
  const fs::path folder = dir_ / "folder.json";
  fs::create_directory(folder);
  const fs::path readOnly = dir_ / "read-only.json";
  std::ofstream(readOnly) << "old";
  ASSERT_TRUE(::SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
  struct Case {
    std::string path, reason;
  };
  const Case cases[] = {
      {Utf8(folder), "это каталог"},
      {Utf8(readOnly), "файл только для чтения"},
      {"NUL", "это не обычный файл"},
      {Utf8(dir_ / "missing" / "t.json"), "Системе не удается найти указанный путь"},
      {Utf8(dir_) + "\\bad\xff.json", "Имя файла — не текст UTF-8"},
  };
  for (const Case& c : cases) {
    const auto error = WriteFileAtomically(c.path, "new");
    ASSERT_TRUE(error) << c.path;
    EXPECT_EQ(error->message(), "Не удалось записать файл «" + c.path + "»: " + c.reason);
  }
  EXPECT_EQ(Slurp(readOnly), "old");
  EXPECT_EQ(Entries(dir_), (std::vector<std::wstring>{L"folder.json", L"read-only.json"}));
}

TEST_F(WindowsFile, ReaderRefusesFoldersDevicesAndPipesAtOnce) {
  // A pipe with a server that never writes: a reader that waited on it would hang here.
  const std::wstring pipe = L"\\\\.\\pipe\\idcalc-test-" + std::to_wstring(::GetCurrentProcessId());
  win::Handle server(
      ::CreateNamedPipeW(pipe.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr));
  ASSERT_TRUE(server.valid());
  for (const std::string& path : {Utf8(dir_), std::string("NUL"), win::Utf8(pipe)}) {
    std::string out = "kept";
    const auto start = std::chrono::steady_clock::now();
    const auto error = ReadSmallFile(path, 1000, out);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_TRUE(error) << path;
    EXPECT_EQ(error->message(), "«" + path + "» — не обычный файл");
    EXPECT_EQ(out, "kept");
  }
  std::string out;
  const std::string missing = Utf8(dir_ / "missing.json");
  EXPECT_EQ(ReadSmallFile(missing, 10, out)->message(),
            "Не удалось открыть «" + missing + "»: Не удается найти указанный файл");
  const fs::path big = dir_ / "big.json";
  std::ofstream(big) << std::string(11, 'x');
  EXPECT_EQ(ReadSmallFile(Utf8(big), 10, out)->message(),
            "«" + Utf8(big) + "»: файл больше 10 байт");
}

TEST_F(WindowsFile, LeftoversOfDeadWritersGoAndThoseOfLivingOnesStay) {
  const fs::path target = dir_ / "t.json";
  const std::string prefix = TemporaryPrefix("t.json");
  const fs::path dead = dir_ / (prefix + "AAAAAA");
  const fs::path living = dir_ / (prefix + "BBBBBB");
  const fs::path other = dir_ / (prefix + "CCCCCCC");  // not a name the writer makes
  for (const fs::path& p : {dead, living, other}) std::ofstream(p) << "x";
  // Held open as a writer holds its file, shared for the rename.
  win::Handle held(::CreateFileW(living.c_str(), GENERIC_WRITE | DELETE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held.valid());
  ASSERT_FALSE(WriteFileAtomically(Utf8(target), "new"));
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(living));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_EQ(Slurp(target), "new");
}

}  // namespace
}  // namespace idcalc::fileio
