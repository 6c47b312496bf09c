// The recovery file: the changed chain as it is after every edit, so that a crash loses nothing.
//
// It lives in the program's data folder (settings.h DataFolder) and is written through the
// project's one safe writer, so a kill leaves either the previous edit's chain or this one's.
// Beside it, the name of the chain's own file, so that a recovered chain is saved where it was
// going to be. A clean exit removes both; a start that finds them offers the chain. One running
// program owns them at a time, by a lock file beside them (fileio/own_file.h HeldLock), which
// the system lets go when the program ends, killed or not; a second program started meanwhile
// keeps no recovery file.
//
// These are the program's own files: none of them is ever opened through a symbolic link
// (O_NOFOLLOW); a link in their place is refused, with the reason.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "fileio/own_file.h"
#include "process/document.h"

namespace idcalc {

class RecoveryFile {
 public:
  // Takes the lock when no running program holds it.
  RecoveryFile();
  ~RecoveryFile();
  RecoveryFile(const RecoveryFile&) = delete;
  RecoveryFile& operator=(const RecoveryFile&) = delete;

  // Whether this program owns the file: only then is it read, written or removed.
  bool Owned() const { return lock_.held(); }
  // Why this program keeps no recovery file though no other program holds it (the folder or the
  // lock cannot be made, or the lock is a link); none otherwise.
  const std::optional<std::string>& Problem() const { return problem_; }

  static QString Path();
  bool Exists() const;

  // Writes the chain, and the name of its file (empty for a chain without one); the message when
  // that failed, or the Problem() when the file is not owned for one.
  std::optional<std::string> Write(const process::Chain& chain, const QString& chainPath = {});

  // What a session left: the chain, calculated, and the name of its file.
  struct Left {
    process::Document document;
    QString chainPath;
  };
  // Reads what a session left; the message when it cannot be read or does not calculate.
  std::optional<std::string> Read(Left& out) const;
  // Renames an unreadable recovery file aside, beside it with the date and time in its name, so
  // that nothing of it is lost; returns the new name, or an empty one when that failed.
  QString PutAside();
  void Remove();

 private:
  fileio::HeldLock lock_;
  std::optional<std::string> problem_;
  std::optional<QString> writtenPath_;  // the chain's file name as last written beside it
};

}  // namespace idcalc
