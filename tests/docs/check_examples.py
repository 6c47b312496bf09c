"""Runs the examples of a guide in docs/ as a reader would, each on its own, and compares what
they print with what the guide shows.

  check_examples.py python DOC      Python: a block with ">>>" lines is a session (doctest,
                                    whitespace as wrapped in the text); another is a script, run
                                    alone, whose output is the ```text block after it or its
                                    trailing comment lines after a print(...).
  check_examples.py console DOC     ```console: each "$ " line a command in bash, its output the
                                    lines up to the next, as a terminal shows them (standard error
                                    included); a command shown without output must succeed.
  check_examples.py c DOC           ```c: the program, saved as example.c; then the console
                                    blocks, pkg-config finding the build's library.

A ```sh block is a step of installing (packages, a wheel into a venv), which
scripts/package-test.sh and scripts/wheel-test.sh take; it is not run here.

Each guide runs in a folder of its own with the tree's examples/ and the build folder as build/,
in the C.UTF-8 locale. IDCALC_SOURCE names the tree, IDCALC_BUILD the build folder,
IDCALC_LIBRARY the folder of libidcalc; Python runs with the build's module on PYTHONPATH (CTest
sets them all).
"""

import doctest
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.environ["IDCALC_SOURCE"]
BUILD = os.environ["IDCALC_BUILD"]
LIBRARY = os.environ.get("IDCALC_LIBRARY", "")

# What an example takes from the reader's world, in the check's: a cluster of one's own instead
# of the reader's scheduler, and a folder of trend logs (folder() writes them).
STAND_INS = {'Client("tcp://scheduler:8786")': "Client(processes=False)"}
LOGS = {"logs/2026-01.csv": "time,t,rh,p\n2026-01-01 00:00,-12.5,81,99450\n"
                            "2026-01-01 01:00,-13.1,83,99470\n",
        "logs/2026-02.csv": "time,t,rh,p\n2026-02-01 00:00,-4.2,76,100120\n"
                            "2026-02-01 01:00,-3.8,74,100090\n"}

FENCE = re.compile(r"^( *)```(\w*)\s*$")


def blocks(path):
    """(language, text, line) of each fenced block, the text without the fence's indent."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = []
    i = 0
    while i < len(lines):
        m = FENCE.match(lines[i])
        i += 1
        if not m:
            continue
        indent, language, start = len(m.group(1)), m.group(2), i + 1
        body = []
        while i < len(lines) and lines[i].strip() != "```":
            body.append(lines[i][indent:])
            i += 1
        i += 1
        found.append((language, "\n".join(body) + "\n", start))
    return found


def folder():
    """A working folder of its own with examples/, build/ and logs/ as the guides call them."""
    work = tempfile.mkdtemp(prefix="idcalc-docs-")
    os.symlink(os.path.join(SOURCE, "examples"), os.path.join(work, "examples"))
    os.symlink(BUILD, os.path.join(work, "build"))
    os.mkdir(os.path.join(work, "logs"))
    for name, text in LOGS.items():
        with open(os.path.join(work, name), "w", encoding="utf-8") as f:
            f.write(text)
    return work


def environment():
    env = dict(os.environ, LC_ALL="C.UTF-8", MPLBACKEND="Agg", QT_QPA_PLATFORM="offscreen")
    env.pop("LANG", None)
    env.pop("LC_MESSAGES", None)
    return env


class Checker:
    def __init__(self, doc):
        self.doc = doc
        self.failures = 0
        self.checked = 0

    def fail(self, line, what, detail=""):
        self.failures += 1
        print(f"{self.doc}:{line}: {what}")
        if detail:
            print("    " + detail.rstrip("\n").replace("\n", "\n    "))

    # Python.

    def python(self, work):
        found = blocks(self.doc)
        for n, (language, text, line) in enumerate(found):
            if language != "python":
                continue
            self.checked += 1
            if any(l.startswith(">>> ") for l in text.split("\n")):
                self.session(text, line, work)
            else:
                after = found[n + 1] if n + 1 < len(found) else None
                shown = after[1] if after and after[0] == "text" else trailing_comments(text)
                self.script(text, line, work, shown)

    def session(self, text, line, work):
        parser = doctest.DocTestParser()
        test = parser.get_doctest(text, {}, f"{self.doc}:{line}", self.doc, line - 1)
        runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE,
                                       verbose=False)
        here = os.getcwd()
        os.chdir(work)
        out = []
        try:
            result = runner.run(test, out=out.append, clear_globs=True)
        finally:
            os.chdir(here)
        if result.failed:
            self.fail(line, "the session does not give what it shows", "".join(out))

    def script(self, text, line, work, shown):
        for original, stand_in in STAND_INS.items():
            text = text.replace(original, stand_in)
        path = os.path.join(work, f"example_{line}.py")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        run = subprocess.run([sys.executable, path], cwd=work, env=environment(),
                             capture_output=True, text=True, timeout=600)
        if run.returncode != 0:
            self.fail(line, f"the script ends with status {run.returncode}", run.stderr)
        elif shown is not None and run.stdout != shown:
            self.fail(line, "the script prints other than shown",
                      f"shown:\n{shown}printed:\n{run.stdout}")

    # Console.

    def console(self, work, env=None):
        for language, text, line in blocks(self.doc):
            if language != "console":
                continue
            for command, shown, at in commands(text, line):
                self.checked += 1
                status, printed = terminal(command, work, env)
                if shown:
                    if printed != shown:
                        self.fail(at, f"`{command}` prints other than shown",
                                  f"shown:\n{shown}printed:\n{printed}")
                elif status != 0:
                    self.fail(at, f"`{command}` ends with status {status}", printed)

    # C.

    def c(self, work):
        programs = [text for language, text, _ in blocks(self.doc) if language == "c"]
        if len(programs) != 1:
            self.fail(1, f"{len(programs)} C programs, where the commands build one example.c")
            return
        with open(os.path.join(work, "example.c"), "w", encoding="utf-8") as f:
            f.write(programs[0])
        self.console(work, c_env(work))


def trailing_comments(text):
    """The output a script shows as comment lines right after its last print(...), or None."""
    lines = text.rstrip("\n").split("\n")
    shown = []
    while lines and lines[-1].startswith("# "):
        shown.insert(0, lines.pop()[2:])
    if shown and lines and lines[-1].startswith("print("):
        return "\n".join(shown) + "\n"
    return None


def commands(text, line):
    """(command, the output shown after it, its line) of each "$ " line of a console block."""
    found = []
    for i, l in enumerate(text.split("\n")):
        if l.startswith("$ "):
            found.append([l[2:], "", line + i])
        elif found and l:
            found[-1][1] += l + "\n"
        elif found and i < len(text.split("\n")) - 1:
            found[-1][1] += "\n"
    for f in found:
        f[1] = f[1].rstrip("\n") + "\n" if f[1].strip() else ""
    return [tuple(f) for f in found]


def terminal(command, work, env=None):
    """Runs a command in bash with its output on a terminal: (status, what it showed)."""
    leader, follower = pty.openpty()
    process = subprocess.Popen(["bash", "-c", command], cwd=work, env=env or environment(),
                               stdin=subprocess.DEVNULL, stdout=follower, stderr=follower)
    os.close(follower)
    shown = b""
    while True:
        ready, _, _ = select.select([leader], [], [], 600)
        if not ready:
            process.kill()
            break
        try:
            chunk = os.read(leader, 65536)
        except OSError:  # the terminal closed with the last writer
            break
        if not chunk:
            break
        shown += chunk
    os.close(leader)
    status = process.wait()
    return status, shown.decode("utf-8", "replace").replace("\r\n", "\n")


def c_env(work):
    """pkg-config finds the library of this build: its header in lib/, its .so in the build."""
    with open(os.path.join(work, "idcalc.pc"), "w", encoding="utf-8") as f:
        f.write("Name: idcalc\nDescription: the build's library\nVersion: 2\n"
                f"Libs: -L{LIBRARY} -Wl,-rpath,{LIBRARY} -lidcalc\n"
                f"Cflags: -I{SOURCE}/lib\n")
    return dict(environment(), PKG_CONFIG_PATH=work, PKG_CONFIG_LIBDIR=work)


def main():
    kind, doc = sys.argv[1], sys.argv[2]
    checker = Checker(doc)
    work = folder()
    try:
        getattr(checker, kind)(work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if checker.checked == 0:
        print(f"{doc}: no {kind} examples found")
        return 1
    print(f"{doc}: {checker.checked} examples, {checker.failures} failed")
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main())
