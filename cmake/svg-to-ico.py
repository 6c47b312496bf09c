#!/usr/bin/env python3
"""Renders an SVG at the icon sizes Windows asks for and packs the PNGs into one .ico file.

    svg-to-ico.py RSVG_CONVERT SVG ICO
"""

import struct
import subprocess
import sys
import tempfile

SIZES = (16, 24, 32, 48, 64, 256)


def main():
    rsvg, svg, ico = sys.argv[1:4]
    images = []
    with tempfile.TemporaryDirectory() as work:
        for size in SIZES:
            png = "%s/%d.png" % (work, size)
            subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o", png, svg], check=True)
            with open(png, "rb") as f:
                images.append((size, f.read()))
    # ICONDIR, then one ICONDIRENTRY an image (PNG-compressed entries, as Windows Vista on reads),
    # then the images; 256 is written as 0.
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for size, png in images:
        side = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    with open(ico, "wb") as f:
        f.write(header + entries + data)


if __name__ == "__main__":
    main()
