#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The configurator's host rows for real, with a fake HOME: the browser
# manifests are written naming the installed host and removed leaving no
# file; with LibreOffice present, the office row installs the extension
# (unopkg list shows it), removes it (after one start of the office nothing
# in the profile names it), refuses while an office runs on the profile and
# gets past the lock file a killed office leaves.
#
# Run as root, everything runs as an unprivileged user of the tests
# (created when missing), from copies of the programs in a private folder
# under /tmp (the build folder may lie where that user cannot read),
# removed at the end.
# Usage: host_rows_test.py KONFIG_ROWS PRM2COMM BROWSER_HOST
import atexit
import json
import os
import shutil
import signal
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../hosts"))
from unprivileged import PrivateWork  # noqa: E402

built_rows, built_library, built_host = [os.path.abspath(a) for a in sys.argv[1:4]]
ID = "org.pramik2.translator"

private = PrivateWork("konfig-hosts")
atexit.register(private.remove)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
work = private.path
home = private.folder("home")
install = private.folder("install")
rows_program = private.stage(built_rows, "bin")
# The installed files: the program and library, and an extension with the
# add-in's identifier (description and manifest are all unopkg needs).
private.stage(built_library, "install")
private.stage(built_host, "install")
with zipfile.ZipFile(os.path.join(install, "pramik2.oxt"), "w") as oxt:
    oxt.writestr(
        "description.xml",
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<description xmlns="http://openoffice.org/extensions/description/2006">'
        f'<identifier value="{ID}"/><version value="2.0"/></description>\n',
    )
    oxt.writestr(
        "META-INF/manifest.xml",
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<manifest:manifest xmlns:manifest="http://openoffice.org/2001/manifest"/>\n',
    )

private.hand_over()

env = {"PATH": "/usr/bin:/bin", "HOME": home, "LANG": "C.UTF-8", "PRAMIK2_CONFIG_DIR": os.path.join(work, "config")}
as_user = private.as_user()
failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


def rows(*args):
    started = time.monotonic()
    p = subprocess.run(
        [rows_program, install, *args], env=env, capture_output=True, text=True, timeout=600, **as_user
    )
    if p.returncode != 0:
        failures.append(f"konfig_rows {args}: status {p.returncode}: {p.stderr}")
    return p.stdout, time.monotonic() - started


def run(*args, timeout=300):
    return subprocess.run(list(args), env=env, capture_output=True, text=True, timeout=timeout, **as_user)


# ---- browser manifests ----

chromium_manifest = os.path.join(home, ".config/chromium/NativeMessagingHosts", ID + ".json")
firefox_manifest = os.path.join(home, ".mozilla/native-messaging-hosts", ID + ".json")
out, _ = rows("chromium=1", "firefox=1")
check("browser install report", out.count("Pomyślnie"), 2)
for path, key, value in (
    (chromium_manifest, "allowed_origins", ["chrome-extension://cdefgjjghpdafnleneijmokojhbnkkkb/"]),
    (firefox_manifest, "allowed_extensions", ["translator@pramik2.org"]),
):
    try:
        manifest = json.load(open(path))
    except (OSError, ValueError) as e:
        failures.append(f"{path}: {e}")
        continue
    check(path + " name", manifest.get("name"), ID)
    check(path + " path", manifest.get("path"), os.path.join(install, "pramik2-browser-host"))
    check(path + " type", manifest.get("type"), "stdio")
    check(path + " " + key, manifest.get(key), value)
check("browser rows ticked after installing", out.count(": 1"), 2)
out, _ = rows("chromium=0", "firefox=0")
check("browser removal report", out.count("Pomyślnie"), 2)
check("chromium manifest removed", os.path.exists(chromium_manifest), False)
check("firefox manifest removed", os.path.exists(firefox_manifest), False)

# Chromium's system folder (under a root of the test's own).
env["PRAMIK2_KONFIG_ROOT"] = os.path.join(work, "root")
system_manifest = os.path.join(work, "root/etc/chromium/native-messaging-hosts", ID + ".json")
out, _ = rows("chromium-system=1")
check("system manifest written", json.load(open(system_manifest)).get("path") if os.path.exists(system_manifest) else None,
      os.path.join(install, "pramik2-browser-host"))
out, _ = rows("chromium-system=0")
check("system manifest removed", os.path.exists(system_manifest), False)
del env["PRAMIK2_KONFIG_ROOT"]

# A missing host program fails the row, with its reason, and only that row.
os.rename(os.path.join(install, "pramik2-browser-host"), os.path.join(install, "moved"))
out, _ = rows("chromium=1", "firefox=0")
check("missing host: chromium fails", "Wystąpił błąd podczas aktualizacji dodatku dla Chromium" in out, True)
check("missing host: reason", "missing" in out and "pramik2-browser-host" in out, True)
check("missing host: firefox removal still succeeds", "Pomyślnie dokonano aktualizacji dodatku dla Firefox" in out, True)
check("missing host: no manifest", os.path.exists(chromium_manifest), False)
os.rename(os.path.join(install, "moved"), os.path.join(install, "pramik2-browser-host"))

# ---- LibreOffice ----


def shared_listing(extra_env=None):
    """What the office reports of its extensions for all users (unopkg list
    --shared, in a scratch profile of its own)."""
    scratch = private.folder("scratch-%d" % time.monotonic_ns())
    private.hand_over()
    machine_env = {k: v for k, v in env.items() if k not in ("UNO_SHARED_PACKAGES_CACHE", "PRAMIK2_KONFIG_ROOT")}
    p = subprocess.run(["unopkg", "list", "--shared", f"-env:UserInstallation=file://{scratch}"],
                       env=dict(machine_env, **(extra_env or {})), capture_output=True, text=True, timeout=300,
                       **as_user)
    shutil.rmtree(scratch, ignore_errors=True)
    return p.stdout + p.stderr


office_present = shutil.which("unopkg") and shutil.which("soffice")
machine_shared = office_present and f"Identifier: {ID}" in shared_listing()
if machine_shared:
    # Someone else's state: this machine's office has the add-in installed
    # for every user, and every fresh profile sees it.
    print(f"SKIP office rows: this machine has {ID} installed for all users (unopkg list --shared shows it); "
          f"remove it as root (unopkg remove --shared {ID}) to test the office rows")

if office_present and not machine_shared:
    # The all-users row, against the real office, with the office's shared
    # extensions pointed into the test's own folder (the office reads
    # UNO_SHARED_PACKAGES_CACHE from the environment), so that the machine's
    # own are never touched and no root is needed.
    shared_cache = private.folder("shared", "cache")
    private.hand_over()
    shared_env = {"PRAMIK2_KONFIG_ROOT": os.path.join(work, "root"),
                  "UNO_SHARED_PACKAGES_CACHE": "file://" + shared_cache}
    env.update(shared_env)
    out, _ = rows("office-shared=1")
    check("all users: install report", "Pomyślnie" in out, True)
    check("all users: the office lists it", f"Identifier: {ID}" in shared_listing(shared_env), True)
    check("all users: the row reads installed", out.strip().endswith(": 1"), True)
    check("the machine's own shared extensions untouched", f"Identifier: {ID}" in shared_listing(), False)
    # A removal that leaves the extension installed (here: its folder may
    # not be written) is a failure with the reason, and the row stays ticked.
    for root, dirs, _ in os.walk(shared_cache):
        for name in [root] + [os.path.join(root, d) for d in dirs]:
            os.chmod(name, 0o555)
    out, _ = rows("office-shared=0")
    print("all users, a removal that cannot be done:", out.strip().replace("\n", " | "))
    check("all users: a removal that fails is reported", "Wystąpił błąd" in out and "Pomyślnie" not in out, True)
    check("all users: with the reason", "unopkg" in out, True)
    check("all users: still listed", f"Identifier: {ID}" in shared_listing(shared_env), True)
    check("all users: the row still reads installed", out.strip().endswith(": 1"), True)
    for root, dirs, _ in os.walk(shared_cache):
        for name in [root] + [os.path.join(root, d) for d in dirs]:
            os.chmod(name, 0o755)
    out, _ = rows("office-shared=0")
    check("all users: removal report", "Pomyślnie" in out, True)
    check("all users: the office no longer lists it", f"Identifier: {ID}" in shared_listing(shared_env), False)
    check("all users: the row reads removed", out.strip().endswith(": 0"), True)
    for name in shared_env:
        del env[name]

if office_present and not machine_shared:
    profile = os.path.join(home, ".config/libreoffice/4")
    out, seconds_in = rows("office=1")
    check("office install report", "Pomyślnie" in out, True)
    listed = run("unopkg", "list").stdout
    check("unopkg list shows the extension", f"Identifier: {ID}" in listed, True)
    print(f"office row: install {seconds_in:.1f} s")

    # An office running on the profile: the row refuses and starts nothing.
    office = subprocess.Popen(
        ["soffice", "--headless", "--norestore", "--nologo", "--nodefault"],
        env=env,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
        start_new_session=True,
        **as_user,
    )
    try:
        deadline = time.time() + 120
        while not os.path.exists(os.path.join(profile, ".lock")) and time.time() < deadline:
            time.sleep(0.2)
        time.sleep(1)
        out, _ = rows("office=0")
        check("office running: refused", "Wystąpił błąd" in out and "running" in out, True)
        pmap = os.path.join(profile, "user/uno_packages/cache/uno_packages.pmap")
        check("office running: still installed", ID in open(pmap, errors="replace").read(), True)
    finally:
        # Killed, not closed: the lock file stays behind.
        os.killpg(office.pid, signal.SIGKILL)
        office.wait()
    time.sleep(0.5)
    check("a killed office leaves its lock file", os.path.exists(os.path.join(profile, ".lock")), True)

    out, seconds_out = rows("office=0")
    check("office removal past a stale lock", "Pomyślnie" in out, True)
    check("unopkg list after removal", f"Identifier: {ID}" in run("unopkg", "list").stdout, False)
    print(f"office row: removal {seconds_out:.1f} s")
    run("soffice", "--headless", "--norestore", "--terminate_after_init")
    named = []
    for root, dirs, files in os.walk(profile):
        for name in files:
            path = os.path.join(root, name)
            try:
                text = open(path, "rb").read()
            except OSError:
                continue
            if ID.encode() in text or b"pramik2.oxt" in text:
                named.append(os.path.relpath(path, profile))
    # The office's saved toolbar state may keep the name; nothing else may.
    check("profile names the extension after removal and a start", [n for n in named if "registrymodifications" not in n], [])
    out, _ = rows("office=0")
    check("removing what is not installed succeeds", "Pomyślnie" in out, True)
elif not office_present:
    print("LibreOffice is not installed: office rows not tested")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ok")
