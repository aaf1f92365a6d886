#!/usr/bin/env python3
"""Fails when a source file includes a layer above its own, or a GUI file a Windows header.

Layers, lowest first: platform, foundation, host services, GUI, effect framework, exports.
Inside gui/: graphics and animation, then core, markup, skins, controls, dialogs.
Tests, tools and benchmarks stand above everything and may include any layer.
"""
import os
import re
import sys

# Longest prefix first; (layer, GUI sublayer).
LAYERS = [
    ("platform/", (0, 0)),
    ("resources/", (0, 0)),
    ("foundation/", (1, 0)),
    ("dspdll/services/", (2, 0)),
    ("gui/graphics/", (3, 0)),
    ("gui/animation/", (3, 0)),
    ("gui/core/", (3, 1)),
    ("gui/markup/", (3, 2)),
    ("gui/skins/", (3, 3)),
    ("gui/controls/", (3, 4)),
    ("gui/dialogs/", (3, 5)),
    ("gui/", (3, 9)),
    ("source/", (4, 0)),
    ("dspdll/", (5, 0)),
]
NAMES = {0: "platform", 1: "foundation", 2: "host services", 3: "GUI", 4: "effect framework",
         5: "exports"}
SOURCE_TOPS = ("platform", "resources", "foundation", "dspdll", "gui", "source")
# System headers of Windows that GUI code reaches only through the platform layer.
WINDOWS_HEADER = re.compile(
    r"^(windows|windowsx|win\w*|gdiplus\w*|msxml\w*|commctrl|commdlg|objbase|ole2|olectl|oleauto|"
    r"mmsystem|shlwapi|shlobj|shellapi|richedit|wincodec|uxtheme|dwmapi|unknwn|objidl|ocidl|"
    r"comdef|tchar|mmreg|msimg32|wtypes)\.h$", re.I)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def layer_of(path):
    for prefix, layer in LAYERS:
        if path.startswith(prefix):
            return layer
    return None


def gui_sub_name(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else "gui"


def check(root):
    problems = []
    for top in SOURCE_TOPS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not name.endswith((".h", ".cpp", ".c")):
                    continue
                full = os.path.join(folder, name)
                path = os.path.relpath(full, root).replace(os.sep, "/")
                own = layer_of(path)
                if own is None:
                    continue
                with open(full, encoding="latin-1") as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    kind, target = match.group(1), match.group(2)
                    line = text.count("\n", 0, match.start()) + 1
                    if kind == "<":
                        if own[0] == 3 and WINDOWS_HEADER.match(os.path.basename(target)):
                            problems.append(f"{path}:{line}: GUI code includes <{target}>; "
                                            "use the platform layer's header")
                        continue
                    theirs = layer_of(target)
                    if theirs is None:
                        continue
                    if theirs[0] > own[0]:
                        problems.append(f"{path}:{line}: {NAMES[own[0]]} includes "
                                        f"{NAMES[theirs[0]]} ({target})")
                    elif own[0] == theirs[0] == 3 and theirs[1] > own[1]:
                        problems.append(f"{path}:{line}: gui/{gui_sub_name(path)} includes "
                                        f"gui/{gui_sub_name(target)} ({target})")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check(os.path.abspath(root))
    for p in problems:
        print(p)
    if problems:
        print(f"check-layers: {len(problems)} include(s) point up a layer")
        return 1
    print("check-layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
