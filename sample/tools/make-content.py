#!/usr/bin/env python3
"""Writes the sample's generated content: hero portraits, the spark of the hit effect, the ground
tile, the sounds, and the protocol's descriptor set as a Lua module. Run it after changing any of
them; its output is committed, so packing needs neither Python nor protoc."""
import math, os, random, struct, subprocess, tempfile, wave, zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ASSETS = os.path.join(ROOT, "Assets")

# The sample's palette; the Lua keeps the same values in Game/Palette.lua.
INK = (0x15, 0x1B, 0x2B)
GOLD = (0xE8, 0xB0, 0x4A)
TEAL = (0x4F, 0xB3, 0xA9)
ROSE = (0xD9, 0x54, 0x4D)
SKY = (0x5B, 0x8D, 0xEF)
PLUM = (0x9B, 0x6C, 0xD9)
LEAF = (0x7C, 0xB3, 0x4F)
SAND = (0xC9, 0xA2, 0x6B)


def write_png(path, width, height, pixels):
    """`pixels` holds rows from the top, each a list of (r, g, b, a)."""
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def render(size, shade):
    """Samples `shade(x, y)` (coordinates 0..1 from the top left, giving (r, g, b, a) or None)
    four times a pixel, so that edges are smooth."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in (0.25, 0.75):
                for sx in (0.25, 0.75):
                    c = shade((px + sx) / size, (py + sy) / size)
                    if c:
                        a = c[3] / 255
                        acc[0] += c[0] * a; acc[1] += c[1] * a; acc[2] += c[2] * a; acc[3] += a
            a = acc[3]
            row.append((0, 0, 0, 0) if a == 0 else
                       (round(acc[0] / a), round(acc[1] / a), round(acc[2] / a), round(a / 4 * 255)))
        rows.append(row)
    return rows


def portrait(colour, crest):
    """A bust on a round medal: the medal in `colour`, and a crest that tells the classes apart."""
    dark, light = mix(colour, INK, 0.55), mix(colour, (255, 255, 255), 0.45)
    skin = (0xF1, 0xD3, 0xB3)

    def inside_crest(x, y):
        if crest == "horns":
            return any(abs(x - cx) < 0.05 + (0.36 - y) * 0.25 and 0.16 < y < 0.36 for cx in (0.34, 0.66))
        if crest == "crown":
            return 0.22 < y < 0.32 and 0.36 < x < 0.64 or (
                0.14 < y < 0.24 and any(abs(x - cx) < 0.035 for cx in (0.38, 0.5, 0.62)))
        if crest == "hood":
            return (x - 0.5) ** 2 / 0.05 + (y - 0.36) ** 2 / 0.045 < 1 and y < 0.4
        return (x - 0.5) ** 2 + (y - 0.2) ** 2 < 0.004  # a plume

    def shade(x, y):
        r = math.hypot(x - 0.5, y - 0.5)
        if r > 0.48:
            return None
        if r > 0.44:
            return light + (255,)
        if inside_crest(x, y):
            return GOLD + (255,)
        if (x - 0.5) ** 2 / 0.09 + (y - 0.9) ** 2 / 0.09 < 1:
            return dark + (255,)
        if math.hypot(x - 0.5, y - 0.44) < 0.15:
            return skin + (255,)
        return mix(colour, INK, 0.2 + 0.35 * y) + (255,)

    return render(64, shade)


def write_portraits():
    colours = [GOLD, TEAL, ROSE, SKY, PLUM, LEAF, SAND, mix(TEAL, SKY, 0.5)]
    crests = ["horns", "crown", "hood", "plume"]
    folder = os.path.join(ASSETS, "Art/UI/Icon/Hero")
    for index in range(12):
        write_png(os.path.join(folder, "hero_%02d.png" % index), 64, 64,
                  portrait(colours[index % len(colours)], crests[(index + index // 8) % len(crests)]))


def write_spark():
    def shade(x, y):
        r = math.hypot(x - 0.5, y - 0.5) * 2
        return None if r >= 1 else (255, 255, 255, round(255 * (1 - r) ** 2))
    write_png(os.path.join(ASSETS, "Art/Fx/spark.png"), 32, 32, render(32, shade))


def write_panel():
    """White, with rounded corners: tinted and sliced, it is every panel and button."""
    def shade(x, y):
        px, py = x * 32, y * 32
        dx, dy = max(10 - px, px - 22, 0), max(10 - py, py - 22, 0)
        r = math.hypot(dx, dy)
        return None if r > 10 else (255, 255, 255, 255)
    write_png(os.path.join(ASSETS, "Art/UI/panel.png"), 32, 32, render(32, shade))


def write_ground():
    rng = random.Random(7)
    base, line = (0x2E, 0x4A, 0x3A), (0x36, 0x57, 0x44)
    rows = []
    for y in range(64):
        row = []
        for x in range(64):
            c = line if x % 32 == 0 or y % 32 == 0 else mix(base, line, rng.random() * 0.35)
            row.append(c + (255,))
        rows.append(row)
    write_png(os.path.join(ASSETS, "Art/Battle/ground.png"), 64, 64, rows)


def shield_of(colour):
    """A shield in `colour` with a gold cross, for `render`."""
    def shade(x, y):
        if abs(x - 0.5) > 0.34 or y < 0.12 or y > 0.9:
            return None
        if y > 0.5 and abs(x - 0.5) > 0.34 * math.sqrt(max(0, 1 - ((y - 0.5) / 0.4) ** 2)):
            return None
        return (GOLD if abs(x - 0.5) < 0.06 or abs(y - 0.42) < 0.05 else colour) + (255,)
    return shade


def write_screens():
    """The widget screens' pictures: the coin of rewards, the tab face, and the tabs' icons."""
    folder = os.path.join(ASSETS, "Screens")
    light, dark = mix(GOLD, (255, 255, 255), 0.5), mix(GOLD, INK, 0.45)

    def coin(x, y):
        r = math.hypot(x - 0.5, y - 0.5)
        if r > 0.47:
            return None
        if r > 0.40:
            return dark + (255,)
        # Lit from the top left, with a square hole as old coins have.
        if max(abs(x - 0.5), abs(y - 0.5)) < 0.09:
            return dark + (255,)
        return mix(light, GOLD, min(1, math.hypot(x - 0.35, y - 0.35) * 2.4)) + (255,)
    write_png(os.path.join(folder, "coin.png"), 48, 48, render(48, coin))

    def tab(x, y):
        """Sliced like the panel, but lit from the top, so that greying shows its shading."""
        px, py = x * 32, y * 32
        dx, dy = max(10 - px, px - 22, 0), max(10 - py, py - 22, 0)
        if math.hypot(dx, dy) > 10:
            return None
        return mix(mix(SKY, (255, 255, 255), 0.2), mix(SKY, INK, 0.45), y) + (255,)
    write_png(os.path.join(folder, "tab.png"), 32, 32, render(32, tab))

    def gear(x, y):
        r, a = math.hypot(x - 0.5, y - 0.5), math.atan2(y - 0.5, x - 0.5)
        edge = 0.36 + (0.08 if math.cos(8 * a) > 0.2 else 0)
        return None if r > edge or r < 0.14 else TEAL + (255,)

    shield = shield_of(ROSE)

    def banner(x, y):
        if abs(x - 0.2) < 0.04 and 0.08 < y < 0.94:
            return SAND + (255,)
        if 0.26 < x < 0.86 and 0.12 < y < 0.62 - 0.12 * math.sin((x - 0.26) * 10):
            return (PLUM if abs(y - 0.36) > 0.07 else LEAF) + (255,)
        return None
    for name, shade in (("gear", gear), ("shield", shield), ("banner", banner)):
        write_png(os.path.join(folder, name + ".png"), 48, 48, render(48, shade))


def write_chat():
    """The chat's pictures: the emoji atlas with its table, which hide the host's pair in
    builtin/, and the icons of the battle log, one still cell of 32 each."""
    cell, columns = 32, 4
    skin, dark = (0xF7, 0xCB, 0x4D), mix((0xF7, 0xCB, 0x4D), INK, 0.6)
    steel, wood = (0xC8, 0xD2, 0xE0), mix(SAND, INK, 0.35)

    def face(mouth):
        def shade(x, y):
            r = math.hypot(x - 0.5, y - 0.5)
            if r > 0.46:
                return None
            if any(math.hypot(x - cx, y - 0.4) < 0.06 for cx in (0.36, 0.64)) or mouth(x, y):
                return dark + (255,)
            return (mix(skin, (255, 255, 255), 0.35) if r < 0.3 else skin) + (255,)
        return shade

    def smile(x, y):
        return 0.2 < math.hypot(x - 0.5, y - 0.5) < 0.26 and y > 0.6

    def grin(x, y):
        return math.hypot(x - 0.5, y - 0.58) < 0.2 and y > 0.6

    def heart(x, y):
        u, v = (x - 0.5) * 2.5, (0.42 - y) * 2.5
        return ROSE + (255,) if (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0 else None

    def sword(x, y):
        # Along the diagonal from the lower left: hilt, guard, blade.
        along, across = (x + (1 - y)) / 2, (x - (1 - y)) / 2
        if 0.12 < along < 0.3 and abs(across) < 0.05:
            return wood + (255,)
        if 0.28 < along < 0.34 and abs(across) < 0.16:
            return GOLD + (255,)
        if 0.34 <= along < 0.88 and abs(across) < 0.055 * (1 - max(0, along - 0.78) / 0.1):
            return steel + (255,)
        return None

    shield = shield_of(SKY)

    def fire(x, y):
        u, v = x - 0.5, y - 0.6
        outer = u * u + max(v, 0) ** 2 <= 0.1 or (-0.5 < v <= 0 and abs(u) < 0.32 * (1 + v / 0.5))
        inner = u * u + max(v, 0) ** 2 <= 0.03 or (-0.3 < v <= 0 and abs(u) < 0.17 * (1 + v / 0.3))
        return ((255, 222, 90, 255) if inner else (236, 104, 36, 255)) if outer else None

    def coin(x, y):
        r = math.hypot(x - 0.5, y - 0.5)
        if r > 0.44:
            return None
        return (mix(GOLD, INK, 0.4) if r > 0.34 or max(abs(x - 0.5), abs(y - 0.5)) < 0.08
                else GOLD) + (255,)

    def thumb(x, y):
        if 0.22 < x < 0.78 and 0.42 < y < 0.86:
            return (mix(skin, INK, 0.3) if any(abs(y - r) < 0.025 for r in (0.57, 0.71))
                    else skin) + (255,)
        return skin + (255,) if 0.46 < x < 0.66 and 0.12 < y <= 0.42 else None

    # The Unicode form, the tag that texts write, and the picture; the forms are replaced.
    emoji = [("1f642", "[smile}", face(smile)), ("1f604", "[grin}", face(grin)),
             ("2764", "[heart}", heart), ("2694", "[sword}", sword),
             ("1f6e1", "[shield}", shield), ("1f525", "[fire}", fire),
             ("1fa99", "[gold}", coin), ("1f44d", "[thumb}", thumb)]
    side = cell * columns
    atlas = [[(0, 0, 0, 0)] * side for _ in range(side)]
    rows = ["unicode\ttag\treplace\tx\ty\tsize"]
    for index, (form, tag, shade) in enumerate(emoji):
        column, row = index % columns, index // columns
        for y, line in enumerate(render(cell, shade)):
            atlas[row * cell + y][column * cell:(column + 1) * cell] = line
        # Texture coordinates count from the bottom, the picture's rows from the top.
        rows.append("%s\t%s\t1\t%g\t%g\t%g" % (form, tag, column / columns,
                                                  (columns - 1 - row) / columns, 1 / columns))
    builtin = os.path.join(ROOT, "builtin")
    write_png(os.path.join(builtin, "emoji.png"), side, side, atlas)
    with open(os.path.join(builtin, "emoji.txt"), "w") as table:
        table.write("\n".join(rows) + "\n")

    icons = [render(cell, sword), render(cell, coin)]
    write_png(os.path.join(ASSETS, "Chat/log.png"), cell * len(icons), cell,
              [sum((icon[y] for icon in icons), []) for y in range(cell)])


RATE = 22050


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(max(-1, min(1, s)) * 30000)) for s in samples))


def write_sounds():
    rng = random.Random(3)
    count = int(RATE * 0.045)
    phase, click = 0.0, []
    for i in range(count):
        t = i / count
        phase += 2 * math.pi * (1900 - 700 * t) / RATE
        click.append(0.6 * math.sin(phase) * (1 - t) ** 3)
    write_wav(os.path.join(ASSETS, "ui_click.wav"), click)

    count, low, hit = int(RATE * 0.28), 0.0, []
    for i in range(count):
        t = i / count
        low += (rng.uniform(-1, 1) - low) * 0.25
        thump = math.sin(2 * math.pi * 85 * i / RATE * (1 - 0.4 * t))
        hit.append((0.9 * low + 0.7 * thump) * math.exp(-7 * t))
    write_wav(os.path.join(ASSETS, "Sound/hit.wav"), hit)

    count, phase, cast = int(RATE * 0.3), 0.0, []
    for i in range(count):
        t = i / count
        phase += 2 * math.pi * (320 + 700 * t * t) / RATE
        cast.append(0.35 * math.sin(phase) * math.sin(math.pi * t) * (0.7 + 0.3 * math.sin(40 * t)))
    write_wav(os.path.join(ASSETS, "Sound/cast.wav"), cast)


def write_descriptor():
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "game.pb")
        subprocess.run(["protoc", "-I", os.path.join(ROOT, "proto"), "-o", out, "game.proto"], check=True)
        data = open(out, "rb").read()
    text = "".join("\\%d" % b for b in data)
    # Split only between escapes, so that each line is a valid piece of the literal.
    body, line = [], ""
    for escape in text.split("\\")[1:]:
        if len(line) > 90:
            body.append(line)
            line = ""
        line += "\\" + escape
    body.append(line)
    with open(os.path.join(ROOT, "Lua/Game/Protocol.lua"), "w") as lua:
        lua.write("-- Written by tools/make-content.py from proto/game.proto: the descriptor set that\n")
        lua.write("-- `pb.load` takes. Do not edit.\n")
        lua.write("return table.concat {\n")
        for piece in body:
            lua.write('    "%s",\n' % piece)
        lua.write("}\n")


if __name__ == "__main__":
    write_portraits()
    write_spark()
    write_panel()
    write_ground()
    write_screens()
    write_chat()
    write_sounds()
    write_descriptor()
