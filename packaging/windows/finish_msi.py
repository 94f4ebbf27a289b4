#!/usr/bin/python3
"""Sets what wixl leaves out of the MSI it builds, with msitools' msibuild.

- The summary's language: wixl writes 1033 into the template whatever the
  package says; the installer's language is German (1031, its ProductLanguage).
- A rebuilt package of the same version replaces an installed one instead of
  installing beside it (WiX's AllowSameVersionUpgrades, which wixl does not
  know): the Upgrade row that finds older versions includes the version itself
  (msidbUpgradeAttributesVersionMaxInclusive). A downgrade stays refused.

    finish_msi.py MSI SUBJECT AUTHOR LANGUAGE
"""

import os
import re
import subprocess
import sys
import tempfile

VERSION_MAX_INCLUSIVE = 0x200


def main():
    msi, subject, author, language = sys.argv[1:5]
    info = subprocess.run(["msiinfo", "suminfo", msi], capture_output=True, text=True,
                          check=True).stdout
    template = re.search(r"^Template: ([^;\n]*);", info, re.M).group(1)
    package_code = re.search(r"^Revision number \(UUID\): (\S+)", info, re.M).group(1)
    with tempfile.TemporaryDirectory() as tmp:
        idt = os.path.join(tmp, "Upgrade.idt")
        table = subprocess.run(["msiinfo", "export", msi, "Upgrade"], capture_output=True,
                               check=True).stdout.decode("utf-8")
        rows = table.split("\r\n")
        header = rows[0].split("\t")
        attributes, action = header.index("Attributes"), header.index("ActionProperty")
        found = False
        for i, row in enumerate(rows[3:], start=3):
            cells = row.split("\t")
            if len(cells) == len(header) and cells[action] == "WIX_UPGRADE_DETECTED":
                cells[attributes] = str(int(cells[attributes] or 0) | VERSION_MAX_INCLUSIVE)
                rows[i] = "\t".join(cells)
                found = True
        if not found:
            sys.exit("finish_msi.py: no Upgrade row WIX_UPGRADE_DETECTED in " + msi)
        with open(idt, "wb") as f:
            f.write("\r\n".join(rows).encode("utf-8"))
        subprocess.run(["msibuild", msi, "-i", idt], check=True)
    subprocess.run(["msibuild", msi, "-s", subject, author, "%s;%s" % (template, language),
                    package_code], check=True)


if __name__ == "__main__":
    main()
