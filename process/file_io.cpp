// File reading and atomic replacement with POSIX calls, every failure reported with its reason.
#include "process/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace idcalc::process {
namespace {

std::string Failure(std::string_view what, const std::string& path, int error) {
  std::string message(what);
  message += " «";
  message += path;
  message += "»: ";
  message += std::strerror(error);
  return message;
}

// Closes a descriptor on every path out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the result, which for a written file can carry a late write error.
  int close() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit,
                                         std::string& out) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return Failure("Не удалось открыть", path, errno);
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return Failure("Не удалось прочесть", path, errno);
  if (!S_ISREG(st.st_mode)) return "«" + path + "» — не обычный файл";
  const auto tooLarge = [&] {
    return "«" + path + "»: файл больше " + std::to_string(limit) + " байт";
  };
  if (static_cast<std::uintmax_t>(st.st_size) > limit) return tooLarge();
  // Read to the end, in case the file grew after fstat, but never past limit + 1 bytes.
  std::string data(static_cast<std::size_t>(st.st_size) + 1, '\0');
  std::size_t size = 0;
  for (;;) {
    if (size == data.size()) {
      if (data.size() > limit) break;
      data.resize(std::min(2 * data.size(), limit + 1));
    }
    const ssize_t n = ::read(fd.get(), data.data() + size, data.size() - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failure("Не удалось прочесть", path, errno);
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  if (size > limit) return tooLarge();
  data.resize(size);
  out = std::move(data);
  return std::nullopt;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view data) {
  std::error_code ec;
  std::filesystem::path target(path);
  if (std::filesystem::is_symlink(target, ec)) {
    target = std::filesystem::weakly_canonical(target, ec);
    if (ec) return Failure("Не удалось сохранить", path, ec.value());
  }
  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  std::string hidden(".");  // appended to, since "." + string trips a false -Wrestrict in gcc 12
  hidden += target.filename().string();
  hidden += ".XXXXXX";
  std::string temporary = (directory / hidden).string();

  Descriptor fd(::mkstemp(temporary.data()));
  if (fd.get() < 0) return Failure("Не удалось создать временный файл рядом с", path, errno);
  const auto fail = [&](std::string_view what, int error) {
    ::unlink(temporary.c_str());
    return Failure(what, path, error);
  };

  mode_t mode;
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd.get(), mode) != 0) return fail("Не удалось сохранить", errno);

  for (std::size_t done = 0; done < data.size();) {
    const ssize_t n = ::write(fd.get(), data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("Не удалось записать", errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) return fail("Не удалось записать", errno);
  if (fd.close() != 0) return fail("Не удалось записать", errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("Не удалось сохранить", errno);

  // The rename itself reaches the disk with the directory.
  Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return std::nullopt;
}

}  // namespace idcalc::process
