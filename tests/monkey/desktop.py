"""The virtual desktop the monkey plays on: an X server (Xvfb) with a window manager (openbox), the
accessibility bus, the clipboard, the keyboard and mouse (xdotool), and the program itself with a probe of
its event loop (the window manager's ping)."""

import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

from Xlib import X, Xatom, display, error
from Xlib.protocol import event


class Desktop:
    """Xvfb, openbox and the accessibility bus, started in the D-Bus session the monkey runs in."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.procs = []
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=[write_fd],
                                stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(workdir, "xvfb.log"), "w"))
        self.procs.append(xvfb)
        os.close(write_fd)
        # Xvfb writes the display number it took and then a newline: the pipe stays open until both are read.
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_fd], [], [], 1)
            if ready:
                chunk = os.read(read_fd, 16)
                if not chunk:
                    break
                number += chunk
        os.close(read_fd)
        number = number.strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display_name = ":" + number.decode()
        os.environ["DISPLAY"] = self.display_name
        self.start(["openbox", "--config-file", self.window_manager_config()])
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        time.sleep(1.0)
        self.x = display.Display(self.display_name)
        # A window that went away while it was pinged or read is expected: the callers look again.
        self.x.set_error_handler(lambda err, request: None)
        self.root = self.x.screen().root
        # The program answers a ping on the root window, to those who listen to its structure.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.atoms = {name: self.x.intern_atom(name) for name in
                      ("WM_PROTOCOLS", "_NET_WM_PING", "_NET_WM_PID", "_NET_ACTIVE_WINDOW")}
        self.ping_serial = 0

    def window_manager_config(self):
        """Openbox as installed, but with Alt+F4 (close the active window) as its only key, so that no key
        the monkey sends to the program switches desktops, opens a menu or cycles the windows."""
        with open("/etc/xdg/openbox/rc.xml", encoding="utf-8") as f:
            config = f.read()
        keys = '<keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>'
        config = re.sub(r"<keyboard>.*</keyboard>", keys, config, flags=re.S)
        config = re.sub(r"<number>\d+</number>", "<number>1</number>", config, count=1)
        path = os.path.join(self.workdir, "openbox.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write(config)
        return path

    def start(self, argv):
        p = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(p)
        return p

    def stop(self):
        """Ends what the desktop started and removes its folder."""
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
        for p in reversed(self.procs):
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(self.workdir, ignore_errors=True)

    # Keyboard, mouse and clipboard.

    def key(self, name):
        xdotool("key", "--clearmodifiers", name)

    def click(self, x, y, button=1, repeat=1):
        xdotool("mousemove", str(x), str(y), "click", "--repeat", str(repeat), str(button))

    def mouse(self, *args):
        xdotool(*args)

    def set_clipboard(self, text):
        # xclip stays in the background as the clipboard's owner until another program takes it over.
        p = subprocess.Popen(["xclip", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        p.communicate(text.encode("utf-8"), timeout=10)

    # The program's windows and its event loop.

    def windows_of(self, pid):
        """The program's top-level windows that are shown, as X ids."""
        found = []

        def walk(w):
            try:
                children = w.query_tree().children
            except error.XError:
                return
            for c in children:
                try:
                    prop = c.get_full_property(self.atoms["_NET_WM_PID"], Xatom.CARDINAL)
                    if prop and prop.value and prop.value[0] == pid:
                        if c.get_attributes().map_state == X.IsViewable:
                            found.append(c.id)
                        continue
                except error.XError:
                    continue
                walk(c)

        walk(self.root)
        return found

    def window_places(self, pid):
        """Where the program's shown windows lie on the screen: (client area, whole frame) of each, as
        (x, y, width, height) rectangles; a window without a frame (a hint) is its own frame."""
        places = []
        for wid in self.windows_of(pid):
            try:
                w = self.x.create_resource_object("window", wid)
                g = w.get_geometry()
                at = w.translate_coords(self.root, 0, 0)
                client = (-at.x, -at.y, g.width, g.height)
                frame = client
                parent = w.query_tree().parent
                while parent and parent.id != self.root.id:
                    pg = parent.get_geometry()
                    pat = parent.translate_coords(self.root, 0, 0)
                    frame = (-pat.x, -pat.y, pg.width, pg.height)
                    parent = parent.query_tree().parent
                places.append((client, frame))
            except error.XError:
                continue
        return places

    def ping(self, window, timeout):
        """Sends the window manager's ping to `window` and waits for the program's answer. True when it
        answered, False when it did not within `timeout` seconds, None when the window is gone."""
        self.ping_serial += 1
        stamp = self.ping_serial
        try:
            w = self.x.create_resource_object("window", window)
            ev = event.ClientMessage(window=w, client_type=self.atoms["WM_PROTOCOLS"],
                                     data=(32, [self.atoms["_NET_WM_PING"], stamp, window, 0, 0]))
            w.send_event(ev, event_mask=X.NoEventMask)
            self.x.sync()
        except (error.BadWindow, error.XError):
            return None
        deadline = time.monotonic() + timeout
        while True:
            while self.x.pending_events():
                e = self.x.next_event()
                if (e.type == X.ClientMessage and e.client_type == self.atoms["WM_PROTOCOLS"]
                        and e.data[1][0] == self.atoms["_NET_WM_PING"] and e.data[1][1] == stamp):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self.x.fileno()], [], [], min(left, 0.1))
            if not self.window_exists(window):
                return None

    def window_exists(self, window):
        try:
            self.x.create_resource_object("window", window).get_attributes()
            return True
        except (error.BadWindow, error.XError):
            return False

    def grab(self, x, y, w, h):
        """The screen's pixels in a rectangle: a function (column, row) → (r, g, b)."""
        image = self.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
        data = image.data

        def pixel(c, r):
            i = (r * w + c) * 4
            return (data[i + 2], data[i + 1], data[i])
        return pixel


def xdotool(*args):
    subprocess.run(["xdotool"] + list(args), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=20, check=False)


class Program:
    """One run of the program, its standard error kept in a file."""

    def __init__(self, binary, locale, stderr_path, extra_env):
        self.stderr_path = stderr_path
        runtime = tempfile.mkdtemp(prefix="monkey-runtime-")
        os.chmod(runtime, 0o700)
        self.runtime = runtime
        env = dict(os.environ)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "QT_ACCESSIBILITY": "1", "LANG": locale, "LC_ALL": locale, "LANGUAGE": "",
                    "XDG_RUNTIME_DIR": runtime, "HOME": runtime})
        env.update(extra_env)
        self.stderr_file = open(stderr_path, "ab")
        self.started = time.monotonic()
        self.proc = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=self.stderr_file,
                                     start_new_session=True)
        self.pid = self.proc.pid
        self.main_window = None
        self.stderr_seen = 0

    def poll(self):
        return self.proc.poll()

    def alive(self):
        return self.proc.poll() is None

    def wait(self, timeout):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.alive():
            try:
                os.killpg(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.proc.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def new_stderr(self):
        """What the program wrote to standard error since the last call."""
        self.stderr_file.flush()
        with open(self.stderr_path, "rb") as f:
            f.seek(self.stderr_seen)
            text = f.read()
        self.stderr_seen += len(text)
        return text.decode("utf-8", "replace")

    def rss_kib(self):
        try:
            with open("/proc/%d/status" % self.pid) as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1])
        except OSError:
            pass
        return None
