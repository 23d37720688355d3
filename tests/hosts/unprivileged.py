# SPDX-License-Identifier: GPL-3.0-or-later
# The unprivileged user the host tests run browsers and offices as.
import os
import pwd
import subprocess

TEST_USER = "pramik2-test"


def test_user(work):
    """Run as root: the test user (created when missing), owning everything
    under work; otherwise None (the tests run as the calling user)."""
    if os.getuid() != 0:
        return None
    try:
        pwd.getpwnam(TEST_USER)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", TEST_USER])
    user = pwd.getpwnam(TEST_USER)
    for root, dirs, files in os.walk(work):
        for name in [root] + [os.path.join(root, n) for n in dirs + files]:
            os.lchown(name, user.pw_uid, user.pw_gid)
    return user
