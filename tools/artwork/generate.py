#!/usr/bin/python3
"""Draws every picture of the monitor and writes resources/images.qrc.

Run from anywhere: /usr/bin/python3 tools/artwork/generate.py
The output is deterministic; commit the pictures together with any change here.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import flow  # noqa: E402
import pictures as P  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RES = os.path.join(ROOT, "resources")


def catalogue():
    """Resource path (below ":/") -> function giving a PIL image, frame list or SVG text."""
    items = {
        "image/bg.png": P.main_background,
        "image/dcurve.png": P.dialog_tile,
        "image/tab.png": lambda: P.tab(False),
        "image/tab-sel.png": lambda: P.tab(True),
        "image/logo/logo.png": lambda: P.logo(60),
        "image/1.png": lambda: P.logo(32),
        "image/gtk-remove.png": lambda: P.menu_icon("minimize"),
        "image/gtk-fullscreen.png": lambda: P.menu_icon("restore"),
        "image/gtk-about.png": lambda: P.menu_icon("about"),
        "image/stop.png": lambda: P.menu_icon("exit"),
        "image/countdown_backg.png": P.popup_background,
        "image/BackTile1_IconExitPress.bmp": P.popup_close,
        "image/sms-line.png": P.field_background,
        "image/clear.png": P.clear_background,
        "svg/btn/normal.svg": lambda: P.svg_face(False),
        "svg/btn/pressed.svg": lambda: P.svg_face(True),
    }
    for folder in ("set", "schedule", "log", "close", "control", "about"):
        for n in (1, 2, 3):
            items["image/%s/%d.png" % (folder, n)] = (lambda f=folder, k=n: P.tool_button(f, k))
    for state in ("gray", "green", "red", "yellow"):
        items["image/%s.png" % state] = (lambda s=state: P.lamp(30, s))
        items["image/%s_small.png" % state] = (lambda s=state: P.lamp(20, s))
    for state in ("gray", "green", "low", "off"):
        items["image/batt/%s.png" % state] = (lambda s=state: P.battery(s))
    for folder, kind, states in (("by", "byp", {"gray": "idle", "normal": "active",
                                                   "red": "fault"}),
                                 ("rec", "rect", {"gray": "idle", "normal": "active"}),
                                 ("inv", "inv", {"gray": "idle", "normal": "active"})):
        for name, state in states.items():
            items["image/%s/%s.png" % (folder, name)] = (lambda k=kind, s=state:
                                                         P.component(k, s))
    for name in flow.SCENES:
        items["image/" + name] = (lambda n=name: flow.frames(n))
    return items


def write(rel, made):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(made, str):
        with open(path, "w", encoding="utf-8") as f:
            f.write(made)
    elif isinstance(made, list):
        flow.save_gif(made, path)
    elif rel.endswith(".bmp"):
        made.save(path, format="BMP")
    else:
        if made.mode == "RGBA" and made.getextrema()[3][0] == 255:
            made = made.convert("RGB")      # opaque: no alpha channel needed
        made.save(path, format="PNG", optimize=True)


def write_qrc(paths):
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/">']
    lines += ["    <file>%s</file>" % p for p in sorted(paths)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(RES, "images.qrc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    items = catalogue()
    for rel, make in items.items():
        write(rel, make())
    write_qrc(items)
    print("wrote %d pictures and resources/images.qrc" % len(items))


if __name__ == "__main__":
    main()
