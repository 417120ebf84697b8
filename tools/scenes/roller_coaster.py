#!/usr/bin/env python3
"""Writes the roller coaster's scene and its three run clips. Run from the repository's root:

    python3 tools/scenes/roller_coaster.py

Each speed level has its own train under "Rides" and its own meter picture under "speed meter";
a run leaves the station, climbs the hill, goes round the loop, runs off to the right and comes
back into the station from the left. The queue's spots stand under the first child of "line",
which walks the queue up to the platform when the ride starts: "line" is turned so that the
ride's move of that child, down and to the right in its own frame, is straight to the left on
screen, and the child is turned back so that the riders stand upright.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ride_scene import (ROOT, camera, character_button, comp, finish, obj, rides_menu,  # noqa: E402
                        sprite, standing, write)

SCENE = os.path.join(ROOT, "content", "scenes", "Roller Coaster.json")
CLIPS = os.path.join(ROOT, "content", "clips")
TRACK_AT = (0, -3.4)  # the track picture's bottom centre
RAIL = 0.12  # from the rail's centre line to the wheels
# The rail's centre line in the track picture's pixels (y down), as drawn.
RAIL_PATH = [("L", (0, 760), (260, 760)),
             ("C", (260, 760), (380, 760), (420, 300), (560, 300)),
             ("C", (560, 300), (700, 300), (700, 700), (860, 700)),
             ("L", (860, 700), (1080, 700)),
             ("C", (1080, 700), (1420, 700), (1460, 200), (1220, 200)),
             ("C", (1220, 200), (980, 200), (1000, 680), (1300, 720)),
             ("L", (1300, 720), (1920, 720))]
STATION_X = -7.6
LEVELS = [("Slow", "coaster_train_slow", 16.0), ("Medium", "coaster_train_medium", 12.0),
          ("Fast", "coaster_train_fast", 9.0)]
# The ride's move of the queue, in the line's own frame, and the turn that makes it leftward.
QUEUE_MOVE = (2.35, -4.01)
LINE_TURN = round(180 - math.degrees(math.atan2(QUEUE_MOVE[1], QUEUE_MOVE[0])), 3)
QUEUE_X = [-2.9, -1.8, -0.7]


def in_line(x, y):
    """A world offset from the line's place, in the turned line's own frame."""
    a = math.radians(-LINE_TURN)
    return (round(x * math.cos(a) - y * math.sin(a), 4), round(x * math.sin(a) + y * math.cos(a), 4))


def world(p):
    return ((p[0] - 960) / 100 + TRACK_AT[0], (900 - p[1]) / 100 + TRACK_AT[1])


def rail_points(step=0.02):
    pts = []
    for seg in RAIL_PATH:
        if seg[0] == "L":
            a, b = world(seg[1]), world(seg[2])
            n = max(1, int(math.dist(a, b) / step))
            pts += [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(n)]
        else:
            p = [world(q) for q in seg[1:]]
            n = 400
            for k in range(n):
                t = k / n
                u = 1 - t
                pts.append(tuple(u ** 3 * p[0][i] + 3 * u * u * t * p[1][i] + 3 * u * t * t * p[2][i]
                                 + t ** 3 * p[3][i] for i in range(2)))
    pts.append(world(RAIL_PATH[-1][2]))
    return pts


def run_keys(length):
    """Position and rotation keys of one run: wheels on the rail, faster downhill."""
    pts = rail_points()
    start = next(k for k, p in enumerate(pts) if p[0] >= STATION_X)
    pts = pts[start:] + [(12.5, pts[-1][1])]
    top = max(p[1] for p in pts)
    # Speed from the height fallen below the top, plus a little to climb the hill with.
    cost = [0.0]
    for a, b in zip(pts, pts[1:]):
        v = math.sqrt(0.6 + 2 * 9.8 * (top - (a[1] + b[1]) / 2))
        cost.append(cost[-1] + math.dist(a, b) / v)
    out_time = 0.8 * length
    keys_p, keys_r = [], []
    angle_prev = 0.0
    stride = 25
    for k in sorted(set(range(0, len(pts), stride)) | {len(pts) - 1}):
        a, b = pts[max(0, k - 1)], pts[min(len(pts) - 1, k + 1)]
        ang = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        while ang - angle_prev > 180:
            ang -= 360
        while ang - angle_prev < -180:
            ang += 360
        angle_prev = ang
        nx, ny = -math.sin(math.radians(ang)), math.cos(math.radians(ang))
        t = round(out_time * cost[k] / cost[-1], 3)
        keys_p.append({"time": t, "value": [round(pts[k][0] + RAIL * nx, 3), round(pts[k][1] + RAIL * ny, 3)]})
        keys_r.append({"time": t, "value": round(ang, 2)})
    rail_y = round(pts[0][1] + RAIL, 3)
    last = keys_p[-1]["time"]
    # Off to the right, then in again from the left and along the flat into the station.
    keys_p += [{"time": round(last + 0.3, 3), "value": [12.5, keys_p[-1]["value"][1]], "interpolation": "step"},
               {"time": round(last + 0.31, 3), "value": [-12.5, rail_y]},
               {"time": length, "value": [STATION_X, rail_y]}]
    keys_r += [{"time": round(last + 0.3, 3), "value": round(angle_prev, 2), "interpolation": "step"},
               {"time": round(last + 0.31, 3), "value": 0.0}, {"time": length, "value": 0.0}]
    return keys_p, keys_r


def run_clip(level, length):
    keys_p, keys_r = run_keys(length)
    name = f"CoasterRun{level}"
    clip = {"name": name, "length": length, "loop": True, "tracks": [
        {"path": "", "property": "position", "keys": keys_p},
        {"path": "", "property": "rotation", "keys": keys_r}]}
    text = (f"// The {level.lower()} train's run: out of the station, over the hill, round the loop, "
            "and back in from the left.\n")
    text += json.dumps(clip, separators=(", ", ": ")).replace("}, {", "},\n  {") + "\n"
    with open(os.path.join(CLIPS, f"{name}.json"), "w", encoding="utf-8") as f:
        f.write(text)
    return name


def train(k, level, sprite_name, clip):
    trail = obj("Trail", (-1.0, 0.6), [
        {"type": "ParticleSystem", "loop": True, "rate": 18, "lifetime": 0.7, "startSpeed": 0.4,
         "spread": 60, "radius": 0.4, "startSize": 0.45, "endSize": 0.05,
         "startColor": [1, 0.95, 0.6, 0.9], "endColor": [1, 1, 1, 0], "maxParticles": 40,
         "sprite": "ferris_sparkle", "sortingOrder": 19}], active=False)
    return sprite(f"{level} Train", sprite_name, (STATION_X, round(world((0, 760))[1] + RAIL, 3)), 20,
                  [trail], active=(k == 0),
                  components=[{"type": "Animator", "clips": [clip], "enabled": False}])


def spot(k, x):
    return obj(f"Spot {k}", (x, 0), [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.1, 2.4], "offset": [0, 1.1]},
        {"type": "PlacingObjectData", "objectForReference_SP": "@/Station#SpriteRenderer",
         "arrayOfPoints": [f"@/line/Queue/Spot {k}/Point"], "clipToPlay": "Idle",
         "arrayOfObjectPlacedSounds": ["seat_plop"]},
    ], [obj("Point", (0, 0))])


def main():
    clips = [run_clip(level, length) for level, _, length in LEVELS]
    rides = {"ride1": "@/Rides/Slow Train#Animator", "ride2": "@/Rides/Medium Train#Animator",
             "ride3": "@/Rides/Fast Train#Animator"}

    def button(name, sprite_name, x, on=True):
        return sprite(name, sprite_name, (x, -4.2), 3001, scale=0.68, components=[
            {"type": "CircleCollider", "radius": 1.0, **({} if on else {"enabled": False})},
            comp("RollerCoasterController", **rides)])

    meter = obj("speed meter", (0, 0, 10), children=[
        sprite("Meter Slow", "coaster_meter_slow", (6.3, 0.9), 3000, scale=0.8),
        sprite("Meter Medium", "coaster_meter_medium", (6.3, 0.9), 3000, scale=0.8, active=False),
        sprite("Meter Fast", "coaster_meter_fast", (6.3, 0.9), 3000, scale=0.8, active=False),
        button("Start", "ride_start_button", 5.6),
        button("Stop", "ride_stop_button", 7.2, on=False),
        button("left", "coaster_level_slower", -1.4),
        button("right", "coaster_level_faster", 0.2),
    ], note="The meter shows the level; the level buttons and Start and Stop sit with it.")
    objects = [
        camera([0.55, 0.8, 0.95, 1], [
            sprite("Back", "ride_back_button", (7.3, 4.3, 10), 3001, scale=0.6, components=[
                {"type": "CircleCollider", "radius": 1.0}, comp("GoBackRidesMenu")],
                note="The way back to the rides."),
            meter,
        ]),
        *standing(rides_menu()),
        obj("Canvas", components=[{"type": "Canvas", "referenceResolution": [1920, 1080]}],
            children=[character_button()]),
        sprite("Background", "coaster_background", (0, 0), -100),
        obj("Floors", children=[
            obj("Lawn", (0, -2.6, 10), [{"type": "BoxCollider", "size": [19.2, 1.2], "offset": [0, -0.6]}],
                tag="Ground"),
        ], note="Where characters stand on the lawn."),
        sprite("Track", "coaster_track", TRACK_AT, 5),
        sprite("Station", "coaster_station", (-6.6, -3.2), 10),
        obj("Rides", children=[train(k, level, s, clip) for k, ((level, s, _), clip)
                               in enumerate(zip(LEVELS, clips))],
            note="One train a speed level; only the chosen level's is out."),
        obj("line", (0, -3.3), rotation=LINE_TURN, children=[
            obj("Queue", (0, 0), rotation=-LINE_TURN, children=[spot(k, x) for k, x in enumerate(QUEUE_X)]),
            sprite("Rail", "coaster_queue_rail", in_line(-2.3, 0), 30, rotation=-LINE_TURN),
        ], note="The queue: its riders walk up to the platform when the ride starts."),
    ]
    write(SCENE, "The roller coaster: three trains for three speeds, over the hill and round the loop.",
          objects)
    finish(SCENE)


if __name__ == "__main__":
    main()
