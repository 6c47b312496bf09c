// What the diagram window puts out: its drawing on the printer's page or into a file, and the
// chain's table as CSV. Each throws with the message for the error box when it fails.
#pragma once

#include <QString>

#include "process/table.h"
#include "render/diagram_scene.h"
#include "ui/diagramma/save_chooser.h"
#include "ui/print_setup.h"

class QWidget;

namespace idcalc {

// "Печать…": the diagram on a landscape page, filling its printable area; nothing when the user
// cancels the printer's choice.
void PrintDiagram(PrintSetup& setup, const render::DiagramScene& scene, QWidget* parent);

// "Сохранить…": PDF, SVG, PNG or JSON by the chosen name's extension; nothing when the user
// cancels.
void SaveDiagram(SaveChooser& chooser, const render::DiagramScene& scene, QWidget* parent);

// "Экспорт таблицы в CSV…": the table with the current separator, as a spreadsheet opens it.
void WriteTableCsv(const QString& path, const process::Table& table);

}  // namespace idcalc
