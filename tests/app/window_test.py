"""The game in a real window on a virtual X display, played with the mouse as a new player would.

It closes the opening ad, plays the first level of the tutorial by dragging the hero, then closes
the window; a second launch on the same save is asked to end by SIGTERM. Both must quit in order.
What the game does is read from its analytics journal. Without Xvfb or xdotool the test is skipped.

    window_test.py build/outnumber
"""

import ctypes
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
LIMIT = 60  # seconds for anything to happen

# Where things are in the 540 x 960 window, in pixels from its top left.
AD_CROSS = (492, 48)
TUTORIAL_DRAGS = [((73, 800), (435, 800)), ((385, 800), (430, 650))]


def wait_for(what, condition, limit=LIMIT):
    deadline = time.monotonic() + limit
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"waited {limit} s for {what}")
        time.sleep(0.1)


class Journal:
    def __init__(self, folder):
        self.file = os.path.join(folder, "analytics.jsonl")

    def events(self):
        if not os.path.exists(self.file):
            return []
        with open(self.file, encoding="utf-8") as lines:
            return [json.loads(line).get("event") for line in lines if line.strip()]

    def wait(self, event, count=1):
        wait_for(f"the event {event}", lambda: self.events().count(event) >= count)


class Display:
    """A virtual X display of its own, found free by the server itself."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write],
            stderr=subprocess.DEVNULL,
        )
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            sys.exit("Xvfb did not start")
        self.name = ":" + number
        self.environment = dict(os.environ, DISPLAY=self.name)

    def close(self):
        self.server.terminate()
        self.server.wait()

    def xdotool(self, *arguments):
        return subprocess.run(
            ["xdotool", *map(str, arguments)], env=self.environment, capture_output=True, text=True
        ).stdout.split()

    def window_of(self, game):
        found = []

        def shown():
            found[:] = self.xdotool("search", "--onlyvisible", "--pid", game.pid, "--name", "Outnumber")
            return bool(found)

        wait_for("the window", shown)
        return found[0]

    def click(self, window, point):
        self.xdotool("mousemove", "--window", window, *point, "click", "1")

    def drag(self, window, start, end, steps=8):
        self.xdotool("mousemove", "--window", window, *start, "mousedown", "1")
        for step in range(1, steps + 1):
            point = [a + (b - a) * step // steps for a, b in zip(start, end)]
            self.xdotool("mousemove", "--window", window, *point)
            time.sleep(0.05)
        self.xdotool("mouseup", "1")

    def ask_to_close(self, window):
        """What a window manager sends when the close button is pressed."""
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [
                ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

        connection = x11.XOpenDisplay(self.name.encode())
        event = Event()
        event.message.type = 33  # ClientMessage
        event.message.window = int(window)
        event.message.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        event.message.format = 32
        event.message.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(connection, int(window), 0, 0, ctypes.byref(event))
        x11.XFlush(connection)
        x11.XCloseDisplay(connection)


def launch(program, display, data):
    # Started from elsewhere, it must still find its assets.
    return subprocess.Popen(
        [program, "--data", data, "--seed", "1"],
        cwd=tempfile.gettempdir(),
        env=display.environment,
        stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE,
        text=True,
    )


def ended_in_order(game, how):
    try:
        status = game.wait(LIMIT)
    except subprocess.TimeoutExpired:
        game.kill()
        sys.exit(f"the game did not quit after {how}")
    if status != 0:
        sys.exit(f"the game quit with status {status} after {how}:\n{game.stderr.read()}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("skipped: Xvfb and xdotool are needed")
        return SKIPPED
    program = os.path.abspath(sys.argv[1])

    display = Display()
    try:
        with tempfile.TemporaryDirectory() as data:
            journal = Journal(data)
            game = launch(program, display, data)
            window = display.window_of(game)
            journal.wait("ad_open_open")
            time.sleep(0.5)
            display.click(window, AD_CROSS)
            journal.wait("ad_open_closed")
            journal.wait("level_start")
            time.sleep(1)
            first, second = TUTORIAL_DRAGS
            display.drag(window, *first)
            # The second move waits for the first fight to end: on a slow machine, try again.
            for _ in range(5):
                time.sleep(3)
                display.drag(window, *second)
                if "level_end" in journal.events():
                    break
            journal.wait("level_end")
            display.ask_to_close(window)
            ended_in_order(game, "its window was closed")

            game = launch(program, display, data)
            display.window_of(game)
            journal.wait("loading_start", count=2)
            time.sleep(1)
            game.send_signal(signal.SIGTERM)
            ended_in_order(game, "SIGTERM")
            if os.path.exists(os.path.join(data, "prefs.sqlite-wal")):
                sys.exit("the save was left with a journal to replay")
    finally:
        display.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
