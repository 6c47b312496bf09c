// A file name the windows hold, as the file layer (fileio/) takes it: the system's bytes on POSIX
// (QFile::encodeName), UTF-8 on Windows, whose ANSI code page would lose characters.
#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace idcalc::render {

inline std::string LocalPath(const QString& path) {
#ifdef _WIN32
  return path.toStdString();
#else
  return QFile::encodeName(path).toStdString();
#endif
}

inline QString FromLocalPath(const std::string& path) {
#ifdef _WIN32
  return QString::fromStdString(path);
#else
  return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

}  // namespace idcalc::render
