#!/usr/bin/env python3
"""Writes the menu screens ("Opening", "Main_Menu", "CharacterScreen", "Level_Select") and the
pause, options and match-end items of the four arenas.

The files under "Source Files/Assets/Json File/" are tracked and the game and the editor read and
write them directly; this script is how their menus were laid out. Run it from the repository
root after changing a layout here:  python3 tools/menus/make_screens.py
It rewrites the screen files and, in each arena, replaces the menu items it finds (objects with a
pause-menu or option component) and leaves every other object as it is.

World units: the camera sees x and y in -10 ... 10; an object of scale (sx, sy) covers
sx * 64 by sy * 36 pixels of the 1280 x 720 frame. Items that start hidden are placed where they
show: the components move them 500 units aside while hidden. The pictures are drawn by artgen
for the scales used here (tools/artgen/CATALOGUE.md, section Menus).
"""
import json
import os

OUT = os.path.join("Source Files", "Assets", "Json File")
TEX = "Source Files/Assets/Textures/Menus/"
ANI = "Source Files/Assets/Animations/Menus/"
ARENAS = ["NewLevel1", "JumpingLevel", "Underwaterlevel", "Winterlevel"]
ANIMALS = ["Rooster", "Monkey", "Sheep", "Tiger"]

# Z orders: the screens' sky 0, titles and pictures 2, buttons 5; over an arena the pause shade
# sits above the countdown (30), pages and panels above the pause buttons, and their own buttons
# above them.
Z_SHADE, Z_PAUSE, Z_PANEL, Z_PANEL_ITEM = 40, 42, 45, 46
# The question covers the buttons that stay up under it (the main menu's four, 3.0 to -7.25; in a
# match the pause menu's options button, 2.0 to 0.0) and leaves the main menu's title free; the
# options panel, taller, covers them too and leaves most of the title.
PANEL_Y = -2.1


def model(texture, animated=True, z=5):
    return {
        "Component Type": "Model",
        "Sprite Path": TEX + texture + ".png",
        "Animate Path": ANI + texture + ".txt" if animated else "0",
        "Z Order": z,
    }


def entry(name, factory, pos, scale, components, kind=5):
    return {
        "Type": kind,
        "Name": name,
        "Factory": factory,
        "Position": [float(pos[0]), float(pos[1]), 0.0],
        "Scale": [float(scale[0]), float(scale[1]), 0.0],
        "Rotation": 0.0,
        "COMPONENTS": components,
    }


def picture(name, texture, pos, scale, z=2, animated=False):
    """A plain picture (no menu component) in the background group."""
    return entry(name, "BGFactory", pos, scale, [model(texture, animated, z)])


def item(component, factory, menu_type, name, texture, pos, scale, z=5, animated=True):
    return entry(name, factory, pos, scale,
                 [model(texture, animated, z), {"Component Type": component, "PType": menu_type}])


def menu_item(menu_type, name, texture, pos, scale, z=5, animated=True, factory="MenuFactory"):
    return item("MenuComponent", factory, menu_type, name, texture, pos, scale, z, animated)


def pause_item(menu_type, name, texture, pos, scale, z=Z_PAUSE, animated=True):
    return item("PauseMenuComponent", "PauseMenuFactory", menu_type, name, texture, pos, scale, z, animated)


# The options panel: a column of rows under its heading, from the top in navigation order.
OPTIONS_Y = -1.8
OPTION_ROWS_TOP, OPTION_ROW_STEP = 2.9, 1.7


def option_items(z_panel, z_items):
    """The options panel and its rows: sound, music, effects, full screen, rounds, controls, back."""
    rows = [(1, "SoundSwitch", "SoundSwitch", 11), (4, "MusicVolume", "MusicVolume", 11),
            (5, "EffectsVolume", "EffectsVolume", 11), (2, "FullScreenSwitch", "FullScreenSwitch", 11),
            (6, "RoundsChoice", "RoundsChoice", 11), (7, "OptionControls", "OptionControls", 11),
            (0, "OptionBack", "OptionBack", 5)]
    objects = [item("OptionComponent", "OptionFactory", 3, "OptionsPanel", "OptionsPanel", (0, OPTIONS_Y), (18, 14.3), z_panel, False)]
    for i, (menu_type, name, texture, width) in enumerate(rows):
        y = round(OPTION_ROWS_TOP - i * OPTION_ROW_STEP, 2)
        objects.append(item("OptionComponent", "OptionFactory", menu_type, name, texture, (0, y), (width, 1.5), z_items))
    return objects


def backdrop():
    # Named "Background" so that it is drawn without the pulse tint.
    return picture("Background", "MenuBackdrop", (0, 0), (20, 20), z=0)


def write(name, objects, patterns=0):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"BUFFPATTERNS": patterns, "OBJECTS": objects}, f, indent=4)
        f.write("\n")
    print("wrote", path)


def opening():
    return [picture("MenuBG", "MenuBG", (0, 0), (20, 20), z=0, animated=True)]


def main_menu():
    objects = [backdrop(), picture("Critters", "MenuCritters", (0, -6.0), (20, 8), z=1),
               picture("Title", "TitleMain", (0, 6.5), (14, 4))]
    # The root list, top to bottom in navigation order.
    for menu_type, texture, y in [(0, "Play", 2.0), (1, "Options", -0.75), (2, "HowToPlay", -3.5), (3, "Quit", -6.25)]:
        objects.append(menu_item(menu_type, texture, texture, (0, y), (6, 2)))
    # Pages and the quit question cover the root list while they are open.
    objects += [
        menu_item(6, "PageTwo", "RulesPage", (0, 1.0), (18, 17), z=20, animated=False),
        menu_item(7, "PageOne", "HowToPlayPage", (0, 1.0), (18, 17), z=20, animated=False),
        menu_item(9, "Back", "Back", (0, -8.6), (4, 1.5), z=21),
        menu_item(8, "QuitQuestion", "ConfirmQuit", (0, PANEL_Y), (12, 10.5), z=20, animated=False),
        menu_item(10, "Yes", "Yes", (-2.5, PANEL_Y - 1.5), (4, 2), z=21),
        menu_item(11, "No", "No", (2.5, PANEL_Y - 1.5), (4, 2), z=21),
    ]
    objects += option_items(20, 21)
    return objects


def character_screen():
    objects = [backdrop(), picture("Title", "TitleCharacters", (0, 8.3), (16, 2.5))]
    for player, x in [("P1", -5.0), ("P2", 5.0)]:
        objects.append(entry(player + "Select", "BGFactory", (x, 0.5), (6.5, 12), [model("Portraits" + player, True, 3)]))
    # The arrows are clickable too: 12/13 browse player 1, 14/15 player 2.
    arrows = [(12, "P1LeftArrow", "ArrowLeftP1", -9.1), (13, "P1RightArrow", "ArrowRightP1", -0.9),
              (14, "P2LeftArrow", "ArrowLeftP2", 0.9), (15, "P2RightArrow", "ArrowRightP2", 9.1)]
    for menu_type, name, texture, x in arrows:
        objects.append(menu_item(menu_type, name, texture, (x, 0.5), (1.25, 3), factory="BGFactory"))
    # Who plays each side (23 player 1, 24 player 2), over the portrait's top outer corner,
    # below its name band; in front of the portrait, behind the buttons.
    for menu_type, player, x in [(23, "P1", -6.33), (24, "P2", 6.33)]:
        objects.append(menu_item(menu_type, player + "Control", "Control" + player, (x, 4.0), (3.4, 1), z=4, factory="BGFactory"))
    objects += [
        menu_item(17, "P1Lock", "LockP1", (-5.0, -6.75), (5, 1.75)),
        menu_item(18, "P2Lock", "LockP2", (5.0, -6.75), (5, 1.75)),
        menu_item(16, "StartButton", "StartButton", (0, -8.75), (6, 2), factory="BGFactory"),
    ]
    return objects


def level_select():
    objects = [backdrop(), picture("Title", "TitleArenas", (0, 8.3), (16, 2.5))]
    cells = [(19, -4.0, 2.75), (20, 4.0, 2.75), (21, -4.0, -5.5), (22, 4.0, -5.5)]
    for (menu_type, x, y), arena in zip(cells, ARENAS):
        objects.append(menu_item(menu_type, "Level" + arena, "Level" + arena, (x, y), (6, 7.5)))
    return objects


def match_menus():
    """Everything a match level adds for pausing, options and the end of the match."""
    objects = [
        pause_item(3, "PauseShade", "PauseShade", (0, 0), (20, 20), z=Z_SHADE, animated=False),
        pause_item(5, "PauseTitle", "TitlePaused", (0, 7.0), (10, 3), animated=False),
        # The root list, top to bottom in navigation order; "how to play" is for the mouse.
        pause_item(0, "Resume", "Resume", (0, 3.5), (6, 2)),
        pause_item(1, "Options", "Options", (0, 1.0), (6, 2)),
        pause_item(2, "Rules", "Rules", (0, -1.5), (6, 2)),
        pause_item(4, "LeaveMatch", "LeaveMatch", (0, -4.0), (6, 2)),
        pause_item(6, "HowToPlay", "HowToPlay", (0, -6.5), (6, 2)),
        pause_item(7, "PageTwo", "RulesPage", (0, 1.0), (18, 17), z=Z_PANEL, animated=False),
        pause_item(16, "PageOne", "HowToPlayPage", (0, 1.0), (18, 17), z=Z_PANEL, animated=False),
        pause_item(8, "Back", "Back", (0, -8.6), (4, 1.5), z=Z_PANEL_ITEM),
        pause_item(9, "LeaveQuestion", "ConfirmLeave", (0, PANEL_Y), (12, 10.5), z=Z_PANEL, animated=False),
        pause_item(10, "Yes", "Yes", (-2.5, PANEL_Y - 1.5), (4, 2), z=Z_PANEL_ITEM),
        pause_item(11, "No", "No", (2.5, PANEL_Y - 1.5), (4, 2), z=Z_PANEL_ITEM),
    ]
    # Winner pictures: player 1's at 19 (Rooster), 17 (Monkey), 21 (Sheep), 23 (Tiger); player 2's
    # one higher.
    first = {"Rooster": 19, "Monkey": 17, "Sheep": 21, "Tiger": 23}
    for animal in ANIMALS:
        for side in (1, 2):
            objects.append(pause_item(first[animal] + side - 1, "Winner%d%s" % (side, animal), "WinnerP%d%s" % (side, animal),
                                      (0, 3.0), (12, 9), z=Z_PANEL - 1, animated=False))
    # The match-end choices, left to right in navigation order.
    objects += [
        pause_item(14, "Rematch", "Rematch", (-5.75, -4.0), (5, 2), z=Z_PANEL - 1),
        pause_item(25, "NextArena", "NextArena", (0, -4.0), (5, 2), z=Z_PANEL - 1),
        pause_item(15, "MainMenu", "MainMenu", (5.75, -4.0), (5, 2), z=Z_PANEL - 1),
    ]
    objects += option_items(Z_PANEL, Z_PANEL_ITEM)
    return objects


def is_menu_object(o):
    return any(c["Component Type"] in ("PauseMenuComponent", "OptionComponent") for c in o["COMPONENTS"])


def add_to_arena(name):
    path = os.path.join(OUT, name + ".json")
    with open(path, encoding="utf-8") as f:
        level = json.load(f)
    kept = [o for o in level["OBJECTS"] if not is_menu_object(o)]
    if not any(o["Name"] == "Countdown" for o in kept):
        raise SystemExit(path + ": no \"Countdown\" object")
    level["OBJECTS"] = kept + match_menus()
    with open(path, "w", encoding="utf-8") as f:
        json.dump(level, f, indent=4)
        f.write("\n")
    print("updated", path)


def main():
    write("Opening", opening())
    write("Main_Menu", main_menu())
    write("CharacterScreen", character_screen())
    write("Level_Select", level_select())
    for arena in ARENAS:
        add_to_arena(arena)


if __name__ == "__main__":
    main()
