// idcalc._idcalc: the loop of idcalc.calculate over NumPy arrays, on the C API, without the GIL;
// the fault catalogue and the diagram's geometry for idcalc and idcalc.chart.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lib/idcalc.h"
#include "python/process_module.h"

namespace py = pybind11;

namespace {

// An input column: its first element and its stride in elements (0 for a value every case takes).
template <typename T>
struct Column {
  py::array_t<T> array;  // keeps the data alive; a copy where the caller's strides would not do
  const T* data = nullptr;
  std::ptrdiff_t stride = 0;
};

// A 1-D array of n elements, or of one for every case, of the column's type. Any stride is read
// right: one that is no whole number of elements (a field of a record array) or an unaligned
// start is copied to a contiguous array first.
template <typename T>
Column<T> InputColumn(const py::array& given, std::size_t n, const char* name) {
  Column<T> c;
  if (!py::isinstance<py::array_t<T>>(given) || given.ndim() != 1)
    throw py::type_error(std::string(name) + ": a 1-D array of " +
                         (std::is_same_v<T, int> ? "int32" : "float64") + " expected");
  c.array = py::reinterpret_borrow<py::array_t<T>>(given);
  const auto size = static_cast<std::size_t>(c.array.shape(0));
  if (size != n && size != 1)
    throw py::value_error(std::string(name) + ": " + std::to_string(size) + " elements, not " +
                          std::to_string(n) + " or 1");
  const std::ptrdiff_t bytes = size == 1 ? 0 : c.array.strides(0);
  const auto address = reinterpret_cast<std::uintptr_t>(c.array.data());
  if (bytes % static_cast<std::ptrdiff_t>(sizeof(T)) != 0 || address % alignof(T) != 0)
    c.array = py::array_t<T, py::array::c_style | py::array::forcecast>::ensure(c.array);
  c.data = c.array.data();
  c.stride = size == 1 ? 0 : c.array.strides(0) / static_cast<std::ptrdiff_t>(sizeof(T));
  return c;
}

struct Inputs {
  Column<int> pair;
  Column<double> first, second, pressure;
};

// The result columns; their count and order are idcalc.COLUMNS's.
constexpr std::size_t kValueColumns = 10;
struct Outputs {
  double* values[kValueColumns];
  std::uint8_t *fault, *flags;
};

// A failed case: its index and its message (static storage in the library).
using Failure = std::pair<std::size_t, const char*>;

// Cases [begin, end) through the C API a block at a time, into the columns.
void CalculateRange(int model, unsigned options, const Inputs& in, const Outputs& out,
                    std::size_t begin, std::size_t end, std::vector<Failure>* failures) {
  constexpr std::size_t kBlock = 256;
  idcalc_result results[kBlock];
  for (std::size_t start = begin; start < end; start += kBlock) {
    const std::size_t n = std::min(kBlock, end - start);
    const auto s = static_cast<std::ptrdiff_t>(start);
    idcalc_calculate_array(model, options, n, in.pair.data + s * in.pair.stride, in.pair.stride,
                           in.first.data + s * in.first.stride, in.first.stride,
                           in.second.data + s * in.second.stride, in.second.stride,
                           in.pressure.data + s * in.pressure.stride, in.pressure.stride, results);
    for (std::size_t i = 0; i < n; ++i) {
      const idcalc_result& r = results[i];
      const std::size_t k = start + i;
      const double values[kValueColumns] = {r.t,
                                            r.d,
                                            r.I,
                                            r.F,
                                            r.wet_bulb,
                                            r.dew_point,
                                            r.vapour_pressure,
                                            r.density,
                                            r.specific_volume,
                                            r.absolute_humidity};
      for (std::size_t c = 0; c < kValueColumns; ++c) out.values[c][k] = values[c];
      out.fault[k] = static_cast<std::uint8_t>(r.fault);
      out.flags[k] = static_cast<std::uint8_t>(r.flags);
      if (failures != nullptr && r.fault != IDCALC_OK) failures->emplace_back(k, r.message);
    }
  }
}

// The cases are handed out in chunks; the calling thread checks for signals (Ctrl+C) between
// its chunks and stops every thread at the first one.
constexpr std::size_t kChunk = 1 << 14;

struct Work {
  int model;
  unsigned options;
  const Inputs* in;
  const Outputs* out;
  std::size_t n;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  bool withMessages = false;

  // Takes chunks until none is left or the work is stopped; `failures` keeps the messages.
  void Run(std::vector<Failure>& failures, bool checkSignals) {
    while (!stop.load(std::memory_order_relaxed)) {
      const std::size_t begin = next.fetch_add(kChunk, std::memory_order_relaxed);
      if (begin >= n) return;
      CalculateRange(model, options, *in, *out, begin, std::min(n, begin + kChunk),
                     withMessages ? &failures : nullptr);
      if (checkSignals) {
        const py::gil_scoped_acquire gil;
        if (PyErr_CheckSignals() != 0) stop = true;  // the exception stays set for the caller
      }
    }
  }
};

// idcalc.calculate's arguments, checked and broadcast by it: 1-D arrays of n elements or of one.
py::dict Calculate(std::size_t n, const py::array& pair, const py::array& first,
                   const py::array& second, const py::array& pressure, int model, unsigned options,
                   int threads, bool withMessages) {
  const Inputs in{InputColumn<int>(pair, n, "pair"), InputColumn<double>(first, n, "first"),
                  InputColumn<double>(second, n, "second"),
                  InputColumn<double>(pressure, n, "pressure")};
  static const char* const kNames[kValueColumns] = {"t",
                                                    "d",
                                                    "I",
                                                    "F",
                                                    "wetBulb",
                                                    "dewPoint",
                                                    "vapourPressure",
                                                    "density",
                                                    "specificVolume",
                                                    "absoluteHumidity"};
  py::dict result;
  Outputs out{};
  std::vector<py::array_t<double>> values;
  for (std::size_t c = 0; c < kValueColumns; ++c) {
    values.emplace_back(static_cast<py::ssize_t>(n));
    out.values[c] = values.back().mutable_data();
    result[kNames[c]] = values.back();
  }
  py::array_t<std::uint8_t> fault(static_cast<py::ssize_t>(n)), flags(static_cast<py::ssize_t>(n));
  out.fault = fault.mutable_data();
  out.flags = flags.mutable_data();
  result["fault"] = fault;
  result["flags"] = flags;

  const std::size_t parts = std::clamp<std::size_t>(static_cast<std::size_t>(threads), 1,
                                                    std::max<std::size_t>(n / kChunk, 1));
  Work work{model, options, &in, &out, n, {0}, {false}, withMessages};
  std::vector<std::vector<Failure>> failures(parts);
  {
    const py::gil_scoped_release release;
    std::vector<std::thread> workers;
    try {
      for (std::size_t p = 1; p < parts; ++p)
        workers.emplace_back([&work, &failures, p] { work.Run(failures[p], false); });
    } catch (const std::system_error&) {
      // No more threads to be had: the ones there take every chunk.
    }
    work.Run(failures[0], true);
    for (std::thread& w : workers) w.join();
  }
  if (work.stop) throw py::error_already_set();

  if (withMessages) {
    // The failed cases' messages, one str object for each distinct message; None elsewhere.
    py::list column(static_cast<py::ssize_t>(n));
    for (std::size_t i = 0; i < n; ++i) column[i] = py::none();
    std::unordered_map<const char*, py::str> texts;
    for (const std::vector<Failure>& part : failures)
      for (const auto& [index, message] : part) {
        auto [it, fresh] = texts.try_emplace(message);
        if (fresh) it->second = py::str(message);
        column[index] = it->second;
      }
    result["error"] = column;  // a list: idcalc.calculate makes it an array of objects
  }
  return result;
}

// The catalogue: code → text, in English or Russian.
py::dict FaultTexts(bool russian) {
  py::dict texts;
  for (int code = 1; code <= IDCALC_FAULT_LAST; ++code)
    texts[py::int_(code)] = py::str(idcalc_fault_text(code, russian));
  return texts;
}

// The diagram's JSON of a model at a pressure, or None.
py::object DiagramJson(int model, unsigned options, double pressure) {
  char* text = idcalc_diagram_json(model, options, pressure);
  if (text == nullptr) return py::none();
  const std::unique_ptr<char, void (*)(void*)> owned(text, idcalc_free);
  return py::str(text);
}

}  // namespace

// idcalc.calculate's part of the module; idcalc.process has its own (python/process_module.h).
void RegisterCalculate(py::module_& m) {
  m.def("calculate", &Calculate, py::arg("count"), py::arg("pair"), py::arg("first"),
        py::arg("second"), py::arg("pressure"), py::arg("model"), py::arg("options"),
        py::arg("threads"), py::arg("messages"),
        "Calculates `count` cases from 1-D arrays of `count` elements or of one (int32 pairs, "
        "float64 entries) into the value columns, fault and flags (and error with messages).");
  m.def("fault_texts", &FaultTexts, py::arg("russian"), "The fault catalogue: code -> text.");
  m.def("diagram_json", &DiagramJson, py::arg("model"), py::arg("options"), py::arg("pressure"),
        "The I-d diagram of a model at a pressure as JSON, or None.");
  m.attr("library_version") = idcalc_version();
  m.attr("MODEL_ASHRAE") = IDCALC_MODEL_ASHRAE;
  m.attr("MODEL_TABLES") = IDCALC_MODEL_TABLES;
  m.attr("MODEL_DEFAULT") = IDCALC_MODEL_DEFAULT;
  m.attr("PRESSURE_MMHG") = IDCALC_PRESSURE_MMHG;
  m.attr("RH_FRACTION") = IDCALC_RH_FRACTION;
  m.attr("KG_PER_KG") = IDCALC_KG_PER_KG;
  m.attr("RUSSIAN") = IDCALC_RUSSIAN;
  m.attr("NO_WET_BULB") = IDCALC_NO_WET_BULB;
  m.attr("NO_DEW_POINT") = IDCALC_NO_DEW_POINT;
  m.attr("DRY_AIR") = IDCALC_DRY_AIR;
}

PYBIND11_MODULE(_idcalc, m) {
  m.doc() = "The loops behind idcalc; use idcalc.calculate and idcalc.process.";
  RegisterCalculate(m);
  idcalc::python::RegisterProcess(m);
}
