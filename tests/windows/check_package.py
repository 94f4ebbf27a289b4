#!/usr/bin/python3
"""The Windows packages from outside: the portable zip and the MSI.

- the zip unpacks to one folder Lumiquot/ with both programs, the guide of the
  host build, LIESMICH.txt and the licence texts;
- no DLL is missing and none unused: the import tables of every file in the
  folder (x86_64-w64-mingw32-objdump -p) against the folder itself plus the
  DLLs Windows has; every DLL of the folder is imported by a program or a
  plugin, every plugin lies where Qt looks for its kind;
- each program is a GUI-subsystem program with its icon (16 to 256 pixels), a
  manifest (per-monitor DPI v2, UTF-8, Windows 10/11), its version and the
  publisher the MSI names; beside it its console-subsystem companion .com;
- LIESMICH.txt in UTF-8 with a byte-order mark and CRLF lines, with what a
  user and a school's IT need to know;
- the MSI's File, Shortcut, Upgrade, Directory, Property and CustomAction
  tables and its summary (msiinfo).

Standard library only; exit status 0 on success, 1 on a fault.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import zipfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import Checker  # noqa: E402

# The DLLs that come with Windows 10 and 11 (and the API sets it resolves).
SYSTEM_DLLS = {
    "advapi32.dll", "authz.dll", "comdlg32.dll", "d3d9.dll", "d3d11.dll", "dwmapi.dll",
    "dwrite.dll", "dxgi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "mpr.dll",
    "msvcrt.dll", "netapi32.dll", "ole32.dll", "oleaut32.dll", "setupapi.dll", "shcore.dll",
    "shell32.dll", "shlwapi.dll", "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll",
    "winmm.dll", "winspool.drv", "ws2_32.dll", "wtsapi32.dll",
}
# Where Qt looks for each kind of plugin the programs load.
PLUGIN_FOLDERS = {"platforms", "styles"}
PUBLISHER = "Die Lumiquot-Entwickler"
PROGRAMS = {
    "lumiquot1": ("1.1", "1, 1, 0, 0"),
    "lumiquot2": ("1.2", "1, 2, 0, 0"),
}
VERSION_LINE = re.compile(r'set\((LUMIQUOT[12]_VERSION) ([0-9.]+)\)')


def imports(path):
    out = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], capture_output=True,
                         text=True, check=True).stdout
    return [m.group(1) for m in re.finditer(r"DLL Name: (\S+)", out)], out


def desktop_names(host):
    """Name[de] of the Linux build's desktop entries, by program."""
    names = {}
    folder = os.path.join(host, "packaging")
    for entry in os.listdir(folder):
        if entry.endswith(".desktop"):
            program = entry[:-len(".desktop")].rsplit(".", 1)[-1]
            with open(os.path.join(folder, entry), encoding="utf-8") as f:
                for line in f:
                    if line.startswith("Name[de]="):
                        names[program] = line.strip().split("=", 1)[1]
    return names


def check_zip(chk, zip_path, host, root_dir):
    with zipfile.ZipFile(zip_path) as z:
        names = [n for n in z.namelist() if not n.endswith("/")]
        z.extractall(root_dir)
    chk.expect(names and all(n.startswith("Lumiquot/") for n in names),
               "the zip holds one folder Lumiquot/ (%d files)" % len(names))
    folder = os.path.join(root_dir, "Lumiquot")
    for need in ("lumiquot1.exe", "lumiquot2.exe", "lumiquot1.com", "lumiquot2.com",
                 "lumiquot.pdf", "LIESMICH.txt",
                 "Lizenzen/Lumiquot-GPL-3.0.txt", "Lizenzen/Qt-LGPL-3.0.txt",
                 "Lizenzen/Qt-Quelltext.txt", "Lizenzen/MinGW-Laufzeit.txt",
                 "platforms/qwindows.dll", "translations/qtbase_de.qm"):
        chk.expect(os.path.isfile(os.path.join(folder, need)), "the folder holds " + need)
    chk.expect(any(f.endswith(".dll") for f in os.listdir(os.path.join(folder, "styles"))),
               "the folder holds a style")
    with open(os.path.join(folder, "lumiquot.pdf"), "rb") as a, \
            open(os.path.join(host, "help", "lumiquot.pdf"), "rb") as b:
        chk.expect(a.read() == b.read(), "lumiquot.pdf is the host build's guide")
    with open(os.path.join(folder, "LIESMICH.txt"), "rb") as f:
        raw = f.read()
    text = raw.decode("utf-8")
    chk.expect(raw.startswith(b"\xef\xbb\xbf") and raw.count(b"\n") == raw.count(b"\r\n")
               and "@" not in text,
               "LIESMICH.txt is UTF-8 with a byte-order mark and CRLF line ends")
    for what, needed in (
            ("both programs", ["lumiquot1.exe", "lumiquot2.exe"]),
            ("the USB stick", ["USB-Stick"]),
            ("the system requirements", ["Windows 10 oder Windows 11, 64 Bit"]),
            ("installing and removing the MSI", ["msiexec /i", "msiexec /x", "Apps"]),
            ("removing the portable folder", ["Dieser Ordner: Löschen Sie ihn."]),
            ("scripts", ["start /wait lumiquot1.exe", "lumiquot1.com", "%ERRORLEVEL%"]),
            ("what the programs write", [r"HKEY_CURRENT_USER\Software\QtProject"])):
        missing = [n for n in needed if n not in text]
        chk.expect(not missing, "LIESMICH.txt names %s (missing %s)" % (what, missing))
    chk.expect("nichts in die Registrierung" not in text,
               "LIESMICH.txt does not claim that nothing is written to the registry")
    patches = [n for n in os.listdir(os.path.join(folder, "Lizenzen"))
               if n.startswith("Qt-Korrektur-") and n.endswith(".patch")]
    chk.expect(patches, "the corrections of the shipped Qt are beside its licence (%s)" % patches)
    with open(os.path.join(folder, "Lizenzen", "Qt-Quelltext.txt"), encoding="utf-8") as f:
        source = f.read()
    chk.expect("qtbase-everywhere-src-6.8.0" in source and "qtsvg-everywhere-src-6.8.0" in source,
               "Qt-Quelltext.txt says where Qt's source is")
    with open(os.path.join(folder, "Lizenzen", "Qt-LGPL-3.0.txt"), encoding="utf-8") as f:
        chk.expect("GNU LESSER GENERAL PUBLIC LICENSE" in f.read(), "Qt's licence is the LGPL")
    with open(os.path.join(folder, "Lizenzen", "MinGW-Laufzeit.txt"), encoding="utf-8") as f:
        runtime = f.read()
    chk.expect("GCC RUNTIME LIBRARY EXCEPTION" in runtime and "winpthreads" in runtime,
               "the runtime's licence has GCC's runtime exception and winpthreads")
    return folder


def check_dlls(chk, folder):
    files = {}
    for base, _dirs, entries in os.walk(folder):
        for e in entries:
            if e.lower().endswith((".exe", ".com", ".dll")):
                files[os.path.relpath(os.path.join(base, e), folder)] = os.path.join(base, e)
    local = {r.lower(): r for r in files if os.path.dirname(r) == ""}
    wanted = {}
    for rel, path in sorted(files.items()):
        dlls, _ = imports(path)
        wanted[rel] = [d.lower() for d in dlls]
        missing = [d for d in dlls if d.lower() not in local and d.lower() not in SYSTEM_DLLS
                   and not d.lower().startswith("api-ms-win-")]
        chk.expect(not missing, "%s: every DLL it imports is there (%d; missing %s)"
                   % (rel, len(dlls), missing))
    plugins = [r for r in files if os.path.dirname(r) != ""]
    chk.expect(plugins and all(os.path.dirname(p) in PLUGIN_FOLDERS for p in plugins),
               "the plugins lie in Qt's folders: %s" % sorted(plugins))
    # What the programs and the plugins need, directly or through another DLL.
    used, todo = set(), [r for r in files if r.endswith((".exe", ".com"))] + plugins
    while todo:
        for d in wanted[todo.pop()]:
            if d in local and d not in used:
                used.add(d)
                todo.append(local[d])
    unused = sorted(local[d] for d in local if d.endswith(".dll") and d not in used)
    chk.expect(not unused, "no DLL of the folder is unused (unused: %s)" % unused)


def check_resources(chk, folder, names):
    for program, (version, commas) in PROGRAMS.items():
        exe = os.path.join(folder, program + ".exe")
        _, headers = imports(exe)
        chk.expect("(Windows GUI)" in headers, "%s is a GUI-subsystem program" % program)
        rc = subprocess.run(["x86_64-w64-mingw32-windres", "--input-format=coff", "-O", "rc",
                             "-i", exe], capture_output=True, text=True, check=True).stdout
        values = dict(re.findall(r'VALUE "(\w+)", L?"([^"]*)"', rc))
        chk.expect(values.get("CompanyName") == PUBLISHER,
                   "%s: CompanyName %r is the MSI's Manufacturer" % (program,
                                                                   values.get("CompanyName")))
        _, companion = imports(os.path.join(folder, program + ".com"))
        chk.expect("(Windows CUI)" in companion, "%s.com is a console-subsystem program" % program)
        chk.expect(values.get("ProductName") == "Lumiquot"
                   and values.get("FileDescription") == names.get(program)
                   and values.get("FileVersion") == version
                   and values.get("ProductVersion") == version
                   and ("FILEVERSION " + commas) in rc and ("PRODUCTVERSION " + commas) in rc,
                   "%s: version resource %s, %r (%s)" % (program, version, names.get(program),
                                                         values))
        sizes = sorted({ord(m.encode().decode("unicode_escape")) or 256 for m in
                        re.findall(r'^\s*"(\\\d{3})\\\d{3}\\000\\000", 1, 32', rc, re.M)})
        chk.expect(sizes and sizes[0] == 16 and sizes[-1] == 256 and 32 in sizes and 48 in sizes,
                   "%s: the icon in %s pixels" % (program, sizes))
        manifest = "".join(re.findall(r'^\s*"(.*)\\n"$', rc.split("RT_MANIFEST", 1)[-1], re.M))
        chk.expect("PerMonitorV2" in manifest and "<activeCodePage" in manifest
                   and ">UTF-8<" in manifest
                   and "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" in manifest,
                   "%s: manifest with per-monitor DPI v2, UTF-8, Windows 10/11" % program)


def msi_table(msi, table):
    out = subprocess.run(["msiinfo", "export", msi, table], capture_output=True, text=True,
                         check=True).stdout.splitlines()
    header = out[0].split("\t")
    return [dict(zip(header, line.split("\t"))) for line in out[3:] if line]


def check_msi(chk, msi, folder, names):
    files = msi_table(msi, "File")
    in_msi = sorted(f["FileName"].split("|")[-1] for f in files)
    in_zip = sorted(e for _b, _d, es in os.walk(folder) for e in es)
    chk.expect(in_msi == in_zip, "the MSI installs the portable folder's %d files" % len(in_zip))
    dirs = {d["Directory"]: d for d in msi_table(msi, "Directory")}
    chk.expect(dirs.get("INSTALLDIR", {}).get("Directory_Parent") == "ProgramFiles64Folder"
               and dirs["INSTALLDIR"]["DefaultDir"] == "Lumiquot",
               "it installs into Program Files\\Lumiquot")
    shortcuts = {s["Name"]: s["Target"] for s in msi_table(msi, "Shortcut")}
    expected = {names["lumiquot1"]: "[INSTALLDIR]lumiquot1.exe",
                names["lumiquot2"]: "[INSTALLDIR]lumiquot2.exe",
                "Erläuterung zu Lumiquot": "[INSTALLDIR]lumiquot.pdf"}
    chk.expect(shortcuts == expected, "Start-menu entries under the desktop entries' names "
               "and for the guide: %s" % shortcuts)
    chk.expect(all(s["Directory_"] == "MenuFolder" for s in msi_table(msi, "Shortcut"))
               and dirs.get("MenuFolder", {}).get("Directory_Parent") == "ProgramMenuFolder",
               "the entries are in the Start menu's folder Lumiquot")
    upgrade = msi_table(msi, "Upgrade")
    props = {p["Property"]: p["Value"] for p in msi_table(msi, "Property")}
    chk.expect(props.get("UpgradeCode") == "{5B538760-2C4B-417C-BC8C-CD00072688B9}"
               and any(u["UpgradeCode"] == props["UpgradeCode"] and u["VersionMax"] == "1.2.0"
                       and u["ActionProperty"] == "WIX_UPGRADE_DETECTED" for u in upgrade),
               "a fixed UpgradeCode; older versions are found to be replaced (%s)" % upgrade)
    chk.expect(any(u["ActionProperty"] == "WIX_UPGRADE_DETECTED" and u["VersionMax"] == "1.2.0"
                   and int(u["Attributes"]) & 0x200 for u in upgrade),
               "the same version is replaced too (VersionMax inclusive: %s)" % upgrade)
    chk.expect(props.get("Manufacturer") == PUBLISHER and props.get("ProductLanguage") == "1031",
               "Manufacturer %r, ProductLanguage 1031 (%s)" % (PUBLISHER, {
                   k: props.get(k) for k in ("Manufacturer", "ProductLanguage")}))
    summary = subprocess.run(["msiinfo", "suminfo", msi], capture_output=True, text=True,
                             check=True).stdout
    template = re.search(r"^Template: (.*)$", summary, re.M)
    chk.expect(template and template.group(1).strip() == "x64;1031"
               and re.search(r"^Author: %s$" % re.escape(PUBLISHER), summary, re.M),
               "the summary's language is 1031 and its author the publisher (%s)"
               % (template.group(1) if template else summary))
    actions = {a["Action"]: a for a in msi_table(msi, "CustomAction")}
    # Immediate (not in the script, 0x400), so that the registration sees it.
    sets_location = [a for a in actions.values() if a["Source"] == "ARPINSTALLLOCATION"
                     and a["Target"] == "[INSTALLDIR]" and not int(a["Type"]) & 0x400]
    sequence = {a["Action"]: int(a["Sequence"]) for a in msi_table(msi, "InstallExecuteSequence")}
    chk.expect(sets_location and sequence["CostFinalize"]
               < sequence.get(sets_location[0]["Action"], 1 << 30) < sequence["RegisterProduct"],
               "ARPINSTALLLOCATION is set to the folder during the installation (%s)" % actions)
    chk.expect(props.get("ProductVersion") == "1.2.0" and props.get("ALLUSERS") == "1"
               and props.get("ProductName") == "Lumiquot" and "ARPPRODUCTICON" in props,
               "version 1.2, per machine, with an icon in Apps & Features (%s)"
               % {k: props.get(k) for k in ("ProductVersion", "ALLUSERS", "ARPPRODUCTICON")})


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True, help="the Windows build folder")
    ap.add_argument("--host", required=True, help="the Linux build folder")
    args = ap.parse_args()
    with open(os.path.join(os.path.dirname(__file__), "..", "..", "CMakeLists.txt")) as f:
        versions = dict(VERSION_LINE.findall(f.read()))
    package = versions["LUMIQUOT2_VERSION"]
    chk = Checker()
    names = desktop_names(args.host)
    with tempfile.TemporaryDirectory(prefix="lumiquot-zip-") as tmp:
        folder = check_zip(chk, os.path.join(args.build, "lumiquot-%s-windows-x64.zip" % package),
                           args.host, tmp)
        check_dlls(chk, folder)
        check_resources(chk, folder, names)
        check_msi(chk, os.path.join(args.build, "lumiquot-%s-x64.msi" % package), folder, names)
    for kind in ("zip", "msi"):
        path = os.path.join(args.build, ("lumiquot-%s-windows-x64.zip" if kind == "zip"
                                         else "lumiquot-%s-x64.msi") % package)
        print("%s: %.1f MB" % (os.path.basename(path), os.path.getsize(path) / 1e6))
    print("packages: %d faults" % len(chk.faults))
    return 1 if chk.faults else 0


if __name__ == "__main__":
    sys.exit(main())
