#!/usr/bin/env python3
# The program, quit by two signals that come at once (a closed terminal: the kernel's
# SIGHUP and the shell's; a repeated SIGTERM): each time the session is written and the
# lock removed. Usage: quit_twice.py PROGRAM
import ctypes
import os
import pty
import signal
import sys
import tempfile
import time

PROGRAM = sys.argv[1]
ROUNDS = 3
PR_SET_CHILD_SUBREAPER = 36


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise SystemExit("timed out waiting until " + what)
        time.sleep(0.01)


def lock_pid(lock):
    try:
        with open(lock) as f:
            return int(f.readline())
    except (OSError, ValueError):
        return 0


class Started:
    """The program in an interactive shell on a pty of its own, once its window is up."""

    def __init__(self, home):
        self.folder = os.path.join(home, "data", "ZubSoftware", "Zub-Q7K")
        self.lock = os.path.join(self.folder, "Running.lock")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CONFIG_HOME=os.path.join(home, "config"), PS1="$ ")
        self.shell, self.fd = pty.fork()
        if self.shell == 0:
            os.execvpe("bash", ["bash", "--norc", "-i"], env)
        os.write(self.fd, PROGRAM.encode() + b"\n")
        # The settings file is written only at quit; the lock is taken before the window.
        wait_for(lambda: lock_pid(self.lock) > 0, 30, "the program holds its lock")
        self.pid = lock_pid(self.lock)
        # The window is up once the program answers a second start's socket.
        wait_for(lambda: any(n.startswith("zub-q7k-") for n in os.listdir(os.environ["XDG_RUNTIME_DIR"])),
                 30, "the program listens")

    def wait_for_end(self):
        """Until the program has ended; it and its shell are reaped by whoever is their parent."""
        def ended():
            while True:
                try:
                    pid, _ = os.waitpid(-1, os.WNOHANG)
                except ChildProcessError:
                    break
                if pid == 0:
                    break
            try:
                with open("/proc/%d/stat" % self.pid) as f:
                    return f.read().split(")")[-1].split()[0] == "Z"
            except OSError:
                return True
        wait_for(ended, 30, "the program has ended")
        try:
            os.close(self.fd)
        except OSError:
            pass


def close_terminal(started):
    os.close(started.fd)


def two_sigterms(started):
    os.kill(started.pid, signal.SIGTERM)
    time.sleep(0.001)
    os.kill(started.pid, signal.SIGTERM)


CASES = [("the terminal is closed", close_terminal), ("two SIGTERMs 1 ms apart", two_sigterms)]


def main():
    # The program outlives its shell; as the subreaper this script can wait for it.
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise SystemExit("cannot become a subreaper")
    os.environ.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    failures = []
    for name, quit in CASES:
        for round in range(ROUNDS):
            with tempfile.TemporaryDirectory() as home, tempfile.TemporaryDirectory() as runtime:
                os.chmod(runtime, 0o700)
                os.environ["XDG_RUNTIME_DIR"] = runtime
                started = Started(home)
                quit(started)
                started.wait_for_end()
                left = sorted(os.listdir(started.folder))
                if left != ["Memory.txt", "PaperData.txt", "Settings.txt"]:
                    failures.append("%s, round %d: the folder holds %s" % (name, round, left))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
