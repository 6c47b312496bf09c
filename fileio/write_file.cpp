// The atomic replacement with POSIX calls, relative to the target's folder opened once.
#include "fileio/write_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>

#include "core/language.h"
#include "fileio/descriptor.h"
#include "fileio/errno_text.h"

namespace idcalc::fileio {
namespace {

// Bytes of the target's name that go into its temporary files' names: with the prefix and the
// suffix, the name stays within the 255 bytes a folder entry may have.
constexpr std::size_t kNameBytes = 200;
constexpr std::string_view kSuffixAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixBytes = 6;
constexpr Phrase kLinkRefused{"это символьная ссылка", "it is a symbolic link"};
constexpr Phrase kReadOnly{"файл только для чтения", "the file is read-only"};
constexpr Phrase kFolder{"это каталог", "it is a folder"};

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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

// Removes this user's temporary files of the target that no living writer holds locked.
void RemoveLeftovers(int folder, const std::string& prefix) {
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  DIR* dir = ::fdopendir(listed);
  if (dir == nullptr) {
    ::close(listed);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor fd(::openat(folder, entry->d_name, O_RDONLY | kFlags));
    if (fd.get() < 0) fd.reset(::openat(folder, entry->d_name, O_WRONLY | kFlags));
    struct stat held, named;
    if (fd.get() < 0 || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode) ||
        held.st_uid != ::geteuid())
      continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // its writer is at work
    // Still the file that was locked, not one a writer has just put under the same name.
    if (::fstatat(folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named))
      ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(dir);
}

std::string Folder(const std::string& target, std::size_t slash) {
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : target.substr(0, slash);
}

}  // namespace

std::string TemporaryPrefix(std::string_view targetName) {
  std::string prefix(".idcalc-");
  prefix += targetName.substr(0, kNameBytes);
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

  // The file the bytes are for: the name itself, or the end of its links.
  std::string target = path;
  struct stat old;
  bool exists = ::lstat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return fail(ErrnoText(errno));
  if (exists && S_ISLNK(old.st_mode)) {
    if (links == Links::Refuse) return refuse(kLinkRefused);
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
      return errno == ENOENT ? refuse({"символьная ссылка ведёт к несуществующему файлу",
                                       "the symbolic link leads to no file"})
                             : fail(ErrnoText(errno));
    target = resolved;
    std::free(resolved);
    if (::lstat(target.c_str(), &old) != 0) return fail(ErrnoText(errno));
  }
  if (exists) {
    if (S_ISDIR(old.st_mode)) return refuse(kFolder);
    if (!S_ISREG(old.st_mode)) return refuse({"это не обычный файл", "it is not a regular file"});
    if ((old.st_mode & 0222) == 0) return refuse(kReadOnly);
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      return errno == EACCES ? refuse(kReadOnly) : fail(ErrnoText(errno));
  }
  const std::size_t slash = target.rfind('/');
  const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.empty()) return refuse(kFolder);
  Descriptor folder(::open(Folder(target, slash).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return fail(ErrnoText(errno));

  const std::string prefix = TemporaryPrefix(name);
  RemoveLeftovers(folder.get(), prefix);

  // A new name of its own, locked before anything is written into it. A leftover remover that
  // took the file between its creation and the lock has removed it: then another name.
  std::string temporary;
  Descriptor fd;
  for (int attempt = 0; fd.get() < 0; ++attempt) {
    if (attempt == 100) return fail(ErrnoText(EEXIST));
    temporary = prefix + RandomSuffix();
    // A new target gets 0666 less the umask from the system; a replaced one gets its own mode
    // below, and nobody else may read the new bytes before.
    fd.reset(::openat(folder.get(), temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666));
    if (fd.get() < 0) {
      if (errno == EEXIST) continue;
      return fail(ErrnoText(errno));
    }
    struct stat held, named;
    const bool locked = ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 || errno == ENOLCK ||
                        errno == EOPNOTSUPP;  // a file system without locks: none remove it
    if (!locked || ::fstat(fd.get(), &held) != 0 ||
        ::fstatat(folder.get(), temporary.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !SameFile(held, named))
      fd.reset(-1);
  }
  const auto failAndRemove = [&](int error) {
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    return fail(ErrnoText(error));
  };

  if (exists) {
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(fd.get(), old.st_uid, old.st_gid) != 0)
      (void)::fchown(fd.get(), static_cast<uid_t>(-1), old.st_gid);
    if (::fchmod(fd.get(), old.st_mode & 07777) != 0) return failAndRemove(errno);
  }
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failAndRemove(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) return failAndRemove(errno);

  // The name may have changed since it was looked at: replace only what the rule allows.
  struct stat now;
  if (::fstatat(folder.get(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0
          ? !exists || !S_ISREG(now.st_mode) || !SameFile(now, old)
          : exists || errno != ENOENT) {
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    return refuse({"файл изменился во время записи", "the file changed while it was written"});
  }
  // Renamed while still locked, so that no leftover remover takes it first.
  if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0)
    return failAndRemove(errno);
  fd.close();  // after fsync, nothing the close could report is still unwritten
  // The rename itself reaches the disk with the folder. Some file systems cannot flush a folder.
  if (::fsync(folder.get()) != 0 && errno != EINVAL)
    return Failure(
        FailureCode::FileWrite,
        Fill(Say({"Файл «%1» заменён, но его каталог не записан на диск: %2",
                  "The file “%1” is replaced, but its folder is not written to the disk: %2"}),
             {path, ErrnoText(errno)}));
  return std::nullopt;
}

}  // namespace idcalc::fileio
