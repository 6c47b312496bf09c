// The errno values a file operation meets, worded as the C library's Russian messages word them.
#include "fileio/errno_text.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace idcalc::fileio {
namespace {

struct Reason {
  int error;
  std::string_view text;
};

constexpr Reason kReasons[] = {
    {ENOENT, "Нет такого файла или каталога"},
    {EACCES, "Отказано в доступе"},
    {EPERM, "Операция не позволена"},
    {ENOSPC, "На устройстве не осталось свободного места"},
#ifdef EDQUOT
    {EDQUOT, "Превышена дисковая квота"},
#endif
    {EROFS, "Файловая система доступна только для чтения"},
    {EISDIR, "Это каталог"},
    {ENOTDIR, "Это не каталог"},
    {ELOOP, "Слишком много уровней символьных ссылок"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {EIO, "Ошибка ввода/вывода"},
    {EFBIG, "Файл слишком велик"},
    {EMFILE, "Слишком много открытых файлов"},
    {ENFILE, "Слишком много открытых файлов в системе"},
    {EEXIST, "Файл существует"},
    {EXDEV, "Неверная ссылка между устройствами"},
    {EBUSY, "Устройство или ресурс занято"},
    {ETXTBSY, "Текстовый файл занят"},
    {ENXIO, "Нет такого устройства или адреса"},
    {ENODEV, "Нет такого устройства"},
    {EINVAL, "Недопустимый аргумент"},
    {ENOMEM, "Невозможно выделить память"},
    {EAGAIN, "Ресурс временно недоступен"},
    {EINTR, "Прерван системный вызов"},
    {EBADF, "Неправильный дескриптор файла"},
#ifdef ESTALE
    {ESTALE, "Устаревший дескриптор файла"},
#endif
    {EOVERFLOW, "Значение слишком велико для такого типа данных"},
    {EMLINK, "Слишком много ссылок"},
    {ENOTEMPTY, "Каталог не пуст"},
    {EOPNOTSUPP, "Неподдерживаемая операция"},
    {ENOLCK, "Нет доступных блокировок"},
};

}  // namespace

std::string ErrnoText(int error) {
  for (const Reason& r : kReasons)
    if (r.error == error) return std::string(r.text);
  return "ошибка " + std::to_string(error) + " (" + std::strerror(error) + ")";
}

}  // namespace idcalc::fileio
