// The program's own files in its data folder, never reached through a symbolic link: a lock file
// that one process at a time holds, let go by the system when that process ends (killed or not),
// and a name's existence, removal and renaming with no link followed at its end.
#pragma once

#include <cstdint>
#include <string>

namespace idcalc::fileio {

class HeldLock {
 public:
  enum class Outcome { Taken, HeldByAnother, Link, NotRegular, CannotCreate, CannotLock };

  HeldLock() = default;
  ~HeldLock();
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

  // Opens (creating it, for this user only) the lock file at `path` and takes its lock: flock on
  // POSIX, a handle that shares nothing on Windows. For CannotCreate and CannotLock, `reason` is
  // the system's reason in Russian.
  Outcome Take(const std::string& path, std::string& reason);
  bool held() const { return handle_ != -1; }

 private:
  std::intptr_t handle_ = -1;  // a descriptor or a HANDLE
};

// Whether anything has this name (a link itself counts, whatever it names).
bool NameExists(const std::string& path);
// Removes the name: a link itself, never what it names.
void RemoveName(const std::string& path);
// Gives `from` the name `to`, which must be new: nothing is replaced; a link is moved itself.
bool RenameToNew(const std::string& from, const std::string& to);

}  // namespace idcalc::fileio
