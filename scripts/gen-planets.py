#!/usr/bin/env python3
"""Writes assets/planets.json from the planet chain's rules (docs/data-assets.md, "Planets").

The chain is 400 records: 35 planets with names and looks of their own, then 365 grey fillers
that only keep the indices the game derives in range. Run it again after changing a rule; the
file it writes is what the game reads and --check-data checks.
"""
import json
import math
import pathlib

CHAIN = 400           # RocketsData::kPlanetChainLength, InputManager::maxMergeLevel
FILLERS = 365         # InputManager::dummyPlanetCount
REAL = CHAIN - FILLERS
MAX_MERGE = 400
PLANETS_PER_MODEL = 5  # assets/rockets.json


def slot_count(p):
    model = p // PLANETS_PER_MODEL
    return min(2 + 2 * (model // 3), 14)


def height(p):
    return 400 + 100 * p


NAMES = [
    "Home", "Verdis", "Aurelia", "Kryo", "Pyrrha", "Nimbus", "Zephyra", "Obsidia", "Coralis",
    "Thalassa", "Ferrum", "Lumen", "Vesper", "Halcyon", "Umbra", "Solara", "Glacia", "Mirage",
    "Tempest", "Ember", "Sylvan", "Quartz", "Nebulon", "Orchis", "Cinder", "Borealis", "Azura",
    "Magnetar", "Rubicon", "Elysia", "Titanis", "Vortexa", "Serenity", "Zenith", "Apex",
]
assert len(NAMES) == REAL

# Body colour, second colour, pattern; radius and ring follow the index.
LOOKS = [
    ("#3E8EDE", "#4CB050", "continents"), ("#6FCF5A", "#2E7D32", "bands"), ("#F2C14E", "#E08E2B", "bands"),
    ("#BFE6FF", "#FFFFFF", "caps"), ("#E5533D", "#8E2A1C", "spots"), ("#D9D4F2", "#A99BE0", "bands"),
    ("#7FE0C8", "#2A9D8F", "spots"), ("#3A3550", "#7A5CFF", "caps"), ("#FF8FA3", "#FFD6DD", "spots"),
]
SKIES = 6  # assets/skies.json: 0 the daytime sky, 5 the fillers' dusk


def sky_of(p):
    if p == 0:
        return 0
    if p >= REAL:
        return SKIES - 1
    # 1..4 in turn: neighbours always differ, and none of the real ones past home is the fillers' sky.
    return 1 + (p - 1) % (SKIES - 2)


def idle_parameters(p):
    # Later planets wait and fly longer and pay more: the tutorial's planet 0 pays 100 a mission.
    revenue = round(100 * 1.8 ** p)
    return {
        "liftOffSecond": 30 + 15 * p,
        "arriveSecond": 60 + 30 * p,
        "initialRevenue": revenue,
        "initialUpgradeCost": 5 * revenue,
        "cashBox": {"cashBoxSlotList": [
            # The level-1 cap at the remote default multiplier of 10.
            {"currencyType": "Dollar", "cappacity": revenue * 10},
            {"currencyType": "Diamond", "cappacity": 0},
        ]},
    }


def record(p):
    filler = p >= REAL
    cmax = min(p + 2, MAX_MERGE)
    s = slot_count(p)
    name = ("PLANET " + str(p + 1)) if filler else NAMES[p]
    body, second, pattern = LOOKS[p % len(LOOKS)]
    look = {
        "bodyColor": "#8C8C8C" if filler else body,
        "secondColor": "#6E6E6E" if filler else second,
        "pattern": "plain" if filler else pattern,
        "radius": 8.0 if filler else float(8 + (p * 5) % 7),
        "ring": (not filler) and p % 3 == 2,
        "ringColor": "#E8D9A8",
    }
    rec = {
        "planetIndex": p,
        "name": name,
        "planetName": name,
        "planetIcon": "planet/" + str(p),
        "isDummy": filler,
        "componentMaxLevel": cmax,
        "height": float(height(p)),
        "baseSpeed": round(height(p + 1) / 60.0, 4),
        "totalToleranceLevelAmount": math.ceil(7 * (s + 1) * cmax / 10),
        "collectablePhaseCount": min(3 + p // 4, 10),
        "lootBoxGiftCount": 0,
        "lootBoxMaxPiece": 0,
        "rocketIndex": (p // PLANETS_PER_MODEL) * PLANETS_PER_MODEL,
        "isPvpModeEnabled": (not filler) and p > 0 and p % 4 == 0,
        "skybox": sky_of(p),
        "look": look,
    }
    if not filler:
        rec["idleParameters"] = idle_parameters(p)
    return rec


def main():
    doc = {
        "skyboxDefaultTintColor": [1.0, 1.0, 1.0, 1.0],
        "skyboxNextTintColor": [0.15, 0.15, 0.15, 1.0],
        "dummyLook": {"bodyColor": "#8C8C8C", "secondColor": "#6E6E6E"},
        "data": [record(p) for p in range(CHAIN)],
    }
    out = pathlib.Path(__file__).resolve().parent.parent / "assets" / "planets.json"
    lines = ["{"]
    lines.append('  "skyboxDefaultTintColor": %s,' % json.dumps(doc["skyboxDefaultTintColor"]))
    lines.append('  "skyboxNextTintColor": %s,' % json.dumps(doc["skyboxNextTintColor"]))
    lines.append('  "dummyLook": %s,' % json.dumps(doc["dummyLook"]))
    lines.append('  "data": [')
    rows = ["    " + json.dumps(r, separators=(", ", ": ")) for r in doc["data"]]
    lines.append(",\n".join(rows))
    lines.append("  ]")
    lines.append("}")
    out.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
