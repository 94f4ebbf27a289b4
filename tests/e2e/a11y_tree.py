#!/usr/bin/python3
"""End-to-end test of what a screen reader gets from one Lumiquot program.

Runs inside a private session bus (dbus-run-session, see CMakeLists.txt) with
its own Xvfb and the AT-SPI registry of at-spi2-core, starts the program with
Qt's AT-SPI bridge switched on and reads its accessibility tree through
pyatspi, as Orca would:

- both windows (the main window and the About box): a name for every control
  that can take the focus;
- every labelled field is LABELLED_BY its label, and the label LABEL_FOR it;
- the scroll bars' values are the numbers their fields show (0.01, not 1),
  also after a value is set through AT-SPI;
- the diagram is an image with a name, and its description says what is
  drawn, before and after "Zeichne" (pressed with Return on the focused
  button); the button's description changes too, with an AT-SPI event, and a
  notification with the results appears (what Orca reads out);
- Tab reaches the diagram after the last stop of the window, and the arrow
  keys move its crosshair: the S readout follows.

Exit status 0 on success, 1 on failure, 77 when a tool is missing (skipped).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from xsession import (Checker, X, Failure, Processes, program_env, start_xvfb,  # noqa: E402
                      wait_for, end_on_signals)

SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# (label text, role of the field it labels)
LABELLED = [
    ("Geschwindigkeit", "scroll bar"),
    ("Lumiquot", "scroll bar"),
    ("Zeitintervall", "scroll bar"),
    ("Zweistein empfängt Lichtblitz (nach seiner Uhr)", "text"),
    ("x =", "text"),
    ("t =", "text"),
    ("Einstein empfängt das reflektierte Signal zum Zeitpunkt", "text"),
    ("S-Koordinaten:", "text"),
    ("S'-Koordinaten:", "text"),
]

# (bar name, current, minimum, maximum, step) at start
BARS = [
    ("Geschwindigkeit", 0.01, 0.01, 0.99, 0.01),
    ("Lumiquot", 1.01, 1.01, 5.0, 0.01),
    ("Zeitintervall", 1.0, 1.0, 10.0, 0.1),
]


def walk(obj):
    yield obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--title", required=True)
    ap.add_argument("--horizontal", action="store_true",
                    help="time runs to the right (lumiquot2)")
    args = ap.parse_args()

    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("skipped: %s is not installed (scripts/install-deps installs it)" % tool)
            return SKIP
    if not os.path.exists(BUS_LAUNCHER) or "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        print("skipped: needs at-spi2-core and a session bus (run under dbus-run-session)")
        return SKIP
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        import pyatspi  # noqa: F401
    except (ImportError, ValueError):
        print("skipped: python3-pyatspi is not installed (scripts/install-deps installs it)")
        return SKIP

    end_on_signals()

    chk = Checker()
    procs = Processes()
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="lumiquot-a11y-") as tmp:
        env = program_env(tmp)
        try:
            env["DISPLAY"] = start_xvfb(procs, env)
            os.environ["DISPLAY"] = env["DISPLAY"]
            procs.start([BUS_LAUNCHER, "--launch-immediately"], env=env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            app_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            with open(os.path.join(tmp, "program.log"), "wb") as log:
                app = procs.start([os.path.abspath(args.program)], cwd=tmp, env=app_env,
                                  stdout=log, stderr=subprocess.STDOUT)
            run(X(env), args, chk)
            chk.expect(app.poll() is None, "the program is still running")
        except Failure as e:
            chk.expect(False, str(e))
        except Exception as e:  # an AT-SPI call that failed
            chk.expect(False, "%s: %s" % (type(e).__name__, e))
        finally:
            procs.end_all()
    print("%s: %.1f s, %d faults" % (args.title, time.monotonic() - started, len(chk.faults)))
    return 1 if chk.faults else 0


def run(x, args, chk):
    import pyatspi
    from gi.repository import GLib

    def frame_named(title):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for win in app:
                if win is not None and win.name == title:
                    return win
        return None

    def pump(seconds):
        ctx = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while ctx.pending():
                ctx.iteration(False)
            time.sleep(0.02)

    win_id = x.find_window(args.title, timeout=20)
    frame = wait_for("the main window in the AT-SPI tree", lambda: frame_named(args.title),
                     timeout=20)
    x.xdotool("windowfocus", "--sync", win_id)

    def objects():
        return list(walk(frame))

    def role(o):
        return o.getRoleName()

    def focusable(o):
        return o.getState().contains(pyatspi.STATE_FOCUSABLE)

    def focused(o):
        return o.getState().contains(pyatspi.STATE_FOCUSED)

    def targets(o, relation):
        out = []
        for r in o.getRelationSet():
            if r.getRelationType() == relation:
                out += [r.getTarget(i) for i in range(r.getNTargets())]
        return out

    def one(pred, what):
        found = [o for o in objects() if pred(o)]
        if len(found) != 1:
            raise Failure("expected one %s, found %d" % (what, len(found)))
        return found[0]

    def text_of(o):
        t = o.queryText()
        return t.getText(0, t.characterCount)

    # -- names
    unnamed = [(role(o), o.getIndexInParent()) for o in objects()
               if focusable(o) and not o.name.strip()]
    count = sum(1 for o in objects() if focusable(o))
    chk.expect(count >= 19 and not unnamed,
               "all %d focusable objects of the main window have a name (unnamed: %s)"
               % (count, unnamed))
    bar = one(lambda o: role(o) == "menu bar", "menu bar")
    chk.expect(bar.name == "Menüleiste", "the menu bar is named %r" % bar.name)
    tabs = one(lambda o: role(o) == "page tab list", "page tab list")
    chk.expect(sorted(t.name for t in tabs if role(t) == "page tab") == ["Lumiquot", "S'-System"],
               "the sheets' tabs are named Lumiquot and S'-System")

    # -- labels
    for text, field_role in LABELLED:
        label = one(lambda o, t=text: role(o) == "label" and o.name == t, "label %r" % text)
        fors = targets(label, pyatspi.RELATION_LABEL_FOR)
        ok = len(fors) == 1 and role(fors[0]) == field_role
        if ok:
            back = targets(fors[0], pyatspi.RELATION_LABELLED_BY)
            ok = fors[0].name == text and len(back) == 1 and back[0].name == text
        chk.expect(ok, "label %r is LABEL_FOR a %s named by it, which is LABELLED_BY it"
                   % (text, field_role))

    # -- scroll bars
    for name, cur, lo, hi, step in BARS:
        sb = one(lambda o, n=name: role(o) == "scroll bar" and o.name == n, "bar %r" % name)
        v = sb.queryValue()
        got = (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement)
        chk.expect(got == (cur, lo, hi, step),
                   "bar %r: value %s, range %s..%s, step %s (got %s)" % (name, cur, lo, hi, step, got))
    vbar = one(lambda o: role(o) == "scroll bar" and o.name == "Geschwindigkeit", "speed bar")
    vbar.queryValue().currentValue = 0.5
    vfield = one(lambda o: role(o) == "text" and o.name == "Geschwindigkeit v", "speed field")
    kfield = one(lambda o: role(o) == "text" and o.name == "Lumiquot k", "k field")
    wait_for("v to be set", lambda: text_of(vfield) == "  0.5000", timeout=5)
    chk.expect(vbar.queryValue().currentValue == 0.5 and text_of(kfield) == "  1.7321",
               "setting the speed bar to 0.5 through AT-SPI moves it: v 0.5000, k 1.7321")

    # -- the diagram before and after "Zeichne"
    diagram = one(lambda o: role(o) == "image", "image")
    chk.expect(diagram.name == "Raum-Zeit-Diagramm", "the diagram is an image named %r"
               % diagram.name)
    def long_text(o):
        text = o.queryText()
        return text.getText(0, text.characterCount)

    chk.expect(diagram.description == "leer" and
               long_text(diagram) == "Leer: noch nichts gezeichnet.",
               "before drawing it is described as empty (%r, %r)"
               % (diagram.description, long_text(diagram)))

    events = []

    def on_event(e):
        events.append((e.type, e.source.name if e.source else None))

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-description",
                                           "object:state-changed:showing",
                                           "object:state-changed:focused")
    # The program sends only the kinds of event a listener has asked for, and
    # hears of the asking a moment later, in the order asked: once a focus
    # change arrives, it sends the other two kinds as well.
    fields = [vfield, kfield]

    def heard():
        fields.reverse()
        fields[0].queryComponent().grabFocus()
        pump(0.05)
        return any(t == "object:state-changed:focused" for t, _ in events)

    wait_for("the program to send the events asked for", heard, timeout=10)
    del events[:]
    tab = one(lambda o: role(o) == "page tab" and o.name == "Lumiquot", "tab Lumiquot")
    action = tab.queryAction()
    action.doAction(next(i for i in range(action.nActions) if action.getName(i).lower() == "press"))
    zeichne = one(lambda o: role(o) == "push button" and o.name == "Zeichne", "button Zeichne")
    wait_for("the button Zeichne to be showing",
             lambda: zeichne.getState().contains(pyatspi.STATE_SHOWING), timeout=5)
    zeichne.queryComponent().grabFocus()
    wait_for("the button Zeichne to take the focus", lambda: focused(zeichne), timeout=5)
    x.key("Return")
    wait_for("the diagram's description to change",
             lambda: diagram.description.startswith("Lichtblitz"), timeout=10)
    # The events of the change: the button's new description and the
    # notification shown (checked below; waited for here, up to a bound).
    try:
        wait_for("the events of the drawing",
                 lambda: pump(0.05) or
                 {("object:property-change:accessible-description", "Zeichne"),
                  ("object:state-changed:showing", "Zeichne")} <= set(events), timeout=10)
    except Failure:
        pass
    # Said at each focus: what is drawn, in a few words; the long description
    # is the diagram's text, read on request.
    chk.expect(diagram.description == "Lichtblitz-Konstruktion",
               "the diagram's description says what is drawn (%r)" % diagram.description)
    desc = long_text(diagram)
    print("diagram after Zeichne: %r" % desc)
    # v = 0.5 (k = 1.7321) and the stored T = 2: the worked example.
    for part in ("v = 0.5000", "k = 1.7321", "T = 2.0000", "(nach seiner Uhr): 3.4642",
                 "x = 2.0000, t = 4.0000", "zum Zeitpunkt 6.0003"):
        chk.expect(part in desc, "the diagram's text holds %r" % part)
    chk.expect(zeichne.description == diagram.description and focused(zeichne),
               "the focused button Zeichne says what it drew")
    chk.expect(("object:property-change:accessible-description", "Zeichne") in events,
               "an AT-SPI event told of the button's new description (events: %s)" % events)
    # Orca 43 does not speak description changes from Qt 6.4; it speaks a
    # notification that appears.
    note = one(lambda o: role(o) == "notification", "notification")
    chk.expect(note.name == "Zeichne" and note.description == desc and
               ("object:state-changed:showing", "Zeichne") in events,
               "a notification named Zeichne with the description appeared")

    # Zeichne again: the same drawing, the same description, told again.
    del events[:]
    x.key("Return")
    wait_for("an AT-SPI event for the second Zeichne",
             lambda: pump(0.1) or
             ("object:property-change:accessible-description", "Zeichne") in events,
             timeout=10)
    try:
        wait_for("the diagram's event for the second Zeichne",
                 lambda: pump(0.05) or
                 ("object:property-change:accessible-description", "Raum-Zeit-Diagramm")
                 in events, timeout=10)
    except Failure:
        pass
    chk.expect(long_text(diagram) == desc and
               ("object:property-change:accessible-description", "Zeichne") in events and
               ("object:property-change:accessible-description", "Raum-Zeit-Diagramm") in events,
               "the same drawing again tells of the diagram's and the button's description "
               "(events: %s)" % events)

    # -- Tab to the diagram, arrows move the crosshair, the readout follows
    sfield = one(lambda o: role(o) == "text" and o.name == "S-Koordinaten:", "S readout")
    sfield.queryComponent().grabFocus()
    wait_for("the S readout to take the focus", lambda: focused(sfield), timeout=5)
    x.key("Tab")
    chk.expect(wait_for("the diagram to take the focus", lambda: focused(diagram), timeout=5),
               "Tab after the S readout focuses the diagram")
    x.key("Home", "shift+Up", "shift+Up", "Right")
    readout = wait_for("the S readout to follow the crosshair",
                       lambda: (lambda t: t if t != "(0; 0)" else None)(text_of(sfield)), timeout=5)
    # Twenty pixels up and one to the right of the origin: 0.96 on the upward
    # axis, 0.05 on the other.
    want = "(t=0,05; x=0,96)" if args.horizontal else "(t=0,96; x=0,05)"
    chk.expect(readout == want,
               "Home, Shift+Up twice and Right give the readout %s (got %r)" % (want, readout))

    # -- the About box: the last item of the last menu
    x.key("F10", "Left", "Up", "Return")
    info = wait_for("the About box in the AT-SPI tree", lambda: frame_named("Info"), timeout=10)
    named = [(o.getRoleName(), o.name) for o in walk(info) if focusable(o)]
    chk.expect(named and all(n.strip() for _, n in named),
               "every focusable object of the About box has a name: %s" % named)
    x.key("Return")
    wait_for("the About box to close", lambda: x.window_gone("Info"), timeout=10)


if __name__ == "__main__":
    sys.exit(main())
