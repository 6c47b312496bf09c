// The printer's PDF output on Windows, which has no memory file that a name opens: a temporary
// file the cache manager keeps in memory where it can, read back whole through its handle and
// deleted with it.
#include <windows.h>

#include <QCoreApplication>
#include <QPrinter>
#include <QString>
#include <stdexcept>
#include <string>

#include "fileio/win/error_text.h"
#include "fileio/win/handle.h"
#include "ui/secunda/pdf_in_memory.h"

namespace idcalc {
namespace {

// The temporary file's fault with its reason, in the words of the Linux memory file's.
[[noreturn]] void Fail(unsigned long error) {
  throw std::runtime_error(
      QCoreApplication::translate("PdfInMemory", "Не удалось подготовить PDF: %1")
          .arg(QString::fromStdString(fileio::win::ErrorText(error)))
          .toStdString());
}

}  // namespace

QByteArray PrintPdfToMemory(const std::function<void(QPrinter&)>& print) {
  wchar_t folder[MAX_PATH + 1];
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) Fail(::GetLastError());
  const std::wstring name = std::wstring(folder) + L"idcalc-pdf-" +
                            std::to_wstring(::GetCurrentProcessId()) + L"-" +
                            std::to_wstring(::GetTickCount64()) + L".pdf";
  // Shared for the printer, which opens the file by its name and writes it.
  fileio::win::Handle memory(::CreateFileW(
      name.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN, nullptr));
  if (!memory.valid()) Fail(::GetLastError());
  struct Deleter {
    HANDLE file;
    ~Deleter() {
      FILE_DISPOSITION_INFO disposition{TRUE};
      ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
    }
  } deleter{memory.get()};
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdWString(name));
    print(printer);
  }
  QByteArray pdf;
  char chunk[65536];
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(memory.get(), chunk, sizeof chunk, &n, nullptr)) Fail(::GetLastError());
    if (n == 0) break;
    pdf.append(chunk, n);
  }
  return pdf;
}

}  // namespace idcalc
