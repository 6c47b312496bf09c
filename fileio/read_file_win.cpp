// Reading with Windows calls: the type checked on the open handle before the first read.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/language.h"
#include "fileio/read_file.h"
#include "fileio/win/error_text.h"
#include "fileio/win/handle.h"
#include "fileio/win/wide.h"

namespace idcalc::fileio {
namespace {

// The operation's failure, "Не удалось открыть «%1»: %2", with the system's reason.
Failure Reason(const Phrase& what, const std::string& path, unsigned long error) {
  const std::string reason = win::ErrorText(error);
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
  const auto wide = win::Wide(path);
  if (!wide) return Reason(kOpenFailed, path, ERROR_NO_UNICODE_TRANSLATION);
  // Links are followed; a folder opens too (backup semantics), to be refused by its type below
  // rather than with a misleading "access denied". Others may go on reading, writing and
  // replacing the file meanwhile, as on POSIX.
  // With Links::Refuse a link (a reparse point) is opened as itself, and refused.
  const DWORD noFollow = links == Links::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
  win::Handle file(::CreateFileW(wide->c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | noFollow, nullptr));
  if (!file.valid()) return Reason(kOpenFailed, path, ::GetLastError());
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (links == Links::Refuse &&
      ::GetFileInformationByHandleEx(file.get(), FileAttributeTagInfo, &tag, sizeof tag) &&
      (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
    return Refused(Fill(Say({"«%1» — символьная ссылка", "“%1” is a symbolic link"}), {path}));
  // A pipe, a console or another device (NUL, COM1) is no file to read whole.
  BY_HANDLE_FILE_INFORMATION info;
  if (::GetFileType(file.get()) != FILE_TYPE_DISK ||
      !::GetFileInformationByHandle(file.get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return Refused(Fill(Say({"«%1» — не обычный файл", "“%1” is not a regular file"}), {path}));
  const auto tooLarge = [&] {
    return Refused(
        Fill(Say({"«%1»: файл больше %2 байт", "“%1”: the file is larger than %2 bytes"}),
             {path, std::to_string(limit)}));
  };
  const std::uint64_t fileSize = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (fileSize > limit) return tooLarge();
  // Read to the end, in case the file grew meanwhile, but never past limit + 1 bytes.
  std::string data(static_cast<std::size_t>(fileSize) + 1, '\0');
  std::size_t size = 0;
  for (;;) {
    if (size == data.size()) {
      if (data.size() > limit) break;
      data.resize(std::min(2 * data.size(), limit + 1));
    }
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(data.size() - size, 1u << 30));
    DWORD n = 0;
    if (!::ReadFile(file.get(), data.data() + size, want, &n, nullptr))
      return Reason(kReadFailed, path, ::GetLastError());
    if (n == 0) break;
    size += n;
  }
  if (size > limit) return tooLarge();
  data.resize(size);
  out = std::move(data);
  return std::nullopt;
}

}  // namespace idcalc::fileio
