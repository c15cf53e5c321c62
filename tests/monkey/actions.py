"""The monkey's actions: what it may do, how often, and the texts it pastes.

An action is drawn from the random generator alone, never from what the screen shows, so one seed always
gives the same sequence of actions. Where an action lands (which window, which control, which pixel) is
decided when it is performed, from the action's own random numbers and the windows shown at that moment.
"""

import random
import string

# Texts put on the clipboard and pasted, by kind. None of them spells "nan" or "inf", so that such a word
# on the screen can only come from the program.
PASTE_TEXTS = {
    "huge": ["1e38", "3,4e38", "3,5e38", "1e39", "9" * 40, "1e308", "1e999", "99999999",
             "340282346638528859811704183484516925440", "1e20", "123456789"],
    "tiny": ["1e-45", "0,0000001", "1e-300", "0,004", "0,005", "0,0049", "1e-38", "0,001", "1e-7"],
    "negative": ["-5", "-0", "-100", "-1e30", "-0,001", "-3,5", "-1", "-50", "-1e-5", "-999"],
    "exponent": ["2,5e1", "1E3", "5e-1", "1e+2", "7e0", "1e5", "3E-2", "1,5E2", "8e1"],
    "junk": ["abc", ",", ".", "1,2,3", "  ", "", "--5", "e5", "1e", "+", "\u0661\u0662", "\u00bd",
             "0x1F", "5 5", "1.2.3", "50mm", "\u221e", "\t7", "#", "'", "\"x\"", "12-3"],
    "long": ["1234567890123456789012345", "0," + "0" * 50 + "1", "7" * 300, "1" * 20 + ",5",
             "3,14159265358979323846264338327950288", "1" * 1000],
    "plain": ["50", "7,07", "100", "1", "0", "10", "80", "2,5", "0,5", "20", "1,3", "200", "5"],
}

# Keys of the program and around it. xdotool's key names.
FUNCTION_KEYS = ["F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8"]
MODIFIED_DIGITS = ["alt+1", "alt+2", "alt+3", "alt+4", "alt+5", "alt+6", "ctrl+1", "ctrl+2", "ctrl+3",
                   "ctrl+4", "ctrl+alt+1", "ctrl+alt+3", "alt+7", "alt+0", "ctrl+5", "ctrl+9",
                   "ctrl+alt+2", "ctrl+alt+6"]
MOVES = ["Up", "Down", "Left", "Right", "Home", "End", "Prior", "Next"]

# Action kinds and their weights. "quit" ends the program (Alt+X) and is drawn only where restarts are
# wanted; "wm_close" is the window manager's Alt+F4 on the active window.
WEIGHTS = {
    "digit": 14, "separator": 4, "minus": 2, "e": 2, "letter": 3,
    "tab": 6, "shift_tab": 3, "return": 4, "escape": 3, "backspace": 3, "delete": 1, "move": 3, "space": 1,
    "function": 8, "modified_digit": 5, "ctrl_n": 1, "copy": 2, "paste": 8,
    "click": 16, "right_click": 1, "double_click": 1, "drag": 5,
    "language": 2, "wm_close": 0.5, "quit": 0.3,
}


class Action:
    """One drawn action: its kind and the parameters the generator gave it."""

    def __init__(self, kind, **params):
        self.kind = kind
        self.params = params

    def __str__(self):
        shown = []
        for k, v in self.params.items():
            if isinstance(v, float):
                v = round(v, 4)
            elif isinstance(v, str) and len(v) > 40:
                v = v[:37] + "...(%d chars)" % len(v)
            elif isinstance(v, list):
                v = [round(x, 3) if isinstance(x, float) else x for x in v]
            shown.append("%s=%r" % (k, v))
        return self.kind + (" " + " ".join(shown) if shown else "")


class ActionDrawer:
    """Draws actions from a generator seeded with the run's seed and phase."""

    def __init__(self, seed, phase, allow_quit):
        self.rng = random.Random("brisvane-monkey:%s:%s" % (seed, phase))
        self.kinds = [k for k in WEIGHTS if allow_quit or k != "quit"]
        self.weights = [WEIGHTS[k] for k in self.kinds]

    def choose_locale(self):
        return self.rng.choice(["de_DE.UTF-8", "en_US.UTF-8", "ru_RU.UTF-8"])

    def draw(self):
        r = self.rng
        kind = r.choices(self.kinds, self.weights)[0]
        if kind == "digit":
            return Action(kind, key=r.choice(string.digits))
        if kind == "separator":
            return Action(kind, key=r.choice(["comma", "period"]))
        if kind == "minus":
            return Action(kind, key="minus")
        if kind == "e":
            return Action(kind, key=r.choice(["e", "E"]))
        if kind == "letter":
            letter = r.choice(string.ascii_lowercase)
            return Action(kind, key=letter.upper() if r.random() < 0.3 else letter)
        if kind in ("tab", "shift_tab", "return", "escape", "backspace", "delete", "space"):
            return Action(kind, key={"tab": "Tab", "shift_tab": "shift+Tab", "return": "Return",
                                     "escape": "Escape", "backspace": "BackSpace", "delete": "Delete",
                                     "space": "space"}[kind])
        if kind == "move":
            return Action(kind, key=r.choice(MOVES))
        if kind == "function":
            return Action(kind, key=r.choice(FUNCTION_KEYS))
        if kind == "modified_digit":
            return Action(kind, key=r.choice(MODIFIED_DIGITS))
        if kind == "ctrl_n":
            return Action(kind, key="ctrl+n")
        if kind == "copy":
            return Action(kind, key="ctrl+shift+c")
        if kind == "paste":
            what = r.choice(sorted(PASTE_TEXTS))
            text = r.choice(PASTE_TEXTS[what])
            if r.random() < 0.4:
                text = text.replace(",", ".")
            return Action(kind, what=what, text=text, select_all=r.random() < 0.6)
        if kind in ("click", "right_click", "double_click"):
            # On a control (index into the controls shown, modulo their number) or anywhere in the window.
            return Action(kind, on_control=r.random() < 0.6, control=r.randrange(1000),
                          x=r.random(), y=r.random())
        if kind == "drag":
            steps = r.randint(2, 14)
            # Fractions of the strip's width; beyond 0 and 1 the pointer leaves the strip's ends, and now and
            # then its row.
            return Action(kind, start=r.random(),
                          moves=[r.uniform(-0.3, 1.3) for _ in range(steps)],
                          rows=[r.choice([0.5, 0.5, 0.5, -1.5, 3.0]) for _ in range(steps)])
        if kind == "language":
            return Action(kind, item=r.randrange(4), by_click=r.random() < 0.3)
        return Action(kind)
