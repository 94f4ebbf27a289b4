#!/usr/bin/python3
"""Opens the page in a WebKitGTK web view (run under Xvfb) and writes what its
diagram shows as JSON: the canvas as a PNG data URL, its label cells, its
device pixel ratio, the engine's user agent and the text fields' texts. Waits
for the page's own "ready" state, never for a delay; gives up after a minute.
With SCRIPT, runs it once the page is ready (a menu command, a button) and
reads the diagram once it has drawn once more.
    webkit_canvas.py URL OUT.json [SCRIPT]"""
import json
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

READ = """JSON.stringify(document.body.dataset.ready === "true" ? {
  url: document.getElementById("MinKS").toDataURL("image/png"),
  cells: window.lumiquot.textCells(), ratio: window.lumiquot.ratio(),
  ua: navigator.userAgent, errors: window.lumiquot.errors,
  drawings: Number(document.body.dataset.drawings || 0),
  fields: Object.fromEntries([...document.querySelectorAll("input[type=text]")].map((e) => [e.id, e.value])) } : null)"""


def main():
    url, out = sys.argv[1], sys.argv[2]
    script = sys.argv[3] if len(sys.argv) > 3 else None
    result = {}
    before = []
    window = Gtk.OffscreenWindow()
    window.set_default_size(1024, 768)
    settings = WebKit2.Settings()
    settings.set_allow_file_access_from_file_urls(True)
    view = WebKit2.WebView.new_with_settings(settings)
    window.add(view)
    window.show_all()

    def asked(v, task):
        try:
            value = v.evaluate_javascript_finish(task)
            text = value.to_string()
        except GLib.Error as e:
            result["error"] = str(e)
            Gtk.main_quit()
            return
        state = json.loads(text)
        if state is None or (before and state["drawings"] <= before[0]):
            GLib.timeout_add(50, ask)
            return
        if script and not before:
            # Ready: the script now, then the diagram once it has drawn.
            before.append(state["drawings"])
            v.evaluate_javascript(script, -1, None, None, None, ran)
            return
        result.update(state)
        Gtk.main_quit()

    def ran(v, task):
        try:
            v.evaluate_javascript_finish(task)
        except GLib.Error as e:
            result["error"] = str(e)
            Gtk.main_quit()
            return
        ask()

    def ask():
        view.evaluate_javascript(READ, -1, None, None, None, asked)
        return False

    def changed(v, event):
        if event == WebKit2.LoadEvent.FINISHED:
            ask()

    def give_up():
        result["error"] = "the page did not get ready within a minute"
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


if __name__ == "__main__":
    sys.exit(main())
