#!/usr/bin/env python3
"""Writes the game's icon (app/peakrun.png, 256x256): the runner's helmeted head in pixel art.

Run from the repository root: python3 tools/art/make_icon.py
"""
import os
import struct
import zlib

ART = [
    "................",
    "......aaaa......",
    ".....aaaaaa.....",
    "...oooooooooo...",
    "..oooooooooooo..",
    "..oooooooooooo..",
    "..ooffffffffoo..",
    "..offffffffffo..",
    "..offkwffkwffo..",
    "..offkkffkkffo..",
    "..ofpffffffpfo..",
    "..offffffffffo..",
    "..oofffmmfffoo..",
    "...oooooooooo...",
    "....bbbbbbbb....",
    "...bbbbbbbbbb...",
]
COLORS = {".": (0, 0, 0, 0), "o": (240, 138, 46, 255), "a": (255, 255, 255, 255), "f": (255, 221, 187, 255),
          "k": (30, 30, 40, 255), "w": (255, 255, 255, 255), "p": (242, 160, 160, 255), "m": (200, 110, 90, 255),
          "b": (47, 76, 143, 255)}


def png(path, size):
    scale = size // len(ART)
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            row += bytes(COLORS[ART[y // scale][x // scale]])
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", raw))
        f.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    png(os.path.join(os.path.dirname(__file__), "..", "..", "app", "peakrun.png"), 256)
