/* A C89 program on the C API: reads TYPE;FIRST;SECOND;PRESSURE lines and prints what
 * idcalc-cli --batch prints for them by the tables, the results with their four decimals and no
 * trailing zeros, or "error: " and the message. As the tool does, it takes TYPE 1 to 5 and a
 * pressure below 1200 in mmHg, and says so to the library. */
#include <idcalc.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void print_value(double v, char separator) {
  char text[64];
  size_t n;
  if (v != v) { /* no value (NaN): an empty field */
    printf("%c", separator);
    return;
  }
  sprintf(text, "%.4f", v);
  n = strlen(text);
  while (text[n - 1] == '0') text[--n] = '\0';
  if (text[n - 1] == '.') text[--n] = '\0';
  printf("%s%c", text, separator);
}

int main(void) {
  char line[512];
  int failed = 0;
  while (fgets(line, sizeof line, stdin) != NULL) {
    char* p = line;
    int input_type = (int)strtol(p, &p, 10);
    double first = strtod(p + 1, &p);
    double second = strtod(p + 1, &p);
    double pressure = strtod(p + 1, &p);
    idcalc_result r;
    unsigned options = IDCALC_RUSSIAN | (pressure < 1200 ? IDCALC_PRESSURE_MMHG : 0u);
    if (input_type < 1 || input_type > 5) {
      printf("error: %s\n", idcalc_fault_text(IDCALC_FAULT_INPUT_TYPE, 1));
      ++failed;
      continue;
    }
    if (idcalc_calculate(IDCALC_MODEL_TABLES, options, input_type, first, second, pressure, &r) !=
        IDCALC_OK) {
      printf("error: %s\n", r.message);
      ++failed;
      continue;
    }
    print_value(r.t, ';');
    print_value(r.d, ';');
    print_value(r.I, ';');
    print_value(r.F, ';');
    print_value(r.wet_bulb, ';');
    print_value(r.dew_point, '\n');
  }
  return failed != 0;
}
