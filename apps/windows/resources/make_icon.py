#!/usr/bin/env python3
"""Makes the window's icon file, icon.ico, from the Qt window's icon bitmaps:
a 32 x 32 and a 16 x 16 image with 16 colours each, as the window's icon
resource has always had, plus the transparency mask. The result is
committed next to this file; run it again only when the bitmaps change:

    python3 apps/windows/resources/make_icon.py apps/qt/resources apps/windows/resources/icon.ico

The 16 colours are the ones the two pictures use most (the emblem's blue,
teal and white and their edges); every other pixel takes the nearest of
them. A pixel at least half opaque is drawn, the rest is see-through.
"""
import collections
import struct
import sys


def read_bmp32(path):
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 32:
        raise SystemExit(f"{path}: {bits} bits per pixel, 32 expected")
    rows = []
    for y in range(abs(height)):
        row = []
        for x in range(width):
            b, g, r, a = data[offset + (y * width + x) * 4: offset + (y * width + x) * 4 + 4]
            row.append((r, g, b, a))
        rows.append(row)
    if height > 0:  # bottom-up
        rows.reverse()
    return width, abs(height), rows


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((p - c) ** 2 for p, c in zip(palette[i], colour)))


def icon_image(width, height, rows, palette):
    """BITMAPINFOHEADER, palette, 4-bit XOR image and 1-bit AND mask, bottom-up."""
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    xor_stride = ((width * 4 + 31) // 32) * 4
    and_stride = ((width + 31) // 32) * 4
    xor, mask = b"", b""
    for row in reversed(rows):
        line = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for x, (r, g, b, a) in enumerate(row):
            index = nearest(palette, (r, g, b)) if a >= 128 else 0
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += bytes(line)
        mask += bytes(bits)
    return header + colours + xor + mask


def main():
    folder, out = sys.argv[1], sys.argv[2]
    images = [read_bmp32(f"{folder}/icon-{size}.bmp") for size in (32, 16)]
    counts = collections.Counter(
        (r, g, b) for _, _, rows in images for row in rows for (r, g, b, a) in row if a >= 128)
    palette = [(0, 0, 0)] + [c for c, _ in counts.most_common(15)]
    palette += [(0, 0, 0)] * (16 - len(palette))
    blobs = [icon_image(w, h, rows, palette) for w, h, rows in images]
    directory = struct.pack("<HHH", 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for (w, h, _), blob in zip(images, blobs):
        directory += struct.pack("<BBBBHHII", w, h, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
    with open(out, "wb") as f:
        f.write(directory + b"".join(blobs))


if __name__ == "__main__":
    main()
