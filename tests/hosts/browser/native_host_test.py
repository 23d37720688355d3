#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser host over its protocol, as the browser talks to it: two
# requests answered in order, an oversized and a malformed one refused
# while the host goes on serving, and exit 0 at the end of its input.
# Usage: native_host_test.py HOST DICTIONARY_FOLDER WORK_FOLDER
import json
import os
import shutil
import struct
import subprocess
import sys

host, share, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
env = dict(os.environ, PRAMIK2_PROGRAM_DIR=share + "/", PRAMIK2_DATA_DIR=work, PRAMIK2_CONFIG_DIR=work)


def frame(body: bytes) -> bytes:
    return struct.pack("<I", len(body)) + body


def request(obj) -> bytes:
    return frame(json.dumps(obj, ensure_ascii=False).encode("utf-8"))


def answers(data: bytes):
    out = []
    while data:
        (n,) = struct.unpack("<I", data[:4])
        out.append(json.loads(data[4 : 4 + n].decode("utf-8")))
        data = data[4 + n :]
    return out


def run(stdin: bytes):
    p = subprocess.run([host, "chrome-extension://test/"], input=stdin, capture_output=True, env=env, timeout=120)
    return p.returncode, answers(p.stdout), p.stderr.decode("utf-8", "replace")


failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


stream = b"".join(
    [
        request({"id": 1, "dir": "ru-pl", "units": ["Книга в столе.", " Книга ", "  ", ""]}),
        # Larger than 1 MiB: refused without an id, the host goes on.
        frame(b'{"id":2,"dir":"ru-pl","units":["' + b"a" * (1024 * 1024) + b'"]}'),
        b"\x05\x00\x00\x00{id:3",
        request({"id": 4, "dir": "xx-yy", "units": ["a"]}),
        request({"id": 5, "dir": "ru-pl", "units": ["Книга", 7]}),
        request({"id": 6, "dir": "ru-pl", "units": ["Книга в столе. Книга в столе."]}),
    ]
)
code, got, err = run(stream)
check("exit status at the end of input", code, 0)
check("answer count", len(got), 6)
if len(got) == 6:
    check("first request", got[0], {"id": 1, "units": ["Książka jest w stole.", " Książka ", "  ", ""]})
    check("oversized id", got[1].get("id", "missing"), None)
    check("oversized is refused", "error" in got[1] and "units" not in got[1], True)
    check("malformed id", got[2].get("id", "missing"), None)
    check("malformed is refused", "error" in got[2], True)
    check("unknown direction", (got[3].get("id"), "error" in got[3]), (4, True))
    check("a unit that is not text", (got[4].get("id"), "error" in got[4]), (5, True))
    check("second request after the refusals", got[5], {"id": 6, "units": ["Książka jest w stole. Książka jest w stole."]})

# Formatted units: each run gets the translation of its own words (the
# bold "в" its "w", the link its sentence); runs or objects that do not fit
# the text refuse the request.
formatted = {"text": "Книга в столе. Книга в столе.", "runs": [6, 7, 15, 29]}
code, got, err = run(b"".join([
    request({"id": 1, "dir": "ru-pl", "units": [formatted, {"text": "Книга в столе.", "runs": [7, 14], "objects": [1]}, "Книга"]}),
    request({"id": 2, "dir": "ru-pl", "units": [{"text": "Книга", "runs": [3, 2, 5]}]}),
    request({"id": 3, "dir": "ru-pl", "units": [{"text": "Книга", "runs": [3]}]}),
    request({"id": 4, "dir": "ru-pl", "units": [{"text": "Книга", "runs": [5], "objects": [2]}]}),
    request({"id": 5, "dir": "ru-pl", "units": [{"text": "Книга", "runs": [5.5]}]}),
    request({"id": 6, "dir": "ru-pl", "units": [{"text": "Книга"}]}),
]))
check("formatted: answers", len(got), 6)
if len(got) == 6:
    check("formatted: pieces per run", got[0], {"id": 1, "units": [
        ["Książka jest ", "w", " stole. ", "Książka jest w stole."],
        ["Książka jest w", " stole."], "Książka"]})
    for k, why in enumerate(["runs out of order", "runs short of the text", "object after no run",
                             "run end not whole", "no runs"], start=1):
        check(f"formatted: {why} refused", (got[k].get("id"), "error" in got[k]), (k + 1, True))

# Polish into Russian, and the end of input inside a message.
code, got, err = run(request({"id": 9, "dir": "pl-ru", "units": ["Książka w stole."]}) + b"\x10\x00\x00\x00{")
check("exit status with a message cut short", code, 0)
check("pl-ru", got, [{"id": 9, "units": ["Книга в столе."]}])

# Ids the answer could not carry back exactly are refused; a text is an id.
code, got, err = run(
    frame(b'{"id":1e400,"dir":"ru-pl","units":["\xd0\x9a\xd0\xbd\xd0\xb8\xd0\xb3\xd0\xb0"]}')
    + request({"id": 1.5, "dir": "ru-pl", "units": ["Книга"]})
    + request({"id": 2**53, "dir": "ru-pl", "units": ["Книга"]})
    + request({"id": True, "dir": "ru-pl", "units": ["Книга"]})
    + request({"id": "k7", "dir": "ru-pl", "units": ["Книга"]})
    + request({"id": -(2**53 - 1), "dir": "ru-pl", "units": ["Книга"]})
)
check("ids: answers", [(a.get("id", "missing"), "error" in a) for a in got],
      [(None, True), (None, True), (None, True), (None, True), ("k7", False), (-(2**53 - 1), False)])

# A direction chosen for one request is that request's: switching between
# requests writes nothing (the first use of each direction creates its key).
config = os.path.join(work, "config-directions")
os.makedirs(config)
env_before = dict(env)
env["PRAMIK2_CONFIG_DIR"] = config


def snapshot():
    out = {}
    for folder, _, files in os.walk(config):
        for f in files:
            st = os.stat(os.path.join(folder, f))
            out[os.path.relpath(os.path.join(folder, f), config)] = (st.st_ino, st.st_mtime_ns, st.st_size)
    return out


both = request({"id": 1, "dir": "ru-pl", "units": ["Книга"]}) + request({"id": 2, "dir": "pl-ru", "units": ["Książka"]})
code, got, err = run(both)
check("directions, first use", [a.get("units") for a in got], [["Książka"], ["Книга"]])
before = snapshot()
code, got, err = run(both * 3)
check("directions switched", [a.get("units") for a in got], [["Książka"], ["Книга"]] * 3)
check("settings store after switching directions", snapshot(), before)
env.clear()
env.update(env_before)

# A unit over the limit is refused before it is translated: without
# dictionaries the refusal is still the size's, not the dictionary's.
env["PRAMIK2_PROGRAM_DIR"] = work + "/none/"
code, got, err = run(request({"id": 3, "dir": "ru-pl", "units": ["Книга", "к" * (64 * 1024 + 1)]}))
check("long unit: refused by its size", [(a.get("id"), "longer than 65536" in a.get("error", "")) for a in got], [(3, True)])

# Without dictionaries the host answers with an error, it does not die.
env["PRAMIK2_PROGRAM_DIR"] = work + "/none/"
code, got, err = run(request({"id": 1, "dir": "ru-pl", "units": ["Книга"]}) * 2)
check("no dictionaries: exit status", code, 0)
check("no dictionaries: answers", [(a.get("id"), "error" in a) for a in got], [(1, True), (1, True)])

# A Russian dictionary file that cannot be read (a folder stands in its
# place) is an error: when the host starts in that direction, and when it
# switches to it from the other, which does not read it.
damaged = os.path.join(work, "damaged")
shutil.copytree(share, damaged)
os.remove(os.path.join(damaged, "rus2.so"))
os.mkdir(os.path.join(damaged, "rus2.so"))
env["PRAMIK2_PROGRAM_DIR"] = damaged + "/"
for requests, translated in (([("ru-pl", "Книга")], [False]), ([("pl-ru", "Książka"), ("ru-pl", "Книга")], [True, False])):
    code, got, err = run(b"".join(request({"id": 5, "dir": d, "units": [u]}) for d, u in requests))
    case = " then ".join(d for d, _ in requests)
    check(f"unreadable dictionary, {case}: answers", [(a.get("id"), "units" in a) for a in got],
          [(5, t) for t in translated])
    check(f"unreadable dictionary, {case}: message",
          ["Nie udało się wczytać słowników tłumacza" in a["error"] for a in got if "error" in a], [True])

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ok")
