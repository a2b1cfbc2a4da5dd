"""xpm_to_bmp.py SOURCE.xpm BITS TARGET.bmp

Writes an uncompressed bitmap of 24 or 32 bits per pixel. The colour None becomes teal, which the
image lists mask out; at 32 bits its alpha is 0 as well.
"""
import re
import struct
import sys
from pathlib import Path

CLEAR = bytes((128, 128, 0, 0))  # blue, green, red, alpha


def convert(xpm, bits):
    header, *lines = re.findall(r'^"(.*)"', xpm, re.MULTILINE)
    width, height, colours, key_size = map(int, header.split()[:4])
    palette = {}
    for line in lines[:colours]:
        value = line.split()[-1]
        pixel = CLEAR if value == "None" else bytes.fromhex(value[1:])[::-1] + b"\xff"
        palette[line[:key_size]] = pixel[: bits // 8]

    rows = lines[colours:]
    if [len(row) for row in rows] != [width * key_size] * height:
        sys.exit(f"the rows do not make a picture of {width} by {height}")
    data = b""
    for row in reversed(rows):
        data += b"".join(palette[row[x : x + key_size]] for x in range(0, len(row), key_size))
        data += bytes(-len(data) % 4)

    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 0, 0, 0, 0)
    start = 14 + len(info)
    return struct.pack("<2sIII", b"BM", start + len(data), 0, start) + info + data


source, depth, target = sys.argv[1:]
Path(target).write_bytes(convert(Path(source).read_text(), int(depth)))
