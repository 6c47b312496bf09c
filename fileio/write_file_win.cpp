// The atomic replacement with Windows calls: a write-through temporary file beside the target,
// flushed, then moved over the target (MoveFileExW, write-through) while its writer holds it open.
#include <windows.h>

#include <cstdint>
#include <random>

#include "core/language.h"
#include "fileio/win/error_text.h"
#include "fileio/win/handle.h"
#include "fileio/win/wide.h"
#include "fileio/write_file.h"

namespace idcalc::fileio {
namespace {

constexpr std::size_t kNameBytes = 200;
constexpr std::string_view kSuffixAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixBytes = 6;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr Phrase kLinkRefused{"это символьная ссылка", "it is a symbolic link"};
constexpr Phrase kReadOnly{"файл только для чтения", "the file is read-only"};
constexpr Phrase kFolder{"это каталог", "it is a folder"};
constexpr Phrase kNotRegular{"это не обычный файл", "it is not a regular file"};

struct Identity {
  DWORD volume = 0;
  std::uint64_t index = 0;
  bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber,
          (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

bool IsTemporaryName(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kSuffixBytes || !entry.starts_with(prefix)) return false;
  for (const char c : entry.substr(prefix.size()))
    if (kSuffixAlphabet.find(c) == std::string_view::npos) return false;
  return true;
}

std::string RandomSuffix() {
  std::random_device random;
  std::string suffix;
  for (std::size_t i = 0; i < kSuffixBytes; ++i)
    suffix += kSuffixAlphabet[random() % kSuffixAlphabet.size()];
  return suffix;
}

// Deletes the file that `file` (opened with DELETE access) is, under whatever name it has now.
bool DeleteOpenFile(HANDLE file) {
  FILE_DISPOSITION_INFO disposition{TRUE};
  return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// Removes the target's temporary files that no living writer holds open. A writer keeps its file
// open until it is renamed, and an open that shares nothing fails while any other handle is open:
// that failure is flock's "held" here.
void RemoveLeftovers(const std::wstring& folder, const std::string& prefix) {
  const auto widePrefix = win::Wide(prefix);
  if (!widePrefix) return;
  WIN32_FIND_DATAW found;
  win::Handle search;
  const HANDLE first =
      ::FindFirstFileExW((folder + L"\\" + *widePrefix + L"*").c_str(), FindExInfoBasic, &found,
                         FindExSearchNameMatch, nullptr, 0);
  if (first == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
        !IsTemporaryName(win::Utf8(found.cFileName), prefix))
      continue;
    win::Handle file(::CreateFileW((folder + L"\\" + found.cFileName).c_str(),
                                   DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
      continue;
    DeleteOpenFile(file.get());
  } while (::FindNextFileW(first, &found));
  ::FindClose(first);
}

// The final name of an open file, links resolved ("\\?\C:\..."); empty on failure.
std::wstring FinalName(HANDLE file) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetFinalPathNameByHandleW(file, name.data(), DWORD(name.size()),
                                                FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n == 0) return {};
    if (n < name.size()) {
      name.resize(n);
      return name;
    }
    name.resize(n + 1);
  }
}

}  // namespace

std::string TemporaryPrefix(std::string_view targetName) {
  // Cut at a character's start: the name must stay UTF-8 to become a Windows name.
  std::size_t cut = std::min(targetName.size(), kNameBytes);
  while (cut < targetName.size() && cut > 0 && (targetName[cut] & 0xC0) == 0x80) --cut;
  std::string prefix(".idcalc-");
  prefix += targetName.substr(0, cut);
  prefix += '.';
  return prefix;
}

std::optional<Failure> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                           Links links) {
  const auto fail = [&path](std::string_view why) {
    return Failure(
        FailureCode::FileWrite,
        Fill(Say({"Не удалось записать файл «%1»: %2", "Could not write the file “%1”: %2"}),
             {path, why}));
  };
  const auto refuse = [&fail](const Phrase& why) { return fail(Say(why)); };
  const auto widePath = win::Wide(path);
  if (!widePath) return fail(win::ErrorText(ERROR_NO_UNICODE_TRANSLATION));

  // The file the bytes are for: the name itself, or the end of its links.
  std::wstring target = *widePath;
  const DWORD nameAttributes = ::GetFileAttributesW(target.c_str());  // of a link itself
  if (links == Links::Refuse && nameAttributes != INVALID_FILE_ATTRIBUTES &&
      (nameAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
    return refuse(kLinkRefused);
  BY_HANDLE_FILE_INFORMATION old{};
  bool exists = false;
  {
    win::Handle file(::CreateFileW(target.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
      const DWORD error = ::GetLastError();
      if (error != ERROR_FILE_NOT_FOUND) return fail(win::ErrorText(error));
      if (nameAttributes != INVALID_FILE_ATTRIBUTES)
        return refuse({"символьная ссылка ведёт к несуществующему файлу",
                       "the symbolic link leads to no file"});
    } else {
      exists = true;
      if (::GetFileType(file.get()) != FILE_TYPE_DISK) return refuse(kNotRegular);
      if (!::GetFileInformationByHandle(file.get(), &old))
        return fail(win::ErrorText(::GetLastError()));
      if ((old.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return refuse(kFolder);
      if ((old.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) return refuse(kReadOnly);
      if ((nameAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        target = FinalName(file.get());
        if (target.empty()) return fail(win::ErrorText(::GetLastError()));
      }
    }
  }
  if (exists) {
    // Writable by this process (its permissions, and no one holding it against writers).
    win::Handle probe(::CreateFileW(target.c_str(), FILE_WRITE_DATA, kShareAll, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
    if (!probe.valid()) {
      const DWORD error = ::GetLastError();
      return error == ERROR_ACCESS_DENIED ? refuse(kReadOnly) : fail(win::ErrorText(error));
    }
  }
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring name = target.substr(slash == std::wstring::npos ? 0 : slash + 1);
  if (name.empty()) return refuse(kFolder);
  const std::wstring folder = slash == std::wstring::npos ? L"." : target.substr(0, slash);

  const std::string prefix = TemporaryPrefix(win::Utf8(name));
  RemoveLeftovers(folder, prefix);

  // A new name of its own, opened with write-through, held open until it is renamed. Its sharing
  // lets the rename below open it; a leftover remover, which shares nothing, cannot.
  std::wstring temporary;
  win::Handle file;
  for (int attempt = 0; !file.valid(); ++attempt) {
    if (attempt == 100) return fail(win::ErrorText(ERROR_FILE_EXISTS));
    temporary = folder + L"\\" + *win::Wide(prefix + RandomSuffix());
    file.reset(::CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, kShareAll, nullptr,
                             CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
    if (!file.valid()) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      return fail(win::ErrorText(error));
    }
  }
  const auto failAndRemove = [&](DWORD error) {
    DeleteOpenFile(file.get());
    return fail(win::ErrorText(error));
  };

  if (exists) {
    // A replaced file keeps its attributes (hidden, system, archive) and its creation time; the
    // rest of its security comes from the folder, as for any new file there.
    FILE_BASIC_INFO basic{};
    basic.CreationTime.LowPart = old.ftCreationTime.dwLowDateTime;
    basic.CreationTime.HighPart = LONG(old.ftCreationTime.dwHighDateTime);
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    basic.FileAttributes = old.dwFileAttributes & kKept;
    if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    if (!::SetFileInformationByHandle(file.get(), FileBasicInfo, &basic, sizeof basic))
      return failAndRemove(::GetLastError());
  }
  for (std::size_t done = 0; done < bytes.size();) {
    const DWORD want = DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD n = 0;
    if (!::WriteFile(file.get(), bytes.data() + done, want, &n, nullptr))
      return failAndRemove(::GetLastError());
    done += n;
  }
  if (!::FlushFileBuffers(file.get())) return failAndRemove(::GetLastError());

  // The name may have changed since it was looked at: replace only what the rule allows.
  {
    win::Handle now(
        ::CreateFileW(target.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    const bool changed =
        now.valid() ? !exists || !::GetFileInformationByHandle(now.get(), &info) ||
                          (info.dwFileAttributes &
                           (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
                          !(IdentityOf(info) == IdentityOf(old))
                    : exists || ::GetLastError() != ERROR_FILE_NOT_FOUND;
    if (changed) {
      DeleteOpenFile(file.get());
      return refuse({"файл изменился во время записи", "the file changed while it was written"});
    }
  }
  // Renamed while still held open, so that no leftover remover takes it first; the rename is on
  // the disk when the call returns.
  if (!::MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return failAndRemove(::GetLastError());
  return std::nullopt;
}

}  // namespace idcalc::fileio
