# SPDX-License-Identifier: GPL-3.0-or-later
"""A private LibreOffice for the host tests: the extension installed into a
fresh profile with unopkg (before any office uses that profile), the office
started headless on a named pipe (no network), and a UNO connection to it.
Run as an unprivileged user; everything lives under one work folder."""
import os
import signal
import subprocess
import threading
import time
import uuid

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


class Office:
    def __init__(self, work, oxt=None, env=None, headless=True):
        self.work = work
        # A visible office (on the display of $DISPLAY) for the checks of
        # its menus.
        self.headless = headless
        self.profile = os.path.join(work, "profile")
        self.profile_url = "file://" + self.profile
        self.pipe = "pramik2_" + uuid.uuid4().hex[:12]
        self.env = dict(os.environ)
        self.env.update(env or {})
        self.oxt = oxt
        self.process = None
        self.context = None
        self.desktop = None

    def install(self):
        """Installs the extension; the profile is in use by no office."""
        start = time.monotonic()
        subprocess.run(["unopkg", "add", "--force", "-env:UserInstallation=" + self.profile_url, self.oxt],
                       check=True, timeout=180, env=self.env, stdout=subprocess.DEVNULL)
        return time.monotonic() - start

    def start(self):
        if self.oxt:
            self.install()
        self.process = subprocess.Popen(
            ["soffice"] + (["--headless", "--invisible"] if self.headless else []) +
            ["--nologo", "--norestore", "--nodefault", "--nolockcheck", "-env:UserInstallation=" + self.profile_url,
             "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % self.pipe],
            env=self.env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.work, "office.log"), "w"),
            start_new_session=True)
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.monotonic() + 60
        while True:
            try:
                self.context = resolver.resolve(
                    "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % self.pipe)
                break
            except Exception:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError("the office did not start (see %s/office.log)" % self.work)
                time.sleep(0.2)
        self.desktop = self.create("com.sun.star.frame.Desktop")
        return self

    def create(self, service):
        return self.context.ServiceManager.createInstanceWithContext(service, self.context)

    def new_document(self, kind):
        return self.desktop.loadComponentFromURL("private:factory/" + kind, "_blank", 0,
                                                 (prop("Hidden", self.headless),))

    def load(self, path):
        return self.desktop.loadComponentFromURL(uno.systemPathToFileUrl(path), "_blank", 0,
                                                 (prop("Hidden", True),))

    def dispatch(self, document, command):
        frame = document.getCurrentController().getFrame()
        helper = self.create("com.sun.star.frame.DispatchHelper")
        return helper.executeDispatch(frame, "org.pramik2.translator:" + command, "", 0, ())

    def stop(self):
        """Ends the office and waits for it; a hung one is killed (only
        this office's own process group), so no office outlives a test."""
        if not self.process:
            return
        def terminate():
            try:
                if self.desktop is not None:
                    self.desktop.terminate()
            except Exception:
                pass

        # An office that asks a question (a changed visible document) never
        # returns from terminate: ask on a thread and kill it when it hangs.
        threading.Thread(target=terminate, daemon=True).start()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        self.process = None

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


# ---- the checks' report, shared by the test scripts ----

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def finish():
    """The scripts' exit status: 1 when a check failed."""
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0
