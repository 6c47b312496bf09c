// The one way the program writes a file: whole or not at all, with the reason on failure.
//
// The bytes go to a new temporary file in the target's folder, which is flushed to the disk
// (fsync) and renamed over the target; then the folder is flushed. The target holds either all of
// its old bytes or all of the new ones, whatever fails or kills the program meanwhile. The
// process's umask is never changed.
//
// The rule for the target, the same for every writer (the chain save and its recovery file, the
// diagram export of the window and of idcalc-diagram, the chain table's CSV, the calculation
// window's PDF) and, for links and file types, for ReadSmallFile:
// - A name that does not exist becomes a regular file with mode 0666 less the umask.
// - A regular file is replaced and keeps its mode, and its owner and group where the process may
//   set them. A read-only one (no write permission bit, or not writable by this process) is
//   refused, by root too.
// - A symbolic link is followed, through every link, to the regular file it finally names; that
//   file is replaced under the rule above and the links stay as they are. A link that names
//   nothing (dangling) and a loop of links are both refused.
// - Anything else, named directly or at the end of links (a folder, a FIFO, a device, a socket),
//   is refused and left alone: nothing is ever written into it or renamed over it.
// A refusal, like every failure, leaves the target and its folder as they were. A file with other
// hard links is replaced under this name only; its other names keep the old bytes.
//
// Temporary files are named ".idcalc-NAME.XXXXXX" beside the target (NAME the target's name, its
// first 200 bytes; XXXXXX random) and are locked (flock) while their writer lives. One that no
// process holds locked and that belongs to this user was left by a writer that died: it is
// removed the next time the same target is written.
//
// Paths are bytes as the system takes them (render/local_path.h in the windows), never
// re-encoded; messages name them with the same bytes.
//
// On Windows (write_file_win.cpp) the same rule with the system's calls: the temporary file is
// opened write-through and held open (that is its lock) until MoveFileExW replaces the target,
// write-through; a replaced file keeps its attributes and creation time; a read-only attribute, a
// folder, a device (NUL, COM1) or a pipe is refused; names are UTF-8, converted to UTF-16.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"

namespace idcalc::fileio {

// Whether a symbolic link at the end of the path is followed (the user's files, as above) or
// refused (the program's own files: its recovery file, which a link must never redirect).
enum class Links { Follow, Refuse };

// Replaces the file at `path` with `bytes` under the rule above. Returns nothing on success;
// otherwise why (FailureCode::FileWrite), in the program's language with the system's reason ("Не
// удалось записать файл «…»: …"), when the target is as it was and no temporary file of this call
// is left. The one failure after the rename, flushing the folder, says that the file was replaced
// ("Файл «…» заменён, но …"). With Links::Refuse a link at `path` is refused ("это символьная
// ссылка"), never written through.
std::optional<Failure> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                           Links links = Links::Follow);

// The name prefix of the target's temporary files, ".idcalc-NAME.", for finding them.
std::string TemporaryPrefix(std::string_view targetName);

}  // namespace idcalc::fileio
