// idcalc._idcalc's chain functions, registered by the module (module.cpp) for idcalc.process.
#pragma once

#include <pybind11/pybind11.h>

namespace idcalc::python {

// Adds chain_table, chain_file_text, pressure_from_altitude and the Failure exception.
void RegisterProcess(pybind11::module_& m);

}  // namespace idcalc::python
