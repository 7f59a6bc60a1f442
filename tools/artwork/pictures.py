"""Still pictures: window and dialog backgrounds, tabs, logo, buttons, lamps and symbols."""

import math

from paint import (ACCENT, ACCENT_DARK, ACCENT_SOFT, AMBER, IDLE_FILL, INK, LINE_OFF, NIGHT,
                   PANEL, PAPER, RED, SLATE, Canvas, glyph_bolt, glyph_info, glyph_power, mix)
import parts

# -- main window background -----------------------------------------------------------
# The window takes this picture's size. Tab area: (8, 68), 688 x 425, so 8 pixels of margin
# on each side; the status bar (white texts) fills the bottom 26 pixels.
MAIN_W, MAIN_H = 704, 524
HEADER_H = 66
STATUS_TOP = 496


def main_background():
    c = Canvas(MAIN_W, MAIN_H, bg=PANEL, ss=2)
    c.rect(0, 0, MAIN_W, HEADER_H, fill=PAPER)
    c.rect(0, HEADER_H, MAIN_W, HEADER_H + 1, fill=LINE_OFF)
    c.rect(0, STATUS_TOP, MAIN_W, MAIN_H, fill=NIGHT)
    c.rect(0, STATUS_TOP, MAIN_W, STATUS_TOP + 2, fill=ACCENT)
    return c.image()


def dialog_tile():
    """Tiled behind every dialog: a quiet light surface with a faint dot grid."""
    base = (241, 244, 248)
    c = Canvas(32, 32, bg=base, ss=1)
    dot = (229, 234, 240)
    c.rect(0, 0, 1, 1, fill=dot)
    c.rect(16, 16, 17, 17, fill=dot)
    return c.image()


# -- tabs: 100 x 23, stretched over each tab ------------------------------------------------
# The unselected tab carries white text, black while hovered: its colour has a luminance
# near 0.18, where both keep a contrast of about 4.5:1.
TAB_W, TAB_H = 100, 23
TAB_DARK = (101, 118, 138)


def tab(selected):
    c = Canvas(TAB_W, TAB_H, ss=8)
    if selected:
        c.rect(0, 0, TAB_W, TAB_H + 6, fill=PAPER, outline=LINE_OFF, width=1, radius=3)
        c.rect(0, 0, TAB_W, 3, fill=ACCENT, radius=1.5)
    else:
        c.rect(0, 0, TAB_W, TAB_H + 6, fill=TAB_DARK, outline=mix(TAB_DARK, INK, 0.5), width=1,
               radius=3)
        c.rect(1, 1, TAB_W - 1, 2, fill=mix(TAB_DARK, PAPER, 0.18))
    return c.image()


# -- logo -----------------------------------------------------------------------------

def logo(size):
    s = size / 60.0
    c = Canvas(size, size, ss=8)
    c.rect(0, 0, size, size, fill=ACCENT_DARK, radius=13 * s)
    c.arc(30 * s, 30 * s, 17 * s, 50, 310, PAPER, 7 * s)
    glyph_bolt(c, 31 * s, 30 * s, 25 * s, AMBER)
    return c.image()


# -- tool buttons: 64 x 64; the window shows rows 7 to 56, a caption lies below ----------------

def _gear(c, cx, cy, col, bg):
    teeth = 8
    for k in range(teeth):
        a = 2 * math.pi * k / teeth
        ca, sa = math.cos(a), math.sin(a)
        hw = 3.2
        r0, r1 = 8.0, 14.5
        pts = [(cx + ca * r0 - sa * hw, cy + sa * r0 + ca * hw),
               (cx + ca * r1 - sa * hw * 0.8, cy + sa * r1 + ca * hw * 0.8),
               (cx + ca * r1 + sa * hw * 0.8, cy + sa * r1 - ca * hw * 0.8),
               (cx + ca * r0 + sa * hw, cy + sa * r0 - ca * hw)]
        c.polygon(pts, col)
    c.circle(cx, cy, 11, fill=col)
    c.circle(cx, cy, 4.6, fill=bg)


def _calendar(c, cx, cy, col, bg):
    x0, y0, x1, y1 = cx - 13, cy - 11, cx + 13, cy + 14
    c.rect(x0, y0, x1, y1, outline=col, width=2.6, radius=4)
    c.rect(x0, y0, x1, y0 + 7, fill=col, radius=3)
    for x in (cx - 6.5, cx + 6.5):
        c.line([(x, y0 - 4), (x, y0 + 2)], col, 2.6)
    for row in (0, 1):
        for k in (-1, 0, 1):
            c.rect(cx + k * 7 - 2, cy + 2 + row * 6, cx + k * 7 + 2, cy + 5.5 + row * 6,
                   fill=col, radius=0.8)


def _document(c, cx, cy, col):
    x0, y0, x1, y1 = cx - 11, cy - 15, cx + 12, cy + 16
    fold = 7
    c.line([(x1 - fold, y0), (x0 + 2, y0), (x0, y0 + 2), (x0, y1 - 2), (x0 + 2, y1),
            (x1 - 2, y1), (x1, y1 - 2), (x1, y0 + fold), (x1 - fold, y0)], col, 2.6)
    c.line([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], col, 2.2)
    return x0, y0, x1, y1


def _log(c, cx, cy, col, bg):
    x0, y0, x1, y1 = _document(c, cx, cy, col)
    for k, w in enumerate((13, 13, 8)):
        y = cy - 2 + k * 6
        c.line([(x0 + 5, y), (x0 + 5 + w, y)], col, 2.4)


def _report(c, cx, cy, col, bg):
    x0, y0, x1, y1 = _document(c, cx, cy, col)
    glyph_power(c, cx + 0.5, cy + 3, 6.5, col, 2.4)


def _sliders(c, cx, cy, col, bg):
    for k, knob in ((-1, 6), (0, -6), (1, 2)):
        x = cx + k * 9
        c.line([(x, cy - 14), (x, cy + 14)], col, 2.4)
        c.circle(x, cy + knob, 5.2, fill=bg)
        c.circle(x, cy + knob, 3.6, fill=col)


def _about(c, cx, cy, col, bg):
    c.circle(cx, cy, 15, outline=col, width=2.6)
    glyph_info(c, cx, cy + 0.5, 16, col, 3.4)


TOOL_GLYPHS = {"set": _gear, "schedule": _calendar, "log": _log, "close": _report,
               "control": _sliders, "about": _about}


def tool_button(folder, n):
    """n: 1 normal, 2 pointer over the button, 3 pressed."""
    c = Canvas(64, 64, ss=8)
    dy = 1 if n == 3 else 0
    x0, y0, x1, y1 = 9, 9 + dy, 55, 55 + dy
    if n == 1:
        tile, col = IDLE_FILL, INK
        c.rect(x0, y0, x1, y1, fill=tile, radius=11)
    elif n == 2:
        tile, col = ACCENT_SOFT, ACCENT_DARK
        c.rect(x0, y0, x1, y1, fill=tile, outline=ACCENT, width=1.5, radius=11)
    else:
        tile, col = ACCENT, PAPER
        c.rect(x0, y0, x1, y1, fill=tile, radius=11)
    TOOL_GLYPHS[folder](c, 32, 32 + dy, col, tile)
    return c.image()


# -- tray menu icons, 16 x 16 -----------------------------------------------------------

def menu_icon(kind):
    c = Canvas(16, 16, ss=16)
    if kind == "minimize":
        c.rect(1.5, 2.5, 14.5, 13.5, outline=SLATE, width=1.4, radius=2)
        c.line([(5, 10.2), (11, 10.2)], ACCENT, 2.2)
    elif kind == "restore":
        c.rect(1.5, 2.5, 14.5, 13.5, outline=SLATE, width=1.4, radius=2)
        c.rect(1.5, 2.5, 14.5, 6.5, fill=ACCENT, radius=2)
    elif kind == "about":
        c.circle(8, 8, 7.5, fill=ACCENT)
        glyph_info(c, 8, 8.3, 9, PAPER, 2.0)
    elif kind == "exit":
        c.circle(8, 8, 7.5, fill=RED)
        glyph_power(c, 8, 8.6, 3.8, PAPER, 1.7)
    return c.image()


# -- lamps, battery and converter symbols -------------------------------------------------

def lamp(size, state):
    c = Canvas(size, size, ss=8)
    parts.lamp(c, size, state)
    return c.image()


def battery(state):
    c = Canvas(60, 70, ss=8)
    parts.battery(c, state)
    return c.image()


def component(kind, state):
    c = Canvas(80, 42, ss=8)
    parts.component(c, 0, 0, 80, 42, kind, state)
    return c.image()


# -- countdown pop-up, 280 x 180 ------------------------------------------------------------
# Title in white from (30, 8); logo at (0, 5); close button at (252, 4); message frame at
# (10, 40), 261 x 131.

POPUP_HEADER = 34


def popup_background():
    c = Canvas(280, 180, bg=PANEL, ss=2)
    c.rect(0, 0, 280, POPUP_HEADER, fill=NIGHT)
    c.rect(0, POPUP_HEADER, 280, POPUP_HEADER + 3, fill=AMBER)
    c.rect(9, 39, 272, 172, fill=(244, 244, 244), outline=LINE_OFF, width=1)
    c.rect(0, 0, 280, 180, outline=SLATE, width=1)
    return c.image()


def popup_close():
    c = Canvas(22, 22, bg=NIGHT, ss=8)
    c.rect(2, 2, 20, 20, fill=RED, radius=4)
    s = 4.2
    c.line([(11 - s, 11 - s), (11 + s, 11 + s)], PAPER, 2.2)
    c.line([(11 + s, 11 - s), (11 - s, 11 + s)], PAPER, 2.2)
    return c.image().convert("RGB")


# -- small backgrounds ----------------------------------------------------------------------

CLEAR_W, CLEAR_H = 360, 120


def clear_background():
    """The clear-log dialog takes this picture's size."""
    c = Canvas(CLEAR_W, CLEAR_H, bg=(243, 246, 249), ss=2)
    c.rect(0, 0, CLEAR_W, 4, fill=ACCENT)
    c.rect(0, 0, CLEAR_W, CLEAR_H, outline=LINE_OFF, width=1)
    return c.image()


def field_background():
    """Tiled inside read-only fields: pale, with a soft inner shadow at the top."""
    c = Canvas(4, 32, bg=(247, 250, 253), ss=1)
    c.rect(0, 0, 4, 1, fill=(228, 234, 241))
    c.rect(0, 1, 4, 2, fill=(238, 243, 248))
    return c.image()


# -- square faces of the command buttons (SVG) -------------------------------------------------

def _hex(c):
    return "#%02x%02x%02x" % tuple(c[:3])


def svg_face(pressed):
    if pressed:
        bezel, top, bottom, edge = ACCENT_DARK, ACCENT_DARK, ACCENT, mix(ACCENT_DARK, INK, 0.3)
        light = ('  <circle cx="50" cy="50" r="17" fill="#ffffff" fill-opacity="0.3"/>\n'
                 '  <circle cx="50" cy="50" r="11" fill="#ffffff"/>\n')
    else:
        bezel, top, bottom, edge = (203, 210, 218), PAPER, (227, 232, 238), (174, 184, 195)
        light = '  <circle cx="50" cy="50" r="11" fill="%s"/>\n' % _hex((195, 204, 214))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
            ' width="100" height="100" viewBox="0 0 100 100">\n'
            '  <defs>\n'
            '    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="%s"/>\n'
            '      <stop offset="1" stop-color="%s"/>\n'
            '    </linearGradient>\n'
            '  </defs>\n'
            '  <circle cx="50" cy="50" r="48" fill="%s"/>\n'
            '  <circle cx="50" cy="50" r="42" fill="url(#face)" stroke="%s" stroke-width="1.5"/>\n'
            '%s'
            '</svg>\n') % (_hex(top), _hex(bottom), _hex(bezel), _hex(edge), light)
