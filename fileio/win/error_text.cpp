// The error codes a file operation meets, worded as the system's Russian messages word them.
#include "fileio/win/error_text.h"

#include <windows.h>

#include <string_view>

namespace idcalc::fileio::win {
namespace {

struct Reason {
  DWORD error;
  std::string_view text;
};

constexpr Reason kReasons[] = {
    {ERROR_FILE_NOT_FOUND, "Не удается найти указанный файл"},
    {ERROR_PATH_NOT_FOUND, "Системе не удается найти указанный путь"},
    {ERROR_ACCESS_DENIED, "Отказано в доступе"},
    {ERROR_SHARING_VIOLATION, "Файл занят другим процессом"},
    {ERROR_LOCK_VIOLATION, "Часть файла заблокирована другим процессом"},
    {ERROR_DISK_FULL, "Недостаточно места на диске"},
    {ERROR_HANDLE_DISK_FULL, "Недостаточно места на диске"},
    {ERROR_WRITE_PROTECT, "Носитель защищен от записи"},
    {ERROR_INVALID_NAME, "Синтаксическая ошибка в имени файла, имени папки или метке тома"},
    {ERROR_BAD_PATHNAME, "Указан недопустимый путь"},
    {ERROR_FILENAME_EXCED_RANGE, "Слишком длинное имя файла"},
    {ERROR_DIRECTORY, "Неверно задано имя папки"},
    {ERROR_FILE_EXISTS, "Файл существует"},
    {ERROR_ALREADY_EXISTS, "Файл существует"},
    {ERROR_NOT_SAME_DEVICE, "Файл нельзя переместить на другой диск"},
    {ERROR_NOT_READY, "Устройство не готово"},
    {ERROR_CANT_RESOLVE_FILENAME, "Не удается разрешить имя файла"},
    {ERROR_CANT_ACCESS_FILE, "Нет доступа к файлу"},
    {ERROR_NOT_ENOUGH_MEMORY, "Недостаточно памяти"},
    {ERROR_OUTOFMEMORY, "Недостаточно памяти"},
    {ERROR_TOO_MANY_OPEN_FILES, "Слишком много открытых файлов"},
    {ERROR_INVALID_PARAMETER, "Недопустимый аргумент"},
    {ERROR_INVALID_HANDLE, "Неверный дескриптор"},
    {ERROR_BAD_NETPATH, "Не найден сетевой путь"},
    {ERROR_NETWORK_ACCESS_DENIED, "Нет доступа к сети"},
    {ERROR_UNEXP_NET_ERR, "Непредвиденная сетевая ошибка"},
    {ERROR_CRC, "Ошибка данных (CRC)"},
    {ERROR_IO_DEVICE, "Ошибка ввода/вывода"},
    {ERROR_NOT_SUPPORTED, "Неподдерживаемая операция"},
    {ERROR_DIR_NOT_EMPTY, "Папка не пуста"},
    {ERROR_PIPE_BUSY, "Все копии канала заняты"},
    {ERROR_BAD_PIPE, "Недопустимое состояние канала"},
    {ERROR_NO_UNICODE_TRANSLATION, "Имя файла — не текст UTF-8"},
};

}  // namespace

std::string ErrorText(unsigned long error) {
  for (const Reason& r : kReasons)
    if (r.error == error) return std::string(r.text);
  return "ошибка Windows " + std::to_string(error);
}

}  // namespace idcalc::fileio::win
