"""Measures the rendered clips: sound_test.py SOURCE_FOLDER CLIP_FOLDER."""

import array
import math
import subprocess
import sys
import unittest
from pathlib import Path

SOURCES, CLIPS = map(Path, sys.argv[1:3])
RATE = 44100
PHONE_SPEAKER = ("highpass", "-1", "200")


def names(pattern):
    found = sorted(source.stem for source in SOURCES.glob(pattern))
    assert found, f"nothing matches {pattern}"
    return found


def decode(name, *effects):
    """The clip's samples, from -1 to 1; those of a stereo clip alternate."""
    command = ["sox", CLIPS / f"{name}.ogg", "-t", "f32", "-", *effects]
    return array.array("f", subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout)


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-6))


def peak(samples):
    return decibels(max(max(samples), -min(samples)))


def loudness(samples):
    return decibels(math.hypot(*samples) / math.sqrt(len(samples)))


def moments(samples, seconds):
    size = int(seconds * RATE)
    return [loudness(samples[at:at + size]) for at in range(0, len(samples) - size + 1, size // 4)]


class SoundTest(unittest.TestCase):
    def assert_between(self, low, value, high):
        self.assertTrue(low <= value <= high, f"{value:.2f} is not between {low} and {high}")

    def test_every_clip_comes_from_a_source(self):
        clips = sorted(clip.stem for clip in CLIPS.glob("*.ogg"))
        self.assertEqual(clips, sorted(names("effects/*.sound") + names("music/*.abc")))

    def test_effects_are_short_prompt_even_and_clean(self):
        for name in names("effects/*.sound"):
            with self.subTest(name):
                samples = decode(name)
                self.assert_between(0.05, len(samples) / RATE, 2)
                self.assertLess(peak(samples), -1, "close to clipping")
                self.assert_between(-23, max(moments(decode(name, *PHONE_SPEAKER), 0.05)), -13)
                self.assertGreater(peak(samples[:RATE // 10]), peak(samples) - 18, "starts late")
                self.assertLess(peak(samples[-20:]), -45, "ends in a click")

    def test_music_is_long_and_sits_below_the_effects(self):
        for name in names("music/*.abc"):
            with self.subTest(name):
                samples = decode(name, "channels", "1", *PHONE_SPEAKER)
                self.assertGreaterEqual(len(samples) / RATE, 20)
                self.assertLess(peak(decode(name)), -6)
                self.assert_between(-32, loudness(samples), -27)

    def test_music_loops_without_a_gap_or_a_click(self):
        for name in names("music/*.abc"):
            with self.subTest(name):
                samples = decode(name, "channels", "1")
                seam = samples[-RATE:] + samples[:RATE]
                self.assertGreater(min(moments(seam, 0.1)), loudness(samples) - 20, "a gap")
                steps = [abs(after - before) for before, after in zip(seam, seam[1:])]
                jump = steps.pop(RATE - 1)
                self.assertLess(jump, max(0.005, 2 * max(steps[RATE - 200:RATE + 200])), "a click")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
