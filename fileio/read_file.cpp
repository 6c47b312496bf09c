// Reading with POSIX calls: the type checked on the open descriptor before the first read.
#include "fileio/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/language.h"
#include "fileio/descriptor.h"
#include "fileio/errno_text.h"

namespace idcalc::fileio {
namespace {

// The operation's failure, "Не удалось открыть «%1»: %2", with its reason.
Failure Reason(const Phrase& what, const std::string& path, int error) {
  const std::string reason = ErrnoText(error);
  return {FailureCode::FileRead, Fill(Say(what), {path, reason})};
}

Failure Refused(std::string message) {
  return {FailureCode::FileRead, std::move(message)};
}

constexpr Phrase kOpenFailed{"Не удалось открыть «%1»: %2", "Could not open “%1”: %2"};
constexpr Phrase kReadFailed{"Не удалось прочесть «%1»: %2", "Could not read “%1”: %2"};

}  // namespace

std::optional<Failure> ReadSmallFile(const std::string& path, std::size_t limit, std::string& out,
                                     Links links) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer; O_NOCTTY keeps a terminal from
  // becoming the process's own.
  const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow));
  if (fd.get() < 0) {
    if (errno == ELOOP && links == Links::Refuse)
      return Refused(Fill(Say({"«%1» — символьная ссылка", "“%1” is a symbolic link"}), {path}));
    return Reason(kOpenFailed, path, errno);
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return Reason(kReadFailed, path, errno);
  if (!S_ISREG(st.st_mode))
    return Refused(Fill(Say({"«%1» — не обычный файл", "“%1” is not a regular file"}), {path}));
  const auto tooLarge = [&] {
    return Refused(
        Fill(Say({"«%1»: файл больше %2 байт", "“%1”: the file is larger than %2 bytes"}),
             {path, std::to_string(limit)}));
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
      return Reason(kReadFailed, path, errno);
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  if (size > limit) return tooLarge();
  data.resize(size);
  out = std::move(data);
  return std::nullopt;
}

}  // namespace idcalc::fileio
