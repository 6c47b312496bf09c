/* idcalc.h: the moist-air calculator of idcalc as a C library (callable from C89 on), thread-safe.
 *
 * A case is an input type, its two entries and the barometric pressure (Pa, or mmHg below 1200).
 * Each entry, given as a double, is taken as the shortest decimal text that reads back to it (the
 * text Python's repr prints, 25.1 for 25.1) and read exactly as the calculator reads that text,
 * so a case gives, digit for digit, what idcalc-cli --batch gives for it. */
#ifndef IDCALC_H
#define IDCALC_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What the library exports; everything else in it is hidden. On Windows the DLL exports these and
 * a program imports them (IDCALC_BUILDING is the library's own). */
#if defined(_WIN32) && defined(IDCALC_BUILDING)
#define IDCALC_API __declspec(dllexport)
#elif defined(_WIN32)
#define IDCALC_API __declspec(dllimport)
#elif defined(__GNUC__)
#define IDCALC_API __attribute__((visibility("default")))
#else
#define IDCALC_API
#endif

#define IDCALC_VERSION_MAJOR 1
#define IDCALC_VERSION_MINOR 0
#define IDCALC_VERSION_PATCH 0

/* The models; any other number fails every case with IDCALC_FAULT_MODEL. */
#define IDCALC_MODEL_TABLES 0 /* the banded tables of the I-d diagram, the calculator's own */
#define IDCALC_MODEL_ASHRAE 1 /* the physical model: ASHRAE Handbook's perfect-gas relations */

/* The input types: which pair of quantities the first and second entries are. */
#define IDCALC_MOISTURE_ENTHALPY 1 /* d, g/kg and I, kJ/kg */
#define IDCALC_TEMP_ENTHALPY 2     /* t, deg C and I, kJ/kg */
#define IDCALC_TEMP_HUMIDITY 3     /* t, deg C and F, % */
#define IDCALC_TEMP_MOISTURE 4     /* t, deg C and d, g/kg */
#define IDCALC_TEMP_WET_BULB 5     /* t, deg C and wet-bulb t, deg C */

/* Why a case failed. */
#define IDCALC_OK 0
#define IDCALC_FAULT_INPUT_TYPE 1     /* the input type is not one of 1 to 5 */
#define IDCALC_FAULT_CONVERSION 2     /* an entry that is no number: a NaN or an infinity */
#define IDCALC_FAULT_INVALID 3        /* an invalid operation (0 / 0, a value beyond 64 bits) */
#define IDCALC_FAULT_DIVIDE_BY_ZERO 4 /* a non-zero value divided by zero */
#define IDCALC_FAULT_OVERFLOW 5       /* a result beyond the extended range */
#define IDCALC_FAULT_OUT_OF_DIAGRAM                                                      \
  6                          /* a quantity beyond the model: past a table, off its range \
                              */
#define IDCALC_FAULT_MODEL 7 /* no such model */

/* The result of one case. */
typedef struct idcalc_result {
  double t;         /* air temperature, deg C */
  double d;         /* moisture content, g/kg of dry air */
  double I;         /* enthalpy, kJ/kg */
  double F;         /* relative humidity, % */
  double wet_bulb;  /* wet-bulb temperature, deg C */
  double dew_point; /* dew point, deg C (the physical model: frost point below 0.01 deg C, and
                     * NaN for air without one, dry air) */
  /* IDCALC_OK, or the IDCALC_FAULT_ code; the six values are then NaN. */
  int fault;
  /* NULL, or the calculator's message for the fault in UTF-8: exactly what idcalc-cli --batch
   * prints after "error: ". Static storage: valid for the life of the process. */
  const char* message;
} idcalc_result;

/* The library's version, "1.0.0". */
IDCALC_API const char* idcalc_version(void);

/* The model of that name ("tables", "ashrae"), or -1. */
IDCALC_API int idcalc_model_by_name(const char* name);

/* Calculates one case into *result; returns result->fault. */
IDCALC_API int idcalc_calculate(int model, int input_type, double first, double second,
                                double pressure, idcalc_result* result);

/* Calculates `count` cases into results[0] to results[count - 1]. Case i takes
 * input_type[i * type_stride], first[i * first_stride] and so on: strides count elements, a stride
 * of 0 gives every case the same value. Returns the number of cases that failed. */
IDCALC_API size_t idcalc_calculate_array(int model, size_t count, const int* input_type,
                                         ptrdiff_t type_stride, const double* first,
                                         ptrdiff_t first_stride, const double* second,
                                         ptrdiff_t second_stride, const double* pressure,
                                         ptrdiff_t pressure_stride, idcalc_result* results);

#ifdef __cplusplus
}
#endif

#endif /* IDCALC_H */
