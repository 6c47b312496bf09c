// The error codes a file operation meets, worded as the system's Russian and English messages
// word them.
#include "fileio/win/error_text.h"

#include <windows.h>

#include "core/language.h"

namespace idcalc::fileio::win {
namespace {

struct Reason {
  DWORD error;
  Phrase text;
};

constexpr Reason kReasons[] = {
    {ERROR_FILE_NOT_FOUND,
     {"Не удается найти указанный файл", "The system cannot find the file specified"}},
    {ERROR_PATH_NOT_FOUND,
     {"Системе не удается найти указанный путь", "The system cannot find the path specified"}},
    {ERROR_ACCESS_DENIED, {"Отказано в доступе", "Access is denied"}},
    {ERROR_SHARING_VIOLATION,
     {"Файл занят другим процессом", "The file is being used by another process"}},
    {ERROR_LOCK_VIOLATION,
     {"Часть файла заблокирована другим процессом",
      "Another process has locked a portion of the file"}},
    {ERROR_DISK_FULL, {"Недостаточно места на диске", "There is not enough space on the disk"}},
    {ERROR_HANDLE_DISK_FULL, {"Недостаточно места на диске", "The disk is full"}},
    {ERROR_WRITE_PROTECT, {"Носитель защищен от записи", "The media is write protected"}},
    {ERROR_INVALID_NAME,
     {"Синтаксическая ошибка в имени файла, имени папки или метке тома",
      "The file name, directory name, or volume label syntax is incorrect"}},
    {ERROR_BAD_PATHNAME, {"Указан недопустимый путь", "The specified path is invalid"}},
    {ERROR_FILENAME_EXCED_RANGE, {"Слишком длинное имя файла", "The file name is too long"}},
    {ERROR_DIRECTORY, {"Неверно задано имя папки", "The directory name is invalid"}},
    {ERROR_FILE_EXISTS, {"Файл существует", "The file exists"}},
    {ERROR_ALREADY_EXISTS, {"Файл существует", "The file already exists"}},
    {ERROR_NOT_SAME_DEVICE,
     {"Файл нельзя переместить на другой диск",
      "The system cannot move the file to a different disk drive"}},
    {ERROR_NOT_READY, {"Устройство не готово", "The device is not ready"}},
    {ERROR_CANT_RESOLVE_FILENAME,
     {"Не удается разрешить имя файла", "The name of the file cannot be resolved by the system"}},
    {ERROR_CANT_ACCESS_FILE, {"Нет доступа к файлу", "The file cannot be accessed by the system"}},
    {ERROR_NOT_ENOUGH_MEMORY, {"Недостаточно памяти", "Not enough memory"}},
    {ERROR_OUTOFMEMORY, {"Недостаточно памяти", "Not enough memory"}},
    {ERROR_TOO_MANY_OPEN_FILES, {"Слишком много открытых файлов", "Too many open files"}},
    {ERROR_INVALID_PARAMETER, {"Недопустимый аргумент", "The parameter is incorrect"}},
    {ERROR_INVALID_HANDLE, {"Неверный дескриптор", "The handle is invalid"}},
    {ERROR_BAD_NETPATH, {"Не найден сетевой путь", "The network path was not found"}},
    {ERROR_NETWORK_ACCESS_DENIED, {"Нет доступа к сети", "Network access is denied"}},
    {ERROR_UNEXP_NET_ERR,
     {"Непредвиденная сетевая ошибка", "An unexpected network error occurred"}},
    {ERROR_CRC, {"Ошибка данных (CRC)", "Data error (cyclic redundancy check)"}},
    {ERROR_IO_DEVICE, {"Ошибка ввода/вывода", "An I/O device error occurred"}},
    {ERROR_NOT_SUPPORTED, {"Неподдерживаемая операция", "The request is not supported"}},
    {ERROR_DIR_NOT_EMPTY, {"Папка не пуста", "The directory is not empty"}},
    {ERROR_PIPE_BUSY, {"Все копии канала заняты", "All pipe instances are busy"}},
    {ERROR_BAD_PIPE, {"Недопустимое состояние канала", "The pipe state is invalid"}},
    {ERROR_NO_UNICODE_TRANSLATION,
     {"Имя файла — не текст UTF-8", "The file name is not UTF-8 text"}},
};

}  // namespace

std::string ErrorText(unsigned long error) {
  for (const Reason& r : kReasons)
    if (r.error == error) return std::string(Say(r.text));
  return Fill(Say({"ошибка Windows %1", "Windows error %1"}), {std::to_string(error)});
}

}  // namespace idcalc::fileio::win
