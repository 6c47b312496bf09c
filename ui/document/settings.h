// The program's one settings store and its data folder: the model the calculation window
// calculates in and the recent chain files live in the same file, under the organisation and
// application names the application object sets once (app/application.cpp).
#pragma once

#include <QSettings>
#include <QString>

#include "core/calculator.h"

namespace idcalc {

// The organisation and application names: the settings are ~/.config/idcalc/idcalc.conf
// ($XDG_CONFIG_HOME/idcalc/idcalc.conf).
inline constexpr char kSettingsName[] = "idcalc";

// The store, once the application object has set the names.
inline QSettings Settings() {
  return QSettings();
}

// Moves what earlier versions kept in the settings file of an unnamed organisation
// (~/.config/Unknown Organization/idcalc.conf: the recent files) into the store, once: keys the
// store already has win, and the old file is removed afterwards.
void MoveOldSettings();

// The folder of the program's own files (the recovery file and its lock):
// ~/.local/share/idcalc ($XDG_DATA_HOME/idcalc), or the state folder where Qt has one.
QString DataFolder();

// The model chosen last ("calculation/model"), the tables when none is stored or the stored key
// is unknown.
Model StoredModel();
void StoreModel(Model model);

}  // namespace idcalc
