#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The unprivileged user the host tests run offices and browsers as, and the
private work folder it works in.

The checkout and the build folder may lie where that user cannot enter (a
clone under /root, mode 700), so nothing the user's programs read is taken
from there: each test copies what they need (the extension, the library,
the host program, the test dictionaries, its scripts) into a fresh folder
under /tmp that the test user owns, and removes that folder at the end.

As a program it runs one command that way:

  unprivileged.py NAME [--stage KEY=PATH]... -- COMMAND...

PATH is copied into the work folder: a folder as KEY, a file into the
folder KEY; in COMMAND, {KEY} stands for the copy and {work} for the work
folder. The command runs
with the work folder as its HOME and $PRAMIK2_TEST_TMP; its exit status is
passed on (77 for a skip)."""
import argparse
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile

TEST_USER = "pramik2test"


def test_user():
    """Run as root: the test user (created when missing); otherwise None
    (the programs run as the calling user)."""
    if os.getuid() != 0:
        return None
    try:
        return pwd.getpwnam(TEST_USER)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", TEST_USER],
                       check=True)
        return pwd.getpwnam(TEST_USER)


class PrivateWork:
    """A fresh folder under /tmp (which every user may traverse), handed to
    the test user; removed by remove() or at the end of a with block."""

    def __init__(self, name):
        self.user = test_user()
        self.path = tempfile.mkdtemp(prefix="pramik2-%s-" % name, dir="/tmp")

    def join(self, *parts):
        return os.path.join(self.path, *parts)

    def folder(self, *parts):
        path = self.join(*parts)
        os.makedirs(path, exist_ok=True)
        return path

    def stage(self, source, name):
        """A copy of a folder as the folder name, or of a file into the
        folder name under its own name (symbolic links followed); its path."""
        if os.path.isdir(source):
            target = self.join(name)
            shutil.copytree(source, target, ignore=shutil.ignore_patterns("__pycache__"))
        else:
            target = os.path.join(self.folder(name), os.path.basename(source))
            shutil.copy2(source, target)
        return target

    def hand_over(self):
        """Everything in the folder is the test user's (call after writing
        into it as root)."""
        if not self.user:
            return
        for root, dirs, files in os.walk(self.path):
            for name in [root] + [os.path.join(root, n) for n in dirs + files]:
                os.lchown(name, self.user.pw_uid, self.user.pw_gid)

    def as_user(self):
        """subprocess arguments that run a program as the test user, in the
        work folder (the test's own working folder may be out of its reach,
        and the office's launcher changes into it)."""
        if not self.user:
            return dict(cwd=self.path)
        return dict(cwd=self.path, user=self.user.pw_uid, group=self.user.pw_gid, extra_groups=[])

    def user_env(self, env):
        if self.user:
            env = dict(env, USER=self.user.pw_name, LOGNAME=self.user.pw_name)
        return env

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.remove()


def log_tails(folder):
    """The ends of the logs the programs left, for a failed run (the folder
    is removed after it)."""
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith(".log"):
                path = os.path.join(root, name)
                with open(path, "rb") as f:
                    tail = f.read()[-3000:].decode("utf-8", "replace")
                print("--- %s (tail) ---\n%s" % (os.path.relpath(path, folder), tail), flush=True)


def main(argv):
    parser = argparse.ArgumentParser(usage=__doc__.split("\n\n")[2])
    parser.add_argument("name")
    parser.add_argument("--stage", action="append", default=[], metavar="KEY=PATH")
    parser.add_argument("--timeout", type=int, default=600)
    parser.add_argument("command", nargs="+")
    args = parser.parse_args(argv)
    # Ended by CTest's timeout: the command's session is killed and the
    # folder removed all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    with PrivateWork(args.name) as work:
        places = {"work": work.path}
        for item in args.stage:
            key, _, source = item.partition("=")
            if not os.path.exists(source):
                print("%s: %s is missing" % (key, source))
                return 1
            places[key] = work.stage(os.path.abspath(source), key)
        work.folder("home")
        work.hand_over()
        command = [part.format(**places) for part in args.command]
        env = work.user_env(dict(os.environ, HOME=work.join("home"), PRAMIK2_TEST_TMP=work.path))
        process = subprocess.Popen(command, env=env, start_new_session=True, **work.as_user())
        try:
            status = process.wait(timeout=args.timeout)
        except subprocess.TimeoutExpired:
            print("timed out after %d s" % args.timeout, flush=True)
            status = 1
        finally:
            # Nothing the command started outlives it in its session.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        if status not in (0, 77):
            log_tails(work.path)
        return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
