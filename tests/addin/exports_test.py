#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The add-in library exports its entry points and the type information of the host interfaces, and
nothing else: a host can bind to nothing of the engine by accident.

    exports_test.py PRM2COMM_SO
"""
import subprocess
import sys

ENTRY_POINTS = {"Prm2CommCreateObject", "Prm2CommCreateHostObject", "Prm2CommHostInterfaceVersion",
                "Prm2CommCanUnloadNow", "DllRegisterServer", "DllUnregisterServer"}
INTERFACES = {"IZelviaComm", "AutomationObject", "AutomationError", "WordDocumentHost", "SpreadsheetHost",
              "HtmlDocumentHost", "BrowserHost"}
ALLOWED = ENTRY_POINTS | {f"typeinfo{kind} for pramik2::{c}" for c in INTERFACES for kind in ("", " name")}
# The library casts host documents to these, so their type information must be the hosts' own.
CAST_TO = {"WordDocumentHost", "SpreadsheetHost", "HtmlDocumentHost", "BrowserHost"}


def main():
    out = subprocess.run(["nm", "-D", "--defined-only", "-C", sys.argv[1]], capture_output=True, text=True,
                         check=True).stdout
    # "ADDRESS TYPE NAME" (the name may hold blanks)
    exported = {line.split(" ", 2)[2] for line in out.splitlines() if line.count(" ") >= 2}
    faults = []
    for name in sorted(exported - ALLOWED):
        faults.append(f"exported, but no entry point or host interface: {name}")
    for name in sorted(ENTRY_POINTS - exported):
        faults.append(f"entry point not exported: {name}")
    for c in sorted(CAST_TO):
        if f"typeinfo for pramik2::{c}" not in exported:
            faults.append(f"type information of a host interface not exported: {c}")
    for fault in faults[:40]:
        print(fault)
    if len(faults) > 40:
        print(f"... and {len(faults) - 40} more")
    print(f"{len(exported)} exported symbols, {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
