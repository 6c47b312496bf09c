// The program's own files with Windows calls: reparse points opened as themselves, a lock that is
// a handle sharing nothing (the system closes it when the process ends), MoveFileExW without
// replacing.
#include <windows.h>

#include "fileio/own_file.h"
#include "fileio/win/error_text.h"
#include "fileio/win/wide.h"

namespace idcalc::fileio {

HeldLock::~HeldLock() {
  if (handle_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

HeldLock::Outcome HeldLock::Take(const std::string& path, std::string& reason) {
  const auto wide = win::Wide(path);
  if (!wide) {
    reason = win::ErrorText(ERROR_NO_UNICODE_TRANSLATION);
    return Outcome::CannotCreate;
  }
  const DWORD attributes = ::GetFileAttributesW(wide->c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
    return Outcome::Link;
  // No sharing: while this handle is open, no other program opens the file at all.
  const HANDLE file =
      ::CreateFileW(wide->c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
      return Outcome::HeldByAnother;
    reason = win::ErrorText(error);
    return Outcome::CannotCreate;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    ::CloseHandle(file);
    return (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? Outcome::Link
                                                                       : Outcome::NotRegular;
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return Outcome::Taken;
}

bool NameExists(const std::string& path) {
  const auto wide = win::Wide(path);
  return wide && ::GetFileAttributesW(wide->c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemoveName(const std::string& path) {
  // DeleteFileW removes a symbolic link itself.
  if (const auto wide = win::Wide(path)) ::DeleteFileW(wide->c_str());
}

bool RenameToNew(const std::string& from, const std::string& to) {
  const auto a = win::Wide(from), b = win::Wide(to);
  return a && b && ::MoveFileExW(a->c_str(), b->c_str(), MOVEFILE_WRITE_THROUGH);
}

}  // namespace idcalc::fileio
