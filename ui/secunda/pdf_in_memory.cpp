// The printer's PDF output in a memory file (memfd), read back whole.
#include "ui/secunda/pdf_in_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPrinter>
#include <cerrno>
#include <stdexcept>

#include "fileio/descriptor.h"
#include "fileio/errno_text.h"

namespace idcalc {
namespace {

// The memory file's fault with its reason.
std::string NotPrepared(int error) {
  return QCoreApplication::translate("PdfInMemory", "Не удалось подготовить PDF: %1")
      .arg(QString::fromStdString(fileio::ErrnoText(error)))
      .toStdString();
}

}  // namespace

QByteArray PrintPdfToMemory(const std::function<void(QPrinter&)>& print) {
  fileio::Descriptor memory(::memfd_create("idcalc-pdf", MFD_CLOEXEC));
  if (memory.get() < 0) throw std::runtime_error(NotPrepared(errno));
  {
    // The printer opens its output by name; this name is the memory file itself. It closes the
    // file when the page is done.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(memory.get()));
    print(printer);
  }
  QByteArray pdf;
  char chunk[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(memory.get(), chunk, sizeof chunk, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(NotPrepared(errno));
    }
    if (n == 0) break;
    pdf.append(chunk, n);
    at += n;
  }
  return pdf;
}

}  // namespace idcalc
