// idcalc._idcalc: the loop of idcalc.calculate over NumPy arrays, on the C API, without the GIL.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lib/idcalc.h"
#include "python/process_module.h"

namespace py = pybind11;

namespace {

// Strides of a 1-D array in elements (0 for a broadcast value).
template <typename T>
std::ptrdiff_t Stride(const py::array_t<T>& a) {
  return a.strides(0) / static_cast<std::ptrdiff_t>(sizeof(T));
}

struct Inputs {
  const int* type;
  const double *first, *second, *pressure;
  std::ptrdiff_t typeStride, firstStride, secondStride, pressureStride;
};

struct Columns {
  double *t, *d, *I, *F, *wetBulb, *dewPoint;
  PyObject** error;  // filled with None here; its references are counted by the caller
};

// A failed case: its index and its message (static storage in the library).
using Failure = std::pair<std::size_t, const char*>;

// Cases [begin, end) through the C API a block at a time, the values into the columns.
void CalculateRange(int model, const Inputs& in, const Columns& out, std::size_t begin,
                    std::size_t end, std::vector<Failure>& failures) {
  constexpr std::size_t kBlock = 256;
  idcalc_result results[kBlock];
  for (std::size_t start = begin; start < end; start += kBlock) {
    const std::size_t n = std::min(kBlock, end - start);
    const auto s = static_cast<std::ptrdiff_t>(start);
    idcalc_calculate_array(model, n, in.type + s * in.typeStride, in.typeStride,
                           in.first + s * in.firstStride, in.firstStride,
                           in.second + s * in.secondStride, in.secondStride,
                           in.pressure + s * in.pressureStride, in.pressureStride, results);
    for (std::size_t i = 0; i < n; ++i) {
      const idcalc_result& r = results[i];
      const std::size_t k = start + i;
      out.t[k] = r.t;
      out.d[k] = r.d;
      out.I[k] = r.I;
      out.F[k] = r.F;
      out.wetBulb[k] = r.wet_bulb;
      out.dewPoint[k] = r.dew_point;
      out.error[k] = Py_None;
      if (r.fault != IDCALC_OK) failures.emplace_back(k, r.message);
    }
  }
}

// The arguments are checked and broadcast by idcalc.calculate: four 1-D arrays of one length.
py::tuple Calculate(const py::array_t<int>& type, const py::array_t<double>& first,
                    const py::array_t<double>& second, const py::array_t<double>& pressure,
                    int model, int threads) {
  const std::size_t n = static_cast<std::size_t>(type.shape(0));
  const Inputs in{type.data(),  first.data(),  second.data(),  pressure.data(),
                  Stride(type), Stride(first), Stride(second), Stride(pressure)};
  py::array_t<double> t(n), d(n), I(n), F(n), wetBulb(n), dewPoint(n);
  py::array error(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(n)});
  auto** cells = static_cast<PyObject**>(error.mutable_data());
  // The threads write None into the error column as plain pointers, so the references are
  // counted at once here, with the GIL; none of them is seen before the threads are done.
  Py_SET_REFCNT(Py_None, Py_REFCNT(Py_None) + static_cast<Py_ssize_t>(n));
  const Columns out{t.mutable_data(),
                    d.mutable_data(),
                    I.mutable_data(),
                    F.mutable_data(),
                    wetBulb.mutable_data(),
                    dewPoint.mutable_data(),
                    cells};
  const std::size_t parts = std::clamp<std::size_t>(static_cast<std::size_t>(threads), 1,
                                                    std::max<std::size_t>(n / 1024, 1));
  std::vector<std::vector<Failure>> failures(parts);
  {
    const py::gil_scoped_release release;
    std::vector<std::thread> workers;
    std::size_t p = 1;
    try {
      for (; p < parts; ++p)
        workers.emplace_back(CalculateRange, model, std::cref(in), std::cref(out), n * p / parts,
                             n * (p + 1) / parts, std::ref(failures[p]));
    } catch (const std::system_error&) {
      // No more threads to be had: this one calculates the parts left.
    }
    CalculateRange(model, in, out, 0, n / parts, failures[0]);
    for (; p < parts; ++p)
      CalculateRange(model, in, out, n * p / parts, n * (p + 1) / parts, failures[p]);
    for (std::thread& w : workers) w.join();
  }
  // The failed cases' messages, one str object for each distinct message.
  std::unordered_map<const char*, py::str> texts;
  for (const std::vector<Failure>& part : failures)
    for (const auto& [index, message] : part) {
      auto [it, fresh] = texts.try_emplace(message);
      if (fresh) it->second = py::str(message);
      Py_DECREF(cells[index]);
      cells[index] = it->second.inc_ref().ptr();
    }
  return py::make_tuple(t, d, I, F, wetBulb, dewPoint, error);
}

int ModelNumber(const std::string& name) {
  return idcalc_model_by_name(name.c_str());
}

// The message of a model that calculates nothing in this build, or None.
py::object ModelProblem(int model) {
  idcalc_result r;
  if (idcalc_calculate(model, IDCALC_TEMP_HUMIDITY, 25, 60, 101325, &r) != IDCALC_FAULT_MODEL)
    return py::none();
  return py::str(r.message);
}

}  // namespace

PYBIND11_MODULE(_idcalc, m) {
  m.doc() = "The loop of idcalc.calculate over NumPy arrays; use idcalc.calculate.";
  m.def("calculate", &Calculate, py::arg("input_type"), py::arg("first"), py::arg("second"),
        py::arg("pressure"), py::arg("model"), py::arg("threads"),
        "Calculates 1-D arrays of one length (int32 types, float64 entries) into the six value "
        "columns and the error column.");
  m.def("model_number", &ModelNumber, py::arg("name"), "The C API's number of a model, or -1.");
  m.def("model_problem", &ModelProblem, py::arg("model"),
        "Why a model calculates nothing in this build, or None.");
  m.attr("library_version") = idcalc_version();
  idcalc::python::RegisterProcess(m);
}
