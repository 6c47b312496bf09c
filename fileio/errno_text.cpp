// The errno values a file operation meets, worded as the C library's Russian and English messages
// word them.
#include "fileio/errno_text.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "core/language.h"

namespace idcalc::fileio {
namespace {

struct Reason {
  int error;
  Phrase text;
};

constexpr Reason kReasons[] = {
    {ENOENT, {"Нет такого файла или каталога", "No such file or directory"}},
    {EACCES, {"Отказано в доступе", "Permission denied"}},
    {EPERM, {"Операция не позволена", "Operation not permitted"}},
    {ENOSPC, {"На устройстве не осталось свободного места", "No space left on device"}},
#ifdef EDQUOT  // not in every C library (mingw-w64)
    {EDQUOT, {"Превышена дисковая квота", "Disk quota exceeded"}},
#endif
    {EROFS, {"Файловая система доступна только для чтения", "Read-only file system"}},
    {EISDIR, {"Это каталог", "Is a directory"}},
    {ENOTDIR, {"Это не каталог", "Not a directory"}},
    {ELOOP, {"Слишком много уровней символьных ссылок", "Too many levels of symbolic links"}},
    {ENAMETOOLONG, {"Слишком длинное имя файла", "File name too long"}},
    {EIO, {"Ошибка ввода/вывода", "Input/output error"}},
    {EFBIG, {"Файл слишком велик", "File too large"}},
    {EMFILE, {"Слишком много открытых файлов", "Too many open files"}},
    {ENFILE, {"Слишком много открытых файлов в системе", "Too many open files in system"}},
    {EEXIST, {"Файл существует", "File exists"}},
    {EXDEV, {"Неверная ссылка между устройствами", "Invalid cross-device link"}},
    {EBUSY, {"Устройство или ресурс занято", "Device or resource busy"}},
    {ETXTBSY, {"Текстовый файл занят", "Text file busy"}},
    {ENXIO, {"Нет такого устройства или адреса", "No such device or address"}},
    {ENODEV, {"Нет такого устройства", "No such device"}},
    {EINVAL, {"Недопустимый аргумент", "Invalid argument"}},
    {ENOMEM, {"Невозможно выделить память", "Cannot allocate memory"}},
    {EAGAIN, {"Ресурс временно недоступен", "Resource temporarily unavailable"}},
    {EINTR, {"Прерван системный вызов", "Interrupted system call"}},
    {EBADF, {"Неправильный дескриптор файла", "Bad file descriptor"}},
#ifdef ESTALE  // not in every C library (mingw-w64)
    {ESTALE, {"Устаревший дескриптор файла", "Stale file handle"}},
#endif
    {EOVERFLOW,
     {"Значение слишком велико для такого типа данных", "Value too large for defined data type"}},
    {EMLINK, {"Слишком много ссылок", "Too many links"}},
    {ENOTEMPTY, {"Каталог не пуст", "Directory not empty"}},
    {EOPNOTSUPP, {"Неподдерживаемая операция", "Operation not supported"}},
    {ENOLCK, {"Нет доступных блокировок", "No locks available"}},
};

}  // namespace

std::string ErrnoText(int error) {
  for (const Reason& r : kReasons)
    if (r.error == error) return std::string(Say(r.text));
  return Fill(Say({"ошибка %1 (%2)", "error %1 (%2)"}),
              {std::to_string(error), std::strerror(error)});
}

}  // namespace idcalc::fileio
