#!/usr/bin/env python3
"""Writes the sample's generated content: hero portraits, the spark of the hit effect, the ground
tile, the world map's pictures, the sounds, and the protocol's descriptor set as a Lua module. Run it after changing any of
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


def medal(rim, face, outer=0.48, inner=0.44):
    """A round medal: a band in `rim` between the radii `inner` and `outer`, and within it what
    `face(x, y)` paints."""
    def shade(x, y):
        r = math.hypot(x - 0.5, y - 0.5)
        if r > outer:
            return None
        if r > inner:
            return rim + (255,)
        return face(x, y)
    return shade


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

    def face(x, y):
        if inside_crest(x, y):
            return GOLD + (255,)
        if (x - 0.5) ** 2 / 0.09 + (y - 0.9) ** 2 / 0.09 < 1:
            return dark + (255,)
        if math.hypot(x - 0.5, y - 0.44) < 0.15:
            return skin + (255,)
        return mix(colour, INK, 0.2 + 0.35 * y) + (255,)

    return render(64, medal(light, face))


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


def write_training_field():
    """The training field's extras: a soldier drawn in five facings with two steps each, the
    "Burning" buff icon, and the plain fills of the walkers' health bars and the wave's bar."""
    import json
    folder = os.path.join(ASSETS, "Art/Training")
    skin, steel, cloth = (0xF1, 0xD3, 0xB3), (0xB8, 0xC2, 0xD1), TEAL
    dark = mix(cloth, INK, 0.5)

    def soldier(facing, step):
        # facing 0 looks away from the viewer, 4 towards; 1 to 3 look to the viewer's left.
        side = {0: 0, 1: -0.6, 2: -1, 3: -0.6, 4: 0}[facing]
        front = facing >= 3
        swing = 0.07 if step else -0.07

        def shade(x, y):
            # The feet stand at the bottom; the figure fills about three quarters of the height.
            for leg, dx in ((0, -0.07), (1, 0.07)):
                lx = 0.5 + dx + (swing if leg else -swing) * (0.4 + abs(side))
                if abs(x - lx) < 0.045 and 0.78 < y < 0.95:
                    return INK + (255,)
            if (x - 0.5) ** 2 / 0.025 + (y - 0.62) ** 2 / 0.04 < 1:
                return (cloth if front or facing == 0 else mix(cloth, dark, 0.4)) + (255,)
            spear = 0.5 - 0.2 * (side if side else 1)
            if abs(x - spear) < 0.018 and 0.12 < y < 0.9:
                return (0x8A, 0x5A, 0x32, 255)
            if abs(x - spear) < 0.045 and 0.06 < y < 0.14 and abs(x - spear) < (y - 0.06) * 0.6:
                return steel + (255,)
            head = math.hypot(x - 0.5 - 0.06 * side, y - 0.36)
            if head < 0.13:
                if y < 0.33 or not (front or side):
                    return steel + (255,)
                if facing in (2, 3) and x < 0.5 + 0.06 * side - 0.06 and abs(y - 0.38) < 0.02:
                    return INK + (255,)
                return skin + (255,)
            if facing != 0 and side >= -0.7:
                shield = math.hypot((x - 0.5 + 0.16 * (1 if not side else -side)) / 0.7, y - 0.62)
                if shield < 0.11 and front or (shield < 0.11 and facing == 1):
                    return (GOLD if shield > 0.08 else ROSE) + (255,)
            return None
        return render(64, shade)

    for facing in range(5):
        for step in range(2):
            path = os.path.join(folder, "Soldier/soldier_%d%d.png" % (facing, step))
            write_png(path, 64, 64, soldier(facing, step))
            with open(path + ".json", "w") as sidecar:
                json.dump({"pivot": [0.5, 0.04], "pixelsPerUnit": 56}, sidecar)

    def flame(x, y):
        fx, fy = (x - 0.5) / 0.26, (y - 0.66) / 0.26
        # A round foot that narrows to a tip above it, with a paler core.
        if fx * fx + fy * fy < 1 if fy >= 0 else abs(fx) < 1 + fy * 0.9:
            gx, gy = fx * 1.7, fy * 1.7 + 0.45
            inner = gx * gx + gy * gy < 1 if gy >= 0 else abs(gx) < 1 + gy * 0.9
            return ((0xFF, 0xE0, 0x8A) if inner else (0xF2, 0x7A, 0x2E)) + (255,)
        return mix(ROSE, INK, 0.55) + (255,)
    write_png(os.path.join(folder, "burning.png"), 48, 48,
              render(48, medal(GOLD, flame, 0.47, 0.41)))

    for name, colour in (("white", (255, 255, 255)), ("red", ROSE), ("green", LEAF), ("blue", SKY)):
        rows = [[mix(colour, (255, 255, 255), 0.25 if y < 3 else 0) + (255,) for _ in range(8)]
                for y in range(8)]
        write_png(os.path.join(folder, "fill_%s.png" % name), 8, 8, rows)
    write_png(os.path.join(folder, "bar.png"), 64, 8,
              [[(255, 255, 255, 255)] * 64 for _ in range(8)])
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
# ---- The world map: its meadow, the sprites that stand on it and the markers over them.

BARK = (0x6B, 0x4A, 0x2F)
STONE = (0x9A, 0xA3, 0xB5)
ROOF = (0xA8, 0x4B, 0x3C)


def write_map_pictures():
    folder = os.path.join(ASSETS, "Art/Scene/Sprites")

    def sprite(name, size, shade, pivot_y, per_unit=32):
        write_png(os.path.join(folder, name + ".png"), size, size, render(size, shade))
        with open(os.path.join(folder, name + ".png.json"), "w") as sidecar:
            sidecar.write('{"pivot": [0.5, %s], "pixelsPerUnit": %d}\n' % (pivot_y, per_unit))

    def oak(x, y):
        if abs(x - 0.5) < 0.07 and 0.55 < y < 0.96:
            return mix(BARK, INK, 0.3 * (x > 0.5)) + (255,)
        for cx, cy, r in ((0.5, 0.36, 0.3), (0.3, 0.52, 0.2), (0.7, 0.52, 0.2)):
            d = math.hypot(x - cx, y - cy)
            if d < r:
                # Lit from the upper left.
                light = max(0, 1 - math.hypot(x - cx + 0.1, y - cy + 0.1) / r)
                return mix(mix(LEAF, INK, 0.35), mix(LEAF, (255, 255, 200), 0.3), light) + (255,)
        return None

    def pine(x, y):
        if abs(x - 0.5) < 0.05 and 0.8 < y < 0.97:
            return BARK + (255,)
        for top, bottom in ((0.04, 0.4), (0.22, 0.62), (0.4, 0.84)):
            if top < y < bottom and abs(x - 0.5) < (y - top) / (bottom - top) * 0.36:
                shade = 0.55 if x > 0.5 else 0.3
                return mix(mix(TEAL, LEAF, 0.4), INK, shade) + (255,)
        return None

    def wall(x, y, colour, seams=True):
        base = mix(colour, INK, 0.25 if x > 0.5 else 0.05)
        if seams and (int(y * 24) % 3 == 0 or int(x * 16 + (int(y * 8) % 2) * 0.5) % 4 == 0):
            base = mix(base, INK, 0.2)
        return base + (255,)

    def castle(x, y):
        if 0.86 < y < 0.99 and abs(x - 0.5) < 0.08:
            return mix(BARK, INK, 0.4) + (255,)  # the gate
        for cx in (0.2, 0.8):  # two towers with gold roofs
            if abs(x - cx) < 0.13 and 0.3 < y < 0.99:
                return wall(x, y, STONE)
            if 0.08 < y <= 0.3 and abs(x - cx) < (y - 0.08) / 0.22 * 0.16:
                return mix(GOLD, INK, 0.3 if x > cx else 0) + (255,)
        if abs(x - 0.5) < 0.3 and 0.48 < y < 0.99:
            if y < 0.54 and int(x * 20) % 2 == 0:
                return None  # battlements
            return wall(x, y, STONE)
        if abs(x - 0.5) < 0.1 and 0.22 < y <= 0.48:
            return wall(x, y, STONE)
        if 0.06 < y <= 0.22 and abs(x - 0.5) < 0.04 and y > 0.1:
            return (0x50, 0x50, 0x50, 255)
        if 0.06 < y < 0.14 and 0.5 < x < 0.66:
            return ROSE + (255,)  # the keep's pennant
        return None

    def house(x, y):
        if 0.5 < y < 0.97 and abs(x - 0.5) < 0.34:
            if 0.7 < y < 0.82 and int(x * 10) % 3 == 1:
                return mix(GOLD, (255, 255, 255), 0.3) + (255,)  # lit windows
            if y > 0.8 and abs(x - 0.5) < 0.07:
                return BARK + (255,)
            return wall(x, y, SAND, seams=False)
        if 0.14 < y <= 0.5 and abs(x - 0.5) < (y - 0.14) / 0.36 * 0.44:
            return mix(ROOF, INK, 0.35 if x > 0.5 else 0.05 * (int(y * 30) % 2)) + (255,)
        return None

    def tower(x, y):
        if 0.3 < y < 0.97 and abs(x - 0.5) < 0.18:
            if 0.45 < y < 0.55 and abs(x - 0.5) < 0.04:
                return INK + (255,)
            return wall(x, y, STONE)
        if 0.02 < y <= 0.3 and abs(x - 0.5) < (y - 0.02) / 0.28 * 0.24:
            return mix(SKY, INK, 0.4 if x > 0.5 else 0.1) + (255,)
        return None

    def troop(x, y):
        # Three soldiers in teal, the middle one ahead.
        for cx, top in ((0.28, 0.3), (0.72, 0.3), (0.5, 0.4)):
            if math.hypot(x - cx, y - top) < 0.09:
                return (0xF1, 0xD3, 0xB3, 255)
            if top + 0.08 < y < top + 0.5 and abs(x - cx) < 0.12 - (y - top) * 0.05:
                return mix(TEAL, INK, 0.3 if x > cx else 0) + (255,)
        if abs(x - 0.86) < 0.025 and 0.05 < y < 0.8:
            return BARK + (255,)  # a spear
        return None

    def banner(x, y):
        if abs(x - 0.5) < 0.04 and 0.05 < y < 0.97:
            return BARK + (255,)
        if 0.1 < y < 0.6 and 0.54 < x < 0.95 - abs(y - 0.35) * 0.5:
            return mix(GOLD, INK, 0.25 * (y > 0.35)) + (255,)
        return None

    def flag(x, y):
        if abs(x - 0.5) < 0.04 and 0.05 < y < 0.97:
            return BARK + (255,)
        if 0.08 < y < 0.5 and 0.54 < x < 0.95 - abs(y - 0.29) * 1.4:
            return TEAL + (255,)
        return None

    sprite("oak", 64, oak, 0.04)
    sprite("pine", 64, pine, 0.03)
    sprite("castle", 128, castle, 0.02)
    sprite("house", 96, house, 0.03)
    sprite("tower", 96, tower, 0.03)
    sprite("troop", 48, troop, 0.04, 20)
    sprite("banner", 32, banner, 0.05)
    sprite("flag", 32, flag, 0.05)


def write_meadow():
    """The map's ground: grass with tufts, one tile of four world units."""
    rng = random.Random(11)
    dark, light = (0x3E, 0x6B, 0x3A), (0x5A, 0x8C, 0x45)
    rows = [[mix(dark, light, 0.35 + 0.3 * rng.random()) + (255,) for _ in range(64)]
            for _ in range(64)]
    for _ in range(40):
        tx, ty = rng.randrange(64), rng.randrange(64)
        for k in range(3):
            rows[(ty - k) % 64][(tx + k - 1) % 64] = mix(light, (255, 255, 220), 0.25) + (255,)
    write_png(os.path.join(ASSETS, "Art/Scene/Ground/meadow.png"), 64, 64, rows)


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
    write_training_field()
    write_screens()
    write_map_pictures()
    write_meadow()
    write_chat()
    write_sounds()
    write_descriptor()
