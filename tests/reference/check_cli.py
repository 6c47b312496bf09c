#!/usr/bin/env python3
"""Compare idcalc-cli's batch JSON output with the reference model.

    python3 check_cli.py CLI_PATH [--cases N] [--seed S] [--jobs J] [--show K]
                                  [--input FILE] [--save-input FILE] [--no-selftest]

Generates N cases (gen_cases.py), runs `CLI --batch --json --decimal-separator .`
once over all of them, and compares every key of every output line with the
model (model.py): numbers as decimal text, strings exactly.  Prints the first
K mismatches in detail and a final line "N passed, M failed"; the CLI's exit
status is checked as one more item.  The model's self-test runs first (quietly).
Exit status 1 on any mismatch.
"""

import argparse
import json
import multiprocessing
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_cases  # noqa: E402
import model  # noqa: E402

TYPES = {b"1": 1, b"2": 2, b"3": 3, b"4": 4, b"5": 5}
SUCCESS_KEYS = (["inputType"] + model.FIXED4_FIELDS
                + ["report", "wetBulbLine", "wetBulbColor", "dewPointLine", "dewPointColor"])
ERROR_KEYS = ["inputType"] + model.FIXED4_FIELDS + ["report", "error"]


class Num(str):
    """A JSON number token, kept as its exact text."""



BIDI_CONTROLS = {0x061C, 0x200E, 0x200F} | set(range(0x202A, 0x202F)) | set(range(0x2066, 0x206A))


def terminal_text(text):
    """The text as the tool shows it on a terminal: control characters and bidi controls escaped."""
    out = []
    for ch in text:
        c = ord(ch)
        if (c < 0x20 and ch != "\t") or c == 0x7F:
            out.append("\\x%02x" % c)
        elif 0x80 <= c <= 0x9F or c in BIDI_CONTROLS:
            out.append("\\u%04x" % c)
        else:
            out.append(ch)
    return "".join(out)


def parse_line(line):
    """The CLI contract: a trailing "\\r" dropped, exactly four ';'-separated
    fields, TYPE one of the single characters 1..5 with blanks (spaces) around it
    or not.  None for a malformed line."""
    if line.endswith(b"\r"):
        line = line[:-1]
    fields = line.split(b";")
    if len(fields) != 4 or fields[0].strip(b" ") not in TYPES:
        return None
    return TYPES[fields[0].strip(b" ")], fields[1], fields[2], fields[3]


def expected_for_line(line):
    case = parse_line(line)
    if case is None:
        return None
    return model.expected_output(*case)


def _no_duplicates(pairs):
    d = {}
    for k, v in pairs:
        if k in d:
            raise ValueError("duplicate key %r" % k)
        d[k] = v
    return d


def parse_output_line(raw):
    text = raw.decode("utf-8")          # strict: the CLI must emit well-formed UTF-8
    obj = json.loads(text, parse_float=Num, parse_int=Num, object_pairs_hook=_no_duplicates)
    if not isinstance(obj, dict):
        raise ValueError("not a JSON object")
    return obj


def compare(expected, got):
    """List of (field, expected, got) differences."""
    diffs = []
    if expected is None:
        if "error" not in got:
            diffs.append(("error", "<key present>", "<missing>"))
        return diffs
    keys = ERROR_KEYS if "error" in expected else SUCCESS_KEYS
    for k in keys:
        exp = expected[k]
        if k not in got:
            diffs.append((k, exp, "<missing>"))
            continue
        g = got[k]
        if "error" in expected and k in model.FIXED4_FIELDS:
            # A failed case has no numbers: every field null, whatever the model stored.
            if g is not None:
                diffs.append((k, "null", str(g)))
        elif exp is None:  # a wet bulb or dew point not meant, or dry air's dew point: null
            if g is not None:
                diffs.append((k, "null", g))
        elif k == "inputType" or k in model.FIXED4_FIELDS:
            exp = str(exp)
            if not isinstance(g, Num):
                diffs.append((k, exp + " (number)", repr(g)))
            elif g != exp:
                diffs.append((k, exp, str(g)))
        else:
            if not isinstance(g, str) or isinstance(g, Num) or g != exp:
                diffs.append((k, exp, g))
    for k in got:
        if k not in keys:
            diffs.append((k, "<absent>", got[k]))
    return diffs


def _expected_chunk(lines):
    return [expected_for_line(l) for l in lines]


def compute_expected(lines, jobs):
    if jobs <= 1 or len(lines) < 2000:
        return _expected_chunk(lines)
    size = max(500, len(lines) // (jobs * 8))
    chunks = [lines[i:i + size] for i in range(0, len(lines), size)]
    with multiprocessing.Pool(jobs) as pool:
        parts = pool.map(_expected_chunk, chunks)
    return [e for part in parts for e in part]


def show(v):
    if isinstance(v, str):
        return json.dumps(v, ensure_ascii=False)
    return repr(v)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("cli")
    ap.add_argument("--cases", type=int, default=20000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--show", type=int, default=20, help="mismatches shown in detail")
    ap.add_argument("--input", help="read the input lines from FILE instead of generating them")
    ap.add_argument("--save-input", help="write the generated input lines to FILE")
    ap.add_argument("--timeout", type=float, default=3600)
    ap.add_argument("--no-selftest", action="store_true", help="skip the model's self-test")
    args = ap.parse_args()

    if not args.no_selftest:
        import contextlib
        import io
        buf = io.StringIO()
        with contextlib.redirect_stdout(buf):
            ok = model.selftest()
        if not ok:
            print(buf.getvalue(), end="")
            print("model self-test failed; nothing compared")
            return 1

    if args.input:
        with open(args.input, "rb") as f:
            data = f.read()
        lines = data.split(b"\n")
        if lines and lines[-1] == b"":
            lines.pop()
    else:
        lines = gen_cases.generate(args.cases, args.seed)
    stdin = b"".join(l + b"\n" for l in lines)
    if args.save_input:
        with open(args.save_input, "wb") as f:
            f.write(stdin)
    # Every input line gives one output line; an empty one (a lone "\r" too) an empty one.
    empty = [l in (b"", b"\r") for l in lines]
    cases = [l for l, e in zip(lines, empty) if not e]

    proc = subprocess.run([args.cli, "--batch", "--json", "--decimal-separator", "."],
                          input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=args.timeout)
    all_out = proc.stdout.split(b"\n")
    if all_out and all_out[-1] == b"":
        all_out.pop()
    if len(all_out) != len(lines):
        print("CLI wrote %d output lines for %d input lines" % (len(all_out), len(lines)))
        return 1
    if any(e and o != b"" for e, o in zip(empty, all_out)):
        print("an empty input line did not give an empty output line")
        return 1
    out_lines = [o for o, e in zip(all_out, empty) if not e]
    numbers = [n + 1 for n, e in enumerate(empty) if not e]  # input line numbers of the cases

    expected = compute_expected(cases, args.jobs)

    passed = failed = shown = 0

    def report(line, diffs, note=None):
        nonlocal shown
        if shown >= args.show:
            return
        shown += 1
        print("MISMATCH #%d input %s" % (shown, show(line.decode("utf-8", "backslashreplace"))))
        if note:
            print("  " + note)
        for field, e, g in diffs:
            print("  field %s\n    expected %s\n    got      %s" % (field, show(e), show(g)))

    for i, line in enumerate(cases):
        exp = expected[i]
        if i >= len(out_lines):
            failed += 1
            report(line, [], "no output line (CLI wrote %d lines for %d cases)" % (len(out_lines), len(cases)))
            continue
        try:
            got = parse_output_line(out_lines[i])
        except (ValueError, UnicodeDecodeError) as e:
            failed += 1
            report(line, [], "unparsable output %r: %s" % (out_lines[i][:300], e))
            continue
        diffs = compare(exp, got)
        if diffs:
            failed += 1
            report(line, diffs)
        else:
            passed += 1
    if len(out_lines) > len(cases):
        print("CLI wrote %d extra output lines" % (len(out_lines) - len(cases)))
        failed += 1

    # Standard error names each failing line, in order, with the message of its output line as a
    # terminal shows it (compared where the input is valid UTF-8; the JSON line replaces what is
    # not).
    named = []
    for i, out in enumerate(out_lines):
        try:
            got = parse_output_line(out)
        except (ValueError, UnicodeDecodeError):
            continue
        if "error" in got:
            named.append((numbers[i], got["error"]))
    err_lines = proc.stderr.split(b"\n")
    if err_lines and err_lines[-1] == b"":
        err_lines.pop()
    err_ok = len(err_lines) == len(named)
    for got_line, (number, message) in zip(err_lines, named):
        prefix = b"line %d: " % number
        if not got_line.startswith(prefix):
            err_ok = False
            break
        # Where the input was not valid UTF-8, standard error shows its bytes as \xHH.
        if "\ufffd" in message:
            continue
        if got_line[len(prefix):].decode("utf-8") != terminal_text(message):
            err_ok = False
            break
    if err_ok:
        passed += 1
    else:
        failed += 1
        print("standard error does not name the %d failing lines (%d lines)"
              % (len(named), len(err_lines)))

    any_error = any(e is None or "error" in e for e in expected)
    want_rc = 1 if any_error else 0
    if proc.returncode != want_rc:
        failed += 1
        print("exit status: expected %d, got %d" % (want_rc, proc.returncode))
        if proc.stderr:
            print("stderr: %s" % proc.stderr[:2000].decode("utf-8", "replace"))
    else:
        passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
