// Saving the diagram to a file whose extension names the format: PDF (vectors), SVG, PNG, JSON.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

#include "core/failure.h"
#include "render/diagram_scene.h"

namespace idcalc::render {

enum class ExportFormat { Pdf, Svg, Png, Json };

// The format of a file name's extension, in any letter case; nothing for any other.
std::optional<ExportFormat> FormatForPath(const QString& path);

// The longest side of an SVG or PNG, in pixels.
inline constexpr int kMaxImageSide = 20000;

// The resolution of an SVG or PNG on paper, and their default size: a landscape A4 page at it.
inline constexpr int kImageDpi = 150;
inline constexpr QSize kDefaultImageSize{1754, 1240};

// The bytes of the diagram's file in the format, drawn in memory: PDF is one landscape A4 page;
// SVG and PNG are `size` pixels. Empty when drawing failed.
QByteArray DiagramBytes(ExportFormat format, const DiagramScene& scene,
                        QSize size = kDefaultImageSize);

// Writes the diagram to the file at `localPath` (the name's bytes, as the system takes them) as
// its extension says, through fileio::WriteFileAtomically and its rule for the target. Returns
// the error's message (naming the file with the same bytes), or nothing on success.
std::optional<Failure> ExportDiagram(const std::string& localPath, const DiagramScene& scene,
                                     QSize size = kDefaultImageSize);

// As above, for a name the windows hold (encoded by local_path.h); an empty text on
// success.
QString ExportDiagram(const QString& path, const DiagramScene& scene,
                      QSize size = kDefaultImageSize);

}  // namespace idcalc::render
