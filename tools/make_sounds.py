#!/usr/bin/env python3
"""Synthesises the client's sound effects as small mono WAV files.

Every effect is made here from sine partials and shaped noise, so the files
are ours and can be rebuilt at any time:

    tools/make_sounds.py src/view/assets/assets/sounds
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix(into, sound, at=0.0, gain=1.0):
    start = int(at * RATE)
    need = start + len(sound)
    if len(into) < need:
        into.extend([0.0] * (need - len(into)))
    for i, s in enumerate(sound):
        into[start + i] += s * gain
    return into


def bell(freq, seconds, decay=6.0, partials=((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))):
    """A struck tone: a quick attack, then partials that fade away."""
    n = int(RATE * seconds)
    out = []
    attack = int(RATE * 0.004)
    for i in range(n):
        t = i / RATE
        env = math.exp(-decay * t) * (min(1.0, i / attack) if attack else 1.0)
        v = 0.0
        for mult, amp in partials:
            v += amp * math.sin(2 * math.pi * freq * mult * t) * math.exp(-decay * (mult - 1) * 0.5 * t)
        out.append(v * env)
    return out


def noise(seconds, rng, lowpass=0.5, highpass=0.0, env=None):
    """Noise through one-pole filters; env(t, length) shapes its loudness."""
    n = int(RATE * seconds)
    out = []
    low = 0.0
    high_state = 0.0
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        low += lowpass * (x - low)
        y = low
        if highpass > 0.0:
            high_state += highpass * (y - high_state)
            y = y - high_state
        e = env(i / RATE, seconds) if env else 1.0
        out.append(y * e)
    return out


def click(freq, seconds, rng, body=0.6):
    """A hard little contact: a damped tone with a breath of noise."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        e = math.exp(-t * 60.0)
        out.append(e * (body * math.sin(2 * math.pi * freq * t) + (1 - body) * rng.uniform(-1, 1) * math.exp(-t * 200)))
    return out


def thump(freq, seconds, rng):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + 0.6 * math.exp(-t * 40))  # the pitch drops as wood does when knocked
        out.append(math.exp(-t * 28) * math.sin(2 * math.pi * f * t) + 0.25 * rng.uniform(-1, 1) * math.exp(-t * 250))
    return out


def normalise(samples, peak=0.8):
    top = max(1e-9, max(abs(s) for s in samples))
    fade = int(RATE * 0.006)
    out = [s * peak / top for s in samples]
    for i in range(min(fade, len(out))):
        out[-1 - i] *= i / fade
    return out


def your_turn():
    s = silence(0.5)
    mix(s, bell(659.25, 0.45, 7.0), 0.0, 0.7)
    mix(s, bell(880.0, 0.4, 7.0), 0.11, 0.8)
    return s


def wake_up():
    s = silence(0.7)
    for k, f in enumerate((587.33, 739.99, 880.0)):
        mix(s, bell(f, 0.35, 9.0), k * 0.12, 0.8)
    mix(s, bell(1174.66, 0.3, 10.0), 0.36, 0.5)
    return s


def shuffle_deck(rng):
    s = silence(0.6)
    t = 0.02
    gap = 0.03
    while t < 0.5:
        mix(s, noise(0.018, rng, 0.7, 0.2, lambda u, L: math.exp(-u * 180)), t, rng.uniform(0.5, 1.0))
        t += gap
        gap = max(0.008, gap * 0.9)
    mix(s, thump(140, 0.12, rng), 0.5, 0.6)
    return s


def card_slide(rng, seconds=0.16):
    return noise(seconds, rng, 0.35, 0.05, lambda u, L: math.sin(math.pi * min(1.0, u / L)) ** 2)


def flop_dealing(rng):
    s = silence(0.2)
    mix(s, card_slide(rng, 0.14), 0.0, 1.0)
    mix(s, click(2400, 0.03, rng, 0.3), 0.13, 0.35)
    return s


def checking(rng):
    s = silence(0.32)
    mix(s, thump(170, 0.14, rng), 0.0, 1.0)
    mix(s, thump(170, 0.14, rng), 0.15, 0.9)
    return s


def chips(rng, count=6, spread=0.22):
    s = silence(spread + 0.08)
    for _ in range(count):
        mix(s, click(rng.uniform(3000, 5200), 0.05, rng, 0.7), rng.uniform(0, spread), rng.uniform(0.4, 1.0))
    return s


def folding(rng):
    s = silence(0.28)
    mix(s, noise(0.24, rng, 0.2, 0.02, lambda u, L: math.sin(math.pi * u / L) * math.exp(-u * 6)), 0.0, 1.0)
    mix(s, thump(220, 0.06, rng), 0.2, 0.25)
    return s


def swipe(rng):
    n = int(RATE * 0.26)
    out = []
    low = 0.0
    for i in range(n):
        u = i / n
        a = 0.05 + 0.6 * u  # the filter opens as the swipe passes
        low += a * (rng.uniform(-1, 1) - low)
        out.append(low * math.sin(math.pi * u) ** 1.5)
    return out


def tick(freq=1800, seconds=0.05):
    return bell(freq, seconds, 70.0, ((1, 1.0), (2.7, 0.3)))


def win_pot(rng):
    s = chips(rng, 12, 0.45)
    for k, f in enumerate((523.25, 659.25, 783.99, 1046.5)):
        mix(s, bell(f, 0.4, 6.0), 0.1 + k * 0.09, 0.55)
    return s


def chimes():
    s = silence(1.1)
    for k, f in enumerate((1046.5, 1174.66, 1318.51, 1567.98, 1760.0)):
        mix(s, bell(f, 0.6, 4.5, ((1, 1.0), (2.76, 0.2), (5.4, 0.05))), k * 0.1, 0.6)
    return s


def sms_alert():
    s = silence(0.42)
    for at in (0.0, 0.2):
        mix(s, bell(1318.51, 0.16, 14.0, ((1, 1.0), (2, 0.2))), at, 1.0)
    return s


def slot_win():
    s = silence(0.8)
    for k, f in enumerate((523.25, 659.25, 783.99, 1046.5, 1318.51)):
        mix(s, bell(f, 0.35, 7.0), k * 0.08, 0.7)
    return s


def write(folder, name, samples):
    path = os.path.join(folder, name + ".wav")
    data = normalise(samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in data))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(7)
    effects = {
        "your_turn2": your_turn(),
        "wake_up": wake_up(),
        "shuffle_deck": shuffle_deck(rng),
        "flop_dealing": flop_dealing(rng),
        "checking": checking(rng),
        "chips_betting": chips(rng),
        "folding": folding(rng),
        "swipe": swipe(rng),
        "click_sound": tick(),
        "win-pot-short": win_pot(rng),
        "chimes": chimes(),
        "sms_alert": sms_alert(),
        "multimedia_button_click_001": tick(1200, 0.07),
        "multimedia_button_click_004": tick(2100, 0.08),
        "slotLottoWin": slot_win(),
    }
    for name, samples in effects.items():
        write(folder, name, samples)


if __name__ == "__main__":
    main()
