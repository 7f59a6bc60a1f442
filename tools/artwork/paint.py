"""Drawing helpers shared by the picture generator.

Every picture is drawn on a supersampled canvas and reduced with an area filter, which gives
anti-aliased edges from PIL's plain rasteriser. Coordinates are in output pixels (floats); a
rectangle (x0, y0, x1, y1) covers the pixels from x0 up to, not including, x1.
"""

import math

from PIL import Image, ImageDraw

# One palette for everything the monitor shows.
INK = (36, 48, 61)            # text-dark slate
SLATE = (74, 90, 108)
MUTED = (143, 155, 168)       # idle glyphs
LINE_OFF = (203, 210, 218)    # idle wires and borders
IDLE_FILL = (238, 241, 245)
PANEL = (233, 237, 242)       # window body
PAPER = (255, 255, 255)
ACCENT = (30, 136, 229)       # energised / selected
ACCENT_DARK = (21, 101, 192)
ACCENT_SOFT = (220, 236, 251)
ACCENT_PALE = (150, 198, 240)
GREEN = (46, 184, 92)
GREEN_DARK = (28, 128, 62)
RED = (217, 56, 56)
RED_DARK = (160, 32, 32)
AMBER = (245, 184, 0)
AMBER_DARK = (176, 124, 0)
NIGHT = (31, 43, 56)          # dark bands (status bar, pop-up header)


def rgba(color, alpha=255):
    return tuple(color[:3]) + (alpha,)


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    """A picture of w x h pixels drawn at ss times the resolution."""

    def __init__(self, w, h, bg=(0, 0, 0, 0), ss=8, mode="RGBA"):
        self.w, self.h, self.ss = w, h, ss
        self.mode = mode
        if mode == "RGB":
            bg = tuple(bg[:3])
        self.img = Image.new(mode, (w * ss, h * ss), bg)
        self.draw = ImageDraw.Draw(self.img)

    # -- coordinate helpers -------------------------------------------------------------
    def _p(self, x, y):
        return (x * self.ss, y * self.ss)

    def _box(self, x0, y0, x1, y1):
        s = self.ss
        return [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1]

    def _col(self, c):
        if c is None:
            return None
        if self.mode == "RGB":
            return tuple(c[:3])
        return rgba(c) if len(c) == 3 else tuple(c)

    def _translucent(self, *colors):
        return self.mode == "RGBA" and any(c is not None and len(c) == 4 and c[3] < 255
                                           for c in colors)

    def _on(self, colors, paint):
        """Runs paint(draw); translucent colours are blended through a layer."""
        if self._translucent(*colors):
            layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
            paint(ImageDraw.Draw(layer))
            self.img.alpha_composite(layer)
        else:
            paint(self.draw)

    # -- shapes -----------------------------------------------------------------------
    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0, radius=0):
        fill, outline = self._col(fill), self._col(outline)
        box = self._box(x0, y0, x1, y1)
        r = radius * self.ss
        wd = max(0, round(width * self.ss))

        def paint(d):
            if r > 0:
                d.rounded_rectangle(box, r, fill=fill, outline=outline if wd else None, width=wd)
            else:
                d.rectangle(box, fill=fill, outline=outline if wd else None, width=wd)
        self._on((fill, outline), paint)

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        fill, outline = self._col(fill), self._col(outline)
        s = self.ss
        box = [(cx - r) * s, (cy - r) * s, (cx + r) * s - 1, (cy + r) * s - 1]
        wd = max(0, round(width * s))
        self._on((fill, outline),
                 lambda d: d.ellipse(box, fill=fill, outline=outline if wd else None, width=wd))

    def polygon(self, pts, fill):
        fill = self._col(fill)
        pp = [self._p(x, y) for x, y in pts]
        self._on((fill,), lambda d: d.polygon(pp, fill=fill))

    def line(self, pts, color, width, round_caps=True):
        color = self._col(color)
        pp = [self._p(x, y) for x, y in pts]
        wd = max(1, round(width * self.ss))
        rr = width * self.ss / 2

        def paint(d):
            d.line(pp, fill=color, width=wd, joint="curve")
            if round_caps:
                for x, y in (pp[0], pp[-1]):
                    d.ellipse([x - rr, y - rr, x + rr - 1, y + rr - 1], fill=color)
        self._on((color,), paint)

    def arc(self, cx, cy, r, start, end, color, width, round_caps=True):
        """Arc of radius r (to the stroke's middle); angles in degrees, clockwise from 3 o'clock."""
        color = self._col(color)
        s = self.ss
        ro = r + width / 2
        box = [(cx - ro) * s, (cy - ro) * s, (cx + ro) * s - 1, (cy + ro) * s - 1]
        wd = max(1, round(width * s))

        def paint(d):
            d.arc(box, start, end, fill=color, width=wd)
            if round_caps:
                rr = width * s / 2
                for a in (start, end):
                    x = (cx + r * math.cos(math.radians(a))) * s
                    y = (cy + r * math.sin(math.radians(a))) * s
                    d.ellipse([x - rr, y - rr, x + rr - 1, y + rr - 1], fill=color)
        self._on((color,), paint)

    def sine(self, x0, x1, cy, amp, color, width, periods=1.0):
        n = 48
        pts = [(x0 + (x1 - x0) * i / n,
                cy - amp * math.sin(2 * math.pi * periods * i / n)) for i in range(n + 1)]
        self.line(pts, color, width)

    def image(self):
        """The picture at its real size."""
        return self.img.resize((self.w, self.h), Image.BOX)


def paste(dst, src, x, y):
    """Blends src onto dst with its top-left corner at (x, y); parts outside are cut off."""
    layer = Image.new("RGBA", dst.size, (0, 0, 0, 0))
    layer.paste(src, (x, y))
    if dst.mode == "RGBA":
        dst.alpha_composite(layer)
    else:
        base = dst.convert("RGBA")
        base.alpha_composite(layer)
        dst.paste(base.convert(dst.mode))


# -- small glyphs, drawn into a box (x, y, size) ------------------------------------------

def glyph_check(c, cx, cy, size, color, width):
    h = size / 2
    c.line([(cx - h * 0.62, cy + h * 0.02), (cx - h * 0.18, cy + h * 0.48),
            (cx + h * 0.66, cy - h * 0.46)], color, width)


def glyph_cross(c, cx, cy, size, color, width):
    h = size / 2 * 0.55
    c.line([(cx - h, cy - h), (cx + h, cy + h)], color, width)
    c.line([(cx + h, cy - h), (cx - h, cy + h)], color, width)


def glyph_bang(c, cx, cy, size, color, width):
    """An exclamation mark size pixels tall."""
    h = size / 2
    c.line([(cx, cy - h + width / 2), (cx, cy + h * 0.30)], color, width)
    c.circle(cx, cy + h - width * 0.62, width * 0.62, fill=color)


def glyph_info(c, cx, cy, size, color, width):
    h = size / 2
    c.circle(cx, cy - h + width * 0.62, width * 0.62, fill=color)
    c.line([(cx, cy - h * 0.25), (cx, cy + h - width / 2)], color, width)


def glyph_power(c, cx, cy, r, color, width):
    c.arc(cx, cy, r, -50, 230, color, width)
    c.line([(cx, cy - r - width * 0.3), (cx, cy - r * 0.15)], color, width)


def glyph_bolt(c, cx, cy, size, color):
    s = size / 24.0
    pts = [(2, -12), (-7, 2), (-1, 2), (-3, 12), (7, -3), (1, -3), (3, -12)]
    c.polygon([(cx + x * s, cy + y * s) for x, y in pts], color)


def badge(c, cx, cy, r, fill, kind, ring=PAPER):
    """A round marker: 'cross' (fault), 'bang' (warning)."""
    c.circle(cx, cy, r + 1.5, fill=ring)
    c.circle(cx, cy, r, fill=fill)
    if kind == "cross":
        glyph_cross(c, cx, cy, r * 2, PAPER, max(1.5, r * 0.36))
    else:
        glyph_bang(c, cx, cy, r * 1.25, PAPER, max(1.5, r * 0.34))
