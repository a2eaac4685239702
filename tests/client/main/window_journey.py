"""The real game in a real window: boots on a fresh profile, reacts to a click on Play, draws, closes cleanly, and
tells the analytics what its renderer says of the graphics card.

    window_journey.py GLIMORA OUTPUT_FOLDER

It runs its own X server on a free display. Exits with 77, the tests' code for a skip, only where none can run.
"""

import contextlib
import ctypes
import os
import queue
import shutil
import re
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

SKIPPED = 77
LOGICAL_SIZE = (1080, 1920)
# The centre of Home/PlayButton: anchored to the bottom of the home page, 360 above it, on the middle line.
PLAY_BUTTON = (540, 360)
BOOT_FINISHED = "Boot finished."
# What the game logs once a tap on Play has started a game, on a fresh profile the tutorial's.
GAME_STARTED = ("Game is started.",)
DRAWN_BY_RENDERER = re.compile(
    r"renderer takes textures of up to (\d+) pixels a side, and tells graphics maker (\d+) and (\d+) MB")
DRAWN_IN_SOFTWARE = "The window is drawn in software."
# The device record's names for what the renderer told, in its order.
CARD_ATTRIBUTES = ("maxTextureSize", "graphicsDeviceVendorID", "graphicsMemorySize")
# What Mesa's query of a renderer asks for its memory.
GLX_RENDERER_VIDEO_MEMORY = 0x8187


class Failure(Exception):
    pass


def deadline_of(seconds):
    return time.monotonic() + seconds


def start_x_server(screen="1280x1024x24"):
    """An Xvfb on a display that it chooses itself, so that tests side by side never share one."""
    if not shutil.which("Xvfb"):
        print("Skipped: there is no Xvfb here to run an X server (packages.txt names it).")
        sys.exit(SKIPPED)
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
        pass_fds=[write_end], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
        start_new_session=True)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        error = server.communicate(timeout=30)[1].decode(errors="replace").strip()
        print(f"Skipped: no X server can run here. Xvfb said: {error}")
        sys.exit(SKIPPED)
    return server, ":" + number.decode().strip()


class Game:
    """The game, its log read line by line as it comes."""

    def __init__(self, program, profile, display, working_folder, cores=None):
        environment = {key: value for key, value in os.environ.items() if key not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        environment.update(DISPLAY=display, SDL_AUDIODRIVER="dummy")
        # Under the address sanitizer, the leak check's own tracer thread has crashed at the game's exit, just after
        # the GL driver's threads ended: a fault of the checker, not a leak. Every other test checks this code for leaks.
        environment["LSAN_OPTIONS"] = ":".join(filter(None, [environment.get("LSAN_OPTIONS"), "detect_leaks=0"]))
        self.process = subprocess.Popen(
            [*(["taskset", "-c", cores] if cores else []), program, "--profile", profile], cwd=working_folder, env=environment, stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace", start_new_session=True)
        self.log = []
        self._lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self._lines.put(line.rstrip("\n"))
        self._lines.put(None)

    def wait_for(self, texts, seconds):
        """The first line after the ones read so far that holds one of the texts. Fails after the time."""
        deadline = deadline_of(seconds)
        while (left := deadline - time.monotonic()) > 0:
            try:
                line = self._lines.get(timeout=left)
            except queue.Empty:
                break
            if line is None:
                self._lines.put(None)
                raise Failure(f"The game ended before it logged any of {texts}.")
            self.log.append(line)
            if any(text in line for text in texts):
                return line
        return None

    def drain(self, seconds):
        """Reads what is left of the log, until the game closes it or the time is up."""
        try:
            self.wait_for([], seconds)
        except Failure:
            pass

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()

    @contextlib.contextmanager
    def running(self):
        """Ends the game when the block does; a failure first prints the end of the log."""
        try:
            yield self
        except Failure:
            self.drain(1)
            print("\n".join(self.log[-40:]), file=sys.stderr)
            raise
        finally:
            self.stop()


def run(command, seconds=30):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=seconds).stdout


def find_window(display, seconds):
    deadline = deadline_of(seconds)
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Glimora$"], capture_output=True,
                               text=True, env={**os.environ, "DISPLAY": display}, timeout=30)
        if found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.2)
    raise Failure("The game showed no window.")


def window_size(display, window):
    shell = run(["env", f"DISPLAY={display}", "xdotool", "getwindowgeometry", "--shell", window])
    values = dict(line.split("=", 1) for line in shell.split())
    return int(values["WIDTH"]), int(values["HEIGHT"])


def on_screen(point, size):
    """Where a logical point lies in a window of that size: the screen is letterboxed, with its origin bottom left."""
    scale = min(size[0] / LOGICAL_SIZE[0], size[1] / LOGICAL_SIZE[1])
    shown = (round(LOGICAL_SIZE[0] * scale), round(LOGICAL_SIZE[1] * scale))
    left, bottom = (size[0] - shown[0]) // 2, (size[1] + shown[1]) // 2
    return round(left + point[0] * scale), round(bottom - point[1] * scale)


def screenshot(display, window, png):
    """Saves the window as a PNG and returns how many colours it shows."""
    dump = subprocess.run(["xwd", "-silent", "-id", window], capture_output=True, check=True, timeout=30,
                          env={**os.environ, "DISPLAY": display}).stdout
    header = struct.unpack(">25I", dump[:100])
    header_size, width, height, bits, line_bytes, colours = header[0], header[4], header[5], header[11], header[12], header[19]
    if bits != 32:
        raise Failure(f"The screenshot has {bits} bits a pixel, where 32 were expected.")
    pixels = dump[header_size + 12 * colours:]
    rows = [pixels[row * line_bytes:row * line_bytes + 4 * width] for row in range(height)]
    distinct = {row[at:at + 4] for row in rows[::4] for at in range(0, len(row), 16)}
    # The X server sends blue, green, red and a spare byte, lowest first.
    raw = b"".join(b"\0" + bytes(value for at in range(0, len(row), 4) for value in row[at:at + 3][::-1]) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(png, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                   + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
    return len(distinct)


def close_window(display, window):
    """Asks the window to close, as a window manager's close button does."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("message", ClientMessage), ("padding", ctypes.c_long * 24)]

    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x.XOpenDisplay(display.encode())
    if not connection:
        raise Failure(f"Cannot connect to the X server on {display}.")
    event = Event()
    event.message.type = 33  # ClientMessage
    event.message.window = int(window)
    event.message.message_type = x.XInternAtom(connection, b"WM_PROTOCOLS", False)
    event.message.format = 32
    event.message.data[0] = x.XInternAtom(connection, b"WM_DELETE_WINDOW", False)
    x.XSendEvent(connection, int(window), False, 0, ctypes.byref(event))
    x.XFlush(connection)
    x.XCloseDisplay(connection)


def mesa_video_memory(display):
    """The graphics memory in MB that Mesa's driver tells for the X server's screen, asked without the game; none from
    another driver."""
    try:
        gl = ctypes.CDLL("libGL.so.1")
        x = ctypes.CDLL("libX11.so.6")
    except OSError:
        return None
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultScreen.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    gl.glXQueryExtensionsString.restype = ctypes.c_char_p
    gl.glXQueryExtensionsString.argtypes = [ctypes.c_void_p, ctypes.c_int]
    gl.glXGetProcAddressARB.restype = ctypes.c_void_p
    gl.glXGetProcAddressARB.argtypes = [ctypes.c_char_p]
    connection = x.XOpenDisplay(display.encode())
    if not connection:
        return None
    try:
        screen = x.XDefaultScreen(connection)
        if b"GLX_MESA_query_renderer" not in (gl.glXQueryExtensionsString(connection, screen) or b"").split():
            return None
        query = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                 ctypes.POINTER(ctypes.c_uint))(gl.glXGetProcAddressARB(b"glXQueryRendererIntegerMESA"))
        megabytes = ctypes.c_uint()
        found = query(connection, screen, 0, GLX_RENDERER_VIDEO_MEMORY, ctypes.byref(megabytes))
        return megabytes.value if found else None
    finally:
        x.XCloseDisplay(connection)


def check_device_record(game, profile, display):
    """The analytics device record, which the game's own server keeps, tells what the window's renderer told of the
    graphics card, or nothing when the window is drawn in software. Where Mesa draws the window, that includes the
    graphics memory that Mesa tells."""
    said = [line for line in game.log if DRAWN_BY_RENDERER.search(line) or DRAWN_IN_SOFTWARE in line]
    if not said:
        raise Failure("The game did not say how its window is drawn.")
    card = DRAWN_BY_RENDERER.search(said[0])
    expected = tuple(int(value) for value in card.groups()) if card else (0, 0, 0)
    with contextlib.closing(sqlite3.connect(f"file:{os.path.join(profile, 'server', 'server.db')}?mode=ro",
                                            uri=True)) as database:
        records = database.execute(
            "SELECT event FROM analytics_events WHERE event LIKE '%\"maxTextureSize\":%'").fetchall()
    if not records:
        raise Failure("The game's server holds no device record.")
    told = {tuple(int(re.search(f'"{name}":(\\d+)', event).group(1)) for name in CARD_ATTRIBUTES)
            for (event,) in records}
    if told != {expected}:
        raise Failure(f"The device record tells {told} of the graphics card, where the window said {expected}.")
    mesa = mesa_video_memory(display)
    if card and mesa is not None and expected[2] != mesa:
        raise Failure(f"The window's renderer told {expected[2]} MB of graphics memory, where Mesa tells {mesa}.")
    print("The device record tells of the graphics card what the window's renderer said: "
          + ", ".join(f"{name} {value}" for name, value in zip(CARD_ATTRIBUTES, expected)) + ".")


def journey(program, output, display, scratch):
    profile = os.path.join(scratch, "profile")
    with Game(program, profile, display, scratch).running() as game:
        if not game.wait_for([BOOT_FINISHED], 180):
            raise Failure(f"The game did not log {BOOT_FINISHED!r} within 3 minutes.")
        if errors := [line for line in game.log if "Error" in line]:
            raise Failure("The game logged errors while it booted:\n" + "\n".join(errors))
        window = find_window(display, 30)
        size = window_size(display, window)
        x, y = on_screen(PLAY_BUTTON, size)

        # The home screen may still be coming in when the boot ends, so a click that finds nothing is tried again.
        started = None
        for _ in range(20):
            run(["env", f"DISPLAY={display}", "xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"])
            if started := game.wait_for(GAME_STARTED, 5):
                break
        if not started:
            raise Failure(f"A click on Play at {x},{y} of the {size[0]}x{size[1]} window started no game.")
        print(f"The click on Play at {x},{y} started a game: {started}")

        time.sleep(2)
        png = os.path.join(output, "window.png")
        colours = screenshot(display, window, png)
        if colours < 16:
            raise Failure(f"The window shows only {colours} colours: see {png}.")
        print(f"The window shows {colours} colours: {png}")

        close_window(display, window)
        try:
            code = game.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("The game did not end within a minute of its window being closed.") from None
        if code != 0:
            raise Failure(f"The game ended with code {code} when its window was closed.")
        check_device_record(game, profile, display)


def main():
    program, output = os.path.abspath(sys.argv[1]), sys.argv[2]
    os.makedirs(output, exist_ok=True)
    server, display = start_x_server()
    scratch = tempfile.mkdtemp(prefix="glimora-window-")
    try:
        journey(program, output, display, scratch)
    except Failure as failure:
        print(f"Failed: {failure}", file=sys.stderr)
        return 1
    finally:
        os.killpg(server.pid, signal.SIGTERM)
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(server.pid, signal.SIGKILL)
            server.wait()
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
