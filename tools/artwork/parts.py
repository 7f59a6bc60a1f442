"""Symbols used both as separate pictures and inside the power-flow animations."""

from paint import (ACCENT, AMBER, AMBER_DARK, GREEN, GREEN_DARK, IDLE_FILL, INK,
                   LINE_OFF, MUTED, PAPER, RED, RED_DARK, SLATE, glyph_bang, glyph_check,
                   glyph_cross, glyph_power, mix)

# Box looks: fill, border, glyph colour.
BOX_LOOKS = {
    "active": (ACCENT, None, PAPER),
    "idle": (IDLE_FILL, LINE_OFF, MUTED),
    "passive": (PAPER, ACCENT, ACCENT),
    "fault": (RED, None, PAPER),
}


def _ac_dc(c, x, y, w, h, col, wd, ac_first):
    """Converter symbol: a diagonal with ~ and = on either side."""
    c.line([(x + w * 0.40, y + h * 0.80), (x + w * 0.60, y + h * 0.20)], col, wd)
    ac = (x + w * 0.27, y + h * 0.33)
    dc = (x + w * 0.73, y + h * 0.67)
    if not ac_first:
        ac, dc = dc, ac
    c.sine(ac[0] - w * 0.11, ac[0] + w * 0.11, ac[1], h * 0.09, col, wd)
    for k in (-1, 1):
        yy = dc[1] + k * h * 0.075
        c.line([(dc[0] - w * 0.11, yy), (dc[0] + w * 0.11, yy)], col, wd)


def _bypass(c, x, y, w, h, col, wd):
    cx, base = x + w / 2, y + h * 0.68
    r = w * 0.23
    c.line([(x + w * 0.16, base), (cx - r, base)], col, wd)
    c.line([(cx + r, base), (x + w * 0.84, base)], col, wd)
    c.arc(cx, base, r, 195, 345, col, wd)
    # arrow head at the right end of the arc, pointing down
    ex, ey = cx + r * 0.966, base - r * 0.259
    a = h * 0.13
    c.polygon([(ex - a * 0.75, ey - a * 0.35), (ex + a * 0.75, ey - a * 0.35),
               (ex, ey + a * 0.75)], col)
    for px in (x + w * 0.16, x + w * 0.84):
        c.circle(px, base, wd * 1.05, fill=col)


def _avr(c, x, y, w, h, col, wd):
    cy = y + h / 2
    c.sine(x + w * 0.40, x + w * 0.80, cy, h * 0.14, col, wd)
    ax = x + w * 0.22
    a = h * 0.12
    up, down = ax - a * 0.9, ax + a * 0.9
    c.line([(up, cy + h * 0.24), (up, cy - h * 0.12)], col, wd)
    c.polygon([(up - a, cy - h * 0.10), (up + a, cy - h * 0.10), (up, cy - h * 0.30)], col)
    c.line([(down, cy - h * 0.24), (down, cy + h * 0.12)], col, wd)
    c.polygon([(down - a, cy + h * 0.10), (down + a, cy + h * 0.10), (down, cy + h * 0.30)], col)


def component(c, x, y, w, h, kind, state):
    """A converter box: kind 'rect', 'inv', 'byp', 'avr' or 'chg'."""
    fill, border, col = BOX_LOOKS[state]
    radius = min(7, h * 0.22)
    if border:
        c.rect(x, y, x + w, y + h, fill=fill, outline=border, width=1.5 if state == "idle" else 2,
               radius=radius)
    else:
        c.rect(x, y, x + w, y + h, fill=fill, radius=radius)
    wd = max(1.6, h * 0.065)
    if kind == "rect" or kind == "chg":
        _ac_dc(c, x, y, w, h, col, wd if kind == "rect" else max(1.5, h * 0.085), True)
    elif kind == "inv":
        _ac_dc(c, x, y, w, h, col, wd, False)
    elif kind == "byp":
        _bypass(c, x, y, w, h, col, wd)
    elif kind == "avr":
        _avr(c, x, y, w, h, col, wd)
    if state == "fault":
        r = h * 0.17
        bx, by = x + w - r - 4, y + r + 4
        c.circle(bx, by, r, fill=PAPER)
        glyph_bang(c, bx, by, r * 1.3, RED, r * 0.36)


# -- battery, 60 x 70 -----------------------------------------------------------------

BATTERY_LOOKS = {
    # border, body fill, segment colour, number of segments lit
    "green": (SLATE, PAPER, GREEN, 4),
    "low": (SLATE, PAPER, RED, 1),
    "off": (INK, mix(SLATE, INK, 0.3), None, 0),
    "gray": ((180, 190, 201), IDLE_FILL, None, 0),
}


def battery(c, state, ox=0.0, oy=0.0):
    border, fill, seg, lit = BATTERY_LOOKS[state]
    c.rect(ox + 20, oy + 1, ox + 40, oy + 10, fill=border, radius=2.5)
    c.rect(ox + 5, oy + 8, ox + 55, oy + 69, fill=fill, outline=border, width=3, radius=7)
    top, bottom, gap = oy + 14, oy + 63, 2.0
    seg_h = (bottom - top - 3 * gap) / 4
    for i in range(4):
        y1 = bottom - i * (seg_h + gap)
        y0 = y1 - seg_h
        if i < lit:
            c.rect(ox + 11, y0, ox + 49, y1, fill=seg, radius=2)
        elif state == "gray":
            c.rect(ox + 11, y0, ox + 49, y1, fill=(221, 226, 232), radius=2)
    if state == "low":
        glyph_bang(c, ox + 30, oy + 31, 24, RED, 5)
    elif state == "off":
        glyph_power(c, ox + 30, oy + 40, 11, PAPER, 3.6)


# -- lamps ----------------------------------------------------------------------------

LAMP_LOOKS = {
    # face, ring, glyph colour, glyph
    "green": (GREEN, GREEN_DARK, PAPER, "check"),
    "red": (RED, RED_DARK, PAPER, "cross"),
    "yellow": (AMBER, AMBER_DARK, INK, "dots"),
    "gray": ((223, 228, 234), (176, 186, 197), MUTED, "dash"),
}


def lamp(c, size, state):
    face, ring, col, kind = LAMP_LOOKS[state]
    cx = cy = size / 2
    r = size / 2 - 0.5
    c.circle(cx, cy, r, fill=ring)
    c.circle(cx, cy, r - max(1.5, size * 0.06), fill=face)
    g = size * 0.62
    wd = max(1.6, size * 0.11)
    if kind == "check":
        glyph_check(c, cx, cy, g, col, wd)
    elif kind == "cross":
        glyph_cross(c, cx, cy, g * 1.05, col, wd)
    elif kind == "dots":
        d = size * 0.21
        for k in (-1, 0, 1):
            c.circle(cx + k * d, cy, size * 0.075, fill=col)
    else:
        c.line([(cx - size * 0.18, cy), (cx + size * 0.18, cy)], col, wd * 0.85)
