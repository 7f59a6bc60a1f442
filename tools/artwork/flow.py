"""Power-flow animations, 350 x 137.

The data views lay other pictures over these animations, so the drawing keeps their places
free and lets the wires end at their edges (label position minus animation position):
  online UPS and three-phase: battery 60 x 70 at (89, 100), its terminal at (119, 100);
                              battery texts from (160, 125) to the right and below
  three-phase only:           bypass 80 x 42 at (133, -2), rectifier at (80, 47),
                              inverter at (194, 47)
  backup UPS:                 battery 60 x 70 at (92, 80), its terminal at (122, 80)
"""

import math

from PIL import Image

from paint import (ACCENT, ACCENT_PALE, IDLE_FILL, LINE_OFF, MUTED, PAPER, RED, SLATE, Canvas,
                   badge, mix)
from parts import component

W, H = 350, 137
FRAMES = 6
PERIOD = 16          # chevron spacing, moved PERIOD / FRAMES pixels per frame
FRAME_MS = 120       # one loop in 720 ms; each frame costs the shown window a repaint
SS = 4

# -- online and three-phase layout ----------------------------------------------------
MAINS = (28, 68)
LOAD = (322, 68)
J1, J2, J3 = (62, 68), (177, 68), (288, 68)
RECT_BOX = (80, 47, 80, 42)
INV_BOX = (194, 47, 80, 42)
BYP_BOX_THREE = (133, -2, 80, 42)
BYP_BOX_SINGLE = (133, 0, 80, 38)
BUS_Y = 95
BATT_TOP = (119, 104)        # hidden under the battery's terminal

ONLINE_ROUTES = {
    "in": [(50, 68), J1, (80, 68)],
    "dc": [(160, 68), J2, (194, 68)],
    "out": [(274, 68), J3, (300, 68)],
    "byp_in": [(50, 68), J1, (62, 19), (133, 19)],
    "byp_branch": [J1, (62, 19), (133, 19)],     # the bypass input branch alone
    "byp_out": [(213, 19), (288, 19), J3, (300, 68)],
    "charge": [(160, 68), J2, (177, BUS_Y), (119, BUS_Y), BATT_TOP],
    "discharge": [BATT_TOP, (119, BUS_Y), (177, BUS_Y), J2, (194, 68)],
}
ONLINE_JUNCTIONS = [J1, J2, J3]
BYPASS_FAULT_AT = (98, 19)

# -- backup UPS layout ----------------------------------------------------------------
BU_MAINS = (28, 40)
BU_LOAD = (322, 40)
BU_J1, BU_J3 = (122, 40), (288, 40)
AVR_BOX = (156, 21, 80, 38)
CHG_BOX = (104, 49, 36, 18)
BU_INV_BOX = (196, 93, 80, 30)

BU_ROUTES = {
    "in": [(50, 40), BU_J1, (156, 40)],
    "out": [(236, 40), BU_J3, (300, 40)],
    "chg_in": [BU_J1, (122, 49)],
    "charge": [(122, 67), (122, 84)],
    "discharge": [(146, 108), (196, 108)],
    "inv_out": [(276, 108), (288, 108), BU_J3, (300, 40)],
}
BU_JUNCTIONS = [BU_J1, BU_J3]


def _length(pts):
    return sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))


def _point_at(pts, s):
    """Point and unit direction at distance s along a polyline."""
    for a, b in zip(pts, pts[1:]):
        seg = math.dist(a, b)
        if s <= seg or b is pts[-1]:
            t = s / seg if seg else 0.0
            d = ((b[0] - a[0]) / seg, (b[1] - a[1]) / seg) if seg else (1.0, 0.0)
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), d
        s -= seg
    return pts[-1], (1.0, 0.0)


def _chevrons(c, pts, phase):
    total = _length(pts)
    s = phase % PERIOD
    a = 2.6
    while s < total - 3:
        if s > 3:
            (x, y), (dx, dy) = _point_at(pts, s)
            nx, ny = -dy, dx
            tip = (x + dx * a * 0.6, y + dy * a * 0.6)
            back = (tip[0] - dx * a, tip[1] - dy * a)
            c.line([(back[0] + nx * a, back[1] + ny * a), tip,
                    (back[0] - nx * a, back[1] - ny * a)], PAPER, 1.7)
        s += PERIOD


def _dashed(c, pts, color, width, dash=5, gap=4):
    total = _length(pts)
    s = 0.0
    while s < total:
        e = min(total, s + dash)
        seg = [_point_at(pts, s)[0]]
        # keep the corners of the path inside the dash
        acc = 0.0
        for a, b in zip(pts, pts[1:]):
            acc += math.dist(a, b)
            if s < acc < e:
                seg.append(b)
        seg.append(_point_at(pts, e)[0])
        c.line(seg, color, width, round_caps=False)
        s += dash + gap


def _mains(c, center, state, frame):
    cx, cy = center
    if state == "ok":
        c.circle(cx, cy, 22, fill=ACCENT)
        col = PAPER
    else:
        c.circle(cx, cy, 22, fill=IDLE_FILL, outline=LINE_OFF, width=1.5)
        col = MUTED
    c.sine(cx - 12, cx + 12, cy, 6.5, col, 3)
    if state == "fail":
        _fault(c, (cx + 16, cy - 16), frame)


def _load(c, center, on):
    cx, cy = center
    fill = ACCENT if on else IDLE_FILL
    col = PAPER if on else MUTED
    if on:
        c.rect(cx - 22, cy - 22, cx + 22, cy + 22, fill=fill, radius=9)
    else:
        c.rect(cx - 22, cy - 22, cx + 22, cy + 22, fill=fill, outline=LINE_OFF, width=1.5,
               radius=9)
    c.rect(cx - 13, cy - 13, cx + 13, cy + 6, outline=col, width=2.5, radius=2.5)
    if on:
        c.rect(cx - 9, cy - 9, cx + 9, cy + 2, fill=mix(ACCENT, PAPER, 0.45))
    c.line([(cx, cy + 7), (cx, cy + 11)], col, 2.5, round_caps=False)
    c.line([(cx - 7, cy + 12.5), (cx + 7, cy + 12.5)], col, 2.5)


def _fault(c, at, frame):
    """A fault marker with a pulsing ring."""
    x, y = at
    t = (frame % FRAMES) / FRAMES
    c.circle(x, y, 8 + 6 * t, outline=mix(RED, PAPER, 0.25 + 0.75 * t), width=1.6)
    badge(c, x, y, 7, RED, "cross")


def _loader(c, frame):
    lit = (frame * 3 // FRAMES) % 3
    for k in range(3):
        c.circle(LOAD[0] - 10 + 10 * k, 104, 2.6, fill=SLATE if k == lit else LINE_OFF)


def _frame(scene, frame):
    c = Canvas(W, H, bg=PAPER, ss=SS, mode="RGB")
    routes = scene["routes"]
    styles = scene["wires"]
    phase = frame * PERIOD / FRAMES
    # idle wires first, then the live ones over them
    for name, pts in routes.items():
        c.line(pts, LINE_OFF, 4)
    order = {"live": 0, "fault": 1, "flow": 2}
    for name, style in sorted(styles.items(), key=lambda ns: order[ns[1]]):
        pts = routes[name]
        if style == "live":
            c.line(pts, ACCENT_PALE, 4)
        elif style == "flow":
            c.line(pts, ACCENT, 6)
        elif style == "fault":
            c.line(pts, PAPER, 6)
            _dashed(c, pts, RED, 3.5)
    for j in scene["junctions"]:
        on = any(styles.get(n) in ("flow", "live") and j in routes[n] for n in styles)
        c.circle(j[0], j[1], 4.5 if on else 3.5, fill=ACCENT if on else LINE_OFF)
    for box, kind, state in scene.get("boxes", []):
        component(c, *box, kind, state)
    _mains(c, scene["mains_at"], scene["mains"], frame)
    _load(c, scene["load_at"], scene["load"])
    for name, style in styles.items():
        if style == "flow":
            _chevrons(c, routes[name], phase)
    for at in scene.get("faults", []):
        _fault(c, at, frame)
    if scene.get("loader"):
        _loader(c, frame)
    return c.image()


def _online(wires, mains="ok", load=False, boxes=None, faults=(), loader=False):
    return {"routes": ONLINE_ROUTES, "junctions": ONLINE_JUNCTIONS, "wires": wires,
            "mains_at": MAINS, "load_at": LOAD, "mains": mains, "load": load,
            "boxes": boxes or [], "faults": list(faults), "loader": loader}


def _single(rect, inv, byp, **kw):
    boxes = [(RECT_BOX, "rect", rect), (INV_BOX, "inv", inv), (BYP_BOX_SINGLE, "byp", byp)]
    return _online(boxes=boxes, **kw)


def _backup(wires, mains="ok", avr="idle", chg="idle", inv="idle", load=True):
    boxes = [(AVR_BOX, "avr", avr), (CHG_BOX, "chg", chg), (BU_INV_BOX, "inv", inv)]
    return {"routes": BU_ROUTES, "junctions": BU_JUNCTIONS, "wires": wires,
            "mains_at": BU_MAINS, "load_at": BU_LOAD, "mains": mains, "load": load,
            "boxes": boxes, "faults": [], "loader": False}


ONLINE_NORMAL = {"in": "flow", "dc": "flow", "out": "flow", "charge": "flow"}
CHARGING = {"in": "flow", "charge": "flow"}
ON_BATTERY = {"discharge": "flow", "out": "flow"}
ON_BYPASS = {"byp_in": "flow", "byp_out": "flow"}

SCENES = {
    # single-phase online UPS
    "gif/On_init.gif": _single("idle", "idle", "idle", wires={}, mains="idle", loader=True),
    "gif/On_batt.gif": _single("idle", "active", "idle", wires=ON_BATTERY, mains="fail",
                               load=True),
    "gif/On_batt_standby.gif": _single("idle", "idle", "idle", wires={"discharge": "flow"},
                                       mains="fail"),
    "gif/On_pass.gif": _single("active", "idle", "active", wires={**ON_BYPASS, **CHARGING},
                               load=True),
    "gif/On_inv.gif": _single("active", "active", "idle", wires=ONLINE_NORMAL, load=True),
    "gif/S_Standby.gif": _single("active", "idle", "idle", wires=CHARGING),
    # single-phase backup UPS
    "gif/BU_norm.gif": _backup({"in": "flow", "out": "flow", "chg_in": "flow", "charge": "flow"},
                               avr="passive", chg="active"),
    "gif/BU_avr.gif": _backup({"in": "flow", "out": "flow", "chg_in": "flow", "charge": "flow"},
                              avr="active", chg="active"),
    "gif/BU_batt.gif": _backup({"discharge": "flow", "inv_out": "flow"}, mains="fail",
                               inv="active"),
    # three-phase UPS: rectifier, inverter and bypass are separate pictures laid over these
    "gif/three/On_init.gif": _online({}, mains="idle", loader=True),
    "gif/three/On_batt.gif": _online(ON_BATTERY, mains="fail", load=True),
    "gif/three/On_standby.gif": _online(CHARGING),
    "gif/three/On_norm.gif": _online(ONLINE_NORMAL, load=True),
    "gif/three/On_pass_standby.gif": _online({**CHARGING, "byp_branch": "live"}),
    "gif/three/On_pass_charge.gif": _online({**ON_BYPASS, **CHARGING}, load=True),
    "gif/three/On_pass.gif": _online(ON_BYPASS, load=True),
    "gif/three/On_pass_fail_charge.gif": _online({**CHARGING, "byp_branch": "fault"}),
    "gif/three/On_pass_fail.gif": _online({"byp_branch": "fault"}, faults=[BYPASS_FAULT_AT]),
}
# A failed bypass source is marked on its wire whether or not anything else runs.
SCENES["gif/three/On_pass_fail_charge.gif"]["faults"] = [BYPASS_FAULT_AT]


def frames(name):
    scene = SCENES[name]
    return [_frame(scene, f) for f in range(FRAMES)]


PALETTE_SIZE = 96


def save_gif(images, path):
    """One shared palette for all frames, looping forever.

    The palette holds the most frequent exact colours, so the flat areas (the white ground
    above all) keep their true colour; edge pixels take the nearest one.
    """
    strip = Image.new("RGB", (W, H * len(images)))
    for i, im in enumerate(images):
        strip.paste(im, (0, H * i))
    counts = strip.getcolors(maxcolors=W * H * len(images))
    counts.sort(key=lambda nc: (-nc[0], nc[1]))
    colours = [c for _, c in counts[:PALETTE_SIZE]]
    flat = [v for c in colours for v in c]
    index = {c: i for i, c in enumerate(colours)}

    def nearest(c):
        if c not in index:
            index[c] = min(range(len(colours)),
                           key=lambda i: sum((c[k] - colours[i][k]) ** 2 for k in range(3)))
        return index[c]

    out = []
    for im in images:
        p = Image.new("P", im.size)
        p.putpalette(flat)
        p.putdata([nearest(c) for c in im.getdata()])
        out.append(p)
    out[0].save(path, save_all=True, append_images=out[1:], duration=FRAME_MS, loop=0,
                optimize=False, disposal=1)
