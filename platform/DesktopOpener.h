#pragma once
// Runs the freedesktop opener (xdg-open) for one file, with the file as its only
// argument and no shell, and reports when it ends without success.
#include <QString>
#include <functional>

namespace desktopopener {

// The opener to run on this desktop: xdg-open on PATH under X11 or Wayland;
// empty elsewhere (offscreen, Windows, macOS), where Qt's own opener is used.
QString Program();

// Starts `program` for `path`. Returns false when it cannot be started. Otherwise
// `failed(path)` is called from the event loop if the opener later exits with a
// non-zero status (it found no program for the file, or that program failed).
// When the application quits, an opener still running is stopped (not the viewer).
bool Start(const QString& program, const QString& path,
           std::function<void(const QString& path)> failed);

}  // namespace desktopopener
