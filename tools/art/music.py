"""The tunes of the music player, written as sound recipes (one layer a note),
so that a tune reads as a list of notes here:
    python3 tools/art/music.py content/sounds
"""
import json, sys

A4 = 440.0
NAMES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

def freq(note):
    """'A4', 'C#5', 'Bb3' -> Hz."""
    name, rest = note[0], note[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    semis = NAMES[name] + shift + 12 * (int(rest) - 4)
    return round(A4 * 2 ** (semis / 12), 2)

def tune(about, seed, beat, notes, voice, extra=(), duration=None, reverb=(0.35, 0.7)):
    """notes: (beat, note, beats, gain); voice(f, beats) gives the layer's source, envelope and filters."""
    layers = list(extra)
    end = 0
    for at, note, beats, gain, *again in notes:
        start = round(at * beat, 3)
        layer = {"start": start, "gain": gain}
        layer.update(voice(freq(note), beats * beat))
        if again:
            layer["repeat"] = {"count": again[0], "interval": round(again[1] * beat, 3)}
        layers.append(layer)
        end = max(end, start + beats * beat)
    return {
        "about": about,
        "duration": round(duration or end, 3),
        "seed": seed,
        "peak": 0.7,
        "loop": True,
        "loopCrossfade": 0.4,
        "reverb": {"mix": reverb[0], "size": reverb[1]},
        "layers": layers,
    }

def music_box(f, seconds):
    # a plucked steel comb: bright at once, the overtones dying first
    return {"source": {"type": "sine", "frequency": f, "partials": [[1, 1, 2.2], [2, 0.35, 0.9], [3, 0.12, 0.5], [5.4, 0.08, 0.25]]},
            "envelope": {"attack": 0.003, "decay": 1.6, "sustain": 0, "release": 0},
            "length": round(min(2.4, seconds + 1.6), 3)}

def record(f, seconds):
    # a worn record's reedy tune, wavering as the turntable does
    return {"source": {"type": "triangle", "frequency": f, "vibratoRate": 4.5, "vibratoDepth": 0.12, "wander": 0.08},
            "envelope": {"attack": 0.06, "decay": 0.4, "sustain": 0.6, "release": 0.25},
            "filters": [{"type": "lowpass", "cutoff": 1800}, {"type": "highpass", "cutoff": 180}],
            "length": round(seconds + 0.3, 3)}

# A lullaby in A minor, three beats a bar, that loses its way at the end.
# (beat, note, beats, gain[, times, every]): a note struck `times` times, `every` beats apart.
LULLABY = [
    (0, "E5", 1, 0.8), (1, "A5", 1, 0.7), (2, "C6", 1, 0.7), (3, "B5", 3, 0.75),
    (6, "G#5", 2, 0.7), (8, "E5", 1, 0.6), (9, "A5", 3, 0.8),
    (12, "F5", 2, 0.65), (14, "E5", 1, 0.6), (15, "D5", 3, 0.7),
    (18, "B4", 2, 0.65), (20, "D#5", 1, 0.55), (21, "E5", 3, 0.75),
    # the bass, one a bar
    (0, "A3", 3, 0.45, 2, 9), (3, "E3", 3, 0.4, 2, 3), (12, "D3", 3, 0.4, 2, 3),
]

# A slow waltz from an old record, oom-pah-pah under a falling tune.
WALTZ = [
    (0, "D5", 2, 0.7), (2, "F5", 1, 0.6), (3, "A5", 3, 0.7), (6, "G5", 2, 0.6), (8, "F5", 1, 0.55),
    (9, "E5", 3, 0.65), (12, "C#5", 3, 0.6), (15, "E5", 3, 0.6), (18, "G5", 2, 0.6), (21, "D5", 3, 0.7),
    (0, "D3", 1, 0.4, 4, 3), (1, "A3", 2, 0.22, 4, 3), (12, "A2", 1, 0.4, 4, 3), (13, "E3", 2, 0.22, 4, 3),
]

CRACKLE = [
    {"source": {"type": "dust", "rate": 18, "width": 0.0006}, "gain": 0.25, "filters": [{"type": "highpass", "cutoff": 900}]},
    {"source": {"type": "noise", "color": "pink"}, "gain": 0.05, "filters": [{"type": "bandpass", "cutoff": 1200, "q": 0.6}]},
]

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "content/sounds"
    clips = {
        "music_box": tune("A music box playing a lullaby in a minor key; loops.", 301, 0.5, LULLABY, music_box,
                          duration=12.0, reverb=(0.4, 0.75)),
        "old_record": tune("A slow waltz from a worn record, with its crackle; loops.", 302, 0.55, WALTZ, record,
                           extra=CRACKLE, duration=13.2, reverb=(0.3, 0.6)),
    }
    for name, recipe in clips.items():
        with open(f"{out}/{name}.json", "w") as f:
            json.dump(recipe, f, indent=1)
            f.write("\n")
        print(f"sounds/{name}: {recipe['duration']} s, {len(recipe['layers'])} layers")
