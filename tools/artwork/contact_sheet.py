#!/usr/bin/python3
"""Renders the generated pictures onto review sheets (PNG files, not resources).

  /usr/bin/python3 tools/artwork/contact_sheet.py [output folder, default /tmp/corvane-art]

Sheet "stills": every still picture at 1x and, for the small ones, 3x.
Sheet "flow": two frames of every animation, with the battery and converter pictures laid
over them where the data views put them, and the area of the battery texts outlined.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont, ImageSequence

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", "..", "resources"))


def font(size):
    for path in ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",):
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def load(rel):
    return Image.open(os.path.join(RES, rel))


def checker(w, h, a=(250, 250, 250), b=(226, 226, 226), step=8):
    im = Image.new("RGB", (w, h), a)
    d = ImageDraw.Draw(im)
    for y in range(0, h, step):
        for x in range(0, w, step):
            if (x // step + y // step) % 2:
                d.rectangle([x, y, x + step - 1, y + step - 1], fill=b)
    return im


class Sheet:
    def __init__(self, width):
        self.width = width
        self.items = []      # (x, y, image, caption)
        self.x = self.y = 10
        self.row_h = 0
        self.f = font(11)

    def add(self, im, caption, zoom=1):
        im = im.convert("RGBA")
        if zoom != 1:
            im = im.resize((im.width * zoom, im.height * zoom), Image.NEAREST)
        w, h = im.width, im.height + 16
        if self.x + w > self.width - 10:
            self.newline()
        self.items.append((self.x, self.y, im, caption))
        self.x += max(w, 70) + 14
        self.row_h = max(self.row_h, h)

    def newline(self):
        self.x = 10
        self.y += self.row_h + 14
        self.row_h = 0

    def render(self, path):
        self.newline()
        out = Image.new("RGB", (self.width, self.y), (200, 204, 210))
        d = ImageDraw.Draw(out)
        for x, y, im, caption in self.items:
            bg = checker(im.width, im.height)
            bg.paste(im, (0, 0), im)
            out.paste(bg, (x, y))
            d.text((x, y + im.height + 2), caption, fill=(20, 20, 20), font=self.f)
        out.save(path)


def stills(path):
    s = Sheet(1400)
    s.add(load("image/bg.png"), "bg.png")
    s.newline()
    for rel in ("image/countdown_backg.png", "image/BackTile1_IconExitPress.bmp",
                "image/clear.png", "image/dcurve.png", "image/sms-line.png"):
        s.add(load(rel), rel[6:])
    s.add(load("image/BackTile1_IconExitPress.bmp"), "close x3", 3)
    s.newline()
    for rel in ("image/tab.png", "image/tab-sel.png"):
        s.add(load(rel), rel[6:])
        s.add(load(rel), "x3", 3)
    s.newline()
    s.add(load("image/logo/logo.png"), "logo")
    s.add(load("image/logo/logo.png").resize((22, 22), Image.LANCZOS), "logo 22")
    s.add(load("image/logo/logo.png").resize((31, 21), Image.LANCZOS), "pop-up 31x21")
    s.add(load("image/1.png"), "1.png")
    for rel in ("gtk-fullscreen", "gtk-remove", "gtk-about", "stop"):
        s.add(load("image/%s.png" % rel), rel)
        s.add(load("image/%s.png" % rel), "x3", 3)
    s.newline()
    for folder in ("set", "schedule", "log", "close", "control", "about"):
        for n in (1, 2, 3):
            s.add(load("image/%s/%d.png" % (folder, n)), "%s/%d" % (folder, n))
    s.newline()
    for state in ("gray", "green", "red", "yellow"):
        s.add(load("image/%s.png" % state), state)
        s.add(load("image/%s_small.png" % state), "small")
        s.add(load("image/%s.png" % state), "x3", 3)
    s.newline()
    for state in ("gray", "green", "low", "off"):
        s.add(load("image/batt/%s.png" % state), "batt/" + state)
    for state in ("gray", "green", "low", "off"):
        grey = load("image/batt/%s.png" % state).convert("LA").convert("RGBA")
        s.add(grey, "grey " + state)
    s.newline()
    for rel in ("by/gray", "by/normal", "by/red", "rec/gray", "rec/normal", "inv/gray",
                "inv/normal"):
        s.add(load("image/%s.png" % rel), rel)
    s.newline()
    for state in ("gray", "green", "red", "yellow"):
        s.add(load("image/%s.png" % state).convert("LA").convert("RGBA"), "grey " + state, 2)
    s.render(path)


def gif_frames(rel):
    im = load(rel)
    return [f.convert("RGBA") for f in ImageSequence.Iterator(im)]


def page(frame, overlays, texts):
    """The animation on a white page, with its overlays at their places."""
    out = Image.new("RGBA", (350, 180), (255, 255, 255, 255))
    out.alpha_composite(frame, (0, 5))
    for rel, x, y in overlays:
        o = load(rel).convert("RGBA")
        layer = Image.new("RGBA", out.size, (0, 0, 0, 0))
        layer.paste(o, (x, y + 5))
        out.alpha_composite(layer)
    d = ImageDraw.Draw(out)
    if texts:
        d.rectangle([160, 130, 340, 174], outline=(255, 120, 0))
    return out


def flows(path):
    s = Sheet(1480)
    online = [("image/batt/green.png", 89, 100)]
    backup = [("image/batt/green.png", 92, 80)]
    for name in ("On_init", "On_batt", "On_batt_standby", "On_pass", "On_inv", "S_Standby"):
        fr = gif_frames("image/gif/%s.gif" % name)
        batt = "image/batt/%s.png" % ("gray" if name == "On_init" else "green")
        s.add(page(fr[0], [(batt, 89, 100)], name != "On_init"), name + " f0")
        s.add(page(fr[len(fr) // 2], online, False), "f%d" % (len(fr) // 2))
    s.newline()
    for name in ("BU_batt", "BU_avr", "BU_norm"):
        fr = gif_frames("image/gif/%s.gif" % name)
        s.add(page(fr[0], backup, False), name + " f0")
        s.add(page(fr[3], backup, False), "f3")
    s.newline()
    looks = {
        "On_init": ("normal", "normal", "normal", "gray"),
        "On_batt": ("red", "gray", "normal", "green"),
        "On_standby": ("red", "normal", "gray", "green"),
        "On_norm": ("normal", "normal", "normal", "green"),
        "On_pass_standby": ("normal", "normal", "gray", "green"),
        "On_pass_charge": ("normal", "normal", "gray", "green"),
        "On_pass": ("normal", "gray", "gray", "low"),
        "On_pass_fail_charge": ("red", "normal", "gray", "green"),
        "On_pass_fail": ("red", "gray", "gray", "off"),
    }
    for name, (by, rec, inv, batt) in looks.items():
        fr = gif_frames("image/gif/three/%s.gif" % name)
        ov = [("image/by/%s.png" % by, 133, -2), ("image/rec/%s.png" % rec, 80, 47),
              ("image/inv/%s.png" % inv, 194, 47), ("image/batt/%s.png" % batt, 89, 100)]
        s.add(page(fr[0], ov, True), "three/" + name + " f0")
        if name in ("On_norm", "On_pass_fail"):
            s.add(page(fr[4], ov, False), "f4")
    s.newline()
    # the raw animations without overlays
    for name in ("three/On_norm", "three/On_pass_fail_charge", "On_inv"):
        s.add(gif_frames("image/gif/%s.gif" % name)[0], name + " raw")
    s.render(path)


def window(path):
    """A rough mock-up of the main window at the places the window code uses."""
    out = load("image/bg.png").convert("RGBA")
    f = font(12)
    d = ImageDraw.Draw(out)

    def put(rel, x, y, size=None):
        im = load(rel).convert("RGBA")
        if size:
            im = im.resize(size, Image.LANCZOS)
        layer = Image.new("RGBA", out.size, (0, 0, 0, 0))
        layer.paste(im, (x, y))
        out.alpha_composite(layer)

    put("image/logo/logo.png", 18, 2, (60, 60))
    captions = ("Settings", "Schedule", "Log File", "Close File", "Control", "About")
    for i, folder in enumerate(("set", "schedule", "log", "close", "control", "about")):
        put("image/%s/%d.png" % (folder, 2 if i == 2 else 3 if i == 4 else 1), 210 + 80 * i, -7)
        w = d.textlength(captions[i], font=f)
        d.text((195 + 80 * i + (100 - w) / 2, 52), captions[i], fill=(0, 0, 0), font=f)
    d.rectangle([8, 68 + 27, 695, 492], fill=(255, 255, 255), outline=(180, 186, 194))
    for i, (text, sel) in enumerate((("Data View", True), ("Curve View", False),
                                     ("Rate View", False))):
        put("image/tab-sel.png" if sel else "image/tab.png", 8 + 104 * i, 68, (104, 27))
        w = d.textlength(text, font=f)
        d.text((8 + 104 * i + (104 - w) / 2, 74), text, fill=(0, 0, 0) if sel else (255,) * 3,
               font=f)
    fr = gif_frames("image/gif/On_inv.gif")[0]
    page_x, page_y = 8 + 1, 68 + 27 + 1
    out.alpha_composite(fr, (page_x + 150, page_y + 10))
    put("image/batt/green.png", page_x + 239, page_y + 110)
    for k, state in enumerate(("green", "green", "green", "gray", "gray", "red")):
        put("image/%s.png" % state, page_x + 40 + 220 * (k % 3), page_y + 312 + 38 * (k // 3))
    for x, text in ((6, "Port:COM1"), (110, "State: Successful"), (560, "Run time:00:01:05")):
        d.text((x, 503), text, fill=(255, 255, 255), font=f)
    out.save(path)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/corvane-art"
    os.makedirs(out, exist_ok=True)
    window(os.path.join(out, "window.png"))
    stills(os.path.join(out, "stills.png"))
    flows(os.path.join(out, "flow.png"))
    print("sheets in", out)


if __name__ == "__main__":
    main()
