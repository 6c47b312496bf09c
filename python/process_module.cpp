// The chain functions of idcalc._idcalc: a chain file's text through the process library, as
// idcalc-cli --chain calculates it, and the standard atmosphere's pressure by altitude.
#include "python/process_module.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/altitude.h"
#include "core/errors.h"
#include "core/floating_point_scope.h"
#include "core/number_text.h"
#include "process/chain_file.h"
#include "process/table.h"
#include "process/zones.h"
#include "text/entry.h"
#include "text/terminal_text.h"

namespace py = pybind11;

namespace idcalc::python {
namespace {

// A chain that is no chain file or does not calculate.
struct ChainRefused {
  std::string message;
};

process::Document Opened(const std::string& text) {
  process::Document doc = process::NewDocument();
  if (auto error = process::OpenChainText(text, doc)) throw ChainRefused{error->message()};
  return doc;
}

// The chain's table as idcalc-cli --chain --json writes it, its aligned text with `separator`, and
// its warnings.
py::tuple ChainTable(const std::string& text, const std::string& separator,
                     const std::optional<std::string>& zoneKey) {
  // The tools' rule: "" or "1" would write 0.9757 as 09757 or 019757.
  if (const std::string_view problem = DecimalSeparatorProblem(separator); !problem.empty())
    throw py::value_error("the separator cannot be " + CharacterName(separator) + ": " +
                          std::string(problem));
  const FloatingPointScope scope;
  const process::Document doc = Opened(text);
  std::optional<process::ComfortZone> zone;
  if (zoneKey) {
    zone = process::ZoneByKey(doc.chain, *zoneKey);
    if (!zone)
      throw py::value_error("no zone '" + *zoneKey +
                            "' among the standard zones and the chain's own");
  }
  const process::ComfortZone* shown = zone ? &*zone : nullptr;
  std::string json = process::TableJson(doc.chain, doc.calculated, shown);
  std::string aligned =
      process::TableText(process::BuildTable(doc.chain, doc.calculated, separator, shown));
  py::list warnings;
  for (const std::string& w : process::ChainWarnings(doc.chain, doc.calculated, separator))
    warnings.append(py::str(w));
  return py::make_tuple(std::move(json), std::move(aligned), warnings);
}

// The standard comfort zones as the table's JSON gives a zone: key, name, source, regions.
py::list StandardZones() {
  py::list zones;
  const auto value = [](Fixed4 v) {
    return static_cast<double>(static_cast<long double>(v.raw) / 10000);
  };
  for (const process::ComfortZone& z : process::StandardZones()) {
    py::list regions;
    for (const process::ZoneRegion& r : z.regions) {
      py::dict region;
      region["name"] = r.name;
      region["tMin"] = value(r.tMin);
      region["tMax"] = value(r.tMax);
      region["FMin"] = value(r.FMin);
      region["FMax"] = value(r.FMax);
      regions.append(region);
    }
    py::dict zone;
    zone["key"] = z.key;
    zone["name"] = z.name;
    zone["source"] = z.source;
    zone["regions"] = regions;
    zones.append(zone);
  }
  return zones;
}

// The chain file's text as the program writes it: read strictly, written anew.
std::string ChainFileText(const std::string& text) {
  const FloatingPointScope scope;
  try {
    return process::ChainToJson(process::ChainFromJson(text).chain);
  } catch (const Failure& e) {
    throw ChainRefused{e.message()};
  }
}

// Each height, as the shortest text that reads back to it, to its pressure in Pa; NaN outside
// the heights of the standard atmosphere or for a NaN.
py::array_t<double> PressureFromAltitudes(const py::array_t<double, py::array::forcecast>& z) {
  const FloatingPointScope scope;
  const auto in = z.unchecked<1>();
  py::array_t<double> out(in.shape(0));
  auto p = out.mutable_unchecked<1>();
  for (py::ssize_t i = 0; i < in.shape(0); ++i) {
    p(i) = std::numeric_limits<double>::quiet_NaN();
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, in(i));
    Fixed4 metres;
    CalcFault fault;
    if (error != std::errc() || !std::isfinite(in(i)) ||
        !TryReadEntry(std::string_view(text, std::size_t(end - text)), ".", metres, fault))
      continue;
    if (const auto pa = PressureFromAltitude(metres))
      p(i) = static_cast<double>(static_cast<long double>(pa->raw) / 10000);
  }
  return out;
}

}  // namespace

void RegisterProcess(py::module_& m) {
  static py::exception<ChainRefused> refused(m, "ChainError", PyExc_ValueError);
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const ChainRefused& e) {
      PyErr_SetString(refused.ptr(), e.message.c_str());
    }
  });
  m.def("chain_table", &ChainTable, py::arg("text"), py::arg("separator"),
        py::arg("zone") = py::none(),
        "A chain file's text calculated: (the table's JSON, its aligned text, the warnings).");
  m.def("standard_zones", &StandardZones, "The standard comfort zones (GOST 30494-2011).");
  m.def("chain_file_text", &ChainFileText, py::arg("text"),
        "A chain file's text as the program writes it.");
  m.def("pressure_from_altitude", &PressureFromAltitudes, py::arg("altitude"),
        "The standard atmosphere's pressure, Pa, at each altitude (m); NaN outside -500..11000.");
}

}  // namespace idcalc::python
