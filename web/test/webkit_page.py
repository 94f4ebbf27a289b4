"""Drives the page in a WebKitGTK web view (run under Xvfb) for the engine
tests: loads URL, asks one JavaScript expression after another (each gives a
JSON text) and lets STEP decide on each answer, waiting for the page's own
states, never for a delay; gives up after a minute. Writes the result with
the engine's name as JSON to OUT."""
import json

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

# What STEP answers: ask the same again in a moment, or run SCRIPT and then
# ask EXPRESSION, or stop with the answer as the result.
WAIT = "wait"


def run(script, expression):
    return ("run", script, expression)


def done(state):
    return ("done", state)


def drive(url, out, expression, step, late):
    """Asks EXPRESSION once the page has loaded; STEP(state) gets each parsed
    answer and gives WAIT, run(...) or done(...). LATE is the error when the
    minute runs out. Returns the exit status (0 without an error)."""
    result = {}
    asking = [expression]
    window = Gtk.OffscreenWindow()
    window.set_default_size(1024, 768)
    settings = WebKit2.Settings()
    settings.set_allow_file_access_from_file_urls(True)
    view = WebKit2.WebView.new_with_settings(settings)
    window.add(view)
    window.show_all()

    def failed(e):
        result["error"] = str(e)
        Gtk.main_quit()

    def answered(v, task):
        try:
            text = v.evaluate_javascript_finish(task).to_string()
        except GLib.Error as e:
            failed(e)
            return
        next_step = step(json.loads(text))
        if next_step == WAIT:
            GLib.timeout_add(50, ask)
        elif next_step[0] == "run":
            asking[0] = next_step[2]
            v.evaluate_javascript(next_step[1], -1, None, None, None, ran)
        else:
            result.update(next_step[1])
            Gtk.main_quit()

    def ran(v, task):
        try:
            v.evaluate_javascript_finish(task)
        except GLib.Error as e:
            failed(e)
            return
        ask()

    def ask():
        view.evaluate_javascript(asking[0], -1, None, None, None, answered)
        return False

    def changed(v, event):
        if event == WebKit2.LoadEvent.FINISHED:
            ask()

    def give_up():
        result["error"] = late
        Gtk.main_quit()
        return False

    view.connect("load-changed", changed)
    GLib.timeout_add_seconds(60, give_up)
    view.load_uri(url)
    Gtk.main()
    result["engine"] = "WebKitGTK %d.%d.%d" % (WebKit2.get_major_version(), WebKit2.get_minor_version(),
                                               WebKit2.get_micro_version())
    with open(out, "w", encoding="utf-8") as f:
        json.dump(result, f)
    return 0 if "error" not in result else 1
