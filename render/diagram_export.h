// Saving the diagram to a file whose extension names the format: PDF (vectors), SVG, PNG, JSON.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

#include "render/diagram_scene.h"

namespace idcalc::render {

enum class ExportFormat { Pdf, Svg, Png, Json };

// The format of a file name's extension, in any letter case; nothing for any other.
std::optional<ExportFormat> FormatForPath(const QString& path);

// The default size of an SVG or PNG: a landscape A4 page at 150 dots per inch.
inline constexpr QSize kDefaultImageSize{1754, 1240};

// Writes the diagram to `path` as its extension says, replacing the file only once the whole
// diagram is written. PDF is one landscape A4 page; SVG and PNG are `size` pixels. Returns the
// error's message, or an empty text on success.
QString ExportDiagram(const QString& path, const DiagramScene& scene,
                      QSize size = kDefaultImageSize);

}  // namespace idcalc::render
