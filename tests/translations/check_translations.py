#!/usr/bin/python3
"""The English translation is complete and up to date: lupdate, run over the sources into a copy
of translations/idcalc_en.ts, finds no text the file lacks and none it holds in vain, and every
text has a finished translation that keeps the source's place markers (%1 …, [*]), its
accelerator and its line breaks, and has no Cyrillic letter (the menu "Язык / Language" names
itself in both languages and is the one exception).

Usage: check_translations.py LUPDATE TS-FILE OPTION... -- FOLDER...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CYRILLIC = re.compile('[\u0400-\u04ff]')
MARKERS = re.compile(r'%(?:L?\d+|n)|\[\*\]')
# Texts that keep Cyrillic in English on purpose: a language menu names itself in both languages.
BILINGUAL = {'&Язык / Language'}


def messages(path):
    """(context, source, comment) -> (translation element, message element)."""
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            key = (name, message.findtext('source') or '', message.findtext('comment') or '')
            found[key] = message
    return found


def translations(message):
    element = message.find('translation')
    if message.get('numerus') == 'yes':
        return element, [form.text or '' for form in element.iter('numerusform')]
    return element, [element.text or '']


def accelerator(text):
    return re.sub('&&', '', text).count('&') > 0


def main():
    lupdate, ts_file = sys.argv[1], sys.argv[2]
    rest = sys.argv[3:]
    split = rest.index('--')
    options, folders = rest[:split], rest[split + 1:]
    with tempfile.TemporaryDirectory() as folder:
        copy = f'{folder}/check.ts'
        shutil.copyfile(ts_file, copy)
        run = subprocess.run([lupdate, *options, *folders, '-ts', copy], capture_output=True,
                             text=True)
        if run.returncode != 0:
            sys.exit(f'lupdate failed: {run.stderr}')
        before, after = messages(ts_file), messages(copy)
    faults = []
    for key in sorted(set(after) - set(before)):
        faults.append(f'new text, not in {ts_file}: [{key[0]}] {key[1]!r}')
    for key in sorted(set(before) - set(after)):
        faults.append(f'text no longer in the sources: [{key[0]}] {key[1]!r}')
    for key, message in sorted(after.items()):
        context, source, _ = key
        element, texts = translations(message)
        where = f'[{context}] {source!r}'
        if element.get('type') in ('unfinished', 'vanished', 'obsolete') or not all(texts):
            faults.append(f'unfinished: {where}')
            continue
        for text in texts:
            if sorted(MARKERS.findall(text)) != sorted(MARKERS.findall(source)):
                faults.append(f'place markers differ: {where} -> {text!r}')
            if accelerator(text) != accelerator(source):
                faults.append(f'accelerator differs: {where} -> {text!r}')
            if text.count('\n') != source.count('\n'):
                faults.append(f'line breaks differ: {where} -> {text!r}')
            if CYRILLIC.search(text) and source not in BILINGUAL:
                faults.append(f'Cyrillic in the English: {where} -> {text!r}')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} fault(s); bring the file up to date with '
              '"cmake --build BUILD --target update_translations", then translate what is '
              'unfinished (Qt Linguist: linguist ' + ts_file + ')')
        return 1
    print(f'{len(after)} texts, every one translated')
    return 0


if __name__ == '__main__':
    sys.exit(main())
