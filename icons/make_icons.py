#!/usr/bin/env python3
"""Draws the Tomewright bundle icons: a closed tome with a gold die on its
cover over a rounded indigo square. Standard library only, and deterministic,
so `python3 icons/make_icons.py` remakes byte-identical files."""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = 4  # per axis, for anti-aliasing


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def diamond(cx, cy, half):
    return lambda x, y: abs(x - cx) + abs(y - cy) <= half


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    def inside(x, y):
        s1, s2, s3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return inside


def background(x, y):
    # indigo, lighter at the top
    t = y
    return (int(58 - 22 * t), int(52 - 20 * t), int(120 - 40 * t))


# Painted in order; later layers cover earlier ones. Colours are RGB or a
# function of the unit coordinates.
LAYERS = [
    (rounded_rect(0.04, 0.04, 0.96, 0.96, 0.2), background),
    (rounded_rect(0.27, 0.19, 0.77, 0.83, 0.03), (238, 226, 196)),   # page block
    (rounded_rect(0.23, 0.16, 0.73, 0.84, 0.04), (150, 40, 56)),     # cover
    (rounded_rect(0.23, 0.16, 0.31, 0.84, 0.03), (112, 28, 42)),     # spine
    (diamond(0.52, 0.49, 0.15), (228, 178, 72)),                      # die
    (triangle((0.52, 0.40), (0.445, 0.54), (0.595, 0.54)), (150, 40, 56)),
    (triangle((0.52, 0.435), (0.475, 0.52), (0.565, 0.52)), (245, 212, 120)),
]


def render(size):
    rows = []
    n = SAMPLES
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / size
                    y = (py + (sy + 0.5) / n) / size
                    colour = None
                    for inside, paint in LAYERS:
                        if inside(x, y):
                            colour = paint(x, y) if callable(paint) else paint
                    if colour is not None:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 255
            covered = acc[3] // 255
            if covered:
                # straight (not premultiplied) alpha
                row += bytes((acc[0] // covered, acc[1] // covered, acc[2] // covered, acc[3] // (n * n)))
            else:
                row += b"\0\0\0\0"
        rows.append(bytes(row))
    return rows


def png(size):
    raw = b"".join(b"\0" + row for row in render(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def ico(images):
    # ICO entries may hold PNG data; a width or height of 256 is written as 0.
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        body += data
    return out + body


def icns(entries):
    body = b"".join(kind + struct.pack(">I", len(data) + 8) + data for kind, data in entries)
    return b"icns" + struct.pack(">I", len(body) + 8) + body


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    png32, png128, png256 = png(32), png(128), png(256)
    write("32x32.png", png32)
    write("128x128.png", png128)
    write("128x128@2x.png", png256)
    write("icon.ico", ico([(32, png32), (128, png128), (256, png256)]))
    write("icon.icns", icns([(b"icp5", png32), (b"ic07", png128), (b"ic08", png256)]))


if __name__ == "__main__":
    main()
