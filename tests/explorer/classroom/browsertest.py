#!/usr/bin/python3
"""The class room's page as a phone's browser shows it: Debian's Chromium, headless, opens the
page in French, picks a month and a day in its lists and sends the form, and reads the answer;
the room takes the day. The browser is driven over its DevTools pipe; all traffic stays on
127.0.0.1, and every wait is bounded. Exits 77 (skipped) where no Chromium is installed.

Usage: browsertest.py SERVECLASSROOM"""

import fcntl
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WAIT = 30  # seconds, the most any one wait takes


class Browser:
    """Chromium with its DevTools protocol on file descriptors 3 (to it) and 4 (from it)."""

    def __init__(self, program, folder):
        to_browser, self.writer = os.pipe()
        self.reader, from_browser = os.pipe()

        def hand_over():
            # Moved out of the way first, so that neither end overwrites the other.
            high_in = fcntl.fcntl(to_browser, fcntl.F_DUPFD, 10)
            high_out = fcntl.fcntl(from_browser, fcntl.F_DUPFD, 10)
            os.dup2(high_in, 3)
            os.dup2(high_out, 4)

        # The child keeps 3 and 4, which hand_over makes the pipes' ends: both must be open here
        # to be named.
        for fd in (3, 4):
            try:
                os.fstat(fd)
            except OSError:
                os.open(os.devnull, os.O_RDONLY)

        self.process = subprocess.Popen(
            [program, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--disable-extensions", "--disable-background-networking", "--disable-sync",
             "--remote-debugging-pipe", "--accept-lang=fr-FR,fr", f"--user-data-dir={folder}",
             "about:blank"],
            pass_fds=(3, 4, to_browser, from_browser), preexec_fn=hand_over,
            # A group of its own: its helper processes end with it.
            start_new_session=True,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser)
        os.close(from_browser)
        self.next_id = 0
        self.buffer = b""
        self.session = None

    def _message(self, deadline):
        while b"\0" not in self.buffer:
            if time.monotonic() > deadline:
                raise TimeoutError("the browser said nothing in time")
            part = os.read(self.reader, 65536)
            if not part:
                raise EOFError("the browser has gone")
            self.buffer += part
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session and not method.startswith("Target."):
            message["sessionId"] = self.session
        os.write(self.writer, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + WAIT
        while True:
            reply = self._message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})

    def wait_for(self, event):
        deadline = time.monotonic() + WAIT
        while True:
            if self._message(deadline).get("method") == event:
                return

    def evaluate(self, script):
        return self.call("Runtime.evaluate", expression=script,
                         returnByValue=True)["result"].get("value")

    def close(self):
        """Closes the browser as its user would, then ends whatever of it is left."""
        try:
            self.session = None
            self.call("Browser.close")
            self.process.wait(timeout=WAIT)
        except (OSError, EOFError, TimeoutError, RuntimeError, subprocess.TimeoutExpired):
            pass
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait(timeout=WAIT)


def main():
    program = shutil.which("chromium") or shutil.which("chromium-browser")
    if not program:
        print("no Chromium: the page is not loaded in a browser")
        return 77
    room = subprocess.Popen([sys.argv[1], "127.0.0.1"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True)
    url = re.match(r"Class room: (http://127\.0\.0\.1:\d+/\w+/)$",
                   room.stdout.readline().strip()).group(1)
    # The profile's folder; a helper of the browser may still be leaving it as it goes.
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as folder:
        browser = Browser(program, folder)
        try:
            pages = [target for target in browser.call("Target.getTargets")["targetInfos"]
                     if target["type"] == "page"]
            target = pages[0]["targetId"] if pages else browser.call(
                "Target.createTarget", url="about:blank")["targetId"]
            browser.session = browser.call("Target.attachToTarget", targetId=target,
                                           flatten=True)["sessionId"]
            browser.call("Page.enable")
            browser.call("Page.navigate", url=url)
            browser.wait_for("Page.loadEventFired")
            language = browser.evaluate("document.documentElement.lang")
            title = browser.evaluate("document.querySelector('h1').textContent")
            if language != "fr" or "anniversaire" not in title:
                print(f"the page is not in French: {language!r}, {title!r}")
                return 1
            # As a phone's user does: a month and a day picked in the lists, and Send.
            browser.evaluate("document.querySelector('select[name=month]').value = '2';"
                             "document.querySelector('select[name=day]').value = '29';"
                             "document.querySelector('button[type=submit]:not([name])').click()")
            browser.wait_for("Page.loadEventFired")
            answer = browser.evaluate("document.querySelector('.note').textContent")
            if "29 février" not in (answer or ""):
                print(f"the answer does not name the day: {answer!r}")
                return 1
        finally:
            browser.close()
    line = ""
    deadline = time.monotonic() + WAIT
    while not line.startswith("room") and time.monotonic() < deadline:
        line = room.stdout.readline().strip()
    room.stdin.close()
    room.wait(timeout=WAIT)
    room.stdout.close()
    if line != "room 1 2-29":
        print(f"the room did not take the day: {line!r}")
        return 1
    print("Chromium opened the page in French and sent February 29")
    return 0


if __name__ == "__main__":
    sys.exit(main())
