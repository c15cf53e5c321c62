#!/usr/bin/python3
"""A seeded monkey: drives the program under a virtual X screen with random but repeatable actions and
fails on a crash, a sanitizer report, a hang, a figure on screen that is no number, negative or cut, or
(in the memory run) memory that keeps growing.

    monkey.py --program PATH --phase sanitizers|memory --seconds S --seed N --log FILE

Run it inside its own D-Bus session (dbus-run-session), as tests/monkey/run.sh does: it starts Xvfb, openbox
and the accessibility bus itself. The same seed and phase give the same sequence of actions; every action
is written to the log with where it landed.
"""

import argparse
import os
import re
import signal
import sys
import tempfile
import time
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from actions import ActionDrawer  # noqa: E402
from desktop import Desktop, Program  # noqa: E402

HANG_SECONDS = 5
# Actions after which the program may end normally: the quit key, Alt+F4 and clicks (on the exit button).
QUITS = {"quit", "wm_close", "click", "double_click"}
# How many observations a window may stay open before the monkey closes it, and with which key.
DISMISS = {"message": (3, ["Return"]), "popup": (3, ["Escape"]), "help": (5, ["alt+F4"]),
           "orifice": (25, ["F4"]), "load_units": (25, ["F5"]), "language": (8, ["alt+F4"]),
           "other": (10, ["Escape"])}
SANITIZER_REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|"
                              r"SUMMARY: (AddressSanitizer|UndefinedBehaviorSanitizer|LeakSanitizer)|"
                              r"AddressSanitizer:DEADLYSIGNAL")


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, args):
        self.args = args
        self.phase = args.phase
        self.memory_run = args.phase == "memory"
        self.drawer = ActionDrawer(args.seed, args.phase, allow_quit=not self.memory_run)
        self.locale = self.drawer.choose_locale()
        self.log_file = open(args.log, "w", encoding="utf-8")
        self.stderr_path = os.path.splitext(args.log)[0] + ".stderr"
        open(self.stderr_path, "w").close()
        self.counts = Counter()      # drawn actions by kind
        self.extra = Counter()       # dismissals, skipped actions, drag moves, …
        self.opened = Counter()      # windows that appeared, by kind
        self.pasted = Counter()      # pasted texts by kind
        self.languages = Counter()
        self.restarts = Counter()    # normal ends of the program, by the action before them
        self.open_for = Counter()    # observations a window kind has been open in a row
        self.rss = []                # (seconds, KiB) of the current program in the memory run
        self.rss_runs = []           # the samples of every program run
        self.actions = 0
        self.last = None
        self.program = None
        self.app = None
        self.wins = []
        self.workdir = tempfile.mkdtemp(prefix="monkey-")
        self.desktop = Desktop(self.workdir)
        import screen  # after the desktop: the accessibility bus must be up
        self.screen = screen
        self.figures = screen.Figures(self.desktop)

    # Logging.

    def log(self, text):
        self.log_file.write("%8.2f %s\n" % (time.monotonic() - self.t0, text))
        self.log_file.flush()

    # The program.

    def start_program(self):
        env = {}
        if not self.memory_run:  # as ./dev test runs the tests under the sanitizers
            supp = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lsan.supp")
            env = {"ASAN_OPTIONS": "detect_leaks=1:abort_on_error=1",
                   "LSAN_OPTIONS": "suppressions=%s:print_suppressions=0" % os.path.abspath(supp),
                   "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1"}
        self.program = Program(self.args.program, self.locale, self.stderr_path, env)
        self.log("start program pid %d (locale %s)" % (self.program.pid, self.locale))
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            if not self.program.alive():
                self.ended(None)
                return
            ids = self.desktop.windows_of(self.program.pid)
            if ids and self.app is None:
                self.program.main_window = ids[0]
                self.app = self.screen.app_of(self.program.pid)
            if self.app is not None:
                self.observe()
                if any(w.kind == "main" for w in self.wins):
                    self.rss = []
                    return
            time.sleep(0.2)
        raise Failure("the program showed no main window within 60 s of its start")

    def ended(self, action):
        """The program has ended (or is ending): a crash or sanitizer report fails, a normal end after an
        action that quits restarts it."""
        status = self.program.wait(60)
        report = self.program.new_stderr()
        if status is None:
            raise Failure("the program's window went away but the program did not end within 60 s")
        if SANITIZER_REPORT.search(report):
            raise Failure("the program ended with a sanitizer report:\n" + excerpt(report))
        if status < 0:
            raise Failure("the program was killed by %s\n%s" % (signal.Signals(-status).name, excerpt(report)))
        if status != 0:
            raise Failure("the program ended with status %d\n%s" % (status, excerpt(report)))
        if action is None or action.kind not in QUITS:
            raise Failure("the program ended normally after an action that does not end it")
        self.restarts[action.kind] += 1
        self.log("program ended normally after %s: restart" % action.kind)
        self.program.kill()  # removes its folder
        if self.rss:
            self.rss_runs.append(self.rss)
        self.app = None
        self.start_program()

    def settle(self, action):
        """Waits until the program's event loop has handled the action: its answer to a ping."""
        answer = self.desktop.ping(self.program.main_window, HANG_SECONDS)
        if answer is True and self.program.alive():
            report = self.program.new_stderr()
            if SANITIZER_REPORT.search(report):
                raise Failure("sanitizer report:\n" + excerpt(report))
            return
        if answer is False and self.program.alive():
            raise Failure("hang: the program's event loop did not answer for %d s" % HANG_SECONDS)
        self.ended(action)

    # What the screen shows.

    def observe(self):
        self.pump()
        try:
            self.wins = self.screen.windows(self.app)
        except Exception as e:  # a window closing while it is read
            self.log("reading the windows failed: %s" % e)
            self.wins = []
        kinds = {w.kind for w in self.wins}
        for kind in kinds:
            if self.open_for[kind] == 0 and kind != "main":
                self.opened[kind] += 1
        for kind in list(self.open_for):
            if kind not in kinds:
                del self.open_for[kind]
        for kind in kinds:
            self.open_for[kind] += 1

    def pump(self):
        # The accessibility library's messages are dispatched here; the monkey listens to none of them.
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def check(self):
        faults = self.figures.faults(self.wins, self.program.pid)
        if faults:
            raise Failure("figure on screen:\n  " + "\n  ".join(faults))

    def active_kind(self):
        w = self.window()
        return w.kind if w else "no"

    def window(self, kind=None):
        if kind:
            return next((w for w in self.wins if w.kind == kind), None)
        return next((w for w in self.wins if w.active and w.kind != "tooltip"), None) or \
            self.window("main") or (self.wins[0] if self.wins else None)

    def dismiss(self):
        """Closes a window that has been open too long, so the monkey never stays caught in one. A message
        or a menu goes first: while it is shown, the window below it takes no key."""
        order = ["message", "popup", "help", "other", "orifice", "load_units", "language"]
        for kind in sorted(self.open_for, key=lambda k: order.index(k) if k in order else len(order)):
            limit, keys = DISMISS.get(kind, (None, None))
            if limit is None or self.open_for[kind] <= limit:
                continue
            w = self.window(kind)
            if w is None:
                continue
            if kind not in ("message", "popup", "help") and not w.active:
                continue  # something above it takes the keys; it goes first
            if kind == "help" and not w.active and w.rect:
                x, y, width, height = w.rect
                self.desktop.click(x + width // 2, y + min(height // 2, 10))
            for key in keys:
                self.desktop.key(key)
            self.extra["dismiss " + kind] += 1
            self.log("dismiss %s window with %s" % (kind, "+".join(keys)))
            self.settle(None)
            self.observe()
            return

    # Actions.

    def perform(self, action):
        p = action.params
        kind = action.kind
        if "key" in p:
            self.desktop.key(p["key"])
            return "%s in the %s window" % (p["key"], self.active_kind())
        if kind == "paste":
            self.pasted[p["what"]] += 1
            self.desktop.set_clipboard(p["text"])
            if p["select_all"]:
                self.desktop.key("ctrl+a")
            self.desktop.key("ctrl+v")
            return "into the %s window" % self.active_kind()
        if kind in ("click", "right_click", "double_click"):
            return self.click(action)
        if kind == "drag":
            return self.drag(action)
        if kind == "language":
            return self.switch_language(action)
        if kind == "wm_close":
            w = self.window()
            if self.memory_run and (w is None or w.kind == "main"):
                self.extra["skipped: close main window in the memory run"] += 1
                return "skipped: it would end the program"
            self.desktop.key("alt+F4")
            return "Alt+F4 on the %s window" % (w.kind if w else "?")
        if kind == "quit":
            self.desktop.key("alt+x")
            return "Alt+X"
        raise ValueError(kind)

    def click(self, action):
        p = action.params
        w = self.window()
        if w is None or not w.rect:
            return "no window"
        controls = w.controls
        if p["on_control"] and controls:
            acc, role, rect, key = controls[p["control"] % len(controls)]
            x = rect[0] + 1 + int(p["x"] * max(rect[2] - 2, 1))
            y = rect[1] + 1 + int(p["y"] * max(rect[3] - 2, 1))
            what = "%s %r" % (role.value_nick if role else "?", (acc.name or "")[:30])
        else:
            x = w.rect[0] + int(p["x"] * w.rect[2])
            y = w.rect[1] + int(p["y"] * w.rect[3])
            what = "anywhere"
        if self.memory_run and w.kind == "main":
            for acc, role, rect, key in controls:
                if key == "Alt+X" and inside(x, y, rect):
                    self.extra["skipped: exit button in the memory run"] += 1
                    return "skipped: the exit button"
        button = 3 if action.kind == "right_click" else 1
        repeat = 2 if action.kind == "double_click" else 1
        self.desktop.click(x, y, button, repeat)
        return "%s window, %s at (%d, %d)" % (w.kind, what, x, y)

    def drag(self, action):
        p = action.params
        main = self.window("main")
        strip = None
        if main:
            for acc, role, rect, key in main.controls:
                # The thumb strip: a drawn strip across the scales, named after the velocity it sets.
                if role == self.screen.pyatspi.ROLE_FILLER and acc.name and rect[2] >= 200 and rect[3] <= 30:
                    strip = rect
                    break
        if strip is None:
            self.extra["skipped: drag without a strip"] += 1
            return "skipped: no thumb strip shown"
        x0, y0, width, height = strip
        self.desktop.mouse("mousemove", str(x0 + int(p["start"] * width)), str(y0 + height // 2),
                           "mousedown", "1")
        for fraction, row in zip(p["moves"], p["rows"]):
            self.desktop.mouse("mousemove", str(x0 + int(fraction * width)), str(y0 + int(row * height)))
        self.desktop.mouse("mouseup", "1")
        self.extra["drag moves"] += len(p["moves"])
        return "%d moves on the strip at %s%s" % (len(p["moves"]), strip,
                                                  "" if main.active else " (behind another window)")

    def switch_language(self, action):
        p = action.params
        main = self.window("main")
        if not main or not main.active:
            self.extra["skipped: language with another window active"] += 1
            return "skipped: another window is active"
        globe = next((rect for acc, role, rect, key in main.controls if key == "F6"), None)
        if p["by_click"] and globe:
            self.desktop.click(globe[0] + globe[2] // 2, globe[1] + globe[3] // 2)
        else:
            self.desktop.key("F6")
        self.settle(action)
        deadline = time.monotonic() + 5
        dialog = None
        while time.monotonic() < deadline and dialog is None:
            self.observe()
            dialog = self.window("language")
            if dialog is None:
                time.sleep(0.1)
        if dialog is None:
            return "no language dialog appeared"
        self.desktop.key("Home")
        for _ in range(p["item"]):
            self.desktop.key("Down")
        ok = next((rect for acc, role, rect, key in dialog.controls if key == "Alt+O"), None)
        if p["by_click"] and ok:
            self.desktop.click(ok[0] + ok[2] // 2, ok[1] + ok[3] // 2)
        else:
            self.desktop.key("alt+o")
        self.languages[p["item"]] += 1
        return "language item %d" % p["item"]

    # The run.

    def play(self):
        self.t0 = time.monotonic()
        self.log("monkey %s run, seed %s, %d s, program %s" % (self.phase, self.args.seed, self.args.seconds,
                                                               self.args.program))
        self.start_program()
        deadline = self.t0 + self.args.seconds
        next_sample = 0
        while time.monotonic() < deadline:
            self.check()
            self.dismiss()
            action = self.drawer.draw()
            self.actions += 1
            self.counts[action.kind] += 1
            self.last = action
            where = self.perform(action)
            self.log("#%d %s -> %s" % (self.actions, action, where))
            self.settle(action)
            self.observe()
            if self.memory_run and time.monotonic() >= next_sample:
                kib = self.program.rss_kib()
                if kib:
                    self.rss.append((time.monotonic() - self.t0, kib))
                    if len(self.rss) % 10 == 0:
                        self.log("rss %d KiB" % kib)
                next_sample = time.monotonic() + 0.5
        self.check()
        self.finish()

    def finish(self):
        """Closes every window and ends the program with its quit key: a sanitizer report or a leak at the
        end fails the run too."""
        if self.rss:
            self.rss_runs.append(self.rss)
        for attempt in range(3):
            for _ in range(8):
                self.observe()
                others = {w.kind for w in self.wins if w.kind not in ("main", "tooltip")}
                if not others:
                    break
                for kind in others:
                    self.open_for[kind] = DISMISS.get(kind, (0,))[0] + 1
                self.dismiss()
            main = self.window("main")
            if main and main.rect:  # the status bar at its foot takes a click without doing anything
                self.desktop.click(main.rect[0] + 5, main.rect[1] + main.rect[3] - 4)
            self.desktop.key("alt+x")
            self.log("end of the run: Alt+X")
            status = self.program.wait(30)
            if status is not None:
                break
        report = self.program.new_stderr()
        if SANITIZER_REPORT.search(report):
            raise Failure("the program ended with a sanitizer report:\n" + excerpt(report))
        if status is None:
            self.program.kill()
            raise Failure("the program did not end on Alt+X at the end of the run")
        if status != 0:
            raise Failure("the program ended with status %d at the end of the run\n%s" % (status, excerpt(report)))

    def summary(self):
        lines = ["%s run: seed %s, locale %s, %d s, %d actions, %d figure checks, %d restarts%s" % (
            self.phase, self.args.seed, self.locale, round(time.monotonic() - self.t0), self.actions,
            self.figures.checked, sum(self.restarts.values()),
            " (%s)" % ", ".join("after %s %d" % kv for kv in sorted(self.restarts.items()))
            if self.restarts else "")]
        lines.append("  actions: " + ", ".join("%s %d" % kv for kv in sorted(self.counts.items())))
        if self.extra:
            lines.append("  also: " + ", ".join("%s %d" % kv for kv in sorted(self.extra.items())))
        if self.opened:
            lines.append("  windows opened: " + ", ".join("%s %d" % kv for kv in sorted(self.opened.items())))
        if self.pasted:
            lines.append("  pasted: " + ", ".join("%s %d" % kv for kv in sorted(self.pasted.items())))
        if self.languages:
            names = ["Automatic", "first", "second", "third"]
            lines.append("  languages chosen: " + ", ".join(
                "%s %d" % (names[k], v) for k, v in sorted(self.languages.items())))
        return "\n".join(lines)

    def close(self):
        if self.program:
            self.program.kill()
        self.desktop.stop()


def excerpt(report, lines=40):
    kept = [l for l in report.splitlines() if l.strip()]
    start = next((i for i, l in enumerate(kept) if SANITIZER_REPORT.search(l)), 0)
    return "\n".join("    " + l for l in kept[start:start + lines])


def inside(x, y, rect):
    return rect[0] <= x < rect[0] + rect[2] and rect[1] <= y < rect[1] + rect[3]


def memory_verdict(runs):
    """Memory that keeps growing, judged on the resident memory of the longest-lived program of the run.

    The first 30 % of the run (at least 20 s) are a warm-up: dialogs are made at their first use, fonts,
    help documents and accessibility objects are loaded once. After it, the rise is the median of the last
    quarter of the samples less the median of the first quarter. Memory keeps growing when the rise exceeds
    the threshold, the larger of 3 MiB and 3 % of the first quarter's median, and no single step makes half
    of it: the samples are taken as medians over 5 s, and the largest rise from one 5 s median to the next
    stays below half the whole rise. A rise of more than four times the threshold fails however it came about: no cache of the program is
    that large.

    A leak adds memory each time the actions that leak come round, so its rise is made of many steps; a
    cache filled once is one step and passes, and so does the allocator's noise, which no median over 5 s
    and no quarter's median shows."""
    series = max(runs, key=len) if runs else []
    if not series:
        return None, "no memory samples"
    start, end = series[0][0], series[-1][0]
    warm = start + max(20.0, 0.3 * (end - start))
    kept = [(t, kib) for t, kib in series if t >= warm]
    if len(kept) < 20:
        return None, "too short to judge the memory (%d samples after the warm-up)" % len(kept)
    q = len(kept) // 4
    first = median([kib for t, kib in kept[:q]])
    last = median([kib for t, kib in kept[-q:]])
    rise = last - first
    threshold = max(3 * 1024, 0.03 * first)
    bins = {}
    for t, kib in kept:
        bins.setdefault(int((t - warm) // 5), []).append(kib)
    levels = [median(bins[k]) for k in sorted(bins)]
    step = max([b - a for a, b in zip(levels, levels[1:])] + [0])
    text = ("resident memory after the warm-up %.1f -> %.1f MiB, largest step %.1f MiB "
            "(threshold %.1f MiB)" % (first / 1024, last / 1024, step / 1024, threshold / 1024))
    growing = rise > 4 * threshold or (rise > threshold and step < rise / 2)
    return not growing, text


def median(values):
    values = sorted(values)
    n = len(values)
    return values[n // 2] if n % 2 else (values[n // 2 - 1] + values[n // 2]) / 2


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--phase", choices=["sanitizers", "memory"], required=True)
    parser.add_argument("--seconds", type=int, default=300)
    parser.add_argument("--seed", default="20261213")
    parser.add_argument("--log", required=True)
    parser.add_argument("--replay", default="", help="the command that replays this run, for the message")
    args = parser.parse_args()

    monkey = None
    status = 0
    try:
        monkey = Monkey(args)
        monkey.play()
        if monkey.memory_run:
            ok, text = memory_verdict(monkey.rss_runs)
            monkey.log(text)
            print("  memory: " + text)
            if ok is False:
                raise Failure("memory keeps growing: " + text)
        verdict = "passed"
    except Failure as f:
        status = 1
        verdict = "FAILED"
        message = ["MONKEY FAILED (%s run, seed %s): %s" % (args.phase, args.seed, f)]
        if monkey is not None:
            if monkey.last is not None:
                message.append("  at action #%d: %s" % (monkey.actions, monkey.last))
            message.append("  log: %s   program's standard error: %s" % (args.log, monkey.stderr_path))
            monkey.log("FAILED: %s" % f)
        if args.replay:
            message.append("  replay: %s   (the same seed gives the same actions)" % args.replay)
        print("\n".join(message), file=sys.stderr)
    finally:
        if monkey is not None:
            summary = monkey.summary()
            monkey.log("summary:\n" + summary)
            print(summary)
            monkey.close()
    print("  %s run %s" % (args.phase, verdict))
    return status


if __name__ == "__main__":
    sys.exit(main())
