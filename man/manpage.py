#!/usr/bin/env python3
"""Builds a manual page from its hand-written source and, for a command, its --help text.

Usage: man/manpage.py --name NAME --version VERSION --source PAGE.1.in --output PAGE.1
                      [--help-command PROGRAM] [--see-also NAME ...]

The source is roff without the .TH line, which is written here. Where it holds a line @PART@,
that part of the --help text goes in, so options and usage are written once, in the program:

  @USAGE@        the "Usage:" lines, as the synopsis
  @TEXT@         the paragraphs without a heading, in order (indented or columned ones as they are)
  @OPTIONS@ ...  a block headed "Options:" (or any "Heading:" of up to three words, as
                 @HEADING_WORDS@): entries "  TERM  text" become a tagged list, other text a
                 paragraph; "Exit status: text" on one line is @EXIT_STATUS@
  @SEE_ALSO@     the other pages of the project

A line @EXAMPLE ARGS@ runs the command with ARGS (split at blanks) and shows the command line and
what it prints, so examples are never out of date either; @EXAMPLE ARGS < TEXT@ gives it TEXT
(with \\n for line ends) on standard input, shown as printf 'TEXT' | COMMAND ARGS. An example may
exit with 0 or 1 (a failed calculation), nothing else.

Every part of the help text must be placed and every placeholder must have its part, so a new
block in --help fails the build instead of going missing from the page. The page is also written
gzip-compressed (PAGE.1.gz, no name or time stamp, as Debian installs man pages). The date is
SOURCE_DATE_EPOCH's when set, so builds are reproducible; otherwise the page has none.
"""

import argparse
import datetime
import gzip
import os
import re
import subprocess
import sys

HEADING = re.compile(r"^([A-Z][a-z]+(?: [a-z]+){0,2}):(?:[ \t]+(.*))?$")
PLACEHOLDER = re.compile(r"^@([A-Z_]+)@$")
EXAMPLE = re.compile(r"^@EXAMPLE (.+)@$")


def escape(text):
    """Roff text: backslashes and hyphens escaped, no line taken for a request."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def mark_words(text, program, terms=False):
    """Options bold, upper-case and <angled> placeholders italic, the rest roman (or italic too
    in the terms of a list, where every word that is not an option is a value)."""
    def word(match):
        w = match.group(0)
        if w == program or w.startswith("-"):
            return "\\fB" + escape(w) + "\\fR"
        if terms or re.fullmatch(r"[A-Z][A-Z0-9_]*|<[^>]+>", w):
            return "\\fI" + escape(w) + "\\fR"
        return escape(w)
    return re.sub(r"<[^>\s]+>|[^\s\[\]|<>=,]+", word, text)


def blocks(help_text):
    """The help text as blocks of lines separated by blank lines."""
    result, current = [], []
    for line in help_text.expandtabs().splitlines():
        if line.strip():
            current.append(line.rstrip())
        elif current:
            result.append(current)
            current = []
    if current:
        result.append(current)
    return result


def paragraph(lines):
    """A paragraph: filled text, or kept as it is when indented or laid out in columns."""
    if any(l[:1] == " " or "  " in l.strip() for l in lines):
        return [".PP", ".nf"] + [escape(l) for l in lines] + [".fi"]
    return [".PP", escape(" ".join(l.strip() for l in lines))]


def entries(lines, program):
    """'  TERM  text' lines with deeper-indented continuations as a tagged list."""
    out, items = [], []
    for line in lines:
        indent = len(line) - len(line.lstrip())
        if indent <= 4 or not items:
            term, _, text = line.strip().partition("  ")
            items.append([term, [text.strip()] if text.strip() else []])
        else:
            items[-1][1].append(line.strip())
    for term, text in items:
        out += [".TP", mark_words(term, program, terms=True), escape(" ".join(text))]
    return out


def help_parts(help_text, program):
    """The help text split into its parts, each rendered as roff lines."""
    parts = {}
    for block in blocks(help_text):
        first = block[0]
        if first.startswith("Usage:"):
            usage = [first[len("Usage:"):].strip()]
            rest = block[1:]
            while rest and rest[0][:1] == " ":
                usage.append(rest.pop(0).strip())
            lines = []
            for u in usage:
                # A program prints the path it was started by; the page names the command.
                u = re.sub(r"^\S+", program, u)
                lines += [mark_words(u, program), ".br"]
            parts["USAGE"] = lines[:-1]
            if rest:
                parts.setdefault("TEXT", []).extend(paragraph(rest))
            continue
        heading = HEADING.match(first)
        if heading:
            key = heading.group(1).upper().replace(" ", "_")
            if key in parts:
                sys.exit(f"manpage.py: {program} --help has two '{heading.group(1)}:' blocks")
            body = ([heading.group(2)] if heading.group(2) else []) + block[1:]
            if body and all(l[:1] == " " for l in body):
                parts[key] = entries(body, program)
            else:
                parts[key] = paragraph(body)
            continue
        parts.setdefault("TEXT", []).extend(paragraph(block))
    return parts


def run(command, args, stdin="", statuses=(0,)):
    """What the command prints to standard output, run as in a plain English locale."""
    env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([command] + args, input=stdin, env=env, capture_output=True, text=True)
    if done.returncode not in statuses:
        sys.exit(f"manpage.py: {command} {' '.join(args)} exited with {done.returncode}\n"
                 + done.stderr)
    return done.stdout


def example(name, command, text_of_line):
    """A command line and its output, as a terminal shows them."""
    if not command:
        sys.exit(f"manpage.py: @EXAMPLE@ in {name}, which has no --help-command")
    args, _, text = text_of_line.partition(" < ")
    args = args.split()
    shown = " ".join([name] + args)
    if text:
        shown = f"printf '{text}' | {shown}"
    output = run(command, args, text.replace("\\n", "\n"), statuses=(0, 1))
    lines = ["$ " + shown] + output.splitlines()
    return [".PP", ".nf"] + [escape(l) for l in lines] + [".fi"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--name", required=True)
    ap.add_argument("--version", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("--output", required=True)
    ap.add_argument("--help-command")
    ap.add_argument("--see-also", nargs="*", default=[])
    args = ap.parse_args()

    parts = {}
    if args.help_command:
        parts = help_parts(run(args.help_command, ["--help"]), args.name)
    others = sorted(set(args.see_also) - {args.name})
    parts["SEE_ALSO"] = [",\n".join(f".BR {escape(n)} (1)" for n in others)] if others else []

    page, used = [], set()
    with open(args.source, encoding="utf-8") as f:
        for number, line in enumerate(f.read().splitlines(), 1):
            command_line = EXAMPLE.match(line.strip())
            if command_line:
                page += example(args.name, args.help_command, command_line.group(1))
                continue
            placeholder = PLACEHOLDER.match(line.strip())
            if not placeholder:
                page.append(line)
                continue
            key = placeholder.group(1)
            if key not in parts:
                sys.exit(f"{args.source}:{number}: @{key}@ has no part in "
                         f"{args.help_command or 'a page without --help'}")
            page += parts[key]
            used.add(key)
    unplaced = sorted(set(parts) - used - {"SEE_ALSO"})
    if unplaced:
        sys.exit(f"{args.source}: --help has parts the page does not place: "
                 + ", ".join(f"@{k}@" for k in unplaced))

    date = ""
    if "SOURCE_DATE_EPOCH" in os.environ:
        stamp = datetime.datetime.fromtimestamp(int(os.environ["SOURCE_DATE_EPOCH"]),
                                                datetime.timezone.utc)
        date = stamp.strftime("%Y-%m-%d")
    header = (f'.TH {escape(args.name.upper())} 1 "{date}" "idcalc {args.version}" '
              f'"User Commands"')
    # The coding line lets preconv read the Cyrillic and degree signs whatever the locale.
    text = "\n".join(['.\\" -*- coding: UTF-8 -*-', header] + page) + "\n"
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(text)
    with open(args.output + ".gz", "wb") as f:
        f.write(gzip.compress(text.encode("utf-8"), compresslevel=9, mtime=0))


if __name__ == "__main__":
    main()
