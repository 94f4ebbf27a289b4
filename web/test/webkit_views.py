#!/usr/bin/python3
"""Opens the page in a WebKitGTK web view (run under Xvfb), runs ACT once the
page is ready and writes as JSON what READ gives once it gives more than null
(READ is a JavaScript expression whose value is a JSON text or null), with the
engine's name. Waits for the page's own states, never for a delay; gives up
after a minute.
    webkit_views.py URL OUT.json ACT READ"""
import json
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

READY = 'document.body.dataset.ready === "true" ? "true" : "null"'


def main():
    url, out, act, read = sys.argv[1:5]
    result = {}
    window = Gtk.OffscreenWindow()
    window.set_default_size(1024, 768)
    settings = WebKit2.Settings()
    settings.set_allow_file_access_from_file_urls(True)
    view = WebKit2.WebView.new_with_settings(settings)
    window.add(view)
    window.show_all()
    acted = []

    def answered(v, task):
        try:
            text = v.evaluate_javascript_finish(task).to_string()
        except GLib.Error as e:
            result["error"] = str(e)
            Gtk.main_quit()
            return
        state = json.loads(text)
        if state is None:
            GLib.timeout_add(50, ask)
            return
        if not acted:
            acted.append(True)
            v.evaluate_javascript(act + "; 0", -1, None, None, None, ran)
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
        view.evaluate_javascript(read if acted else READY, -1, None, None, None, answered)
        return False

    def changed(v, event):
        if event == WebKit2.LoadEvent.FINISHED:
            ask()

    def give_up():
        result["error"] = "the page did not get to the state asked for within a minute"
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
