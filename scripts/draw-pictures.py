#!/usr/bin/env python3
"""Draws the program's icons, splash picture and form pictures into res/.

The pictures are plain shapes made here, so that the program carries no
picture of anyone else's. Run it again after a change and commit the PNGs:

    python3 scripts/draw-pictures.py
"""
import math
import os
import struct
import zlib

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = [list(background) for _ in range(width * height)]

    def blend(self, x, y, colour, coverage=1.0):
        if not (0 <= x < self.width and 0 <= y < self.height) or coverage <= 0:
            return
        r, g, b, a = colour
        alpha = a / 255.0 * min(coverage, 1.0)
        dst = self.pixels[y * self.width + x]
        out_a = alpha + dst[3] / 255.0 * (1 - alpha)
        if out_a <= 0:
            return
        for i, c in enumerate((r, g, b)):
            dst[i] = int(round((c * alpha + dst[i] * dst[3] / 255.0 * (1 - alpha)) / out_a))
        dst[3] = int(round(out_a * 255))

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.blend(x, y, colour)

    def ellipse(self, cx, cy, rx, ry, colour, inner=0.0):
        """A filled ellipse, or a ring when inner (0..1 of the radius) is set; edges smoothed."""
        for y in range(int(cy - ry - 1), int(cy + ry + 2)):
            for x in range(int(cx - rx - 1), int(cx + rx + 2)):
                cov = 0.0
                for sy in (0.25, 0.75):
                    for sx in (0.25, 0.75):
                        d = ((x + sx - cx) / rx) ** 2 + ((y + sy - cy) / ry) ** 2
                        if d <= 1.0 and d >= inner * inner:
                            cov += 0.25
                self.blend(x, y, colour, cov)

    def line(self, x0, y0, x1, y1, width, colour):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        half = width / 2.0
        done = set()
        for i in range(steps + 1):
            t = i / steps
            cx = x0 + (x1 - x0) * t
            cy = y0 + (y1 - y0) * t
            for y in range(int(cy - half - 1), int(cy + half + 2)):
                for x in range(int(cx - half - 1), int(cx + half + 2)):
                    if (x, y) in done:
                        continue
                    if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= half * half:
                        done.add((x, y))
                        self.blend(x, y, colour)

    def polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(points)):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % len(points)]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for j in range(0, len(xs) - 1, 2):
                for x in range(int(round(xs[j])), int(round(xs[j + 1]))):
                    self.blend(x, y, colour)

    def save(self, name):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for x in range(self.width):
                raw.extend(self.pixels[y * self.width + x])
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        with open(os.path.join(RES, name), "wb") as f:
            f.write(png)


    def save_gif(self, name):
        """A GIF89a of the picture: one colour per opaque pixel colour, the rest transparent."""
        palette = [(0, 0, 0)]
        index = {}
        pixels = []
        for r, g, b, a in self.pixels:
            if a < 128:
                pixels.append(0)
                continue
            if (r, g, b) not in index:
                index[(r, g, b)] = len(palette)
                palette.append((r, g, b))
            pixels.append(index[(r, g, b)])
        assert len(palette) <= 256, name
        bits = max(2, (len(palette) - 1).bit_length())
        gif = bytearray(b"GIF89a")
        gif += struct.pack("<HHBBB", self.width, self.height, 0x80 | (bits - 1) << 4 | (bits - 1), 0, 0)
        for i in range(1 << bits):
            gif += bytes(palette[i] if i < len(palette) else (0, 0, 0))
        gif += b"\x21\xf9\x04\x01\x00\x00\x00\x00"  # colour 0 is transparent
        gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, self.width, self.height, 0)
        gif.append(bits)
        # LZW with a fresh table (clear code) whenever it is full.
        clear, end = 1 << bits, (1 << bits) + 1
        state = {"size": bits + 1, "next": end + 1, "acc": 0, "count": 0}
        table = {}
        data = bytearray()

        def put(code):
            state["acc"] |= code << state["count"]
            state["count"] += state["size"]
            while state["count"] >= 8:
                data.append(state["acc"] & 0xFF)
                state["acc"] >>= 8
                state["count"] -= 8

        put(clear)
        prefix = pixels[0]
        for k in pixels[1:]:
            if (prefix, k) in table:
                prefix = table[(prefix, k)]
                continue
            put(prefix)
            if state["next"] < 4096:
                table[(prefix, k)] = state["next"]
                state["next"] += 1
                if state["next"] > (1 << state["size"]) and state["size"] < 12:
                    state["size"] += 1
            else:
                put(clear)
                table.clear()
                state["size"], state["next"] = bits + 1, end + 1
            prefix = k
        put(prefix)
        put(end)
        if state["count"]:
            data.append(state["acc"] & 0xFF)
        for i in range(0, len(data), 255):
            gif.append(len(data[i:i + 255]))
            gif += data[i:i + 255]
        gif += b"\x00;"
        with open(os.path.join(RES, name), "wb") as f:
            f.write(gif)


# A 5 x 7 pixel font for the few letters the pictures write.
FONT = {
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "c": ["00000", "00000", "01110", "10000", "10000", "10001", "01110"],
    "r": ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    "b": ["10000", "10000", "10110", "11001", "10001", "10001", "11110"],
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "n": ["00000", "00000", "10110", "11001", "10001", "10001", "10001"],
    "t": ["01000", "01000", "11100", "01000", "01000", "01001", "00110"],
}


def text(canvas, x, y, string, scale, colour):
    for ch in string:
        rows = FONT[ch]
        for ry, row in enumerate(rows):
            for rx, bit in enumerate(row):
                if bit == "1":
                    canvas.ellipse(x + (rx + 0.5) * scale, y + (ry + 0.5) * scale, scale * 0.62, scale * 0.62, colour)
        x += 6 * scale


WHITE = (255, 255, 255, 255)
BLACK = (20, 20, 20, 255)
GOLD = (232, 186, 40, 255)
BLUE = (52, 101, 164, 255)
LIGHTBLUE = (114, 159, 207, 255)
RED = (204, 40, 40, 255)
GREEN = (78, 154, 6, 255)
GREY = (136, 138, 133, 255)
DARKGREY = (85, 87, 83, 255)
BROWN = (143, 89, 2, 255)
YELLOW = (252, 233, 79, 255)
PAPER = (250, 250, 245, 255)


def program_icon():
    c = Canvas(32, 32)
    c.ellipse(16, 16, 15.5, 15.5, BLACK)
    c.ellipse(16, 16, 15.5, 15.5, GOLD, inner=0.88)
    # Three lines of running text, the last one being typed.
    c.line(8, 11, 24, 11, 2.2, GOLD)
    c.line(8, 16, 24, 16, 2.2, GOLD)
    c.line(8, 21, 17, 21, 2.2, GOLD)
    c.rect(19, 18, 21, 24, WHITE)
    c.save("scribant.png")


def page(c, x0=3, y0=1, x1=13, y1=15):
    c.rect(x0, y0, x1, y1, DARKGREY)
    c.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, PAPER)


def icons():
    c = Canvas(16, 16)
    c.line(3.5, 3.5, 12.5, 12.5, 3, RED)
    c.line(12.5, 3.5, 3.5, 12.5, 3, RED)
    c.save("cross.png")

    c = Canvas(16, 16)
    c.rect(1, 2, 15, 14, DARKGREY)
    c.rect(2, 3, 14, 13, LIGHTBLUE)
    for (x, y, dx, dy) in ((3, 4, 1, 1), (12, 4, -1, 1), (3, 11, 1, -1), (12, 11, -1, -1)):
        c.line(x + 0.5, y + 0.5, x + 0.5 + 3 * dx, y + 0.5 + 3 * dy, 1.3, WHITE)
    c.save("fullscreen.png")

    c = Canvas(16, 16)
    page(c)
    c.ellipse(12, 4, 3.5, 3.5, YELLOW)
    c.save("newpage.png")

    c = Canvas(16, 16)
    c.polygon([(1, 3), (6, 3), (7, 5), (15, 5), (15, 14), (1, 14)], BROWN)
    c.polygon([(1, 14), (3, 7), (16, 7), (14, 14)], YELLOW)
    c.save("folder.png")

    c = Canvas(16, 16)
    c.rect(1, 1, 15, 15, BLUE)
    c.rect(4, 1, 12, 6, PAPER)
    c.rect(3, 9, 13, 15, DARKGREY)
    c.save("disk.png")

    c = Canvas(16, 16)
    c.rect(1, 1, 12, 12, BLUE)
    c.rect(3, 1, 10, 5, PAPER)
    c.rect(3, 8, 10, 12, DARKGREY)
    c.line(9, 14, 15, 8, 2, RED)
    c.save("save_as.png")

    c = Canvas(16, 16)
    c.line(13, 1, 7, 9, 1.6, BROWN)
    c.polygon([(5, 8), (9, 10), (7, 15), (1, 13)], YELLOW)
    c.save("broom.png")

    c = Canvas(16, 16)
    c.rect(2, 1, 13, 15, RED)
    c.rect(4, 2, 12, 14, PAPER)
    c.polygon([(10, 2), (6, 9), (9, 9), (7, 15), (13, 7), (10, 7), (12, 2)], YELLOW)
    c.save("book_lightning.png")

    c = Canvas(16, 16)
    c.rect(0, 3, 8, 10, DARKGREY)
    c.rect(1, 4, 7, 9, LIGHTBLUE)
    c.rect(8, 5, 16, 12, DARKGREY)
    c.rect(9, 6, 15, 11, LIGHTBLUE)
    c.rect(3, 10, 5, 12, DARKGREY)
    c.rect(11, 12, 13, 14, DARKGREY)
    c.save("dualscreen.png")

    c = Canvas(16, 16)
    c.ellipse(8, 8, 7.5, 7.5, DARKGREY)
    c.ellipse(8, 8, 6.3, 6.3, PAPER)
    c.line(8, 8, 8, 3.5, 1.4, BLACK)
    c.line(8, 8, 11, 9.5, 1.4, BLACK)
    c.save("clock.png")

    c = Canvas(16, 16)
    page(c, 1, 1, 11, 15)
    c.polygon([(8, 8), (11, 8), (11, 5), (16, 10), (11, 15), (11, 12), (8, 12)], GREEN)
    c.save("page_go.png")

    c = Canvas(16, 16)
    for k in range(8):
        a = k * math.pi / 4
        c.line(8, 8, 8 + 6.5 * math.cos(a), 8 + 6.5 * math.sin(a), 2.6, GREY)
    c.ellipse(8, 8, 5, 5, GREY)
    c.ellipse(8, 8, 2, 2, PAPER)
    c.save("preferences.png")


def book(c):
    c.rect(2, 1, 12, 15, BLUE)
    c.rect(10, 2, 12, 14, PAPER)
    c.rect(4, 1, 5, 15, LIGHTBLUE)
    c.rect(6, 4, 9, 6, PAPER)


def list_icons():
    """The list pane's preset button and its menu."""
    c = Canvas(16, 16)
    book(c)
    c.line(14.5, 6.5, 7.5, 13.5, 2.6, GOLD)
    c.line(7.5, 13.5, 6, 15, 1.4, BROWN)
    c.save("book_edit.png")

    c = Canvas(16, 16)
    book(c)
    c.ellipse(11.5, 11.5, 4.5, 4.5, GREEN)
    c.rect(9, 11, 14, 13, WHITE)
    c.rect(11, 9, 13, 14, WHITE)
    c.save("book_add.png")

    c = Canvas(16, 16)
    book(c)
    c.ellipse(11.5, 11.5, 4.5, 4.5, RED)
    c.rect(9, 11, 14, 13, WHITE)
    c.save("book_delete.png")

    c = Canvas(16, 16)
    c.rect(4, 1, 12, 6, DARKGREY)
    c.rect(5, 2, 11, 6, PAPER)
    c.rect(1, 6, 15, 12, DARKGREY)
    c.rect(2, 7, 14, 11, GREY)
    c.rect(12, 8, 13, 9, GREEN)
    c.rect(4, 10, 12, 15, DARKGREY)
    c.rect(5, 10, 11, 14, PAPER)
    c.save_gif("action_print.gif")

    c = Canvas(16, 16)
    c.ellipse(8, 8, 7.5, 7.5, BLUE)
    c.ellipse(8, 4.5, 1.4, 1.4, WHITE)
    c.rect(7, 7, 9, 13, WHITE)
    c.rect(6, 7, 7, 8, WHITE)
    c.rect(6, 12, 10, 13, WHITE)
    c.save_gif("icon_info.gif")


def images():
    c = Canvas(480, 240, (0, 0, 0, 0))
    c.rect(10, 10, 470, 230, (0, 0, 0, 235))
    text(c, 60, 70, "Scribant", 8, GOLD)
    c.line(60, 160, 420, 160, 5, GOLD)
    c.line(60, 185, 330, 185, 5, GOLD)
    c.rect(340, 175, 346, 195, WHITE)
    c.save("splash.png")

    c = Canvas(6, 40)
    for y in (14, 20, 26):
        c.ellipse(3, y, 2, 2, GREY)
    c.save("splitterhandle_vert.png")

    c = Canvas(40, 6)
    for x in (14, 20, 26):
        c.ellipse(x, 3, 2, 2, GREY)
    c.save("splitterhandle_hori.png")

    c = Canvas(64, 64)
    c.rect(18, 4, 46, 60, DARKGREY)
    c.rect(21, 7, 43, 57, PAPER)
    for y in (14, 22, 30, 38, 46):
        c.line(25, y, 39, y, 2, GREY)
    c.line(10, 50, 54, 14, 5, GOLD)
    c.save("surstick.png")


if __name__ == "__main__":
    program_icon()
    icons()
    list_icons()
    images()
