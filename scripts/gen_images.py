#!/usr/bin/env python3
"""Draws the program's pictures into resources/image/ (standard library only).

Every picture is a list of shapes given as signed-distance functions and
painted back to front with 4x4 supersampling, so edges come out smooth at the
small sizes the tool bar uses. Run again after changing a drawing; the PNGs
are kept in the repository.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "image")

GOLD = (194, 167, 106, 255)
GOLD_LIGHT = (226, 204, 150, 255)
DARK = (46, 46, 50, 255)
GREY = (86, 86, 92, 255)
WHITE = (240, 240, 240, 255)

SS = 4  # supersampling per axis


# ---- shapes: each returns the signed distance (negative inside) ----

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - w / 2


def rect(x0, y0, x1, y1, rad=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - rad, (y1 - y0) / 2 - rad

    def f(x, y):
        dx, dy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(dx, 0), max(dy, 0))
        return outside + min(max(dx, dy), 0) - rad
    return f


def frame(x0, y0, x1, y1, rad, w):
    inner = rect(x0, y0, x1, y1, rad)
    return lambda x, y: abs(inner(x, y) + w / 2) - w / 2


def segment(ax, ay, bx, by, w):
    def f(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - w / 2
    return f


def polygon(points):
    def f(x, y):
        d = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            d = min(d, segment(ax, ay, bx, by, 0)(x, y))
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
        return -d if inside else d
    return f


def arc(cx, cy, r, w, start_deg, end_deg):
    """Ring segment from start to end angle (degrees, clockwise from 3 o'clock)."""
    band = ring(cx, cy, r, w)
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))

    def f(x, y):
        a = math.atan2(y - cy, x - cx) % (2 * math.pi)
        lo, hi = a0 % (2 * math.pi), a1 % (2 * math.pi)
        within = lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)
        if within:
            return band(x, y)
        return min(math.hypot(x - p0[0], y - p0[1]), math.hypot(x - p1[0], y - p1[1])) - w / 2
    return f


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


# ---- rendering ----

def render(size, layers):
    w, h = size
    pixels = bytearray()
    offsets = [(i + 0.5) / SS for i in range(SS)]
    for py in range(h):
        pixels.append(0)  # PNG filter: none
        for px in range(w):
            r = g = b = a = 0.0
            for colour, shape in layers:
                cov = 0
                for oy in offsets:
                    for ox in offsets:
                        if shape(px + ox, py + oy) <= 0:
                            cov += 1
                if not cov:
                    continue
                sa = colour[3] / 255 * cov / (SS * SS)
                na = sa + a * (1 - sa)
                if na > 0:
                    r = (colour[0] * sa + r * a * (1 - sa)) / na
                    g = (colour[1] * sa + g * a * (1 - sa)) / na
                    b = (colour[2] * sa + b * a * (1 - sa)) / na
                a = na
            pixels += bytes((round(r), round(g), round(b), round(a * 255)))
    return png_bytes(w, h, bytes(pixels))


def png_bytes(w, h, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico_bytes(png):
    # One 64x64 image stored as PNG, which every current reader of .ico accepts.
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", 64, 64, 0, 0, 1, 32, len(png), 6 + 16)
    return header + entry + png


# ---- the drawings (tool icons on a 48 x 48 grid) ----

def logo(s=64):
    k = s / 64
    return [
        (DARK, rect(2 * k, 2 * k, 62 * k, 62 * k, 12 * k)),
        (GOLD, frame(2 * k, 2 * k, 62 * k, 62 * k, 12 * k, 3 * k)),
        (GOLD, union(segment(18 * k, 18 * k, 32 * k, 47 * k, 7 * k),
                     segment(46 * k, 18 * k, 32 * k, 47 * k, 7 * k))),
        (GOLD_LIGHT, circle(32 * k, 12 * k, 3 * k)),
    ]


def storage():
    body = rect(8, 10, 40, 40, 4)
    return [
        (GOLD, body),
        (DARK, rect(13, 15, 35, 20, 1.5)),
        (DARK, rect(13, 24, 35, 29, 1.5)),
        (GOLD_LIGHT, circle(31, 35, 2)),
    ]


def refresh():
    return [
        (GOLD, arc(24, 24, 14, 5, 40, 320)),
        (GOLD, polygon([(34, 4), (44, 16), (30, 18)])),
    ]


def link():
    return [
        (GOLD, frame(5, 17, 27, 31, 7, 4)),
        (GOLD, frame(21, 17, 43, 31, 7, 4)),
    ]


def copy():
    return [
        (GOLD, frame(16, 14, 40, 42, 3, 4)),
        (GOLD, subtract(frame(8, 6, 32, 34, 3, 4), rect(14, 12, 42, 44, 3))),
    ]


def factoryreset():
    return [
        (GOLD, arc(24, 26, 14, 5, 300, 240)),
        (GOLD, segment(24, 6, 24, 24, 5)),
    ]


def setting():
    teeth = [segment(24 + 12 * math.cos(a), 24 + 12 * math.sin(a),
                     24 + 19 * math.cos(a), 24 + 19 * math.sin(a), 7)
             for a in (i * math.pi / 4 for i in range(8))]
    gear = subtract(union(circle(24, 24, 14), *teeth), circle(24, 24, 6))
    return [(GOLD, gear)]


def user():
    return [
        (GOLD, circle(24, 16, 9)),
        (GOLD, subtract(circle(24, 48, 19), rect(0, 45, 48, 48))),
    ]


def password():
    return [
        (GOLD, frame(15, 6, 33, 30, 9, 4)),
        (GOLD, rect(10, 22, 38, 43, 4)),
        (DARK, circle(24, 31, 3.5)),
        (DARK, segment(24, 31, 24, 37, 3)),
    ]


def about():
    return [
        (GOLD, circle(24, 24, 19)),
        (DARK, circle(24, 14, 3)),
        (DARK, segment(24, 21, 24, 35, 5)),
    ]


def tochannel():
    return [
        (GOLD, subtract(frame(6, 22, 42, 42, 3, 4), rect(14, 18, 34, 26))),
        (GOLD, segment(24, 5, 24, 26, 5)),
        (GOLD, polygon([(15, 22), (33, 22), (24, 33)])),
    ]


def save():
    return [
        (GOLD, rect(7, 7, 41, 41, 4)),
        (DARK, rect(14, 7, 32, 18, 1)),
        (GOLD, rect(26, 9, 30, 16)),
        (DARK, rect(13, 25, 35, 41, 2)),
    ]


def slider_handle():
    return [
        (GREY, circle(10, 10, 9.5)),
        (GOLD, circle(10, 10, 7.5)),
        (GOLD_LIGHT, circle(10, 10, 3)),
    ]


def about_button():
    return [
        (DARK, rect(1, 1, 79, 29, 6)),
        (GOLD, frame(1, 1, 79, 29, 6, 2)),
        (GOLD, circle(40, 15, 9)),
        (DARK, circle(40, 10.5, 1.6)),
        (DARK, segment(40, 14, 40, 20, 2.5)),
    ]


def main():
    os.makedirs(OUT, exist_ok=True)
    icons = {
        "storage.png": storage, "refresh.png": refresh, "link.png": link,
        "copy.png": copy, "factoryreset.png": factoryreset, "setting.png": setting,
        "user.png": user, "password.png": password, "about.png": about,
        "tochannel.png": tochannel, "save.png": save,
    }
    files = {name: render((48, 48), draw()) for name, draw in icons.items()}
    files["logo.png"] = render((64, 64), logo())
    files["circle.png"] = render((20, 20), slider_handle())
    files["btn_about_normal.png"] = render((80, 30), about_button())
    files["logo.ico"] = ico_bytes(files["logo.png"])
    for name, data in files.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
