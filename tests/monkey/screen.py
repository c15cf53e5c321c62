"""What the program shows, read over the accessibility bus: its windows, their controls, and the figures
in them, with the checks a figure must pass (no NaN or infinity, no negative number where the program
writes one, no number that shows fewer characters than it has)."""

import re
from collections import Counter

import pyatspi
from gi.repository import Atspi

# A call to the program that takes longer than this fails instead of waiting: the event loop's probe
# reports the hang.
Atspi.set_timeout(5000, 30000)

NON_FINITE = re.compile(r"(?i)\b(nan|inf|infinity)\b|#INF|#IND")
# A minus sign before a digit that is no exponent's and no part of a word ("E-01", "k-Wert" pass).
NEGATIVE = re.compile(r"(?<![\w.,])-\s*\d")
# A number broken off: a separator or an exponent with nothing after it, or an ellipsis.
BROKEN = re.compile(r"\d[.,](?=\s|$)|\d[eE](?![-+]?\d)|\u2026")
DIGIT = re.compile(r"\d")
# The number a readout shows (its caption has none; a unit such as "per 100 m" follows it).
FIGURE = re.compile(r"[-+]?\d[\d.,]*(?:[eE][-+]?\d+)?")
CUT = "figure cut at the edge of its place: "


def role(acc):
    try:
        return acc.getRole()
    except Exception:
        return None


def states(acc):
    try:
        return acc.getState()
    except Exception:
        return None


def extents(acc):
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:
        return None


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except Exception:
        return None


def name_of(acc):
    try:
        return acc.name
    except Exception:
        return None


def children(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:
        return []


def showing(acc):
    st = states(acc)
    return st is not None and st.contains(pyatspi.STATE_SHOWING)


class Window:
    """A top-level window of the program as the accessibility bus shows it."""

    def __init__(self, acc):
        self.acc = acc
        self.name = acc.name if acc else ""
        self.rect = extents(acc)
        st = states(acc)
        self.active = bool(st and st.contains(pyatspi.STATE_ACTIVE))
        self.controls = []   # (accessible, role, rect, key) of every control shown, in tree order
        self.keys = set()    # the keys its buttons describe ("F4", "Alt+X", …)
        self.has_table = False
        self.has_document = False
        self._walk(acc, 0)
        self.kind = self._classify()

    def _walk(self, acc, depth):
        for c in children(acc):
            if not showing(c):
                continue
            r = role(c)
            rect = extents(c)
            key = ""
            if r in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON):
                try:
                    key = c.description or ""
                except Exception:
                    key = ""
                if key:
                    self.keys.add(key)
            if rect and rect[2] > 0 and rect[3] > 0:
                self.controls.append((c, r, rect, key))
            if r == pyatspi.ROLE_TABLE:
                self.has_table = True
                continue  # its cells are read apart
            st = states(c)
            if r in (pyatspi.ROLE_TEXT, pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_DOCUMENT_TEXT) and st and \
                    st.contains(pyatspi.STATE_MULTI_LINE):
                self.has_document = True
                continue
            if depth < 6:
                self._walk(c, depth + 1)

    def _classify(self):
        r = role(self.acc)
        if r == pyatspi.ROLE_TOOL_TIP:
            return "tooltip"
        if r == pyatspi.ROLE_ALERT:
            return "message"
        if r in (pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT, pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_DOCUMENT_TEXT,
                 pyatspi.ROLE_SCROLL_PANE):
            return "help"  # a window that is a text: the help viewer
        if r in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_WINDOW) and not self.keys:
            return "popup"
        if "Alt+X" in self.keys:
            return "main"
        if self.keys & {"Ctrl+N", "Strg+N"}:  # the reset key, named in the language in force
            return "orifice"
        if self.has_table:
            return "load_units"
        if "Alt+O" in self.keys:
            return "language"
        if self.has_document:
            return "help"
        return "other"


def app_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def windows(app):
    """The program's windows that are shown."""
    found = []
    for c in children(app):
        if c is not None and showing(c):
            found.append(Window(c))
    return found


class Figures:
    """Reads every figure of the windows shown and reports what is wrong with it."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.checked = 0
        self.pid = None
        self.character_widths = {}  # (window kind, height of the place) → widths of a character seen

    def faults(self, wins, pid):
        """What is wrong with the figures of the windows shown. Pixels are judged only where no other window
        of the program lies over them, and only when no window came or went while they were read."""
        self.pid = pid
        places = self.desktop.window_places(pid)
        found = self._faults(wins, places)
        if places != self.desktop.window_places(pid):
            found = [f for f in found if not f.startswith(CUT)]
        return found

    def _faults(self, wins, places):
        found = []
        for w in wins:
            if w.kind in ("message", "help", "popup", "tooltip"):
                continue  # a message quotes the user's text; the help and the hints are prose
            others = [frame for client, frame in places if client != w.rect]
            for acc, r, rect, key in w.controls:
                if r == pyatspi.ROLE_LABEL or r == pyatspi.ROLE_SPIN_BUTTON:
                    text = name_of(acc)
                    found += self._figure(w, "label", text, negative=True)
                    if r == pyatspi.ROLE_LABEL and DIGIT.search(text or "") and \
                            not any(overlap(rect, o) for o in others):
                        found += self._cut(w, text, rect)
                elif r == pyatspi.ROLE_STATUS_BAR:
                    found += self._figure(w, "status bar", name_of(acc), negative=True)
                elif r == pyatspi.ROLE_TEXT:
                    # A box holds what the user typed or pasted as well: only words for no number count.
                    found += self._figure(w, "box", text_of(acc), negative=False, broken=False)
                elif r == pyatspi.ROLE_TABLE:
                    found += self._table(w, acc)
        return found

    def _figure(self, w, what, text, negative, broken=True):
        if not text:
            return []
        self.checked += 1
        found = []
        if NON_FINITE.search(text):
            found.append("%s shows no number as a word: %r (%s window)" % (what, text, w.kind))
        if negative and NEGATIVE.search(text):
            found.append("%s shows a negative figure: %r (%s window)" % (what, text, w.kind))
        if broken and BROKEN.search(text):
            found.append("%s shows a number broken off: %r (%s window)" % (what, text, w.kind))
        return found

    def _table(self, w, acc):
        """Every cell; the counts in the first column are the user's, the names in the second are words, the
        load values and totals after them the program's numbers."""
        found = []
        try:
            table = acc.queryTable()
            rows, cols = table.nRows, table.nColumns
        except Exception:
            return found
        for row in range(rows):
            for col in range(cols):
                try:
                    cell = table.getAccessibleAt(row, col)
                    text = name_of(cell) if cell is not None else ""
                except Exception:
                    continue
                found += self._figure(w, "cell (%d, %d)" % (col, row), text, negative=col >= 2,
                                      broken=col >= 2)
        return found

    def _cut(self, w, text, rect):
        """A number drawn wider than its place, so that it shows fewer characters than it has.

        A readout has a ground of its own; a caption lies on what surrounds it. Columns at its edges that are
        off the ground over nearly their whole height are its frame. The ink of a text that stays three pixels
        clear of both edges shows all its characters: it teaches the width of a character in readouts of that
        height in that window (the ink's width over the number's characters). A number is cut when its ink
        spans at least one character fewer than it has while it runs into an edge and fills at least half its
        place; a text cut where one character ends and the next begins looks whole, and only its width
        tells. Until a width is known nothing is judged."""
        figure = FIGURE.search(text)
        if not figure:
            return []
        characters = len(figure.group(0))
        x, y, width, height = rect
        if width < 8 or height < 6 or x < 3 or y < 3:
            return []
        try:
            # The place and a ring of three pixels around it.
            around = self.desktop.grab(x - 3, y - 3, width + 6, height + 6)
        except Exception:
            return []

        def pixel(c, r):
            return around(c + 3, r + 3)
        ground = Counter(pixel(c, r) for r in range(height) for c in range(width)).most_common(1)[0][0]
        ring = [pixel(c, r) for c in range(-3, width + 3) for r in (-3, -2, height + 1, height + 2)] + \
            [pixel(c, r) for r in range(height) for c in (-3, -2, width + 1, width + 2)]
        if far(ground, Counter(ring).most_common(1)[0][0]) < 30:
            return []  # a caption on the window's ground, not a readout
        inner_rows = range(2, height - 2)

        def ink(c):
            return any(far(pixel(c, r), ground) > 200 for r in inner_rows)

        def frame(c):
            # A frame's edge runs (nearly) the whole height in one or two shades; a glyph never does.
            column = [pixel(c, r) for r in range(height)]
            off_ground = sum(1 for p in column if far(p, ground) > 30)
            return off_ground >= 0.8 * height and len(set(column)) <= 3

        left = 0
        while left < 3 and frame(left):
            left += 1
        right = width - 1
        while right > width - 4 and frame(right):
            right -= 1
        columns = [c for c in range(left, right + 1) if ink(c)]
        if not columns:
            return []
        span = columns[-1] - columns[0] + 2  # a character's width includes the gap after its ink
        widths = self.character_widths.setdefault((w.kind, height), [])
        if columns[0] - left >= 3 and right - columns[-1] >= 3 and characters >= 3:
            widths.append(span / characters)  # clear of both edges: every character shows
            del widths[:-50]
        if not widths:
            return []
        shown = span / sorted(widths)[len(widths) // 2]
        # A cut number runs into an edge and fills its place but for the blanks a pattern puts after it. A
        # place that shows the no-value mark while its name keeps the whole number (a static text keeps it
        # for the hand-over) has a short ink; a number of narrow characters in a proportional face stays
        # clear of the edges.
        at_edge = columns[0] - left <= 2 or right - columns[-1] <= 2
        if shown < characters - 0.6 and at_edge and span >= (right - left + 1) / 2:
            return [CUT + "%r shows some %.1f of its %d characters at %s (%s window)" % (
                text, shown, characters, rect, w.kind)]
        return []


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def far(a, b):
    return sum(abs(p - q) for p, q in zip(a, b))
