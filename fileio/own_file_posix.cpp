// The program's own files with POSIX calls: O_NOFOLLOW, flock, lstat, unlink, link and unlink.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "fileio/errno_text.h"
#include "fileio/own_file.h"

namespace idcalc::fileio {

HeldLock::~HeldLock() {
  if (handle_ != -1) ::close(static_cast<int>(handle_));
}

HeldLock::Outcome HeldLock::Take(const std::string& path, std::string& reason) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == ELOOP) return Outcome::Link;
    reason = ErrnoText(errno);
    return Outcome::CannotCreate;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Outcome::NotRegular;
  }
  // A lock that a running program holds is never taken over; one whose program is gone is free.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Outcome::HeldByAnother;
    reason = ErrnoText(error);
    return Outcome::CannotLock;
  }
  handle_ = fd;
  return Outcome::Taken;
}

bool NameExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

void RemoveName(const std::string& path) {
  ::unlink(path.c_str());
}

bool RenameToNew(const std::string& from, const std::string& to) {
  // rename() moves a link itself, but would replace `to`: checked first.
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0 || errno != ENOENT) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace idcalc::fileio
