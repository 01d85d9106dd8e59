#!/usr/bin/env python3
"""Writes the arena, character and spawn-point files of the game.

The files under "Source Files/Assets/Json File/" are tracked and the game (and the editor) read
and write them directly; this script is how they were first laid out. Run it from the repository
root after changing a layout here:  python3 gameplay/content/make_content.py

World units: the visible area is x and y in -10 ... 10. A character's box is 0.75 wide and 2 high;
standing on a platform whose top is at T puts its centre at T + 0.9. A jump lifts the feet about
3.0 (Monkey, Rooster), a little less (Sheep, Tiger), above where they left, so tiers are 2.0 to
2.5 apart.
"""
import json
import os
import sys

OUT = os.path.join("Source Files", "Assets", "Json File")
TEX = "Source Files/Assets/Textures/"
ANI = "Source Files/Assets/Animations/"

# Power-ups: pattern 1 has the most points (11); the file places them there, so a fresh level
# looks like the first pattern until the generator moves them.
PATTERN_1 = [(0, 7.5), (-4, 5), (-2, 5), (0, 5), (2, 5), (4, 5), (-3, 0), (-2, 2), (0, 3), (2, 2), (3, 0)]
BUFF_KINDS = [8, 9, 10]

# A held jump lifts the lowest jumpers' feet (Sheep and Tiger) over 4 above where they stood;
# with a margin for landing, no block is more than this above the one it is reached from, nor
# further aside.
MAX_RISE = 3.0
MAX_REACH = 3.0
BUFF_ART = {8: "Speed", 9: "ScaleUp", 10: "ScaleDown"}


def model(sprite, animation="0", z=0):
    return {"Component Type": "Model", "Sprite Path": sprite, "Animate Path": animation, "Z Order": z}


def body(mass):
    return {"Component Type": "Body", "Mass": float(mass)}


def entry(kind, name, factory, pos, scale, components, rotation=0.0):
    return {
        "Type": kind,
        "Name": name,
        "Factory": factory,
        "Position": [float(pos[0]), float(pos[1]), 0.0],
        "Scale": [float(scale[0]), float(scale[1]), 0.0],
        "Rotation": float(rotation),
        "COMPONENTS": components,
    }


def write(name, objects, patterns=1):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"BUFFPATTERNS": patterns, "OBJECTS": objects}, f, indent=4)
        f.write("\n")
    print("wrote", path)


# ---- arenas ------------------------------------------------------------------------------------

class Arena:
    """Collects one arena's objects in the factory groups the game walks them in.

    The object map is walked in factory-name order: BGFactory, BuffFactory, LvlObjFactory, ...,
    SpikeFactory, TilesFactory. The power-up generator counts objects along that walk when it
    picks a platform for the health pick-up (targets 1 ... 30), so the platforms sit early in the
    walk, and the pick-up itself comes last (TilesFactory) so that it goes to the spot picked in
    the same move.
    """

    def __init__(self, level):
        self.level_name = level
        self.art = TEX + "Arenas/%s/" % level
        self.bg, self.buffs, self.pads, self.level, self.spikes, self.tiles = [], [], [], [], [], []
        self.bg.append(entry(5, "Background", "BGFactory", (0, 0), (20, 20),
                             [model(self.art + "Background.png", "0", 0)]))

    def scenery(self, name, texture, pos, scale, z=2, animation="0"):
        self.bg.append(entry(6, name, "BGFactory", pos, scale, [model(texture, animation, z)]))

    def power_ups(self):
        for i, (x, y) in enumerate(PATTERN_1):
            kind = BUFF_KINDS[i % 3]
            art = BUFF_ART[kind]
            # "Buff0"/"Buff1" names loop the sprite's pulse.
            self.buffs.append(entry(kind, "Buff%d" % (i % 2), "BuffFactory", (x, y), (0.75, 1.25),
                                    [body(0), model(TEX + "Buffs/%s.png" % art, ANI + art + ".txt", 6)]))

    def _platform_piece(self, x, top, width, texture):
        self.level.append(entry(3, "Platform", "LvlObjFactory", (x, top - 0.5), (width, 1.0),
                                [body(0), model(self.art + texture, "0", 4)]))

    def platform(self, x, top, width):
        """A stand-alone block (the art has widths 1, 2, 3, 4, 6 and 8)."""
        assert width in (1, 2, 3, 4, 6, 8), width
        self._platform_piece(x, top, width, "Platform%d.png" % width)

    def run(self, left, right, top):
        """A long floor from left to right: end caps and butted tiles."""
        self._platform_piece(left + 0.25, top, 0.5, "TileLeft.png")
        x = left + 0.5
        remaining = right - left - 1.0
        assert abs(remaining - round(remaining)) < 1e-6
        remaining = int(round(remaining))
        for size in (8, 4, 2, 1):
            while remaining >= size:
                self._platform_piece(x + size / 2, top, size, "Tile%d.png" % size)
                x += size
                remaining -= size
        self._platform_piece(right - 0.25, top, 0.5, "TileRight.png")

    def pad(self, x, top, texture="SpringPad.png"):
        """A pad standing on a block: jump on it, and hold jump, to be thrown high."""
        # Set a little into the block so that its top is within reach of a standing character.
        self.pads.append(entry(21, "JumpPad", "LvlObjFactory", (x, top + 0.2), (1.5, 1.0),
                               [body(0), model(TEX + "Hazards/" + texture, "0", 5)]))

    def springboard(self, x, top, texture="SpringPad.png"):
        """A pad over open space with its top at top: whoever drops onto it bounces."""
        # On a block the block's landing would cancel a bounce in the same step; over nothing
        # the pad alone catches a falling character and throws it up.
        self.pads.append(entry(21, "JumpPad", "LvlObjFactory", (x, top - 0.5), (1.5, 1.0),
                               [body(0), model(TEX + "Hazards/" + texture, "0", 5)]))

    def trap(self, x, top):
        # It holds whoever stands in it for 1.5 s at a time; holding jump gets a character out.
        self.level.append(entry(25, "Trap", "LvlObjFactory", (x, top + 0.375), (1.5, 0.75),
                                [body(0), model(TEX + "Hazards/Trap.png", "0", 5)]))

    def spike(self, n, x, y, art):
        # Names starting with "S" play the one-shot burst on a hit.
        self.spikes.append(entry(12, "Spike%d" % n, "SpikeFactory", (x, y), (1.0, 1.0),
                                 [body(0), model(TEX + "Hazards/%s.png" % art, ANI + "%s.txt" % art, 7)]))

    def health(self, x, top):
        self.tiles.append(entry(19, "Health", "TilesFactory", (x, top + 1.0), (0.75, 1.0),
                                [body(0), model(TEX + "Props/Health.png", "0", 6)]))

    def objects(self):
        # The countdown digits of the match start, hidden when it ends.
        countdown = entry(5, "Countdown", "BGFactory", (0, 1), (4.0, 6.66667),
                          [model(TEX + "UI/Countdown.png", ANI + "Countdown.txt", 30)])
        # The result marker waits off screen until a match is decided.
        marker = entry(20, "ResultMarker", "LvlObjFactory", (-40, 40), (1.0, 1.0),
                       [model(TEX + "Props/ResultFlag.png", "0", 20)])
        objects = (self.bg + [countdown] + self.buffs + self.pads + self.level + [marker] +
                   self.spikes + self.tiles)
        platforms = [i for i, o in enumerate(objects) if o["Type"] == 3]
        assert sum(1 for i in platforms if 1 <= i <= 30) >= 5, "the pick-up needs platforms to go to"
        self.check_reach([objects[i] for i in platforms])
        return objects

    def check_reach(self, platforms):
        """Every block can be jumped onto from a lower one by every animal, without pads."""
        def span(o):
            x, y = o["Position"][0], o["Position"][1]
            w, h = o["Scale"][0], o["Scale"][1]
            return x - w / 2, x + w / 2, y + h / 2
        blocks = [span(o) for o in platforms]
        lowest = min(top for _, _, top in blocks)
        for left, right, top in blocks:
            if top - lowest < 1e-6 or self.level_name == "Underwaterlevel":
                continue  # the bottom tier; and under water every stroke lifts again
            reachable = any(0 < top - t <= MAX_RISE and max(l - right, left - r) <= MAX_REACH
                            for l, r, t in blocks)
            assert reachable, "%s: the block at (%g .. %g, top %g) is out of reach" % (
                self.level_name, left, right, top)


def new_level_1():
    a = Arena("NewLevel1")
    a.scenery("Cloud", a.art + "Cloud.png", (-10, 6), (70, 8))
    a.power_ups()
    # A meadow: ground with a snare in each half and a spring in the middle, two low steps, two
    # middle ledges and a high centre, with lookouts on both sides.
    a.run(-10, 10, -8)
    a.platform(-6.5, -5.5, 4)
    a.platform(6.5, -5.5, 4)
    a.platform(-2.5, -3.25, 3)
    a.platform(2.5, -3.25, 3)
    a.platform(-7, -1, 4)
    a.platform(7, -1, 4)
    a.platform(0, 1.25, 4)
    a.platform(-4.5, 3.5, 3)
    a.platform(4.5, 3.5, 3)
    a.trap(-3.5, -8)
    a.trap(3.5, -8)
    a.pad(0, -8)
    # Spike logs hang over the ledges: shoot one down, shoot it again where it lies, and it
    # grows into a hazard that throws whoever touches it.
    a.spike(0, -7, 9.5, "SpikeLog")
    a.spike(1, 7, 9.5, "SpikeLog")
    a.spike(2, 0, 9.5, "SpikeLog")
    a.health(-2.5, -3.25)
    return a.objects()


def jumping_level():
    a = Arena("JumpingLevel")
    a.power_ups()
    # Floating islands over an open sky: falling through costs three hits. Mushrooms on the home
    # islands and in the middle fling a jumper to the upper tiers.
    a.platform(-7, -7, 6)
    a.platform(7, -7, 6)
    a.platform(0, -5.5, 3)
    a.platform(-3.5, -3, 2)
    a.platform(3.5, -3, 2)
    a.platform(-8, -0.5, 3)
    a.platform(8, -0.5, 3)
    a.platform(0, 0, 2)
    a.platform(-4, 2.5, 2)
    a.platform(4, 2.5, 2)
    a.platform(0, 5.5, 3)
    a.pad(-8, -7, "Mushroom.png")
    a.pad(8, -7, "Mushroom.png")
    a.pad(0, -5.5, "Mushroom.png")
    # Mushrooms over the gaps beside the home islands: step off the edge onto one and it
    # throws you across; miss it and you fall.
    a.springboard(-2.75, -7.8, "Mushroom.png")
    a.springboard(2.75, -7.8, "Mushroom.png")
    a.trap(0, 0)
    a.spike(0, -4, 9.5, "SpikeLog")
    a.spike(1, 4, 9.5, "SpikeLog")
    a.health(0, 5.5)
    return a.objects()


def underwater_level():
    a = Arena("Underwaterlevel")
    for x, y in ((-8.5, 2), (-1, -4), (8, 5)):
        # Names starting with "J" loop the rising bubbles.
        a.scenery("JBubbles", a.art + "Bubbles.png", (x, y), (1.5, 6), 2, ANI + "Bubbles.txt")
    a.power_ups()
    # A sea floor and shelves; swimming strokes reach anything, but each stroke counts.
    a.run(-10, 10, -8)
    a.platform(-6, -4.5, 4)
    a.platform(6, -4.5, 4)
    a.platform(0, -2, 3)
    a.platform(-7, 1, 3)
    a.platform(7, 1, 3)
    a.platform(-2.5, 3.5, 3)
    a.platform(2.5, 3.5, 3)
    a.trap(-5, -8)
    a.trap(5, -8)
    # Sea urchins lie in the sand; a shot frees one and it rises through the water.
    for n, x in enumerate((-8, -3, 1.5, 6)):
        a.spike(n, x, -9.25, "SeaUrchin")
    a.health(0, -2)
    return a.objects()


def winter_level():
    a = Arena("Winterlevel")
    a.scenery("Snow1", a.art + "Snow1.png", (0, 10), (20, 80), 3)
    a.scenery("Snow2", a.art + "Snow2.png", (0, 20), (20, 84), 3)
    a.power_ups()
    # Ice floes with open water between them: the ice is slippery and a slide into the water
    # costs a hit. Icicles hang over the floes and drop when shot.
    a.platform(-6.5, -7.5, 6)
    a.platform(6.5, -7.5, 6)
    a.platform(0, -5, 3)
    a.platform(-7, -4.5, 3)
    a.platform(7, -4.5, 3)
    a.platform(-2.5, -2, 3)
    a.platform(2.5, -2, 3)
    a.platform(-6, 0.5, 3)
    a.platform(6, 0.5, 3)
    a.platform(0, 3, 3)
    a.trap(0, -5)
    a.pad(-8.5, -7.5)
    a.pad(8.5, -7.5)
    for n, x in enumerate((-6.5, -2.5, 2.5, 6.5)):
        a.spike(n, x, 9.5, "Icicle")
    a.health(-6, 0.5)
    return a.objects()


ARENAS = [
    ("NewLevel1", new_level_1, ((-6.5, -3.6), (6.5, -3.6))),
    ("JumpingLevel", jumping_level, ((-6, -5.1), (6, -5.1))),
    ("Underwaterlevel", underwater_level, ((-6, -2.6), (6, -2.6))),
    ("Winterlevel", winter_level, ((-6, -5.6), (6, -5.6))),
]

# ---- characters --------------------------------------------------------------------------------

CHARACTERS = [
    # file, type, projectile art
    ("Rooster", 1, "Egg"),
    ("Monkey", 0, "Banana"),
    ("Sheep", 23, "WoolBall"),
    ("Tiger", 22, "PawStone"),
]


def character(name, kind, projectile):
    objects = [entry(kind, name, "PlayerFactory", (0, 0), (1.25, 2.0), [
        body(1.0),
        model(TEX + "Characters/%s.png" % name, ANI + "%s.txt" % name, 10),
        {"Component Type": "PlayerController"},
        {"Component Type": "Projectile"},
    ])]
    # The shooter names its three projectiles after its player when it claims them, so that each
    # player's throws leave that player's trail colour whichever animal they are.
    for i in range(3):
        objects.append(entry(7, "Proj_1_%d" % i, "ProjectilesFactory", (0, -30), (0.5, 0.5), [
            body(1.0),
            model(TEX + "Projectiles/%s.png" % projectile, "0", 11),
            {"Component Type": "ProjectileComponent"},
        ]))
    # Both bars follow their player (the renderer places them above it).
    objects.append(entry(2, "HP", "HPFactory", (0, 1), (1.25, 0.5),
                         [model(TEX + "Bars/HPBar.png", ANI + "HPBar.txt", 12)]))
    objects.append(entry(2, "ProBar", "ProjFactory", (0, 1.1), (1.25, 0.75),
                         [model(TEX + "Bars/ProjectileBar.png", ANI + "ProjectileBar.txt", 12)]))
    return objects


def main():
    if not os.path.isdir(OUT):
        sys.exit("run from the repository root (no %s here)" % OUT)
    for name, build, _ in ARENAS:
        write(name, build())
    for name, kind, projectile in CHARACTERS:
        write(name, character(name, kind, projectile))
    spawn = {"OBJECTS": [
        {"Level": level, "P1SpawnPos": [float(p1[0]), float(p1[1]), 0.0],
         "P2SpawnPos": [float(p2[0]), float(p2[1]), 0.0]}
        for level, (_, _, (p1, p2)) in enumerate(ARENAS)]}
    path = os.path.join(OUT, "SpawnPos.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(spawn, f, indent=4)
        f.write("\n")
    print("wrote", path)


if __name__ == "__main__":
    main()
